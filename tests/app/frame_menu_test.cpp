// The frame's menus: one action per command id with its exact text, the pop-ups in their order,
// the menu sets, the enabled states that follow the project, the recent files and the decimal
// places.
#include "tests/app/frame_fixture.h"

#include "app/diagram/diagram_symbols.h"
#include "app/diagram/network_diagram_window.h"
#include "app/frame/command_table.h"
#include "app/frame/recent_files.h"
#include "app/views/refresh_displays.h"
#include "model/diagram/diagram_state.h"
#include "model/store/node_type_data.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace {

// Flattens one level of a menu into its item texts, with "-" for each separator, so a test can
// compare a whole menu or its tail in one expectation; pop-ups inside it appear only as their own
// titles.
std::vector<std::string> MenuTexts(const QMenu* menu)
{
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions())
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
}

// Matches the menu bar title exactly, mnemonic ampersand included, so "&File" finds the File menu
// and "File" finds nothing; without a match it returns nullptr.
QMenu* Popup(const FrameWindow& frame, const char* title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Whether `wanted` can be reached from the menu bar, through any depth of pop-ups.
bool InMenus(const QList<QAction*>& actions, const QAction* wanted)
{
    // Walks depth first: an action counts if it is the wanted one or sits anywhere in the pop-up
    // an action opens, so items nested two menus deep are still found.
    for (const QAction* a : actions) {
        if (a == wanted)
            return true;
        if (a->menu() && InMenus(a->menu()->actions(), wanted))
            return true;
    }
    return false;
}

// The menu items users know by their texts, written out here on their own rather than read from
// the table the menus are built from, so that a text changed there shows.
struct NamedItem {
    // The command id the frame's action is looked up by.
    int id;
    // The text exactly as Qt holds it: a single "&" marks the mnemonic, and "&&" stands for a
    // literal ampersand.
    const char* text;
};

// Each entry is checked in the network menu set, where every item of this table is expected to be
// shown.
const NamedItem kNamedItems[] = {
    {Cmd::CloseProject, "&Close Project"},
    {Cmd::CascadeWindows, "Cascade Windows"},
    {Cmd::HelpManual, "Korvane On-Line Manual"},
    {Cmd::AboutBox, "&About Korvane..."},
    {Cmd::NewProject, "&New"},
    {Cmd::OpenProject, "&Open Project"},
    {Cmd::SaveProject, "&Save Project"},
    {Cmd::SaveProjectAs, "Save Project &As..."},
    {Cmd::OutputReports, "&Output Reports..."},
    {Cmd::InputReport, "Input Report..."},
    {Cmd::PrintSetup, "Printer &Setup..."},
    {Cmd::Print, "&Print Graph"},
    {Cmd::Exit, "E&xit"},
    {Cmd::ViewReportSpreadsheet, "View Output Report w/Excel..."},
    {Cmd::CopyTextWindows, "Copy Current Text Windows to File..."},
    {Cmd::UndoTimestep, "&Undo Timestep"},
    {Cmd::Preferences, "Preferences"},
    {Cmd::ShowColor, "Show Color"},
    {Cmd::ShowScrollBars, "Show Scroll Bars"},
    {Cmd::DecimalPlaces0, "0"},
    {Cmd::DecimalPlaces1, "1"},
    {Cmd::DecimalPlaces2, "2"},
    {Cmd::DecimalPlaces3, "3"},
    {Cmd::RunHistory, "Run &History"},
    {Cmd::SaveHistoryAs, "Save History as..."},
    {Cmd::ResumeHistory, "Resume History"},
    {Cmd::RunHistoryActive, "Run History on Active project"},
    {Cmd::ShowSymbols, "Show Symbols"},
    {Cmd::ShowNames, "Show Names"},
    {Cmd::ShowConnections, "Show Connections"},
    {Cmd::IgnoreTransferNames, "Ignore Transfer Names"},
    {Cmd::IgnoreTransfers, "Ignore Transfers completely"},
    {Cmd::ShowBackground, "Show Background"},
    {Cmd::ArrangeIcons, "Arrange Icons"},
    {Cmd::TileWindows, "Tile Windows"},
    {Cmd::StandardLayout, "Standard Layout"},
    {Cmd::StartDate, "Start Date, Title, Background"},
    {Cmd::StepForwardMenu, "Step Forward >"},
    {Cmd::StepBackMenu, "Step Back     <"},
    {Cmd::ReloadProject, "Re-Load Project"},
    {Cmd::ViewProjectFile, "View Project File"},
    {Cmd::ViewHistoryFile, "View History file"},
    {Cmd::AutoDevelop, "Automatic Development Drilling"},
    {Cmd::PlotResults, "Plot Results..."},
    {Cmd::UpdatePlot, "Update Plot"},
    {Cmd::CopyStatusWindow, "Copy Status Window to file"},
    {Cmd::DumpResults, "Dump All Results to Importable Files"},
    {Cmd::RestartFile, "Generate Restart Project File"},
    {Cmd::Utilities, "&Utilities.."},
    {Cmd::ZoomIn, "Zoom In"},
    {Cmd::ZoomOut, "Zoom Out"},
    {Cmd::EditWell, "Well..."},
    {Cmd::EditNode, "Node..."},
    {Cmd::EditReservoir, "Reservoir..."},
    {Cmd::ShowGasRates, "Show Current Gas Rates"},
    {Cmd::ShowOutletPressures, "Show Outlet Pressures"},
    {Cmd::ShowGasSources, "Show % Gas Sources"},
    {Cmd::ShowCandN, "Show C && N Factors"},
    {Cmd::ShowReservoirNames, "Show Reservoir Names"},
    {Cmd::ShowProjectDescription, "Show Project Description"},
    {Cmd::ShowPipelineDetails, "Show Pipeline Details"},
    {Cmd::ShowReservoirs, "Show Reservoirs"},
    {Cmd::SaveIprCurves, "Save IPR Curves"},
};

TEST_F(FrameTest, EveryNamedMenuItemIsInTheMenusWithItsText)
{
    start();
    // The network set shows every item of the main set and the diagram's own.
    frame().setMenuSet(MenuSet::Network);
    for (const NamedItem& item : kNamedItems) {
        // Tags any failure inside this loop with the item's text, since the id alone does not say
        // which menu item it was.
        SCOPED_TRACE(item.text);
        QAction* a = action(item.id);
        ASSERT_NE(a, nullptr) << item.id;
        EXPECT_EQ(a->text().toStdString(), item.text);
        // Each action must carry its own command id in data(); the loop below relies on that to
        // check object names.
        EXPECT_EQ(a->data().toInt(), item.id);
        EXPECT_TRUE(InMenus(frame().menuBar()->actions(), a));
    }
    // Every item of the menus carries its id, and no item has an accelerator: keys reach the
    // focused window.
    for (QAction* a : frame().findChildren<QAction*>()) {
        // Any shortcut would fail here, so a key pressed in a child window is never taken by the
        // frame's menus.
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        // Actions without an id, such as separators and the pop-ups' own actions, give 0 from
        // data().toInt() and skip the name check.
        if (const int id = a->data().toInt()) {
            // The object name is "id" followed by the number, so id 42 must be named "id42".
            EXPECT_EQ(a->objectName().toStdString(), "id" + std::to_string(id));
        }
    }

    // Top-level titles in menu bar order, read with their ampersands.
    std::vector<std::string> titles;
    for (QAction* a : frame().menuBar()->actions())
        titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles,
              (std::vector<std::string>{"&File", "&Edit", "&Screen Options", "&Network Options", "&Project",
                                        "&Report/plot", "&Utilities", "&Window", "&Help"}));
}

