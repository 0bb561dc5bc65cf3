#include "app/mdi/placed_sub_window.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/mdi/no_close_style.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>

#include <algorithm>

QRect PlacementRect(const WindowPlacement& p)
{
    return QRect(p.left, p.top, std::max(1, p.right - p.left), std::max(1, p.bottom - p.top));
}

QRect FitWithin(const QRect& wanted, const QRect& available)
{
    if (available.isEmpty())
        return wanted;
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.height());
    const int left = std::clamp(wanted.x(), available.x(), available.x() + available.width() - width);
    const int top = std::clamp(wanted.y(), available.y(), available.y() + available.height() - height);
    return QRect(left, top, width, height);
}

QRect BringWithinReach(const QRect& wanted, const QRect& area, const QSize& reach)
{
    if (area.isEmpty())
        return wanted;
    const int width = std::min(wanted.width(), area.width());
    const int height = std::min(wanted.height(), area.height());
    const int left = std::clamp(wanted.x(), area.x(), area.x() + area.width() - std::min(width, reach.width()));
    const int top = std::clamp(wanted.y(), area.y(), area.y() + area.height() - std::min(height, reach.height()));
    return QRect(left, top, width, height);
}

namespace {

// The part of a child window that stays inside its area: the smallest window the desktop allows.
constexpr QSize kChildReach(112, 27);

// Where a child window may lie: from the MDI area's corner, as wide and as high as the area or the
// screen it is on, whichever is the larger (the area can outgrow the screen with the frame).
QRect ChildArea(const QMdiSubWindow& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    QSize size = screen ? screen->availableGeometry().size() : QSize();
    if (const QMdiArea* area = window.mdiArea())
        size = size.expandedTo(area->viewport()->size());
    return QRect(QPoint(0, 0), size);
}

}  // namespace

bool InNormalState(const QWidget& window)
{
    return (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
}

int PlacementState(const QWidget& window)
{
    if (window.isMinimized())
        return kMinimisedState;
    if (window.isMaximized())
        return kMaximisedState;
    return 0;
}

PlacedSubWindow::PlacedSubWindow(QWidget* child, const QString& title, bool closable) : m_closable(closable)
{
    setWidget(child);
    setObjectName(child->objectName() + "Window");
    setWindowTitle(title);
    child->setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose, closable);
    // A child that fills its own background is opaque to the painter, so the windows it covers are
    // not painted again beneath it: the diagram of a large network behind the listings would
    // otherwise be drawn whole after every step.
    setAutoFillBackground(true);
    if (closable) {
        setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        return;
    }
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    // No close button on the title bar, and no Close in its menu.
    setStyle(ChildTitleBarStyle());
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions())
            if (action->text().remove('&').startsWith("Close"))
                menu->removeAction(action);
}

void PlacedSubWindow::setNormalGeometry(const QRect& rect) { m_normal = rect; }

void PlacedSubWindow::remember()
{
    if (InNormalState(*this))
        m_normal = geometry();
}

void PlacedSubWindow::closeEvent(QCloseEvent* event)
{
    if (m_closable) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    event->ignore();
    // A maximised child's close (its buttons sit in the menu bar) asks to close the program.
    if (isMaximized() && isVisible()) {
        SendFrameCommand(Cmd::SystemClose);
        return;
    }
    hide();
}

void PlacedSubWindow::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    remember();
}

void PlacedSubWindow::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    remember();
}

WindowPlacement SubWindowPlacement(const PlacedSubWindow& window)
{
    const QRect r = InNormalState(window) ? window.geometry() : window.normalGeometry();
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height(), PlacementState(window)};
}

void ApplySubWindowPlacement(PlacedSubWindow& window, const WindowPlacement& placement)
{
    if (!InNormalState(window))
        window.showNormal();
    const QRect rect = BringWithinReach(PlacementRect(placement), ChildArea(window), kChildReach);
    window.setGeometry(rect);
    window.setNormalGeometry(rect);
    if (placement.state == kMinimisedState)
        window.showMinimized();
    else if (placement.state == 0)
        window.show();
    else
        window.showMaximized();
}

PlacedSubWindow* SubWindowOf(const QWidget* child)
{
    if (!child)
        return nullptr;
    return qobject_cast<PlacedSubWindow*>(child->parentWidget());
}
