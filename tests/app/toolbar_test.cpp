// The toolbar: its read-outs, the step cell (a negative step is refused), the step buttons against
// the headless core, the DATE records of forward steps, the iteration status line posted once per
// solve, and the tool buttons.
#include "tests/app/frame_fixture.h"

#include "app/diagram/network_diagram_window.h"
#include "app/frame/child_windows.h"
#include "app/toolbar/forecast_runner.h"
#include "app/toolbar/tool_button.h"
#include "app/views/list_window.h"
#include "engine/forecast/engine_store_hooks.h"
#include "engine/logs/run_logs.h"
#include "engine/network/solve_control.h"
#include "model/commands/open_project.h"
#include "model/files/project_reader.h"
#include "model/history/history_records.h"
#include "model/listings/grid_commit.h"
#include "model/listings/toolbar_texts.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"

#include <QEnterEvent>

#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace {

TEST(ToolBarTexts, ToolButtonNames)
{
    EXPECT_EQ(ToolButtonName(Cmd::ToolMove), "Move Nodes      ");
    EXPECT_EQ(ToolButtonName(Cmd::ToolZoomOut), "Zoom Out        ");
    EXPECT_EQ(ToolButtonName(Cmd::ToolLast), "");
}

class ToolBarTest : public FrameTest {
protected:
    ToolBarStrip& bar() const { return *frame().toolBar(); }
    void type(const char* keys) { QTest::keyClicks(&bar(), keys); }
    void key(Qt::Key k) { QTest::keyClick(&bar(), k); }
    int dateRecords() const
    {
        int count = 0;
        for (int i = 0; i < g_HistoryCount; ++i)
            count += HistoryRecordText(i).starts_with("DATE ") ? 1 : 0;
        return count;
    }
};

TEST_F(ToolBarTest, StepCellTakesDigitsAndRefusesANegativeStep)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    bar().setFocus();
    type("12");
    key(Qt::Key_Backspace);
    type("3");
    EXPECT_EQ(bar().editText(), "13");
    EXPECT_TRUE(bar().editPending());
    key(Qt::Key_Return);
    EXPECT_FALSE(bar().editPending());
    EXPECT_FLOAT_EQ(g_ToolbarStep, 13 * g_StepUnitDays);
    EXPECT_EQ(bar().stepCellText(), "  13");
    EXPECT_EQ(g_DateRecordDue, 1);
    EXPECT_TRUE(bar().stepForwardButton()->isEnabled());
    EXPECT_FLOAT_EQ(g_CurrentTime, 0.0f);  // Enter re-solves the present time only

    type("-2");
    key(Qt::Key_Return);
    EXPECT_FLOAT_EQ(g_ToolbarStep, 13 * g_StepUnitDays);
    EXPECT_EQ(bar().message(), "A step cannot be negative");
    EXPECT_EQ(bar().stepCellText(), "  13");
}

// Opening a project brings the Wells window to the front; the keyboard stays with the step cell,
// so that a step typed next is not written into a Wells cell (a "1" there relinks the well).
TEST_F(ToolBarTest, TheKeyboardStaysWithTheStepCellWhenAProjectOpens)
{
    start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
    EXPECT_EQ(frame().focusWidget(), &bar());
    for (int id : {Cmd::ReloadProject, Cmd::NewProject}) {
        App().wells->setFocus();
        command(id);
        EXPECT_EQ(frame().focusWidget(), &bar()) << id;
    }
}

