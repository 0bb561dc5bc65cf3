// The charting component on its own, rendered offscreen: each series drawn in its pen at its own x
// values, the x labels at their steps, pixel and value conversions, a dragged point, the line
// attribute sequence and the settings file.
#include "app/charts/chart_control.h"
#include "app/charts/chart_pens.h"
#include "app/charts/month_axis.h"
#include "reports/plot/chart_settings.h"
#include "tests/platform/temp_folder.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A shown chart filling an 800 x 600 window, laid out.
struct ShownChart {
    ShownChart()
    {
        parent.resize(kWidth, kHeight);
        chart = ChartControl::create(&parent, QRect(0, 0, kWidth, kHeight), 1234);
        parent.show();
        QCoreApplication::processEvents();
    }
    void layOut() const
    {
        chart->chart()->layout()->activate();
        QCoreApplication::processEvents();
    }
    // The pixel of a value of `series`, in the chart window.
    QPoint pixelAt(QPointF value, int series) const
    {
        layOut();
        const QPointF position = chart->chart()->mapToPosition(value, chart->lineSeries(series));
        return chart->mapFromScene(chart->chart()->mapToScene(position));
    }
    QWidget parent;
    ChartControl* chart = nullptr;
};

// Two series of three points, each with x values of its own.
void FillTwoSeries(ChartControl& chart)
{
    chart.setSeriesCount(2);
    chart.setSeriesPoints(0, {0, 10, 20}, {10, 50, 20});
    chart.setSeriesPoints(1, {5, 12, 30}, {80, 60, 70});
    chart.setSeriesPen(0, {-1, 1});
    chart.setSeriesPen(1, {-1, 2});
    chart.setYRange(0, 100);
    chart.setXRange(31, 6);
}

int ColourDistance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The colour nearest `wanted` within two pixels of `at`, by its distance.
int NearestColourDistance(const QImage& image, QPoint at, QColor wanted)
{
    int best = 1000;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.rect().contains(at + QPoint(dx, dy)))
                best = std::min(best, ColourDistance(image.pixelColor(at + QPoint(dx, dy)), wanted));
    return best;
}

TEST(ChartControl, EachSeriesIsDrawnInItsPenAtItsOwnXValues)
{
    ShownChart shown;
    FillTwoSeries(*shown.chart);
    const QColor blue = PenOf({-1, 1}, 2).color();
    const QColor red = PenOf({-1, 2}, 2).color();
    ASSERT_NE(blue, red);

    // Halfway along each series' first segment, at values only that series passes through.
    const QPoint onFirst = shown.pixelAt({5, 30}, 0);
    const QPoint onSecond = shown.pixelAt({8.5, 70}, 1);
    const QImage image = shown.chart->grab().toImage();
    EXPECT_LT(NearestColourDistance(image, onFirst, blue), 40);
    EXPECT_LT(NearestColourDistance(image, onSecond, red), 40);
    EXPECT_GT(NearestColourDistance(image, onFirst, red), 100);
    // Where neither passes (the second series starts at x 5, not 0) no pen is drawn.
    const QPoint empty = shown.pixelAt({1, 78}, 1);
    EXPECT_GT(NearestColourDistance(image, empty, red), 100);
    EXPECT_GT(NearestColourDistance(image, empty, blue), 100);

    EXPECT_EQ(shown.chart->drawnPoints(0), (QList<QPointF>{{0, 10}, {10, 50}, {20, 20}}));
    EXPECT_EQ(shown.chart->drawnPoints(1), (QList<QPointF>{{5, 80}, {12, 60}, {30, 70}}));
}

