/*
 * Draws pressure-against-rate curves and lets the user drag their points. Free functions map
 * values to pixels and back, find the data's ranges, hit-test points and place each curve's key
 * clear of other keys and of the lines. CurvePlot stores the curves and the display settings, and
 * each setter that changes the ranges calls rescale before repainting. rescale rounds the axes and
 * sets m_scaled, which drawing, hit-testing and key placement all require. A drag starts when a
 * caller passes a hit to beginDrag, shows a rubber band while the mouse moves and ends with the
 * dropped signal on release.
 */
#include "app/dialogs/curve_plot.h"

#include "app/dialogs/dialog_controls.h"
#include "model/util/text_utils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// Where the plot area sits in the widget: room on the left for the pressure labels and the turned
// title (at least this much), below for the rate labels and title.
constexpr int kMarginLeft = 46;
// Fixed margins on the right, top and bottom. The left margin is worked out in rescale.
constexpr int kMarginRight = 16;
constexpr int kMarginTop = 10;
constexpr int kMarginBottom = 40;
// The share of the value span kept free above the highest point, for the key written over it.
constexpr float kKeyHeadroom = 0.08f;
// Pixels between a key and its point, and between two keys; and how many lines up or down a key
// may move to find a free place.
constexpr int kKeyGap = 4;
constexpr int kKeySearchSteps = 12;
// A key keeps this many pixels from every curve's line.
constexpr int kCurveClearance = 2;
// Pixels between a value label and the axis, and between the labels and the axis title.
constexpr int kTickGap = 4;
constexpr double kPlotFontPoints = 8.0;

// Starting minimum for the range search. If both minima are still at this value after the scan,
// CurveDataRanges treats the curves as having no data.
constexpr float kNoMinimum = 99999.0f;
// Side of the square marking a point, and of the larger square at the mouse during a drag.
constexpr int kPointSquare = 6;
constexpr int kDragSquare = 8;
// Points this close to the right of the plot carry no square: the curves' first points sit there.
constexpr float kSquaredShareOfXMax = 0.95f;
// Offset of the empty-plot text from the plot's left edge and top.
constexpr int kEmptyTextLeft = 50;
constexpr int kEmptyTextTop = 20;

const QColor kSelectedCurve(0, 0, 255);
const QColor kGridLine(200, 200, 200);

// A value label: whole numbers above 1, four decimals otherwise.
QString AxisValueText(float value, bool leftAligned)
{
    // Zero is always "0". Values above 1 lose their decimals, so 1500 gives "1500", while 1.0 and
    // 0.25 give "1.0000" and "0.2500". The result is trimmed.
    if (value == 0.0f)
        return QStringLiteral("0");
    const bool whole = value > 1.0f;
    const char* format = leftAligned ? (whole ? "%-.0f" : "%-.4f") : (whole ? "%6.0f" : "%6.4f");
    return ShownText(FormatText(format, static_cast<double>(value))).trimmed();
}

// The label of a division between the ends: as the ends are written while the step is whole,
// else with the decimals the step needs (2.5, not 2).
QString DivisionText(float value, float step)
{
    // With a step of 5, the value 10 is written "10". With a step of 2.5, the value 7.5 is written
    // "7.5" (six significant digits, trailing zeros dropped).
    if (step >= 1.0f && std::floor(step) == step)
        return AxisValueText(value, true);
    return QString::number(static_cast<double>(value), 'g', 6);
}

