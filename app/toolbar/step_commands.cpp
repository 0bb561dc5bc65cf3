#include "app/toolbar/step_commands.h"

#include "app/app_windows.h"
#include "app/frame_link.h"
#include "app/progress/user_input_gate.h"
#include "app/qt/wait_cursor.h"
#include "app/toolbar/forecast_runner.h"
#include "app/toolbar/toolbar_strip.h"
#include "engine/forecast/run_forecast.h"
#include "model/history/history_records.h"
#include "model/listings/grid_commit.h"
#include "model/listings/toolbar_texts.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "platform/ui_services.h"

#include <cmath>

float g_LastRecordedTime = -1.0f;

namespace {

void CommitPendingValue()
{
    ToolBarStrip* bar = ToolBar();
    if (bar && bar->editPending())
        bar->commitEdit();
    else if (App().commitPendingGridEdit)
        App().commitPendingGridEdit();
}

void FocusToolBar()
{
    if (ToolBarStrip* bar = ToolBar()) {
        bar->updateStepButtons();
        bar->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace

void ForgetRecordedTime() { g_LastRecordedTime = -1.0f; }

void StepForward()
{
    if (!g_ProjectLoaded || ForecastRunning())
        return;
    // A length typed in the step cell is taken first, as Return takes it; one refused steps nothing.
    if (ToolBarStrip* bar = ToolBar(); bar && !bar->commitEdit())
        return;
    BusyScope busy;
    WaitCursor wait;
    CommitPendingValue();
    g_StepLength = g_ToolbarStep;
    if (g_StepLength == 0.0f)
        ShowMessageBox(ZeroStepWarning, "Korvane Warning", BoxOk);
    const float timeBefore = g_CurrentTime;
    RunForecastFromUi();
    LinkToFrame().repaintViews(AppView::All);
    // A step that moved no time (a zero step, a step refused) steps to no new date to record.
    if (g_CurrentTime != timeBefore && g_CurrentTime != g_LastRecordedTime) {
        UpdateCurrentDate(g_CurrentTime);
        // After the changes the step took in, before the wells its development drilled at the new
        // date. A full history keeps what it holds: nothing is stored past its last slot.
        InsertHistoryRecord(FirstHistoryRecordOfRun(), DateRecordText(g_CurrentDateText, g_CurrentTime));
    }
    g_LastRecordedTime = g_CurrentTime;
    g_StepLength = 0.0f;
    FocusToolBar();
}

void StepBack()
{
    if (!g_ProjectLoaded || ForecastRunning())
        return;
    BusyScope busy;
    WaitCursor wait;
    // The engine undoes the newest step whatever the length asked for; any negative length does.
    g_StepLength = -(g_ToolbarStep > 0.0f ? g_ToolbarStep : g_StepUnitDays);
    RunForecastFromUi();
    g_StepLength = 0.0f;
    // The DATE record of the time returned to survives the cut; the next step forward writes its own.
    g_LastRecordedTime = g_CurrentTime;
    LinkToFrame().repaintViews(AppView::All);
    FocusToolBar();
}

bool CommitToolbarStep(double steps)
{
    if (!std::isfinite(steps) || steps < 0.0)
        return false;
    g_ToolbarStep = static_cast<float>(steps * g_StepUnitDays);
    g_DateRecordDue = 1;
    if (ToolBarStrip* bar = ToolBar())
        bar->updateStepButtons();
    return true;
}

void ResolveFromToolBar()
{
    if (!g_ProjectLoaded || ForecastRunning())
        return;
    BusyScope busy;
    WaitCursor wait;
    g_StepLength = 0.0f;
    RunForecastFromUi();
    LinkToFrame().repaintViews(AppView::All);
    Ui().updateRateChart(0);
    FocusToolBar();
}
