// A run recorded as a history (steps as the toolbar records them, grid edits as the grids record
// them), saved, read back on a fresh start and replayed to its end gives the same run logs.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/history/grid_edits.h"
#include "model/history/history_file.h"
#include "model/history/history_player.h"
#include "model/history/history_records.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

class HistoryReplayTest : public ForecastTest {
protected:
    // A forward step as the toolbar takes it: the step, then its DATE record when the clock moved.
    void toolbarStep(float days)
    {
        const float before = g_CurrentTime;
        step(days);
        g_StepLength = 0.0f;
        if (g_CurrentTime != before) {
            UpdateCurrentDate(g_CurrentTime);
            char record[80];
            std::snprintf(record, sizeof record, "DATE %-10s @ %9.4f days", g_CurrentDateText,
                          static_cast<double>(g_CurrentTime));
            AppendHistoryRecord(record);
        }
    }

    // A grid edit is applied, recorded and solved at the same time.
    void editWell(int well, int column, float value)
    {
        g_CurrentWell = well;
        ASSERT_TRUE(SetWellValueAndRecord(column, value));
        step(0.0f);
    }

    struct Logs {
        std::string wells, reservoirs, nodes1, nodes2;
    };
    Logs logs() const
    {
        return {log(RunLog::Well), log(RunLog::Reservoir), log(RunLog::Node, 1), log(RunLog::Node, 2)};
    }
};

TEST_F(HistoryReplayTest, AReplayedHistoryGivesTheRecordedLogs)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    for (int month = 0; month < 3; ++month)
        toolbarStep(g_StepUnitDays);
    editWell(0, 4, 3.5f);  // the well's maximum rate ("W1 MAX")
    for (int month = 0; month < 3; ++month)
        toolbarStep(g_StepUnitDays);
    editWell(0, 6, 2.0f);  // two wells of the entry ("W1 WELLMULT#")
    for (int month = 0; month < 3; ++month)
        toolbarStep(g_StepUnitDays);
    const Logs recorded = logs();
    ASSERT_GE(g_HistoryCount, 11);
    g_HistoryPath = folder.path() + "run.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    // A fresh start: a new project, a fresh run, the history read (and with it its project).
    NewProjectData();
    ResetRunState();
    ClearStepBack();
    ASSERT_EQ(readhist(0.0f), 0);
    EXPECT_EQ(g_WellBlock->numWells[0], 1.0f);
    HistoryPlayer::instance().continueToEnd();
    HistoryPlayer::instance().done();

    const Logs replayed = logs();
    EXPECT_EQ(g_WellBlock->numWells[0], 2.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 3.5f);
    EXPECT_EQ(replayed.wells, recorded.wells);
    EXPECT_EQ(replayed.reservoirs, recorded.reservoirs);
    EXPECT_EQ(replayed.nodes1, recorded.nodes1);
    EXPECT_EQ(replayed.nodes2, recorded.nodes2);
}

// An edit made after a step, then a step undone: the history keeps the edit (the state stepped
// back to holds it) and drops the undone step, so its replay reproduces the state returned to.
TEST_F(HistoryReplayTest, AHistoryCutByAStepBackReplaysToTheStateReturnedTo)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    toolbarStep(g_StepUnitDays);
    editWell(0, 4, 3.5f);
    toolbarStep(g_StepUnitDays);
    step(-1.0f);
    const Logs returnedTo = logs();
    const float time = g_CurrentTime;
    g_HistoryPath = folder.path() + "cut.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    NewProjectData();
    ResetRunState();
    ClearStepBack();
    ASSERT_EQ(readhist(0.0f), 0);
    HistoryPlayer::instance().continueToEnd();
    HistoryPlayer::instance().done();
    EXPECT_EQ(g_CurrentTime, time);
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 3.5f);
    EXPECT_EQ(logs().wells, returnedTo.wells);
    EXPECT_EQ(logs().reservoirs, returnedTo.reservoirs);
}

// The shipped example, whose opening drills wells and whose CO2 removal takes CO2 out of the gas
// on its way to the sales node: the replay's rows of every level, the time-0 rows with their CO2
// rates among them, are the live run's.
TEST_F(HistoryReplayTest, TheExamplesReplayGivesEveryLevelsRowsFromTimeZeroOn)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    for (int month = 0; month < 2; ++month)
        toolbarStep(g_StepUnitDays);
    std::vector<std::string> recorded;
    for (int level = 1; level <= g_LevelCount; ++level)
        recorded.push_back(log(RunLog::Node, level));
    const std::string wells = log(RunLog::Well);
    g_HistoryPath = folder.path() + "example.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    NewProjectData();
    ResetRunState();
    ClearStepBack();
    ASSERT_EQ(readhist(0.0f), 0);
    HistoryPlayer::instance().continueToEnd();
    HistoryPlayer::instance().done();
    EXPECT_EQ(log(RunLog::Well), wells);
    for (int level = 1; level <= g_LevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(log(RunLog::Node, level), recorded[static_cast<std::size_t>(level - 1)]);
    }
}

}  // namespace
