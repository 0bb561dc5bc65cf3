#pragma once
// Formatting the writer's lines. The formats are the file's own and may carry an "F" size prefix
// ("%10.3Ff", see number_format.h); it is taken out once per format and the clean format is kept.
#include <string>

// Appends the printf-style text of `format` to `out`. Floats are passed widened to double. A
// conversion marked "F" ("%10.3Ff") writes a model's float: its text is printf's, unless that would
// read back as another float (a value typed with more digits than the format keeps), when it is
// written with as many more digits as it takes to read back exactly.
void AppendFormatted(std::string& out, const char* format, ...);

// A float widened to double for AppendFormatted, kept short for the writers' long argument lists.
inline double D(float value) { return static_cast<double>(value); }

// `value` as "%<width>.<decimals>f" writes it when that reads back as the same float, else with as
// many more decimals as it takes to: a value a dialog computed (a pipe length tuned to a
// measured pressure) keeps its digits, and a value typed or read keeps its usual text.
std::string KeptFixed(float value, int width, int decimals);
