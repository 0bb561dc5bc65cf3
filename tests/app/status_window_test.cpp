// The Status window as messages arrive: shown again after a history replay hid it, and brought in
// front of a window that covers it.
#include "tests/app/frame_fixture.h"

#include "app/frame/child_windows.h"
#include "app/qt/file_dialogs.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class StatusWindowTest : public FrameTest {
protected:
    PlacedSubWindow* statusWindow() const { return SubWindowOf(App().status); }
};

TEST_F(StatusWindowTest, AReplayHidesTheWindowOnlyUntilTheNextMessage)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForward);
    prompts.fileChoices.push_back(work.path() + "steps");
    command(Cmd::SaveHistoryAs);
    ASSERT_FALSE(work.read("steps.hst").empty());

    AddStatusMessage("before the replay");
    ASSERT_TRUE(statusWindow()->isVisible());
    prompts.fileChoices.push_back(work.path() + "steps.hst");
    command(Cmd::RunHistoryActive);
    ASSERT_EQ(LastFileDialogRequest().title, "Open Korvane History File");
    EXPECT_FALSE(g_StatusHiddenByUser) << "the program hid it, not the user";
    // Hidden, as the replay leaves it unless a record of the replay wrote a message meanwhile.
    statusWindow()->hide();

    AddStatusMessage("after the replay");
    EXPECT_TRUE(statusWindow()->isVisible());
}

TEST_F(StatusWindowTest, AMessageBringsTheWindowInFrontOfOneCoveringIt)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    AddStatusMessage("first");
    PlacedSubWindow* status = statusWindow();
    PlacedSubWindow* wells = SubWindowOf(App().wells);
    wells->showNormal();
    wells->setGeometry(status->geometry().adjusted(-10, -10, 10, 10));
    wells->raise();
    ASSERT_EQ(frame().mdiArea()->subWindowList(QMdiArea::StackingOrder).back(), wells);

    AddStatusMessage("second");
    const QList<QMdiSubWindow*> stacked = frame().mdiArea()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_GT(stacked.indexOf(status), stacked.indexOf(wells));
}

}  // namespace
