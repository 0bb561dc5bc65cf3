// Grid commits: the DATE record that opens a new time's edits, the setter's record, the links
// picked in the grids' combo boxes, and the re-solve that follows.
#include "tests/model/history/history_fixture.h"

#include "model/listings/grid_commit.h"

#include <cmath>

namespace {

TEST_F(HistoryTest, TheFirstGridCommitOfATimeIsPrecededByADateRecord)
{
    // With the date due and the project marked saved, the first commit has to write the DATE
    // record before its own record and mark the project unsaved.
    g_DateRecordDue = 1;
    g_ProjectSaved = 1;
    ASSERT_TRUE(CommitWellCell(0, WellColumnPriority, 5.0f));
    ASSERT_EQ(g_HistoryCount, 2);
    EXPECT_EQ(HistoryRecordText(0), "DATE 01/01/2024 @     0 days");
    EXPECT_EQ(HistoryRecordText(1), "W1 PRIORITY   5");
    // A well commit also makes that well the current one.
    EXPECT_EQ(g_CurrentWell, 0);
    EXPECT_EQ(g_ProjectSaved, 0);

    // Level 2 node 0 is P1; the value goes into its block as well as into the record.
    ASSERT_TRUE(CommitNodeCell(2, 0, NodeColumnDowntime, 15.0f));
    ASSERT_EQ(g_HistoryCount, 3) << "a second edit writes no date";
    EXPECT_EQ(HistoryRecordText(2), "P1 DWNTME  15.000");
    EXPECT_EQ(g_NodeBlocks[2]->downtimePercent[0], 15.0f);

    // The toolbar's step cell makes the next date due again.
    g_DateRecordDue = 1;
    // The clock is set 61 days on, which the next DATE record shows as its day count.
    g_CurrentTime = 61.0f;
    ASSERT_TRUE(CommitWellCell(1, WellColumnMaximum, 7.0f));
    EXPECT_EQ(HistoryRecordText(3), "DATE 03/02/2024 @    61 days");
    EXPECT_EQ(HistoryRecordText(4), "W2 MAX   7.000");
}

TEST_F(HistoryTest, ACommitToNothingInUseWritesNothing)
{
    g_DateRecordDue = 1;
    // The first commit targets a well slot not in use and the second a node index not in use on
    // level 2; the third passes a NaN value. Each returns false, so no record is written and the
    // date stays due.
    EXPECT_FALSE(CommitWellCell(5, WellColumnPriority, 1.0f));
    EXPECT_FALSE(CommitNodeCell(2, 3, NodeColumnPriority, 1.0f));
    EXPECT_FALSE(CommitWellCell(0, WellColumnPriority, std::nanf("")));
    EXPECT_EQ(g_HistoryCount, 0);
    EXPECT_EQ(g_DateRecordDue, 1) << "still due for the first real edit";
}

TEST_F(HistoryTest, TheDateRecordStopsAtTheHistoryCapacity)
{
    // Fills the history to capacity, so even the DATE record has no room left.
    for (int i = 0; i < kMaxHistoryRecords; ++i)
        AppendHistoryRecord("W1 PRIORITY   1");
    g_DateRecordDue = 1;
    EXPECT_FALSE(AppendDueDateRecord());
    CommitWellCell(0, WellColumnPriority, 3.0f);
    EXPECT_EQ(g_HistoryCount, kMaxHistoryRecords);
    // The commit's return value is not checked; the test checks only that the grid value still
    // reaches the well block.
    EXPECT_EQ(g_WellBlock->priorityWell[0], 3) << "the value is stored even when it cannot be recorded";
}

TEST_F(HistoryTest, NonePickedForAWellUnlinksItAndIsRecordedSo)
{
    g_DateRecordDue = 0;
    ASSERT_TRUE(CommitWellLink(0, 0, 0));
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 0);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 0) << "\"<none>\" never becomes node 0 of level 1";
    EXPECT_EQ(HistoryRecordText(0), "W1 LINK <none>");
    EXPECT_TRUE(g_NetworkChanged);
}

TEST_F(HistoryTest, AWellLinkedBelowLevelOneReplaysToThatNode)
{
    g_DateRecordDue = 0;
    // The link is recorded by the node's name (S1), so replaying the record, after the link is
    // reset to level 1, finds level 3 again.
    ASSERT_TRUE(CommitWellLink(0, 3, 0));
    EXPECT_EQ(HistoryRecordText(0), "W1 LINK S1");
    g_WellBlock->flowToLevel[0] = 1;
    g_WellBlock->flowToNode[0] = 0;
    ExecuteHistoryRecord(HistoryRecordText(0));
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 3);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 0);
    // Level 1 has no node 5; the refusal writes no record, so the count stays at 1.
    EXPECT_FALSE(CommitWellLink(0, 1, 5)) << "a node not in use is refused";
    EXPECT_EQ(g_HistoryCount, 1);
}

TEST_F(HistoryTest, ANodeLinkCommitRelinksExactlyThatNode)
{
    g_DateRecordDue = 0;
    // N3 is added as level 1's third node, flowing to P1 like N1 and N2, so the test can check
    // that only N3 is moved.
    g_NodeCounts[1] = 3;
    addNode(1, 2, "N3", NodeGather, 2, 0);
    ASSERT_TRUE(CommitNodeLink(1, 2, 3, 0));
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[2], 3);
    EXPECT_EQ(g_NodeBlocks[1]->flowToNode[2], 0);
    EXPECT_EQ(HistoryRecordText(0), "N3 LINK S1");
    for (int node = 0; node < 2; ++node) {
        EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[node], 2) << "node " << node << " keeps its link";
        EXPECT_EQ(g_NodeBlocks[1]->flowToNode[node], 0);
    }
}

TEST_F(HistoryTest, ANodeUnlinkedInTheGridReplaysUnlinked)
{
    g_DateRecordDue = 0;
    ASSERT_TRUE(CommitNodeLink(2, 0, 0, 0));
    EXPECT_EQ(HistoryRecordText(0), "P1 LINK <none>");
    // The link is set to level 3 before the replay, so the replay has to visibly put it back to 0,
    // without showing any box.
    g_NodeBlocks[2]->flowToLevel[0] = 3;
    ui.clearRecord();
    ExecuteHistoryRecord(HistoryRecordText(0));
    EXPECT_EQ(g_NodeBlocks[2]->flowToLevel[0], 0);
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(HistoryTest, ResolvingThePresentTimeRunsAZeroStep)
{
    // The step length is 30 days, but resolving the present time runs one step of length 0.
    g_StepLength = 30.0f;
    ResolvePresentTime();
    ASSERT_EQ(ForecastSteps().size(), 1u);
    EXPECT_EQ(ForecastSteps()[0], 0.0f);
}

}  // namespace
