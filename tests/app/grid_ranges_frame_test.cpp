// The list windows' cells take what their fields' dialog boxes take: a value outside the field's
// range is refused with a "Data Input Error" box naming what was typed, and the cell keeps its
// value (nothing stored, nothing recorded); a value inside it is stored.
#include "tests/app/frame_fixture.h"

#include "app/app_windows.h"
#include "app/views/grid_list_window.h"
#include "model/history/grid_edits.h"
#include "model/listings/grid_commit.h"
#include "model/store/data_store.h"

#include <QTest>

#include <filesystem>
#include <functional>

namespace {

class GridRangesFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        start();
        const std::string path = work.path() + "field.pro";
        std::filesystem::copy_file(ExampleProjectPath("minimal.pro"), path);
        openProject(path);
        ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
        prompts.clearRecord();
    }
};

struct CellCase {
    bool nodeGrid;  // the Network Listing (level 1's first node), or the Wells listing (W1)
    int column;
    const char* typed;
    bool refused;
    float taken;                   // the value stored when the cell is taken
    std::function<float()> value;  // the field the cell shows
};

TEST_F(GridRangesFrameTest, ACellTakesWhatItsDialogBoxTakes)
{
    auto downtime = [] { return g_NodeBlocks[1]->downtimePercent[0]; };
    auto outlet = [] { return g_NodeBlocks[1]->initPrsOut[0]; };
    auto maximum = [] { return g_WellBlock->rteMaxWell[0]; };
    auto deliverability = [] { return g_WellBlock->dlvMaxWell[0]; };
    auto choke = [] { return g_WellBlock->prsSepInit[0]; };
    auto count = [] { return g_WellBlock->numWells[0]; };
    const CellCase cases[] = {
        {true, NodeColumnDowntime, "150", true, 0.0f, downtime},
        {true, NodeColumnDowntime, "-5", true, 0.0f, downtime},
        {true, NodeColumnDowntime, "12.5", false, 12.5f, downtime},
        {true, NodeColumnOutletPressure, "-50", true, 0.0f, outlet},
        {true, NodeColumnOutletPressure, "450", false, 450.0f, outlet},
        {false, WellColumnMaximum, "-2.5", true, 0.0f, maximum},
        {false, WellColumnMaximum, "2.5", false, 2.5f, maximum},
        {false, WellColumnDeliverability, "250", true, 0.0f, deliverability},
        {false, WellColumnDeliverability, "-10", true, 0.0f, deliverability},
        {false, WellColumnDeliverability, "80", false, 0.8f, deliverability},
        {false, WellColumnFtp, "-5", true, 0.0f, choke},
        {false, WellColumnFtp, "450", false, 450.0f, choke},
        {false, WellColumnMultiplier, "-2", true, 0.0f, count},
        {false, WellColumnMultiplier, "2", false, 2.0f, count},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::string(c.nodeGrid ? "node" : "well") + " column " + std::to_string(c.column) + ": "
                     + c.typed);
        auto* grid = dynamic_cast<GridListWindow*>(c.nodeGrid ? App().nodeListing : App().wells);
        ASSERT_NE(grid, nullptr);
        prompts.clearRecord();
        const float before = c.value();
        const int records = g_HistoryCount;
        grid->setFocus();
        grid->selectCell({c.column, 0});
        QTest::keyClicks(grid, c.typed);
        ASSERT_TRUE(grid->editText().pending());
        QTest::keyClick(grid, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (c.refused) {
            ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
            EXPECT_EQ(prompts.boxes()[0].caption, "Data Input Error");
            const std::string& text = prompts.boxes()[0].text;
            EXPECT_NE(text.find(std::string(": \"") + c.typed + "\" is outside"), std::string::npos) << text;
            EXPECT_NE(text.find("keeps its value"), std::string::npos) << text;
            EXPECT_EQ(c.value(), before);
            EXPECT_EQ(g_HistoryCount, records);
        } else {
            EXPECT_EQ(prompts.boxes().size(), 0u) << boxes();
            EXPECT_FLOAT_EQ(c.value(), c.taken);
        }
    }
}

}  // namespace
