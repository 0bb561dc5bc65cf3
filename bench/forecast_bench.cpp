// A 120-step monthly forecast, run logs included: of the largest project the blocks hold (300
// wells on the back-pressure model, 19 levels of 300 nodes) and of the realistic example. The goal
// for the largest project is 120 steps in at most a second on one core.
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/logs/run_logs.h"
#include "engine/reservoirs/engine_store_hooks.h"
#include "model/commands/open_project.h"
#include "model/files/project_reader.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "tools/make_largest_project.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct ForecastBench {
    std::string folder;
    std::string largest;
    std::string example;

    ForecastBench()
    {
        char name[] = "/tmp/korvane-forecast-bench-XXXXXX";
        folder = ::mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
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
        example = std::string(KORVANE_SOURCE_DIR) + "/examples/brackwater_field.pro";
    }
    ~ForecastBench()
    {
        CloseRunLogs();
        ReleaseDataStore();
        std::filesystem::remove_all(folder);
    }
};

ForecastBench& Bench()
{
    static ForecastBench bench;
    return bench;
}

void Open(const std::string& path)
{
    ClearStepBack();
    g_NetworkChanged = 1;
    g_ProjectPath = path;
    if (OpenProjectCommand(0) != 1)
        std::abort();
    g_TimeStepsSizeIndex = 0;
    g_StepUnitDays = MonthStepDays;
}

void RunMonths(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        state.PauseTiming();
        Open(path);
        state.ResumeTiming();
        for (int month = 0; month < 120; ++month) {
            g_StepLength = g_StepUnitDays;
            RunForecast();
        }
    }
    // What was run: a forecast that could not start (a network that does not build, say) shows
    // here as days and rows missing.
    state.counters["wells"] = g_WellCount;
    state.counters["levels"] = g_LevelCount;
    state.counters["days"] = g_CurrentTime;
    state.counters["logBlocks"] = g_StepNumber;
}

void BM_LargestProject120Months(benchmark::State& state) { RunMonths(state, Bench().largest); }
void BM_RealisticExample120Months(benchmark::State& state) { RunMonths(state, Bench().example); }

BENCHMARK(BM_LargestProject120Months)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RealisticExample120Months)->Unit(benchmark::kMillisecond);

} // namespace
