// One user's session end to end, as keys and clicks: open the example, type a well's maximum rate
// into the Wells grid, step a year forward by the month from the toolbar and three months back,
// save, open the saved file again. The saved file and every run log must be what the headless
// core writes for the same work.
#include "tests/app/frame_fixture.h"

#include "app/resources/drawing_resources.h"
#include "engine/forecast/engine_store_hooks.h"
#include "engine/logs/cumulative_companions.h"
#include "engine/logs/run_logs.h"
#include "model/commands/open_project.h"
#include "model/files/project_reader.h"
#include "model/files/project_writer.h"
#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/listings/listing_style.h"
#include "model/listings/well_listing.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/store_hooks.h"

#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <map>

namespace {

constexpr const char* kProjectName = "brackwater_field.pro";
constexpr const char* kVfpName = "deep_well_lift.vfp";
constexpr const char* kSavedName = "after_nine_months";  // Save As adds ".pro"
constexpr int kEditedWell = 0;                           // N-01, the first row of the Wells window
constexpr float kTypedMaximum = 8.0f;                    // typed as "8" over its 12 MMscf/d
constexpr int kStepsForward = 12;
constexpr int kStepsBack = 3;

// The run logs the engine writes into the work folder, by name.
using Logs = std::map<std::string, std::string>;

Logs ReadLogs(const TempFolder& folder)
{
    Logs logs;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("korvane."))
            logs[name] = folder.read(name);
    }
    return logs;
}

std::string CopyExample(const TempFolder& folder)
{
    // The project names its VFP table file beside it.
    for (const char* name : {kProjectName, kVfpName})
        std::filesystem::copy_file(ExampleProjectPath(name), folder.path() + name,
                                   std::filesystem::copy_options::overwrite_existing);
    return folder.path() + kProjectName;
}

// The history records other than the DATE records a forward step writes.
std::vector<std::string> EditRecords()
{
    std::vector<std::string> records;
    for (int i = 0; i < g_HistoryCount; ++i)
        if (!HistoryRecordText(i).starts_with("DATE "))
            records.push_back(HistoryRecordText(i));
    return records;
}

// What the headless core writes for the same session.
struct HeadlessSession {
    std::string saved;
    Logs logsAfterSteps;
    Logs logsAfterReopen;
    float reopenedMaximum = 0.0f;
    float steppedTime = 0.0f;
    int steppedNumber = 0;
    std::vector<std::string> edits;
};

HeadlessSession RunHeadless()
{
    HeadlessSession session;
    TempFolder folder;
    const std::string path = CopyExample(folder);
    RestoreSettingDefaults();
    g_WorkDir = folder.path();
    const StoreHooks previous = SetStoreHooks({});
    InstallEngineStoreHooks();
    InstallForecastHooks();
    AllocateDataStore();
    NewProjectData();
    ResetRunState();
    ClearStepBack();
    RecordingUiServices ui;
    {
        ScopedUiServices scoped(ui);
        g_NetworkChanged = 1;
        g_ProjectPath = path;
        EXPECT_EQ(OpenProjectCommand(0), 1);
        // The typed maximum rate, then the present time solved again.
        g_CurrentWell = kEditedWell;
        SetWellValueAndRecord(WellColumnMaximum, kTypedMaximum);
        g_StepLength = 0.0f;
        RunForecast();
        // Enter in the toolbar's step cell solves the present time once more.
        RunForecast();
        for (int i = 0; i < kStepsForward; ++i) {
            g_StepLength = g_StepUnitDays;
            RunForecast();
        }
        for (int i = 0; i < kStepsBack; ++i) {
            g_StepLength = -g_StepUnitDays;
            RunForecast();
        }
        g_StepLength = 0.0f;
        session.steppedTime = g_CurrentTime;
        session.steppedNumber = g_StepNumber;
        session.logsAfterSteps = ReadLogs(folder);
        session.edits = EditRecords();
        g_ProjectPath = folder.path() + kSavedName + ".pro";
        ui.queueAnswer(AnswerOk);  // the question about saving a stepped project
        EXPECT_EQ(SaveData(0), 1);
        session.saved = folder.read(std::string(kSavedName) + ".pro");
        EXPECT_EQ(OpenProjectCommand(0), 1);
        session.logsAfterReopen = ReadLogs(folder);
        session.reopenedMaximum = g_WellBlock->rteMaxWell[kEditedWell];
    }
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    CloseRunLogs();
    ReleaseDataStore();
    SetStoreHooks(previous);
    return session;
}

