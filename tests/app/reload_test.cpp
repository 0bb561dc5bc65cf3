// Re-Load and New through the File menu: Re-Load is the Open of the project's own file, so the
// windows and the run logs are what Open gives, at the start and a year on; New settles its
// opening as Open does; and a restart file written on the way changes nothing of the open run.
#include "tests/app/frame_fixture.h"

#include "model/listings/balance_listing.h"
#include "model/listings/text_windows_export.h"
#include "tests/engine/forecast/run_log_sets.h"

#include <algorithm>
#include <filesystem>

namespace {

// Everything the windows show as text: the three listings, the Material Balance rows, the
// Status window and the toolbar's date, iteration and file fields.
std::string WindowsText(const FrameWindow& frame)
{
    std::string text = TextWindowsExport();
    for (const std::string& line : MaterialBalanceHeading())
        text += line + "\n";
    for (int level = 1; level <= kMaxLevels; ++level)
        if (MaterialBalanceLevelShown(level))
            text += MaterialBalanceRow(level) + "\n";
    for (const std::string& line : StatusWindowLines(StatusMessageLimit))
        text += line + "\n";
    const ToolBarStrip& bar = *frame.toolBar();
    return text + bar.dateFieldText() + "\n" + bar.iterationFieldText() + "\n";
}

// What one way of reaching the project shows: the windows and run logs at time 0 and after a
// year of monthly steps, and the boxes shown on the way.
struct RunSeen {
    std::string windowsAtStart;
    RunLogSet logsAtStart;
    std::string windowsAfterYear;
    RunLogSet logsAfterYear;
    std::string boxes;
};

class ReloadTest : public FrameTest {
protected:
    // The example copied into the work folder, so that nothing of the sources is written.
    std::string copyOfExample()
    {
        for (const char* name : {"brackwater_field.pro", "deep_well_lift.vfp"})
            std::filesystem::copy_file(ExampleProjectPath(name), work.path() + name,
                                       std::filesystem::copy_options::overwrite_existing);
        return work.path() + "brackwater_field.pro";
    }

    void stepMonths(int months)
    {
        g_ToolbarStep = g_StepUnitDays;
        for (int month = 0; month < months; ++month)
            command(Cmd::StepForward);
    }

    // Runs `reach`, then a year of months, and records what is shown.
    template <class Reach>
    RunSeen run(Reach reach)
    {
        prompts.clearRecord();
        reach();
        RunSeen seen;
        seen.windowsAtStart = WindowsText(frame());
        seen.logsAtStart = ReadRunLogs(work);
        stepMonths(12);
        seen.windowsAfterYear = WindowsText(frame());
        seen.logsAfterYear = ReadRunLogs(work);
        seen.boxes = boxes();
        return seen;
    }

    static void expectSame(const RunSeen& expected, const RunSeen& actual, const char* how)
    {
        SCOPED_TRACE(how);
        EXPECT_EQ(expected.windowsAtStart, actual.windowsAtStart);
        ExpectSameRunLogs(expected.logsAtStart, actual.logsAtStart);
        EXPECT_EQ(expected.windowsAfterYear, actual.windowsAfterYear);
        ExpectSameRunLogs(expected.logsAfterYear, actual.logsAfterYear);
        EXPECT_EQ(expected.boxes, actual.boxes);
    }
};

TEST_F(ReloadTest, OpenReloadAndASecondOpenShowTheSameRun)
{
    start();
    const std::string project = copyOfExample();
    const RunSeen opened = run([&] { openProject(project); });
    ASSERT_EQ(g_ProjectLoaded, 1) << opened.boxes;
    const RunSeen reloaded = run([&] { command(Cmd::ReloadProject); });
    const RunSeen openedAgain = run([&] { openProject(project); });
    expectSame(opened, reloaded, "Re-Load");
    expectSame(opened, openedAgain, "second Open");
}

// New solves the new project as Open solves a project read: the opening settled, its time-0 rows
// in the run logs, so a re-solve at time 0 finds nothing to change; and a second New shows the
// same run as the first.
TEST_F(ReloadTest, NewSettlesTheOpeningAsOpenDoes)
{
    start();
    const RunSeen made = run([&] { command(Cmd::NewProject); });
    ASSERT_EQ(g_ProjectLoaded, 1) << made.boxes;
    const RunSeen madeAgain = run([&] {
        command(Cmd::NewProject);
        ASSERT_EQ(g_StepLength, 0.0f);
        RunForecastFromUi();
    });
    expectSame(made, madeAgain, "New and a re-solve");
    const std::string& wells = made.logsAtStart.at("korvane.owl");
    EXPECT_EQ(std::count(wells.begin(), wells.end(), '\n'), 2) << "the heading and the time-0 row of the well\n"
                                                               << wells;
}

// Generate Restart Project File writes the project as of the forecast's date and leaves the run
// open as it was, under its own name: a year more shows what two years without the file show.
TEST_F(ReloadTest, ARestartFileLeavesTheOpenRunAsItWas)
{
    start();
    const std::string project = copyOfExample();
    openProject(project);
    stepMonths(12);
    UpdateCurrentDate(g_CurrentTime);
    const std::string date = g_CurrentDateText;
    const QString title = frame().windowTitle();
    prompts.clearRecord();
    prompts.fileChoices.push_back(work.path() + "restart");
    command(Cmd::RestartFile);
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_ProjectPath, project);
    EXPECT_EQ(frame().windowTitle(), title);
    EXPECT_EQ(g_RecentFiles[0], work.path() + "restart.pro");
    const std::string text = work.read("restart.pro");
    EXPECT_NE(text.find("DATESTART " + date), std::string::npos) << text.substr(0, 200);
    stepMonths(12);
    const std::string windows = WindowsText(frame());
    const RunLogSet logs = ReadRunLogs(work);

    openProject(project);
    stepMonths(24);
    EXPECT_EQ(WindowsText(frame()), windows);
    ExpectSameRunLogs(ReadRunLogs(work), logs);
}

}  // namespace
