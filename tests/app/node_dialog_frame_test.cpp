// The node dialog and the help pages from the frame: command 142, command 1002 at the Network
// Listing's cursor, a double click on a node row, the manual's commands, and the help pages opened
// through the launcher.
#include "tests/app/data_dialog_frame_fixture.h"

#include "app/dialogs/help_topics.h"
#include "app/dialogs/node_dialog.h"
#include "app/frame/command_table.h"
#include "app/views/grid_list_window.h"
#include "app/views/listing_view_state.h"
#include "model/listings/listing_style.h"
#include "model/listings/node_grid.h"

#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace {

class NodeDialogFrameTest : public DataDialogFrameTest {
protected:
    // The node dialog that `open` opens, worked by `drive` (see WithDataDialog).
    static std::string withNodeDialog(
        const std::function<void()>& open, const std::function<void(QDialog&)>& drive = [](QDialog&) {})
    {
        return WithDataDialog("NodeData", NodeDialogId::NodeCombo, open, drive);
    }

    // The Network Listing's grid row of node (level, node); -1 when it is not shown.
    static int ListingRow(int level, int node)
    {
        for (int row = 0; row < 40; ++row)
            if (NodeGridLineAt(g_NetworkListingView, row) == NodeGridLine{NodeGridLine::Node, level, node})
                return row;
        return -1;
    }

    static std::string HelpPage(const char* topic) { return g_ProgramFolder + "help/" + topic + ".htm"; }
};

// The node dialog and help commands are enabled with a project open.
TEST_F(NodeDialogFrameTest, NodeDialogCommandsAreBuilt)
{
    EXPECT_TRUE(action(Cmd::EditNode)->isEnabled());
    EXPECT_TRUE(action(Cmd::HelpManual)->isEnabled());
}

// Command 142 opens the dialog on the current node; when it ends the network is solved again.
TEST_F(NodeDialogFrameTest, CommandOpensTheDialogAndResolves)
{
    g_CurrentLevel = 2;
    g_CurrentNode = 0;
    const SolveCounter solves;
    EXPECT_EQ(withNodeDialog([&] { command(Cmd::OpenNodeDialog); }), "CS1");
    EXPECT_EQ(solves.count(), 1);
}

// Command 1002 opens the dialog on the node at the Network Listing's cell cursor.
TEST_F(NodeDialogFrameTest, EditNodeOpensAtTheListingCursor)
{
    auto* listing = qobject_cast<GridListWindow*>(App().nodeListing);
    ASSERT_NE(listing, nullptr);
    const int row = ListingRow(1, 2);
    ASSERT_GE(row, 0);
    listing->selectCell({1, row});
    ASSERT_EQ(listing->cursor().row, row);
    g_CurrentLevel = 3;
    g_CurrentNode = 0;
    EXPECT_EQ(withNodeDialog([&] { command(Cmd::EditNode); }), "G3");
}

// A double click on a node row of the Network Listing opens the dialog on that node.
TEST_F(NodeDialogFrameTest, DoubleClickOnANodeRowOpensTheDialog)
{
    auto* listing = App().nodeListing;
    const int row = ListingRow(1, 3);
    ASSERT_GE(row, 0);
    const QPoint at(60, kGridTop + kListingRowHeight * row + 6);
    EXPECT_EQ(withNodeDialog([&] { QTest::mouseDClick(listing->viewport(), Qt::LeftButton, {}, at); }), "G4");
}

// The manual's commands and the toolbar's help button open the start page beside the program.
TEST_F(NodeDialogFrameTest, HelpCommandsOpenTheStartPage)
{
    command(Cmd::HelpManual);
    command(Cmd::HelpManualAlt);
    command(Cmd::ToolHelp);
    ASSERT_EQ(launcher.launches.size(), 3u);
    for (const Launch& launch : launcher.launches) {
        EXPECT_EQ(launch.program, "xdg-open");
        EXPECT_EQ(launch.arguments, (std::vector<std::string>{HelpPage("index")}));
    }
    EXPECT_TRUE(std::filesystem::exists(HelpPage("index")));
}

// The node dialog's Help opens its own page.
TEST_F(NodeDialogFrameTest, NodeDialogHelpOpensItsPage)
{
    withNodeDialog([&] { command(Cmd::OpenNodeDialog); },
                   [](QDialog& dialog) { dialog.findChild<QPushButton*>(ControlName(kHelpId))->click(); });
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].arguments, (std::vector<std::string>{HelpPage("NodeDataDialog")}));
}

// Every topic the dialogs open has its page beside the program.
TEST_F(NodeDialogFrameTest, EveryTopicHasItsPage)
{
    for (const char* topic :
         {HelpTopic::WellPanel, HelpTopic::ReservoirPanel, HelpTopic::NodeDataDialog, HelpTopic::CoalBedReservoir,
          HelpTopic::DewPointController, HelpTopic::LineLoopEvaluation, HelpTopic::Pipeline, HelpTopic::Jumper,
          HelpTopic::WaterInflux, HelpTopic::WaterProduction}) {
        EXPECT_EQ(HelpPagePath(topic), HelpPage(topic));
        EXPECT_TRUE(std::filesystem::exists(HelpPagePath(topic))) << topic;
    }
    EXPECT_EQ(HelpPagePath(""), HelpPage("index"));
}

}  // namespace
