/*
 * Re-solves the present with a zero-length step, then repaints all views and the rate chart.
 */
#include "app/diagram/diagram_resolve.h"

#include "engine/forecast/run_forecast.h"
#include "model/store/model_state.h"
#include "platform/ui_services.h"

void ResolveAfterDiagramEdit()
{
    g_StepLength = 0.0f;
    RunForecast();
    Ui().refreshDisplays(AppView::All);
    Ui().updateRateChart(0);
}
