#pragma once
// The plot of an item's curves inside a data dialog: scaled axes with a grid, one polyline per
// curve (the selected one in blue), points that the user picks and drags with the mouse, and the
// rubber band that follows a dragged point. The transforms are the widget's own: each plot maps
// values to its own pixels, so no dialog's layout changes another's.
#include "reports/plot/axis_scale.h"

#include <QFont>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// One curve: its key (an outlet pressure, say) and its points as (x, y) values.
struct PlotCurve {
    float key = 0.0f;
    std::vector<QPointF> points;
    bool showKey = true;  // the key written beside the curve (a table of one curve has none)
};

// A curve's key as it asks to be placed: its text's size, and the pixels of its curve's first and
// last points.
struct CurveKeyWish {
    int curve = 0;
    QString text;
    QSize size;
    QPoint first;
    QPoint last;
};
// A key placed: the box its text is written in.
struct CurveKeyBox {
    int curve = 0;
    QString text;
    QRect box;
};
// Places the keys in order, each in a box of its own within `bounds` (their boxes never meet) where
// none of `curves` (the curves' pixels, point to point) runs: beside its curve's first point, else
// beside its last, else the nearest such place above or below them. A key with no place clear of
// the curves takes the first free of the other keys; one with no free place left keeps the first.
std::vector<QRect> PlaceCurveKeys(const std::vector<CurveKeyWish>& wishes, const QRect& bounds,
                                  const std::vector<QPolygon>& curves = {});

// The axis ranges a plot draws between.
struct PlotRanges {
    float xMax = 0.0f, xMin = 0.0f, yMax = 0.0f, yMin = 0.0f;
    friend bool operator==(const PlotRanges&, const PlotRanges&) = default;
};

// The plot area in pixels: x grows to the right from `left`, y upwards from `bottom`.
struct PlotFrame {
    int left = 0, bottom = 0, width = 0, height = 0;
};

// A value's pixel: the truncated share of the span, from the origin (y upwards).
int PlotValueToPixelX(float value, float max, float min, int origin, int span);
int PlotValueToPixelY(float value, float max, float min, int origin, int span);
// The value under a pixel.
QPointF PlotPixelToValue(QPoint pixel, const PlotRanges& ranges, const PlotFrame& frame);

// The data's extent: the maxima start from 0 and the minima from 99999, every point widens them.
// Nothing when there is no point.
std::optional<PlotRanges> CurveDataRanges(const std::vector<PlotCurve>& curves);

// A point picked in a plot.
struct CurvePointHit {
    int curve = 0;
    int point = 0;
    friend bool operator==(const CurvePointHit&, const CurvePointHit&) = default;
};
// Points closer than this to the mouse are hit (strictly).
inline constexpr int kPointHitPixels = 5;
// The first point, in curve order and then point order, strictly closer than 5 pixels to `at`.
std::optional<CurvePointHit> HitCurvePoint(const std::vector<PlotCurve>& curves, const PlotRanges& ranges,
                                           const PlotFrame& frame, QPoint at);

class CurvePlot : public QWidget {
    Q_OBJECT
public:
    CurvePlot(QWidget* parent, int id);

    // The curves to draw, `selected` among them drawn in blue (-1: none). Without any point the
    // plot shows its frame and the empty text.
    void setCurves(std::vector<PlotCurve> curves, int selected);
    const std::vector<PlotCurve>& curves() const { return m_curves; }
    int selectedCurve() const { return m_selected; }
    void setEmptyText(const QString& text);
    // The ranges drawn, and clicked in, while the data give none (no point, or all on one value: a
    // table the user starts by clicking), widened to the data; nothing: such a plot shows only its
    // frame (and, without data, the empty text).
    void setEmptyRanges(std::optional<PlotRanges> ranges);
    // Both axes start at 0 at the latest (rates and pressures of a well, say).
    void setAxesFromZero(bool fromZero);
    void setAxisTitles(const QString& x, const QString& y);
    // Whether each curve's key is written beside it (a plot of one unkeyed curve writes none).
    void setKeysShown(bool shown);

    // The scaled ranges of the curves shown; false when nothing is scaled (no data, or all of it
    // on one x or one y value).
    bool scaled() const { return m_scaled; }
    const PlotRanges& ranges() const { return m_ranges; }
    PlotFrame frame() const;
    QPoint pixelOf(QPointF value) const;
    QPointF valueAt(QPoint pixel) const;

    // Picks the point under `at`, if any; a drag of that point then follows the mouse until the
    // button is released, which emits `dropped`.
    std::optional<CurvePointHit> hitPoint(QPoint at) const;
    void beginDrag(CurvePointHit hit);
    bool dragging() const { return m_drag.has_value(); }
    // The rubber band of a dragged point shows for a moment after each move.
    bool rubberBandShown() const { return m_band.has_value(); }
    // The keys held down at the last press of the left button (Ctrl-click merges a well test).
    Qt::KeyboardModifiers pressModifiers() const { return m_pressModifiers; }
    static constexpr int kRubberBandMs = 100;

    void draw(QPainter& painter) const;
    QSize sizeHint() const override;
    // The curves' keys as draw() writes them (none while nothing is scaled or keys are not shown).
    std::vector<CurveKeyBox> keyBoxes() const;

signals:
    // The left button went down over the plot (the dialog decides whether a drag starts).
    void pressed(QPoint at);
    // A dragged point was let go at `value`.
    void dropped(int curve, int point, QPointF value);
    // The mouse is over the plot area (`inside`, with the value under it) or left it.
    void hovered(bool inside, QPointF value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void rescale();
    QFont keyFont() const;
    bool insideRanges(QPointF value) const;
    void drawLabels(QPainter& painter) const;
    void drawCurves(QPainter& painter) const;
    void drawRubberBand(QPainter& painter) const;

    std::vector<PlotCurve> m_curves;
    int m_selected = -1;
    QString m_emptyText;
    bool m_keysShown = true;
    std::optional<PlotRanges> m_emptyRanges;
    bool m_fromZero = false;
    Qt::KeyboardModifiers m_pressModifiers;
    QString m_xTitle;
    QString m_yTitle;
    PlotRanges m_ranges;
    AxisScale m_xScale;
    AxisScale m_yScale;
    // Room left of the plot for the upright pressure labels and the turned title (worked out for
    // the labels of the present scale).
    int m_marginLeft = 0;
    bool m_hasData = false;
    bool m_scaled = false;
    std::optional<CurvePointHit> m_drag;
    std::optional<QPoint> m_band;
    QTimer m_bandTimer;
};
