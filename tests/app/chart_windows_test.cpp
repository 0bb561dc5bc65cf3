// The chart windows in the running program: the live chart following every step of the example,
// a point of it dragged, "Update Plot" drawing the result chart from the plot work file in the full
// form, the result window's placement and the charts' settings kept across a restart, and the
// frame's report, input report and converter commands.
#include "tests/app/frame_fixture.h"

#include "app/charts/chart_control.h"
#include "app/charts/month_axis.h"
#include "app/charts/plot_window.h"
#include "app/charts/rate_history.h"
#include "app/charts/result_chart_window.h"
#include "app/frame/child_windows.h"
#include "app/printing/print_setup.h"
#include "app/qt/file_dialogs.h"
#include "model/util/text_utils.h"
#include "reports/plot/axis_scale.h"
#include "reports/plot/graph_data.h"
#include "reports/plot/plot_items.h"
#include "reports/text/report_selection.h"

#include <QBackingStore>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QImage>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <QValueAxis>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int kGasRatePlotItem = 6;  // "Gas Rate MM/D" of the wells

class ChartWindowsTest : public FrameTest {
protected:
    void openExample()
    {
        start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
        ASSERT_EQ(g_ProjectLoaded, 1);
    }
    void stepMonths(int months)
    {
        g_ToolbarStep = g_StepUnitDays;
        for (int i = 0; i < months; ++i)
            command(Cmd::StepForward);
    }
    // The report selection the graph set-up dialog makes: the first three wells, every step, with
    // their gas rates.
    static void selectThreeWellRates(bool compact)
    {
        g_ReportKind = ReportStandard;
        g_ReportSubject = ReportWells;
        g_ReportFrequency = ReportEveryStep;
        g_ReportItemCount = 3;
        for (int i = 0; i < 3; ++i)
            g_ReportItems[i] = i;
        g_CompactReport = compact ? 1 : 0;
        SetWellPlotItems();
        g_PlotColumnCount = 1;
        g_PlotColumns[0] = kGasRatePlotItem;
    }
    static ChartControl& LiveChart()
    {
        PlotWindow* plot = HistoryPlotWindow();
        EXPECT_TRUE(plot && plot->chart());
        return *plot->chart();
    }
    void TearDown() override
    {
        g_ReportItemCount = 0;
        g_PlotColumnCount = 0;
        g_CompactReport = 0;
        FrameTest::TearDown();
    }
};

TEST_F(ChartWindowsTest, TheLiveChartGrowsByOnePointPerStep)
{
    openExample();
    PlotWindow* plot = HistoryPlotWindow();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->objectName(), "Plot");
    EXPECT_EQ(SubWindowOf(plot)->windowTitle(), "Production History");
    const std::vector<std::string> names = FlaggedItemNames();
    ASSERT_GE(names.size(), 2u);

    for (int step = 1; step <= 24; ++step) {
        stepMonths(1);
        ChartControl& chart = LiveChart();
        ASSERT_EQ(chart.seriesCount(), static_cast<int>(names.size()));
        for (int s = 0; s < chart.seriesCount(); ++s)
            ASSERT_EQ(chart.drawnPoints(s).size(), step) << "series " << s << " after step " << step;
        // The newest point is the rate the forecast recorded at this month.
        const QPointF newest = chart.drawnPoints(0).back();
        EXPECT_DOUBLE_EQ(newest.x(), RateRowMonth(step - 1));
        EXPECT_DOUBLE_EQ(newest.y(), RateValue(0, step - 1));
    }
    // The last row stands at the clock's time in units of 30.42 days, near 24 after 24 months.
    EXPECT_DOUBLE_EQ(RateRowMonth(23), static_cast<double>(g_CurrentTime) / static_cast<double>(g_StepUnitDays));
    EXPECT_NEAR(RateRowMonth(23), 24.0, 0.1);

    ChartControl& chart = LiveChart();
    for (int s = 0; s < chart.seriesCount(); ++s)
        EXPECT_EQ(chart.lineSeries(s)->name().toStdString(), names[static_cast<std::size_t>(s)]);
    EXPECT_EQ(chart.lineSeries(0)->pen().color(), PenOf({-1, 1}, 2).color());
    EXPECT_EQ(chart.lineSeries(1)->pen().color(), PenOf({-1, 2}, 2).color());
    EXPECT_EQ(chart.chart()->title().toStdString(), "brackwater_field.pro");
    EXPECT_EQ(chart.yAxis()->titleText(), "Gas Production Rate (MM/D)");
    EXPECT_EQ(chart.xAxis()->titleText(), "Date (MM/YY)");
    // Months 0 to the last row's and one more, a label every six, reading as the months' dates.
    EXPECT_DOUBLE_EQ(chart.xEnd(), RateRowMonth(23) + 1.0);
    EXPECT_DOUBLE_EQ(chart.xLabelStep(), 6.0);
    EXPECT_EQ(chart.xAxis()->categoriesLabels().front().toStdString(), TimeToMonthYear(0));
    EXPECT_EQ(chart.xAxis()->categoriesLabels().size(), 5);
    // The y axis is the nice scale of the rates: every point lies within it.
    double high = -9999.0;
    double low = 9999.0;
    SeriesValueRange(chart.seriesCount(), 0, 23, high, low);
    const AxisScale scale = NiceAxisScale(static_cast<float>(low), static_cast<float>(high));
    EXPECT_DOUBLE_EQ(chart.yAxis()->min(), scale.minimum);
    EXPECT_DOUBLE_EQ(chart.yAxis()->max(), scale.maximum);

    // A step back takes the newest point off.
    command(Cmd::StepBack);
    EXPECT_EQ(LiveChart().drawnPoints(0).size(), 23);
}