TEST(ChartControl, PointsNotGivenAreNotDrawnAndEachSeriesKeepsItsCount)
{
    ShownChart shown;
    ChartControl& chart = *shown.chart;
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    chart.setSeriesCount(3);
    chart.setSeriesPoints(0, {0, 1, 2, 3}, {0, 1, 2, 3});
    // The second series has one point: its second has no x, its third no y.
    chart.setSeriesPoints(1, {2}, {7, 8});
    chart.setSeriesPoints(2, {1, 2, 3, 4}, {5, kNone, 6, std::numeric_limits<double>::infinity()});
    EXPECT_EQ(chart.drawnPoints(0).size(), 4);
    EXPECT_EQ(chart.drawnPoints(1), (QList<QPointF>{{2, 7}}));
    EXPECT_EQ(chart.drawnPoints(2), (QList<QPointF>{{1, 5}, {3, 6}}));
    // A point after one not drawn keeps its index.
    EXPECT_EQ(chart.pixelOf(2, 1), std::nullopt);
    EXPECT_TRUE(chart.pixelOf(2, 2));

    // One point changed, the rest kept.
    chart.setPointValue(0, 2, 9);
    chart.setPointValue(5, 0, 1);  // no such series: ignored
    chart.setPointValue(0, 4, 1);  // no such point: ignored
    EXPECT_EQ(chart.drawnPoints(0), (QList<QPointF>{{0, 0}, {1, 1}, {2, 9}, {3, 3}}));

    // Fewer series keep the first ones whole; a new one comes empty.
    chart.setSeriesName(0, "N-01");
    chart.setSeriesCount(1);
    chart.setSeriesCount(2);
    EXPECT_EQ(chart.drawnPoints(0), (QList<QPointF>{{0, 0}, {1, 1}, {2, 9}, {3, 3}}));
    EXPECT_EQ(chart.lineSeries(0)->name(), "N-01");
    EXPECT_TRUE(chart.drawnPoints(1).isEmpty());
    EXPECT_EQ(chart.chart()->series().size(), 2);
    chart.clearSeries();
    EXPECT_EQ(chart.seriesCount(), 0);
    EXPECT_TRUE(chart.chart()->series().isEmpty());
}

TEST(ChartControl, AxesTitlesAndLegendsFollowTheCalls)
{
    ShownChart shown;
    ChartControl& chart = *shown.chart;
    FillTwoSeries(chart);
    chart.setXLabelFormatter([](double months) { return "m" + std::to_string(static_cast<int>(months)); });
    chart.setYAxisTitle("Gas Production Rate (MM/D)");
    chart.setXAxisTitle("Date (MM/YY)");
    chart.setChartTitle("/data/field.pro");
    chart.setSeriesName(0, "N-01");
    chart.setSeriesName(1, "Well with blanks");

    EXPECT_EQ(chart.yAxis()->titleText(), "Gas Production Rate (MM/D)");
    EXPECT_EQ(chart.xAxis()->titleText(), "Date (MM/YY)");
    EXPECT_EQ(chart.chart()->title(), "/data/field.pro");
    EXPECT_EQ(chart.lineSeries(1)->name(), "Well with blanks");
    EXPECT_DOUBLE_EQ(chart.yAxis()->min(), 0.0);
    EXPECT_DOUBLE_EQ(chart.yAxis()->max(), 100.0);
    EXPECT_DOUBLE_EQ(chart.yAxis()->tickInterval(), 25.0);  // the nice step of 0 to 100
    EXPECT_DOUBLE_EQ(chart.xAxis()->max(), 31.0);
    // A label every 6 units from 0, as far as the end.
    EXPECT_EQ(chart.xAxis()->categoriesLabels(), (QStringList{"m0", "m6", "m12", "m18", "m24", "m30"}));
    EXPECT_DOUBLE_EQ(chart.xAxis()->endValue("m12"), 12.0);
    EXPECT_DOUBLE_EQ(chart.xLabelStep(), 6.0);

    // Labels that read the same are drawn once.
    chart.setXLabelFormatter([](double months) { return months < 10 ? std::string("early") : std::string("late"); });
    EXPECT_EQ(chart.xAxis()->categoriesLabels(), (QStringList{"early", "late"}));
}

// Ten years of months on a chart as small as the production history's window: each date label has
// the room the axis gives it (fewer of them, never cut to "12..."), and the rate title
// takes a shorter form that fits beside the plot. Made large again, the chart shows them all.
TEST(ChartControl, DateLabelsAndTheRateTitleFitASmallChart)
{
    ShownChart shown;
    ChartControl& chart = *shown.chart;
    auto settleLayout = [&] {
        for (int i = 0; i < 4; ++i)
            shown.layOut();
    };
    chart.setSeriesCount(1);
    chart.setSeriesPoints(0, {0, 120}, {0, 100});
    chart.setYRange(0, 100);
    chart.setXLabelFormatter([](double months) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d/%02d", static_cast<int>(months) % 12 + 1,
                      24 + static_cast<int>(months) / 12);
        return std::string(text);
    });
    const std::string fullTitle = "Gas Production Rate (MM/D)";
    chart.setYAxisTitle(fullTitle, {"Gas Rate (MM/D)", "MM/D"});
    chart.setXRange(121, XLabelStep(121));
    chart.resize(420, 190);
    settleLayout();

    const QRectF plot = chart.chart()->plotArea();
    const QFontMetricsF labels(chart.xAxis()->labelsFont());
    double widest = 0.0;
    for (const QString& label : chart.xAxis()->categoriesLabels())
        widest = std::max(widest, labels.horizontalAdvance(label));
    EXPECT_GT(chart.xLabelEvery(), 1);
    // The axis shares its width among its labels and one more, less a padding of 5 either side.
    const auto labelCount = static_cast<double>(chart.xAxis()->categoriesLabels().size());
    EXPECT_GE(plot.width() / (labelCount + 1.0) - 10.0, widest) << labelCount << " labels";
    const QString title = chart.yAxis()->titleText();
    EXPECT_NE(title.toStdString(), fullTitle);
    EXPECT_LE(QFontMetricsF(chart.yAxis()->titleFont()).horizontalAdvance(title), plot.height()) << title.toStdString();

    chart.resize(kWidth * 3 / 2, kHeight);
    settleLayout();
    EXPECT_EQ(chart.xLabelEvery(), 1);
    EXPECT_EQ(chart.xAxis()->categoriesLabels().size(), 11);
    EXPECT_EQ(chart.yAxis()->titleText().toStdString(), fullTitle);
}