TEST_F(ToolBarTest, TwelveStepsForwardAndThreeBackMatchTheHeadlessCore)
{
    const std::string project = ExampleProjectPath("brackwater_field.pro");
    start({QString::fromStdString(project)});
    ASSERT_EQ(g_ProjectLoaded, 1);
    bar().setFocus();
    type("1");
    key(Qt::Key_Return);
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(bar().stepForwardButton(), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(bar().stepBackButton(), Qt::LeftButton);
    const float guiTime = g_CurrentTime;
    const int guiStep = g_StepNumber;
    EXPECT_NEAR(guiTime, 9 * 30.42, 2.0);
    EXPECT_EQ(dateRecords(), 9);  // each month reached; those of the steps undone are cut away
    program.reset();

    // The same in the core alone.
    TempFolder headless;
    RestoreSettingDefaults();
    g_WorkDir = headless.path();
    const StoreHooks previous = SetStoreHooks({});
    InstallEngineStoreHooks();
    InstallForecastHooks();
    AllocateDataStore();
    NewProjectData();
    ResetRunState();
    ClearStepBack();
    {
        RecordingUiServices ui;
        ScopedUiServices scoped(ui);
        g_NetworkChanged = 1;
        g_ProjectPath = project;
        ASSERT_EQ(OpenProjectCommand(0), 1);
        // Enter in the step cell re-solved the present time.
        g_StepLength = 0.0f;
        RunForecast();
        for (int i = 0; i < 12; ++i) {
            g_StepLength = g_StepUnitDays;
            RunForecast();
        }
        for (int i = 0; i < 3; ++i) {
            g_StepLength = -g_StepUnitDays;
            RunForecast();
        }
    }
    EXPECT_FLOAT_EQ(g_CurrentTime, guiTime);
    EXPECT_EQ(g_StepNumber, guiStep);
    CloseRunLogs();
    ReleaseDataStore();
    SetStoreHooks(previous);
    for (const std::string name : {"korvane.owl", "korvane.orv", "korvane.o01", "korvane.o02", "korvane.mba"}) {
        const std::string gui = work.read(name);
        EXPECT_FALSE(gui.empty()) << name;
        EXPECT_EQ(gui.size(), headless.read(name).size()) << name;
        EXPECT_TRUE(gui == headless.read(name)) << name << " differs from the headless run";
    }
}

// "=>" answers as soon as the cell holds a length: a click takes the typed text as Return does; a
// cell holding none keeps it grey, and a length refused is said on the strip and steps nothing.
TEST_F(ToolBarTest, TheStepButtonTakesATypedLengthAtOnce)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    auto* forward = bar().findChild<QPushButton*>("id900");
    ASSERT_NE(forward, nullptr);
    g_ToolbarStep = 0.0f;
    bar().updateStepButtons();
    EXPECT_FALSE(forward->isEnabled());
    bar().setFocus();
    type("2");
    EXPECT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_FLOAT_EQ(g_ToolbarStep, 2 * g_StepUnitDays);
    EXPECT_GT(g_CurrentTime, 55.0f);  // two months stepped
    const float reached = g_CurrentTime;

    key(Qt::Key_Backspace);
    type("99999");
    EXPECT_FALSE(forward->isEnabled()) << "more than a hundred years is no length";
    key(Qt::Key_Return);
    EXPECT_FLOAT_EQ(g_CurrentTime, reached);
    EXPECT_FLOAT_EQ(g_ToolbarStep, 2 * g_StepUnitDays);
    type("1x3");
    EXPECT_FALSE(forward->isEnabled());
    command(Cmd::StepForward);
    EXPECT_FLOAT_EQ(g_CurrentTime, reached) << "a refused length steps nothing";
    EXPECT_FLOAT_EQ(g_ToolbarStep, 2 * g_StepUnitDays);
}

