#include "app/charts/chart_control.h"

#include "reports/plot/axis_scale.h"

#include <QCategoryAxis>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNotSet = std::numeric_limits<double>::quiet_NaN();
constexpr double kHitAcross = 10.0;  // pixels either side of a point that still take it
constexpr double kHitUpDown = 8.0;
constexpr int kMaxLabelDecimals = 6;
constexpr int kTitlePointSize = 10;
// A legend down a side of the chart keeps every entry in view: with more entries than its height
// holds at the usual size, its text gets smaller, down to the least that still reads.
constexpr int kLegendPointSize = 9;
constexpr int kLeastLegendPointSize = 6;
constexpr double kLegendEntryGap = 8.0;  // pixels between entries, the marker's margins included
constexpr double kLegendFrame = 40.0;    // the chart's margins and the legend's own
constexpr int kMarkerSize = 6;
// Pixels kept clear between two x labels; labels spaced again closer together need this much more
// room first, so that a layout the labels themselves change cannot swing between two spacings.
constexpr double kXLabelGap = 4.0;
constexpr double kXLabelRegrowRoom = 1.25;
constexpr double kXLabelPadding = 6.0;  // the axis's own padding either side of a label, and a pixel
constexpr int kMostXLabelSpread = 1000;

// The fewest decimals that print every multiple of `step` exactly.
int DecimalsOf(double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return 0;
    for (int decimals = 0; decimals < kMaxLabelDecimals; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return decimals;
    }
    return kMaxLabelDecimals;
}

// The program's texts are Latin-1, as the model holds them.
QString LatinText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment AlignmentOf(LegendSide side)
{
    switch (side) {
    case LegendSide::Bottom: return Qt::AlignBottom;
    case LegendSide::Top: return Qt::AlignTop;
    case LegendSide::Left: return Qt::AlignLeft;
    default: return Qt::AlignRight;
    }
}

}  // namespace

ChartControl* ChartControl::create(QWidget* parent, const QRect& area, int id)
{
    if (!parent)
        return nullptr;
    auto* chart = new ChartControl(parent, id);
    chart->setGeometry(area);
    chart->show();
    return chart;
}

// The view is made with its chart: a view made without one makes a chart of its own, which a later
// setChart would leave unowned.
ChartControl::ChartControl(QWidget* parent, int id) : QChartView(new QChart, parent), m_id(id)
{
    setObjectName(QString("id%1").arg(id));
    m_chart = chart();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    QFont titleFont = m_chart->titleFont();
    titleFont.setPointSize(kTitlePointSize);
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    m_chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    m_xAxis = new QCategoryAxis;
    m_xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_xAxis->setStartValue(0.0);
    m_yAxis = new QValueAxis;
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_chart->addAxis(m_yAxis, Qt::AlignLeft);

    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setSettings(m_settings);
    applyXAxis();
    applyYAxis();
    // The plot's size is known once the chart is laid out; the axis texts are fitted to it after
    // the layout rather than inside it.
    connect(
        m_chart, &QChart::plotAreaChanged, this, [this] { fitAxisTexts(); }, Qt::QueuedConnection);
}

void ChartControl::setSeriesCount(int count)
{
    const auto wanted = static_cast<std::size_t>(std::max(0, count));
    while (m_series.size() > wanted) {
        QLineSeries* series = m_series.back();
        m_series.pop_back();
        m_chart->removeSeries(series);
        delete series;
    }
    m_data.resize(wanted);
    while (m_series.size() < wanted) {
        auto* series = new QLineSeries;
        m_chart->addSeries(series);
        series->attachAxis(m_xAxis);
        series->attachAxis(m_yAxis);
        m_series.push_back(series);
        syncOne(static_cast<int>(m_series.size()) - 1);
    }
    if (m_dragPoint && m_dragPoint->series >= count) {
        m_dragPoint.reset();
        m_dragging = false;
    }
    fitLegend();
}

void ChartControl::setSeriesPoints(int series, std::vector<double> x, std::vector<double> y)
{
    if (series < 0 || series >= seriesCount())
        return;
    SeriesData& data = m_data[static_cast<std::size_t>(series)];
    data.x = std::move(x);
    data.y = std::move(y);
    syncOne(series);
}

