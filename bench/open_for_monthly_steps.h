#pragma once
// Opens a project as the program's Open does, ready for steps of one month, for the benchmarks of
// the forecast; a project that does not open ends the benchmark.
#include <string>

void OpenForMonthlySteps(const std::string& path);
