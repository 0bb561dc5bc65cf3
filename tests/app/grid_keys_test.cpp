// Editing the Wells and Network Listing grids with the keyboard and the mouse: the cursor moves,
// typed numbers are committed with their history records and the present time solved again.
#include "tests/app/list_fixture.h"

#include "app/commands.h"
#include "app/views/listing_view_state.h"
#include "app/views/solve_guard.h"

#include <QComboBox>
#include <QScrollBar>

namespace {

using Records = std::vector<std::string>;

// Types "12", erases the 2 and types 5, so "15" is pending; Enter stores it as 0.15, a hundredth
// of the typed number. The first commit in the project writes a date record before the edit's own
// record.
TEST_F(ListWindowTest, TypedDigitsAreCommittedByEnterWithTheirRecords)
{
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(WellColumnDeliverability, 0));
    EXPECT_EQ(wells->cursor(), (GridCursor{WellColumnDeliverability, 0}));
    EXPECT_EQ(ui.callCount("showToolbarText % deliverblty     "), 1) << "the column's label on the toolbar";

    QTest::keyClicks(wells.get(), "12");
    QTest::keyClick(wells.get(), Qt::Key_Backspace);
    QTest::keyClick(wells.get(), '5');
    EXPECT_EQ(wells->editText().text(), "15");
    // A rate of -1 lets the check below tell that the commit solved the present time again;
    // without that solve the rate would stay negative.
    g_WellBlock->gasRate[0] = -1.0f;  // the re-solve puts the rate back
    QTest::keyClick(wells.get(), Qt::Key_Return);

    EXPECT_FLOAT_EQ(g_WellBlock->dlvMaxWell[0], 0.15f);
    EXPECT_EQ(history(), (Records{"DATE 01/01/2025 @     0 days", "N-01 DMX  0.1500"}));
    EXPECT_GE(g_WellBlock->gasRate[0], 0.0f) << "a zero-length step solved the present time again";
    EXPECT_FALSE(wells->editText().pending());
    // A commit changes the model only and writes no file, so the saved count stays at zero and the
    // project remains unsaved.
    EXPECT_EQ(g_ProjectSaved, 0);

    // A second edit: no date record, committed by an arrow key, which then moves the cursor.
    QTest::keyClick(wells.get(), Qt::Key_Left);
    // Four Left presses from the deliverability column reach the priority column; the typed 4
    // stays pending until Down commits it and then moves the cursor to row 1.
    QTest::keyClick(wells.get(), Qt::Key_Left);
    QTest::keyClick(wells.get(), Qt::Key_Left);
    QTest::keyClick(wells.get(), Qt::Key_Left);  // the priority column
    QTest::keyClick(wells.get(), '4');
    QTest::keyClick(wells.get(), Qt::Key_Down);
    EXPECT_EQ(g_WellBlock->priorityWell[0], 4);
    EXPECT_EQ(history().back(), "N-01 PRIORITY   4");
    // Three records in all: the date, the deliverability and the priority. The date is written
    // only once, before the first edit.
    EXPECT_EQ(g_HistoryCount, 3);
    EXPECT_EQ(wells->cursor(), (GridCursor{WellColumnPriority, 1}));
}

TEST_F(ListWindowTest, EnterWithNothingPendingOnlySolvesAgain)
{
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(WellColumnPriority, 2));
    QTest::keyClick(wells.get(), '7');
    QTest::keyClick(wells.get(), Qt::Key_Return);
    ASSERT_EQ(g_HistoryCount, 2);
    // After Down the cursor sits on row 3, so row 3's priority is the one a stale 7 would
    // overwrite if Enter committed the old text again.
    const int priorityOfNext = g_WellBlock->priorityWell[3];

    QTest::keyClick(wells.get(), Qt::Key_Down);  // nothing pending: nothing committed
    g_WellBlock->gasRate[0] = -1.0f;
    QTest::keyClick(wells.get(), Qt::Key_Return);
    EXPECT_EQ(g_HistoryCount, 2) << "the stale value is not written into the new cell";
    EXPECT_EQ(g_WellBlock->priorityWell[3], priorityOfNext);
    EXPECT_GE(g_WellBlock->gasRate[0], 0.0f) << "but the present time is solved again";
}

