// Start-up: the settings, the single-instance guard, the command line's project, and the child
// windows it makes.
#include "tests/app/frame_fixture.h"

#include "app/charts/plot_window.h"
#include "app/diagram/network_diagram_window.h"
#include "app/frame/child_windows.h"
#include "app/frame/path_names.h"
#include "app/frame/standard_layout.h"
#include "app/mdi/placed_sub_window.h"
#include "app/resources/drawing_resources.h"
#include "app/views/list_window.h"
#include "model/listings/reservoir_listing.h"
#include "model/util/start_semaphore.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyleOptionTitleBar>

namespace {

TEST_F(FrameTest, MissingIniStartsWithTheFirstRunFile)
{
    std::filesystem::remove(config.path() + "korvane.ini");
    start();
    EXPECT_EQ(boxes(), "");
    const std::string ini = config.read("korvane.ini");
    EXPECT_NE(ini.find("[Colors]"), std::string::npos);
    EXPECT_NE(ini.find("Frame=0,0,1028,772,-1"), std::string::npos);
}

TEST_F(FrameTest, CorruptIniStopsStartUpWithItsMessage)
{
    config.write("korvane.ini", std::string("[Korvane\x01\x02\x00binary", 17));
    program = StartProgram(QStringList(), &prompts);
    EXPECT_FALSE(program);
    ASSERT_EQ(prompts.boxes().size(), 1u);
    // Which file, and where: the user can then move it away.
    EXPECT_EQ(prompts.boxes()[0].text,
              "An unrecoverable error occurred, reading the initialization file\n" + config.path()
                  + "korvane.ini\nIt is not a settings file (damaged, or binary data). "
                    "Move it away and the program starts with its first-run settings.");
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Error");
    EXPECT_EQ(prompts.boxes()[0].style, BoxOk | BoxIconError);
}

// Placements far off the screen and larger than it (what a damaged settings file held) left a
// blank desktop: they are replaced by the standard layout, with a word to say so, and every window
// is on the screen, within its size.
TEST_F(FrameTest, PlacementsOffTheScreenAreBroughtOntoIt)
{
    writeIni("Frame=30000,30000,62767,62767,0\r\nWells=0,0,32767,32767,0\r\nNodes=20000,-20000,20300,-19800,0\r\n"
             "Network=-5,-5,40000,300,0\r\n");
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Window Layout");
    EXPECT_TRUE(frame().isMaximized());
    const QRect screen = frame().screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame().frameGeometry()))
        << frame().geometry().x() << "," << frame().geometry().y() << " " << frame().geometry().width() << "x"
        << frame().geometry().height();
    // A child may stand over the edge of its area, but no larger than it and never out of reach.
    const QRect childArea(QPoint(0, 0), screen.size().expandedTo(frame().mdiArea()->viewport()->size()));
    for (QWidget* child : {static_cast<QWidget*>(App().wells), static_cast<QWidget*>(App().nodeListing),
                           static_cast<QWidget*>(App().diagram)}) {
        const QRect placed = SubWindowOf(child)->geometry();
        SCOPED_TRACE(child->objectName().toStdString());
        EXPECT_TRUE(childArea.contains(QRect(placed.topLeft(), QSize(112, 27))))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        EXPECT_LE(placed.width(), childArea.width());
        EXPECT_LE(placed.height(), childArea.height());
    }
}

