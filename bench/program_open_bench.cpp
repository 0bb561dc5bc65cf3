// File > Open of the largest generated project (300 wells, 19 levels of 300 nodes) in the program,
// offscreen, its reading dialog and windows included, against the core's Open command of the same
// file with no windows to tell. Goal: the program's open within 1.5 times the core's.
#include "app/app_windows.h"
#include "app/commands.h"
#include "app/frame/frame_window.h"
#include "app/frame/startup.h"
#include "bench/program_bench_start.h"
#include "model/commands/open_project.h"
#include "model/store/model_state.h"
#include "platform/recording_ui_services.h"
#include "platform/ui_services.h"
#include "tools/project_generator/project_generator.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct OpenBench {
    ProgramBenchFolder folder{"korvane-open-bench"};
    RecordingUiServices prompts;  // chooses the file and answers any box the project raises
    std::unique_ptr<Program> program;
    std::string project = folder.path() + "largest.pro";
    double coreSeconds = 0.0;  // the core's Open, the mean of kCoreRounds

    OpenBench()
    {
        ProjectGenerator::WriteProject(
            ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), project);
        program = StartProgram(QStringList{}, &prompts);
        if (!program)
            std::abort();
        QApplication::processEvents();
        // The core's opens come first, while the program has no project on its windows to leave
        // pointing at a model the core replaces.
        constexpr int kCoreRounds = 3;
        for (int round = 0; round < kCoreRounds; ++round)
            coreSeconds += CoreOpen(project) / kCoreRounds;
        g_ProjectSaved = 1;  // nothing of the core's opens is for the program to offer to save
    }
    ~OpenBench() { program.reset(); }

    // The core's Open: the file read and the two opening solves, no window told.
    static double CoreOpen(const std::string& path)
    {
        UiServices* windows = SetUiServices(nullptr);
        const Clock::time_point start = Clock::now();
        g_ProjectPath = path;
        const int opened = OpenProjectCommand(0);
        const Clock::time_point end = Clock::now();
        SetUiServices(windows);
        if (opened != 1)
            std::abort();
        return Seconds(start, end);
    }
};

OpenBench& Bench()
{
    static OpenBench bench;
    return bench;
}

// Each round opens the project through the frame's Open command (the file dialog answered with
// it) and lets the windows paint. The time is the program's; "core_ms" and "ratio" set it against
// the core's Open of the same file.
void BM_ProgramOpenAgainstCore(benchmark::State& state)
{
    OpenBench& bench = Bench();
    FrameWindow& frame = *bench.program->frame();
    double program = 0.0;
    for (auto _ : state) {
        bench.prompts.fileChoices.push_back(bench.project);
        const Clock::time_point start = Clock::now();
        frame.command(Cmd::OpenProject);
        QApplication::processEvents();
        const Clock::time_point opened = Clock::now();
        if (!g_ProjectLoaded)
            std::abort();
        const double seconds = Seconds(start, opened);
        state.SetIterationTime(seconds);
        program += seconds;
    }
    const double rounds = static_cast<double>(state.iterations());
    const double core = bench.coreSeconds;
    state.counters["program_ms"] = program / rounds * 1e3;
    state.counters["core_ms"] = core * 1e3;
    state.counters["ratio"] = core > 0.0 ? program / rounds / core : 0.0;
}

BENCHMARK(BM_ProgramOpenAgainstCore)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunProgramBenchmarks(argc, argv, [] { Bench().program.reset(); });
}
