#include "dialogs/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The least a scrolled body shows: room for a few controls and both scroll bars.
constexpr int kLeastBodyWidth = 200;
constexpr int kLeastBodyHeight = 120;

std::optional<QRect> g_screenArea;

}  // namespace

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

QSize FittingScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    // The least the body needs to show whole: what the dialog asked for before it scrolled.
    QSize hint = widget()->minimumSizeHint();
    // Wrapped text makes the body taller at that width than its least height says.
    if (widget()->hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), widget()->heightForWidth(hint.width())));
    return hint + QSize(frame, frame);
}

QSize FittingScrollArea::minimumSizeHint() const { return {kLeastBodyWidth, kLeastBodyHeight}; }

std::optional<QRect> SetDialogScreenArea(std::optional<QRect> area)
{
    const std::optional<QRect> previous = g_screenArea;
    g_screenArea = area;
    return previous;
}

void GrowWithinScreen(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen && !g_screenArea)
        return;
    const QRect available = g_screenArea ? *g_screenArea : screen->availableGeometry();
    // The title bar and borders the window manager adds: none before the window is first shown.
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QSize decoration(frame.width() - inner.width(), frame.height() - inner.height());
    const QSize room = (available.size() - decoration).expandedTo(window.minimumSize());
    const QSize wanted = window.sizeHint().expandedTo(window.size()).boundedTo(room);
    if (wanted != window.size())
        window.resize(wanted);
    // Back inside the area: the right and bottom edges first, so that the title bar stays in view.
    const QRect placed = window.frameGeometry();
    QPoint topLeft = placed.topLeft();
    topLeft.setX(std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - placed.width())));
    topLeft.setY(std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - placed.height())));
    if (topLeft != placed.topLeft())
        window.move(topLeft);
}