TEST_F(FrameTest, MenuSetsShowTheirOwnItems)
{
    start();
    // The pop-up's own action is fetched once, so its visibility can be followed across the menu
    // set switches.
    QAction* networkOptions = Popup(frame(), "&Network Options")->menuAction();
    // In the main set the diagram's items are hidden though their actions exist.
    EXPECT_FALSE(action(Cmd::MoveMode)->isVisible());
    EXPECT_FALSE(action(Cmd::IgnoreTransferNames)->isVisible());
    frame().setMenuSet(MenuSet::Network);
    EXPECT_TRUE(action(Cmd::MoveMode)->isVisible());
    EXPECT_TRUE(action(Cmd::IgnoreTransfers)->isVisible());
    EXPECT_TRUE(networkOptions->isVisible());
    frame().setMenuSet(MenuSet::Graph);
    EXPECT_FALSE(networkOptions->isVisible());
    // The graph set renames the print items; switching back to the main set restores the original
    // text.
    EXPECT_EQ(action(Cmd::Print)->text(), "Print");
    EXPECT_EQ(action(Cmd::PrintSetup)->text(), "Print Setup");
    frame().setMenuSet(MenuSet::Main);
    EXPECT_EQ(action(Cmd::Print)->text(), "&Print Graph");
}

TEST_F(FrameTest, ProjectCommandsFollowTheProjectAndPendingOnesStayGreyed)
{
    start();
    // Not every project command has an action, so missing ones are skipped rather than
    // dereferenced.
    for (int id : ProjectCommandIds()) {
        if (QAction* a = action(id)) {
            EXPECT_FALSE(a->isEnabled()) << id;
        }
    }
    EXPECT_TRUE(action(Cmd::NewProject)->isEnabled());
    EXPECT_TRUE(action(Cmd::OpenProject)->isEnabled());
    // With no project there is no development model to edit.
    EXPECT_FALSE(action(Cmd::AutoDevelop)->isEnabled());

    // openProject queues the path for the file dialog and runs Open, which also settles and paints
    // the frame.
    openProject(ExampleProjectPath("minimal.pro"));
    // The boxes shown are printed on failure, so a load that complained shows why it stopped.
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    EXPECT_TRUE(action(Cmd::AutoDevelop)->isEnabled());
    for (int id : ProjectCommandIds()) {
        if (QAction* a = action(id)) {
            EXPECT_TRUE(a->isEnabled()) << id;
        }
    }
    // The program's own listings and report writer serve these: nothing is wired up by the test.
    for (int id : {Cmd::SaveIprCurves, Cmd::CopyTextWindows, Cmd::DumpResults, Cmd::CopyStatusWindow, Cmd::RestartFile})
        EXPECT_TRUE(action(id)->isEnabled()) << id;

    command(Cmd::CloseProject);
    EXPECT_EQ(g_ProjectLoaded, 0);
    // After Close these must be greyed again, not left enabled from the project just closed.
    for (int id : {Cmd::SaveProject, Cmd::StepForwardMenu, Cmd::StepBackMenu, Cmd::ResumeHistory, Cmd::StandardLayout,
                   Cmd::AutoDevelop})
        EXPECT_FALSE(action(id)->isEnabled()) << id;
    EXPECT_EQ(frame().windowTitle(), "Korvane");
}