// The step cell steps what it shows. Month steps go from month end to month end, so a month step
// is whole: "2.5" (which stepped 3 months) is refused and "3" steps three month ends. In days a
// step of "2.5" moves 2.5 days, and "0.4" (which moved no time) is refused.
TEST_F(ToolBarTest, TheStepCellStepsWhatItShows)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    ASSERT_EQ(g_TimeStepsSizeIndex, 0);
    bar().setFocus();
    type("2");
    key(Qt::Key_Return);
    type("2.5");
    key(Qt::Key_Return);
    EXPECT_EQ(bar().message(), "A step of 2.5 months is no whole number: steps go from month end to month end");
    EXPECT_EQ(bar().stepCellText(), "   2");
    command(Cmd::StepForward);
    UpdateCurrentDate(g_CurrentTime);
    const CalendarDate from = g_CurrentDate;
    type("3");
    command(Cmd::StepForward);
    UpdateCurrentDate(g_CurrentTime);
    EXPECT_EQ((g_CurrentDate.year * 12 + g_CurrentDate.month) - (from.year * 12 + from.month), 3)
        << "three month ends on";
    EXPECT_EQ(bar().stepCellText(), "   3");
    program.reset();

    writeIni("TimeStepsSizeIndex=1\r\n");
    g_CurrentTime = 0.0f;
    g_ToolbarStep = 0.0f;
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    ASSERT_EQ(g_TimeStepsSizeIndex, 1);
    bar().setFocus();
    type("0.4");
    key(Qt::Key_Return);
    EXPECT_EQ(bar().message(), "A step of 0.4 is shorter than half a step and moves no time");
    type("2.5");
    key(Qt::Key_Return);
    EXPECT_EQ(bar().stepCellText(), " 2.5");
    const float before = g_CurrentTime;
    command(Cmd::StepForward);
    EXPECT_FLOAT_EQ(g_CurrentTime - before, 2.5f) << "the step moves the days the cell shows";
    EXPECT_EQ(bar().stepCellText(), " 2.5");
}

// A zero step moves no time and so records no date: at the start date the history keeps none.
TEST_F(ToolBarTest, AZeroStepWarnsAndWritesNoDateRecord)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    const int before = dateRecords();
    command(Cmd::StepForward);
    command(Cmd::StepForward);
    ASSERT_EQ(prompts.boxes().size(), 2u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].text, ZeroStepWarning);
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Warning");
    EXPECT_EQ(dateRecords(), before);
    EXPECT_FLOAT_EQ(g_CurrentTime, 0.0f);
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForward);
    EXPECT_EQ(dateRecords(), before + 1);
}

// After N monthly steps and k steps back, the history's DATE records are those of the times the
// run still reaches: the time stepped back to keeps its record, however long the run.
TEST_F(ToolBarTest, StepsBackKeepTheDateRecordsOfTheStepsThatRemain)
{
    struct Case {
        int steps, backs;
    };
    start();
    // A copy: the next open may ask to save the run stepped back to time 0.
    for (const char* name : {"brackwater_field.pro", "deep_well_lift.vfp"})
        std::filesystem::copy_file(ExampleProjectPath(name), work.path() + name,
                                   std::filesystem::copy_options::overwrite_existing);
    for (const Case c : {Case{1, 1}, Case{9, 3}, Case{20, 1}, Case{21, 2}, Case{120, 3}}) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps, " + std::to_string(c.backs) + " back");
        g_ProjectSaved = 1;
        openProject(work.path() + "brackwater_field.pro");
        ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
        g_HistoryCount = 0;  // the records of this run only
        g_ToolbarStep = g_StepUnitDays;
        std::vector<std::string> dates;  // the DATE records in step order
        for (int i = 0; i < c.steps; ++i)
            command(Cmd::StepForward);
        for (int i = 0; i < g_HistoryCount; ++i)
            if (HistoryRecordText(i).starts_with("DATE "))
                dates.push_back(HistoryRecordText(i));
        ASSERT_EQ(dates.size(), static_cast<std::size_t>(c.steps));
        for (int i = 0; i < c.backs; ++i)
            command(Cmd::StepBack);
        std::vector<std::string> kept;
        for (int i = 0; i < g_HistoryCount; ++i)
            if (HistoryRecordText(i).starts_with("DATE "))
                kept.push_back(HistoryRecordText(i));
        EXPECT_EQ(kept, std::vector<std::string>(dates.begin(), dates.end() - c.backs));
    }
}

