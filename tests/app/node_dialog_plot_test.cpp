// The curve plot of the dialogs: its transforms, its scaling, the point hit test, and a point of
// the node dialog's plot dragged with the mouse.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/node_dialog.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using namespace NodeDialogId;

// The ends of a range land on the plot's edges; y grows upwards.
TEST(CurvePlotTransforms, RangeEndsLandOnTheEdges)
{
    EXPECT_EQ(PlotValueToPixelX(0.0f, 100.0f, 0.0f, 310, 290), 310);
    EXPECT_EQ(PlotValueToPixelX(100.0f, 100.0f, 0.0f, 310, 290), 600);
    EXPECT_EQ(PlotValueToPixelX(50.0f, 100.0f, 0.0f, 310, 290), 455);
    EXPECT_EQ(PlotValueToPixelY(200.0f, 600.0f, 200.0f, 329, 300), 329);
    EXPECT_EQ(PlotValueToPixelY(600.0f, 600.0f, 200.0f, 329, 300), 29);
    const PlotRanges ranges{100.0f, 0.0f, 600.0f, 200.0f};
    const PlotFrame frame{310, 329, 290, 300};
    const QPointF value = PlotPixelToValue({455, 179}, ranges, frame);
    EXPECT_DOUBLE_EQ(value.x(), 50.0);
    EXPECT_DOUBLE_EQ(value.y(), 400.0);
}

// The extent starts from maxima of 0 and minima of 99999; with no point there is none.
TEST(CurvePlotTransforms, DataRanges)
{
    EXPECT_FALSE(CurveDataRanges({}).has_value());
    EXPECT_FALSE(CurveDataRanges({PlotCurve{100.0f, {}}}).has_value());
    const auto ranges = CurveDataRanges({PlotCurve{0.0f, {{5, 300}, {25, 900}}}, PlotCurve{0.0f, {{-1, 100}}}});
    ASSERT_TRUE(ranges.has_value());
    EXPECT_EQ(*ranges, (PlotRanges{25.0f, -1.0f, 900.0f, 100.0f}));
}

// Points strictly closer than 5 pixels are hit; of two near points the earlier curve's wins.
TEST(CurvePlotTransforms, HitTest)
{
    const PlotRanges ranges{100.0f, 0.0f, 100.0f, 0.0f};
    const PlotFrame frame{0, 100, 100, 100};  // one pixel per unit
    const std::vector<PlotCurve> curves = {PlotCurve{1.0f, {{10, 10}, {50, 50}}}, PlotCurve{2.0f, {{51, 50}}}};
    EXPECT_EQ(HitCurvePoint(curves, ranges, frame, {52, 50}), (CurvePointHit{0, 1}));  // before the nearer one
    EXPECT_EQ(HitCurvePoint(curves, ranges, frame, {13, 93}), (CurvePointHit{0, 0}));  // point (10, 90) in pixels
    EXPECT_EQ(HitCurvePoint(curves, ranges, frame, {13, 86}), std::nullopt);           // 5 pixels away
    EXPECT_EQ(HitCurvePoint(curves, ranges, frame, {10, 95}), std::nullopt);
    EXPECT_EQ(HitCurvePoint(curves, ranges, frame, {55, 50}), (CurvePointHit{1, 0}));
}

class CurvePlotWidgetTest : public DialogTest {};

// A highest point on a round value would sit on the top of the axis, with its key cut in half by
// the frame; the axis leaves room above it for the key.
TEST_F(CurvePlotWidgetTest, TheAxisLeavesRoomForTheKeyAboveTheHighestPoint)
{
    CurvePlot plot(nullptr, 1030);
    plot.resize(400, 300);
    plot.setCurves({PlotCurve{450.0f, {{40, 1000}, {20, 800}, {0, 600}}}}, 0);
    ASSERT_TRUE(plot.scaled());
    const PlotRanges& r = plot.ranges();
    EXPECT_GE((r.yMax - 1000.0f) / (r.yMax - r.yMin), 0.05f) << r.yMin << " to " << r.yMax;
    const QFontMetrics metrics(QFont(plot.font().family(), 8));
    EXPECT_GE(plot.pixelOf({40, 1000}).y() - metrics.ascent() - 4, 10) << "the key's top is inside the frame";
    // Without keys nothing needs the room.
    plot.setKeysShown(false);
    EXPECT_EQ(plot.ranges().yMax, 1000.0f);
}

