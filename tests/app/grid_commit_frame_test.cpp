// A value still being typed in a grid is committed, with its record and its solve, before anything
// else acts: a step, a save, a toolbar click or a change of window; text that is no number, and a
// node's negative maximum, are refused with the column named and the old value kept.
#include "tests/app/frame_fixture.h"

#include "app/app_windows.h"
#include "app/views/grid_list_window.h"
#include "app/views/listing_view_state.h"
#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/listings/grid_commit.h"
#include "model/listings/listing_style.h"
#include "model/listings/node_grid.h"
#include "model/store/data_store.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <filesystem>

namespace {

class GridCommitFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        start();
        path = work.path() + "field.pro";
        std::filesystem::copy_file(ExampleProjectPath("minimal.pro"), path);
        openProject(path);
        ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
        wells = dynamic_cast<GridListWindow*>(App().wells);
        nodes = dynamic_cast<GridListWindow*>(App().nodeListing);
        ASSERT_NE(wells, nullptr);
        ASSERT_NE(nodes, nullptr);
        prompts.clearRecord();
    }

    // Types `text` into the well W1's maximum-rate cell, leaving it pending.
    void typeMaximum(const char* text)
    {
        wells->setFocus();
        wells->selectCell({WellColumnMaximum, 0});
        QTest::keyClicks(wells, text);
        ASSERT_TRUE(wells->editText().pending());
    }

    bool recorded(const std::string& record) const
    {
        for (int i = 0; i < g_HistoryCount; ++i)
            if (HistoryRecordText(i) == record)
                return true;
        return false;
    }

    std::string path;
    GridListWindow* wells = nullptr;
    GridListWindow* nodes = nullptr;
};

TEST_F(GridCommitFrameTest, AStepKeyTakesTheValueBeingTyped)
{
    g_ToolbarStep = g_StepUnitDays;
    typeMaximum("4.26");
    QTest::keyClick(wells, '>');
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 4.26f);
    EXPECT_TRUE(recorded("W1 MAX   4.260")) << HistoryRecordText(g_HistoryCount - 1);
    EXPECT_GT(g_CurrentTime, 0.0f);
    EXPECT_LE(g_WellBlock->gasRate[0], 4.26f + 1e-4f) << "the step ran with the new maximum";
}

TEST_F(GridCommitFrameTest, ASaveTakesTheValueBeingTypedAndKeepsItUnsavedNoLonger)
{
    typeMaximum("4.5");
    command(Cmd::SaveProject);
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 4.5f);
    EXPECT_EQ(g_ProjectSaved, 1);
    EXPECT_NE(work.read("field.pro").find("4.500"), std::string::npos) << "the saved file holds the typed value";
}

TEST_F(GridCommitFrameTest, AToolbarClickCommitsAndSolves)
{
    typeMaximum("1.5");
    QTest::mouseClick(frame().toolBar(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 1.5f);
    EXPECT_LE(g_WellBlock->gasRate[0], 1.5f + 1e-4f) << "the well shows the rate of the new maximum at once";
}

TEST_F(GridCommitFrameTest, AnotherWindowCommitsTheValueBeingTyped)
{
    typeMaximum("3.25");
    QMdiSubWindow* other = nullptr;
    for (QMdiSubWindow* window : App().mdiArea->subWindowList())
        if (window->widget() == App().nodeListing)
            other = window;
    ASSERT_NE(other, nullptr);
    App().mdiArea->setActiveSubWindow(other);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 3.25f);
    EXPECT_TRUE(recorded("W1 MAX   3.250"));
}

