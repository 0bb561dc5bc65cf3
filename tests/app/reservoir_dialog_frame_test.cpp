// The reservoir dialog from the frame: command 141 on the current reservoir, command 1003 from the
// Reservoirs window, a double click on a reservoir row, the re-solve that follows OK, and its Help.
#include "tests/app/data_dialog_frame_fixture.h"

#include "dialogs/reservoir_dialog.h"
#include "model/files/project_writer.h"
#include "model/listings/listing_scroll.h"
#include "model/listings/listing_style.h"
#include "model/store/data_store.h"
#include "model/store/object_lookup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ReservoirDialogFrameTest : public DataDialogFrameTest {
protected:
    // The reservoir dialog that `open` opens, worked by `drive` (see WithDataDialog).
    static std::string withReservoirDialog(
        const std::function<void()>& open, const std::function<void(QDialog&)>& drive = [](QDialog&) {})
    {
        return WithDataDialog("RESDATA", ReservoirDialogId::NameCombo, open, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Reservoir Data");
            drive(dialog);
        });
    }

    static int Reservoir(const char* name) { return LookupObject(name, ObjectReservoir).index; }
};

// Command 141 opens the dialog on the current reservoir; OK stores and the network is solved again
// with the change, and the project is left unsaved.
TEST_F(ReservoirDialogFrameTest, CommandOpensTheDialogAndOkResolves)
{
    const int south = Reservoir("SOUTH");
    g_CurrentReservoir = south;
    g_ProjectSaved = 1;
    const SolveCounter solves;
    EXPECT_EQ(withReservoirDialog([&] { command(Cmd::OpenReservoirDialog); },
                                  [](QDialog& dialog) {
                                      auto* box =
                                          dialog.findChild<QLineEdit*>(ControlName(ReservoirDialogId::RecoverableGas));
                                      box->setText("30000");
                                      dialog.findChild<QPushButton*>(ControlName(kOkId))->click();
                                  }),
              "SOUTH");
    EXPECT_EQ(solves.count(), 1);
    EXPECT_EQ(g_ReservoirBlock->rgipMmcf[south], 30000.0f);
    EXPECT_EQ(g_ProjectSaved, 0);
    EXPECT_TRUE(frame().isWindowModified()) << "the title marks the edit at once";
    g_ProjectSaved = 1;  // the example's file is never asked to be saved over
}

// A reservoir index out of range opens the first reservoir.
TEST_F(ReservoirDialogFrameTest, OutOfRangeOpensTheFirst)
{
    g_CurrentReservoir = 250;
    EXPECT_EQ(withReservoirDialog([&] { command(Cmd::OpenReservoirDialog); }), "NORTH");
}

// Command 1003 opens the reservoir picked in the Reservoirs window, and the focus comes back.
TEST_F(ReservoirDialogFrameTest, EditReservoirOpensThePickedReservoir)
{
    g_CurrentReservoir = Reservoir("WEST");
    EXPECT_EQ(withReservoirDialog([&] { command(Cmd::EditReservoir); }), "WEST");
}

// A double click on a reservoir row of the Reservoirs window opens the dialog on that reservoir.
TEST_F(ReservoirDialogFrameTest, DoubleClickOnAReservoirRowOpensTheDialog)
{
    auto* reservoirs = App().reservoirs;
    const int row = Reservoir("EAST") - g_ResTopRow + 1;  // below the heading row
    const QPoint at(60, kListingRowHeight * row + 6);
    EXPECT_EQ(withReservoirDialog([&] { QTest::mouseDClick(reservoirs->viewport(), Qt::LeftButton, {}, at); }), "EAST");
}

// Cancel leaves the project as it was, saved flag included.
TEST_F(ReservoirDialogFrameTest, CancelLeavesTheProjectSaved)
{
    g_CurrentReservoir = Reservoir("NORTH");
    g_ProjectSaved = 1;
    withReservoirDialog([&] { command(Cmd::OpenReservoirDialog); },
                        [](QDialog& dialog) {
                            dialog.findChild<QLineEdit*>(ControlName(ReservoirDialogId::GasInPlace))->setText("5");
                            dialog.findChild<QPushButton*>(ControlName(kCancelId))->click();
                        });
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[Reservoir("NORTH")], 180000.0f);
    EXPECT_EQ(g_ProjectSaved, 1);
}

// The dialog's Help opens its own page.
TEST_F(ReservoirDialogFrameTest, HelpOpensItsPage)
{
    withReservoirDialog([&] { command(Cmd::OpenReservoirDialog); },
                        [](QDialog& dialog) { dialog.findChild<QPushButton*>(ControlName(kHelpId))->click(); });
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].arguments, (std::vector<std::string>{g_ProgramFolder + "help/ReservoirPanel.htm"}));
}

// OK without an edit changes nothing the project file holds, on every reservoir of the example:
// DEEP's gas in place is its deliverability table's last cumulative as read, as the dialog stores it.
TEST_F(ReservoirDialogFrameTest, OkWithoutAnEditChangesNothing)
{
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[Reservoir("DEEP")], 220000.0f);
    for (int reservoir = 0; reservoir < g_ReservoirCount; ++reservoir) {
        const std::string before = ComposeProjectText();
        g_CurrentReservoir = reservoir;
        withReservoirDialog([&] { command(Cmd::OpenReservoirDialog); }, [](QDialog& dialog) { dialog.accept(); });
        EXPECT_EQ(ComposeProjectText(), before) << g_ReservoirBlock->name[reservoir];
    }
}

}  // namespace
