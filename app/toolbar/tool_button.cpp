#include "app/toolbar/tool_button.h"

#include "app/commands.h"
#include "model/listings/toolbar_texts.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kSize = 20;

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << to << to - 3.5 * d + 2.5 * n << to - 3.5 * d - 2.5 * n;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void Magnifier(QPainter& p, bool plus)
{
    p.drawEllipse(QPointF(8, 8), 5, 5);
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(17, 17));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
    if (plus)
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
}

void Letter(QPainter& p, const QString& text, QColor colour)
{
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

void WellSymbol(QPainter& p)
{
    p.setBrush(QColor(0, 160, 0));
    p.drawEllipse(QPointF(8, 11), 5, 5);
    p.setBrush(Qt::NoBrush);
}

void Plus(QPainter& p)
{
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(QPointF(15, 1.5), QPointF(15, 8.5));
    p.drawLine(QPointF(11.5, 5), QPointF(18.5, 5));
}

}  // namespace

void DrawToolPicture(QPainter& p, int id)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.2));
    switch (id) {
    case Cmd::ToolMove:
        Arrow(p, {10, 10}, {10, 2});
        Arrow(p, {10, 10}, {10, 18});
        Arrow(p, {10, 10}, {2, 10});
        Arrow(p, {10, 10}, {18, 10});
        break;
    case Cmd::ToolConnect:
        p.setBrush(QColor(0, 0, 255));
        p.drawEllipse(QPointF(4.5, 15.5), 2.5, 2.5);
        p.drawRect(QRectF(13, 2, 5, 5));
        p.setBrush(Qt::NoBrush);
        Arrow(p, {6, 14}, {14, 7});
        break;
    case Cmd::ToolPressureBoxes: Letter(p, "P", QColor(0, 0, 200)); break;
    case Cmd::ToolRateBoxes: Letter(p, "Q", QColor(0, 130, 0)); break;
    case Cmd::ToolSourceBoxes: Letter(p, "%", QColor(170, 0, 170)); break;
    case Cmd::ToolHelp: Letter(p, "?", Qt::black); break;
    case Cmd::ToolAddWell:
        WellSymbol(p);
        Plus(p);
        break;
    case Cmd::ToolAddNode:
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(QRectF(3, 7, 10, 10));
        p.setBrush(Qt::NoBrush);
        Plus(p);
        break;
    case Cmd::ToolZoom: Magnifier(p, true); break;
    case Cmd::ToolZoomOut: Magnifier(p, false); break;
    default: break;
    }
    p.restore();
}

std::string ToolButtonName(int id)
{
    switch (id) {
    case Cmd::ToolMove: return "Move Nodes      ";
    case Cmd::ToolConnect: return "Connect Nodes   ";
    case Cmd::ToolPressureBoxes: return "Show Outlt Presr";
    case Cmd::ToolRateBoxes: return "Show Gas Rates  ";
    case Cmd::ToolSourceBoxes: return "Show % sources  ";
    case Cmd::ToolHelp: return "General Help    ";
    case Cmd::ToolAddWell: return "Add New Well    ";
    case Cmd::ToolAddNode: return "Add New Node    ";
    case Cmd::ToolZoom: return "Zoom In         ";
    case Cmd::ToolZoomOut: return "Zoom Out        ";
    default: return "";
    }
}

ToolButton::ToolButton(int id, QWidget* parent) : QAbstractButton(parent), m_id(id)
{
    setObjectName("id" + QString::number(id));
    setFocusPolicy(Qt::NoFocus);
    const QString name = QString::fromStdString(ToolButtonName(id)).trimmed();
    setToolTip(name);
    setAccessibleName(name);
}

void ToolButton::setPressedFlag(bool pressed)
{
    if (m_pressedFlag == pressed)
        return;
    m_pressedFlag = pressed;
    update();
}

void ToolButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = isDown() || m_pressedFlag;
    p.fillRect(rect(), sunken ? QColor(170, 170, 170) : QColor(200, 200, 200));
    // A raised edge, or a sunken one while pressed.
    const QColor light(255, 255, 255), dark(100, 100, 100);
    p.setPen(sunken ? dark : light);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(sunken ? light : dark);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.translate(sunken ? 1 : 0, sunken ? 1 : 0);
    DrawToolPicture(p, m_id);
}

void ToolButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    emit hovered(m_id);
}