TEST_F(FrameTest, RecentFilesStandBeforeExitAndNeverShowNA)
{
    // Three recent slots: a real path, the "N/A" placeholder and a path holding an ampersand.
    writeIni("OldFile0=/data/first.pro\r\nOldFile1=N/A\r\nOldFile2=/data/a&b.pro\r\n");
    start();
    const std::vector<std::string> file = MenuTexts(Popup(frame(), "&File"));
    ASSERT_GE(file.size(), 4u);
    // The last four File items: the two recent files, the separator and Exit.
    const std::vector<std::string> tail(file.end() - 4, file.end());
    // The ampersand in the path is doubled in the item text, so Qt shows it rather than taking it
    // as a mnemonic.
    EXPECT_EQ(tail, (std::vector<std::string>{"/data/first.pro", "/data/a&&b.pro", "-", "E&xit"}));
    // Recent ids follow the slot numbers: slot 1 holds "N/A" and gets no action, while slot 2
    // keeps id RecentFirst + 2 instead of moving up.
    EXPECT_NE(action(Cmd::RecentFirst), nullptr);
    EXPECT_EQ(action(Cmd::RecentFirst + 1), nullptr);
    EXPECT_NE(action(Cmd::RecentFirst + 2), nullptr);
}

TEST_F(FrameTest, NoRecentFilesStillKeepsTheSeparatorBeforeExit)
{
    start();
    const std::vector<std::string> file = MenuTexts(Popup(frame(), "&File"));
    ASSERT_GE(file.size(), 2u);
    // With no recent files the separator still stands just before Exit.
    EXPECT_EQ(file[file.size() - 2], "-");
    EXPECT_EQ(file.back(), "E&xit");
    for (int id = Cmd::RecentFirst; id <= Cmd::RecentLast; ++id)
        EXPECT_EQ(action(id), nullptr);
}

TEST(RecentFiles, NewPathsGoToTheHeadAndKnownOnesStay)
{
    // Ten slots, all filled below, so a new entry has to push the last one out.
    std::array<std::string, 10> list;
    list.fill("N/A");
    for (int i = 0; i < 10; ++i)
        list[static_cast<std::size_t>(i)] = "/p" + std::to_string(i) + ".pro";
    // A path already in the list returns false and is left where it is: "/p5.pro" stays at index 5
    // rather than moving to the head.
    EXPECT_FALSE(PushRecentFile(list, "/p0.pro"));
    EXPECT_FALSE(PushRecentFile(list, "/p5.pro"));
    EXPECT_EQ(list[5], "/p5.pro");
    // An empty path is ignored and changes nothing.
    EXPECT_FALSE(PushRecentFile(list, ""));
    // A new path goes to index 0 and every entry moves down one: "/p0.pro" to index 1, "/p8.pro"
    // to index 9, and "/p9.pro" is dropped.
    EXPECT_TRUE(PushRecentFile(list, "/new.pro"));
    EXPECT_EQ(list[0], "/new.pro");
    EXPECT_EQ(list[1], "/p0.pro");
    EXPECT_EQ(list[9], "/p8.pro");  // the tenth entry dropped out
}

