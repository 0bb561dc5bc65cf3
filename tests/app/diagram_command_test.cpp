// The diagram's commands (the "Network Options" menu, the toolbar's modes, zoom), its keys, its
// double click and its scroll bars.
#include "tests/app/diagram_test_fixture.h"

#include "app/commands.h"
#include "app/views/list_window.h"
#include "app/views/well_list_window.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

// A Wells window that draws nothing: where the diagram's Tab key sends the focus.
class StandInWells : public ListWindow {
public:
    using ListWindow::ListWindow;
    // Paints nothing, because the Tab test only needs a focusable window that App().wells can
    // point to.
    void draw(QPainter&) override {}
};

// Adds nothing to DiagramWindowTest; every test here uses its window and its recorded ui calls.
class DiagramCommandTest : public DiagramWindowTest {};

TEST_F(DiagramCommandTest, DisplayTogglesFlipTheirSwitchAndCheckMark)
{
    // Each row names a command and the global it flips. A nonzero bit means the command flips only
    // that bit of the shared g_ShowWhatFlags word and must leave the word's other bits alone.
    struct Case {
        int id;
        int* word;
        int bit;  // 0: the word is a 0/1 switch
    } cases[] = {
        {Cmd::ShowSymbols, &g_ShowSymbols, 0},
        {Cmd::ShowConnections, &g_ShowConnections, 0},
        {Cmd::IgnoreTransferNames, &g_HideTransferNames, 0},
        {Cmd::IgnoreTransfers, &g_IgnoreTransfers, 0},
        {Cmd::ShowBackground, &g_ShowBackground, 0},
        {Cmd::ShowNames, &g_ShowWhatFlags, ShowNames},
        {Cmd::ShowGasRates, &g_ShowWhatFlags, ShowCurrentGasRates},
        {Cmd::ShowOutletPressures, &g_ShowWhatFlags, ShowOutletPressures},
        {Cmd::ShowGasSources, &g_ShowWhatFlags, 4},
        {Cmd::ShowCandN, &g_ShowWhatFlags, ShowCAndNFactors},
        {Cmd::ShowReservoirNames, &g_ShowWhatFlags, ShowReservoirNames},
        {Cmd::ShowProjectDescription, &g_ShowWhatFlags, ShowProjectDescription},
        {Cmd::ShowPipelineDetails, &g_ShowWhatFlags, ShowPipelineDetails},
        {Cmd::ShowReservoirs, &g_ShowWhatFlags, ShowReservoirs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Reads the state the way the row stores it. With bit 2 and a word of 5, 5 & 2 is 0, so
        // the state is off. A switch row is on when its word is nonzero.
        auto on = [&] { return c.bit ? (*c.word & c.bit) != 0 : *c.word != 0; };
        const bool before = on();
        // Keeps the bits the command must not touch. For switch rows it stays 0 and is not
        // checked.
        const int others = c.bit ? *c.word & ~c.bit : 0;
        EXPECT_TRUE(window->command(c.id));
        EXPECT_EQ(on(), !before);
        // The menu check mark must follow the new state, not the old one.
        EXPECT_EQ(ui.menuCheck(c.id), !before);
        if (c.bit) {
            EXPECT_EQ(*c.word & ~c.bit, others);
        }
        // Flipping a second time returns the global to where it began, so each row leaves the
        // globals as it found them for the next row.
        EXPECT_TRUE(window->command(c.id));
        EXPECT_EQ(on(), before);
    }
    // The gas-sources toggle marks its tool button.
    window->command(Cmd::ShowGasSources);
    // Tool buttons are counted from Cmd::ToolFirst, so the pressed index is the tool command's
    // offset from it.
    EXPECT_EQ(window->pressedToolButton(), Cmd::ToolSourceBoxes - Cmd::ToolFirst);
}

TEST_F(DiagramCommandTest, ModeCommandsSetTheModeAndTheirToolButton)
{
    // tool is a tool command id; the pressed-button index checked below is its offset from
    // Cmd::ToolFirst.
    struct Case {
        int id;
        int mode;
        int tool;
    } cases[] = {
        {Cmd::ConnectMode, ModeConnect, Cmd::ToolConnect}, {Cmd::AddWellMode, ModeAddWell, Cmd::ToolAddWell},
        {Cmd::AddNodeMode, ModeAddNode, Cmd::ToolAddNode}, {Cmd::ZoomMode, ModeZoom, Cmd::ToolZoom},
        {Cmd::MoveMode, ModeMove, Cmd::ToolMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(window->command(c.id));
        EXPECT_EQ(window->mouseMode(), c.mode);
        EXPECT_EQ(window->pressedToolButton(), c.tool - Cmd::ToolFirst);
    }
    // Move was the last mode set, so only its item is checked and Connect's mark has been cleared.
    EXPECT_EQ(ui.menuCheck(Cmd::MoveMode), true);
    EXPECT_EQ(ui.menuCheck(Cmd::ConnectMode), false);
    // The toolbar's value-box modes.
    window->setMouseMode(ModePressures);
    EXPECT_EQ(window->mouseMode(), ModePressures);
    window->setMouseMode(ModeZoom);  // not one of them
    // setMouseMode ignores a mode outside the value-box set and leaves ModePressures in place.
    EXPECT_EQ(window->mouseMode(), ModePressures);
}

// An id the diagram does not take is taken by no one: the frame hears so, with the Wells window
// open or not.
TEST_F(DiagramCommandTest, OtherCommandsAreNotTaken)
{
    // A Wells window on the stack stands in for an open one. It is cleared from App() before it
    // goes out of scope, so no pointer to it outlives the test.
    WellListWindow wells;
    App().wells = &wells;
    for (int id : {Cmd::SpareNetworkOption1, Cmd::SpareNetworkOption2, Cmd::Cut})
        EXPECT_FALSE(window->command(id)) << id;
    App().wells = nullptr;
    // With no Wells window the command is still refused.
    EXPECT_FALSE(window->command(Cmd::SpareNetworkOption1));
}

TEST_F(DiagramCommandTest, ZoomByAClickThenOut)
{
    window->command(Cmd::ZoomMode);
    // The arithmetic puts the drawing area 30 pixels in, with a width of the client width less 110
    // and a height of the client height less 90, so this point is its centre.
    const QPoint centre(30 + (kDiagramClientWidth - 110) / 2, 30 + (kDiagramClientHeight - 90) / 2);
    press(centre);
    release(centre);
    // One click zooms in one level, by half, around the click: a window 0.5 wide centred on 0.5
    // runs from 0.25 to 0.75.
    EXPECT_EQ(g_ZoomDepth, 1);
    EXPECT_NEAR(g_ZoomWindow.x1 - g_ZoomWindow.x0, 0.5, 1e-9);
    EXPECT_NEAR(g_ZoomWindow.x0, 0.25, 1e-9);
    EXPECT_NEAR(g_ZoomWindow.y0, 0.25, 1e-9);
    // The zoom mode ends after one zoom, and the diagram goes back to moving.
    EXPECT_EQ(window->mouseMode(), ModeMove);
    EXPECT_TRUE(window->horizontalScrollBar()->isEnabled());
    // At depth 1 the world spans twice the client width W in bar units. A page is therefore one
    // client width, and an x0 of 0.25 gives a value of 0.25 × 2W = W/2.
    EXPECT_EQ(window->horizontalScrollBar()->pageStep(), kDiagramClientWidth);
    EXPECT_EQ(window->horizontalScrollBar()->value(), kDiagramClientWidth / 2);

    EXPECT_TRUE(window->command(Cmd::DiagramZoomOut));
    EXPECT_EQ(g_ZoomDepth, 0);
    // Zooming out from depth 1 restores the default window and, with nothing left to scroll,
    // disables the bar.
    EXPECT_EQ(g_ZoomWindow, ZoomWindow{});
    EXPECT_FALSE(window->horizontalScrollBar()->isEnabled());
}

TEST_F(DiagramCommandTest, ZoomToADraggedRectangle)
{
    window->command(Cmd::ZoomIn);  // the menu's Zoom In is the diagram's zoom mode
    EXPECT_EQ(window->mouseMode(), ModeZoom);
    const QPoint from(30 + 89, 30 + 61);  // a tenth of the drawing area in
    const QPoint to(30 + 445, 30 + 305);  // half of it
    press(from);
    move(from + QPoint(2, 2));
    EXPECT_FALSE(window->overlay().zoomRectangle);  // not yet a rectangle
    move(to);
    EXPECT_TRUE(window->overlay().zoomRectangle);
    release(to);
    // The release clears the rubber band and applies it as the new zoom window.
    EXPECT_FALSE(window->overlay().zoomRectangle);
    EXPECT_EQ(g_ZoomDepth, 1);
    // The corners map straight to world fractions: 89/890 and 61/610 give 0.1, while 445/890 and
    // 305/610 give 0.5.
    EXPECT_NEAR(g_ZoomWindow.x0, 0.1, 1e-9);
    EXPECT_NEAR(g_ZoomWindow.x1, 0.5, 1e-9);
    EXPECT_NEAR(g_ZoomWindow.y0, 0.1, 1e-9);
    EXPECT_NEAR(g_ZoomWindow.y1, 0.5, 1e-9);
    // Zoom Out while zooming cancels the zoom mode; otherwise it zooms out.
    window->command(Cmd::ZoomMode);
    window->command(Cmd::ZoomOut);
    EXPECT_EQ(window->mouseMode(), ModeMove);
    // The first Zoom Out only left zoom mode, so the depth is still 1; the second Zoom Out
    // actually zooms out.
    EXPECT_EQ(g_ZoomDepth, 1);
    window->command(Cmd::ZoomOut);
    EXPECT_EQ(g_ZoomDepth, 0);
}

TEST_F(DiagramCommandTest, ScrollBarsAndTheWheelMoveTheZoomWindow)
{
    window->command(Cmd::ZoomMode);
    // This is the centre of the 890 by 610 drawing area, so x0 becomes 0.25, as in the click test.
    const QPoint centre(30 + 445, 30 + 305);
    press(centre);
    release(centre);
    ASSERT_NEAR(g_ZoomWindow.x0, 0.25, 1e-9);

    window->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A single step moves the window by 0.05 of the world and keeps its 0.5 width.
    EXPECT_NEAR(g_ZoomWindow.x0, 0.30, 1e-9);
    EXPECT_NEAR(g_ZoomWindow.x1, 0.80, 1e-9);
    // A page step is the visible 0.5, which would take x1 from 0.80 to 1.30. The window is stopped
    // at 1.0 with its width kept, so x0 ends at 0.5.
    window->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_NEAR(g_ZoomWindow.x1, 1.0, 1e-9);  // cut at the edge
    EXPECT_NEAR(g_ZoomWindow.x0, 0.5, 1e-9);
    // At the end of the bar (the bar's range ends a page and a position beyond the window's edge).
    EXPECT_GE(window->horizontalScrollBar()->value(), window->horizontalScrollBar()->maximum() - 2);

    // One notch down (an angle delta of -120) moves the window like a single step on the vertical
    // bar, so y0 goes from 0.25 to 0.30.
    QWheelEvent down(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &down);
    EXPECT_NEAR(g_ZoomWindow.y0, 0.30, 1e-9);
    // A page up from 0.30 would reach -0.20, so the window is stopped at the top edge and keeps
    // its 0.5 height.
    window->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_NEAR(g_ZoomWindow.y0, 0.0, 1e-9);
    EXPECT_NEAR(g_ZoomWindow.y1, 0.5, 1e-9);
}

TEST_F(DiagramCommandTest, KeysRefreshToggleTheBackgroundAndEscapeToMoving)
{
    window->command(Cmd::ConnectMode);
    // Escape leaves connect mode for moving, and the pressed tool button goes back to index 0.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(window->mouseMode(), ModeMove);
    EXPECT_EQ(window->pressedToolButton(), 0);

    const int background = g_ShowBackground;
    // B flips the background switch just as Cmd::ShowBackground does, check mark included.
    QTest::keyClick(window.get(), Qt::Key_B);
    EXPECT_NE(g_ShowBackground, background);
    EXPECT_EQ(ui.menuCheck(Cmd::ShowBackground), g_ShowBackground != 0);

    // Clearing the record first makes the counts below count only what R asked for.
    ui.clearRecord();
    QTest::keyClick(window.get(), Qt::Key_R);
    EXPECT_EQ(ui.callCount("refreshDisplays All"), 1);
    EXPECT_EQ(ui.callCount("updateRateChart 0"), 1);
}

TEST_F(DiagramCommandTest, TabTakesTheFocusToTheWellsWindow)
{
    // Both windows sit in one shown top-level widget, because keyboard focus only moves between
    // widgets of an active window.
    QWidget frame;
    frame.resize(400, 300);
    auto* wells = new StandInWells(&frame);
    wells->setFocusPolicy(Qt::StrongFocus);
    window->setParent(&frame);
    App().wells = wells;
    frame.show();
    // Focus is only granted once the window is exposed and active; the assertions stop the test if
    // the platform does not give it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    window->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(window->hasFocus());
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_TRUE(wells->hasFocus());
    // The diagram is detached before frame is destroyed, because a QWidget deletes its children
    // and the fixture still owns window.
    window->setParent(nullptr);
}

TEST_F(DiagramCommandTest, DoubleClickOpensTheItemsDialog)
{
    std::vector<int> frameCommands;
    // The frame's command hook only records ids, so no dialog is opened during the test.
    App().frameCommand = [&](int id) { frameCommands.push_back(id); };
    const DiagramItem cs1 = Node("CS1");
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, At(cs1));
    const DiagramItem well = Well("S-02");
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, At(well));
    ASSERT_EQ(frameCommands, (std::vector<int>{Cmd::OpenNodeDialog, Cmd::OpenWellDialog}));
    // A double click also makes the item current. For the well, the dialog's start item is the
    // well's index plus one.
    EXPECT_EQ(g_CurrentLevel, cs1.level);
    EXPECT_EQ(g_CurrentNode, cs1.index);
    EXPECT_EQ(g_CurrentWell, well.index);
    EXPECT_EQ(g_DialogStartItem, well.index + 1);
    // The node did not move on the way.
    EXPECT_EQ(At(cs1), At(Node("CS1")));
}

}  // namespace
