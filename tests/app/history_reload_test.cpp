// A history recorded on the shipped example, replayed through the File menu and followed by
// Re-Load and New, as a user works: the replay keeps the project's file, takes the drilling the
// history holds without asking again, and New leaves nothing of the old project in the windows.
#include "tests/app/frame_fixture.h"

#include "model/history/grid_edits.h"
#include "model/listings/grid_commit.h"

#include "app/charts/plot_window.h"
#include "app/resources/drawing_resources.h"
#include "app/views/list_window.h"
#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/listings/listing_style.h"
#include "model/store/data_store.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <regex>

namespace {

constexpr const char* kDrillQuestion = "Korvane needs to turn on >>>";

// The centre of the first well's maximum-rate cell in the Wells window.
QPoint WellMaximumCell()
{
    const int cw = Resources().charWidth;
    return {(WellGridEdge(WellColumnMaximum, cw) + WellGridEdge(WellColumnMaximum + 1, cw)) / 2, kGridTop + 6};
}

// The live chart shows points of a time after the start.
bool PlottedPastTimeZero()
{
    PlotWindow* plot = App().historyPlot;
    const ChartControl* chart = plot ? plot->chart() : nullptr;
    if (!chart)
        return false;
    for (int s = 0; s < chart->seriesCount(); ++s)
        if (chart->drawnPoints(s).size() > 1)
            return true;
    return false;
}

class HistoryReloadTest : public FrameTest {
protected:
    // The example copied into the work folder, so that nothing of the sources is written.
    std::string copyOfExample()
    {
        const std::string path = work.path() + "brackwater_field.pro";
        for (const char* name : {"brackwater_field.pro", "deep_well_lift.vfp"})
            std::filesystem::copy_file(ExampleProjectPath(name), work.path() + name,
                                       std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    int drillQuestions() const
    {
        int count = 0;
        for (const ShownBox& box : prompts.boxes())
            count += box.text.starts_with(kDrillQuestion) ? 1 : 0;
        return count;
    }

    // Steps a year of months on the example, whose automatic development drills its first wells
    // at the start (any drilling question takes its default answer, Yes), then saves the history;
    // returns its path.
    static constexpr int kMonths = 12;
    std::string recordHistory(const std::string& project, float stepDays = 0.0f)
    {
        openProject(project);
        EXPECT_EQ(g_ProjectLoaded, 1);
        g_ToolbarStep = stepDays > 0.0f ? stepDays : g_StepUnitDays;
        for (int month = 0; month < kMonths; ++month)
            command(Cmd::StepForward);
        const std::string history = work.path() + "run.hst";
        prompts.fileChoices.push_back(history);
        command(Cmd::SaveHistoryAs);
        EXPECT_NE(work.read("run.hst").find(" WL# "), std::string::npos) << "the development drilled wells";
        return history;
    }
};

// A run with edits, steps back and edits after them, replayed from its history, reaches the live
// state: every DATE record the steps back left is the one of a time the run still reaches, so no
// edit lands a step early, and a change a step took in is replayed before that step.
TEST_F(HistoryReloadTest, ARunWithStepsBackAndEditsReplaysToTheLiveState)
{
    start();
    const std::string project = copyOfExample();
    openProject(project);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    g_ToolbarStep = g_StepUnitDays;
    for (int month = 0; month < 22; ++month)
        command(Cmd::StepForward);
    // A change no re-solve followed (a form that stores without one) is taken in by the next step;
    // that step undone, the state returned to still holds it, and so does the history.
    g_WellBlock->rteMaxWell[3] = 4.0f;
    command(Cmd::StepForward);
    command(Cmd::StepBack);
    ASSERT_EQ(g_WellBlock->rteMaxWell[3], 4.0f);
    ASSERT_TRUE(CommitWellCell(0, WellColumnMaximum, 9.5f));
    ResolvePresentTime();  // as every commit of a typed value does
    command(Cmd::StepForward);
    command(Cmd::StepForward);
    command(Cmd::StepBack);
    ASSERT_TRUE(CommitWellCell(1, WellColumnMaximum, 6.25f));
    ResolvePresentTime();  // as every commit of a typed value does
    command(Cmd::StepForward);
    command(Cmd::StepBack);
    command(Cmd::StepBack);
    ASSERT_TRUE(CommitWellCell(2, WellColumnPriority, 3.0f));
    ResolvePresentTime();  // as every commit of a typed value does
    command(Cmd::StepForward);
    g_WellBlock->rteMaxWell[4] = 5.0f;  // taken in by the step that follows, which stays
    for (int month = 0; month < 2; ++month)
        command(Cmd::StepForward);
    const float reached = g_CurrentTime;
    const std::vector<double> cumulative(g_WellBlock->cumGas, g_WellBlock->cumGas + g_WellCount);
    const std::vector<float> maximum(g_WellBlock->rteMaxWell, g_WellBlock->rteMaxWell + g_WellCount);
    const std::string history = work.path() + "edits.hst";
    prompts.fileChoices.push_back(history);
    command(Cmd::SaveHistoryAs);

    prompts.clearRecord();
    prompts.queueAnswer(AnswerNo);  // the edits are in the history, not to be saved in the file
    prompts.fileChoices.push_back(history);
    command(Cmd::RunHistory);
    HistoryPlayer::instance().continueToEnd();
    HistoryPlayer::instance().done();
    EXPECT_FLOAT_EQ(g_CurrentTime, reached);
    ASSERT_EQ(static_cast<std::size_t>(g_WellCount), cumulative.size());
    for (int w = 0; w < g_WellCount; ++w) {
        EXPECT_DOUBLE_EQ(g_WellBlock->cumGas[w], cumulative[static_cast<std::size_t>(w)]) << "well " << w + 1;
        EXPECT_EQ(g_WellBlock->rteMaxWell[w], maximum[static_cast<std::size_t>(w)]) << "well " << w + 1;
    }
    EXPECT_EQ(g_WellBlock->priorityWell[2], 3);
    g_ProjectSaved = 1;
}

TEST_F(HistoryReloadTest, AReplayKeepsTheProjectFileAndReloadReadsIt)
{
    start();
    const std::string project = copyOfExample();
    const std::string history = recordHistory(project);
    const float reached = g_CurrentTime;
    // The wells as the development left them.
    const std::vector<float> drilled(g_WellBlock->numWells, g_WellBlock->numWells + g_WellCount);

    prompts.clearRecord();
    prompts.fileChoices.push_back(history);
    command(Cmd::RunHistory);
    EXPECT_EQ(g_ProjectPath, project);
    HistoryPlayer::instance().continueToEnd();
    HistoryPlayer::instance().done();
    EXPECT_EQ(drillQuestions(), 0) << boxes();
    EXPECT_FLOAT_EQ(g_CurrentTime, reached);
    for (int w = 0; w < g_WellCount; ++w)
        EXPECT_EQ(g_WellBlock->numWells[w], drilled[static_cast<std::size_t>(w)]) << "well " << w + 1;
    EXPECT_EQ(g_ProjectPath, project);

    // Re-Load reads the file again: no question about an untitled project, the example's wells.
    prompts.clearRecord();
    command(Cmd::ReloadProject);
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_ProjectPath, project);
    EXPECT_FLOAT_EQ(g_CurrentTime, 0.0f);
    EXPECT_EQ(g_WellCount, 20);
}

// The development drills in the middle of the run, under a demand that grows: the replay turns
// the wells on at the step they were drilled in, so it reaches the run recorded.
TEST_F(HistoryReloadTest, WellsDrilledDuringAStepComeOnAtThatStepInTheReplay)
{
    start();
    const std::string project = copyOfExample();
    std::string text = work.read("brackwater_field.pro");
    const std::size_t table = text.find("ELAPSEDYEARS");
    ASSERT_NE(table, std::string::npos);
    text = text.substr(0, text.find('\n', table) + 1) + "       0.0\t    60.000\n       0.5\t   200.000\n\nEND\n";
    work.write("brackwater_field.pro", text);
    openProject(project);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    const float before = g_WellBlock->numWells[14];
    const int firstRecord = g_HistoryCount;
    g_ToolbarStep = g_StepUnitDays;
    for (int month = 0; month < kMonths; ++month)
        command(Cmd::StepForward);
    ASSERT_GT(g_WellBlock->numWells[14], before) << "N-04 was drilled during the run";
    const double cumulative = g_WellBlock->cumGas[14];
    const float drilled = g_WellBlock->numWells[14];
    // Each step's DATE record comes before the drilling its step did (the wells and the drilling
    // order's position after each entry).
    for (int i = firstRecord; i < g_HistoryCount; ++i)
        if (HistoryRecordText(i).find(" WL# ") != std::string::npos) {
            ASSERT_GT(i, firstRecord);
            const std::string before = HistoryRecordText(i - 1);
            EXPECT_TRUE(before.starts_with("DATE") || before.starts_with("DEVQUEUE")
                        || before.find(" WL# ") != std::string::npos)
                << before;
        }
    prompts.fileChoices.push_back(work.path() + "run.hst");
    command(Cmd::SaveHistoryAs);

    prompts.clearRecord();
    prompts.fileChoices.push_back(work.path() + "run.hst");
    command(Cmd::RunHistory);
    HistoryPlayer::instance().continueToEnd();
    HistoryPlayer::instance().done();
    EXPECT_EQ(drillQuestions(), 0) << boxes();
    EXPECT_EQ(g_WellBlock->numWells[14], drilled);
    EXPECT_NEAR(g_WellBlock->cumGas[14], cumulative, 1e-3 * cumulative) << "N-04's production";
}

// Run History given up at its file dialog leaves the project as it was, file and all.
TEST_F(HistoryReloadTest, RunHistoryCancelledKeepsTheProjectFile)
{
    start();
    const std::string project = copyOfExample();
    openProject(project);
    prompts.clearRecord();
    prompts.fileChoices.push_back(std::nullopt);
    command(Cmd::RunHistory);
    EXPECT_EQ(g_ProjectPath, project);
    command(Cmd::ReloadProject);
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_ProjectPath, project);
    EXPECT_EQ(g_WellCount, 20);
}

TEST_F(HistoryReloadTest, TheHistoryFileHoldsOneDateRecordPerDay)
{
    start();
    openProject(copyOfExample());
    g_ToolbarStep = g_StepUnitDays;
    for (int month = 0; month < kMonths; ++month) {
        command(Cmd::StepForward);
        // A maximum rate typed into the first well's cell after the step, as a user edits.
        ListWindow* wells = App().wells;
        QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellMaximumCell());
        QTest::keyClicks(wells, "9");
        QTest::keyClick(wells, Qt::Key_Return);
    }
    ASSERT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 9.0f);
    prompts.fileChoices.push_back(work.path() + "run.hst");
    command(Cmd::SaveHistoryAs);
    const std::string text = work.read("run.hst");
    EXPECT_NE(text.find("N-01 MAX"), std::string::npos) << text;
    std::map<std::string, int> dates;
    const std::regex date(R"(^DATE (\d\d/\d\d/\d{4}))");
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        std::smatch match;
        if (std::regex_search(line, match, date))
            ++dates[match[1]];
        from = end == std::string::npos ? text.size() : end + 1;
    }
    ASSERT_EQ(dates.size(), static_cast<std::size_t>(kMonths)) << text;
    for (const auto& [day, count] : dates)
        EXPECT_EQ(count, 1) << day << "\n" << text;
}