// Which side of the line through a and b the point p lies: +1, -1 or 0 on it.
int SideOf(QPoint a, QPoint b, QPoint p)
{
    // This is the cross product. The long long type keeps the products of large pixel differences
    // from overflowing int.
    const long long cross = static_cast<long long>(b.x() - a.x()) * (p.y() - a.y())
        - static_cast<long long>(b.y() - a.y()) * (p.x() - a.x());
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

// True when the segment from a to b meets `box`.
bool SegmentMeetsRect(QPoint a, QPoint b, const QRect& box)
{
    // The bounding-box test cheaply rejects segments that lie wholly beside the box.
    if (std::max(a.x(), b.x()) < box.left() || std::min(a.x(), b.x()) > box.right()
        || std::max(a.y(), b.y()) < box.top() || std::min(a.y(), b.y()) > box.bottom())
        return false;
    // The segment's line misses the box only if all four corners lie strictly on one side. A
    // corner exactly on the line (side 0) counts as a hit.
    const int sides[] = {SideOf(a, b, box.topLeft()), SideOf(a, b, box.topRight()), SideOf(a, b, box.bottomLeft()),
                         SideOf(a, b, box.bottomRight())};
    const bool oneSide = std::all_of(std::begin(sides), std::end(sides), [](int s) { return s > 0; })
        || std::all_of(std::begin(sides), std::end(sides), [](int s) { return s < 0; });
    return !oneSide;
}

// The pressure axis's labels, bottom to top: the ends and the divisions between them.
std::vector<std::pair<float, QString>> YValueLabels(const PlotRanges& r, const AxisScale& scale)
{
    // The first and last labels use the range's ends, and the ones between come from the scale.
    // With minimum 0, step 500 and count 4, the labels are 0, 500, 1000, 1500 and then yMax.
    std::vector<std::pair<float, QString>> labels{{r.yMin, AxisValueText(r.yMin, true)}};
    for (int i = 1; i < scale.count; ++i) {
        const float value = scale.minimum + i * scale.step;
        labels.emplace_back(value, DivisionText(value, scale.step));
    }
    labels.emplace_back(r.yMax, AxisValueText(r.yMax, false));
    return labels;
}

}  // namespace

// Keys are placed greedily in wish order, so earlier keys claim their places first, and the result
// has one box per wish in the same order. free requires a box to lie inside bounds and to keep
// kKeyGap sideways from keys already placed; stacked keys may touch vertically. clear keeps the
// box's widened edges off every curve segment, or off a lone point.
std::vector<QRect> PlaceCurveKeys(const std::vector<CurveKeyWish>& wishes, const QRect& bounds,
                                  const std::vector<QPolygon>& curves)
{
    std::vector<QRect> placed;
    placed.reserve(wishes.size());
    auto free = [&](const QRect& box) {
        if (!bounds.contains(box))
            return false;
        const QRect apart = box.adjusted(-kKeyGap / 2, 0, kKeyGap / 2, 0);
        return std::none_of(placed.begin(), placed.end(), [&](const QRect& other) { return other.intersects(apart); });
    };
    auto clear = [&](const QRect& box) {
        const QRect apart = box.adjusted(-kCurveClearance, -kCurveClearance, kCurveClearance, kCurveClearance);
        return std::none_of(curves.begin(), curves.end(), [&](const QPolygon& line) {
            if (line.size() == 1)
                return apart.contains(line[0]);
            for (int i = 1; i < line.size(); ++i)
                if (SegmentMeetsRect(line[i - 1], line[i], apart))
                    return true;
            return false;
        });
    };
    for (const CurveKeyWish& wish : wishes) {
        // Beside the first point, where the curves stand furthest apart (at their low-rate ends they
        // often run together); else beside the last; else the nearest free place above or below
        // the first.
        const QRect first(
            QPoint(wish.first.x() - wish.size.width() - kKeyGap, wish.first.y() - kKeyGap - wish.size.height()),
            wish.size);
        const QRect last(QPoint(wish.last.x() + kKeyGap, wish.last.y() - kKeyGap - wish.size.height()), wish.size);
        std::vector<QRect> candidates{first, last};
        // At each step the candidate below (positive y) comes before the one above, so ties favour
        // the lower position.
        for (int step = 1; step <= kKeySearchSteps; ++step) {
            candidates.push_back(first.translated(0, step * wish.size.height()));
            candidates.push_back(first.translated(0, -step * wish.size.height()));
        }
        for (int step = 1; step <= kKeySearchSteps; ++step) {
            candidates.push_back(last.translated(0, step * wish.size.height()));
            candidates.push_back(last.translated(0, -step * wish.size.height()));
        }
        auto found = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const QRect& box) { return free(box) && clear(box); });
        // When no place avoids the lines, the first place free of other keys is taken. When none
        // is free either, the key sits at the first-point position and may overlap.
        if (found == candidates.end())
            found = std::find_if(candidates.begin(), candidates.end(), free);
        placed.push_back(found != candidates.end() ? *found : first);
    }
    return placed;
}

