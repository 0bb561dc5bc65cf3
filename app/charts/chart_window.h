#pragma once
// What the two chart windows share: a chart filling the window, made on first use with the saved
// settings and the standard titles, the cursor read-out in the toolbar, printing, and the settings
// file kept in the work folder.
#include "app/charts/chart_control.h"
#include "app/command_target.h"

#include <QWidget>

#include <string>
#include <string_view>

inline constexpr int kRateChartId = 1234;
inline constexpr int kResultChartId = 1235;

inline constexpr const char* kRateAxisTitle = "Gas Production Rate (MM/D)";
// The rate title of a chart too low for the whole one.
inline constexpr const char* kShortRateAxisTitle = "Gas Rate (MM/D)";
inline constexpr const char* kRateUnitTitle = "MM/D";
inline constexpr const char* kDateAxisTitle = "Date (MM/YY)";

// The title the charts show on top: the project's file name, as the frame's title shows it.
std::string ChartProjectTitle();

class ChartWindow : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    // The chart, brought up to date first when a redraw was put off while the window could not be
    // seen; nullptr before the window has made one.
    ChartControl* chart();

    // Commands sent to the window by the frame: Print (120) prints the chart; other ids are not
    // handled.
    bool command(int id) override;

    // The chart's settings file in the work folder, and saving the chart's settings to it; false
    // without a chart or when the file could not be written.
    std::string settingsPath() const;
    bool saveChartSettings() const;

    // The read-out of a chart position: "MM/YY:value", cut to 12 characters.
    std::string readOut(double x, double y) const;

protected:
    ChartWindow(const QString& className, const QString& title, int chartId, std::string_view settingsFile,
                QWidget* parent);

    // The chart as it stands, not brought up to date.
    ChartControl* currentChart() const { return m_chart; }
    // A redraw of a window nobody can see (hidden, minimised, or covered by other windows) is put
    // off: true when it is, and redraw() then runs when the window is next painted or its chart is
    // asked for. A step's redraw of a covered chart would otherwise lay the chart out for nothing.
    bool putOffWhileUnseen();
    virtual void redraw() {}

    // The chart, made when absent: it fills the window, applies the settings file when there is
    // one, and gets the standard titles with the project's file name on top.
    ChartControl* ensureChart();
    // The chart removed with everything it showed (a project closed): the window is blank, and
    // there is nothing to print until a project makes a chart again.
    void dropChart();
    // The "MM/YY" text of an x value of this chart.
    virtual std::string dateText(double x) const = 0;
    // What the chart reports: the mouse moved over it; a drag of a point started and ended.
    virtual void chartMouseMoved() = 0;
    virtual void chartDragStarted() {}
    virtual void chartDragEnded() {}
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_chartId;
    std::string m_settingsFile;
    ChartControl* m_chart = nullptr;
    bool m_putOff = false;

    void catchUp();
};
