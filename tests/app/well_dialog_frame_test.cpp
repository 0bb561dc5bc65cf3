// The well dialog from the frame: command 140 on the current well, command 1001 at the Wells
// window's cell cursor, a double click on a well row, and the dialog's help pages.
#include "tests/app/data_dialog_frame_fixture.h"

#include "app/dialogs/well_dialog.h"
#include "app/frame/command_table.h"
#include "app/views/grid_list_window.h"
#include "model/files/project_writer.h"
#include "model/listings/listing_style.h"
#include "model/store/data_store.h"

#include <QPushButton>
#include <QTest>

namespace {

class WellDialogFrameTest : public DataDialogFrameTest {
protected:
    // The well dialog that `open` opens, worked by `drive` (see WithDataDialog).
    static std::string withWellDialog(
        const std::function<void()>& open, const std::function<void(QDialog&)>& drive = [](QDialog&) {})
    {
        return WithDataDialog("WellData", WellDialogId::WellCombo, open, drive);
    }
};

// Commands 140 and 1001 are built and enabled with a project open.
TEST_F(WellDialogFrameTest, WellCommandsAreBuilt)
{
    for (int id : {Cmd::OpenWellDialog, Cmd::EditWell}) {
        EXPECT_TRUE(action(id)->isEnabled()) << id;
    }
}

// Command 140 opens the dialog on the current well; when it ends the network is solved again.
TEST_F(WellDialogFrameTest, CommandOpensTheDialogAndResolves)
{
    g_CurrentWell = 2;
    const SolveCounter solves;
    EXPECT_EQ(withWellDialog([&] { command(Cmd::OpenWellDialog); }), "N-03");
    EXPECT_EQ(solves.count(), 1);
}

// Command 1001 opens the dialog on the well at the Wells window's cell cursor.
TEST_F(WellDialogFrameTest, EditWellOpensAtTheWellsCursor)
{
    auto* wells = qobject_cast<GridListWindow*>(App().wells);
    ASSERT_NE(wells, nullptr);
    wells->parentWidget()->showNormal();
    wells->parentWidget()->resize(700, 400);
    QCoreApplication::processEvents();
    wells->selectCell({1, 1});
    ASSERT_EQ(wells->cursor().row, 1);
    g_CurrentWell = 0;
    EXPECT_EQ(withWellDialog([&] { command(Cmd::EditWell); }), "N-02");
}

// A double click on a well row of the Wells window opens the dialog on that well.
TEST_F(WellDialogFrameTest, DoubleClickOnAWellRowOpensTheDialog)
{
    auto* wells = App().wells;
    const QPoint at(60, kGridTop + kListingRowHeight * 1 + 6);
    EXPECT_EQ(withWellDialog([&] { QTest::mouseDClick(wells->viewport(), Qt::LeftButton, {}, at); }), "N-02");
}

// "Help" opens the well page; "Tubing Help" the start page.
TEST_F(WellDialogFrameTest, HelpButtonsOpenTheirPages)
{
    withWellDialog([&] { command(Cmd::OpenWellDialog); },
                   [](QDialog& dialog) {
                       dialog.findChild<QPushButton*>(ControlName(kHelpId))->click();
                       dialog.findChild<QPushButton*>(ControlName(WellDialogId::TubingHelp))->click();
                   });
    ASSERT_EQ(launcher.launches.size(), 2u);
    EXPECT_EQ(launcher.launches[0].arguments, (std::vector<std::string>{g_ProgramFolder + "help/WellPanel.htm"}));
    EXPECT_EQ(launcher.launches[1].arguments, (std::vector<std::string>{g_ProgramFolder + "help/index.htm"}));
}

// OK without an edit changes nothing the project file holds, on every well of the example (its
// curves, given lowest key first in the file, stay where they are).
TEST_F(WellDialogFrameTest, OkWithoutAnEditChangesNothing)
{
    for (int well = 0; well < g_WellCount; ++well) {
        const std::string before = ComposeProjectText();
        g_CurrentWell = well;
        withWellDialog([&] { command(Cmd::OpenWellDialog); }, [](QDialog& dialog) { dialog.accept(); });
        EXPECT_EQ(ComposeProjectText(), before) << g_WellBlock->name[well];
    }
}

}  // namespace