void ChartControl::setPointValue(int series, int point, double y)
{
    if (series < 0 || series >= seriesCount())
        return;
    std::vector<double>& values = m_data[static_cast<std::size_t>(series)].y;
    if (point < 0 || point >= static_cast<int>(values.size()))
        return;
    values[static_cast<std::size_t>(point)] = y;
    syncOne(series);
}

void ChartControl::clearSeries()
{
    m_dragPoint.reset();
    m_dragging = false;
    setSeriesCount(0);
}

void ChartControl::setYRange(double minimum, double maximum)
{
    if (std::isfinite(minimum))
        m_yMinimum = minimum;
    if (std::isfinite(maximum))
        m_yMaximum = maximum;
    applyYAxis();
}

void ChartControl::setXRange(double end, double labelStep)
{
    if (std::isfinite(end))
        m_xEnd = end;
    if (std::isfinite(labelStep))
        m_xLabelStep = labelStep;
    applyXAxis();
    fitAxisTexts();
}

void ChartControl::setChartTitle(const std::string& text)
{
    // Setting a title lays the whole chart out again, even the same title: a step that keeps it
    // keeps the layout.
    const QString title = LatinText(text);
    if (m_chart->title() != title)
        m_chart->setTitle(title);
}

void ChartControl::setXAxisTitle(const std::string& text) { m_xAxis->setTitleText(LatinText(text)); }

void ChartControl::setYAxisTitle(const std::string& text, std::vector<std::string> shorter)
{
    m_yTitles = std::move(shorter);
    m_yTitles.insert(m_yTitles.begin(), text);
    fitAxisTexts();
}

void ChartControl::fitAxisTexts()
{
    const QRectF plot = m_chart->plotArea();
    if (!m_yTitles.empty()) {
        // Before the first layout the plot has no height: the whole title is set.
        const QFontMetricsF metrics(m_yAxis->titleFont());
        std::size_t chosen = 0;
        while (plot.height() > 0.0 && chosen + 1 < m_yTitles.size()
               && metrics.horizontalAdvance(LatinText(m_yTitles[chosen])) > plot.height())
            ++chosen;
        const QString title = LatinText(m_yTitles[chosen]);
        if (m_yAxis->titleText() != title)
            m_yAxis->setTitleText(title);
    }

    const double end = m_xEnd > 0.0 ? m_xEnd : 1.0;
    const double step = m_xLabelStep > 0.0 ? m_xLabelStep : end;
    if (plot.width() <= 0.0 || !m_formatX)
        return;
    const QFontMetricsF metrics(m_xAxis->labelsFont());
    double widest = 0.0;
    for (int k = 0; k * step <= end * (1.0 + 1e-9); ++k)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(m_formatX(k * step))));
    // The axis gives each label an equal share of its width (one more share than it has labels,
    // for its start), less a padding either side, and cuts a longer label short: the labels are
    // spread until each fits its share.
    auto fits = [&](int every, double room) {
        const int labels = static_cast<int>(std::floor(end * (1.0 + 1e-9) / (step * every))) + 1;
        return plot.width() / (labels + 1) - 2.0 * kXLabelPadding >= (widest + kXLabelGap) * room;
    };
    int every = 1;
    while (every < kMostXLabelSpread && !fits(every, 1.0))
        ++every;
    // Labels spread less than before need room to spare.
    while (every < m_xLabelEvery && !fits(every, kXLabelRegrowRoom))
        ++every;
    if (every != m_xLabelEvery) {
        m_xLabelEvery = every;
        applyXAxis();
    }
}

void ChartControl::setSeriesName(int series, const std::string& name)
{
    if (series < 0 || series >= seriesCount())
        return;
    m_data[static_cast<std::size_t>(series)].name = name;
    m_series[static_cast<std::size_t>(series)]->setName(LatinText(name));
}

void ChartControl::setSeriesPen(int series, PenPair pen)
{
    if (series < 0 || series >= seriesCount())
        return;
    m_data[static_cast<std::size_t>(series)].pen = pen;
    applyPen(series);
}

void ChartControl::setXLabelFormatter(std::function<std::string(double)> format)
{
    m_formatX = std::move(format);
    applyXAxis();
}

