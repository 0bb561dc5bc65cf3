// Status dialogs: their controls, the registry of abortable ones, CenterWindow, and the gate that
// keeps user input out while work runs but lets the Abort button through.
#include "app/progress/status_dialogs.h"
#include "app/progress/user_input_gate.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct DialogsTest : ::testing::Test {
    void TearDown() override
    {
        for (QDialog* dialog : made)
            CloseStatusDialog(dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QDialog* keep(QDialog* dialog)
    {
        made.push_back(dialog);
        return dialog;
    }
    std::vector<QDialog*> made;
};

TEST_F(DialogsTest, StatusDialogsCarryTheirTextAndControls)
{
    QDialog* status = keep(ShowStatusDialog(nullptr, "Loading Project File", "Korvane Status"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->objectName(), "STATUS");
    EXPECT_EQ(status->windowTitle(), "Korvane Status");
    ASSERT_NE(status->findChild<QLabel*>("id100"), nullptr);
    EXPECT_EQ(status->findChild<QLabel*>("id100")->text(), "Loading Project File");
    EXPECT_EQ(status->findChild<QPushButton*>("id102"), nullptr);
    SetStatusDialogText(status, "Reading wells", "Korvane Status");
    EXPECT_EQ(status->findChild<QLabel*>("id100")->text(), "Reading wells");
    EXPECT_EQ(RegisteredStatusDialogCount(), 0);

    // Every call takes a null dialog.
    SetStatusDialogText(nullptr, "x", "y");
    SetStatusDialogFraction(nullptr, 0.5);
    CloseStatusDialog(nullptr);
}

TEST_F(DialogsTest, AbortButtonCallsItsCallback)
{
    std::vector<QDialog*> aborted;
    QDialog* dialog = keep(
        ShowAbortStatusDialog(nullptr, "Writing report", "Korvane Reports", [&](QDialog* d) { aborted.push_back(d); }));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "STATUSABORT");
    QPushButton* abort = dialog->findChild<QPushButton*>("id102");
    ASSERT_NE(abort, nullptr);
    EXPECT_EQ(abort->text(), "&Abort");
    EXPECT_EQ(RegisteredStatusDialogCount(), 1);
    QTest::mouseClick(abort, Qt::LeftButton);
    EXPECT_EQ(aborted, std::vector<QDialog*>{dialog});
    EXPECT_EQ(ShowAbortStatusDialog(nullptr, "x", "y", nullptr), nullptr);  // no callback: refused
}

// Work that asks for an abort only once it is under way: the dialog it shows takes the Abort button
// where it stands, and Escape or the close button aborts as the button does, rather than hiding the
// dialog of work that goes on.
TEST_F(DialogsTest, AShownDialogBecomesAbortableInPlaceAndEscapeAborts)
{
    QDialog* dialog = keep(ShowStatusDialog(nullptr, "Forecast step: 1 of 12 months done", "Korvane Status"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "the plain dialog stays while its work runs";

    int aborts = 0;
    ASSERT_TRUE(MakeStatusDialogAbortable(dialog, [&](QDialog*) { ++aborts; }));
    EXPECT_FALSE(MakeStatusDialogAbortable(dialog, [&](QDialog*) { ++aborts; }));  // once
    EXPECT_EQ(dialog->objectName(), "STATUSABORT");
    EXPECT_TRUE(IsAbortStatusDialog(dialog));
    QPushButton* abort = dialog->findChild<QPushButton*>("id102");
    ASSERT_NE(abort, nullptr);
    EXPECT_TRUE(abort->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel*>("id100")->text(), "Forecast step: 1 of 12 months done");

    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(aborts, 1);
    EXPECT_FALSE(dialog->close());
    EXPECT_EQ(aborts, 2);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog goes when its work ends";
    QTest::mouseClick(abort, Qt::LeftButton);
    EXPECT_EQ(aborts, 3);
}

TEST_F(DialogsTest, TheTwoHundredAndFirstAbortableDialogIsRefused)
{
    for (int i = 0; i < MaxAbortStatusDialogs; ++i)
        ASSERT_NE(keep(ShowAbortStatusDialog(nullptr, "x", "y", [](QDialog*) {})), nullptr) << i;
    EXPECT_EQ(ShowAbortStatusDialog(nullptr, "x", "y", [](QDialog*) {}), nullptr);

    // Closing one that was never registered leaves the registry as it is.
    QDialog* plain = ShowStatusDialog(nullptr, "x", "y");
    CloseStatusDialog(plain);
    EXPECT_EQ(RegisteredStatusDialogCount(), MaxAbortStatusDialogs);
    CloseStatusDialog(made.front());
    made.erase(made.begin());
    EXPECT_EQ(RegisteredStatusDialogCount(), MaxAbortStatusDialogs - 1);
}

TEST(CenterWindow, CentresAndNeverGoesNegative)
{
    EXPECT_EQ(CenteredPosition(QSize(800, 600), QSize(300, 100)), QPoint(250, 250));
    EXPECT_EQ(CenteredPosition(QSize(800, 600), QSize(900, 700)), QPoint(0, 0));

    QWidget parent;
    parent.resize(800, 600);
    QWidget child(&parent);
    child.resize(300, 100);
    CenterWindow(&child, false);
    EXPECT_EQ(child.pos(), QPoint(250, 250));
}

TEST(UserInputGate, HoldsOffClicksWhileWorkRunsButLetsAbortThrough)
{
    InstallUserInputGate();
    QPushButton button("Menu");
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    int aborts = 0;
    QDialog* dialog = ShowAbortStatusDialog(nullptr, "Working", "Korvane Status", [&](QDialog*) { ++aborts; });
    QPushButton* abort = dialog->findChild<QPushButton*>("id102");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    {
        BusyScope busy;
        EXPECT_TRUE(IsBusy());
        QTest::mouseClick(&button, Qt::LeftButton);
        // As the window system delivers a click: to the native window, which passes it on.
        QTest::mouseClick(button.windowHandle(), Qt::LeftButton, {}, button.rect().center());
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, abort->geometry().center());
        PumpEvents();
    }
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(aborts, 1);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    CloseStatusDialog(dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