// What the top-level window shows of `widget`: its part of the backing store, as last painted.
QImage ShownPart(QWidget& widget)
{
    QBackingStore* store = widget.window()->backingStore();
    const auto* shown = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (!shown)
        return {};
    const QRect area(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    return shown->copy(area);
}

// A chart covered by another window is not redrawn by the steps taken meanwhile; when it is
// uncovered the user sees what a chart redrawn on every step shows.
TEST_F(ChartWindowsTest, ACoveredChartShowsWhenUncoveredWhatAChartRedrawnEveryStepShows)
{
    openExample();
    PlotWindow* plot = HistoryPlotWindow();
    QMdiSubWindow* sub = SubWindowOf(plot);
    QMdiSubWindow* cover = SubWindowOf(App().wells);
    stepMonths(2);
    cover->setGeometry(sub->geometry().adjusted(-10, -10, 10, 10));
    frame().mdiArea()->setActiveSubWindow(cover);
    QCoreApplication::processEvents();
    ASSERT_TRUE(plot->visibleRegion().isEmpty());

    stepMonths(13);  // across a label of the x axis
    frame().mdiArea()->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    const QImage uncovered = ShownPart(*plot);
    ASSERT_FALSE(uncovered.isNull());

    // Redrawn now, in front.
    plot->refresh();
    plot->repaint();
    plot->chart()->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(uncovered, ShownPart(*plot));
    EXPECT_EQ(LiveChart().drawnPoints(0).size(), 15);
}

TEST_F(ChartWindowsTest, ADraggedPointChangesTheLiveChartUntilItIsDrawnAgain)
{
    openExample();
    stepMonths(6);
    PlacedSubWindow* sub = SubWindowOf(HistoryPlotWindow());
    sub->showNormal();
    sub->resize(800, 500);
    frame().mdiArea()->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    ChartControl& chart = LiveChart();
    chart.chart()->layout()->activate();

    const double before = RateValue(0, 3);
    const std::optional<QPoint> from = chart.pixelOf(0, 3);
    ASSERT_TRUE(from);
    const QPoint to = *from + QPoint(0, -40);
    QTest::mouseMove(chart.viewport(), *from);
    EXPECT_TRUE(HistoryPlotWindow()->hot());
    QTest::mousePress(chart.viewport(), Qt::LeftButton, Qt::NoModifier, *from);
    QTest::mouseMove(chart.viewport(), to);
    QTest::mouseRelease(chart.viewport(), Qt::LeftButton, Qt::NoModifier, to);

    const double dragged = chart.drawnPoints(0)[3].y();
    EXPECT_NEAR(dragged, chart.yValueAtPixel(to.y()), 1e-9);
    EXPECT_GT(dragged, before);
    EXPECT_DOUBLE_EQ(chart.drawnPoints(0)[2].y(), RateValue(0, 2));
    EXPECT_DOUBLE_EQ(RateValue(0, 3), before) << "the rate history itself is not changed";
    // The read-out names the month and the value.
    EXPECT_EQ(frame().toolBar()->message().substr(0, 6), TimeToMonthYear(RateRowMonth(3)) + ":");

    command(Cmd::RepaintAll);
    EXPECT_DOUBLE_EQ(LiveChart().drawnPoints(0)[3].y(), before);
}

TEST_F(ChartWindowsTest, PrintGraphPrintsTheActiveChart)
{
    openExample();
    stepMonths(3);
    ProgramPrinter().setPrinterName(QString());  // no printer: the page becomes a PDF file
    frame().mdiArea()->setActiveSubWindow(SubWindowOf(HistoryPlotWindow()));
    prompts.clearRecord();
    SubWindowOf(HistoryPlotWindow())->resize(700, 400);
    prompts.fileChoices.push_back(work.path() + "history.pdf");
    command(Cmd::Print);
    EXPECT_EQ(LastFileDialogRequest().initial, "brackwater_field - Production History.pdf");
    const std::string pdf = work.read("history.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF"));
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_NE(prompts.boxes()[0].text.find(work.path() + "history.pdf"), std::string::npos);
    // A chart wider than tall is printed on a landscape page.
    const std::size_t box = pdf.find("/MediaBox [");
    ASSERT_NE(box, std::string::npos);
    double left = 0, bottom = 0, right = 0, top = 0;
    ASSERT_EQ(std::sscanf(pdf.c_str() + box, "/MediaBox [%lf %lf %lf %lf", &left, &bottom, &right, &top), 4);
    EXPECT_GT(right - left, top - bottom);
    // The next print of a list is on an upright page again.
    EXPECT_EQ(ProgramPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

// The live chart goes with its project: Close Project leaves nothing of it to see or print, and New
// from an open project leaves no name, dates or curves of the last one. Its title is the file's
// name, after File > Open as after a start with the file.
TEST_F(ChartWindowsTest, TheLiveChartIsClearedWithItsProject)
{
    start();
    const std::string copy = work.path() + "brackwater_field.pro";
    for (const char* name : {"brackwater_field.pro", "deep_well_lift.vfp"})
        std::filesystem::copy_file(ExampleProjectPath(name), work.path() + name,
                                   std::filesystem::copy_options::overwrite_existing);
    for (const int closing : {Cmd::CloseProject, Cmd::NewProject}) {
        SCOPED_TRACE(closing == Cmd::CloseProject ? "Close Project" : "New");
        openProject(copy);
        ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
        PlotWindow* plot = HistoryPlotWindow();
        ASSERT_NE(plot, nullptr);
        SubWindowOf(plot)->showNormal();
        frame().mdiArea()->setActiveSubWindow(SubWindowOf(plot));
        stepMonths(3);
        ASSERT_NE(plot->chart(), nullptr);
        EXPECT_EQ(plot->chart()->chart()->title().toStdString(), "brackwater_field.pro");
        EXPECT_GT(plot->chart()->seriesCount(), 0);

        g_ProjectSaved = 1;  // nothing to ask about
        prompts.clearRecord();
        command(closing);
        ASSERT_EQ(boxes(), "");
        if (closing == Cmd::CloseProject) {
            ASSERT_EQ(g_ProjectLoaded, 0);
            EXPECT_EQ(plot->chart(), nullptr) << "the closed project's chart is still up";
            // Print Graph has nothing to print.
            ProgramPrinter().setPrinterName(QString());
            EXPECT_FALSE(plot->command(Cmd::Print));
            EXPECT_TRUE(prompts.boxes().empty()) << boxes();
        } else {
            ASSERT_EQ(g_ProjectLoaded, 1);
            ChartControl* chart = plot->chart();
            if (chart) {
                EXPECT_EQ(chart->seriesCount(), 0);
                for (int s = 0; s < chart->seriesCount(); ++s)
                    EXPECT_TRUE(chart->drawnPoints(s).isEmpty());
                EXPECT_EQ(chart->chart()->title().toStdString(), "") << "the last project's name";
                EXPECT_LT(chart->xEnd(), 1.0) << "the last project's dates";
            }
            g_ProjectSaved = 1;
            command(Cmd::CloseProject);
        }
    }
}

// Close Project takes every window of the project away, the live chart and the result chart with
// the listings: a click where they stood, a cancelled Open and the next Open find a program that
// goes on, and the chart the next project shows is its own.
TEST_F(ChartWindowsTest, AfterCloseProjectNothingOfTheProjectStaysAndTheProgramGoesOn)
{
    openExample();
    stepMonths(3);
    selectThreeWellRates(false);
    ASSERT_NE(CreateResultChart(), nullptr);
    command(Cmd::UpdatePlot);
    QWidget* area = frame().mdiArea()->viewport();
    std::vector<QRect> stood;
    for (QMdiSubWindow* sub : frame().mdiArea()->subWindowList())
        if (sub->isVisible())
            stood.push_back(sub->geometry());
    ASSERT_GE(stood.size(), 5u);

    g_ProjectSaved = 1;  // nothing to ask about
    command(Cmd::CloseProject);
    ASSERT_EQ(g_ProjectLoaded, 0);
    for (QMdiSubWindow* sub : frame().mdiArea()->subWindowList())
        EXPECT_FALSE(sub->isVisible()) << sub->windowTitle().toStdString() << " is still up";
    EXPECT_EQ(CurrentResultChartWindow(), nullptr);
    for (const QRect& place : stood) {
        EXPECT_EQ(area->childAt(place.center()), nullptr);
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, place.center());
        settle();
    }

    command(Cmd::OpenProject);  // the file dialog cancelled
    EXPECT_EQ(g_ProjectLoaded, 0);
    openProject(ExampleProjectPath("brackwater_field.pro"));
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    EXPECT_TRUE(SubWindowOf(HistoryPlotWindow())->isVisible());
    stepMonths(1);
    ASSERT_NE(HistoryPlotWindow()->chart(), nullptr);
    EXPECT_EQ(HistoryPlotWindow()->chart()->chart()->title().toStdString(), "brackwater_field.pro");

    g_ProjectSaved = 1;
    command(Cmd::NewProject);
    ASSERT_EQ(g_ProjectLoaded, 1);
    if (ChartControl* chart = HistoryPlotWindow()->chart()) {
        EXPECT_EQ(chart->chart()->title().toStdString(), "") << "the last project's name";
    }
    g_ProjectSaved = 1;
}

TEST(FitToPage, FillsThePageKeepingTheShapeCentred)
{
    struct Case {
        QSizeF drawn;
        QRectF page, fitted;
    } cases[] = {
        {{700, 400}, {0, 0, 1400, 1000}, {0, 100, 1400, 800}},                              // as wide as the page
        {{400, 700}, {0, 0, 1400, 1000}, {414.2857142857143, 0, 571.4285714285714, 1000}},  // as tall
        {{100, 50}, {10, 20, 200, 100}, {10, 20, 200, 100}},  // the same shape: the whole page
        {{0, 50}, {0, 0, 200, 100}, {0, 0, 200, 100}},        // nothing drawn: the page
    };
    for (const Case& c : cases) {
        const QRectF fitted = FitToPage(c.drawn, c.page);
        EXPECT_NEAR(fitted.x(), c.fitted.x(), 1e-9);
        EXPECT_NEAR(fitted.y(), c.fitted.y(), 1e-9);
        EXPECT_NEAR(fitted.width(), c.fitted.width(), 1e-9);
        EXPECT_NEAR(fitted.height(), c.fitted.height(), 1e-9);
    }
}

TEST_F(ChartWindowsTest, UpdatePlotDrawsTheResultChartFromAFullReport)
{
    openExample();
    stepMonths(12);
    EXPECT_FALSE(action(Cmd::UpdatePlot)->isEnabled()) << "greyed until a result chart exists";
    selectThreeWellRates(true);
    g_ReportPath = "/kept/report.xls";

    // The graph set-up dialog makes the result chart with its first plot.
    ASSERT_NE(CreateResultChart(), nullptr);
    EXPECT_TRUE(action(Cmd::UpdatePlot)->isEnabled());
    command(Cmd::UpdatePlot);

    EXPECT_EQ(g_ReportPath, "/kept/report.xls");
    EXPECT_EQ(g_CompactReport, 1) << "the report settings are kept";
    const std::string scratch = work.read("scratch");
    EXPECT_NE(scratch.find("------\t"), std::string::npos) << "the plot work file is in the full form";

    ResultChartWindow* window = CurrentResultChartWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "MDIGraph");
    PlacedSubWindow* sub = SubWindowOf(window);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle().toStdString(), g_ProjectPath + " Results");
    // The first run's placement, 10,10 to 400,200, opens at its place but large enough to read.
    EXPECT_EQ(sub->geometry(), QRect(10, 10, 720, 460));

    ChartControl& chart = *window->chart();
    ASSERT_EQ(chart.seriesCount(), 3);
    for (int s = 0; s < 3; ++s) {
        const ChartSeries& loaded = *g_ChartSeries[s];
        ASSERT_GT(loaded.pointCount, 0);
        EXPECT_EQ(chart.lineSeries(s)->name().toStdString(),
                  std::string(FieldText(g_WellBlock->name[s])) + ":Gas Rate MM/D");
        const QList<QPointF> points = chart.drawnPoints(s);
        ASSERT_EQ(points.size(), loaded.pointCount);
        for (int p = 0; p < loaded.pointCount; ++p) {
            EXPECT_DOUBLE_EQ(points[p].x(), loaded.x[p]);
            EXPECT_DOUBLE_EQ(points[p].y(), loaded.y[p]);
        }
    }
    EXPECT_EQ(chart.yAxis()->titleText(), "Gas Rate MM/D");
    EXPECT_EQ(chart.lineSeries(0)->pen().color(), PenOf({-1, 0}, 2).color());
    const double lastX = g_ChartSeries[0]->x[g_ChartSeries[0]->pointCount - 1];
    EXPECT_DOUBLE_EQ(chart.xEnd(), lastX + 1.0);
    EXPECT_DOUBLE_EQ(chart.xLabelStep(), XLabelStep(lastX + 1.0));
    EXPECT_EQ(chart.xAxis()->categoriesLabels().front().toStdString(), MonthsToMonthYear(0));
}

