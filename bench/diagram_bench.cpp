// The network diagram of the largest project the blocks hold (19 levels of 300 nodes, 300 wells,
// 200 reservoirs): one full repaint into an image offscreen, and one hit test that finds nothing
// (so it walks every node, well and reservoir). Goals: a repaint within 30 ms, a hit test within
// 50 microseconds.
#include "app/diagram/network_diagram_window.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/logs/run_logs.h"
#include "engine/reservoirs/engine_store_hooks.h"
#include "model/commands/open_project.h"
#include "model/diagram/diagram_hit_test.h"
#include "model/files/project_reader.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "tools/make_largest_project.h"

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
        LargestProjectSize size;
        size.wellModelCase = 3;  // back-pressure (C and n) wells
        size.lineLoops = false;
        std::ofstream(path, std::ios::binary) << MakeLargestProject(size);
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