TEST_F(HistoryReloadTest, NewClearsEveryWindowOfTheOldProject)
{
    start();
    recordHistory(copyOfExample());
    ASSERT_GT(g_StatusMessages->count, 0);
    ASSERT_TRUE(PlottedPastTimeZero());

    prompts.clearRecord();
    command(Cmd::NewProject);
    EXPECT_EQ(boxes(), "") << "the project was stepped: nothing is offered for saving";
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_EQ(g_StatusMessages->count, 0);
    EXPECT_FALSE(PlottedPastTimeZero());
    // The new project's well, node and reservoir stand apart in the diagram.
    const float wx = g_WellBlock->x[0], wy = g_WellBlock->y[0];
    const float nx = g_NodeBlocks[1]->x[0], ny = g_NodeBlocks[1]->y[0];
    const float rx = g_ReservoirBlock->x[0], ry = g_ReservoirBlock->y[0];
    EXPECT_FALSE(wx == nx && wy == ny);
    EXPECT_FALSE(wx == rx && wy == ry);
    EXPECT_FALSE(nx == rx && ny == ry);
    // The two nodes of level 1 far enough apart for their labels (a tenth of the drawing).
    EXPECT_GE(std::abs(g_NodeBlocks[1]->x[1] - nx) + std::abs(g_NodeBlocks[1]->y[1] - ny), 0.1f);
}

}  // namespace
