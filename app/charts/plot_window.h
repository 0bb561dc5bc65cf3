#pragma once
// The "Production History" child (class "Plot"): the live chart of the rates the forecast records
// month by month for the wells, nodes and reservoirs flagged for plotting. It is redrawn after
// every forecast step and whenever the views are repainted while a project is open. A point can be
// dragged up or down to see the chart with another value; the rate history itself is not changed,
// and the next redraw shows it again.
#include "app/charts/chart_control.h"
#include "app/charts/chart_window.h"

class PlotWindow : public ChartWindow {
    Q_OBJECT
public:
    explicit PlotWindow(QWidget* parent = nullptr);

    // UpdateRateChart: the chart from the rate history; made on the first update that has series.
    // Put off while the window cannot be seen (ChartWindow::putOffWhileUnseen).
    void updateRateChart();
    // What the window's repaint does: the chart brought up to date while a project is open, emptied
    // when none is; put off in the same way.
    void refresh();
    // A run started anew (New, Open, Re-Load, Close Project): the last run's chart goes at once,
    // seen or not, with its name, dates, curves and axes; the next rates recorded make a new one.
    void startNewRun();

    // The series and point under the cursor (-1 when none), and whether the cursor is over one.
    SeriesPoint pointUnderCursor() const { return m_under; }
    bool hot() const { return m_hot; }

protected:
    void redraw() override;
    std::string dateText(double x) const override;
    void chartMouseMoved() override;
    void chartDragStarted() override;
    void chartDragEnded() override;

private:
    void drawRates();
    void setChartCursor();

    SeriesPoint m_under;
    bool m_hot = false;
    bool m_dragging = false;
};

// The live chart window of the program, or nullptr before the child windows exist.
PlotWindow* HistoryPlotWindow();
// UpdateRateChart: redraws the live chart, when its window exists.
void UpdateRateChart();