// Linear map onto the span from the origin. With min 0, max 100, origin 46 and span 400, the value
// 50 maps to 246. max must differ from min.
int PlotValueToPixelX(float value, float max, float min, int origin, int span)
{
    return static_cast<int>((value - min) / (max - min) * static_cast<float>(span)) + origin;
}

// Pixel y grows downward, so the value is measured up from the bottom origin.
int PlotValueToPixelY(float value, float max, float min, int origin, int span)
{
    return origin - static_cast<int>((value - min) / (max - min) * static_cast<float>(span));
}

// Inverse of the two maps above, in double. frame keeps the width and height at least 1, so the
// divisions are defined.
QPointF PlotPixelToValue(QPoint pixel, const PlotRanges& r, const PlotFrame& f)
{
    const double x = static_cast<double>(pixel.x() - f.left) / f.width * (r.xMax - r.xMin) + r.xMin;
    const double y = static_cast<double>(f.bottom - pixel.y()) / f.height * (r.yMax - r.yMin) + r.yMin;
    return {x, y};
}

// The maxima start at 0, so the returned maxima are never below 0. Empty curves, or no curves at
// all, give no ranges.
std::optional<PlotRanges> CurveDataRanges(const std::vector<PlotCurve>& curves)
{
    PlotRanges r{0.0f, kNoMinimum, 0.0f, kNoMinimum};
    for (const PlotCurve& curve : curves) {
        for (const QPointF& p : curve.points) {
            const float x = static_cast<float>(p.x()), y = static_cast<float>(p.y());
            r.xMax = std::max(r.xMax, x);
            r.xMin = std::min(r.xMin, x);
            r.yMax = std::max(r.yMax, y);
            r.yMin = std::min(r.yMin, y);
        }
    }
    if (r.xMin == kNoMinimum && r.yMin == kNoMinimum)
        return std::nullopt;
    return r;
}

// Returns the first point strictly within kPointHitPixels, checking curves in order and then
// points in order, so where points overlap the lower-indexed curve wins. A flat range gives no
// hit, which avoids a division by zero.
std::optional<CurvePointHit> HitCurvePoint(const std::vector<PlotCurve>& curves, const PlotRanges& r,
                                           const PlotFrame& f, QPoint at)
{
    if (r.xMax == r.xMin || r.yMax == r.yMin)
        return std::nullopt;
    for (int c = 0; c < static_cast<int>(curves.size()); ++c) {
        const std::vector<QPointF>& points = curves[c].points;
        for (int j = 0; j < static_cast<int>(points.size()); ++j) {
            const int dx =
                PlotValueToPixelX(static_cast<float>(points[j].x()), r.xMax, r.xMin, f.left, f.width) - at.x();
            const int dy =
                PlotValueToPixelY(static_cast<float>(points[j].y()), r.yMax, r.yMin, f.bottom, f.height) - at.y();
            if (dx * dx + dy * dy < kPointHitPixels * kPointHitPixels)
                return CurvePointHit{c, j};
        }
    }
    return std::nullopt;
}

// Mouse tracking makes moves without a pressed button reach mouseMoveEvent, so hovered is emitted.
// The single-shot timer hides the rubber band after kRubberBandMs without movement, while the drag
// itself goes on.
CurvePlot::CurvePlot(QWidget* parent, int id) : QWidget(parent)
{
    Named(this, id);
    setMouseTracking(true);
    setMinimumSize(480, 420);
    m_bandTimer.setSingleShot(true);
    m_bandTimer.setInterval(kRubberBandMs);
    connect(&m_bandTimer, &QTimer::timeout, this, [this] {
        m_band.reset();
        update();
    });
}

QSize CurvePlot::sizeHint() const { return {520, 460}; }

void CurvePlot::setCurves(std::vector<PlotCurve> curves, int selected)
{
    m_curves = std::move(curves);
    m_selected = selected;
    // A drag whose curve or point no longer exists in the new curves is dropped, so drawRubberBand
    // never indexes past them.
    if (m_drag
        && (m_drag->curve >= static_cast<int>(m_curves.size())
            || m_drag->point >= static_cast<int>(m_curves[m_drag->curve].points.size())))
        m_drag.reset();
    rescale();
    update();
}

