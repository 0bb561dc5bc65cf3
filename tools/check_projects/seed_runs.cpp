/*
 * Forecasts each run of a plan in its own forked child, up to plan.jobs at once, and folds the
 * children's reports into one RunSummary. RunAll forks a child per run that calls CheckOneRun; the
 * child forecasts through a CheckSession, adds the path checks when asked, and writes report.txt
 * in its own folder. Each report holds one tab-separated line per failure and at most one
 * steps-not-run line. As each child ends, Gather reads its report and exit status into the
 * tallies, then keeps or deletes its logs. A SIGINT or SIGTERM flag stops new forks while the
 * children already running are still waited for.
 */
#include "tools/check_projects/seed_runs.h"

#include "engine/invariants/check_session.h"
#include "engine/invariants/path_agreement.h"
#include "engine/invariants/step_invariants.h"
#include "model/store/model_state.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// The long run's own check on a generated project, beside the invariants.
constexpr const char* kNoStepRan = "no step ran (months asked, run)";
// The report's line that counts the forecast's steps that did not run: refused and said so, which
// breaks no invariant, but a generated project's network should solve.
constexpr std::string_view kStepsNotRunTag = "steps not run: ";

// Set by SIGINT or SIGTERM: no further run starts, the running ones finish, and the summary of the
// runs so far is printed, so a long run can be cut short without losing what it found.
volatile std::sig_atomic_t g_stopRequested = 0;

// Only sets the flag; a wait() cut short by the signal returns EINTR, and RunAll's loop then sees
// the flag.
void RequestStop(int) { g_stopRequested = 1; }

// Months of each run of a path check.
constexpr int kPathMonths = 12;

// The seed range is inclusive: seeds 5..7 make 3 runs.
std::size_t RunCount(const RunPlan& plan)
{
    return plan.useSeeds ? static_cast<std::size_t>(plan.lastSeed - plan.firstSeed + 1) : plan.projects.size();
}

// Index 2 of seeds 5..7 is "seed 7", which Gather also turns into the kept-log folder name
// "seed_7".
std::string RunName(const RunPlan& plan, std::size_t index)
{
    return plan.useSeeds ? "seed " + std::to_string(plan.firstSeed + index) : plan.projects[index];
}

// The folder ends in '/', so report.txt and logs/ are appended to it directly.
struct Child {
    std::size_t index = 0;
    std::string folder;
};

// Every failure is counted, but only the first `show` examples are kept; runs is a set, so a run
// failing one invariant many times counts once there.
void Tally(RunSummary& summary, const std::string& run, const std::string& invariant, const std::string& text, int show)
{
    InvariantTally& tally = summary.byInvariant[invariant];
    tally.failures += 1;
    tally.runs.insert(run);
    if (static_cast<int>(tally.examples.size()) < show)
        tally.examples.push_back({run, text});
}

