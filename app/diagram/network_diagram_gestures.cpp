// The diagram window's mouse: presses, drags and releases in each mode (moving, connecting,
// zooming, adding, the value boxes), hovering, double clicks, the popup menu's commands, and the
// rubber bands and flashes they leave over the diagram.
#include "app/app_windows.h"
#include "app/commands.h"
#include "app/diagram/diagram_menu_checks.h"
#include "app/diagram/diagram_resolve.h"
#include "app/diagram/diagram_style.h"
#include "app/diagram/network_diagram_window.h"
#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_hit_test.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/title_placement.h"
#include "model/edit/diagram_edits.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "platform/ui_services.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// Holds the window's own input off while an edit's re-solve runs (its message boxes run event
// loops). Not the program's BusyScope (app/progress/user_input_gate.h), which gates every window.
class DiagramInputHold {
public:
    // The flag's value on entry is restored on exit, so holds nest: when an inner hold ends, the
    // outer hold keeps the window busy.
    explicit DiagramInputHold(bool& busy) : m_busy(busy), m_was(busy) { busy = true; }
    ~DiagramInputHold() { m_busy = m_was; }
    DiagramInputHold(const DiagramInputHold&) = delete;
    DiagramInputHold& operator=(const DiagramInputHold&) = delete;

private:
    bool& m_busy;
    bool m_was;
};

PixelPoint ToPixel(QPoint p) { return {p.x(), p.y()}; }

QPoint ToQPoint(PixelPoint p) { return {p.x, p.y}; }

// The screen pixel of an item's centre by kind; any other kind gives a default PixelPoint.
PixelPoint ItemPixel(const DiagramItem& item)
{
    switch (item.kind) {
    case ItemNode: return NodePixel(item.level, item.index);
    case ItemWell: return WellPixel(item.index);
    case ItemReservoir: return ReservoirPixel(item.index);
    default: return {};
    }
}

// Screen to world through the current zoom transform; new and moved items are placed in world
// units.
float WorldX(QPoint p) { return ScreenToWorldX(p.x()); }

float WorldY(QPoint p) { return ScreenToWorldY(p.y()); }

// The text at the toolbar's read-out: cut or padded to 17 characters.
std::string ReadoutText(std::string text)
{
    // resize either truncates or pads with spaces, so the toolbar text always has the same width.
    text.resize(kReadoutCharacters, ' ');
    return text;
}

// The node a link found under the cursor leads to; false when there is none.
bool LinkTarget(const DiagramLink& link, int& toLevel, int& toNode)
{
    // A well's link leads to that well's flow-to node.
    if (link.kind == ItemWell) {
        toLevel = g_WellBlock->flowToLevel[link.index];
        toNode = g_WellBlock->flowToNode[link.index];
        return true;
    }
    // A node link with no branch number uses the node's own flow-to.
    if (link.branch < 0) {
        toLevel = g_NodeBlocks[link.level]->flowToLevel[link.index];
        toNode = g_NodeBlocks[link.level]->flowToNode[link.index];
        return true;
    }
    // A branched equipment link is found among the outlets that ForEachEquipmentLink reports, by
    // matching the branch number.
    bool found = false;
    ForEachEquipmentLink(link.level, link.index, [&](int l, int n, int branch) {
        // Only the first matching outlet counts; later calls with the same branch leave the target
        // as it is.
        if (!found && branch == link.branch) {
            toLevel = l;
            toNode = n;
            found = true;
        }
    });
    return found;
}

}  // namespace

void NetworkDiagramWindow::mousePressEvent(QMouseEvent* event)
{
    // Input is dropped while a hold is active. Every handler then refreshes the drawing area and
    // extents, so its hit tests match the current window.
    if (m_busy)
        return;
    prepareGeometry();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        leftPress(point);
    else if (event->button() == Qt::RightButton)
        rightPress(point);
}

void NetworkDiagramWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_busy)
        return;
    prepareGeometry();
    const QPoint point = event->position().toPoint();
    // The last pointer position is kept even while a drag is under way.
    m_hover = point;
    // With no gesture under way the pointer only hovers; otherwise the move continues the drag
    // that leftPress began.
    if (m_drag == DragIdle)
        hover(point);
    else
        dragTo(point, event->buttons(), event->modifiers());
}

void NetworkDiagramWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release ends gestures; a right press opens the popup menu in rightPress instead.
    if (m_busy || event->button() != Qt::LeftButton)
        return;
    prepareGeometry();
    leftRelease(event->position().toPoint(), event->modifiers());
}

void NetworkDiagramWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_busy || event->button() != Qt::LeftButton)
        return;
    prepareGeometry();
    doubleClick(event->position().toPoint());
}

void NetworkDiagramWindow::leftPress(QPoint point)
{
    // The diagram font's metrics give the title block its size for hit testing.
    const QFontMetrics metrics(DiagramFont());
    m_hit = FindItemAtPoint(ToPixel(point));
    // A press on an item starts a gesture; zoom mode starts one below even on empty space.
    m_drag = m_hit.found() ? DragGesture : DragIdle;
    m_pressAt = point;
    m_moving = false;
    // Value boxes from an earlier press disappear on every new press.
    m_overlay.valueBoxes.clear();
    // Zoom mode only records the anchor here; the rectangle appears once a drag passes
    // kZoomRectangleStart.
    if (m_mode == ModeZoom) {
        m_zoomRectShown = false;
        m_drag = DragGesture;
        m_zoomAnchor = point;
        return;
    }
    // Outside the add modes, a press on empty space may grab the title. m_titleGrab is the offset
    // from the title's corner, so the title keeps its place under the cursor instead of jumping to
    // it.
    if (!m_hit.found() && m_mode != ModeAddWell && m_mode != ModeAddNode) {
        if (HitTitleBlock(ToPixel(point), metrics.averageCharWidth(), metrics.height())) {
            m_drag = DragTitle;
            const PixelPoint title = ShownTitlePixel();
            m_titleGrab = point - QPoint(title.x, title.y);
        }
        viewport()->update();
        return;
    }
    switch (m_mode) {
    case ModeConnect:
        // Symbols are forced on and the menu checks updated to match; a black mark sits on the
        // source item until the release.
        g_ShowSymbols = 1;
        ShowDiagramMenuChecks(m_mode);
        m_connectSource = m_hit;
        m_overlay.sourceMark = true;
        m_overlay.sourceAt = ToQPoint(ItemPixel(m_hit));
        break;
    case ModeGasRates:
    case ModePressures:
    case ModeGasSources:
        // Value boxes are shown only for nodes.
        if (m_hit.kind == ItemNode)
            m_overlay.valueBoxes = DiagramValueBoxes(m_mode, m_hit.level, m_hit.index);
        break;
    case ModeAddWell:
        // In the add modes the gesture ends at once; the new item goes at the world point under
        // the cursor, and afterItemAdded returns to move mode.
        m_drag = DragIdle;
        afterItemAdded(AddDefaultWell(WorldX(point), WorldY(point)));
        break;
    case ModeAddNode:
        m_drag = DragIdle;
        afterItemAdded(AddDefaultNode(WorldX(point), WorldY(point)));
        break;
    default: break;
    }
    viewport()->update();
}

