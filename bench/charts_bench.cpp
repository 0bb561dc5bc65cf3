// The result chart with its most series: 50 series of 1000 points loaded from a plot work file
// (the full form of a standard well report), drawn and painted offscreen into a 1200 x 800 window.
// The goal is 100 ms or less from reading the file to the painted picture. Two selections give 50
// series: 50 wells of one plot item (the largest file, about 11 MB) and 10 wells of 5 plot items;
// each is timed whole, with the window already made by an earlier plot, and the larger in its three
// parts.
#include "app/app_windows.h"
#include "app/charts/chart_control.h"
#include "app/charts/result_chart_window.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "reports/plot/graph_data.h"
#include "reports/plot/plot_items.h"

#include <QApplication>
#include <QMdiArea>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRows = 1000;
constexpr int kReportColumns = 25;
constexpr int kAreaWidth = 1300;
constexpr int kAreaHeight = 900;
constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 800;

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "charts_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// One item of the full form: a blank line, two headings, the dash row and `kRows` monthly rows of
// `kReportColumns` fields.
void WriteItem(std::ofstream& out, int item)
{
    out << " \r\nDate\tWell\tGprod\tOprod\tGCum\tOCum\t#Wells\tGdel\tGrte\r\nmm/dd/yyyy\tName\tMMCF\r\n";
    for (int c = 0; c < kReportColumns; ++c)
        out << (c ? "\t" : "") << "------";
    out << "\r\n";
    char line[512];
    for (int row = 0; row < kRows; ++row) {
        const int month = row % 12 + 1;
        const int year = 2025 + row / 12;
        int at = std::snprintf(line, sizeof line, "%02d/28/%04d\tWell %-13d", month, year, item);
        for (int c = 2; c < kReportColumns; ++c)
            at += std::snprintf(line + at, sizeof line - static_cast<std::size_t>(at), "\t%9.3f",
                                100.0 * std::exp(-0.002 * row) + item + c);
        out << line << "\r\n";
    }
}

struct ChartsBench {
    std::string folder;
    QMdiArea area;

    ChartsBench()
    {
        char name[] = "/tmp/korvane-charts-bench-XXXXXX";
        folder = ::mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
        RestoreSettingDefaults();
        g_WorkDir = folder;
        AllocateDataStore();
        SetStartDate("01/01/2025");
        SetWellPlotItems();
        area.resize(kAreaWidth, kAreaHeight);
        area.show();
        App().mdiArea = &area;
        g_WindowPlacements[static_cast<std::size_t>(PlacedWindow::ApplicationGraph)] = {0, 0, kWindowWidth,
                                                                                        kWindowHeight, 0};
    }
    ~ChartsBench()
    {
        DestroyResultChartWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App().mdiArea = nullptr;
        ReleaseDataStore();
        std::filesystem::remove_all(folder);
    }

    // The plot work file of `items` wells with `columns` plot items chosen.
    void prepare(int items, int columns)
    {
        std::ofstream out(PlotWorkFilePath(), std::ios::binary | std::ios::trunc);
        for (int item = 0; item < items; ++item)
            WriteItem(out, item);
        out.close();
        g_PlotColumnCount = columns;
        for (int c = 0; c < columns; ++c)
            g_PlotColumns[c] = c * 2;
    }
};

ChartsBench& Bench()
{
    Application();
    static ChartsBench bench;
    return bench;
}

QImage Paint()
{
    ChartControl* chart = CurrentResultChartWindow()->chart();
    return chart->grab().toImage();
}

void LoadPlotAndPaint(benchmark::State& state, int items, int columns)
{
    ChartsBench& bench = Bench();
    bench.prepare(items, columns);
    // The window is made by the first plot, once in a run: that is not what is timed.
    LoadGraphData();
    PlotResults();
    Paint();
    for (auto _ : state) {
        if (LoadGraphData() != 1)
            state.SkipWithError("nothing was loaded");
        PlotResults();
        benchmark::DoNotOptimize(Paint());
    }
    state.counters["series"] = LoadedSeriesCount();
    state.counters["points"] = CurrentResultChartWindow()->chart()->drawnPoints(LoadedSeriesCount() - 1).size();
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(PlotWorkFilePath())) / 1.0e6;
}

void BM_FiftyWellsOneItem(benchmark::State& state) { LoadPlotAndPaint(state, 50, 1); }

void BM_TenWellsFiveItems(benchmark::State& state) { LoadPlotAndPaint(state, 10, 5); }

// The parts of the largest case.
void BM_LoadOnly(benchmark::State& state)
{
    Bench().prepare(50, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGraphData());
}

void BM_PlotOnly(benchmark::State& state)
{
    Bench().prepare(50, 1);
    LoadGraphData();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlotResults());
}

void BM_PaintOnly(benchmark::State& state)
{
    Bench().prepare(50, 1);
    LoadGraphData();
    PlotResults();
    for (auto _ : state)
        benchmark::DoNotOptimize(Paint());
}

}  // namespace

BENCHMARK(BM_FiftyWellsOneItem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenWellsFiveItems)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlotOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