// A legend of a dozen entries down the side of a low chart keeps every entry in view: its text
// gets smaller until they fit; a legend of two keeps the usual size.
TEST(ChartControl, EveryLegendEntryStaysInView)
{
    ShownChart shown;
    ChartControl& chart = *shown.chart;
    constexpr int kSeries = 12;
    chart.setSeriesCount(kSeries);
    for (int s = 0; s < kSeries; ++s) {
        chart.setSeriesPoints(s, {0, 1}, {static_cast<double>(s), s + 1.0});
        chart.setSeriesName(s, "N-" + std::to_string(s) + ":Gas Rate MM/D");
    }
    chart.resize(kWidth, 300);
    QCoreApplication::processEvents();
    const QFont small = chart.chart()->legend()->font();
    EXPECT_LT(small.pointSize(), 9);
    EXPECT_LE(kSeries * (QFontMetricsF(small).height() + 8.0), chart.height() - 40.0);
    FillTwoSeries(chart);
    EXPECT_EQ(chart.chart()->legend()->font().pointSize(), 9);
}

TEST(ChartControl, PixelsAndValuesConvertBothWaysAndTheHitBoxIsTenAcrossAndEightUpOrDown)
{
    ShownChart shown;
    ChartControl& chart = *shown.chart;
    FillTwoSeries(chart);
    shown.layOut();
    const std::optional<QPoint> pixel = chart.pixelOf(0, 1);  // (10, 50)
    ASSERT_TRUE(pixel);
    EXPECT_NEAR(chart.xValueAtPixel(pixel->x()), 10.0, 0.1);
    EXPECT_NEAR(chart.yValueAtPixel(pixel->y()), 50.0, 0.5);

    EXPECT_EQ(chart.seriesPointAt(*pixel), (SeriesPoint{0, 1}));
    EXPECT_EQ(chart.seriesPointAt(*pixel + QPoint(9, 7)), (SeriesPoint{0, 1}));
    EXPECT_FALSE(chart.seriesPointAt(*pixel + QPoint(12, 0)));
    EXPECT_FALSE(chart.seriesPointAt(*pixel + QPoint(0, 10)));
    EXPECT_FALSE(chart.pixelOf(0, 7));
}

// An owner that takes every drag and sets the value under the mouse, as the live chart does.
struct DragOwner {
    explicit DragOwner(ChartControl& chart) : chart(chart)
    {
        QObject::connect(&chart, &ChartControl::dragStarted, [this] {
            events.push_back(Started);
            target = this->chart.seriesPointAt(this->chart.mousePosition()).value_or(SeriesPoint{});
            this->chart.setDragging(true);
        });
        QObject::connect(&chart, &ChartControl::dragEnded, [this] {
            events.push_back(Ended);
            if (commit)
                this->chart.setPointValue(target.series, target.point,
                                          this->chart.yValueAtPixel(this->chart.mousePosition().y()));
        });
        QObject::connect(&chart, &ChartControl::mouseMoved, [this] { events.push_back(Moved); });
    }
    enum Event { Started, Ended, Moved };
    ChartControl& chart;
    SeriesPoint target;
    bool commit = true;
    std::vector<Event> events;
};

