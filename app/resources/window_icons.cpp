#include "app/resources/window_icons.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSize = 16;

void Table(QPainter& p, QColor header)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 11);
    p.fillRect(2, 3, 12, 3, header);
    for (int y : {8, 11})
        p.drawLine(2, y, 13, y);
    p.drawLine(6, 6, 6, 12);
}

}  // namespace

QIcon WindowIcon(WindowIconKind kind)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (kind) {
    case WindowIconKind::Listing: Table(p, QColor(0, 0, 255)); break;
    case WindowIconKind::Wells: Table(p, QColor(0, 160, 0)); break;
    case WindowIconKind::Reservoirs: Table(p, QColor(200, 120, 0)); break;
    case WindowIconKind::Diagram:
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(4, 12, 8, 4);
        p.drawLine(12, 12, 8, 4);
        p.setBrush(QColor(0, 160, 0));
        p.drawEllipse(QPointF(4, 12), 2.5, 2.5);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(QRectF(5.5, 1.5, 5, 5));
        break;
    case WindowIconKind::Plot:
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(2, 1, 2, 14);
        p.drawLine(2, 14, 15, 14);
        p.setPen(QPen(QColor(255, 0, 0), 1.5));
        p.drawPolyline(QPolygonF({QPointF(3, 5), QPointF(7, 6), QPointF(10, 9), QPointF(14, 11)}));
        break;
    case WindowIconKind::Status:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 90, 200));
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(8, 7, 8, 12);
        p.drawPoint(8, 4);
        break;
    case WindowIconKind::Frame:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 130, 0));
        p.drawEllipse(1, 6, 6, 6);
        p.setBrush(QColor(200, 160, 0));
        p.drawRect(9, 3, 6, 11);
        p.setPen(QPen(Qt::black, 1.2));
        p.drawLine(6, 9, 9, 9);
        break;
    }
    p.end();
    return QIcon(pixmap);
}
