// The network diagram of the large generated project (19 levels of 300 nodes, 300 wells,
// 200 reservoirs), offscreen: one full repaint into an image (with nothing changed since the last,
// as when the window is uncovered; after a month's step, which changes the rates and pressures in
// the labels; and after an edit that moves a well, which draws the links and symbols afresh), and
// one hit test that finds nothing (so it walks every node, well and reservoir). Goals: a repaint
// within 10 ms, a hit test within 50 microseconds.
#include "app/diagram/network_diagram_window.h"
#include "engine/forecast/engine_store_hooks.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/logs/run_logs.h"
#include "model/commands/open_project.h"
#include "model/diagram/diagram_hit_test.h"
#include "model/files/project_reader.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "tools/project_generator/project_generator.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 700;
// How far the edit benchmark moves its well, as a fraction of the extents: a few pixels.
constexpr float kEditShift = 0.004f;

struct DiagramBench {
    std::string folder;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<NetworkDiagramWindow> window;
    QImage image{kClientWidth, kClientHeight, QImage::Format_RGB32};

    DiagramBench()
    {
        static int argc = 1;
        static char name[] = "diagram_bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);

        char pattern[] = "/tmp/korvane-diagram-bench-XXXXXX";
        folder = ::mkdtemp(pattern) ? std::string(pattern) + "/" : std::string("/tmp/");
        RestoreSettingDefaults();
        g_WorkDir = folder;
        InstallEngineStoreHooks();
        InstallForecastHooks();
        AllocateDataStore();
        const std::string path = folder + "largest.pro";
        ProjectGenerator::WriteProject(
            ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), path);
        ClearStepBack();
        g_NetworkChanged = 1;
        g_ProjectPath = path;
        if (OpenProjectCommand(0) != 1)
            std::abort();
        window = std::make_unique<NetworkDiagramWindow>();
        window->resize(kClientWidth, kClientHeight);
    }
    ~DiagramBench()
    {
        window.reset();
        CloseRunLogs();
        ReleaseDataStore();
        std::filesystem::remove_all(folder);
    }
};

DiagramBench& Bench()
{
    static DiagramBench bench;
    return bench;
}

void BM_DiagramRepaint(benchmark::State& state)
{
    DiagramBench& bench = Bench();
    for (auto _ : state) {
        QPainter painter(&bench.image);
        bench.window->draw(painter);
        painter.end();
        benchmark::DoNotOptimize(bench.image.constBits());
    }
}
BENCHMARK(BM_DiagramRepaint)->Unit(benchmark::kMillisecond);

// A month's step of the engine (not timed), then the repaint.
void BM_DiagramRepaintAfterStep(benchmark::State& state)
{
    DiagramBench& bench = Bench();
    {
        QPainter painter(&bench.image);
        bench.window->draw(painter);  // the picture a window shown before the step has
    }
    const int pictures = bench.window->stillLayer().pictureCount();
    for (auto _ : state) {
        state.PauseTiming();
        g_StepLength = g_StepUnitDays;
        RunForecast();
        g_StepLength = 0.0f;
        state.ResumeTiming();
        QPainter painter(&bench.image);
        bench.window->draw(painter);
        painter.end();
        benchmark::DoNotOptimize(bench.image.constBits());
    }
    // A flow that turns round with a step draws the picture afresh.
    state.counters["pictures"] = bench.window->stillLayer().pictureCount() - pictures;
}
BENCHMARK(BM_DiagramRepaintAfterStep)->Unit(benchmark::kMillisecond)->Iterations(24);

// A well moved a little to and fro (not timed), then the repaint: the links and symbols are drawn
// afresh every time.
void BM_DiagramRepaintAfterEdit(benchmark::State& state)
{
    DiagramBench& bench = Bench();
    const int pictures = bench.window->stillLayer().pictureCount();
    const float x = g_WellBlock->x[0];
    float shift = kEditShift;
    for (auto _ : state) {
        g_WellBlock->x[0] = x + shift;
        shift = -shift;
        QPainter painter(&bench.image);
        bench.window->draw(painter);
        painter.end();
        benchmark::DoNotOptimize(bench.image.constBits());
    }
    g_WellBlock->x[0] = x;
    state.counters["pictures"] = bench.window->stillLayer().pictureCount() - pictures;
    state.counters["picture_MiB"] = static_cast<double>(bench.window->stillLayer().bytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DiagramRepaintAfterEdit)->Unit(benchmark::kMillisecond);

void BM_DiagramHitTest(benchmark::State& state)
{
    DiagramBench& bench = Bench();
    QPainter painter(&bench.image);
    bench.window->draw(painter);  // the extents and drawing area of a repaint
    painter.end();
    const PixelPoint nowhere{kClientWidth - 2, kClientHeight - 2};
    for (auto _ : state)
        benchmark::DoNotOptimize(FindItemAtPoint(nowhere));
}
BENCHMARK(BM_DiagramHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