void Drag(ChartControl& chart, QPoint from, QPoint to)
{
    QTest::mousePress(chart.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(chart.viewport(), (from + to) / 2);
    QTest::mouseMove(chart.viewport(), to);
    QTest::mouseRelease(chart.viewport(), Qt::LeftButton, Qt::NoModifier, to);
}

TEST(ChartControl, ADraggedPointTakesTheValueWhereItIsLetGo)
{
    ShownChart shown;
    ChartControl& chart = *shown.chart;
    FillTwoSeries(chart);
    shown.layOut();
    DragOwner owner(chart);
    const QPoint from = *chart.pixelOf(0, 1);
    const QPoint to = from + QPoint(0, -60);
    const double expected = chart.yValueAtPixel(to.y());
    Drag(chart, from, to);

    ASSERT_FALSE(owner.events.empty());
    EXPECT_EQ(owner.events.front(), DragOwner::Started);
    EXPECT_EQ(owner.events.back(), DragOwner::Ended);
    EXPECT_NE(std::count(owner.events.begin(), owner.events.end(), DragOwner::Moved), 0);
    EXPECT_EQ(owner.target, (SeriesPoint{0, 1}));
    EXPECT_GT(expected, 50.0);
    const QList<QPointF> points = chart.drawnPoints(0);
    EXPECT_DOUBLE_EQ(points[1].x(), 10.0);
    EXPECT_NEAR(points[1].y(), expected, 1e-9);
    EXPECT_EQ(points[0], QPointF(0, 10));
    EXPECT_EQ(points[2], QPointF(20, 20));
    EXPECT_EQ(chart.drawnPoints(1), (QList<QPointF>{{5, 80}, {12, 60}, {30, 70}}));
    EXPECT_FALSE(chart.dragging());
}

TEST(ChartControl, APointLetGoWithoutAValueSetGoesBack)
{
    ShownChart shown;
    ChartControl& chart = *shown.chart;
    FillTwoSeries(chart);
    shown.layOut();
    DragOwner owner(chart);
    owner.commit = false;
    const QPoint from = *chart.pixelOf(1, 2);
    QTest::mousePress(chart.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(chart.viewport(), from + QPoint(0, 80));
    EXPECT_LT(chart.drawnPoints(1)[2].y(), 70.0) << "the point follows the mouse while dragged";
    QTest::mouseRelease(chart.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 80));
    EXPECT_EQ(chart.drawnPoints(1)[2], QPointF(30, 70));

    // With dragging disabled a press on a point starts nothing.
    owner.events.clear();
    chart.setDragEnabled(false);
    Drag(chart, from, from + QPoint(0, 40));
    EXPECT_EQ(std::count(owner.events.begin(), owner.events.end(), DragOwner::Started), 0);
    EXPECT_EQ(chart.drawnPoints(1)[2], QPointF(30, 70));
}

// A chart of small values redrawn with large ones, the maximum given before the minimum as the
// result chart gives them: the axis takes the new range with ticks at the new step. Laid out with
// the old 0.005 step over the new range, the axis would build hundreds of millions of ticks and
// never finish.
TEST(ChartControl, AYAxisWidenedAThousandfoldKeepsItsTicksToTheNewStep)
{
    ShownChart shown;
    ChartControl& chart = *shown.chart;
    chart.setYRange(0.0, 0.02);
    EXPECT_NEAR(chart.yAxis()->tickInterval(), 0.005, 1e-9);
    chart.setYRange(0.0, 2.0e6);
    shown.layOut();
    EXPECT_DOUBLE_EQ(chart.yAxis()->max(), 2.0e6);
    EXPECT_DOUBLE_EQ(chart.yAxis()->tickInterval(), 500000.0);  // 0 to 2e6 in five steps
    EXPECT_EQ(chart.yAxis()->tickType(), QValueAxis::TicksDynamic);
}

// A month's rates as the production chart gives them on a step: the series lengthened by a point,
// the title set again, the axes to the new span and value range.
struct ChartState {
    int months = 0;
    double top = 0.0;  // the y axis's maximum
    const char* title = "";
};

void ShowState(ChartControl& chart, const ChartState& state)
{
    std::vector<double> x;
    std::vector<double> y;
    for (int m = 0; m < state.months; ++m) {
        x.push_back(m);
        y.push_back(10.0 + (m * 7) % 13);
    }
    chart.setXLabelFormatter([](double value) { return std::to_string(static_cast<int>(value)) + "/27"; });
    chart.setChartTitle(state.title);
    chart.setSeriesCount(1);
    chart.setSeriesPoints(0, x, y);
    chart.setSeriesName(0, "WELL-1");
    chart.setYRange(0.0, state.top);
    const double span = state.months;
    chart.setXRange(span, XLabelStep(span));
}

// A chart kept through a run of steps keeps its axes and title where they do not change; what it
// draws after each step is, pixel for pixel, what a chart given that step's values afresh draws.
TEST(ChartControl, AChartKeptThroughStepsDrawsWhatAFreshChartDraws)
{
    // Steps within a label step, across one (a new label), across a change of label step, a
    // wider value axis, a new title, and back again (a step back).
    const ChartState steps[] = {
        {2, 30.0, "a.pro"},  {3, 30.0, "a.pro"},  {4, 30.0, "a.pro"},  {5, 30.0, "a.pro"},
        {12, 30.0, "a.pro"}, {13, 30.0, "a.pro"}, {14, 40.0, "a.pro"}, {14, 40.0, "b.pro"},
        {13, 30.0, "a.pro"}, {61, 30.0, "a.pro"}, {62, 30.0, "a.pro"}, {60, 30.0, "a.pro"},
    };
    ShownChart kept;
    for (const ChartState& step : steps) {
        ShowState(*kept.chart, step);
        kept.layOut();
        ShownChart fresh;
        ShowState(*fresh.chart, step);
        fresh.layOut();
        const QImage keptImage = kept.chart->grab().toImage();
        const QImage freshImage = fresh.chart->grab().toImage();
        EXPECT_EQ(keptImage, freshImage) << step.months << " months, up to " << step.top << ", " << step.title;
        EXPECT_EQ(kept.chart->xAxis()->categoriesLabels(), fresh.chart->xAxis()->categoriesLabels());
    }
}

TEST(ChartPens, PairsAdvanceColourFirstThenStyle)
{
    struct Case {
        PenPair start;
        std::vector<PenPair> expected;
    };
    const Case cases[] = {
        // The live chart's first six series.
        {kRateChartPenStart, {{-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}, {0, 1}, {0, 2}}},
        // The result chart's first six.
        {kResultChartPenStart, {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}, {0, 1}}},
        // After the last style the styles start again at 0, not at -1.
        {{3, 4}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {0, 1}}},
    };
    for (const Case& c : cases) {
        PenPair pair = c.start;
        for (const PenPair& expected : c.expected) {
            pair = NextPenPair(pair);
            EXPECT_EQ(pair, expected) << expected.style << "," << expected.colour;
        }
    }
    EXPECT_EQ(PenOf({-1, 1}, 2).style(), Qt::SolidLine);
    EXPECT_EQ(PenOf({0, 1}, 2).style(), Qt::DashLine);
    EXPECT_NE(PenOf({-1, 1}, 2).color(), PenOf({-1, 2}, 2).color());
    EXPECT_EQ(PenOf({9, 9}, 3).width(), 3);  // out of range: the nearest pair
}