TEST_F(ToolBarTest, AFullHistoryTakesNoMoreDateRecords)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    g_ToolbarStep = g_StepUnitDays;
    while (g_HistoryCount < kMaxHistoryRecords)
        AppendHistoryRecord("RESOLVE");
    command(Cmd::StepForward);
    EXPECT_GT(g_CurrentTime, 0.0f);
    EXPECT_EQ(g_HistoryCount, kMaxHistoryRecords);
    EXPECT_EQ(HistoryRecordText(kMaxHistoryRecords - 1), "RESOLVE");
}

// A solve that took five passes, and that asks for a second solve while it runs (as a box's
// handler or a repaint might): the second is refused.
int g_solves = 0;
void FivePassSolve()
{
    ++g_solves;
    RunForecastFromUi();
    g_SolveControl.iteration = 5;
    g_SolveControl.restartTotal = 0;
}

TEST_F(ToolBarTest, IterationStatusLineIsPostedOncePerSolveAndNeverByPainting)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    g_ToolbarStep = g_StepUnitDays;
    auto iterationLines = [] {
        int count = 0;
        for (int i = 0; i < g_StatusMessages->count; ++i)
            count +=
                std::string(g_StatusMessages->line[i]).find("settled after 5 iterations") != std::string::npos ? 1 : 0;
        return count;
    };
    const ForecastSolver engine = SetForecastSolver(FivePassSolve);
    g_solves = 0;
    command(Cmd::StepForward);
    EXPECT_EQ(g_solves, 1);
    EXPECT_EQ(iterationLines(), 1);
    EXPECT_EQ(bar().iterationFieldText(), "5 iterations");
    for (int i = 0; i < 5; ++i)
        bar().grab();
    bar().repaint();
    EXPECT_EQ(iterationLines(), 1);
    command(Cmd::StepForward);
    EXPECT_EQ(iterationLines(), 2);
    SetForecastSolver(engine);
}

TEST_F(ToolBarTest, ToolButtonsShowWithTheDiagramAndNameThemselves)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    ToolButton* move = bar().toolButton(0);
    EXPECT_EQ(move->objectName(), "id904");
    EXPECT_EQ(move->geometry(), QRect(650, 1, 20, 21));
    EXPECT_EQ(bar().toolButton(10)->geometry(), QRect(850, 1, 20, 21));
    EXPECT_EQ(bar().stepBackButton()->geometry(), QRect(200, 1, 22, 18));
    EXPECT_EQ(bar().stepForwardButton()->geometry(), QRect(296, 1, 22, 18));

    frame().mdiArea()->setActiveSubWindow(SubWindowOf(App().diagram));
    EXPECT_TRUE(move->isVisibleTo(&bar()));
    EXPECT_TRUE(frame().action(Cmd::MoveMode)->isVisible());  // the network menu set
    frame().mdiArea()->setActiveSubWindow(SubWindowOf(App().wells));
    EXPECT_FALSE(move->isVisibleTo(&bar()));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(655, 6));
    QCoreApplication::sendEvent(bar().toolButton(1), &enter);
    EXPECT_EQ(bar().message(), "Connect Nodes   ");

    command(Cmd::ToolConnect);
    EXPECT_TRUE(bar().toolButton(1)->pressedFlag());
    command(Cmd::ToolZoomOut);  // zooms out, then back to moving
    EXPECT_TRUE(bar().toolButton(0)->pressedFlag());
    EXPECT_FALSE(bar().toolButton(1)->pressedFlag());
}

