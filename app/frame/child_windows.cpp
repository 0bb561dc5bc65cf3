#include "app/frame/child_windows.h"

#include "app/app_windows.h"
#include "app/charts/plot_window.h"
#include "app/charts/result_chart_window.h"
#include "app/commands.h"
#include "app/diagram/network_diagram_window.h"
#include "app/frame/frame_title.h"
#include "app/frame/frame_window.h"
#include "app/frame/standard_layout.h"
#include "app/mdi/placed_sub_window.h"
#include "app/resources/drawing_resources.h"
#include "app/resources/window_icons.h"
#include "app/views/grid_list_window.h"
#include "app/views/mat_bal_window.h"
#include "app/views/node_list_window.h"
#include "app/views/refresh_displays.h"
#include "app/views/res_list_window.h"
#include "app/views/solve_guard.h"
#include "app/views/status_window.h"
#include "app/views/well_list_window.h"
#include "model/listings/reservoir_listing.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int kStatusLeft = 650;
constexpr int kStatusMinimumWidth = 300;
constexpr int kStatusHeight = 200;

const WindowPlacement& Saved(PlacedWindow window) { return g_WindowPlacements[static_cast<std::size_t>(window)]; }

PlacedSubWindow* AddChild(QWidget* child, const QString& title, WindowIconKind icon)
{
    auto* window = new PlacedSubWindow(child, title);
    window->setWindowIcon(WindowIcon(icon));
    App().mdiArea->addSubWindow(window, window->windowFlags());
    // Maximising a child writes its title into the frame's and restoring it puts the frame's back,
    // unsaved mark and all, as it stood when the child was maximised: the mark is set again from
    // the project once the child has done so.
    QObject::connect(window, &QMdiSubWindow::windowStateChanged, window, [window] {
        QMetaObject::invokeMethod(
            window, [] { RefreshFrameTitle(); }, Qt::QueuedConnection);
    });
    return window;
}

QWidget* PlacedWidget(PlacedWindow window)
{
    const AppWindows& app = App();
    switch (window) {
    case PlacedWindow::Plot: return app.historyPlot;
    case PlacedWindow::Reservoirs: return app.reservoirs;
    case PlacedWindow::Nodes: return app.nodeListing;
    case PlacedWindow::Network: return app.diagram;
    case PlacedWindow::Wells: return app.wells;
    case PlacedWindow::MaterialBalance: return app.materialBalance;
    case PlacedWindow::ApplicationGraph: return CurrentResultChartWindow();
    default: return nullptr;
    }
}

void SetVisible(QWidget* child, bool visible)
{
    if (PlacedSubWindow* window = SubWindowOf(child))
        window->setVisible(visible);
}

// The Material Balance window's placement may hold no usable normal size (its default does not):
// the first time the user restores it, it grows to show its rows whole, moved left where needed to
// stay inside the MDI area. A size the user gives it afterwards is kept.
void FitRowsWhenFirstRestored(PlacedSubWindow& window, MatBalWindow& balance)
{
    auto fitted = std::make_shared<bool>(false);
    QObject::connect(&window, &QMdiSubWindow::windowStateChanged, &window,
                     [&window, &balance, fitted](Qt::WindowStates before, Qt::WindowStates now) {
                         const Qt::WindowStates shaped = Qt::WindowMinimized | Qt::WindowMaximized;
                         if (*fitted || !(before & Qt::WindowMinimized) || (now & shaped))
                             return;
                         *fitted = true;
                         const QSize frame = window.size() - balance.viewport()->size();
                         const QSize needed = balance.rowsSize() + frame;
                         QRect r = window.geometry();
                         if (r.width() >= needed.width() && r.height() >= needed.height())
                             return;
                         r.setSize(r.size().expandedTo(needed));
                         if (const QWidget* area = window.mdiArea() ? window.mdiArea()->viewport() : nullptr)
                             r.moveLeft(std::max(0, std::min(r.left(), area->width() - r.width())));
                         window.setGeometry(r);
                     });
}

}  // namespace