// Reads a finished child's report into the summary.
void Gather(const RunPlan& plan, const Child& child, int status, RunSummary& summary)
{
    const std::string run = RunName(plan, child.index);
    summary.runs += 1;
    bool failed = false;
    std::ifstream in(child.folder + "report.txt");
    std::string line;
    while (std::getline(in, line)) {
        // Steps refused are summed apart and never mark the run as failed.
        if (line.rfind(kStepsNotRunTag, 0) == 0) {
            const int count = std::atoi(line.c_str() + kStepsNotRunTag.size());
            summary.stepsNotRun += count;
            summary.runsWithStepsNotRun.insert(run);
            continue;
        }
        // The text before the first tab names the invariant, and the rest is the failure's text;
        // lines with no tab are skipped.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        Tally(summary, run, line.substr(0, tab), line.substr(tab + 1), plan.show);
        if (plan.verbose)
            std::printf("%s: %s\n", run.c_str(), line.substr(tab + 1).c_str());
        failed = true;
    }
    // The timeout is alarm() in the child with SIGALRM's default action, so death by SIGALRM is
    // read as a timeout. A run with both reported failures and a crash still adds one to
    // failedRuns.
    if (WIFSIGNALED(status)) {
        const bool timedOut = WTERMSIG(status) == SIGALRM;
        Tally(summary, run, timedOut ? "timed out" : "crashed",
              timedOut ? "ran past the timeout" : "signal " + std::to_string(WTERMSIG(status)), plan.show);
        failed = true;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        Tally(summary, run, "crashed", "exit status " + std::to_string(WEXITSTATUS(status)), plan.show);
        failed = true;
    }
    if (failed)
        summary.failedRuns += 1;
    std::error_code ignored;
    if (!plan.keepLogs.empty()) {
        // Kept under the run's name, so two builds' logs of the same projects can be compared file by file.
        std::string name = run;
        // "seed 17" becomes "seed_17", and a project path such as "a/b.pro" becomes "a_b.pro", so
        // each run gets one folder.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == ' ' || c == '/' || c == '\\'; }, '_');
        const std::filesystem::path kept = std::filesystem::path(plan.keepLogs) / name;
        std::filesystem::remove_all(kept, ignored);
        std::filesystem::create_directories(kept.parent_path(), ignored);
        // A rename fails when DIR and the temp folder are on different file systems; the recursive
        // copy is the fallback.
        std::filesystem::rename(child.folder + "logs", kept, ignored);
        if (ignored)
            std::filesystem::copy(child.folder + "logs", kept, std::filesystem::copy_options::recursive, ignored);
    }
    // Done after the report is read and the logs are moved, so each run's scratch folder is gone
    // by the time the next one is gathered.
    std::filesystem::remove_all(child.folder, ignored);
}

}  // namespace

// Runs in the child; its return value becomes the child's exit status, and 0 means the report was
// written.
int CheckOneRun(const RunPlan& plan, std::size_t index, const std::string& folder, const std::string& report)
{
    std::string path;
    if (plan.useSeeds) {
        path = folder + "project.pro";
        if (!ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(plan.firstSeed + index, plan.size), path))
            return 3;
    } else {
        path = std::filesystem::absolute(plan.projects[index]).string();
    }
    std::ofstream out(report);
    const std::string logs = folder + "logs/";
    std::filesystem::create_directories(logs);
    CheckSession session(logs);
    InvariantFailures failures = session.ForecastAndCheck(path, plan.months);
    if (session.StepsNotRun() > 0)
        out << kStepsNotRunTag << session.StepsNotRun() << '\n';
    // A generated project is one whose forecast runs: one whose every step is refused (its network
    // overconstrained from the start, say) keeps every invariant without testing any.
    if (plan.useSeeds && plan.months > 0 && g_CurrentTime == 0.0f)
        failures.push_back({"", "field", kNoStepRan, static_cast<double>(plan.months), 0.0});
    if (plan.status)
        for (const std::string& line : StatusLines())
            std::fprintf(stderr, "%s: %s\n", RunName(plan, index).c_str(), line.c_str());
    if (plan.paths) {
        // Shorter runs than the forecast's: each path runs the project two or three times.
        const int months = std::max(2, std::min(plan.months, kPathMonths));
        for (const InvariantFailures& more :
             {CheckOpenReloadSave(session, path, folder, months), CheckRestartContinues(session, path, folder, months),
              CheckHistoryReplay(session, path, folder, months), CheckMonthGrouping(session, path, 2 * months),
              CheckStepBack(session, path, months), CheckZeroStep(session, path, months),
              CheckToleranceAgreement(session, path, months)})
            failures.insert(failures.end(), more.begin(), more.end());
    }
    for (const InvariantFailure& f : failures)
        out << f.invariant << '\t' << f.Text() << '\n';
    // The stream's state turns false if any write to the report failed.
    return out ? 0 : 4;
}

