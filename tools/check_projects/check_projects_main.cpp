// check_projects: forecasts generated projects (or project files) and checks after every step
// the invariants every forecast keeps, one child process per project, several at a time, and
// prints a summary of the projects run and the failures by invariant.
//
//   check_projects --seeds A..B [--size small|medium|large] [--jobs N] [--months M]
//                  [--timeout SECONDS] [--show K] [--verbose] [--paths] [--status] [--keep-logs DIR]
//   check_projects --project FILE [--project FILE ...] [--months M] [--jobs N]
//
// --paths also checks on each project that the paths to one state agree (Open, Re-Load, save and
// reopen, the restart file, the history replay, months grouped any way, step back, a zero step, the
// solve's tolerance). SIGINT or SIGTERM (Ctrl-C) lets the running projects finish and prints the
// summary of those run. The exit status is 0 when no project failed, 1 when any did, 2 on a bad
// command line. --status prints each run's Status window at its end (on stderr), to find what a
// failure's step said. --keep-logs DIR keeps each run's logs in DIR/<run>/ (seed_17/, say), to
// compare the logs of two builds.
#include "tools/check_projects/seed_runs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void Usage()
{
    std::fprintf(stderr,
                 "usage: check_projects --seeds A..B [--size small|medium|large] [--jobs N] [--months M]\n"
                 "                      [--timeout SECONDS] [--show K] [--verbose] [--paths] [--status]\n"
                 "                      [--keep-logs DIR]\n"
                 "       check_projects --project FILE [--project FILE ...] [--months M] [--jobs N]\n");
}

bool ParseSeeds(const std::string& text, std::uint64_t& first, std::uint64_t& last)
{
    const std::size_t dots = text.find("..");
    try {
        if (dots == std::string::npos) {
            first = last = std::stoull(text);
            return true;
        }
        first = std::stoull(text.substr(0, dots));
        last = std::stoull(text.substr(dots + 2));
        return first <= last;
    } catch (...) {
        return false;
    }
}

bool ParseCount(const char* text, int& value, int least)
{
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < least || parsed > 1000000)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    RunPlan plan;
    bool seeds = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seeds" && hasValue) {
            if (!ParseSeeds(argv[++i], plan.firstSeed, plan.lastSeed)) {
                Usage();
                return 2;
            }
            seeds = true;
        } else if (arg == "--size" && hasValue) {
            if (!ProjectGenerator::ParseSize(argv[++i], plan.size)) {
                Usage();
                return 2;
            }
            plan.sizeName = argv[i];
        } else if (arg == "--project" && hasValue) {
            plan.projects.emplace_back(argv[++i]);
        } else if ((arg == "--jobs" || arg == "--months" || arg == "--timeout" || arg == "--show") && hasValue) {
            int& value = arg == "--jobs" ? plan.jobs
                : arg == "--months"      ? plan.months
                : arg == "--timeout"     ? plan.timeoutSeconds
                                         : plan.show;
            if (!ParseCount(argv[++i], value, arg == "--jobs" ? 1 : 0)) {
                Usage();
                return 2;
            }
        } else if (arg == "--keep-logs" && hasValue) {
            plan.keepLogs = std::filesystem::absolute(argv[++i]).string();
        } else if (arg == "--paths") {
            plan.paths = true;
        } else if (arg == "--status") {
            plan.status = true;
        } else if (arg == "--verbose") {
            plan.verbose = true;
        } else {
            Usage();
            return 2;
        }
    }
    if (seeds == !plan.projects.empty()) {
        Usage();
        return 2;
    }
    plan.useSeeds = seeds;
    const RunSummary summary = RunAll(plan);
    PrintSummary(plan, summary, stdout);
    return summary.failedRuns == 0 ? 0 : 1;
}
