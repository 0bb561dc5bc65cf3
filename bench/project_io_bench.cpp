// Reading and writing the largest project the blocks hold (300 wells, 200 reservoirs, 19 levels of
// 300 nodes, every curve full). The goal is at least 50 MB/s each way. And opening the example
// project with a damaged tail of zero bytes, which must cost time in proportion to its size.
#include "model/commands/open_project.h"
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
#include <iterator>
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

// The example minimal.pro with `zeros` zero bytes after its last line (what a crash or a power
// loss can leave), or with an INCLUDE line at its end that names a file of `zeros` zero bytes.
struct ZeroFilledProject {
    std::string folder;
    std::string path;
    std::string includePath;

    ZeroFilledProject(std::size_t zeros, bool included)
    {
        char name[] = "/tmp/korvane-bench-XXXXXX";
        folder = ::mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
        path = folder + "damaged.pro";
        includePath = folder + "zeros.inc";
        std::ifstream example(KORVANE_SOURCE_DIR "/examples/minimal.pro", std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(example), {}};
        const std::string end = "END";
        if (const std::size_t at = text.rfind(end); included && at != std::string::npos)
            text.insert(at, "INCLUDE zeros.inc\r\n");
        std::ofstream(path, std::ios::binary) << (included ? text : text + std::string(zeros, '\0'));
        if (included)
            std::ofstream(includePath, std::ios::binary) << std::string(zeros, '\0');
        if (!g_WellBlock) {  // the store is shared with the largest project's cases
            RestoreSettingDefaults();
            AllocateDataStore();
        }
    }
    ~ZeroFilledProject()
    {
        std::remove(path.c_str());
        std::remove(includePath.c_str());
        ::rmdir(folder.c_str());
    }
};

// The whole open (the look at the file, the read and its one message), as File > Open runs it.
void OpenZeroFilled(benchmark::State& state, bool included)
{
    const auto zeros = static_cast<std::size_t>(state.range(0));
    ZeroFilledProject file(zeros, included);
    for (auto _ : state) {
        g_ProjectPath = file.path;
        if (OpenProjectCommand(0) != 1)
            std::abort();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * zeros));
}

void BM_OpenProjectWithZeroTail(benchmark::State& state) { OpenZeroFilled(state, false); }
BENCHMARK(BM_OpenProjectWithZeroTail)->Arg(64 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_OpenProjectIncludingZeros(benchmark::State& state) { OpenZeroFilled(state, true); }
BENCHMARK(BM_OpenProjectIncludingZeros)->Arg(4 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
