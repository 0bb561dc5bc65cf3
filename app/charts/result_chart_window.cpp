#include "app/charts/result_chart_window.h"

#include "app/app_windows.h"
#include "app/charts/month_axis.h"
#include "app/charts/plot_window.h"
#include "app/commands.h"
#include "app/frame_link.h"
#include "app/mdi/placed_sub_window.h"
#include "app/resources/window_icons.h"
#include "app/toolbar/toolbar_strip.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "reports/plot/axis_scale.h"
#include "reports/plot/graph_data.h"
#include "reports/plot/plot_items.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

constexpr double kRangeSeedMaximum = -9999.0;
constexpr double kRangeSeedMinimum = 100000000.0;
// A chart with its titles, axis labels and a legend of "item:plot item" texts cannot be read in
// less; a smaller saved placement (the first run's is 390 x 190) opens at least this large, as far
// as the MDI area allows.
constexpr int kMinimumWidth = 720;
constexpr int kMinimumHeight = 460;

QPointer<ResultChartWindow> g_resultWindow;

WindowPlacement& SavedPlacement()
{
    return g_WindowPlacements[static_cast<std::size_t>(PlacedWindow::ApplicationGraph)];
}

// The saved placement in its normal state; one too small to read is enlarged, inside the area.
WindowPlacement OpeningPlacement(QSize area)
{
    WindowPlacement placement = SavedPlacement();
    placement.state = 0;
    const int width = std::max(placement.right - placement.left, std::min(kMinimumWidth, area.width()));
    const int height = std::max(placement.bottom - placement.top, std::min(kMinimumHeight, area.height()));
    if (width == placement.right - placement.left && height == placement.bottom - placement.top)
        return placement;
    placement.left = std::clamp(placement.left, 0, std::max(0, area.width() - width));
    placement.top = std::clamp(placement.top, 0, std::max(0, area.height() - height));
    placement.right = placement.left + width;
    placement.bottom = placement.top + height;
    return placement;
}

std::string WindowTitle() { return g_ProjectPath + " Results"; }

std::string PlotItemLabel(int column)
{
    const int item = column >= 0 && column < kMaxPlotItems ? g_PlotColumns[column] : -1;
    if (item < 0 || item >= kMaxPlotItems)
        return {};
    return std::string(FieldText(g_PlotItemLabels[item]));
}

}  // namespace

ResultChartWindow::ResultChartWindow(QWidget* parent)
    : ChartWindow("MDIGraph", QString::fromStdString(WindowTitle()), kResultChartId, kResultChartSettingsFile, parent)
{
}

std::string ResultChartWindow::dateText(double x) const { return MonthsToMonthYear(x); }

void ResultChartWindow::chartMouseMoved()
{
    ChartControl* c = chart();
    if (!c)
        return;
    const QPoint at = c->mousePosition();
    ShowToolBarMessage(readOut(c->xValueAtPixel(at.x()), c->yValueAtPixel(at.y())));
    c->viewport()->setCursor(Qt::ArrowCursor);
}

void ResultChartWindow::closeEvent(QCloseEvent* event)
{
    // The next result chart opens where this one was and looks as it did.
    saveChartSettings();
    if (const PlacedSubWindow* sub = SubWindowOf(this))
        SavedPlacement() = SubWindowPlacement(*sub);
    if (g_resultWindow == this)
        g_resultWindow = nullptr;
    QWidget::closeEvent(event);
}

ResultChartWindow* CurrentResultChartWindow() { return g_resultWindow.data(); }

ChartControl* CreateResultChart()
{
    if (!g_resultWindow) {
        QMdiArea* area = App().mdiArea;
        if (!area)
            return nullptr;
        auto* window = new ResultChartWindow;
        auto* sub = new PlacedSubWindow(window, QString::fromStdString(WindowTitle()), true);
        sub->setWindowIcon(WindowIcon(WindowIconKind::Plot));
        area->addSubWindow(sub, sub->windowFlags());
        ApplySubWindowPlacement(*sub, OpeningPlacement(area->viewport()->size()));
        area->setActiveSubWindow(sub);
        g_resultWindow = window;
        LinkToFrame().setCommandEnabled(Cmd::UpdatePlot, true);
    }
    return g_resultWindow->makeChart();
}

int PlotResults()
{
    ChartControl* c = CreateResultChart();
    if (!c)
        return 1;
    const int columns = std::clamp(g_PlotColumnCount, 1, kMaxPlotItems);
    const int seriesCount = LoadedSeriesCount();

    double maximum = kRangeSeedMaximum;
    double minimum = kRangeSeedMinimum;
    double lastX = 0.0;
    c->setSeriesCount(seriesCount);
    PenPair pen = kResultChartPenStart;
    for (int s = 0; s < seriesCount; ++s) {
        const ChartSeries& series = *g_ChartSeries[s];
        c->setSeriesName(s, std::string(FieldText(series.name)) + ":" + PlotItemLabel(s % columns));
        pen = NextPenPair(pen);
        c->setSeriesPen(s, pen);
        const int points = std::clamp(series.pointCount, 0, kChartSeriesPoints);
        c->setSeriesPoints(s, std::vector<double>(series.x, series.x + points),
                           std::vector<double>(series.y, series.y + points));
        for (int p = 0; p < points; ++p) {
            maximum = std::max(maximum, series.y[p]);
            minimum = std::min(minimum, series.y[p]);
        }
        if (points > 0)
            lastX = std::max(lastX, series.x[points - 1]);
    }

    c->setYAxisTitle(PlotItemAxisTitle(PlotItemLabel(0)));
    c->setXAxisTitle(kDateAxisTitle);
    c->setChartTitle(ChartProjectTitle());
    if (maximum < minimum) {
        // No point at all: an empty axis from 0 to 1.
        maximum = 1.0;
        minimum = 0.0;
    }
    const AxisScale scale = NiceAxisScale(static_cast<float>(minimum), static_cast<float>(maximum));
    c->setYRange(scale.minimum, scale.maximum);
    const double span = lastX + 1.0;
    c->setXRange(span, XLabelStep(span));
    return 1;
}

void DestroyResultChartWindow()
{
    if (!g_resultWindow)
        return;
    if (PlacedSubWindow* sub = SubWindowOf(g_resultWindow))
        sub->close();
    else
        g_resultWindow->close();
    g_resultWindow = nullptr;
}

void SaveChartSettings()
{
    if (PlotWindow* plot = HistoryPlotWindow())
        plot->saveChartSettings();
    if (ResultChartWindow* result = CurrentResultChartWindow())
        result->saveChartSettings();
}