void ChartControl::fitLegend()
{
    QLegend* legend = m_chart->legend();
    QFont font = legend->font();
    int points = kLegendPointSize;
    const bool down = m_settings.legendSide == LegendSide::Right || m_settings.legendSide == LegendSide::Left;
    const double entries = static_cast<double>(m_series.size());
    const double room = height() - kLegendFrame;
    for (; down && points > kLeastLegendPointSize; --points) {
        font.setPointSize(points);
        if (entries * (QFontMetricsF(font).height() + kLegendEntryGap) <= room)
            break;
    }
    font.setPointSize(points);
    if (legend->font() != font)
        legend->setFont(font);
}

void ChartControl::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    fitLegend();
}

void ChartControl::syncOne(int series)
{
    if (series < 0 || static_cast<std::size_t>(series) >= m_series.size())
        return;
    SeriesData& data = m_data[static_cast<std::size_t>(series)];
    QList<QPointF> points;
    data.drawn.clear();
    const std::size_t count = std::max(data.x.size(), data.y.size());
    points.reserve(static_cast<qsizetype>(count));
    for (std::size_t p = 0; p < count; ++p) {
        const double x = p < data.x.size() ? data.x[p] : kNotSet;
        const double y = p < data.y.size() ? data.y[p] : kNotSet;
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        points.append(QPointF(x, y));
        data.drawn.push_back(static_cast<int>(p));
    }
    QLineSeries* line = m_series[static_cast<std::size_t>(series)];
    line->replace(points);
    line->setName(LatinText(data.name));
    applyPen(series);
}

void ChartControl::applyPen(int series)
{
    if (series < 0 || static_cast<std::size_t>(series) >= m_series.size())
        return;
    QLineSeries* line = m_series[static_cast<std::size_t>(series)];
    const QPen pen = PenOf(m_data[static_cast<std::size_t>(series)].pen, m_settings.lineWidth);
    line->setPen(pen);
    line->setColor(pen.color());
    line->setPointsVisible(m_settings.markers);
    line->setMarkerSize(kMarkerSize);
}

void ChartControl::applyYAxis()
{
    double low = m_yMinimum;
    double high = m_yMaximum;
    if (!(high > low))
        high = low + 1.0;  // an empty chart: a unit axis from its minimum
    const AxisScale scale = NiceAxisScale(static_cast<float>(low), static_cast<float>(high));
    const double step = scale.step > 0.0f ? scale.step : (high - low) / 10.0;
    // The axis lays its ticks out on every change: with the old interval over a new, much wider
    // range (the maximum set before the minimum, a cumulative after a rate) it would make
    // hundreds of thousands of ticks. A fixed tick count while the range and interval change
    // keeps each step cheap.
    const QString format = QString("%.%1f").arg(DecimalsOf(step));
    // Each of these lays the chart out again even when it changes nothing; a step whose rates stay
    // within the axis keeps it as it is.
    const bool same = m_yAxis->tickType() == QValueAxis::TicksDynamic && m_yAxis->min() == low && m_yAxis->max() == high
        && m_yAxis->tickAnchor() == low && m_yAxis->tickInterval() == step && m_yAxis->labelFormat() == format;
    if (!same) {
        m_yAxis->setTickType(QValueAxis::TicksFixed);
        m_yAxis->setRange(low, high);
        m_yAxis->setTickAnchor(low);
        m_yAxis->setTickInterval(step);
        m_yAxis->setTickType(QValueAxis::TicksDynamic);
        m_yAxis->setLabelFormat(format);
    }
    m_yAxis->setGridLineVisible(m_settings.grid);
}