// With no project the strip shows nothing to read and no tool to use: no memory count, and no
// diagram tools though the diagram was the active window when its project closed.
TEST_F(ToolBarTest, WithNoProjectTheStripIsBlank)
{
    auto inkLeftOfTools = [this] {
        const QImage image = bar().grab().toImage();
        int ink = 0;
        for (int x = 0; x < ToolBarLayout::ToolButtonX; ++x)
            for (int y = 0; y < CaptionHeight; ++y)
                ink += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        return ink;
    };
    start();
    EXPECT_EQ(inkLeftOfTools(), 0);
    EXPECT_FALSE(bar().toolButton(0)->isVisibleTo(&bar()));

    openProject(ExampleProjectPath("minimal.pro"));
    frame().mdiArea()->setActiveSubWindow(SubWindowOf(App().diagram));
    EXPECT_TRUE(bar().toolButton(0)->isVisibleTo(&bar()));
    EXPECT_GT(inkLeftOfTools(), 0);

    command(Cmd::CloseProject);
    settle();
    EXPECT_EQ(inkLeftOfTools(), 0);
    for (int i = 0; i < ToolBarLayout::ToolButtonCount; ++i)
        EXPECT_FALSE(bar().toolButton(i)->isVisibleTo(&bar())) << i;
}

TEST_F(ToolBarTest, StepCellIsDrawnGreenOnBlack)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    g_ToolbarStep = 12 * g_StepUnitDays;
    const QImage image = bar().grab().toImage();
    int green = 0;
    for (int x = 268; x < 295; ++x)
        for (int y = 3; y < 18; ++y) {
            const QColor c = image.pixelColor(x, y);
            green += c.green() > 128 && c.red() < 100 && c.blue() < 100 ? 1 : 0;
        }
    EXPECT_GT(green, 5);
    EXPECT_EQ(image.pixelColor(290, 16), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 23), QColor(Qt::black));  // the line under the strip
}

// The date field's longest text ("11/25/2025, 1000000 minutes", 27 characters) stays clear of
// the field's frame: the pixels just inside the frame's right edge are the field's own grey.
TEST_F(ToolBarTest, TheDateTextStaysClearOfItsFrame)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    constexpr double kMinutesPerDay = 1440.0;
    g_TimeStepsSizeIndex = 3;
    g_StepUnitDays = static_cast<float>(1.0 / kMinutesPerDay);
    g_CurrentTime = static_cast<float>(1.0e6 / kMinutesPerDay);
    ASSERT_EQ(bar().dateFieldText().size(), 27u) << bar().dateFieldText();
    bar().refreshStatus();
    const QImage image = bar().grab().toImage();
    SCOPED_TRACE(bar().dateFieldText());
    const int frameRight = ToolBarLayout::StepBackX - ToolBarLayout::DateFieldGap;
    const QColor grey = image.pixelColor(frameRight - 1, ToolBarLayout::FieldTop + 2);
    for (int x = frameRight - 2; x < frameRight; ++x)
        for (int y = ToolBarLayout::FieldTop + 2; y < ToolBarLayout::FieldBottom - 1; ++y)
            EXPECT_EQ(image.pixelColor(x, y), grey) << x << "," << y;
    // The text itself is drawn, up to its last letter.
    int ink = 0;
    for (int x = frameRight - 10; x < frameRight - 2; ++x)
        for (int y = ToolBarLayout::FieldTop + 2; y < ToolBarLayout::FieldBottom - 1; ++y)
            ink += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    EXPECT_GT(ink, 3);
}

}  // namespace

namespace {

// The dark pixels of the iteration field: its read-out drawn, or nothing.
int IterationFieldInk(const QImage& image)
{
    int ink = 0;
    for (int x = ToolBarLayout::MessageX; x < ToolBarLayout::IterationFieldRight - 1; ++x)
        for (int y = ToolBarLayout::FieldTop + 2; y < ToolBarLayout::FieldBottom - 1; ++y)
            ink += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    return ink;
}

TEST_F(ToolBarTest, TheIterationCountIsShownAfterEveryStep)
{
    start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
    bar().setFocus();
    type("1");
    key(Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        bar().showMessage("      Link To   ", false);  // a column label left on the strip
        QTest::mouseClick(bar().stepForwardButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar().message(), "");
        EXPECT_NE(bar().iterationFieldText().find("iter"), std::string::npos) << bar().iterationFieldText();
        EXPECT_GT(IterationFieldInk(bar().grab().toImage()), 20) << bar().iterationFieldText();
    }
}

}  // namespace
