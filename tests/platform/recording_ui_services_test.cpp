#include "platform/recording_ui_services.h"

#include <gtest/gtest.h>

TEST(RecordingUiServices, ScriptedAnswersThenTheDefaultButton)
{
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    ui.queueAnswer(AnswerNo);
    ui.queueAnswer(AnswerCancel);
    EXPECT_EQ(ShowMessageBox("Save?", "Korvane", BoxYesNoCancel | BoxIconQuestion), AnswerNo);
    EXPECT_EQ(ShowMessageBox("Again?", "Korvane", BoxYesNoCancel | BoxIconQuestion), AnswerCancel);
    // The script is used up: every box now takes its default (first) button.
    struct Case {
        int style;
        int answer;
    } defaults[] = {
        {BoxOk, AnswerOk},
        {BoxOkCancel, AnswerOk},
        {BoxAbortRetryIgnore, AnswerAbort},
        {BoxYesNoCancel, AnswerYes},
        {BoxYesNo | BoxIconWarning, AnswerYes},
        {BoxRetryCancel, AnswerRetry},
    };
    for (const Case& c : defaults)
        EXPECT_EQ(ShowMessageBox("t", "c", c.style), c.answer) << "style " << c.style;

    ASSERT_EQ(ui.boxes().size(), 8u);
    EXPECT_EQ(ui.boxes()[0].text, "Save?");
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane");
    EXPECT_EQ(ui.boxes()[0].style, BoxYesNoCancel | BoxIconQuestion);
    EXPECT_EQ(ui.boxes()[0].answer, AnswerNo);
    EXPECT_EQ(ui.boxes()[1].answer, AnswerCancel);
}

TEST(RecordingUiServices, InstallationIsScopedAndNests)
{
    RecordingUiServices outer;
    RecordingUiServices inner;
    {
        ScopedUiServices a(outer);
        {
            ScopedUiServices b(inner);
            Ui().repaintStatusWindow();
        }
        Ui().paintToolBarStatus();
    }
    // Headless again: nothing is recorded anywhere.
    Ui().refreshDisplays(AppView::All);
    EXPECT_EQ(ShowMessageBox("x", "y", BoxYesNo), AnswerYes);
    EXPECT_EQ(inner.calls(), std::vector<std::string>{"repaintStatusWindow"});
    EXPECT_EQ(outer.calls(), std::vector<std::string>{"paintToolBarStatus"});
    EXPECT_TRUE(outer.boxes().empty());
}

TEST(RecordingUiServices, RecordsCallsAndMenuChecks)
{
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    Ui().setMenuCheck(1177, true);
    Ui().setMenuCheck(175, true);
    Ui().uncheckNetworkMenuItems();
    Ui().setMenuCheck(1178, true);
    Ui().refreshDisplays(AppView::Wells);
    Ui().progressBegin("Solving", "Korvane");
    EXPECT_FALSE(ui.menuCheck(1177).has_value());  // cleared by the uncheck
    EXPECT_EQ(ui.menuCheck(175), true);            // not a network-menu display item
    EXPECT_EQ(ui.menuCheck(1178), true);
    EXPECT_EQ(ui.callCount("refreshDisplays Wells"), 1);
    EXPECT_EQ(ui.callCount("progressBegin Solving | Korvane"), 1);
    EXPECT_EQ(ui.callCountStartingWith("setMenuCheck"), 3);
    ui.clearRecord();
    EXPECT_TRUE(ui.calls().empty());
}

TEST(RecordingUiServices, ScriptedPlacementsFocusAndFileChoices)
{
    RecordingUiServices ui;
    ui.placements[PlacedWindow::Wells] = {5, 5, 665, 78, 0};
    ui.focus = PlacedWindow::Network;
    ui.fileChoices.push_back(std::string("/data/a.pro"));
    ScopedUiServices installed(ui);
    EXPECT_EQ(Ui().windowPlacement(PlacedWindow::Wells), (WindowPlacement{5, 5, 665, 78, 0}));
    EXPECT_FALSE(Ui().windowPlacement(PlacedWindow::Frame).has_value());
    EXPECT_EQ(Ui().focusedWindow(), PlacedWindow::Network);
    EXPECT_EQ(Ui().chooseDatasetFile(false), std::optional<std::string>("/data/a.pro"));
    EXPECT_FALSE(Ui().chooseDatasetFile(false).has_value());  // nothing scripted: cancelled
}

TEST(ScopedBoxesShownOnce, RepeatedNoticesOfAScopeAreShownOnce)
{
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    {
        const ScopedBoxesShownOnce step;
        for (int pass = 0; pass < 13; ++pass) {
            EXPECT_EQ(ShowMessageBox("Loop detected: B, A, B", "Korvane Error", BoxOk), AnswerOk);
            {
                const ScopedBoxesShownOnce nested;  // an inner scope shares what was shown
                ShowMessageBox("Loop detected: B, A, B", "Korvane Error", BoxOk);
            }
        }
        ShowMessageBox("Loop detected: B, A, B", "Another caption", BoxOk);
        ShowMessageBox("Loop detected: C, D, C", "Korvane Error", BoxOk | BoxIconError);
        // A question is asked every time: its answer may differ.
        ui.queueAnswer(AnswerNo);
        EXPECT_EQ(ShowMessageBox("Drill?", "Korvane Status", BoxYesNoCancel), AnswerNo);
        EXPECT_EQ(ShowMessageBox("Drill?", "Korvane Status", BoxYesNoCancel), AnswerYes);
    }
    ASSERT_EQ(ui.boxes().size(), 5u);
    EXPECT_EQ(ui.boxes()[0].text, "Loop detected: B, A, B");
    EXPECT_EQ(ui.boxes()[1].caption, "Another caption");
    EXPECT_EQ(ui.boxes()[2].text, "Loop detected: C, D, C");

    // The next scope, and any box outside one, shows the notice again.
    {
        const ScopedBoxesShownOnce nextStep;
        ShowMessageBox("Loop detected: B, A, B", "Korvane Error", BoxOk);
    }
    ShowMessageBox("Loop detected: B, A, B", "Korvane Error", BoxOk);
    ShowMessageBox("Loop detected: B, A, B", "Korvane Error", BoxOk);
    EXPECT_EQ(ui.boxes().size(), 8u);
}
