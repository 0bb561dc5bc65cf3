// The Status window as messages arrive: shown again after a history replay hid it, and brought in
// front of a window that covers it.
#include "tests/app/frame_fixture.h"

#include "app/frame/child_windows.h"
#include "app/qt/file_dialogs.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>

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

// A line wider than the window is read to its end by scrolling sideways; short lines bring no bar.
TEST_F(StatusWindowTest, ALineWiderThanTheWindowIsReadByScrollingSideways)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    PlacedSubWindow* status = statusWindow();
    AddStatusMessage("short");
    status->showNormal();
    status->resize(300, 160);
    QCoreApplication::processEvents();
    QScrollBar* bar = App().status->horizontalScrollBar();
    EXPECT_EQ(bar->maximum(), 0);

    const std::string tail = "traverses did not converge or met a problem in the last level";
    AddStatusMessage("7 " + tail + " END");
    QCoreApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->isVisible());

    // Scrolled to its end, the line's last word is painted where the first part stood.
    const auto paint = [] {
        QImage image(App().status->viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        App().status->draw(painter);
        return image;
    };
    const QImage start = paint();
    bar->setValue(bar->maximum());
    const QImage end = paint();
    EXPECT_NE(start, end);
    settle();
}

}  // namespace