void ExpectSameLogs(const Logs& gui, const Logs& headless, const char* when)
{
    ASSERT_GE(gui.size(), 5u) << when;
    std::vector<std::string> guiNames, headlessNames;
    for (const auto& [name, text] : gui)
        guiNames.push_back(name);
    for (const auto& [name, text] : headless)
        headlessNames.push_back(name);
    EXPECT_EQ(guiNames, headlessNames) << when;
    for (const auto& [name, text] : gui) {
        const auto other = headless.find(name);
        if (other == headless.end())
            continue;
        // A companion of a level without nodes holds no records; every log has its header at least.
        EXPECT_TRUE(!text.empty() || IsCumulativeCompanionFileName(name)) << name << " " << when;
        EXPECT_EQ(text.size(), other->second.size()) << name << " " << when;
        EXPECT_TRUE(text == other->second) << name << " differs from the headless run " << when;
    }
}

class UserFlowTest : public FrameTest {};

TEST_F(UserFlowTest, EditStepSaveAndReopenWriteWhatTheCoreWrites)
{
    start();
    const std::string path = CopyExample(work);
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    ASSERT_EQ(boxes(), "");

    // The maximum rate of the first well, typed into its cell and committed by Enter.
    ListWindow* wells = App().wells;
    ASSERT_NE(wells, nullptr);
    ASSERT_TRUE(wells->isVisible());
    const int cw = Resources().charWidth;
    const QPoint cell((WellGridEdge(WellColumnMaximum, cw) + WellGridEdge(WellColumnMaximum + 1, cw)) / 2,
                      kGridTop + kListingRowHeight / 2);
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClicks(wells, "8");
    QTest::keyClick(wells, Qt::Key_Return);
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[kEditedWell], kTypedMaximum);
    EXPECT_EQ(g_ProjectSaved, 0);
    EXPECT_EQ(WellRow(kEditedWell).cells[WellColumnMaximum].text, RightNumber(kTypedMaximum));

    // A step of one month typed into the toolbar, twelve steps forward, three back.
    ToolBarStrip& bar = *frame().toolBar();
    bar.setFocus();
    QTest::keyClicks(&bar, "1");
    QTest::keyClick(&bar, Qt::Key_Return);
    ASSERT_FLOAT_EQ(g_ToolbarStep, g_StepUnitDays);
    ASSERT_TRUE(bar.stepForwardButton()->isEnabled());
    for (int i = 0; i < kStepsForward; ++i)
        QTest::mouseClick(bar.stepForwardButton(), Qt::LeftButton);
    for (int i = 0; i < kStepsBack; ++i)
        QTest::mouseClick(bar.stepBackButton(), Qt::LeftButton);
    const int steppedNumber = g_StepNumber;
    const float steppedTime = g_CurrentTime;
    EXPECT_NEAR(steppedTime, (kStepsForward - kStepsBack) * g_StepUnitDays, 2.0f);
    EXPECT_EQ(boxes(), "") << "no box while stepping";
    const Logs logsAfterSteps = ReadLogs(work);

    const std::vector<std::string> edits = EditRecords();
    ASSERT_FALSE(edits.empty());
    EXPECT_EQ(edits.back(), "N-01 MAX   8.000");

    // Save As under a new name: the project has been stepped, so Save As first says what a save
    // writes; OK writes it.
    prompts.fileChoices.push_back(work.path() + kSavedName);
    prompts.queueAnswer(AnswerOk);
    command(Cmd::SaveProjectAs);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Save a Stepped Project");
    EXPECT_NE(prompts.boxes()[0].text.find("starting pressures and the other starting conditions are kept"),
              std::string::npos);
    EXPECT_EQ(g_ProjectSaved, 1);
    const std::string savedPath = work.path() + kSavedName + ".pro";
    EXPECT_EQ(g_ProjectPath, savedPath);
    const std::string saved = work.read(std::string(kSavedName) + ".pro");

    // Open it again: after a step nothing is asked, and the run starts at the saved state.
    prompts.clearRecord();
    openProject(savedPath);
    EXPECT_EQ(boxes(), "");
    ASSERT_EQ(g_ProjectLoaded, 1);
    EXPECT_EQ(g_CurrentTime, 0.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[kEditedWell], kTypedMaximum);
    const Logs logsAfterReopen = ReadLogs(work);
    EXPECT_EQ(prompts.pendingAnswers(), 0u);
    program.reset();

    const HeadlessSession headless = RunHeadless();
    EXPECT_FLOAT_EQ(headless.reopenedMaximum, kTypedMaximum);
    EXPECT_EQ(steppedTime, headless.steppedTime);
    EXPECT_EQ(steppedNumber, headless.steppedNumber);
    EXPECT_EQ(edits, headless.edits);
    EXPECT_EQ(saved.size(), headless.saved.size());
    EXPECT_TRUE(saved == headless.saved) << "the saved project differs from the headless core's";
    ExpectSameLogs(logsAfterSteps, headless.logsAfterSteps, "after the steps");
    ExpectSameLogs(logsAfterReopen, headless.logsAfterReopen, "after reopening");
}

}  // namespace