void NetworkDiagramWindow::dragTo(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (m_drag == DragTitle) {
        // The title follows the cursor, less the offset taken at the press.
        const QPoint at = point - m_titleGrab;
        MoveTitleTo(WorldX(at), WorldY(at));
        viewport()->update();
        return;
    }
    if (m_mode == ModeZoom) {
        // A small jitter still counts as a click, which zooms in at the point on release instead
        // of zooming to a rectangle.
        if (std::abs(point.x() - m_zoomAnchor.x()) > kZoomRectangleStart
            || std::abs(point.y() - m_zoomAnchor.y()) > kZoomRectangleStart) {
            m_zoomRectShown = true;
            m_zoomCorner = point;
            m_overlay.zoomRectangle = true;
            // Normalised, so a drag up or to the left still gives a rectangle of positive size.
            m_overlay.zoomRect = QRect(m_zoomAnchor, m_zoomCorner).normalized();
            viewport()->update();
        }
        return;
    }
    if (m_mode == ModeConnect) {
        // The connect band runs from the cursor to the source, with a square at the press point;
        // showFlash restarts the timer that clears them.
        m_overlay.line = true;
        m_overlay.lineFrom = point;
        m_overlay.lineTo = ToQPoint(ItemPixel(m_connectSource));
        m_overlay.square = true;
        m_overlay.squareAt = m_pressAt;
        showFlash();
        return;
    }
    if (m_mode != ModeMove)
        return;
    // A drag with the left button and Ctrl alone moves nothing; the release duplicates the item at
    // the drop point.
    if (buttons == Qt::LeftButton && modifiers == Qt::ControlModifier) {
        // A copy is being dragged: a line to where the item flows and its name at the cursor.
        viewport()->setCursor(Qt::DragCopyCursor);
        QPoint target = point;
        // The line goes to the item's flow target only when IsLinkTarget accepts it; otherwise
        // both ends are at the cursor.
        if (m_hit.kind == ItemNode) {
            const NodeBlock& b = *g_NodeBlocks[m_hit.level];
            if (IsLinkTarget(b.flowToLevel[m_hit.index], b.flowToNode[m_hit.index]))
                target = ToQPoint(NodePixel(b.flowToLevel[m_hit.index], b.flowToNode[m_hit.index]));
        } else if (m_hit.kind == ItemWell) {
            const int level = g_WellBlock->flowToLevel[m_hit.index];
            const int node = g_WellBlock->flowToNode[m_hit.index];
            if (IsLinkTarget(level, node))
                target = ToQPoint(NodePixel(level, node));
        }
        m_overlay.line = true;
        m_overlay.lineFrom = point;
        m_overlay.lineTo = target;
        m_overlay.name = QString::fromStdString(DiagramItemName(m_hit));
        m_overlay.nameAt = point;
        showFlash();
        return;
    }
    applyCursor();
    // Jitter within kNoMovePixels of the press is ignored until the first real move; after that
    // m_moving makes the item follow every pixel.
    if (!m_moving && std::abs(point.x() - m_pressAt.x()) <= kNoMovePixels
        && std::abs(point.y() - m_pressAt.y()) <= kNoMovePixels)
        return;
    m_moving = true;
    MoveItemTo(m_hit, WorldX(point), WorldY(point));
    viewport()->update();
}

void NetworkDiagramWindow::hover(QPoint point)
{
    const DiagramItem item = FindItemAtPoint(ToPixel(point));
    // Items take precedence over links in the read-out; a link is looked for only where no item is
    // hit.
    switch (item.kind) {
    case ItemNode: setReadout("Node " + DiagramItemName(item) + "   "); return;
    case ItemWell: setReadout("Well " + DiagramItemName(item) + "   "); return;
    case ItemReservoir: setReadout("Res " + DiagramItemName(item) + "   "); return;
    default: break;
    }
    const DiagramLink link = FindLinkAtPoint(ToPixel(point));
    int toLevel = 0;
    int toNode = 0;
    if (!link.found() || !LinkTarget(link, toLevel, toNode)) {
        // No item and no link: the read-out is blanked.
        setReadout(std::string(18, ' '));
        return;
    }
    // A flow-to level out of range is read as level 1 before the node is checked.
    if (toLevel < 1 || toLevel > g_LevelsAllocated)
        toLevel = 1;
    // A well link's source is that well; any other link's source is the node at the link's level
    // and index.
    const DiagramItem source =
        link.kind == ItemWell ? DiagramItem{ItemWell, 0, link.index} : DiagramItem{ItemNode, link.level, link.index};
    setReadout("link " + DiagramItemName(source) + "   ");
    // The line is flashed only when the target node is in use; the read-out is shown either way.
    if (!IsNodeInUse(toLevel, toNode))
        return;
    m_overlay.line = true;
    m_overlay.lineFrom = ToQPoint(ItemPixel(source));
    m_overlay.lineTo = ToQPoint(NodePixel(toLevel, toNode));
    showFlash();
}