// The result chart brings the graph menus, whatever its object name; the production-history
// chart, a chart as well, keeps the main ones.
TEST_F(ChartWindowsTest, TheResultChartBringsTheGraphMenus)
{
    openExample();
    stepMonths(3);
    selectThreeWellRates(false);
    ASSERT_NE(CreateResultChart(), nullptr);
    ResultChartWindow* result = CurrentResultChartWindow();
    ASSERT_NE(result, nullptr);
    result->setObjectName("Renamed");
    frame().mdiArea()->setActiveSubWindow(SubWindowOf(HistoryPlotWindow()));
    EXPECT_EQ(action(Cmd::Print)->text().toStdString(), "&Print Graph");
    frame().mdiArea()->setActiveSubWindow(SubWindowOf(result));
    EXPECT_EQ(action(Cmd::Print)->text().toStdString(), "Print");
    frame().mdiArea()->setActiveSubWindow(SubWindowOf(HistoryPlotWindow()));
    EXPECT_EQ(action(Cmd::Print)->text().toStdString(), "&Print Graph");
}

TEST_F(ChartWindowsTest, TheResultWindowClosesWithTheProjectAndKeepsItsPlace)
{
    openExample();
    stepMonths(3);
    selectThreeWellRates(false);
    ASSERT_NE(CreateResultChart(), nullptr);
    command(Cmd::UpdatePlot);
    PlacedSubWindow* sub = SubWindowOf(CurrentResultChartWindow());
    ASSERT_NE(sub, nullptr);
    sub->setGeometry(30, 40, 800, 500);
    command(Cmd::CloseProject);
    EXPECT_EQ(CurrentResultChartWindow(), nullptr);
    const WindowPlacement& saved = g_WindowPlacements[static_cast<std::size_t>(PlacedWindow::ApplicationGraph)];
    EXPECT_EQ(saved, (WindowPlacement{30, 40, 830, 540, 0}));
    EXPECT_TRUE(work.exists("krvn1.cht"));
    // The live chart goes with the project.
    EXPECT_EQ(HistoryPlotWindow()->chart(), nullptr);

    // The next result chart opens where this one was.
    openProject(ExampleProjectPath("brackwater_field.pro"));
    ASSERT_NE(CreateResultChart(), nullptr);
    EXPECT_EQ(SubWindowOf(CurrentResultChartWindow())->geometry(), QRect(30, 40, 800, 500));
}