// A chart of a dozen series (a result chart of twelve nodes, say) gives each its own colour, so
// that no two can be mistaken for one another even where their dashes are hard to see.
TEST(ChartPens, TheFirstDozenSeriesOfAChartDifferInColour)
{
    constexpr int kSeries = 12;
    for (const PenPair start : {kRateChartPenStart, kResultChartPenStart}) {
        std::vector<QRgb> colours;
        PenPair pair = start;
        for (int s = 0; s < kSeries; ++s) {
            pair = NextPenPair(pair);
            const QRgb colour = PenOf(pair, 2).color().rgb();
            EXPECT_EQ(std::count(colours.begin(), colours.end(), colour), 0) << "series " << s;
            colours.push_back(colour);
        }
    }
}

TEST(MonthAxis, LabelStepGrowsWithTheSpan)
{
    const std::pair<double, int> cases[] = {{121, 12}, {61, 12}, {60, 6}, {13, 6}, {12, 3}, {4, 3}, {3, 1}, {1, 1}};
    for (const auto& [span, step] : cases)
        EXPECT_EQ(XLabelStep(span), step) << span;
}

TEST(ChartSettingsFile, AChartSavesWhatItShowsAndAnotherAppliesIt)
{
    TempFolder folder;
    ShownChart first;
    FillTwoSeries(*first.chart);
    first.chart->setSettings({false, LegendSide::Bottom, false, true, 3});
    ASSERT_TRUE(first.chart->saveSettings(folder.path() + "krvn.cht"));

    ShownChart second;
    FillTwoSeries(*second.chart);
    ASSERT_TRUE(second.chart->applySettings(folder.path() + "krvn.cht"));
    EXPECT_EQ(second.chart->settings(), first.chart->settings());
    EXPECT_FALSE(second.chart->chart()->legend()->isVisible());
    EXPECT_FALSE(second.chart->yAxis()->isGridLineVisible());
    EXPECT_TRUE(second.chart->lineSeries(0)->pointsVisible());
    EXPECT_EQ(second.chart->lineSeries(0)->pen().width(), 3);
    EXPECT_FALSE(second.chart->applySettings(folder.path() + "missing.cht"));
}

}  // namespace
