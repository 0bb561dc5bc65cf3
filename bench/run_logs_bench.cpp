// The rows of the run logs, formatted from the state of the large generated project (300 wells
// of every model, 200 reservoirs, 19 levels of 300 nodes) after one monthly step: each
// benchmark formats every row of one log once per iteration, so the time per row is the time over
// the rows counter. A forecast step writes all of them; the node rows are most of them.
#include "bench/open_for_monthly_steps.h"
#include "engine/forecast/engine_store_hooks.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/logs/log_rows.h"
#include "engine/logs/run_logs.h"
#include "model/commands/open_project.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "tools/project_generator/project_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kDate = "02/01/2001";
constexpr double kTime = 30.42;

struct SteppedProject {
    std::string folder;

    SteppedProject()
    {
        char name[] = "/tmp/korvane-run-logs-bench-XXXXXX";
        folder = ::mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
        RestoreSettingDefaults();
        g_WorkDir = folder;
        InstallEngineStoreHooks();
        InstallForecastHooks();
        AllocateDataStore();
        const std::string path = folder + "largest.pro";
        ProjectGenerator::WriteProject(
            ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), path);
        OpenForMonthlySteps(path);
        g_StepLength = g_StepUnitDays;
        RunForecast();  // rates, cumulatives and pressures of a solved month in every field
    }
    ~SteppedProject()
    {
        CloseRunLogs();
        ReleaseDataStore();
        std::filesystem::remove_all(folder);
    }
};

SteppedProject& Project()
{
    static SteppedProject project;
    return project;
}

// Formats every row that `append(out, index...)` makes, the text kept between iterations so that
// its buffer is reused as a step's is.
template <typename EachRow>
void FormatRows(benchmark::State& state, EachRow eachRow)
{
    Project();
    std::string out;
    std::int64_t rows = 0;
    for (auto _ : state) {
        out.clear();
        rows += eachRow(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(rows);
    state.counters["bytes"] = static_cast<double>(out.size());
}

void BM_NodeLogRows(benchmark::State& state)
{
    FormatRows(state, [](std::string& out) {
        int rows = 0;
        for (int level = 1; level <= g_LevelCount; ++level)
            for (int n = 0; n < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++n, ++rows)
                AppendNodeLogRow(out, level, n, kTime, kDate);
        return rows;
    });
}

void BM_WellLogRows(benchmark::State& state)
{
    FormatRows(state, [](std::string& out) {
        for (int w = 0; w < g_WellCount; ++w)
            AppendWellLogRow(out, w, kTime, kDate);
        return g_WellCount;
    });
}

void BM_ReservoirLogRows(benchmark::State& state)
{
    FormatRows(state, [](std::string& out) {
        for (int r = 0; r < g_ReservoirCount; ++r)
            AppendReservoirLogRow(out, r, kTime, kDate);
        return g_ReservoirCount;
    });
}

void BM_BalanceLogRows(benchmark::State& state)
{
    FormatRows(state, [](std::string& out) {
        for (int level = 1; level <= g_LevelCount; ++level)
            AppendLevelBalanceRow(out, level, kTime, kDate);
        return g_LevelCount;
    });
}

BENCHMARK(BM_NodeLogRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WellLogRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReservoirLogRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BalanceLogRows)->Unit(benchmark::kMicrosecond);

}  // namespace