void NetworkDiagramWindow::leftRelease(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (m_drag == DragTitle) {
        // Ending a title drag makes no further edit; the title already moved during the drag.
        m_drag = DragIdle;
        viewport()->update();
        return;
    }
    if (m_drag == DragGesture) {
        switch (m_mode) {
        case ModeMove: releaseMove(point, modifiers); break;
        case ModeConnect: releaseConnect(point); break;
        case ModeZoom: releaseZoom(point); break;
        default: break;
        }
    }
    // Every release ends the gesture and drops the source mark, whatever the mode; move mode also
    // puts back its own cursor in place of the copy cursor.
    m_drag = DragIdle;
    m_moving = false;
    m_overlay.sourceMark = false;
    if (m_mode == ModeMove)
        applyCursor();
    viewport()->update();
}

void NetworkDiagramWindow::releaseMove(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (m_hit.level > g_LevelCount)
        return;
    const PixelPoint at = ItemPixel(m_hit);
    // A drop within kNoMovePixels of the item's own centre is neither a move nor a copy.
    if (std::abs(at.x - point.x()) <= kNoMovePixels && std::abs(at.y - point.y()) <= kNoMovePixels)
        return;
    // Only Ctrl on its own makes a copy; Ctrl with any other modifier moves the item.
    if (modifiers == Qt::ControlModifier) {
        // Dropped with Ctrl alone: a duplicate of the item at the drop point.
        SelectItem(m_hit);
        m_drag = DragIdle;
        afterItemAdded(DuplicateItem(m_hit, WorldX(point), WorldY(point)));
        return;
    }
    // The item takes the exact drop point, whatever position the last dragTo gave it.
    MoveItemTo(m_hit, WorldX(point), WorldY(point));
}

void NetworkDiagramWindow::releaseConnect(QPoint point)
{
    // The band and mark are removed and a repaint is queued before ConnectItems, which runs under
    // the hold, so this window takes no input until it returns.
    m_overlay.line = m_overlay.square = false;
    DiagramItem target = FindItemAtPoint(ToPixel(point));
    if (!target.found())
        target = m_connectSource;  // a drop on nothing counts as a drop where it began
    m_drag = DragIdle;
    m_overlay.sourceMark = false;
    viewport()->update();
    ConnectOutcome outcome;
    {
        DiagramInputHold hold(m_busy);
        outcome = ConnectItems(m_connectSource, target);
    }
    switch (outcome) {
    // A made connection or a reservoir tie re-solves the network under a fresh hold.
    case ConnectOutcome::Connected:
    case ConnectOutcome::ReservoirTied: {
        DiagramInputHold hold(m_busy);
        ResolveAfterDiagramEdit();
        break;
    }
    // IntoSource and Cancel go back to move mode, and Cancel also refreshes every view.
    case ConnectOutcome::IntoSource:
    case ConnectOutcome::Cancel:
        command(Cmd::MoveMode);
        if (outcome == ConnectOutcome::Cancel)
            Ui().refreshDisplays(AppView::All);
        break;
    default: break;  // Retry, the same-item and the reservoir boxes keep the connect mode
    }
}

void NetworkDiagramWindow::releaseZoom(QPoint point)
{
    m_overlay.zoomRectangle = false;
    // A shown rectangle zooms to that rectangle; a plain click zooms in at the point. Either way,
    // zooming is one-shot and ends in move mode.
    if (m_zoomRectShown)
        ZoomToRectangle(ToPixel(m_zoomAnchor), ToPixel(m_zoomCorner));
    else
        ZoomInAtPoint(ToPixel(point));
    m_zoomRectShown = false;
    updateScrollBars();
    command(Cmd::MoveMode);
}

void NetworkDiagramWindow::rightPress(QPoint point)
{
    // A right press always leaves the current mode for move mode first.
    command(Cmd::MoveMode);
    // The runner can be replaced through setPopupRunner; without one nothing is chosen. The chosen
    // action's data holds its Cmd id.
    QAction* chosen = m_popupRunner ? m_popupRunner(*m_popup, viewport()->mapToGlobal(point)) : nullptr;
    if (chosen)
        popupCommand(chosen->data().toInt(), point);
}

