/*
 * A white widget that owns at most one chart control, which ensureChart creates on first need and
 * resizeEvent keeps filling the widget's whole area. The chart's settings are read from a file in
 * the work folder when it is created, and saveChartSettings writes them back to that file. Both
 * the x labels and the toolbar read-out take their text from the window's dateText. command
 * handles only the print command, rendering the chart onto a page fitted to its size.
 */
#include "reports/charts/chart_window.h"

#include "app/commands.h"
#include "app/printing/print_setup.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QPainter>

#include <cstdio>

namespace {

// readOut cuts its text to this many characters so the toolbar read-out keeps a fixed width.
constexpr std::size_t kReadOutChars = 12;

}  // namespace

ChartWindow::ChartWindow(const QString& className, const QString& title, int chartId, std::string_view settingsFile,
                         QWidget* parent)
    : QWidget(parent), m_chartId(chartId), m_settingsFile(settingsFile)
{
    setObjectName(className);
    setWindowTitle(title);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// While creation fails m_chart stays null, so each later call tries again and callers must check
// for null.
ChartControl* ChartWindow::ensureChart()
{
    if (m_chart)
        return m_chart;
    m_chart = ChartControl::create(this, rect(), m_chartId);
    if (!m_chart)
        return nullptr;
    // The result is ignored: when the file holds no settings, the chart keeps its defaults.
    m_chart->applySettings(settingsPath());
    m_chart->setYAxisTitle(kRateAxisTitle);
    m_chart->setXAxisTitle(kDateAxisTitle);
    m_chart->setChartTitle(g_ProjectPath);
    m_chart->setXLabelFormatter([this](double x) { return dateText(x); });
    connect(m_chart, &ChartControl::mouseMoved, this, [this] { chartMouseMoved(); });
    connect(m_chart, &ChartControl::dragStarted, this, [this] { chartDragStarted(); });
    connect(m_chart, &ChartControl::dragEnded, this, [this] { chartDragEnded(); });
    m_chart->show();
    return m_chart;
}

void ChartWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_chart)
        m_chart->setGeometry(rect());
}

std::string ChartWindow::settingsPath() const { return JoinPath(g_WorkDir, m_settingsFile); }

bool ChartWindow::saveChartSettings() const { return m_chart && m_chart->saveSettings(settingsPath()); }

std::string ChartWindow::readOut(double x, double y) const
{
    char text[64];
    // The date is right-justified to at least five characters and y is left-justified in six, then
    // the whole is cut to 12 characters. For example, y 12.5 fills "12.5  ", and a date longer
    // than five characters leaves less room for the value.
    std::snprintf(text, sizeof text, "%5s:%-6g ", dateText(x).c_str(), y);
    return std::string(text).substr(0, kReadOutChars);
}

bool ChartWindow::command(int id)
{
    // Other commands, and the print command before a chart exists, return false so another handler
    // can take them.
    if (id != Cmd::Print || !m_chart)
        return false;
    ChartControl* chart = m_chart;
    bool ok = false;
    // The chart fills the page, turned to landscape when it is wider than tall.
    const QString pdf =
        PrintFittedDrawing([chart](QPainter& painter, const QRectF& page) { chart->render(&painter, page); },
                           QSizeF(chart->width(), chart->height()), "Korvane", QString(), &ok);
    // The outcome is reported whether printing worked or not, and the command counts as handled
    // either way.
    ReportPrintOutcome(ok, pdf);
    return true;
}
