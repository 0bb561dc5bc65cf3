// Resident memory of the whole program, offscreen, on the large generated project (300
// wells of every model, 19 levels of 300 nodes of every type): started on it, the seven windows in
// the standard layout, then 120 monthly steps from the toolbar's "=>" (the windows repainted after
// each, the step-back stack full long before the end). The goal: at most 80 MiB resident. Figures
// in MiB: "openMiB" after the open, "steppedMiB" after the steps, "anonymousMiB" of them not code or
// mapped files, "heapUsedMiB" in the heap.
#include "app/app_windows.h"
#include "app/commands.h"
#include "app/frame/frame_window.h"
#include "app/frame/startup.h"
#include "app/toolbar/toolbar_strip.h"
#include "bench/program_bench_start.h"
#include "engine/forecast/run_forecast.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "platform/recording_ui_services.h"
#include "tools/project_generator/project_generator.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 1024;
constexpr int kMonths = 120;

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

// Resident anonymous memory (heap, stacks, private mappings) now, from /proc/self/smaps_rollup: the
// rest of the resident set is the program's and its libraries' code and read-only data.
double AnonymousMiB()
{
    double kib = 0.0;
    if (std::FILE* f = std::fopen("/proc/self/smaps_rollup", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Anonymous: %lf kB", &kib) == 1)
                break;
        std::fclose(f);
    }
    return kib / 1024.0;
}

// The project text is built in a child process, so that building it leaves nothing in this one.
void WriteLargestProject(const std::string& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ProjectGenerator::WriteProject(
            ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), path);
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

void BM_ProgramMemoryLargestProject(benchmark::State& state)
{
    const ProgramBenchFolder folder("korvane-program-memory");
    const std::string project = folder.path() + "largest.pro";
    WriteLargestProject(project);

    RecordingUiServices prompts;  // answers any box the large project raises
    for (auto _ : state) {
        std::unique_ptr<Program> program = StartProgram({QString::fromStdString(project)}, &prompts);
        if (!program || !g_ProjectLoaded)
            std::abort();
        FrameWindow& frame = *program->frame();
        frame.showNormal();
        frame.resize(kFrameWidth, kFrameHeight);
        QApplication::processEvents();
        frame.command(Cmd::StandardLayout);
        QApplication::processEvents();
        state.counters["openMiB"] = ResidentMiB();

        g_ToolbarStep = g_StepUnitDays;  // a month a step, as typed into the toolbar's step cell
        frame.toolBar()->updateStepButtons();
        for (int month = 0; month < kMonths; ++month) {
            frame.toolBar()->stepForwardButton()->click();
            QApplication::processEvents();
        }
        state.counters["steppedMiB"] = ResidentMiB();
        state.counters["anonymousMiB"] = AnonymousMiB();
        state.counters["stepBackDepth"] = g_StepBackDepth;
        state.counters["storeMiB"] = static_cast<double>(g_AllocatedBytes) / (1024.0 * 1024.0);
        const struct mallinfo2 heap = ::mallinfo2();
        state.counters["heapUsedMiB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
        state.counters["heapFreeMiB"] = static_cast<double>(heap.fordblks) / (1024.0 * 1024.0);
        state.counters["days"] = g_CurrentTime;
    }
}
BENCHMARK(BM_ProgramMemoryLargestProject)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunProgramBenchmarks(argc, argv); }
