#include "app/toolbar/forecast_runner.h"

#include "app/progress/user_input_gate.h"
#include "app/toolbar/toolbar_strip.h"
#include "engine/forecast/run_forecast.h"
#include "engine/network/solve_control.h"
#include "model/listings/toolbar_texts.h"
#include "model/store/model_state.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"

namespace {

bool g_running = false;
ForecastSolver g_solver = nullptr;

void PostIterationStatus()
{
    UpdateCurrentDate(g_CurrentTime);
    const std::string dateField = DateFieldText(g_TimeStepsSizeIndex, g_CurrentDateText, g_CurrentTime, g_StepUnitDays);
    const std::optional<std::string> message =
        IterationStatusMessage(g_SolveControl.iteration, g_SolveControl.restartTotal, g_SolveControl.StopIterations(),
                               g_ToolbarStep, dateField);
    if (message)
        AddStatusMessage(*message);
}

}  // namespace

void RunForecastFromUi()
{
    if (g_running)
        return;
    BusyScope busy;
    struct Running {
        Running() { g_running = true; }
        ~Running() { g_running = false; }
    } running;
    if (g_solver)
        g_solver();
    else
        RunForecast();
    PostIterationStatus();
    PaintToolBarStatus();
}

bool ForecastRunning() { return g_running; }

ForecastSolver SetForecastSolver(ForecastSolver solver)
{
    const ForecastSolver previous = g_solver;
    g_solver = solver;
    return previous;
}

void InstallForecastRunner()
{
    StoreHooks hooks = CurrentStoreHooks();
    hooks.runForecast = RunForecastFromUi;
    SetStoreHooks(hooks);
}
