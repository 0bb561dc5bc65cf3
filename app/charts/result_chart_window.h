#pragma once
// The result chart child (class "MDIGraph", "<project> Results"): chosen columns of the report
// items written to the plot work file, loaded by LoadGraphData (graph_data.h) and drawn by
// PlotResults. It is made on demand at the placement the settings keep ("ApGraph"), can be closed,
// and is closed with the project.
#include "app/charts/chart_window.h"

class ResultChartWindow : public ChartWindow {
    Q_OBJECT
public:
    explicit ResultChartWindow(QWidget* parent = nullptr);

    // ensureChart, for CreateResultChart.
    ChartControl* makeChart() { return ensureChart(); }

protected:
    std::string dateText(double x) const override;
    void chartMouseMoved() override;
    void closeEvent(QCloseEvent* event) override;
};

// The result chart window while it is open, else nullptr.
ResultChartWindow* CurrentResultChartWindow();

// The result chart (id kResultChartId), with its window made first when absent (which enables
// "Update Plot"); nullptr when it could not be made.
ChartControl* CreateResultChart();

// Draws the series LoadGraphData loaded, each against its own x values, making the result chart
// when absent. Returns 1.
int PlotResults();

// Closes the result chart window when it is open (its settings and placement kept).
void DestroyResultChartWindow();

// At close: each chart that exists saves its settings to its file in the work folder.
void SaveChartSettings();
