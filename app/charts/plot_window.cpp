#include "app/charts/plot_window.h"

#include "app/app_windows.h"
#include "app/charts/month_axis.h"
#include "app/charts/rate_history.h"
#include "app/toolbar/toolbar_strip.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "reports/plot/axis_scale.h"

#include <vector>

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
    if (putOffWhileUnseen())
        return;
    redraw();
}

void PlotWindow::redraw()
{
    // No project: nothing of the last one (its name, dates or curves) stays up, nor is printed.
    if (g_ProjectLoaded)
        drawRates();
    else
        dropChart();
}

void PlotWindow::startNewRun()
{
    m_under = SeriesPoint{};
    m_hot = false;
    m_dragging = false;
    dropChart();
}

void PlotWindow::updateRateChart()
{
    if (putOffWhileUnseen())
        return;
    drawRates();
}

void PlotWindow::drawRates()
{
    const int seriesCount = RateSeriesCount();
    const int rows = RateRowCount();
    if (seriesCount == 0) {
        // Nothing is flagged for plotting (or nothing stepped yet): no lines of an earlier run stay,
        // and a run started anew (a new project) shows its own name and no dates of the last one.
        if (ChartControl* c = currentChart()) {
            c->clearSeries();
            c->setChartTitle(ChartProjectTitle());
            if (rows == 0) {
                c->setYRange(c->yMinimum(), 0.0);
                c->setXRange(kEmptyXEnd, c->xLabelStep());
            }
        }
        return;
    }
    ChartControl* c = ensureChart();
    if (!c)
        return;
    c->setChartTitle(ChartProjectTitle());
    if (rows == 0) {
        // No rows yet: no lines, and axes that show none, their minimum and label step kept.
        c->clearSeries();
        c->setYRange(c->yMinimum(), 0.0);
        c->setXRange(kEmptyXEnd, c->xLabelStep());
        return;
    }

    const double lastMonth = RateRowMonth(rows - 1);
    double maximum = kRangeSeedMaximum;
    double minimum = kRangeSeedMinimum;
    SeriesValueRange(seriesCount, 0, rows - 1, maximum, minimum);
    if (maximum == minimum) {
        const double value = maximum;
        maximum = value + 1.0;
        minimum = value - 1.0;
    }

    // Every series is drawn against the months of the rows.
    std::vector<double> months(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        months[static_cast<std::size_t>(row)] = RateRowMonth(row);
    c->setSeriesCount(seriesCount);
    for (int s = 0; s < seriesCount; ++s) {
        std::vector<double> rates(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            rates[static_cast<std::size_t>(row)] = RateValue(s, row);
        c->setSeriesPoints(s, months, std::move(rates));
    }

    // Legends: the flagged items in series order, taken round again when the history holds more
    // series than items are flagged now. With none flagged the axes keep their settings.
    const std::vector<std::string> names = FlaggedItemNames();
    if (names.empty())
        return;
    PenPair pen = kRateChartPenStart;
    for (int s = 0; s < seriesCount; ++s) {
        c->setSeriesName(s, names[static_cast<std::size_t>(s) % names.size()]);
        pen = NextPenPair(pen);
        c->setSeriesPen(s, pen);
    }

    const AxisScale scale = NiceAxisScale(static_cast<float>(minimum), static_cast<float>(maximum));
    c->setYRange(scale.minimum, scale.maximum);
    const double span = lastMonth + 1.0;
    c->setXRange(span, XLabelStep(span));
}

void PlotWindow::setChartCursor()
{
    if (ChartControl* c = chart())
        c->viewport()->setCursor(m_hot || m_dragging ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

void PlotWindow::chartDragStarted()
{
    ChartControl* c = chart();
    if (!c)
        return;
    m_dragging = true;
    c->setDragging(true);
    m_under = c->seriesPointAt(c->mousePosition()).value_or(SeriesPoint{});
    setChartCursor();
}

void PlotWindow::chartDragEnded()
{
    ChartControl* c = chart();
    if (!c || !m_dragging)
        return;
    c->setDragging(false);
    m_dragging = false;
    m_hot = false;
    if (m_under.series >= 0 && m_under.point >= 0)
        c->setPointValue(m_under.series, m_under.point, c->yValueAtPixel(c->mousePosition().y()));
    setChartCursor();
}

void PlotWindow::chartMouseMoved()
{
    ChartControl* c = chart();
    if (!c)
        return;
    const QPoint at = c->mousePosition();
    if (!m_dragging) {
        const std::optional<SeriesPoint> hit = c->seriesPointAt(at);
        m_under = hit.value_or(SeriesPoint{});
        m_hot = hit.has_value();
        ShowToolBarMessage(readOut(c->xValueAtPixel(at.x()), c->yValueAtPixel(at.y())));
    } else {
        const std::optional<QPoint> pixel = c->pixelOf(m_under.series, m_under.point);
        const double x = c->xValueAtPixel(pixel ? pixel->x() : at.x());
        ShowToolBarMessage(readOut(x, c->yValueAtPixel(at.y())));
    }
    setChartCursor();
}

PlotWindow* HistoryPlotWindow() { return App().historyPlot; }

void UpdateRateChart()
{
    if (PlotWindow* window = HistoryPlotWindow())
        window->updateRateChart();
}