// Data on one x value draws only the frame and is not scaled; an empty plot shows its text.
TEST_F(CurvePlotWidgetTest, DegenerateDataDrawsOnlyTheFrame)
{
    CurvePlot plot(nullptr, 1030);
    plot.resize(400, 400);
    plot.setEmptyText("No performance data for this node");
    plot.setCurves({PlotCurve{0.0f, {{10, 300}, {10, 500}}}}, 0);
    EXPECT_FALSE(plot.scaled());
    EXPECT_EQ(plot.hitPoint(plot.rect().center()), std::nullopt);
    plot.setCurves({PlotCurve{0.0f, {{10, 300}, {20, 500}}}}, 0);
    EXPECT_TRUE(plot.scaled());
    EXPECT_LE(plot.ranges().xMin, 10.0f);
    EXPECT_GE(plot.ranges().xMax, 20.0f);
    // The selected curve is drawn in blue.
    QImage image(plot.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    plot.draw(painter);
    painter.end();
    const QPoint mid = (plot.pixelOf({10, 300}) + plot.pixelOf({20, 500})) / 2;
    bool blue = false;
    for (int dx = -2; dx <= 2 && !blue; ++dx)
        for (int dy = -2; dy <= 2 && !blue; ++dy)
            blue = image.pixelColor(mid + QPoint(dx, dy)) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
}

// Each key has a place of its own: keys whose first points lie close together (a pipeline node's
// curves all start near their outlet pressures) are not written over each other, and every key
// stays in the widget.
TEST_F(CurvePlotWidgetTest, EveryKeyHasAPlaceOfItsOwn)
{
    // Six curves starting a few psi apart, as close as a pipeline's curves start in a small plot.
    std::vector<PlotCurve> curves;
    for (int c = 0; c < 6; ++c)
        curves.push_back(
            PlotCurve{500.0f + 10.0f * c, {{0, 500.0 + 10.0 * c}, {20, 600.0 + 40.0 * c}, {40, 900.0 + 80.0 * c}}});
    CurvePlot plot(nullptr, 1030);
    plot.resize(360, 200);
    plot.setCurves(curves, 2);
    ASSERT_TRUE(plot.scaled());
    // The fixture shows the fault: beside their first points the keys would meet.
    const QFontMetrics metrics(QFont(plot.font().family(), 8));
    const QPoint a = plot.pixelOf({0, 500});
    const QPoint b = plot.pixelOf({0, 510});
    ASSERT_LT(a.y() - b.y(), metrics.height()) << "the first points lie a key's height apart";

    const std::vector<CurveKeyBox> keys = plot.keyBoxes();
    ASSERT_EQ(keys.size(), curves.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].text, QString::number(500 + 10 * static_cast<int>(i)));
        EXPECT_TRUE(plot.rect().contains(keys[i].box)) << i;
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_FALSE(keys[i].box.intersects(keys[j].box)) << "keys " << i << " and " << j << " meet";
    }
}

TEST(CurveKeyPlacement, KeysApartStayBesideTheirFirstPointsAndCrowdedOnesMove)
{
    const QRect bounds(0, 0, 300, 200);
    const QSize size(20, 10);
    // Far apart: each beside its first point (left of it and above).
    const std::vector<QRect> apart =
        PlaceCurveKeys({{0, "1", size, {100, 50}, {250, 20}}, {1, "2", size, {100, 150}, {250, 120}}}, bounds);
    EXPECT_EQ(apart[0], QRect(QPoint(100 - 20 - 4, 50 - 4 - 10), size));
    EXPECT_EQ(apart[1], QRect(QPoint(100 - 20 - 4, 150 - 4 - 10), size));
    // The same first point: the second goes beside its last point.
    const std::vector<QRect> same =
        PlaceCurveKeys({{0, "1", size, {100, 50}, {250, 20}}, {1, "2", size, {100, 50}, {250, 120}}}, bounds);
    EXPECT_EQ(same[0], apart[0]);
    EXPECT_EQ(same[1], QRect(QPoint(250 + 4, 120 - 4 - 10), size));
    EXPECT_FALSE(same[0].intersects(same[1]));
}

// A key is written where no curve runs: a curve through the place beside its first point sends it
// on to the next place clear of every line.
TEST(CurveKeyPlacement, AKeyIsNotWrittenOverACurve)
{
    const QRect bounds(0, 0, 300, 200);
    const QSize size(20, 10);
    const QRect besideFirst(QPoint(100 - 20 - 4, 50 - 4 - 10), size);
    // Its own curve, and another running straight through the place beside its first point.
    const std::vector<QPolygon> curves{
        QPolygon{QPoint(100, 50), QPoint(250, 20)},
        QPolygon{QPoint(0, besideFirst.center().y()), QPoint(300, besideFirst.center().y())}};
    const std::vector<QRect> placed = PlaceCurveKeys({{0, "1", size, {100, 50}, {250, 20}}}, bounds, curves);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NE(placed[0], besideFirst);
    const QRect apart = placed[0].adjusted(-1, -1, 1, 1);
    for (const QPolygon& line : curves)
        for (int i = 1; i < line.size(); ++i) {
            // Every pixel of the segment, stepped along it.
            const QPoint a = line[i - 1], b = line[i];
            const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
            for (int k = 0; k <= steps; ++k) {
                const QPoint p(a.x() + (b.x() - a.x()) * k / steps, a.y() + (b.y() - a.y()) * k / steps);
                EXPECT_FALSE(apart.contains(p)) << "the key at " << placed[0].x() << "," << placed[0].y()
                                                << " is crossed at " << p.x() << "," << p.y();
            }
        }
    // With no curves the place beside the first point is kept.
    EXPECT_EQ(PlaceCurveKeys({{0, "1", size, {100, 50}, {250, 20}}}, bounds)[0], besideFirst);
}

