/*
 * Drives a windowless forecast for the invariant checks. The constructor resets settings, swaps in
 * the engine and forecast store hooks and builds an empty project; the destructor closes the logs
 * and puts the earlier hooks back. ForecastAndCheck opens a project, then steps one month at a
 * time, checking invariants after the opening solve and after each step against the message boxes
 * shown since.
 */
#include "engine/invariants/check_session.h"

#include "engine/forecast/engine_store_hooks.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/invariants/step_invariants.h"
#include "engine/logs/run_logs.h"
#include "model/commands/open_project.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/setting_values.h"
#include "model/util/dates.h"

CheckSession::CheckSession(const std::string& workDir)
{
    RestoreSettingDefaults();
    g_TimeStepsSizeIndex = 0;
    g_StepUnitDays = StepUnitDaysFor(0);
    g_WorkDir = workDir;
    // Clears the hooks and keeps the ones before, so the destructor can restore them after the
    // engine's are installed.
    m_previousHooks = SetStoreHooks({});
    InstallEngineStoreHooks();
    InstallForecastHooks();
    AllocateDataStore();
    NewProjectData();
    ResetRunState();
    ClearStepBack();
}

CheckSession::~CheckSession()
{
    CloseRunLogs();
    ReleaseDataStore();
    g_NetworkChanged = 1;
    SetStoreHooks(m_previousHooks);
}

bool CheckSession::Open(const std::string& path)
{
    ClearStepBack();
    g_NetworkChanged = 1;
    g_ProjectPath = path;
    g_TimeStepsSizeIndex = 0;
    g_StepUnitDays = MonthStepDays;
    const bool opened = OpenProjectCommand(0) == 1;
    // Set again after the Open command, so each later step is one month whatever the open left in
    // it.
    g_StepUnitDays = MonthStepDays;
    return opened;
}

std::vector<std::string> CheckSession::ShownSince(std::size_t first) const
{
    std::vector<std::string> shown;
    for (std::size_t i = first; i < m_ui.boxes().size(); ++i)
        shown.push_back(m_ui.boxes()[i].caption + ": " + m_ui.boxes()[i].text);
    return shown;
}

void CheckSession::Step(float days)
{
    g_StepLength = days;
    RunForecast();
}

InvariantFailures CheckSession::ForecastAndCheck(const std::string& path, int months)
{
    m_stepsNotRun = 0;
    const StepStart opening = TakeStepStart();
    const std::size_t openingBoxes = m_ui.boxes().size();
    if (!Open(path))
        return {{"", "project " + path, "project opens", 1.0, 0.0}};
    // The opening solve starts from the file's state: nothing to compare the reservoirs with.
    StepStart start = TakeStepStart();
    // The status lines are those from before the Open, not from the freshly opened file.
    start.statusLines = opening.statusLines;
    InvariantFailures failures = CheckStepInvariants(start, ShownSince(openingBoxes));
    for (int month = 0; month < months; ++month) {
        start = TakeStepStart();
        const std::size_t boxes = m_ui.boxes().size();
        const float before = g_CurrentTime;
        Step(g_StepUnitDays);
        // A step that leaves the clock unchanged (say 30 before and 30 after) is counted, not
        // failed.
        if (g_CurrentTime == before)
            ++m_stepsNotRun;
        InvariantFailures step = CheckStepInvariants(start, ShownSince(boxes));
        failures.insert(failures.end(), step.begin(), step.end());
    }
    return failures;
}
