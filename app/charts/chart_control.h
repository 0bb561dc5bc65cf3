#pragma once
// The chart the chart windows draw with, on Qt Charts: a chart view that is also a child window,
// holding line series with x values of their own, a value axis for y, a month axis for x whose
// labels the owner formats, the chart's and the axes' titles, a legend of the series' names, pixel
// and value conversions, a hit test, point dragging and a settings file.
//
// Each series keeps its own x values and its own number of points; a point whose x or y is not a
// finite number is not drawn, and the points after it keep their indices.
#include "app/charts/chart_pens.h"
#include "reports/plot/chart_settings.h"

#include <QChartView>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

struct SeriesPoint {
    int series = -1;
    int point = -1;
    friend bool operator==(const SeriesPoint&, const SeriesPoint&) = default;
};

class ChartControl : public QChartView {
    Q_OBJECT
public:
    // A chart filling `area` of `parent`, shown; `id` names it (object name "id<id>").
    static ChartControl* create(QWidget* parent, const QRect& area, int id);

    int id() const { return m_id; }

    // The number of series: new ones come empty, unnamed and in the first pen; the others keep
    // their points, names and pens.
    void setSeriesCount(int count);
    int seriesCount() const { return static_cast<int>(m_data.size()); }
    // The points of a series: x[i] against y[i].
    void setSeriesPoints(int series, std::vector<double> x, std::vector<double> y);
    // One point's y value, the rest of the series kept.
    void setPointValue(int series, int point, double y);
    // The series' name, which its legend entry shows.
    void setSeriesName(int series, const std::string& name);
    void setSeriesPen(int series, PenPair pen);
    // Removes every series.
    void clearSeries();

    // The y axis runs from `minimum` to `maximum` in a nice step; with no room between them it runs
    // one unit up from `minimum`.
    void setYRange(double minimum, double maximum);
    double yMinimum() const { return m_yMinimum; }
    double yMaximum() const { return m_yMaximum; }
    // The x axis runs from 0 to `end`, with a label every `labelStep` from 0.
    void setXRange(double end, double labelStep);
    double xEnd() const { return m_xEnd; }
    double xLabelStep() const { return m_xLabelStep; }
    // The text of the x label at `value`; until one is given the labels show the value.
    void setXLabelFormatter(std::function<std::string(double)> format);

    void setChartTitle(const std::string& text);
    void setXAxisTitle(const std::string& text);
    // The y title, and shorter forms of it, longest first, for a chart too low to show it whole:
    // the longest form that fits beside the plot is shown.
    void setYAxisTitle(const std::string& text, std::vector<std::string> shorter = {});
    // The x labels shown: every `xLabelEvery`-th of those the label step makes, so that labels
    // never stand closer than they are wide.
    int xLabelEvery() const { return m_xLabelEvery; }

    // The last mouse position over the chart, in its pixels.
    QPoint mousePosition() const { return m_mouse; }
    // The series and point drawn nearest `pixel`, within 10 pixels across and 8 up or down;
    // nothing when none is.
    std::optional<SeriesPoint> seriesPointAt(QPoint pixel) const;
    // The pixel of a point; nothing for a point that is not drawn.
    std::optional<QPoint> pixelOf(int series, int point) const;
    // The axis values at a pixel column and a pixel row.
    double xValueAtPixel(double x) const;
    double yValueAtPixel(double y) const;

    // While dragging is on, the point being dragged follows the mouse up and down; when it ends the
    // point shows its value again unless the owner set a new one.
    void setDragging(bool on);
    bool dragging() const { return m_dragging; }
    // Whether the left button on a point starts a drag (dragStarted).
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

    const ChartSettings& settings() const { return m_settings; }
    void setSettings(const ChartSettings& settings);
    bool saveSettings(const std::string& path) const;
    // Applies the file's settings; false (settings unchanged) when it holds none.
    bool applySettings(const std::string& path);

    // What the chart holds, for the windows' tests: the points drawn of a series.
    QList<QPointF> drawnPoints(int series) const;
    QLineSeries* lineSeries(int series) const;
    QValueAxis* yAxis() const { return m_yAxis; }
    QCategoryAxis* xAxis() const { return m_xAxis; }

signals:
    // The left button went down on a point, while dragging is enabled.
    void dragStarted();
    // The button came up after a drag started.
    void dragEnded();
    void mouseMoved();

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
    void syncOne(int series);
    void applyPen(int series);
    void applyYAxis();
    void applyXAxis();
    // The y title's form and the x labels' spacing for the plot's size now.
    void fitAxisTexts();
    void fitLegend();
    QPointF chartPoint(QPoint pixel) const;
    void showRightMenu(QPoint globalPosition);

    int m_id = 0;
    QChart* m_chart = nullptr;
    QValueAxis* m_yAxis = nullptr;
    QCategoryAxis* m_xAxis = nullptr;
    std::vector<SeriesData> m_data;
    std::vector<QLineSeries*> m_series;
    double m_yMaximum = 1.0;
    double m_yMinimum = 0.0;
    double m_xEnd = 1.0;
    double m_xLabelStep = 1.0;
    int m_xLabelEvery = 1;
    std::vector<std::string> m_yTitles;  // the y title and its shorter forms
    std::function<std::string(double)> m_formatX;
    ChartSettings m_settings;
    QPoint m_mouse;
    bool m_dragEnabled = true;
    bool m_dragging = false;
    std::optional<SeriesPoint> m_dragPoint;
};