RunSummary RunAll(const RunPlan& plan)
{
    RunSummary summary;
    // Named by the parent's pid, so two check_projects at once do not share scratch folders.
    const std::string base =
        (std::filesystem::temp_directory_path() / ("check_projects." + std::to_string(getpid()))).string();
    std::filesystem::create_directories(base);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::map<pid_t, Child> running;
    std::size_t next = 0;
    const std::size_t count = RunCount(plan);
    while ((next < count && g_stopRequested == 0) || !running.empty()) {
        while (g_stopRequested == 0 && next < count && static_cast<int>(running.size()) < plan.jobs) {
            Child child{next, base + "/run" + std::to_string(next) + "/"};
            std::filesystem::create_directories(child.folder);
            // Flushing before fork keeps buffered output from being copied into the child.
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                // The child restores the default actions, so a signal to it ends it instead of
                // setting its own copy of the flag.
                std::signal(SIGINT, SIG_DFL);
                std::signal(SIGTERM, SIG_DFL);
                if (plan.timeoutSeconds > 0)
                    alarm(static_cast<unsigned>(plan.timeoutSeconds));
                // _exit skips atexit handlers and the stdio buffers inherited from the parent.
                _exit(CheckOneRun(plan, child.index, child.folder, child.folder + "report.txt"));
            }
            // A failed fork is counted at once as a failed run, since no report will come.
            if (pid < 0) {
                Tally(summary, RunName(plan, next), "crashed", "could not start a process", plan.show);
                summary.runs += 1;
                summary.failedRuns += 1;
            } else {
                running[pid] = child;
            }
            ++next;
        }
        int status = 0;
        // Blocks until any child ends; the loop's guard then admits as many new runs as finished.
        const pid_t done = wait(&status);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            // Any error other than an interruption (no children left, say) ends the loop.
            break;
        }
        const auto it = running.find(done);
        // A pid not in the map is not one of this loop's runs and is ignored.
        if (it == running.end())
            continue;
        Gather(plan, it->second, status, summary);
        running.erase(it);
    }
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
    return summary;
}

namespace {

// The first runs of a set, comma-separated, and "..." for the rest.
void PrintRuns(const std::set<std::string>& runs, std::FILE* out)
{
    constexpr int kListed = 12;
    int listed = 0;
    for (const std::string& run : runs) {
        // Twelve names at most: with 13 runs, 12 are listed, commas after the first 11, then "
        // ...".
        if (++listed > kListed) {
            std::fprintf(out, " ...");
            break;
        }
        std::fprintf(out, " %s", run.c_str());
        if (listed < static_cast<int>(runs.size()) && listed < kListed)
            std::fprintf(out, ",");
    }
}

}  // namespace

void PrintSummary(const RunPlan& plan, const RunSummary& summary, std::FILE* out)
{
    if (plan.useSeeds)
        std::fprintf(out, "seeds %llu..%llu, size %s, %d months: ", static_cast<unsigned long long>(plan.firstSeed),
                     static_cast<unsigned long long>(plan.lastSeed), plan.sizeName.c_str(), plan.months);
    else
        std::fprintf(out, "%zu project files, %d months: ", plan.projects.size(), plan.months);
    std::fprintf(out, "%d run, %d with failures\n", summary.runs, summary.failedRuns);
    // Refused steps are shown as a note, apart from the invariant failures below.
    if (summary.stepsNotRun > 0) {
        std::fprintf(out, "  (not a failure: %d steps refused and said so, in %zu runs:", summary.stepsNotRun,
                     summary.runsWithStepsNotRun.size());
        PrintRuns(summary.runsWithStepsNotRun, out);
        std::fprintf(out, ")\n");
    }
    for (const auto& [invariant, tally] : summary.byInvariant) {
        // The name is padded to 45 columns so the counts line up across invariants.
        std::fprintf(out, "  %-45s %6d failures in %5zu runs:", invariant.c_str(), tally.failures, tally.runs.size());
        PrintRuns(tally.runs, out);
        std::fprintf(out, "\n");
        for (const FoundFailure& f : tally.examples)
            std::fprintf(out, "      %s: %s\n", f.run.c_str(), f.text.c_str());
    }
}