TEST_F(FrameTest, OpeningAProjectPutsItAtTheHeadOfTheRecentFiles)
{
    writeIni("OldFile0=/data/first.pro\r\n");
    start();
    openProject(ExampleProjectPath("minimal.pro"));
    // The opened path goes to the head and the entry read from the settings moves to the second
    // slot.
    EXPECT_EQ(g_RecentFiles[0], ExampleProjectPath("minimal.pro"));
    EXPECT_EQ(g_RecentFiles[1], "/data/first.pro");
    ASSERT_NE(action(Cmd::RecentFirst), nullptr);
    EXPECT_EQ(action(Cmd::RecentFirst)->text().toStdString(), ExampleProjectPath("minimal.pro"));
    // Opening through the menu asked exactly one file dialog.
    EXPECT_EQ(prompts.callCount("chooseDatasetFile 0"), 1);

    // The recent item opens its file, whatever its length.
    command(Cmd::CloseProject);
    // The recent item reopens the full path with no file dialog queued, and it is expected to
    // load.
    command(Cmd::RecentFirst);
    EXPECT_EQ(g_ProjectLoaded, 1);
    EXPECT_EQ(g_ProjectPath, ExampleProjectPath("minimal.pro"));
}

TEST_F(FrameTest, DecimalPlacesAreSetAndChecked)
{
    start();
    openProject(ExampleProjectPath("minimal.pro"));
    // The decimal place items act as a group: choosing 3 ticks 3 and leaves the others clear.
    command(Cmd::DecimalPlaces3);
    EXPECT_EQ(g_DecimalPlaces, 3);
    EXPECT_TRUE(action(Cmd::DecimalPlaces3)->isChecked());
    EXPECT_FALSE(action(Cmd::DecimalPlaces1)->isChecked());
    command(Cmd::DecimalPlaces0);
    EXPECT_EQ(g_DecimalPlaces, 0);
    EXPECT_TRUE(action(Cmd::DecimalPlaces0)->isChecked());
}

TEST_F(FrameTest, DisplayOptionsCarryTheChecksOfTheSettings)
{
    // The settings value 3 is expected to tick ShowGasRates and ShowOutletPressures and leave
    // ShowReservoirs clear.
    writeIni("ShowWhatFlags=3\r\n");
    start();
    EXPECT_TRUE(action(Cmd::ShowGasRates)->isChecked());
    EXPECT_TRUE(action(Cmd::ShowOutletPressures)->isChecked());
    EXPECT_FALSE(action(Cmd::ShowReservoirs)->isChecked());
}

// Null until a project has made the diagram, which is why the MoveMode, ConnectMode and
// ShowScrollBars checks below test it first.
NetworkDiagramWindow* Diagram() { return App().diagram; }

// Each checkable network item against the state it controls, read afresh.
struct CheckedState {
    int id;
    // Reads the live state each time it is called, never a copy taken at start.
    bool (*on)();
};

// Captureless lambdas turn into plain function pointers, so each row's check fits the on field.
const CheckedState kCheckedStates[] = {
    {Cmd::MoveMode, [] { return Diagram() && Diagram()->mouseMode() == ModeMove; }},
    {Cmd::ConnectMode, [] { return Diagram() && Diagram()->mouseMode() == ModeConnect; }},
    {Cmd::ShowSymbols, [] { return g_ShowSymbols != 0; }},
    {Cmd::ShowNames, [] { return (g_ShowWhatFlags & ShowNames) != 0; }},
    {Cmd::ShowConnections, [] { return g_ShowConnections != 0; }},
    {Cmd::IgnoreTransferNames, [] { return g_HideTransferNames != 0; }},
    {Cmd::IgnoreTransfers, [] { return g_IgnoreTransfers != 0; }},
    {Cmd::ShowBackground, [] { return g_ShowBackground != 0; }},
    {Cmd::ShowColor, [] { return g_ShowColor != 0; }},
    {Cmd::ShowScrollBars,
     [] {
         // Scroll bars count as shown only when both bars are forced on.
         return Diagram() && Diagram()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
             && Diagram()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
     }},
    {Cmd::ShowGasRates, [] { return (g_ShowWhatFlags & ShowCurrentGasRates) != 0; }},
    {Cmd::ShowReservoirs, [] { return (g_ShowWhatFlags & ShowReservoirs) != 0; }},
};