void CurvePlot::setEmptyText(const QString& text)
{
    m_emptyText = text;
    update();
}

// The ranges depend on this setting, so they are worked out again before the repaint.
void CurvePlot::setAxesFromZero(bool fromZero)
{
    m_fromZero = fromZero;
    rescale();
    update();
}

void CurvePlot::setEmptyRanges(std::optional<PlotRanges> ranges)
{
    m_emptyRanges = ranges;
    rescale();
    update();
}

// Titles do not change the ranges or the margin, so a repaint is enough.
void CurvePlot::setAxisTitles(const QString& x, const QString& y)
{
    m_xTitle = x;
    m_yTitle = y;
    update();
}

void CurvePlot::setKeysShown(bool shown)
{
    m_keysShown = shown;
    rescale();
    update();
}

PlotFrame CurvePlot::frame() const
{
    PlotFrame f;
    f.left = std::max(kMarginLeft, m_marginLeft);
    f.bottom = height() - kMarginBottom;
    f.width = std::max(1, width() - f.left - kMarginRight);
    f.height = std::max(1, height() - kMarginTop - kMarginBottom);
    return f;
}

QPoint CurvePlot::pixelOf(QPointF value) const
{
    const PlotFrame f = frame();
    const PlotRanges& r = m_ranges;
    return {PlotValueToPixelX(static_cast<float>(value.x()), r.xMax, r.xMin, f.left, f.width),
            PlotValueToPixelY(static_cast<float>(value.y()), r.yMax, r.yMin, f.bottom, f.height)};
}

QPointF CurvePlot::valueAt(QPoint pixel) const { return PlotPixelToValue(pixel, m_ranges, frame()); }

std::optional<CurvePointHit> CurvePlot::hitPoint(QPoint at) const
{
    // Before a rescale succeeds, m_ranges may be stale or flat, so no hit is reported.
    if (!m_scaled)
        return std::nullopt;
    return HitCurvePoint(m_curves, m_ranges, frame(), at);
}

// A hit outside the current curves is ignored, and any drag already running is left as it was.
void CurvePlot::beginDrag(CurvePointHit hit)
{
    if (hit.curve < 0 || hit.curve >= static_cast<int>(m_curves.size()) || hit.point < 0
        || hit.point >= static_cast<int>(m_curves[hit.curve].points.size()))
        return;
    m_drag = hit;
}

// Starts from the data's ranges. If there is no data, or the data is flat in x or y, the ranges
// set for the empty case are widened to take in whatever data there is. The minima are optionally
// pulled down to zero. A range that is still flat leaves the plot unscaled. Otherwise both axes
// are rounded and the rounded ends replace m_ranges.
void CurvePlot::rescale()
{
    m_scaled = false;
    std::optional<PlotRanges> data = CurveDataRanges(m_curves);
    m_hasData = data.has_value();
    const bool degenerate = data && (data->xMax == data->xMin || data->yMax == data->yMin);
    if ((!data || degenerate) && m_emptyRanges) {
        PlotRanges widened = *m_emptyRanges;
        if (data) {
            widened.xMax = std::max(widened.xMax, data->xMax);
            widened.xMin = std::min(widened.xMin, data->xMin);
            widened.yMax = std::max(widened.yMax, data->yMax);
            widened.yMin = std::min(widened.yMin, data->yMin);
        }
        data = widened;
    }
    if (!data)
        return;
    m_ranges = *data;
    if (m_fromZero) {
        m_ranges.xMin = std::min(m_ranges.xMin, 0.0f);
        m_ranges.yMin = std::min(m_ranges.yMin, 0.0f);
    }
    if (m_ranges.xMax == m_ranges.xMin || m_ranges.yMax == m_ranges.yMin)
        return;
    m_xScale = NiceAxisScale(m_ranges.xMin, m_ranges.xMax);
    m_yScale = NiceAxisScale(m_ranges.yMin, m_ranges.yMax);
    // A curve's key is written above its first point: a highest point on the top of the axis would
    // have its key cut by the frame, so the axis goes on far enough to leave room for it.
    const float headroom = kKeyHeadroom * (m_ranges.yMax - m_ranges.yMin);
    if (m_keysShown && m_ranges.yMax > m_yScale.maximum - headroom)
        m_yScale = NiceAxisScale(m_ranges.yMin, m_ranges.yMax + headroom);
    m_ranges = {m_xScale.maximum, m_xScale.minimum, m_yScale.maximum, m_yScale.minimum};
    // The plot counts as scaled only when both rounded spans are positive. Drawing, hit-testing
    // and keys all require this.
    m_scaled = m_ranges.xMax > m_ranges.xMin && m_ranges.yMax > m_ranges.yMin;
    // The labels stand upright, right of the turned title: the widest of them sets the room.
    m_marginLeft = 0;
    if (m_scaled) {
        const QFontMetrics metrics(keyFont());
        int widest = 0;
        for (const auto& [value, text] : YValueLabels(m_ranges, m_yScale))
            widest = std::max(widest, metrics.horizontalAdvance(text));
        // The margin is one line height for the turned title, two gaps and the widest value label.
        m_marginLeft = metrics.height() + 2 * kTickGap + widest;
    }
}