bool CreateChildWindows()
{
    FrameWindow* frame = Frame();
    if (!frame)
        return false;
    if (frame->childWindowsCreated())
        return true;
    frame->setChildWindowsCreated();
    CreateGdiResources();

    AppWindows& app = App();
    app.wells = new WellListWindow;
    ApplySubWindowPlacement(*AddChild(app.wells, "Wells", WindowIconKind::Wells), Saved(PlacedWindow::Wells));
    app.nodeListing = new NodeListWindow;
    ApplySubWindowPlacement(*AddChild(app.nodeListing, "Network Listing", WindowIconKind::Listing),
                            Saved(PlacedWindow::Nodes));
    app.reservoirs = new ResListWindow;
    ApplySubWindowPlacement(*AddChild(app.reservoirs, "Reservoirs", WindowIconKind::Reservoirs),
                            Saved(PlacedWindow::Reservoirs));
    app.diagram = new NetworkDiagramWindow;
    app.repaintDiagram = [diagram = app.diagram] { diagram->update(); };
    ApplySubWindowPlacement(*AddChild(app.diagram, "Network Diagram", WindowIconKind::Diagram),
                            Saved(PlacedWindow::Network));
    app.historyPlot = new PlotWindow;
    ApplySubWindowPlacement(*AddChild(app.historyPlot, "Production History", WindowIconKind::Plot),
                            Saved(PlacedWindow::Plot));

    // Material Balance starts minimised whatever its placement says; its normal rectangle is kept.
    auto* balanceView = new MatBalWindow;
    app.materialBalance = balanceView;
    WindowPlacement balance = Saved(PlacedWindow::MaterialBalance);
    balance.state = kMinimisedState;
    PlacedSubWindow* balanceWindow = AddChild(app.materialBalance, "Material Balance", WindowIconKind::Listing);
    ApplySubWindowPlacement(*balanceWindow, balance);
    FitRowsWhenFirstRestored(*balanceWindow, *balanceView);

    // The Status window has no saved placement: to the right of the listings, minimised until a
    // message shows it.
    app.status = new StatusWindow;
    const int areaWidth = app.mdiArea->viewport()->width();
    const int statusWidth = std::max(kStatusMinimumWidth, areaWidth - kStatusLeft);
    ApplySubWindowPlacement(*AddChild(app.status, "Status Window", WindowIconKind::Status),
                            {kStatusLeft, 0, kStatusLeft + statusWidth, kStatusHeight, kMinimisedState});
    // The grids' services for the frame: the toolbar commits a value typed into a grid before it
    // steps, and command 127 writes the listings' text.
    // A commit from outside the grid is the grid's own: stored, recorded, then solved and shown.
    app.commitPendingGridEdit = [] {
        bool committed = false;
        for (ListWindow* window : {App().wells, App().nodeListing})
            if (auto* grid = dynamic_cast<GridListWindow*>(window))
                committed = grid->commitPendingValue() || committed;
        if (committed)
            ResolveAndRefresh();
        return committed;
    };
    app.exportTextWindows = [](const std::string& path) { return ExportTextWindowsFile(path); };
    frame->refreshCommandStates();
    return true;
}

namespace {

// The children Close Project hides and a project opened shows again, in their showing order: every
// child that shows something of the project, the production history chart first, under the others.
std::array<QWidget*, 6> ProjectChildren(const AppWindows& app)
{
    return {app.historyPlot, app.reservoirs, app.nodeListing, app.diagram, app.wells, app.materialBalance};
}

}  // namespace

void ShowChildWindows()
{
    const AppWindows& app = App();
    for (QWidget* child : ProjectChildren(app))
        SetVisible(child, true);
    ArrangeMinimisedWindows();
    if (PlacedSubWindow* wells = SubWindowOf(app.wells)) {
        const int state = Saved(PlacedWindow::Wells).state;
        if (state == kMinimisedState)
            wells->showMinimized();
        else if (state != 0)
            wells->showMaximized();
    }
}

void HideChildWindows()
{
    const AppWindows& app = App();
    for (QWidget* child : ProjectChildren(app))
        SetVisible(child, false);
    DestroyResultChartWindow();
    SetVisible(app.status, false);
}

void ShowStatusChild()
{
    PlacedSubWindow* window = SubWindowOf(App().status);
    if (!window)
        return;
    window->showNormal();
    // Raising a child repaints all of it, even when nothing is above it; a message comes with
    // every solve that takes a few passes, so the window is raised only when another covers it.
    const QList<QMdiSubWindow*> stacked = App().mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto above = stacked.crbegin(); above != stacked.crend(); ++above) {
        if (*above == window)
            return;
        if ((*above)->isVisible() && (*above)->geometry().intersects(window->geometry()))
            break;
    }
    window->raise();
}

void HideStatusChild() { SetVisible(App().status, false); }