TEST_F(FrameTest, NetworkItemsAreTickedForWhatTheDiagramDoesFromTheStartAndAfterEachClick)
{
    start();
    openProject(ExampleProjectPath("minimal.pro"));
    ASSERT_NE(App().diagram, nullptr);
    // Each item is compared with its state at the start and again after each of two clicks, so a
    // command that only follows Qt's flipped mark or that flips the state twice fails one of the
    // three checks.
    for (const CheckedState& item : kCheckedStates) {
        SCOPED_TRACE(item.id);
        QAction* a = action(item.id);
        ASSERT_TRUE(a->isCheckable());
        EXPECT_EQ(a->isChecked(), item.on());
        // A click as the user makes it: Qt flips the mark before the command runs.
        a->trigger();
        EXPECT_EQ(a->isChecked(), item.on());
        a->trigger();
        EXPECT_EQ(a->isChecked(), item.on());
    }
    // The symbols shown by default are ticked, and one click hides them and unticks the item.
    ASSERT_EQ(g_ShowSymbols, 1);
    action(Cmd::ShowSymbols)->trigger();
    EXPECT_EQ(g_ShowSymbols, 0);
    EXPECT_FALSE(action(Cmd::ShowSymbols)->isChecked());
    // The item's text stays the same whether the bars are shown or hidden.
    EXPECT_EQ(action(Cmd::ShowScrollBars)->text(), "Show Scroll Bars");
}

