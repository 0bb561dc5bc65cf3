// A 120-step monthly forecast, run logs included: of the largest project the blocks hold (300
// wells on the back-pressure model, 19 levels of 300 nodes), of the same project with every well
// on its tubing model, of the large generated project (every kind of reservoir, well and node, with
// the network passes each step takes), and of the realistic example; and the open of the tubing
// project. The goals on one core: the back-pressure project's 120 steps in at most a second, the
// tubing project's in at most 15 s, its open in at most 2 s. bench/README.md lists the counters,
// the settings from the environment and the figures of the large generated project.
#include "bench/open_for_monthly_steps.h"
#include "engine/bridge/reuse_switch.h"
#include "engine/bridge/tubing_traverse_reuse.h"
#include "engine/forecast/engine_store_hooks.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/logs/run_logs.h"
#include "engine/network/solve_control.h"
#include "model/commands/open_project.h"
#include "model/files/project_reader.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "tools/make_largest_project.h"
#include "tools/project_generator/project_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The large generated project the forecast is timed on; KORVANE_BENCH_SEED picks another.
constexpr std::uint64_t kDefaultGeneratedSeed = 1;
const std::uint64_t kGeneratedSeed = [] {
    const char* seed = std::getenv("KORVANE_BENCH_SEED");
    return seed && *seed ? std::strtoull(seed, nullptr, 10) : kDefaultGeneratedSeed;
}();

// The months each forecast runs; KORVANE_BENCH_MONTHS gives another count (12 for a quick look).
constexpr int kDefaultMonths = 120;
const int kMonths = [] {
    const char* months = std::getenv("KORVANE_BENCH_MONTHS");
    const long parsed = months && *months ? std::strtol(months, nullptr, 10) : 0;
    return parsed > 0 ? static_cast<int>(parsed) : kDefaultMonths;
}();

struct ForecastBench {
    std::string folder;
    std::string largest;
    std::string tubing;
    std::string example;
    std::string generated;
    bool keep = false;

    ForecastBench()
    {
        // KORVANE_BENCH_FOLDER keeps the projects and the run logs of the last run there, to
        // compare the results of two builds.
        if (const char* kept = std::getenv("KORVANE_BENCH_FOLDER"); kept && *kept) {
            folder = std::string(kept) + "/";
            keep = true;
            std::filesystem::create_directories(folder);
        } else {
            char name[] = "/tmp/korvane-forecast-bench-XXXXXX";
            folder = ::mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
        }
        // KORVANE_BENCH_AFRESH=1 works every answer out afresh (no traverse or solve kept within a
        // step), to time what the kept answers save and to compare the logs of both ways.
        if (const char* afresh = std::getenv("KORVANE_BENCH_AFRESH"); afresh && std::string(afresh) == "1")
            SetKeptAnswersUsed(false);
        RestoreSettingDefaults();
        g_WorkDir = folder;
        InstallEngineStoreHooks();
        InstallForecastHooks();
        AllocateDataStore();
        largest = folder + "largest.pro";
        LargestProjectSize size;
        size.wellModelCase = 3;  // back-pressure (C and n) wells
        size.lineLoops = false;
        std::ofstream(largest, std::ios::binary) << MakeLargestProject(size);
        tubing = folder + "tubing.pro";
        size.wellModelCase = 1;  // USETBGDATA: the tubing traverse and the well's zones
        std::ofstream(tubing, std::ios::binary) << MakeLargestProject(size);
        example = std::string(KORVANE_SOURCE_DIR) + "/examples/brackwater_field.pro";
        generated = folder + "generated.pro";
        ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(kGeneratedSeed, ProjectGenerator::Size::Large),
                                       generated);
    }
    ~ForecastBench()
    {
        CloseRunLogs();
        ReleaseDataStore();
        if (!keep)
            std::filesystem::remove_all(folder);
    }
};

ForecastBench& Bench()
{
    static ForecastBench bench;
    return bench;
}

void RunMonths(benchmark::State& state, const std::string& path)
{
    int passes = 0, mostPasses = 0, stepsAtCap = 0;
    const std::uint64_t runBefore = TubingTraversesOfStep().Run();
    const std::uint64_t reusedBefore = TubingTraversesOfStep().Reused();
    for (auto _ : state) {
        state.PauseTiming();
        OpenForMonthlySteps(path);
        state.ResumeTiming();
        passes = 0;
        mostPasses = 0;
        stepsAtCap = 0;
        for (int month = 0; month < kMonths; ++month) {
            g_StepLength = g_StepUnitDays;
            RunForecast();
            passes += g_SolveControl.iteration;
            mostPasses = std::max(mostPasses, g_SolveControl.iteration);
            stepsAtCap += g_SolveControl.iteration >= g_SolveControl.StopIterations() ? 1 : 0;
        }
    }
    // What was run: a forecast that could not start (a network that does not build, say) shows
    // here as days and rows missing.
    state.counters["wells"] = g_WellCount;
    state.counters["levels"] = g_LevelCount;
    state.counters["days"] = g_CurrentTime;
    state.counters["logBlocks"] = g_StepNumber;
    // The network passes each step took: a step that does not settle runs to the pass limit.
    state.counters["passesPerStep"] = static_cast<double>(passes) / kMonths;
    state.counters["mostPasses"] = mostPasses;
    state.counters["stepsAtPassLimit"] = stepsAtCap;
    state.counters["traversesRun"] = static_cast<double>(TubingTraversesOfStep().Run() - runBefore);
    state.counters["traversesReused"] = static_cast<double>(TubingTraversesOfStep().Reused() - reusedBefore);
}

void BM_LargestProject120Months(benchmark::State& state) { RunMonths(state, Bench().largest); }
void BM_GeneratedLargeProject120Months(benchmark::State& state) { RunMonths(state, Bench().generated); }
void BM_RealisticExample120Months(benchmark::State& state) { RunMonths(state, Bench().example); }
void BM_LargestTubingProject120Months(benchmark::State& state) { RunMonths(state, Bench().tubing); }

// The Open command on the tubing project: reading it and the two solves that follow.
void BM_OpenLargestTubingProject(benchmark::State& state)
{
    const std::string path = Bench().tubing;
    for (auto _ : state)
        OpenForMonthlySteps(path);
    state.counters["wells"] = g_WellCount;
}

BENCHMARK(BM_LargestProject120Months)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneratedLargeProject120Months)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RealisticExample120Months)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestTubingProject120Months)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenLargestTubingProject)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