void BringTopWindowToFront()
{
    if (g_TopWindow <= static_cast<int>(PlacedWindow::Frame) || g_TopWindow >= PlacedWindowCount)
        return;
    const auto placed = static_cast<PlacedWindow>(g_TopWindow);
    PlacedSubWindow* window = SubWindowOf(PlacedWidget(placed));
    if (!window || !window->isVisible())
        return;
    App().mdiArea->setActiveSubWindow(window);
    window->raise();
    if (Saved(placed).state == kMaximisedState)
        window->showMaximized();
}

namespace {
bool g_firstRunLayoutDue = false;
}  // namespace

void SetFirstRunLayoutDue(bool due) { g_firstRunLayoutDue = due; }

namespace {

// The pixels the Reservoirs window needs to show its widest row whole, its frame included.
int ReservoirsWindowWidth()
{
    const PlacedSubWindow* window = SubWindowOf(App().reservoirs);
    if (!window)
        return StandardLayoutMaxWidth;
    int frame = window->width() - App().reservoirs->viewport()->width();
    // A strip lower than the rows brings the scroll bar in, which takes its width off the rows.
    const QScrollBar* bar = App().reservoirs->verticalScrollBar();
    if (!bar->isVisible())
        frame += bar->sizeHint().width();
    return ReservoirListingChars() * Resources().charWidth + frame;
}

// The Status window placed in its normal state, which is where it will be restored to when it is
// minimised.
void PlaceStatusWindow(const WindowPlacement& placement)
{
    PlacedSubWindow* status = SubWindowOf(App().status);
    if (!status)
        return;
    const bool minimised = status->isMinimized();
    if (minimised)
        status->showNormal();
    status->setGeometry(
        QRect(QPoint(placement.left, placement.top), QPoint(placement.right - 1, placement.bottom - 1)));
    if (minimised)
        status->showMinimized();
}

}  // namespace

void ApplyFirstRunLayout()
{
    if (!g_firstRunLayoutDue)
        return;
    g_firstRunLayoutDue = false;
    const AppWindows& app = App();
    const QSize area = app.mdiArea->viewport()->size();
    const FirstRunPlacements layout = ComputeFirstRunLayout(g_WellCount, g_NodeCounts, g_ReservoirCount,
                                                            ReservoirsWindowWidth(), area.width(), area.height());
    if (!layout.tiled) {
        // A screen too small to tile: the listings stacked in front, the Wells window active; each
        // is activated in turn, as activating a window is what brings it to the front.
        ApplyStandardLayout();
        for (QWidget* child : {static_cast<QWidget*>(app.reservoirs), static_cast<QWidget*>(app.nodeListing),
                               static_cast<QWidget*>(app.wells)})
            if (PlacedSubWindow* window = SubWindowOf(child))
                app.mdiArea->setActiveSubWindow(window);
        return;
    }
    // Listings, diagram and chart side by side, so that the diagram and the production chart are in
    // view and readable from the first moment.
    const std::pair<QWidget*, WindowPlacement> windows[] = {
        {app.wells, layout.wells},     {app.nodeListing, layout.nodes}, {app.reservoirs, layout.reservoirs},
        {app.diagram, layout.diagram}, {app.historyPlot, layout.chart},
    };
    for (const auto& [child, placement] : windows)
        if (PlacedSubWindow* window = SubWindowOf(child)) {
            ApplySubWindowPlacement(*window, placement);
            window->show();
        }
    if (layout.statusPlaced)
        PlaceStatusWindow(layout.status);
    ArrangeMinimisedWindows();
    if (PlacedSubWindow* wells = SubWindowOf(app.wells))
        app.mdiArea->setActiveSubWindow(wells);
}

void ApplyStandardLayout()
{
    if (!CreateChildWindows())
        return;
    const AppWindows& app = App();
    const StandardLayoutPlacements layout =
        ComputeStandardLayout(g_WellCount, g_NodeCounts, g_ReservoirCount, app.mdiArea->viewport()->width());
    const std::pair<QWidget*, WindowPlacement> windows[] = {
        {app.wells, layout.wells}, {app.nodeListing, layout.nodes}, {app.reservoirs, layout.reservoirs}};
    for (const auto& [child, placement] : windows)
        if (PlacedSubWindow* window = SubWindowOf(child))
            ApplySubWindowPlacement(*window, placement);
    ArrangeMinimisedWindows();
}

