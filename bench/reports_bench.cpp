// Text reports of a 120-step monthly run of the large generated project (300 wells, 19
// levels of 300 nodes): a standard report of every well and a level balance report, by step,
// timed by the wall clock. The goal is to read the run logs at 150 MB/s or more. For scale, each
// benchmark also gives the rate at which `wc -l` reads the same log in the same run
// (wc_l_bytes_per_second) and the ratio of the two (wc_l_ratio: the report's rate over wc's).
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
#include "reports/text/text_report.h"
#include "tools/project_generator/project_generator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kMonths = 120;
constexpr int kWcRuns = 5;
constexpr int kWcRepeats = 40;

struct ReportsBench {
    std::string folder;

    ReportsBench()
    {
        char name[] = "/tmp/korvane-reports-bench-XXXXXX";
        folder = ::mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
        RestoreSettingDefaults();
        g_WorkDir = folder;
        InstallEngineStoreHooks();
        InstallForecastHooks();
        AllocateDataStore();
        const std::string largest = folder + "largest.pro";
        ProjectGenerator::WriteProject(
            ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), largest);
        ClearStepBack();
        g_NetworkChanged = 1;
        g_ProjectPath = largest;
        if (OpenProjectCommand(0) != 1)
            std::abort();
        g_TimeStepsSizeIndex = 0;
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < kMonths; ++month) {
            g_StepLength = g_StepUnitDays;
            RunForecast();
        }
        g_ReportPath = folder + "report.txt";
    }
    ~ReportsBench()
    {
        CloseRunLogs();
        ReleaseDataStore();
        std::filesystem::remove_all(folder);
    }

    std::string logPath(RunLog log, int level = 0) const { return folder + RunLogFileName(log, level); }
};

ReportsBench& Bench()
{
    static ReportsBench bench;
    return bench;
}

// The time `wc -l` takes to read the file once, in seconds: the best of a few runs of one `wc -l`
// over the file named many times, so starting the program weighs little.
double WcSeconds(const std::string& path)
{
    std::string command = "wc -l";
    for (int i = 0; i < kWcRepeats; ++i)
        command += " '" + path + "'";
    command += " > /dev/null";
    double best = 1e30;
    for (int i = 0; i < kWcRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
            return 0.0;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best / kWcRepeats;
}

void RunReport(benchmark::State& state, int kind, int subject, int level, RunLog log)
{
    ReportsBench& bench = Bench();
    ReportRequest request;
    request.kind = kind;
    request.subject = subject;
    request.level = level;
    for (int i = 0; kind == ReportStandard && i < g_WellCount; ++i)
        request.items.push_back(i);
    const std::string path = bench.logPath(log, log == RunLog::Node ? level : 0);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (CreateTextReport(request, g_ReportPath) != kReportWritten)
            state.SkipWithError("the report was not written");
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetBytesProcessed(state.iterations() * bytes);
    const double wc = WcSeconds(path);
    state.counters["log_MB"] = static_cast<double>(bytes) / 1.0e6;
    state.counters["steps"] = g_StepNumber;
    state.counters["wc_l_bytes_per_second"] = wc > 0.0 ? static_cast<double>(bytes) / wc : 0.0;
    const double seconds = state.iterations() > 0 ? elapsed / static_cast<double>(state.iterations()) : 0.0;
    state.counters["wc_l_ratio"] = seconds > 0.0 ? wc / seconds : 0.0;
    state.counters["report_MB"] = static_cast<double>(std::filesystem::file_size(g_ReportPath)) / 1.0e6;
}

void BM_WellReportByStep(benchmark::State& state) { RunReport(state, ReportStandard, ReportWells, 1, RunLog::Well); }

void BM_LevelBalanceReportByStep(benchmark::State& state)
{
    RunReport(state, ReportLevelBalance, ReportWells, 1, RunLog::Balance);
}

// The same read as a bare line count in this process: the floor any report of the log has.
void BM_LineCountOfWellLog(benchmark::State& state)
{
    const std::string path = Bench().logPath(RunLog::Well);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    std::string buffer(static_cast<std::size_t>(bytes), '\0');
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        const std::size_t got = file ? std::fread(buffer.data(), 1, buffer.size(), file) : 0;
        if (file)
            std::fclose(file);
        std::size_t lines = 0;
        const char* const end = buffer.data() + got;
        for (const char* at = buffer.data(); at < end; ++at) {
            at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            if (!at)
                break;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

BENCHMARK(BM_WellReportByStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelBalanceReportByStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LineCountOfWellLog)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
