/*
 * Builds the production history chart from the rate history: one series per history column, one
 * point per row at that row's month. The y range is rounded by NiceAxisScale, and x runs from 0 to
 * one past the last month. chartNotified turns the chart's notifications into the drag of a single
 * point. A drag start records the point under the mouse, mouse moves show a date and value
 * read-out on the toolbar, and the drag's end writes the value at the mouse's height into the
 * recorded point. m_hot, m_dragging and m_under are the state those cases share with
 * setChartCursor.
 */
#include "reports/charts/plot_window.h"

#include "app/app_windows.h"
#include "app/toolbar/toolbar_strip.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "reports/charts/month_axis.h"
#include "reports/charts/rate_history.h"
#include "reports/plot/axis_scale.h"

namespace {

// Value range seeds: any rate widens them.
constexpr double kRangeSeedMaximum = -9999.0;
constexpr double kRangeSeedMinimum = 9999.0;
// The x end of a chart that has series but no rows yet.
constexpr double kEmptyXEnd = 0.1;

}  // namespace

PlotWindow::PlotWindow(QWidget* parent)
    : ChartWindow("Plot", "Production History", kRateChartId, kRateChartSettingsFile, parent)
{
}

std::string PlotWindow::dateText(double x) const { return TimeToMonthYear(x); }

void PlotWindow::refresh()
{
    // Without a loaded project an existing chart is emptied, but no chart is created.
    if (g_ProjectLoaded) {
        updateRateChart();
    } else if (ChartControl* c = chart()) {
        c->clearData();
    }
}

void PlotWindow::updateRateChart()
{
    const int seriesCount = RateSeriesCount();
    if (seriesCount == 0) {
        // Nothing is flagged for plotting (or nothing stepped yet): no lines of an earlier run stay.
        if (ChartControl* c = chart())
            c->clearData();
        return;
    }
    // The chart is created only once there is at least one series to plot.
    ChartControl* c = ensureChart();
    if (!c)
        return;
    c->setTitle(ChartTitle::Top, g_ProjectPath);
    const int rows = RateRowCount();
    // With series but no rows, the y maximum becomes 0 and x ends at kEmptyXEnd so the axes still
    // span something; the y minimum keeps its last value.
    if (rows == 0) {
        c->clearData();
        c->setDouble(ChartProperty::YMaximum, 0.0);
        c->setDouble(ChartProperty::XEnd, kEmptyXEnd);
        return;
    }

    const int lastMonth = RateRowMonth(rows - 1);
    double maximum = kRangeSeedMaximum;
    double minimum = kRangeSeedMinimum;
    SeriesValueRange(seriesCount, 0, rows - 1, maximum, minimum);
    // A flat history gets a range of two: if every rate is 5, the y axis runs from 4 to 6 instead
    // of having zero span.
    if (maximum == minimum) {
        const double value = maximum;
        maximum = value + 1.0;
        minimum = value - 1.0;
    }

    // Both blocks are open while the points are written, so the chart shows the new data only
    // once, when the second block closes. Every series gets the same row months as its x values.
    c->openData(ChartValues, seriesCount, rows);
    c->openData(ChartXValues, seriesCount, rows);
    for (int s = 0; s < seriesCount; ++s) {
        for (int row = 0; row < rows; ++row) {
            c->setValue(s, row, RateValue(s, row));
            c->setXValue(s, row, RateRowMonth(row));
        }
    }
    c->closeData(ChartValues);
    c->closeData(ChartXValues);

    // Legends: the flagged items in series order, taken round again when the history holds more
    // series than items are flagged now. With none flagged the axes keep their settings.
    const std::vector<std::string> names = FlaggedItemNames();
    if (names.empty())
        return;
    // The pen is advanced before its first use, so series 0 draws with
    // NextPenPair(kRateChartPenStart), not the start pair itself. Names repeat by modulo: with 3
    // names and 5 series, series 3 and 4 take names 0 and 1.
    PenPair pen = kRateChartPenStart;
    for (int s = 0; s < seriesCount; ++s) {
        c->setLegend(s, names[static_cast<std::size_t>(s) % names.size()]);
        pen = NextPenPair(pen);
        c->setLineAttributes(s, pen);
    }

    const AxisScale scale = NiceAxisScale(static_cast<float>(minimum), static_cast<float>(maximum));
    c->setDouble(ChartProperty::YMinimum, scale.minimum);
    c->setDouble(ChartProperty::YMaximum, scale.maximum);
    // x ends one past the last month, so the last point is not drawn on the axis edge; a last
    // month of 35 gives an x end of 36.
    const double span = lastMonth + 1.0;
    c->setDouble(ChartProperty::XEnd, span);
    c->setDouble(ChartProperty::XLabelStep, XLabelStep(span));
}

void PlotWindow::setChartCursor()
{
    // The vertical resize cursor shows while the mouse is over a point or a drag is under way.
    if (ChartControl* c = chart())
        c->viewport()->setCursor(m_hot || m_dragging ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

void PlotWindow::chartNotified(int code)
{
    ChartControl* c = chart();
    if (!c)
        return;
    // Every case works from the last mouse position the chart stored, not from a position carried
    // by the notification.
    const QPoint at = c->mousePosition();
    switch (code) {
    case ChartDragStarted:
        m_dragging = true;
        c->setDragging(true);
        // With no point under the mouse, m_under becomes {-1, -1}, and the drag's end then writes
        // nothing.
        m_under = c->seriesPointAt(at).value_or(SeriesPoint{});
        setChartCursor();
        return;
    case ChartDragEnded: {
        // An end without a start is ignored.
        if (!m_dragging)
            return;
        c->setDragging(false);
        m_dragging = false;
        m_hot = false;
        // The new value comes from the mouse's height at release. The 0,0 block keeps the data and
        // changes only this point, and closing the block redraws the chart.
        const double value = c->valueAtPixel(ChartAxis::Y, at.y());
        if (m_under.series >= 0 && m_under.point >= 0) {
            c->openData(ChartValues, 0, 0);
            c->setValue(m_under.series, m_under.point, value);
            c->closeData(ChartValues);
        }
        setChartCursor();
        return;
    }
    case ChartMouseMoved:
        if (!m_dragging) {
            m_hot = false;
            const std::optional<SeriesPoint> hit = c->seriesPointAt(at);
            m_under = hit.value_or(SeriesPoint{});
            m_hot = hit.has_value();
            ShowToolBarMessage(readOut(c->valueAtPixel(ChartAxis::X, at.x()), c->valueAtPixel(ChartAxis::Y, at.y())));
        } else {
            // While dragging, the x read-out stays on the dragged point's month. It falls back to
            // the mouse's x when that point is not drawn, or when m_under is {-1, -1}.
            const std::optional<QPoint> pixel = c->pixelOf(m_under.series, m_under.point);
            const double x = c->valueAtPixel(ChartAxis::X, pixel ? pixel->x() : at.x());
            ShowToolBarMessage(readOut(x, c->valueAtPixel(ChartAxis::Y, at.y())));
        }
        setChartCursor();
        return;
    default: return;
    }
}

// Null when there is no history plot, or when it is not a PlotWindow.
PlotWindow* HistoryPlotWindow() { return qobject_cast<PlotWindow*>(App().historyPlot); }

void UpdateRateChart()
{
    // Does nothing while there is no plot window.
    if (PlotWindow* window = HistoryPlotWindow())
        window->updateRateChart();
}
