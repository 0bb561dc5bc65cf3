// The data store at full capacity: allocation of every block with all 19 network levels, a new
// project and a run reset, and the bytes the store then holds (the eight step-back copies
// included).
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

std::size_t StepBackBytes()
{
    std::size_t bytes = kStepBackDepth * (sizeof(WellBlock) + sizeof(ReservoirBlock));
    for (int level = 1; level <= g_LevelsAllocated; ++level)
        bytes += kStepBackDepth * sizeof(NodeBlock);
    return bytes;
}

void FillToCapacity()
{
    AllocateDataStore();
    for (int level = 3; level <= kMaxLevels; ++level)
        EnsureLevelAllocated(level);
}

void BM_AllocateFullStore(benchmark::State& state)
{
    RestoreSettingDefaults();
    for (auto _ : state) {
        FillToCapacity();
        benchmark::DoNotOptimize(g_NodeBlocks[kMaxLevels]);
        state.PauseTiming();
        ReleaseDataStore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AllocateFullStore)->Unit(benchmark::kMillisecond);

void BM_NewProjectData(benchmark::State& state)
{
    RestoreSettingDefaults();
    FillToCapacity();
    for (auto _ : state) {
        NewProjectData();
        benchmark::DoNotOptimize(g_WellBlock->name[0][0]);
    }
    ReleaseDataStore();
}
BENCHMARK(BM_NewProjectData)->Unit(benchmark::kMillisecond);

void BM_ResetRunState(benchmark::State& state)
{
    RestoreSettingDefaults();
    FillToCapacity();
    NewProjectData();
    for (auto _ : state) {
        ResetRunState();
        benchmark::DoNotOptimize(g_WellBlock->rateLimitWork[0]);
    }
    ReleaseDataStore();
}
BENCHMARK(BM_ResetRunState)->Unit(benchmark::kMillisecond);

// Reports the store's size at full capacity as counters and on standard output.
void BM_FullCapacityBytes(benchmark::State& state)
{
    RestoreSettingDefaults();
    FillToCapacity();
    NewProjectData();
    ResetRunState();
    for (auto _ : state)
        benchmark::DoNotOptimize(g_AllocatedBytes);
    const double mib = static_cast<double>(g_AllocatedBytes) / (1024.0 * 1024.0);
    state.counters["total_bytes"] = static_cast<double>(g_AllocatedBytes);
    state.counters["total_MiB"] = mib;
    state.counters["step_back_bytes"] = static_cast<double>(StepBackBytes());
    std::printf("Data store at full capacity (19 levels, 8 step-back copies): %zu bytes = %.2f MiB "
                "(step-back copies %zu bytes; WellBlock %zu, ReservoirBlock %zu, NodeBlock %zu)\n",
                g_AllocatedBytes, mib, StepBackBytes(), sizeof(WellBlock), sizeof(ReservoirBlock), sizeof(NodeBlock));
    ReleaseDataStore();
}
BENCHMARK(BM_FullCapacityBytes)->Iterations(1);

}  // namespace
