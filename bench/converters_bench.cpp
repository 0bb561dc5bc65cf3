// The listing converters on a file that is one long line (a listing without line ends) of 1, 4
// and 16 MB: the time per byte stays the same as the line grows, so a listing of any size reads in
// time proportional to its size.
#include "reports/converters/converters.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr std::int64_t kMegabyte = 1 << 20;

class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_path = pattern + "/";
    }
    ~Folder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void WriteOneLine(const std::string& path, std::int64_t bytes)
{
    std::ofstream out(path, std::ios::binary);
    const std::string piece = "FIELD A         RES1    ZONE7     W-101     12.5 ";
    for (std::int64_t written = 0; written < bytes; written += static_cast<std::int64_t>(piece.size()))
        out << piece;
}

void BM_PrnReportOfOneLongLine(benchmark::State& state)
{
    Folder folder;
    const std::int64_t bytes = state.range(0) * kMegabyte;
    WriteOneLine(folder.path() + "pro2.prn", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertPrnReport(folder.path()));
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_ProductionReportOfOneLongLine(benchmark::State& state)
{
    Folder folder;
    const std::int64_t bytes = state.range(0) * kMegabyte;
    std::ofstream(folder.path() + "Files.in") << "listing.txt out.txt\n";
    WriteOneLine(folder.path() + "listing.txt", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertProductionReport(folder.path()));
    state.SetBytesProcessed(state.iterations() * bytes);
}

BENCHMARK(BM_PrnReportOfOneLongLine)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProductionReportOfOneLongLine)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