TEST_F(ChartWindowsTest, TheChartsSettingsAreSavedAtExitAndTheNextLiveChartAppliesThem)
{
    openExample();
    stepMonths(2);
    LiveChart().setSettings({false, LegendSide::Bottom, true, true, 3});
    command(Cmd::Exit);
    ASSERT_TRUE(frame().shutDown());
    ASSERT_TRUE(work.exists("krvn.cht"));
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    openExample();
    stepMonths(1);
    EXPECT_EQ(LiveChart().settings(), (ChartSettings{false, LegendSide::Bottom, true, true, 3}));
}

TEST_F(ChartWindowsTest, InputReportIsWrittenAndShownWhenTheUserSaysYes)
{
    openExample();
    const std::string path = work.path() + "input report.txt";
    prompts.clearRecord();
    prompts.fileChoices.push_back(path);
    prompts.queueAnswer(AnswerYes);
    command(Cmd::InputReport);
    EXPECT_EQ(LastFileDialogRequest().title, "Save Korvane Input Report File");
    ASSERT_EQ(LastFileDialogRequest().filters.size(), 2u);
    EXPECT_EQ(LastFileDialogRequest().filters[0].second, "*.doc;*.txt");
    EXPECT_EQ(g_ReportPath, path);
    EXPECT_NE(work.read("input report.txt").find(FieldText(g_WellBlock->name[0])), std::string::npos);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Input Report Options");
    EXPECT_EQ(
        prompts.boxes()[0].text,
        path + " has been created successfully\nDo you want to view the report now with the desktop's text viewer?\n");
    EXPECT_EQ(prompts.boxes()[0].style, BoxYesNo);
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].program, "xdg-open");
    EXPECT_EQ(launcher.launches[0].arguments, (std::vector<std::string>{path}));

    // No: nothing is started. Cancel in the file dialog: nothing is written.
    prompts.fileChoices.push_back(work.path() + "second.txt");
    prompts.queueAnswer(AnswerNo);
    command(Cmd::InputReport);
    EXPECT_TRUE(work.exists("second.txt"));
    EXPECT_EQ(launcher.launches.size(), 1u);
    command(Cmd::InputReport);
    EXPECT_EQ(g_ReportPath, work.path() + "second.txt");
}