// The pressure labels stand upright left of the plot: the plot starts right of the widest of them
// and of the turned title beside them.
TEST_F(CurvePlotWidgetTest, TheUprightPressureLabelsHaveRoomLeftOfThePlot)
{
    for (const double top : {90.0, 9500.0, 0.35}) {
        CurvePlot plot(nullptr, 1030);
        plot.resize(360, 200);
        plot.setCurves({PlotCurve{1.0f, {{0, 0.0}, {20, top / 2}, {40, top}}}}, 2);
        ASSERT_TRUE(plot.scaled()) << top;
        const QFontMetrics metrics(QFont(plot.font().family(), 8));
        const QString highest = QString::number(static_cast<double>(plot.ranges().yMax), 'f', top < 1.0 ? 4 : 0);
        EXPECT_GE(plot.frame().left, metrics.height() + metrics.horizontalAdvance(highest)) << top;
    }
}

// A point of the node's curve picked in the plot and dragged: the rubber band shows while it moves
// and goes by itself; let go, the point takes the rate and pressure under the mouse, and the rows
// show it. The read-out on the toolbar follows the mouse.
TEST_F(CurvePlotWidgetTest, DraggedPointMovesTheCurve)
{
    const ObjectRef cs1 = SelectNode("CS1");
    NodeDialog dialog;
    dialog.resize(1200, 700);
    dialog.show();
    CurvePlot* plot = dialog.plot();
    ASSERT_TRUE(plot->scaled());
    const int curve = g_CurrentNodeCurve;
    const int point = 1;
    const QPointF start(g_NodeCurveMain[cs1.level]->rate[cs1.index][curve][point],
                        g_NodeCurvePressures[cs1.level]->inletPrs[cs1.index][curve][point]);
    const QPoint from = plot->pixelOf(start);
    const QPoint to = from + QPoint(-25, -30);

    QTest::mousePress(plot, Qt::LeftButton, {}, from);
    EXPECT_TRUE(plot->dragging());
    QTest::mouseMove(plot, to);
    EXPECT_TRUE(plot->rubberBandShown());
    EXPECT_GE(ui.callCountStartingWith("showToolbarText q"), 1);
    // The band goes on its timer; a busy machine may run the timer late, so wait for it with room.
    QDeadlineTimer deadline(CurvePlot::kRubberBandMs * 50);
    while (plot->rubberBandShown() && !deadline.hasExpired())
        QTest::qWait(CurvePlot::kRubberBandMs / 4);
    EXPECT_FALSE(plot->rubberBandShown());
    QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
    EXPECT_FALSE(plot->dragging());

    const QPointF dropped = plot->valueAt(to);
    EXPECT_EQ(g_NodeCurveMain[cs1.level]->rate[cs1.index][curve][point], static_cast<float>(dropped.x()));
    EXPECT_EQ(g_NodeCurvePressures[cs1.level]->inletPrs[cs1.index][curve][point], static_cast<float>(dropped.y()));
    EXPECT_GT(dropped.y(), start.y());
    EXPECT_EQ(Find<QLineEdit>(&dialog, FirstPressureRow + point)->text(), FormattedNumber(dropped.y(), 7.1));
    dialog.reject();
}

// With "No delta Pressure" on, a press in the plot drags nothing.
TEST_F(CurvePlotWidgetTest, NoDragWithoutPressureDrop)
{
    const ObjectRef cs1 = SelectNode("CS1");
    NodeDialog dialog;
    dialog.resize(1200, 700);
    dialog.show();
    const QPoint at = dialog.plot()->pixelOf(QPointF(g_NodeCurveMain[cs1.level]->rate[cs1.index][0][1],
                                                     g_NodeCurvePressures[cs1.level]->inletPrs[cs1.index][0][1]));
    g_NodeBlocks[cs1.level]->ignoreDp[cs1.index] = 1;
    QTest::mousePress(dialog.plot(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(dialog.plot()->dragging());
    QTest::mouseRelease(dialog.plot(), Qt::LeftButton, {}, at);
    dialog.reject();
}

}  // namespace