void ArrangeMinimisedWindows()
{
    QMdiArea* area = App().mdiArea;
    if (!area)
        return;
    int x = 0;
    const int bottom = area->viewport()->height();
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isVisible() || !window->isMinimized())
            continue;
        const QSize size = window->size();
        window->move(x, std::max(0, bottom - size.height()));
        x += size.width();
    }
}

std::optional<WindowPlacement> CurrentWindowPlacement(PlacedWindow window)
{
    if (window == PlacedWindow::Frame) {
        FrameWindow* frame = Frame();
        if (!frame)
            return std::nullopt;
        const QRect r = frame->isMaximized() || frame->isMinimized() ? frame->normalGeometry() : frame->geometry();
        return WindowPlacement{r.x(), r.y(), r.x() + r.width(), r.y() + r.height(), PlacementState(*frame)};
    }
    const PlacedSubWindow* sub = SubWindowOf(PlacedWidget(window));
    if (!sub)
        return std::nullopt;
    return SubWindowPlacement(*sub);
}

std::optional<PlacedWindow> FocusedPlacedWindow()
{
    QMdiArea* area = App().mdiArea;
    QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    if (!active)
        return std::nullopt;
    for (PlacedWindow window : {PlacedWindow::Plot, PlacedWindow::Reservoirs, PlacedWindow::Nodes,
                                PlacedWindow::Network, PlacedWindow::Wells, PlacedWindow::MaterialBalance})
        if (SubWindowOf(PlacedWidget(window)) == active)
            return window;
    return std::nullopt;
}

bool PlacementsFitScreen(const QRect& available)
{
    if (available.isEmpty())
        return true;
    const WindowPlacement& frame = Saved(PlacedWindow::Frame);
    if (frame.state == 0) {
        const QRect r = PlacementRect(frame);
        if (r.width() < kLeastFrameSize.width() || r.height() < kLeastFrameSize.height() || !available.contains(r))
            return false;
    }
    // A child may stand partly outside its area (the first-run places were made for a larger one),
    // but one beyond the screen's size grown by half, or starting beyond it, is no place for it.
    const QSize most = available.size() * 3 / 2;
    for (int i = static_cast<int>(PlacedWindow::Frame) + 1; i < PlacedWindowCount; ++i) {
        const QRect r = PlacementRect(Saved(static_cast<PlacedWindow>(i)));
        if (r.isEmpty() || r.left() >= available.width() || r.top() >= available.height() || r.width() > most.width()
            || r.height() > most.height())
            return false;
    }
    return true;
}

void UseStandardPlacements()
{
    // The first-run places of the children the first-run layout does not place.
    constexpr WindowPlacement kMaterialBalance{609, 186, 1259, 226, kMinimisedState};
    constexpr WindowPlacement kResultChart{10, 10, 400, 200, 0};
    auto& placements = g_WindowPlacements;
    placements[static_cast<std::size_t>(PlacedWindow::Frame)].state = kMaximisedState;
    placements[static_cast<std::size_t>(PlacedWindow::MaterialBalance)] = kMaterialBalance;
    placements[static_cast<std::size_t>(PlacedWindow::ApplicationGraph)] = kResultChart;
    for (PlacedWindow child : {PlacedWindow::Plot, PlacedWindow::Reservoirs, PlacedWindow::Nodes, PlacedWindow::Network,
                               PlacedWindow::Wells})
        placements[static_cast<std::size_t>(child)] = kResultChart;
    SetFirstRunLayoutDue(true);
}

void ApplyFramePlacement(const WindowPlacement& placement)
{
    FrameWindow* frame = Frame();
    if (!frame)
        return;
    const QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    frame->setGeometry(FitWithin(PlacementRect(placement), available));
    if (placement.state == kMaximisedState) {
        // Without a window manager (a bare X server) maximising does nothing: the frame is given
        // the screen first.
        if (QScreen* screen = frame->screen())
            frame->setGeometry(screen->availableGeometry());
        frame->showMaximized();
    } else if (placement.state == kMinimisedState)
        frame->showMinimized();
    else {
        frame->show();
        // The placement is the frame's inside; its border and title bar, known once it is shown,
        // must fit on the screen too.
        const QMargins border(frame->geometry().left() - frame->frameGeometry().left(),
                              frame->geometry().top() - frame->frameGeometry().top(),
                              frame->frameGeometry().right() - frame->geometry().right(),
                              frame->frameGeometry().bottom() - frame->geometry().bottom());
        if (!available.isEmpty())
            frame->setGeometry(FitWithin(frame->geometry(), available.marginsRemoved(border)));
    }
}
