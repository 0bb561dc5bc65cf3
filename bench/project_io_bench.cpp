// Reading and writing the largest project the blocks hold (300 wells, 200 reservoirs, 19 levels of
// 300 nodes, every curve full). The goal is at least 50 MB/s each way.
#include "model/files/project_reader.h"
#include "model/files/project_writer.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "tools/make_largest_project.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct LargestProjectFile {
    std::string folder;
    std::string path;
    std::size_t bytes = 0;

    LargestProjectFile()
    {
        char name[] = "/tmp/korvane-bench-XXXXXX";
        folder = ::mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
        path = folder + "largest.pro";
        LargestProjectSize size;
        size.lineLoops = true;  // every node type is read and written
        const std::string text = MakeLargestProject(size);
        bytes = text.size();
        std::ofstream(path, std::ios::binary) << text;
        RestoreSettingDefaults();
        AllocateDataStore();
    }
    ~LargestProjectFile()
    {
        std::remove(path.c_str());
        std::remove((folder + "saved.pro").c_str());
        ::rmdir(folder.c_str());
        ReleaseDataStore();
    }
};

LargestProjectFile& Largest()
{
    static LargestProjectFile file;
    return file;
}

void ReadLargest()
{
    NewProjectData();
    ResetRunState();
    g_ProjectPath = Largest().path;
    if (ReadProjectFile(0) != 0 || g_WellCount != 300)
        std::abort();
}

void BM_ReadLargestProject(benchmark::State& state)
{
    const std::size_t bytes = Largest().bytes;
    for (auto _ : state) {
        state.PauseTiming();
        NewProjectData();
        ResetRunState();
        g_ProjectPath = Largest().path;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReadProjectFile(0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ReadLargestProject)->Unit(benchmark::kMillisecond);

void BM_ComposeLargestProject(benchmark::State& state)
{
    ReadLargest();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = ComposeProjectText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ComposeLargestProject)->Unit(benchmark::kMillisecond);

// The whole save: composing, the temporary file, its flush to disk and the rename.
void BM_SaveLargestProject(benchmark::State& state)
{
    ReadLargest();
    g_ProjectPath = Largest().folder + "saved.pro";
    const std::size_t bytes = ComposeProjectText().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveData(1));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveLargestProject)->Unit(benchmark::kMillisecond);

}  // namespace