// The low edges are inside and the high edges are outside, so a point on the top or right edge
// reports false.
bool CurvePlot::insideRanges(QPointF v) const
{
    return m_scaled && v.x() >= m_ranges.xMin && v.x() < m_ranges.xMax && v.y() >= m_ranges.yMin
        && v.y() < m_ranges.yMax;
}

void CurvePlot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // frame is computed from the current size at each use, so a repaint is all a resize needs.
    update();
}

void CurvePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter);
}

void CurvePlot::draw(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(keyFont());
    painter.fillRect(QRect(0, 0, width(), height()), palette().window());
    const PlotFrame f = frame();
    const QRect area(f.left, f.bottom - f.height, f.width, f.height);
    painter.fillRect(area, Qt::white);

    // Unscaled, only the empty frame is drawn. The empty text appears only when there is no data
    // at all, not when the data is flat.
    if (!m_scaled) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(area);
        if (!m_hasData)
            painter.drawText(QPoint(f.left + kEmptyTextLeft, area.top() + kEmptyTextTop), m_emptyText);
        painter.restore();
        return;
    }

    // The grid: a line at every division of both rounded axes.
    painter.setPen(QPen(kGridLine, 1, Qt::DotLine));
    for (int i = 1; i < m_xScale.count; ++i) {
        const int x = pixelOf({m_xScale.minimum + i * m_xScale.step, m_ranges.yMin}).x();
        painter.drawLine(x, area.top(), x, area.bottom());
    }
    for (int i = 1; i < m_yScale.count; ++i) {
        const int y = pixelOf({m_ranges.xMin, m_yScale.minimum + i * m_yScale.step}).y();
        painter.drawLine(area.left(), y, area.right(), y);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area);
    drawLabels(painter);
    // The clip extends past the frame so that squares on the edge, and keys above and to the right
    // of their points, are not cut: 6 px left and below, 18 above and 36 to the right.
    painter.setClipRect(area.adjusted(-kPointSquare, -kPointSquare * 3, kPointSquare * 6, kPointSquare));
    drawCurves(painter);
    drawRubberBand(painter);
    painter.restore();
}

