#include "bench/open_for_monthly_steps.h"

#include "engine/forecast/step_back.h"
#include "model/commands/open_project.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"

#include <cstdlib>

void OpenForMonthlySteps(const std::string& path)
{
    ClearStepBack();
    g_NetworkChanged = 1;
    g_ProjectPath = path;
    if (OpenProjectCommand(0) != 1)
        std::abort();
    g_TimeStepsSizeIndex = 0;
    g_StepUnitDays = MonthStepDays;
}
