#pragma once
// The runs of check_projects: each project (a generated seed or a file) forecast and checked in a
// child process of its own, so that a crash, a hang or the model's process-wide state stays with
// its project, and the results gathered by invariant.
#include "tools/project_generator/project_generator.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

struct RunPlan {
    bool useSeeds = true;
    std::uint64_t firstSeed = 0, lastSeed = 0;
    ProjectGenerator::Size size = ProjectGenerator::Size::Small;
    std::string sizeName = "small";
    std::vector<std::string> projects;
    int jobs = 1;
    int months = 60;
    int timeoutSeconds = 600;  // a project still running after this is a failure, "timed out"
    int show = 3;              // failures printed per invariant
    bool verbose = false;      // every failure as it is found
    bool paths = false;        // the paths to one state as well (restart, reload, grouping, step back...)
    bool status = false;       // each run's Status window at its end, on stderr, for finding a failure's cause
    std::string keepLogs;      // when set, each run's logs are kept in a folder of its own under it
};

// One failure as the summary keeps it.
struct FoundFailure {
    std::string run;  // "seed 17" or the file
    std::string text;
};

struct InvariantTally {
    int failures = 0;
    std::set<std::string> runs;
    std::vector<FoundFailure> examples;
};

struct RunSummary {
    int runs = 0;
    int failedRuns = 0;
    std::map<std::string, InvariantTally> byInvariant;
    // Steps refused (said, not booked) over all runs, and the runs that had any.
    int stepsNotRun = 0;
    std::set<std::string> runsWithStepsNotRun;
};

RunSummary RunAll(const RunPlan& plan);
void PrintSummary(const RunPlan& plan, const RunSummary& summary, std::FILE* out);

// What one child does: writes the project (for a seed), forecasts it and writes one line per
// failure to `report`: invariant, tab, the failure's text. 0 when it ran to the end.
int CheckOneRun(const RunPlan& plan, std::size_t index, const std::string& folder, const std::string& report);
