// Resident memory of the headless core: the large generated project (300 wells
// of every model, 19 levels of 300 nodes of every type) opened, 120 monthly steps run with the step-back
// stack full, then the same project opened again. The goals: at most 64 MiB above the process's
// start after the steps, and no growth from the second open. Figures in MiB above the start.
#include "bench/open_for_monthly_steps.h"
#include "engine/forecast/engine_store_hooks.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/logs/run_logs.h"
#include "model/commands/open_project.h"
#include "model/files/project_reader.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "tools/project_generator/project_generator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Resident bytes of this process now (/proc/self/statm, second field, in pages).
double ResidentMiB()
{
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Before anything of the core is allocated.
const double g_StartMiB = ResidentMiB();

// The project text is built in a child process, so that building it leaves nothing in this one.
std::string WriteLargestProject(const std::string& folder)
{
    const std::string path = folder + "largest.pro";
    const pid_t child = ::fork();
    if (child == 0) {
        ProjectGenerator::WriteProject(
            ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), path);
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return path;
}

void BM_CoreMemoryLargestProject(benchmark::State& state)
{
    char name[] = "/tmp/korvane-memory-bench-XXXXXX";
    const std::string folder = ::mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
    const std::string path = WriteLargestProject(folder);
    RestoreSettingDefaults();
    g_WorkDir = folder;
    InstallEngineStoreHooks();
    InstallForecastHooks();
    AllocateDataStore();
    for (auto _ : state) {
        OpenForMonthlySteps(path);
        state.counters["openMiB"] = ResidentMiB() - g_StartMiB;
        for (int month = 0; month < 120; ++month) {
            g_StepLength = g_StepUnitDays;
            RunForecast();
        }
        state.counters["steppedMiB"] = ResidentMiB() - g_StartMiB;
        state.counters["stepBackDepth"] = g_StepBackDepth;
        state.counters["storeMiB"] = static_cast<double>(g_AllocatedBytes) / (1024.0 * 1024.0);
        // Where the rest lies: the heap's blocks in use and free, and the blocks mapped apart.
        const struct mallinfo2 heap = ::mallinfo2();
        state.counters["heapUsedMiB"] = static_cast<double>(heap.uordblks) / (1024.0 * 1024.0);
        state.counters["heapFreeMiB"] = static_cast<double>(heap.fordblks) / (1024.0 * 1024.0);
        state.counters["mappedMiB"] = static_cast<double>(heap.hblkhd) / (1024.0 * 1024.0);
        const double stepped = ResidentMiB();
        OpenForMonthlySteps(path);
        state.counters["reopenGrowthMiB"] = ResidentMiB() - stepped;
        const double reopened = ResidentMiB();
        OpenForMonthlySteps(path);
        state.counters["thirdOpenGrowthMiB"] = ResidentMiB() - reopened;
        const struct mallinfo2 after = ::mallinfo2();
        state.counters["heapUsedAfterMiB"] = static_cast<double>(after.uordblks) / (1024.0 * 1024.0);
        state.counters["mappedAfterMiB"] = static_cast<double>(after.hblkhd) / (1024.0 * 1024.0);
    }
    state.counters["startMiB"] = g_StartMiB;
    CloseRunLogs();
    ReleaseDataStore();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CoreMemoryLargestProject)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