// A frame placed with negative numbers came up a few pixels large with its title bar above the
// screen; placements that fit (the first-run ones on a small screen among them) are kept as they are.
TEST_F(FrameTest, PlacementsThatDoNotFitAreReplacedOnceWithAMessage)
{
    struct Case {
        const char* ini;
        bool replaced;
    } cases[] = {
        {"Frame=-200,-300,-4,-189,0\r\n", true},
        {"Frame=0,0,1028,772,-1\r\nNetwork=0,0,32767,32767,0\r\n", true},
        {"Frame=10,10,700,500,0\r\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        writeIni(c.ini);
        prompts.clearRecord();
        start();
        EXPECT_EQ(prompts.boxes().size(), c.replaced ? 1u : 0u) << boxes();
        const QRect screen = frame().screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(frame().geometry()));
        EXPECT_GE(frame().width(), 480);
        command(Cmd::Exit);
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.replaced) {
            // The next start finds the placements the exit kept, which fit: no word again.
            prompts.clearRecord();
            start();
            EXPECT_TRUE(prompts.boxes().empty()) << boxes();
            command(Cmd::Exit);
            program.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST(BringWithinReach, CutsAChildToItsAreaAndKeepsItsCornerInside)
{
    const QRect area(0, 0, 1000, 700);
    const QSize reach(112, 27);
    const std::pair<QRect, QRect> cases[] = {
        {QRect(30, 40, 800, 500), QRect(30, 40, 800, 500)},         // inside: as it stands
        {QRect(500, 400, 800, 500), QRect(500, 400, 800, 500)},     // over the edge, within reach: kept
        {QRect(0, 0, 32767, 32767), QRect(0, 0, 1000, 700)},        // larger: the area
        {QRect(20000, -20000, 300, 200), QRect(888, 0, 300, 200)},  // out of reach: its corner brought in
    };
    for (const auto& [wanted, placed] : cases)
        EXPECT_EQ(BringWithinReach(wanted, area, reach), placed) << wanted.x() << "," << wanted.y();
}

TEST(FitWithin, MovesAndCutsARectangleOntoTheScreenAndKeepsOneOnIt)
{
    const QRect screen(0, 30, 1000, 700);  // a panel above
    const std::pair<QRect, QRect> cases[] = {
        {QRect(10, 40, 300, 200), QRect(10, 40, 300, 200)},      // on the screen: as it stands
        {QRect(0, 0, 32767, 32767), QRect(0, 30, 1000, 700)},    // larger: the screen
        {QRect(900, 600, 300, 200), QRect(700, 530, 300, 200)},  // over the right and bottom edges
        {QRect(-500, -500, 300, 200), QRect(0, 30, 300, 200)},   // beyond the left and top edges
        {QRect(30000, 40, 5000, 200), QRect(0, 40, 1000, 200)},  // far to the right and wider
    };
    for (const auto& [wanted, fitted] : cases)
        EXPECT_EQ(FitWithin(wanted, screen), fitted) << wanted.x() << "," << wanted.y();
}

TEST_F(FrameTest, SecondCopyStopsWithItsWarning)
{
    CStartSemaphore first;
    ASSERT_TRUE(first.Create(StartSemaphoreName));
    program = StartProgram(QStringList(), &prompts);
    EXPECT_FALSE(program);
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes()[0].text,
              "Another copy of Korvane is already running, Please Close it, then start again.");
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Warning");
    EXPECT_EQ(prompts.boxes()[0].style, BoxOk | BoxIconError);
    EXPECT_TRUE(first.Held());
}

TEST_F(FrameTest, MissingProjectOnTheCommandLineGivesItsMessage)
{
    // The reader says it cannot open the file, then Open offers a lenient retry: Cancel.
    prompts.queueAnswer(AnswerOk);
    prompts.queueAnswer(AnswerCancel);
    const std::string path = work.path() + "no such project.pro";
    start({QString::fromStdString(path)});
    ASSERT_EQ(prompts.boxes().size(), 2u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Open Error");
    EXPECT_NE(prompts.boxes()[0].text.find(path), std::string::npos);
    EXPECT_EQ(prompts.boxes()[1].text,
              "Unable to read data file:\nThe first line is not 'SOURCE KORVANE'\nor the file is corrupt.\n");
    EXPECT_EQ(prompts.boxes()[1].caption, "Korvane Warning");
    EXPECT_EQ(prompts.boxes()[1].style, BoxRetryCancel | BoxIconInformation);
    // Nothing is open, and Save has no file to write over.
    EXPECT_EQ(g_ProjectLoaded, 0);
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_FALSE(action(Cmd::SaveProjectAs)->isEnabled());
}

// The command line's bytes name the file, valid UTF-8 or not (a name written in Latin-1, say).
TEST_F(FrameTest, AProjectNamedInBytesThatAreNotUtf8OpensFromTheCommandLine)
{
    const std::string path = work.path() + "caf\xe9 field.pro";
    std::filesystem::copy_file(ExampleProjectPath("minimal.pro"), path);
    program = StartProgram(std::vector<std::string>{path}, &prompts);
    ASSERT_TRUE(program);
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_ProjectLoaded, 1);
    EXPECT_EQ(g_ProjectPath, path);
}

TEST(ProjectPathArgument, TakesQuotesOffOnlyWhenBothArePresent)
{
    const std::string longPath = "/" + std::string(600, 'd') + "/p.pro";
    const std::pair<std::string, std::string> cases[] = {
        {"\"/data/x.pro\"", "/data/x.pro"},
        {"/data/x.pro", "/data/x.pro"},
        {"\"/data/x.pro", "\"/data/x.pro"},
        {"/data/x.pro\"", "/data/x.pro\""},
        {"\"\"", ""},
        {"\"", "\""},
        {"\"" + longPath + "\"", longPath},
        {longPath, longPath},
    };
    for (const auto& [argument, path] : cases)
        EXPECT_EQ(ProjectPathArgument(argument), path) << argument;
}

TEST_F(FrameTest, QuotedProjectOnTheCommandLineIsOpened)
{
    start({"\"" + QString::fromStdString(ExampleProjectPath("minimal.pro")) + "\""});
    EXPECT_EQ(g_ProjectLoaded, 1);
    EXPECT_EQ(g_ProjectPath, ExampleProjectPath("minimal.pro"));
    EXPECT_GT(g_WellCount, 0);
}

TEST_F(FrameTest, OpeningAProjectMakesTheSevenChildrenInTheirOrder)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    const QList<QMdiSubWindow*> windows = frame().mdiArea()->subWindowList(QMdiArea::CreationOrder);
    const std::pair<const char*, const char*> expected[] = {
        {"WellClass", "Wells"},           {"NodeClass", "Network Listing"},
        {"ResClass", "Reservoirs"},       {"MdiDrawChild", "Network Diagram"},
        {"Plot", "Production History"},   {"MatBalClass", "Material Balance"},
        {"StatusClass", "Status Window"},
    };
    ASSERT_EQ(windows.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(windows[i]->widget()->objectName().toStdString(), expected[i].first);
        EXPECT_EQ(windows[i]->windowTitle().toStdString(), expected[i].second);
        // No close button on any child; a close request only hides it.
        EXPECT_FALSE(windows[i]->windowFlags() & Qt::WindowCloseButtonHint);
        QStyleOptionTitleBar option;
        option.initFrom(windows[i]);
        option.rect = QRect(0, 0, windows[i]->width(), 22);
        option.titleBarFlags = windows[i]->windowFlags();
        option.subControls = QStyle::SC_All;
        EXPECT_TRUE(windows[i]
                        ->style()
                        ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, windows[i])
                        .isEmpty());
    }
    EXPECT_TRUE(windows[5]->isMinimized());
    EXPECT_TRUE(windows[0]->isVisible());
    windows[0]->close();
    EXPECT_FALSE(windows[0]->isVisible());
    EXPECT_EQ(frame().mdiArea()->subWindowList().size(), 7);
    EXPECT_EQ(App().wells->objectName(), "WellClass");
}

}  // namespace

