// The program's windows over the large generated project (300 wells, 19 levels of 300
// nodes), offscreen: one repaint of the Network Listing and of the Wells window, and one step from
// the toolbar's "=>" with every list window open, its repaints included, against the same step of
// the engine alone. Goals: a repaint within 5 ms; the windowed step within 1.2 times the headless.
#include "app/app_windows.h"
#include "app/commands.h"
#include "app/frame/child_windows.h"
#include "app/frame/frame_window.h"
#include "app/frame/startup.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/list_window.h"
#include "bench/program_bench_start.h"
#include "engine/forecast/run_forecast.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "platform/recording_ui_services.h"
#include "tools/project_generator/project_generator.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A frame as large as a common desktop, the windows in the standard layout; each repaint has its
// window in front, and the step is taken with the Wells and Network Listing windows in front.
constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 1024;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct ProgramBench {
    ProgramBenchFolder folder{"korvane-views-bench"};
    RecordingUiServices prompts;  // answers any box the large project raises
    std::unique_ptr<Program> program;

    ProgramBench()
    {
        const std::string project = folder.path() + "largest.pro";
        ProjectGenerator::WriteProject(
            ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), project);

        program = StartProgram({QString::fromStdString(project)}, &prompts);
        if (!program || !g_ProjectLoaded)
            std::abort();
        FrameWindow& frame = *program->frame();
        frame.showNormal();
        frame.resize(kFrameWidth, kFrameHeight);
        QApplication::processEvents();
        frame.command(Cmd::StandardLayout);
        for (ListWindow* list : {App().materialBalance, App().status})
            SubWindowOf(list)->showNormal();
        // A month a step, as typed into the toolbar's step cell.
        g_ToolbarStep = g_StepUnitDays;
        frame.toolBar()->updateStepButtons();
        QApplication::processEvents();
    }
    // The program goes before its folder.
    ~ProgramBench() { program.reset(); }
};

ProgramBench& Bench()
{
    static ProgramBench bench;
    return bench;
}

// The window in front, so that all of it is painted.
void Repaint(benchmark::State& state, ListWindow* window)
{
    App().mdiArea->setActiveSubWindow(SubWindowOf(window));
    QApplication::processEvents();
    QWidget* viewport = window->viewport();
    for (auto _ : state)
        viewport->repaint();
    state.counters["rowsShown"] = window->visibleRows();
    state.counters["width"] = viewport->width();
    state.counters["height"] = viewport->height();
}

void BM_NetworkListingRepaint(benchmark::State& state)
{
    Bench();
    Repaint(state, App().nodeListing);
}

void BM_WellsRepaint(benchmark::State& state)
{
    Bench();
    Repaint(state, App().wells);
}

// The headless step: the engine alone, with no windows to tell.
void HeadlessStep(float days)
{
    UiServices* windows = SetUiServices(nullptr);
    g_StepLength = days;
    RunForecast();
    g_StepLength = 0.0f;
    SetUiServices(windows);
}

// Each round steps one month forward from the toolbar (the windows repainted before the clock
// stops) and back, then the same month forward and back headless; only the forward steps count.
// The time is the windowed step's; "headless_ms" and "ratio" set it against the engine's.
void BM_ToolbarStepAgainstHeadless(benchmark::State& state)
{
    ToolBarStrip& bar = *Bench().program->frame()->toolBar();
    // The two listings in front, as a user stepping through a forecast watches them.
    for (ListWindow* list : {App().nodeListing, App().wells})
        App().mdiArea->setActiveSubWindow(SubWindowOf(list));
    QApplication::processEvents();
    double windowed = 0.0;
    double headless = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bar.stepForwardButton()->click();
        QApplication::processEvents();
        const Clock::time_point stepped = Clock::now();
        bar.stepBackButton()->click();
        QApplication::processEvents();

        const Clock::time_point headlessStart = Clock::now();
        HeadlessStep(g_StepUnitDays);
        const Clock::time_point headlessEnd = Clock::now();
        HeadlessStep(-g_StepUnitDays);

        state.SetIterationTime(Seconds(start, stepped));
        windowed += Seconds(start, stepped);
        headless += Seconds(headlessStart, headlessEnd);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["windowed_ms"] = windowed / rounds * 1e3;
    state.counters["headless_ms"] = headless / rounds * 1e3;
    state.counters["ratio"] = headless > 0.0 ? windowed / headless : 0.0;
    state.counters["wells"] = g_WellCount;
    state.counters["levels"] = g_LevelCount;
}

BENCHMARK(BM_NetworkListingRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WellsRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolbarStepAgainstHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace

int main(int argc, char** argv)
{
    return RunProgramBenchmarks(argc, argv, [] { Bench().program.reset(); });
}
