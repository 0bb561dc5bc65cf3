#include "app/charts/chart_window.h"

#include "app/commands.h"
#include "app/printing/print_setup.h"
#include "model/listings/toolbar_texts.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QEvent>
#include <QGraphicsLayout>
#include <QPainter>

#include <cstdio>

namespace {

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

std::string ChartProjectTitle() { return ProjectFileName(g_ProjectPath); }

void ChartWindow::dropChart()
{
    m_putOff = false;
    if (!m_chart)
        return;
    // The drop may come from inside the chart's own paint (a redraw put off is made there): the
    // chart is hidden and no longer watched now, and deleted once its events are over.
    m_chart->viewport()->removeEventFilter(this);
    m_chart->disconnect(this);
    m_chart->hide();
    m_chart->deleteLater();
    m_chart = nullptr;
}

ChartControl* ChartWindow::ensureChart()
{
    if (m_chart)
        return m_chart;
    m_chart = ChartControl::create(this, rect(), m_chartId);
    if (!m_chart)
        return nullptr;
    m_chart->applySettings(settingsPath());
    m_chart->setYAxisTitle(kRateAxisTitle, {kShortRateAxisTitle, kRateUnitTitle});
    m_chart->setXAxisTitle(kDateAxisTitle);
    m_chart->setChartTitle(ChartProjectTitle());
    m_chart->setXLabelFormatter([this](double x) { return dateText(x); });
    // A window uncovered again is painted: a redraw put off meanwhile is made before it is.
    m_chart->viewport()->installEventFilter(this);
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

ChartControl* ChartWindow::chart()
{
    catchUp();
    return m_chart;
}

bool ChartWindow::putOffWhileUnseen()
{
    if (isVisible() && !visibleRegion().isEmpty())
        return false;
    m_putOff = true;
    return true;
}

void ChartWindow::catchUp()
{
    if (!m_putOff)
        return;
    m_putOff = false;
    redraw();
    // The chart is laid out now rather than on the posted request, so that the paint under way
    // draws it as it is.
    if (m_chart && m_chart->chart()->layout())
        m_chart->chart()->layout()->activate();
}

bool ChartWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Paint || event->type() == QEvent::Show)
        catchUp();
    return QWidget::event(event);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_chart && watched == m_chart->viewport())
        catchUp();
    return QWidget::eventFilter(watched, event);
}

std::string ChartWindow::settingsPath() const { return JoinPath(g_WorkDir, m_settingsFile); }

bool ChartWindow::saveChartSettings() const { return m_chart && m_chart->saveSettings(settingsPath()); }

std::string ChartWindow::readOut(double x, double y) const
{
    char text[64];
    std::snprintf(text, sizeof text, "%5s:%-6g ", dateText(x).c_str(), y);
    return std::string(text).substr(0, kReadOutChars);
}

bool ChartWindow::command(int id)
{
    ChartControl* chart = id == Cmd::Print ? this->chart() : nullptr;
    if (!chart)
        return false;
    const std::optional<QString> target = ChoosePrintTarget(windowTitle().toStdString());
    if (!target)
        return true;  // no printer, and the user gave no file
    bool ok = false;
    // The chart fills the page, turned to landscape when it is wider than tall.
    const QString pdf =
        PrintFittedDrawing([chart](QPainter& painter, const QRectF& page) { chart->render(&painter, page); },
                           QSizeF(chart->width(), chart->height()), "Korvane", *target, &ok);
    ReportPrintOutcome(ok, pdf);
    return true;
}