TEST_F(ChartWindowsTest, SaveReportAddsRptAndWritesTheSelectedReport)
{
    openExample();
    stepMonths(2);
    selectThreeWellRates(false);
    prompts.fileChoices.push_back(work.path() + "wells");
    command(Cmd::SaveReport);
    EXPECT_EQ(LastFileDialogRequest().title, "Save Korvane Report File");
    EXPECT_EQ(g_ReportPath, work.path() + "wells.rpt");
    EXPECT_NE(work.read("wells.rpt").find(FieldText(g_WellBlock->name[2])), std::string::npos);
}

TEST_F(ChartWindowsTest, TheConvertersWorkInTheFolderOfTheLastFileDialog)
{
    start();
    g_DataPath = work.path();
    const std::string keys = "FIELD A         RES1    ZONE7     W-101     ";
    work.write("pro2.prn", keys + "12.5\r\n" + std::string(keys.size(), ' ') + "13.0\r\n");
    command(Cmd::ConvertPrnReport);
    EXPECT_EQ(work.read("pro2a.txt"), keys + "12.5\r\n" + keys + "13.0\r\n");
    std::filesystem::remove(work.path() + "pro2a.txt");

    // Utilities: the production listing named in Files.in, then pro2.prn again.
    work.write("Files.in", "listing.txt converted.txt\n");
    work.write("listing.txt", "\r\n");
    command(Cmd::Utilities);
    EXPECT_TRUE(work.exists("converted.txt"));
    EXPECT_TRUE(work.exists("pro2a.txt"));
    EXPECT_TRUE(action(Cmd::Utilities)->isEnabled());
}