void ChartControl::applyXAxis()
{
    const double end = m_xEnd > 0.0 ? m_xEnd : 1.0;
    const double step = (m_xLabelStep > 0.0 ? m_xLabelStep : end) * m_xLabelEvery;
    // Two labels that read the same (months shorter than a step unit) cannot both be categories:
    // the later one is left out.
    QStringList labels;
    QList<double> values;
    for (int k = 0; k * step <= end * (1.0 + 1e-9); ++k) {
        const double value = k * step;
        const QString label = m_formatX ? QString::fromStdString(m_formatX(value)) : QString::number(value);
        if (labels.contains(label))
            continue;
        labels.append(label);
        values.append(value);
    }
    // Every category removed or added lays the chart out again; a step that only lengthens the
    // axis within its label step keeps the categories it has.
    bool sameLabels = m_xAxis->startValue() == 0.0 && m_xAxis->categoriesLabels() == labels;
    for (qsizetype k = 0; sameLabels && k < labels.size(); ++k)
        sameLabels = m_xAxis->endValue(labels[k]) == values[k];
    if (!sameLabels) {
        for (const QString& label : m_xAxis->categoriesLabels())
            m_xAxis->remove(label);
        m_xAxis->setStartValue(0.0);
    }
    m_xAxis->setRange(0.0, end);
    if (!sameLabels)
        for (qsizetype k = 0; k < labels.size(); ++k)
            m_xAxis->append(labels[k], values[k]);
    m_xAxis->setGridLineVisible(m_settings.grid);
}

void ChartControl::setSettings(const ChartSettings& settings)
{
    m_settings = settings;
    m_settings.lineWidth =
        std::clamp(m_settings.lineWidth, ChartSettings::kMinimumLineWidth, ChartSettings::kMaximumLineWidth);
    m_chart->legend()->setVisible(m_settings.legend);
    m_chart->legend()->setAlignment(AlignmentOf(m_settings.legendSide));
    fitLegend();
    m_xAxis->setGridLineVisible(m_settings.grid);
    m_yAxis->setGridLineVisible(m_settings.grid);
    for (int s = 0; s < static_cast<int>(m_series.size()); ++s)
        applyPen(s);
}

bool ChartControl::saveSettings(const std::string& path) const { return WriteChartSettings(path, m_settings); }

bool ChartControl::applySettings(const std::string& path)
{
    const std::optional<ChartSettings> settings = ReadChartSettings(path);
    if (!settings)
        return false;
    setSettings(*settings);
    return true;
}

QList<QPointF> ChartControl::drawnPoints(int series) const
{
    if (series < 0 || static_cast<std::size_t>(series) >= m_series.size())
        return {};
    return m_series[static_cast<std::size_t>(series)]->points();
}

QLineSeries* ChartControl::lineSeries(int series) const
{
    if (series < 0 || static_cast<std::size_t>(series) >= m_series.size())
        return nullptr;
    return m_series[static_cast<std::size_t>(series)];
}

QPointF ChartControl::chartPoint(QPoint pixel) const { return m_chart->mapFromScene(mapToScene(pixel)); }

double ChartControl::xValueAtPixel(double x) const
{
    const QRectF plot = m_chart->plotArea();
    const double at = chartPoint(QPoint(static_cast<int>(std::lround(x)), 0)).x();
    const double fraction = plot.width() > 0.0 ? (at - plot.left()) / plot.width() : 0.0;
    return m_xAxis->min() + fraction * (m_xAxis->max() - m_xAxis->min());
}

double ChartControl::yValueAtPixel(double y) const
{
    const QRectF plot = m_chart->plotArea();
    const double at = chartPoint(QPoint(0, static_cast<int>(std::lround(y)))).y();
    const double fraction = plot.height() > 0.0 ? (plot.bottom() - at) / plot.height() : 0.0;
    return m_yAxis->min() + fraction * (m_yAxis->max() - m_yAxis->min());
}

std::optional<QPoint> ChartControl::pixelOf(int series, int point) const
{
    if (series < 0 || static_cast<std::size_t>(series) >= m_series.size())
        return std::nullopt;
    const SeriesData& data = m_data[static_cast<std::size_t>(series)];
    const auto at = std::find(data.drawn.begin(), data.drawn.end(), point);
    if (at == data.drawn.end())
        return std::nullopt;
    const QLineSeries* line = m_series[static_cast<std::size_t>(series)];
    const QPointF value = line->at(static_cast<qsizetype>(at - data.drawn.begin()));
    const QPointF position = m_chart->mapToPosition(value, const_cast<QLineSeries*>(line));
    return mapFromScene(m_chart->mapToScene(position));
}