// Text that is one number or none: "-" would have shut the well in with a maximum of 0.
TEST_F(GridCommitFrameTest, TextThatIsNoNumberIsRefusedAndTheOldValueKept)
{
    const float before = g_WellBlock->rteMaxWell[0];
    for (const char* typed : {"-", "--5", "1.2.3"}) {
        SCOPED_TRACE(typed);
        prompts.clearRecord();
        const int records = g_HistoryCount;
        typeMaximum(typed);
        QTest::keyClick(wells, Qt::Key_Return);
        ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
        EXPECT_EQ(prompts.boxes()[0].caption, kGridRefusalCaption);
        EXPECT_NE(prompts.boxes()[0].text.find(std::string("\"") + typed + "\" is not a number"), std::string::npos)
            << prompts.boxes()[0].text;
        EXPECT_NE(prompts.boxes()[0].text.find("Max"), std::string::npos) << "the column is named";
        EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], before);
        EXPECT_EQ(g_HistoryCount, records);
    }
}

TEST_F(GridCommitFrameTest, ANodesNegativeMaximumIsRefused)
{
    const float before = g_NodeBlocks[1]->maximum[0];
    nodes->setFocus();
    nodes->selectCell({NodeColumnMaximum, 0});  // level 1's first node
    QTest::keyClicks(nodes, "-1");
    QTest::keyClick(nodes, Qt::Key_Return);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_NE(prompts.boxes()[0].text.find("\"-1\" is outside 0 to"), std::string::npos) << prompts.boxes()[0].text;
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->maximum[0], before);
}

// A letter typed into a number is kept in it: "1a5" is refused whole (it once committed 15) and
// "1e3" is the number it writes, 1000 (it once committed 13), which a save keeps.
TEST_F(GridCommitFrameTest, ALetterInANumberIsReadWithItNeverDropped)
{
    const float before = g_WellBlock->rteMaxWell[0];
    typeMaximum("1a5");
    EXPECT_EQ(wells->editText().text(), "1a5");
    QTest::keyClick(wells, Qt::Key_Return);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_NE(prompts.boxes()[0].text.find("\"1a5\" is not a number"), std::string::npos) << prompts.boxes()[0].text;
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], before);

    prompts.clearRecord();
    typeMaximum("1e3");
    QTest::keyClick(wells, Qt::Key_Return);
    EXPECT_EQ(boxes(), "");
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 1000.0f);
    command(Cmd::SaveProject);
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 1000.0f) << "the saved project holds the number typed";
}

// Folding a level above the cursor's node keeps the cursor on that node, not on its old row.
TEST_F(GridCommitFrameTest, FoldingALevelKeepsTheCursorOnItsNode)
{
    std::filesystem::copy_file(ExampleProjectPath("brackwater_field.pro"), work.path() + "field2.pro");
    std::filesystem::copy_file(ExampleProjectPath("deep_well_lift.vfp"), work.path() + "deep_well_lift.vfp");
    openProject(work.path() + "field2.pro");
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    int heading = -1, target = -1;
    for (int row = 0; row < 60 && target < 0; ++row) {
        const NodeGridLine line = NodeGridLineAt(g_NetworkListingView, row);
        if (line.kind == NodeGridLine::Heading && line.level == 2)
            heading = row;
        if (line.kind == NodeGridLine::Node && line.level == 3 && line.node == 1)
            target = row;
    }
    ASSERT_GE(heading, 0);
    ASSERT_GT(target, heading);
    nodes->parentWidget()->showNormal();
    nodes->parentWidget()->resize(900, 700);  // every row shown
    QCoreApplication::processEvents();
    nodes->setFocus();
    nodes->selectCell({NodeColumnMaximum, target});
    ASSERT_EQ(nodes->cursor().row, target);
    // A press on the level's heading, left of the grid, folds it.
    QTest::mousePress(nodes->viewport(), Qt::LeftButton, {}, QPoint(15, (heading + 1) * kListingRowHeight + 3));
    const NodeGridLine after = NodeGridLineAt(g_NetworkListingView, nodes->cursor().row);
    EXPECT_LT(nodes->cursor().row, target) << "level 2's rows are folded away";
    EXPECT_EQ(after, (NodeGridLine{NodeGridLine::Node, 3, 1}));
}

}  // namespace
