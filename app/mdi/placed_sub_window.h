#pragma once
// An MDI child window that keeps its placement: the geometry of its normal state is remembered
// while it is minimised or maximised, so the settings file always has a rectangle to restore. The
// seven children of the frame cannot be closed; a window made on demand (the result chart) can.
#include "platform/ui_services.h"

#include <QMdiSubWindow>

// The states of a placement besides 0, the normal state.
inline constexpr int kMinimisedState = 1;
inline constexpr int kMaximisedState = -1;

class PlacedSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // The seven children cannot be closed; a window made on demand (the result chart) is
    // `closable`: it has a close button and is deleted when closed.
    PlacedSubWindow(QWidget* child, const QString& title, bool closable = false);
    // The geometry of the window in its normal state, in MDI-area coordinates, kept while it is
    // minimised or maximised.
    QRect normalGeometry() const { return m_normal; }
    void setNormalGeometry(const QRect& rect);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void remember();
    QRect m_normal;
    bool m_closable = false;
};

// The MDI sub-window holding `child`, or nullptr.
PlacedSubWindow* SubWindowOf(const QWidget* child);

// Placements, as the settings file keeps them: a rectangle in MDI-area coordinates, right and
// bottom exclusive, and the state, 1 minimised, -1 maximised, 0 normal.
WindowPlacement SubWindowPlacement(const PlacedSubWindow& window);
void ApplySubWindowPlacement(PlacedSubWindow& window, const WindowPlacement& placement);

// The pieces of a placement: its rectangle (at least a pixel each way) and a window's state.
QRect PlacementRect(const WindowPlacement& placement);

// `wanted` brought onto `available`: cut to its size where larger, then moved the least that puts
// it wholly inside. A placement read from the settings file may hold any numbers (32767 wide, far
// off the screen), and a window placed by them would be out of the user's reach.
QRect FitWithin(const QRect& wanted, const QRect& available);

// `wanted` cut to the size of `area` where larger, and moved the least that leaves its corner with
// `reach` of it (a title bar's corner to take hold of) inside the area. A child window may stand
// over the edge of its area, as the user can drag it, but never out of reach.
QRect BringWithinReach(const QRect& wanted, const QRect& area, const QSize& reach);
int PlacementState(const QWidget& window);
// Neither minimised nor maximised. The active child's state carries Qt::WindowActive as well, so
// the state is never compared with Qt::WindowNoState as a whole.
bool InNormalState(const QWidget& window);