void CurvePlot::drawLabels(QPainter& painter) const
{
    const PlotFrame f = frame();
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    const int valueBase = f.bottom + line;
    painter.setPen(Qt::black);
    const QString xMax = AxisValueText(m_ranges.xMax, false);
    // The top x value is right-aligned to the plot's right edge and the bottom value left-aligned
    // to its left edge. The title is centred one line below them.
    painter.drawText(f.left + f.width - metrics.horizontalAdvance(xMax), valueBase, xMax);
    painter.drawText(f.left, valueBase, AxisValueText(m_ranges.xMin, true));
    painter.drawText(f.left + (f.width - metrics.horizontalAdvance(m_xTitle)) / 2, valueBase + line, m_xTitle);
    // The divisions between the ends carry their values too, where they do not crowd the ends.
    const int minRight = f.left + metrics.horizontalAdvance(AxisValueText(m_ranges.xMin, true));
    const int maxLeft = f.left + f.width - metrics.horizontalAdvance(xMax);
    for (int i = 1; i < m_xScale.count; ++i) {
        const float value = m_xScale.minimum + i * m_xScale.step;
        const QString text = DivisionText(value, m_xScale.step);
        const int x = pixelOf({value, m_ranges.yMin}).x() - metrics.horizontalAdvance(text) / 2;
        // A division's label is drawn only with more than 4 px clear of both end labels.
        if (x > minRight + 4 && x + metrics.horizontalAdvance(text) < maxLeft - 4)
            painter.drawText(x, valueBase, text);
    }
    painter.setPen(Qt::black);

    // The pressure values stand upright beside their divisions, right-aligned to the axis; the
    // title reads upwards, turned a quarter, left of them.
    const int ascent = metrics.ascent();
    const int centre = (metrics.ascent() - metrics.descent()) / 2;
    // The labels run bottom to top, so the first one always passes this test.
    int lastDrawn = INT_MAX;  // the top of the last label written, going up
    const std::vector<std::pair<float, QString>> labels = YValueLabels(m_ranges, m_yScale);
    const int top = f.bottom - f.height;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [value, text] = labels[i];
        const bool end = i == 0 || i + 1 == labels.size();
        // The two end labels are pinned to the frame's bottom and top edges; the labels between go
        // at their divisions' pixels.
        const int y = i == 0 ? f.bottom : i + 1 == labels.size() ? top : pixelOf({m_ranges.xMin, value}).y();
        // The baseline is clamped so a label's text stays inside the widget.
        const int baseline = std::clamp(y + centre, ascent, height() - metrics.descent());
        // A division crowding the top end's label is left out; the ends are always written.
        const bool crowdsTop = !end && baseline - ascent < top + centre + metrics.descent() + kTickGap;
        // A label between the ends is skipped when its bottom would overlap the top of the label
        // drawn below it.
        if (crowdsTop || (!end && baseline + metrics.descent() + kTickGap > lastDrawn))
            continue;
        painter.drawText(f.left - kTickGap - metrics.horizontalAdvance(text), baseline, text);
        lastDrawn = baseline - ascent;
    }
    painter.save();
    // After this turn, text runs upward from the frame's bottom, so the x given to drawText is the
    // distance up the axis that centres the title.
    painter.translate(ascent + 1, f.bottom);
    painter.rotate(-90.0);
    painter.drawText((f.height - metrics.horizontalAdvance(m_yTitle)) / 2, 0, m_yTitle);
    painter.restore();
}

void CurvePlot::drawCurves(QPainter& painter) const
{
    // Point 0 never gets a square, and neither does any point at or beyond 95% of the top x value.
    const float squaredBelow = kSquaredShareOfXMax * m_ranges.xMax;
    auto drawCurve = [&](int c) {
        const PlotCurve& curve = m_curves[c];
        if (curve.points.empty())
            return;
        const QColor colour = c == m_selected ? kSelectedCurve : QColor(Qt::black);
        painter.setPen(QPen(colour, 2));
        QPolygon line;
        for (const QPointF& p : curve.points)
            line << pixelOf(p);
        painter.drawPolyline(line);
        painter.setPen(QPen(colour, 1));
        for (int j = 1; j < static_cast<int>(curve.points.size()); ++j)
            if (curve.points[j].x() < squaredBelow)
                painter.drawRect(line[j].x() - kPointSquare / 2, line[j].y() - kPointSquare / 2, kPointSquare,
                                 kPointSquare);
    };
    // The selected curve goes on top of the others.
    for (int c = 0; c < static_cast<int>(m_curves.size()); ++c)
        if (c != m_selected)
            drawCurve(c);
    if (m_selected >= 0 && m_selected < static_cast<int>(m_curves.size()))
        drawCurve(m_selected);
    const std::vector<CurveKeyBox> keys = keyBoxes();
    for (const CurveKeyBox& key : keys) {
        painter.setPen(QPen(key.curve == m_selected ? kSelectedCurve : QColor(Qt::black), 1));
        // The box's top plus the ascent gives the baseline, so the text fills its box.
        painter.drawText(key.box.left(), key.box.top() + painter.fontMetrics().ascent(), key.text);
    }
}