TEST_F(FrameTest, ShowScrollBarsHidesTheDiagramsScrollBars)
{
    start();
    openProject(ExampleProjectPath("minimal.pro"));
    NetworkDiagramWindow* diagram = Diagram();
    // Hiding forces both bars off; clicking again forces them back on.
    action(Cmd::ShowScrollBars)->trigger();
    EXPECT_EQ(diagram->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(diagram->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    action(Cmd::ShowScrollBars)->trigger();
    EXPECT_EQ(diagram->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Counts paints without taking them: returning false lets each event still reach the viewport.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// The views' repaint entry sits below the diagram and knows it only through the repaint the frame
// registers when it makes it: a whole-program repaint and the diagram's own both reach it.
TEST_F(FrameTest, TheViewsRepaintEntryRepaintsTheDiagram)
{
    start();
    openProject(ExampleProjectPath("minimal.pro"));
    // Paint events only reach a shown widget, so the frame is shown before counting.
    frame().showNormal();
    NetworkDiagramWindow* diagram = Diagram();
    // The diagram's sub-window becomes the active one before the repaints are counted.
    App().mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(diagram->parentWidget()));
    PaintCounter counter;
    diagram->viewport()->installEventFilter(&counter);
    for (AppView view : {AppView::All, AppView::NetworkDiagram}) {
        // Pending events are run before the count is reset, so only paints caused by
        // RefreshDisplays are counted.
        QApplication::processEvents();
        counter.paints = 0;
        RefreshDisplays(view);
        QApplication::processEvents();
        EXPECT_GT(counter.paints, 0) << static_cast<int>(view);
    }
    // Views that are not the diagram leave it alone.
    QApplication::processEvents();
    counter.paints = 0;
    // A wells refresh must cause no paint of the diagram's viewport.
    RefreshDisplays(AppView::Wells);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    // The filter is removed before the counter goes out of scope, since the diagram lives on until
    // TearDown.
    diagram->viewport()->removeEventFilter(&counter);
}

// True when some pixel of the image has a colour that is not a grey.
bool HasColour(const QImage& image)
{
    // A pixel is grey when red, green and blue are equal, as (128,128,128) is; (200,30,30) counts
    // as colour. Alpha is not looked at.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return true;
        }
    return false;
}

TEST_F(FrameTest, ShowColorSwitchesTheDiagramToBlackAndWhite)
{
    start();
    openProject(ExampleProjectPath("minimal.pro"));
    ASSERT_EQ(g_ShowColor, 1);
    // With colour on, both node symbols must hold some colour before the switch.
    EXPECT_TRUE(HasColour(DiagramSymbolImage(NodeJumper)));
    EXPECT_TRUE(HasColour(DiagramSymbolImage(NodeDelivery)));
    action(Cmd::ShowColor)->trigger();
    EXPECT_FALSE(action(Cmd::ShowColor)->isChecked());
    EXPECT_FALSE(HasColour(DiagramSymbolImage(NodeJumper)));
    EXPECT_FALSE(HasColour(DiagramSymbolImage(NodeDelivery)));
    // The whole window drawn in black and white.
    NetworkDiagramWindow* diagram = Diagram();
    // The size sets the viewport's size, which fixes the picture drawn below.
    diagram->resize(600, 400);
    QImage picture(diagram->viewport()->size(), QImage::Format_ARGB32);
    QPainter painter(&picture);
    // Drawing straight into an image tests the diagram's own painting without relying on a screen
    // grab.
    diagram->draw(painter);
    painter.end();
    EXPECT_FALSE(HasColour(picture));
    // A second click brings the colour back into the symbols.
    action(Cmd::ShowColor)->trigger();
    EXPECT_TRUE(HasColour(DiagramSymbolImage(NodeJumper)));
}

}  // namespace

namespace {

// Every menu command that writes a file, triggered from its menu item in the running program as a
// user chooses it, writes its file.
TEST_F(FrameTest, MenuCommandsThatWriteFilesWriteThem)
{
    // The project given as an argument is opened during start-up, as from the command line.
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    // One step of a day at a time gives the run results for the commands below to write.
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForward);
    struct Case {
        int id;
        // The path is the work folder with this name appended; the command adds the extension
        // where needed, so "run" becomes run.hst and "restart" becomes restart.pro.
        const char* chosen;  // the file dialog's answer; nullptr when the command asks none
        // The file name expected in the work folder after the command.
        const char* written;
    };
    const Case cases[] = {
        {Cmd::CopyTextWindows, "windows.txt", "windows.txt"},
        {Cmd::CopyStatusWindow, "status.xls", "status.xls"},
        {Cmd::DumpResults, nullptr, "wells.txt"},
        {Cmd::SaveIprCurves, nullptr, "IPR.txt"},
        {Cmd::SaveHistoryAs, "run", "run.hst"},
        {Cmd::InputReport, "input.txt", "input.txt"},
        {Cmd::RestartFile, "restart", "restart.pro"},
    };
    for (const Case& c : cases) {
        if (c.chosen)
            prompts.fileChoices.push_back(work.path() + c.chosen);
        // A greyed item would do nothing when triggered, so the test stops rather than reporting a
        // missing file.
        ASSERT_TRUE(action(c.id)->isEnabled()) << c.id;
        // Triggered through its action as a click would be, not through command(), so the frame is
        // not settled between cases.
        action(c.id)->trigger();
        // On failure the boxes shown are printed, so a command that refused says why.
        EXPECT_TRUE(work.exists(c.written)) << c.id << " " << c.written << "\n" << boxes();
    }
}

// The Window menu's arrangements move the children: Tile leaves no two visible windows over each
// other, Cascade staggers them down and to the right.
TEST_F(FrameTest, TileAndCascadeArrangeTheChildren)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    // Only windows that are shown and not minimized take part in the arrangement checks.
    const auto shown = [this] {
        std::vector<QRect> rects;
        for (QMdiSubWindow* w : frame().findChildren<QMdiSubWindow*>())
            if (w->isVisible() && !w->isMinimized())
                rects.push_back(w->geometry());
        return rects;
    };
    action(Cmd::TileWindows)->trigger();
    const std::vector<QRect> tiled = shown();
    // At least three windows, so a layout that only splits two could not pass.
    ASSERT_GE(tiled.size(), 3u);
    // Every pair is checked; QRect::intersects is false for rectangles that only touch along an
    // edge.
    for (std::size_t i = 0; i < tiled.size(); ++i)
        for (std::size_t j = i + 1; j < tiled.size(); ++j)
            EXPECT_FALSE(tiled[i].intersects(tiled[j])) << i << " " << j;

    action(Cmd::CascadeWindows)->trigger();
    std::vector<QRect> cascaded = shown();
    // Sorted by top edge, each later window must lie both lower and further right than the one
    // before it.
    std::sort(cascaded.begin(), cascaded.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    for (std::size_t i = 1; i < cascaded.size(); ++i) {
        EXPECT_GT(cascaded[i].top(), cascaded[i - 1].top());
        EXPECT_GT(cascaded[i].left(), cascaded[i - 1].left());
    }
}

}  // namespace