std::optional<SeriesPoint> ChartControl::seriesPointAt(QPoint pixel) const
{
    const QRectF plot = m_chart->plotArea();
    const double xSpan = m_xAxis->max() - m_xAxis->min();
    const double ySpan = m_yAxis->max() - m_yAxis->min();
    if (plot.width() <= 0.0 || plot.height() <= 0.0 || xSpan <= 0.0 || ySpan <= 0.0)
        return std::nullopt;
    const QPointF at = chartPoint(pixel);
    std::optional<SeriesPoint> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t s = 0; s < m_series.size(); ++s) {
        const QList<QPointF> points = m_series[s]->points();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const double px = plot.left() + (points[i].x() - m_xAxis->min()) / xSpan * plot.width();
            const double py = plot.bottom() - (points[i].y() - m_yAxis->min()) / ySpan * plot.height();
            const double dx = std::abs(px - at.x());
            const double dy = std::abs(py - at.y());
            if (dx > kHitAcross || dy > kHitUpDown)
                continue;
            const double distance = dx * dx + dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = SeriesPoint{static_cast<int>(s), m_data[s].drawn[static_cast<std::size_t>(i)]};
            }
        }
    }
    return best;
}

void ChartControl::setDragging(bool on) { m_dragging = on; }

void ChartControl::mousePressEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_dragEnabled) {
        if (const std::optional<SeriesPoint> hit = seriesPointAt(m_mouse)) {
            m_dragPoint = hit;
            emit dragStarted();
            event->accept();
            return;
        }
    }
    QChartView::mousePressEvent(event);
}

void ChartControl::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    if (m_dragging && m_dragPoint) {
        const SeriesData& data = m_data[static_cast<std::size_t>(m_dragPoint->series)];
        const auto at = std::find(data.drawn.begin(), data.drawn.end(), m_dragPoint->point);
        if (at != data.drawn.end()) {
            QLineSeries* line = m_series[static_cast<std::size_t>(m_dragPoint->series)];
            const auto index = static_cast<qsizetype>(at - data.drawn.begin());
            line->replace(index, QPointF(line->at(index).x(), yValueAtPixel(m_mouse.y())));
        }
    }
    emit mouseMoved();
    QChartView::mouseMoveEvent(event);
}

void ChartControl::mouseReleaseEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_dragPoint) {
        const int series = m_dragPoint->series;
        emit dragEnded();
        m_dragPoint.reset();
        m_dragging = false;
        // The point shows the value the owner set, or its old one when the owner set none.
        syncOne(series);
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void ChartControl::contextMenuEvent(QContextMenuEvent* event)
{
    showRightMenu(event->globalPos());
    event->accept();
}

void ChartControl::showRightMenu(QPoint globalPosition)
{
    QMenu menu(this);
    auto addCheck = [&menu](const QString& text, bool checked) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    QAction* legend = addCheck("Legend", m_settings.legend);
    QMenu* side = menu.addMenu("Legend Side");
    const std::pair<LegendSide, const char*> sides[] = {{LegendSide::Right, "Right"},
                                                        {LegendSide::Bottom, "Bottom"},
                                                        {LegendSide::Top, "Top"},
                                                        {LegendSide::Left, "Left"}};
    for (const auto& [value, text] : sides) {
        QAction* action = side->addAction(text);
        action->setCheckable(true);
        action->setChecked(m_settings.legendSide == value);
        action->setData(static_cast<int>(value));
    }
    QAction* grid = addCheck("Grid Lines", m_settings.grid);
    QAction* markers = addCheck("Point Markers", m_settings.markers);
    QAction* thick = addCheck("Thick Lines", m_settings.lineWidth > ChartSettings().lineWidth);

    QAction* chosen = menu.exec(globalPosition);
    if (!chosen)
        return;
    ChartSettings settings = m_settings;
    if (chosen == legend)
        settings.legend = !settings.legend;
    else if (chosen == grid)
        settings.grid = !settings.grid;
    else if (chosen == markers)
        settings.markers = !settings.markers;
    else if (chosen == thick)
        settings.lineWidth =
            settings.lineWidth > ChartSettings().lineWidth ? ChartSettings().lineWidth : ChartSettings().lineWidth + 1;
    else if (chosen->parent() == side)
        settings.legendSide = static_cast<LegendSide>(chosen->data().toInt());
    setSettings(settings);
}
