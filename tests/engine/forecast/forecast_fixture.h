#pragma once
// A store with every engine hook installed, as the program has it, run logs in a folder of the
// test's own, and a recording UI: projects read here are solved on open and can be stepped.
#include "engine/forecast/engine_store_hooks.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/logs/run_logs.h"
#include "engine/network/network.h"
#include "model/commands/open_project.h"
#include "model/files/project_reader.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

// The well log's layout as the tests read it, kept apart from the writer's own numbers: a header of
// 124 bytes, then a row of 207 bytes per well and time.
inline constexpr std::size_t kWellHeader = 124, kWellRow = 207;

class ForecastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestoreSettingDefaults();
        g_TimeStepsSizeIndex = 0;
        g_StepUnitDays = StepUnitDaysFor(0);
        g_WorkDir = folder.path();
        m_previousHooks = SetStoreHooks({});
        InstallEngineStoreHooks();
        InstallForecastHooks();
        AllocateDataStore();
        NewProjectData();
        ResetRunState();
        ClearStepBack();
        ui.clearRecord();
    }

    void TearDown() override
    {
        EXPECT_EQ(ui.pendingAnswers(), 0u) << "answers were scripted for message boxes that never came";
        CloseRunLogs();
        ReleaseDataStore();
        g_NetworkChanged = 1;
        SetStoreHooks(m_previousHooks);
    }

    // Opens a project with the Open command: a new project, a fresh run, the file, and the two
    // solves that follow. 0 when it was read.
    int open(const std::string& path)
    {
        ClearStepBack();
        g_NetworkChanged = 1;
        g_ProjectPath = path;
        return OpenProjectCommand(0) == 1 ? 0 : 1;
    }

    // Steps of one day: the clock is not put on calendar months.
    static void useDayUnits()
    {
        g_TimeStepsSizeIndex = 1;
        g_StepUnitDays = StepUnitDaysFor(1);
    }

    int openText(const std::string& text)
    {
        folder.write("project.pro", text);
        return open(folder.path() + "project.pro");
    }

    void step(float days)
    {
        g_StepLength = days;
        RunForecast();
    }

    std::string log(RunLog which, int level = 0) const { return folder.read(RunLogFileName(which, level)); }

    RecordingUiServices ui;
    ScopedUiServices scopedUi{ui};
    TempFolder folder;

private:
    StoreHooks m_previousHooks;
};

inline std::string ExampleProject(const std::string& name)
{
    return std::string(KORVANE_TEST_DATA) + "/../../examples/" + name;
}