// Column 6 is the last column, so Right from it wraps to column 0, the only column here edited in
// a combo box; leaving column 0 hides the combo again.
TEST_F(ListWindowTest, TabAndTheArrowsMoveAndWrapTheWellsCursor)
{
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(5, 1));
    QTest::keyClick(wells.get(), Qt::Key_Tab);
    EXPECT_EQ(wells->cursor(), (GridCursor{6, 1})) << "Tab is the Right arrow";
    EXPECT_TRUE(wells->hasFocus() || !wells->isActiveWindow()) << "Tab stays in the grid";
    QTest::keyClick(wells.get(), Qt::Key_Right);
    EXPECT_EQ(wells->cursor(), (GridCursor{0, 1})) << "the last column wraps to column 0";
    ASSERT_NE(wells->cellCombo(), nullptr);
    EXPECT_TRUE(wells->cellCombo()->isVisible()) << "column 0 is edited in the combo box";
    EXPECT_EQ(wells->cellCombo()->objectName(), "id920");
    QTest::keyClick(wells.get(), Qt::Key_Right);
    EXPECT_FALSE(wells->cellCombo()->isVisible());

    QTest::keyClick(wells.get(), Qt::Key_Up);
    QTest::keyClick(wells.get(), Qt::Key_Up);
    // Rows shown are the viewport height below the grid's top divided by the row height; for
    // example, a 200-pixel viewport with a top of 20 and rows of 18 pixels shows 10 rows, so with
    // 12 wells Up from row 0 lands on row 9.
    const int shown = (wells->viewport()->height() - kGridTop) / kListingRowHeight;
    // The first Up goes from row 1 to row 0 and the second wraps; Down from that last shown row
    // wraps back to row 0.
    EXPECT_EQ(wells->cursor().row, std::min(shown, g_WellCount) - 1) << "up from row 0: the last row shown";
    QTest::keyClick(wells.get(), Qt::Key_Down);
    EXPECT_EQ(wells->cursor().row, 0) << "down past the last row: row 0";
}

TEST_F(ListWindowTest, PageKeysScrollByEqualPages)
{
    // A 140-pixel window shows fewer rows than there are wells, so maxTop is above zero and paging
    // can scroll.
    wells->resize(900, 140);
    RefreshDisplays(AppView::Wells);
    const int visible = wells->visibleRows();
    const int maxTop = MaxTopRow(g_WellCount, visible);
    ASSERT_GT(maxTop, 0);
    QTest::keyClick(wells.get(), Qt::Key_PageDown);
    EXPECT_EQ(g_WellsTopRow, PageStep(maxTop, visible));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(wells.get(), Qt::Key_PageDown);
    // Ten more PageDowns go past the end and are clamped at maxTop, which the scroll bar's range
    // also uses.
    EXPECT_EQ(g_WellsTopRow, maxTop) << "the last page ends with the last well";
    EXPECT_EQ(wells->verticalScrollBar()->maximum(), maxTop);
    QTest::keyClick(wells.get(), Qt::Key_PageUp);
    EXPECT_EQ(g_WellsTopRow, maxTop - PageStep(maxTop, visible));

    // An edit in a scrolled window goes to the well shown in the row.
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(WellColumnMultiplier, 0));
    QTest::keyClicks(wells.get(), "3");
    QTest::keyClick(wells.get(), Qt::Key_Enter);
    // Screen row 0 shows well g_WellsTopRow after scrolling, so the multiplier edit lands on that
    // well rather than on well 0.
    EXPECT_EQ(g_WellBlock->numWells[g_WellsTopRow], 3.0f);
}

// F1, '>' and '<' are not typed into the cell but sent to the frame as commands; '*', '%' and 'd'
// change the model directly.
TEST_F(ListWindowTest, SpecialKeysReachTheFrameAndTheModel)
{
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(WellColumnFtp, 1));
    QTest::keyClick(wells.get(), Qt::Key_F1);
    QTest::keyClick(wells.get(), '>');
    QTest::keyClick(wells.get(), '<');
    EXPECT_EQ(frameCommands, (std::vector<int>{Cmd::HelpManual, Cmd::StepForward, Cmd::StepBack}));

    QTest::keyClick(wells.get(), '*');
    EXPECT_EQ(g_WellBlock->useDnstrmPrs[1], 2) << "'*': the well's tubing pressure is a reservoir factor";

    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, NodeCell(NodeColumnMaximum, 0));
    QTest::keyClick(nodes.get(), '%');
    // In the node grid's maximum column, '%' makes the maximum a percent of gas and 'd' turns it
    // back into a rate.
    EXPECT_EQ(g_NodeBlocks[1]->maximumUnit[0], MaximumGasPercent);
    QTest::keyClick(nodes.get(), 'd');
    EXPECT_EQ(g_NodeBlocks[1]->maximumUnit[0], MaximumRate);
}

// SolveScope marks a solve as running for its scope; the key, the arrow and the click given inside
// it are dropped, so nothing is pending and the cursor has not moved afterwards.
TEST_F(ListWindowTest, InputIsIgnoredWhileASolveRuns)
{
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(WellColumnPriority, 0));
    {
        SolveScope solving;
        QTest::keyClick(wells.get(), '5');
        QTest::keyClick(wells.get(), Qt::Key_Right);
        QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(3, 3));
    }
    EXPECT_FALSE(wells->editText().pending());
    EXPECT_EQ(wells->cursor(), (GridCursor{WellColumnPriority, 0}));
}