void NetworkDiagramWindow::doubleClick(QPoint point)
{
    const QFontMetrics metrics(DiagramFont());
    DiagramItem item = FindItemAtPoint(ToPixel(point));
    if (!item.found()) {
        // A double click on a link opens the dialog of the link's source item.
        const DiagramLink link = FindLinkAtPoint(ToPixel(point));
        if (link.found())
            item = {link.kind, link.level, link.index};
    }
    if (item.found()) {
        m_drag = DragIdle;
        SelectItem(item);
        // Any kind other than node or well opens the reservoir dialog.
        const int opener = item.kind == ItemNode ? Cmd::OpenNodeDialog
            : item.kind == ItemWell              ? Cmd::OpenWellDialog
                                                 : Cmd::OpenReservoirDialog;
        SendFrameCommand(opener);
    }
    // A hit on the title opens the start date whether or not an item was also hit.
    if (HitTitleBlock(ToPixel(point), metrics.averageCharWidth(), metrics.height())) {
        SendFrameCommand(Cmd::StartDate);
        m_drag = DragIdle;
    }
    viewport()->update();
}

void NetworkDiagramWindow::popupCommand(int id, QPoint point)
{
    // Busy is checked again and the geometry refreshed here, because this is reached after the
    // menu's own event loop has returned.
    if (m_busy)
        return;
    prepareGeometry();
    const DiagramItem item = FindItemAtPoint(ToPixel(point));
    switch (id) {
    case Cmd::PopupCopy:
        if (item.found()) {
            SelectItem(item);
            m_clipboard.copy(item);
        }
        break;
    case Cmd::PopupPaste: {
        // Pasted at the click point; the network is re-solved only when something was added.
        const DiagramItem added = m_clipboard.paste(WorldX(point), WorldY(point));
        if (added.found()) {
            DiagramInputHold hold(m_busy);
            ResolveAfterDiagramEdit();
        }
        break;
    }
    case Cmd::PopupDelete:
        if (item.found()) {
            m_drag = DragIdle;
            DiagramInputHold hold(m_busy);
            // When the delete does not go through, the views are refreshed without a re-solve.
            if (DeleteDiagramItem(item))
                ResolveAfterDiagramEdit();
            else
                Ui().refreshDisplays(AppView::All);
        }
        break;
    case Cmd::PopupInsertNode:
        // Insert duplicates the last item of its kind at the click point; for nodes that is the
        // last drawn node of level 1.
        if (DrawnNodeCount(1) > 0) {
            const DiagramItem last{ItemNode, 1, DrawnNodeCount(1) - 1};
            SelectItem(last);
            afterItemAdded(DuplicateItem(last, WorldX(point), WorldY(point)));
        }
        break;
    case Cmd::PopupInsertWell:
        if (g_WellCount > 0) {
            // The index is clamped by kMaxWells, so a count above the table's size still names the
            // table's last slot.
            const DiagramItem last{ItemWell, 0, std::min(g_WellCount, kMaxWells) - 1};
            SelectItem(last);
            afterItemAdded(DuplicateItem(last, WorldX(point), WorldY(point)));
        }
        break;
    case Cmd::PopupInsertReservoir:
        if (g_ReservoirCount > 0) {
            const DiagramItem last{ItemReservoir, 0, std::min(g_ReservoirCount, kMaxReservoirs) - 1};
            SelectItem(last);
            afterItemAdded(DuplicateItem(last, WorldX(point), WorldY(point)));
        }
        break;
    default: break;
    }
    viewport()->update();
}

void NetworkDiagramWindow::afterItemAdded(const DiagramItem& item)
{
    // The network is re-solved only when an item was actually added; the window goes back to move
    // mode in every case.
    if (item.found()) {
        DiagramInputHold hold(m_busy);
        ResolveAfterDiagramEdit();
    }
    m_drag = DragIdle;
    command(Cmd::MoveMode);
}

// ---- rubber bands and flashes -------------------------------------------------------------------

void NetworkDiagramWindow::showFlash()
{
    // Single-shot, so each call restarts the timer: a flash stays up while the calls keep coming
    // and is cleared kFlashMilliseconds after the last one.
    m_flashTimer.start();
    viewport()->update();
}

void NetworkDiagramWindow::clearTransient()
{
    // Only the line, the square and the name are cleared; value boxes, the source mark and the
    // zoom rectangle stay.
    m_overlay.line = false;
    m_overlay.square = false;
    m_overlay.name.clear();
    viewport()->update();
}

void NetworkDiagramWindow::setReadout(const std::string& text)
{
    m_readout = ReadoutText(text);
    Ui().showToolbarText(m_readout);
}