// Both converters put the lines they cannot use into one bad-line file, the second after the
// first's, and the user is told where it is.
TEST_F(ChartWindowsTest, UtilitiesKeepTheBadLinesOfBothConvertersAndSayWhere)
{
    start();
    g_DataPath = work.path();
    work.write("Files.in", "listing.txt converted.txt\n");
    work.write("listing.txt", "0     1003\n");             // too short to hold a status: a bad line
    work.write("pro2.prn", "FIELD A\r\n\r\nFIELD B\r\n");  // an empty line: a bad line
    prompts.clearRecord();
    command(Cmd::Utilities);
    EXPECT_EQ(work.read("badlines.txt"), "1 bad>0     1003\nlast>\n2 bad>\nlast>FIELD A\n");
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Reports");
    EXPECT_NE(prompts.boxes()[0].text.find(work.path() + "badlines.txt"), std::string::npos) << prompts.boxes()[0].text;

    // pro2.prn alone starts the file afresh.
    prompts.clearRecord();
    command(Cmd::ConvertPrnReport);
    EXPECT_EQ(work.read("badlines.txt"), "2 bad>\nlast>FIELD A\n");
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();

    // No bad lines, no box.
    work.write("pro2.prn", "FIELD A\r\nFIELD B\r\n");
    prompts.clearRecord();
    command(Cmd::ConvertPrnReport);
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();
}

}  // namespace