// Level 1's nodes fill rows 0 to 5, row 6 is level 2's heading and row 7 its first node, CS1. Left
// in column 0 wraps to column 4, the last.
TEST_F(ListWindowTest, TheNetworkListingCursorPassesOverLevelHeadings)
{
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, NodeCell(0, 5));  // JMP, the last of level 1
    EXPECT_EQ(nodes->cursor(), (GridCursor{0, 5}));
    QTest::keyClick(nodes.get(), Qt::Key_Left);
    EXPECT_EQ(nodes->cursor(), (GridCursor{4, 5})) << "Left in column 0 goes to column 4";
    QTest::keyClick(nodes.get(), Qt::Key_Down);
    EXPECT_EQ(nodes->cursor(), (GridCursor{4, 7})) << "row 6 is level 2's heading";
    QTest::keyClick(nodes.get(), Qt::Key_Up);
    EXPECT_EQ(nodes->cursor(), (GridCursor{4, 5}));

    // A click on a heading leaves the cursor where it was.
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, NodeCell(1, 6));
    EXPECT_EQ(nodes->cursor(), (GridCursor{4, 5}));

    // The downtime of CS1 (level 2, node 0).
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, NodeCell(NodeColumnDowntime, 7));
    QTest::keyClicks(nodes.get(), "5");
    QTest::keyClick(nodes.get(), Qt::Key_Return);
    EXPECT_EQ(g_NodeBlocks[2]->downtimePercent[0], 5.0f);
    EXPECT_EQ(history(), (Records{"DATE 01/01/2025 @     0 days", "CS1 DWNTME   5.000"}));
}

// Choosing NGL1 links well 2 to level 3, node 0, writes a LINK record and hides the combo.
TEST_F(ListWindowTest, TheWellsComboRelinksTheWellAndRecordsIt)
{
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(0, 2));
    QComboBox* combo = wells->cellCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "G1") << "N-03's present link is selected";
    EXPECT_EQ(combo->findText("<none>"), -1) << "the wells' combo lists the nodes only";
    const int ngl = combo->findText("NGL1");
    ASSERT_GE(ngl, 0);
    combo->setCurrentIndex(ngl);
    // Qt's activated signal comes only from user interaction, not from setCurrentIndex, so the
    // test emits it by hand.
    emit combo->activated(ngl);
    EXPECT_EQ(g_WellBlock->flowToLevel[2], 3);
    EXPECT_EQ(g_WellBlock->flowToNode[2], 0);
    EXPECT_EQ(history(), (Records{"DATE 01/01/2025 @     0 days", "N-03 LINK NGL1"}));
    EXPECT_FALSE(combo->isVisible());
}

TEST_F(ListWindowTest, TheNodeComboRelinksTheNodeOfItsRowWhenScrolled)
{
    nodes->resize(900, 120);
    RefreshDisplays(AppView::NetworkListing);
    // A scroll value of 2 puts level 1's third node, G3, on screen row 0, so the combo in row 0
    // must relink node 2, not node 0.
    nodes->verticalScrollBar()->setValue(2);  // level 1 from its third node (G3)
    ASSERT_EQ(g_NetworkListingView.topLevel, 1);
    ASSERT_EQ(g_NetworkListingView.topRow, 2);
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, NodeCell(0, 0));
    QComboBox* combo = nodes->cellCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "LL1");
    EXPECT_EQ(combo->itemText(0), "<none>");
    const int target = combo->findText("CO2X");
    ASSERT_GE(target, 0);
    // The links are copied first so the loop below can show that G3 alone changed.
    std::vector<int> linksBefore(g_NodeCounts[1]);
    for (int node = 0; node < g_NodeCounts[1]; ++node)
        linksBefore[node] = g_NodeBlocks[1]->flowToNode[node];
    emit combo->activated(target);
    EXPECT_EQ(g_NodeBlocks[1]->flowToNode[2], 2) << "G3 flows to CO2X now";
    linksBefore[2] = 2;
    for (int node = 0; node < g_NodeCounts[1]; ++node)
        EXPECT_EQ(g_NodeBlocks[1]->flowToNode[node], linksBefore[node]) << "no other level-1 node is relinked";
    EXPECT_EQ(history().back(), "G3 LINK CO2X");

    // "<none>" unlinks it, never indexing a node.
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, NodeCell(1, 0));
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, NodeCell(0, 0));
    emit nodes->cellCombo()->activated(0);
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[2], 0);
    EXPECT_EQ(history().back(), "G3 LINK <none>");
}

TEST_F(ListWindowTest, ANewProjectDropsAValueBeingTyped)
{
    QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, WellCell(WellColumnPriority, 0));
    QTest::keyClick(wells.get(), '9');
    // ResetListingScrollRanges drops the pending 9, so the Enter that follows finds nothing to
    // commit and the history stays empty.
    ResetListingScrollRanges();
    EXPECT_FALSE(wells->editText().pending());
    QTest::keyClick(wells.get(), Qt::Key_Return);
    EXPECT_EQ(g_HistoryCount, 0) << "nothing typed before is written into the new project";
}

}  // namespace
