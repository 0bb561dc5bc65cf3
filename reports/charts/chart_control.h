#pragma once
// The charting component the chart windows draw with, on Qt Charts: a chart that is also a child
// window, filled through blocks of point writes, with a value axis for y, a month axis for x whose
// labels the owner formats, titles, legend texts, line attribute pairs, pixel and value
// conversions, a hit test, point dragging and a settings file.
//
// Call forms, as the windows use them:
//   create             ChartControl::create(parent, area, id)     nullptr on failure
//   open / close data  openData(kind, series, points) ... closeData(kind)
//   set value, x value setValue(series, point, v), setXValue(series, point, x)
//   double properties  setDouble(property, v), getDouble(property)
//   titles, legends    setTitle(where, text), setLegend(series, text)
//   line attributes    setLineAttributes(series, pair)
//   mouse, hit test    mousePosition(), seriesPointAt(pixel), pixelOf(series, point)
//   pixel to value     valueAtPixel(axis, pixel)
//   dragging           setDragging(on)
//   settings           saveSettings(path), applySettings(path)
// Notifications reach the owner through notified(id, code) with the codes of ChartNotification.
//
// Each series keeps its own x values and its own number of points: a block opened for n points
// gives every series room for n, and the points a series is given no value or x value for are not
// drawn.
#include "reports/charts/chart_pens.h"
#include "reports/plot/chart_settings.h"

#include <QChartView>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

// The kinds of data block.
enum ChartData : int {
    ChartValues = 1,   // y values
    ChartXValues = 6,  // x values
};

// The double properties.
enum class ChartProperty : int {
    YMaximum = 0,
    YMinimum = 1,
    XEnd = 7,        // the x axis runs from 0 to this
    XLabelStep = 8,  // an x label every this many x units, from 0
};

enum class ChartTitle : int {
    Left = 0,    // the y axis
    Top = 2,     // above the chart
    Bottom = 3,  // the x axis
};

enum class ChartAxis : int {
    X = 2,
    Y = 0,
};

// The codes of notified(id, code).
enum ChartNotification : int {
    ChartDragStarted = 22,  // the left button went down on a point (when dragging is enabled)
    ChartDragEnded = 23,    // the button came up after a drag started
    ChartMouseMoved = 26,
};

struct SeriesPoint {
    int series = -1;
    int point = -1;
    friend bool operator==(const SeriesPoint&, const SeriesPoint&) = default;
};

class ChartControl : public QChartView {
    Q_OBJECT
public:
    // A chart filling `area` of `parent`, shown; `id` comes back with every notification.
    static ChartControl* create(QWidget* parent, const QRect& area, int id);

    int id() const { return m_id; }

    // Data blocks. A block opened with a series and point count gives the chart that many series
    // (names and line attributes of series kept) with room for that many points, none of them set;
    // counts of 0 keep the data as it is, to change single points. The chart shows the data when the
    // last open block closes.
    void openData(ChartData kind, int seriesCount, int pointCount);
    void closeData(ChartData kind);
    void setValue(int series, int point, double value);
    void setXValue(int series, int point, double value);
    // Removes every series.
    void clearData();

    void setDouble(ChartProperty property, double value);
    double getDouble(ChartProperty property) const;

    void setTitle(ChartTitle where, const std::string& text);
    void setLegend(int series, const std::string& text);
    void setLineAttributes(int series, PenPair pair);
    // The text of the x label at `value`; until one is given the labels show the value.
    void setXLabelFormatter(std::function<std::string(double)> format);

    // The last mouse position over the chart, in its pixels.
    QPoint mousePosition() const { return m_mouse; }
    // The series and point drawn nearest `pixel`, within 10 pixels across and 8 up or down;
    // nothing when none is.
    std::optional<SeriesPoint> seriesPointAt(QPoint pixel) const;
    // The pixel of a point; nothing for a point that is not drawn.
    std::optional<QPoint> pixelOf(int series, int point) const;
    // The axis value at a pixel coordinate (x for ChartAxis::X, y for ChartAxis::Y).
    double valueAtPixel(ChartAxis axis, double pixel) const;

    // While dragging is on, the point being dragged follows the mouse up and down; when it ends the
    // point shows its value again unless the owner set a new one.
    void setDragging(bool on);
    bool dragging() const { return m_dragging; }
    // Whether the left button on a point starts a drag (ChartDragStarted).
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

    const ChartSettings& settings() const { return m_settings; }
    void setSettings(const ChartSettings& settings);
    bool saveSettings(const std::string& path) const;
    // Applies the file's settings; false (settings unchanged) when it holds none.
    bool applySettings(const std::string& path);

    // What the chart holds, for the windows' tests: series count, and the points drawn of a series.
    int seriesCount() const { return static_cast<int>(m_data.size()); }
    QList<QPointF> drawnPoints(int series) const;
    QLineSeries* lineSeries(int series) const;
    QValueAxis* yAxis() const { return m_yAxis; }
    QCategoryAxis* xAxis() const { return m_xAxis; }

signals:
    void notified(int id, int code);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct SeriesData {
        std::vector<double> x;
        std::vector<double> y;
        std::string name;
        PenPair pen;
        std::vector<int> drawn;  // the data index of each point drawn
    };

    ChartControl(QWidget* parent, int id);
    void syncSeries();
    void syncOne(int series);
    void applyPen(int series);
    void applyYAxis();
    void applyXAxis();
    void fitLegend();
    QPointF chartPoint(QPoint pixel) const;
    void showRightMenu(QPoint globalPosition);

    int m_id = 0;
    QChart* m_chart = nullptr;
    QValueAxis* m_yAxis = nullptr;
    QCategoryAxis* m_xAxis = nullptr;
    std::vector<SeriesData> m_data;
    std::vector<QLineSeries*> m_series;
    int m_openBlocks = 0;
    double m_yMaximum = 1.0;
    double m_yMinimum = 0.0;
    double m_xEnd = 1.0;
    double m_xLabelStep = 1.0;
    std::function<std::string(double)> m_formatX;
    ChartSettings m_settings;
    QPoint m_mouse;
    bool m_dragEnabled = true;
    bool m_dragging = false;
    std::optional<SeriesPoint> m_dragPoint;
};