QFont CurvePlot::keyFont() const
{
    QFont small = font();
    small.setPointSizeF(kPlotFontPoints);
    return small;
}

// A key is made only for a curve that has points and showKey set. Its text is the key rounded to a
// whole number, so 1250.4 gives "1250". Every non-empty curve counts as an obstacle, keyed or not,
// and keys may go anywhere in the widget.
std::vector<CurveKeyBox> CurvePlot::keyBoxes() const
{
    std::vector<CurveKeyBox> keys;
    if (!m_scaled || !m_keysShown)
        return keys;
    const QFontMetrics metrics(keyFont());
    std::vector<CurveKeyWish> wishes;
    for (int c = 0; c < static_cast<int>(m_curves.size()); ++c) {
        const PlotCurve& curve = m_curves[c];
        if (curve.points.empty() || !curve.showKey)
            continue;
        const QString text = ShownText(FormatText("%-.0f", static_cast<double>(curve.key)));
        wishes.push_back({c, text, QSize(metrics.horizontalAdvance(text), metrics.height()),
                          pixelOf(curve.points.front()), pixelOf(curve.points.back())});
    }
    std::vector<QPolygon> lines;
    for (const PlotCurve& curve : m_curves) {
        QPolygon line;
        for (const QPointF& p : curve.points)
            line << pixelOf(p);
        if (!line.isEmpty())
            lines.push_back(line);
    }
    const std::vector<QRect> boxes = PlaceCurveKeys(wishes, rect(), lines);
    for (std::size_t i = 0; i < wishes.size(); ++i)
        keys.push_back({wishes[i].curve, wishes[i].text, boxes[i]});
    return keys;
}

void CurvePlot::drawRubberBand(QPainter& painter) const
{
    if (!m_drag || !m_band)
        return;
    // The ends of a curve have one neighbour, so they get a single dashed line.
    const std::vector<QPointF>& points = m_curves[m_drag->curve].points;
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    const QPoint at = *m_band;
    if (m_drag->point > 0)
        painter.drawLine(pixelOf(points[m_drag->point - 1]), at);
    if (m_drag->point + 1 < static_cast<int>(points.size()))
        painter.drawLine(at, pixelOf(points[m_drag->point + 1]));
    painter.drawRect(at.x() - kDragSquare / 2, at.y() - kDragSquare / 2, kDragSquare, kDragSquare);
}

void CurvePlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The modifiers are stored before pressed is emitted, so they are up to date while its
        // slots run.
        m_pressModifiers = event->modifiers();
        emit pressed(event->position().toPoint());
    }
    event->accept();
}

void CurvePlot::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Unscaled, the value is a default point, which insideRanges rejects, so the cursor is reset
    // and hovered(false) is sent.
    const QPointF value = m_scaled ? valueAt(at) : QPointF();
    if (insideRanges(value)) {
        setCursor(Qt::CrossCursor);
        emit hovered(true, value);
    } else {
        unsetCursor();
        emit hovered(false, value);
    }
    // During a drag the band follows the mouse, and each move restarts the timer that hides it.
    if (m_drag) {
        m_band = at;
        m_bandTimer.start();
        update();
    }
    event->accept();
}

void CurvePlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_drag) {
        // The drag is cleared before dropped is emitted, so a slot may call setCurves or beginDrag
        // again. The dropped value is not held inside the ranges.
        const CurvePointHit hit = *m_drag;
        m_drag.reset();
        m_band.reset();
        m_bandTimer.stop();
        update();
        emit dropped(hit.curve, hit.point, valueAt(event->position().toPoint()));
    }
    event->accept();
}

void CurvePlot::leaveEvent(QEvent* event)
{
    unsetCursor();
    // Leaving the widget always reports no hover, with a default point.
    emit hovered(false, QPointF());
    QWidget::leaveEvent(event);
}
