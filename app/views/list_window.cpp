#include "app/views/list_window.h"

#include "app/resources/drawing_resources.h"
#include "model/listings/listing_style.h"
#include "model/store/data_store.h"

#include <QPaintEvent>
#include <QPainter>

ListWindow::ListWindow(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setAutoFillBackground(false);
    // draw() covers the whole viewport, so nothing beneath it need be painted first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void ListWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    m_paintRegion = event->region();
    m_painting = true;
    draw(painter);
    m_painting = false;
}

void ListWindow::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    fitScrollBars();
}

void ListWindow::refresh()
{
    fitScrollBars();
    viewport()->update();
}

int ListWindow::visibleRows() const { return VisibleGridRows(viewport()->height()); }

bool ListWindow::ModelReady() { return g_WellBlock && g_ReservoirBlock && g_NodeBlocks[1]; }

QRegion ListWindow::paintArea() const
{
    const QRect all(QPoint(0, 0), viewport()->size());
    return m_painting ? m_paintRegion.intersected(all) : QRegion(all);
}

bool ListWindow::RowInArea(const QRegion& area, int y)
{
    // A row's text and its cell reach one pixel below the row's own 13.
    constexpr int kRowReach = kListingRowHeight + 1;
    constexpr int kAnyWidth = 1 << 20;
    return area.intersects(QRect(0, y, kAnyWidth, kRowReach));
}

void ListWindow::clear(QPainter& painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), viewport()->size()), Resources().windowColour);
}