namespace {

// The first run has no settings file, or one that keeps no places of the windows (a few paths
// written by hand): the first project opened is tiled, the listings down the left, the diagram
// over the production chart on the right, the Reservoirs and Status windows along the bottom, on a
// laptop's screen as on a larger one: no window covers another, each lies inside the frame, and
// the diagram is large enough to read.
class FirstRunTest : public FrameTest {
protected:
    void checkTiling(QSize screen, const std::string& settings = {})
    {
        std::filesystem::remove(config.path() + "korvane.ini");
        if (!settings.empty())
            config.write("korvane.ini", settings);
        start();
        frame().showNormal();
        frame().resize(screen);
        QCoreApplication::processEvents();
        openProject(ExampleProjectPath("brackwater_field.pro"));
        ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
        EXPECT_EQ(frame().mdiArea()->activeSubWindow(), SubWindowOf(App().wells));

        const QRect area(QPoint(0, 0), frame().mdiArea()->viewport()->size());
        const std::pair<const char*, QWidget*> windows[] = {
            {"Wells", App().wells},     {"Network Listing", App().nodeListing},    {"Reservoirs", App().reservoirs},
            {"Diagram", App().diagram}, {"Production History", App().historyPlot}, {"Status", App().status},
        };
        for (const auto& [name, child] : windows) {
            SCOPED_TRACE(name);
            const PlacedSubWindow* window = SubWindowOf(child);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(window->isMinimized());
            EXPECT_TRUE(area.contains(window->geometry())) << window->geometry().x() << "," << window->geometry().y();
            for (const auto& [otherName, other] : windows) {
                if (other != child) {
                    EXPECT_FALSE(window->geometry().intersects(SubWindowOf(other)->geometry())) << otherName;
                }
            }
        }
        const QSize diagram = SubWindowOf(App().diagram)->size();
        EXPECT_GE(diagram.width(), FirstRunNarrowestDiagram);
        EXPECT_GE(diagram.height(), area.height() / 3);
        // The Reservoirs window shows its widest row, the wells list included, whole.
        EXPECT_GE(App().reservoirs->viewport()->width(), ReservoirListingChars() * Resources().charWidth);
    }
};

TEST_F(FirstRunTest, TilesTheWindowsOnALaptopScreen) { checkTiling(QSize(1366, 700)); }
TEST_F(FirstRunTest, TilesTheWindowsOnALargerScreen) { checkTiling(QSize(1600, 1000)); }
TEST_F(FirstRunTest, TilesTheWindowsWhenTheSettingsKeepNoPlaces)
{
    checkTiling(QSize(1366, 700), "[Paths]\r\nWorkDir=" + config.path() + "\r\n");
}

}  // namespace
