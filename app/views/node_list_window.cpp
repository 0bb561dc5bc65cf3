#include "app/views/node_list_window.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/resources/drawing_resources.h"
#include "app/resources/listing_painter.h"
#include "app/views/listing_view_state.h"
#include "app/views/node_picker_widgets.h"
#include "app/views/solve_guard.h"
#include "model/listings/listing_scroll.h"
#include "model/listings/node_grid.h"
#include "model/listings/node_listing.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kPlotFlagWidth = 11;  // left of x 11 a click toggles the node's plot flag
constexpr int kFoldRight = 20;      // from 11 to 19 it folds or unfolds a level
constexpr int kLabelX = 2;
constexpr int kFoldedX = 1;
constexpr int kNameChars = 7;
constexpr int kHeadingNameChars = 5;
constexpr int kGraphPicTrim = 6;

const char* const kColumnLabels[kNodeGridColumns] = {
    "Next Node #    ", "Priority 0-9hgh", "Choke Pressure ", "Max Rate (mm/d)", "% DownTime     ",
};

}  // namespace

NodeListWindow::NodeListWindow(QWidget* parent) : GridListWindow(parent)
{
    setObjectName("NodeClass");
    setWindowTitle("Network Listing");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &NodeListWindow::scrolledTo);
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, [](int) {
        Ui().showToolbarText(
            FormatText("L%-2d N%-2d to top ", g_NetworkListingView.topLevel, g_NetworkListingView.topRow + 1));
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int offset) {
        g_NodesHScroll = std::clamp(offset, 0, kMaxHScroll);
        viewport()->update();
    });
}

int NodeListWindow::edge(int e) const { return NodeGridEdge(e, Resources().charWidth); }

int NodeListWindow::rowsThatFit() const { return std::max(0, (viewport()->height() - kGridTop) / kListingRowHeight); }

void NodeListWindow::fitScrollBars()
{
    const int visible = visibleRows();
    BuildNodeGridRows(g_NetworkListingView, visible);
    const NodeGridScroll& s = g_NetworkListingView.scroll;
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker block(bar);
    bar->setRange(0, s.scrollMax);
    bar->setPageStep(std::max(1, PageStep(s.scrollMax, visible)));
    bar->setValue(s.position);
    QScrollBar* across = horizontalScrollBar();
    const QSignalBlocker blockAcross(across);
    across->setRange(0, kMaxHScroll);
    across->setPageStep(kHScrollPage);
    across->setValue(g_NodesHScroll);
}

void NodeListWindow::scrolledTo(int position)
{
    SetNodeGridPosition(g_NetworkListingView, position, visibleRows());
    viewport()->update();
}

void NodeListWindow::drawHeading(QPainter& painter, int level, int y) const
{
    const DrawingResources& res = Resources();
    painter.setFont(res.boldFont);
    if (g_NetworkListingView.rowsPerNode[static_cast<std::size_t>(level)] == 0) {
        DrawRun(painter, kFoldedX, y, FoldedLevelText(level), ListingColour::Black);
        return;
    }
    const int picWidth = res.graphPic.width() - kGraphPicTrim;
    painter.drawPixmap(QRect(0, y, picWidth, res.graphPic.height()), res.graphPic,
                       QRect(0, 0, picWidth, res.graphPic.height()));
    const NodeListingHeading heading = NodeHeading(level);
    DrawRun(painter, kHeadingNameChars * res.charWidth + res.graphPic.width(), y, heading.name, ListingColour::Black);
    // The headings stand over their numbers, which are right-aligned.
    for (int c = 0; c < kNodeGridColumns; ++c)
        DrawColumnHeading(painter, CellRect(edge(c), edge(c + 1), y), heading.cells[c], c > 0);
    DrawRun(painter, edge(kNodeGridColumns), y, heading.results, ListingColour::Black, g_NodesHScroll);
}

void NodeListWindow::drawNode(QPainter& painter, int level, int node, int y) const
{
    const DrawingResources& res = Resources();
    painter.setFont(res.gridFont);
    const NodeListingRow row = NodeRow(level, node);
    DrawRun(painter, kLabelX, y, row.label, ListingColour::Black);
    DrawRun(painter, kNameChars * res.charWidth, y, row.name, ListingColour::DarkGreen);
    painter.fillRect(QRect(edge(0), y + 1, edge(kNodeGridColumns) - edge(0), kListingRowHeight), res.blackBrush);
    for (int c = 0; c < kNodeGridColumns; ++c)
        DrawCellText(painter, CellRect(edge(c), edge(c + 1), y), row.cells[c].text, row.cells[c].rightAligned,
                     row.cells[c].colour);
    DrawRun(painter, edge(kNodeGridColumns), y, row.results, row.colour, g_NodesHScroll);
}

void NodeListWindow::draw(QPainter& painter)
{
    clear(painter);
    if (!ModelReady())
        return;
    BuildNodeGridRows(g_NetworkListingView, visibleRows());
    const std::vector<NodeGridLine> lines = NodeGridLines(g_NetworkListingView, rowsThatFit() + 2);
    const QRegion area = paintArea();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = kListingRowHeight * static_cast<int>(i);
        if (!RowInArea(area, y))
            continue;
        if (lines[i].kind == NodeGridLine::Heading)
            drawHeading(painter, lines[i].level, y);
        else
            drawNode(painter, lines[i].level, lines[i].node, y);
    }
    drawCursor(painter);
}

int NodeListWindow::columnCount() const { return kNodeGridColumns; }

QRect NodeListWindow::cellRect(int column, int row) const
{
    return CellRect(edge(column), edge(column + 1), kListingRowHeight + kListingRowHeight * row);
}

int NodeListWindow::lastGridRow() const
{
    const int lines = static_cast<int>(NodeGridLines(g_NetworkListingView, rowsThatFit() + 1).size());
    return std::min(lines - 1, rowsThatFit()) - 1;
}

bool NodeListWindow::isHeadingRow(int row) const
{
    return NodeGridLineAt(g_NetworkListingView, row).kind != NodeGridLine::Node;
}

NodeListWindow::GridItem NodeListWindow::itemAt(int row) const
{
    const NodeGridLine line = NodeGridLineAt(g_NetworkListingView, row);
    if (line.kind != NodeGridLine::Node)
        return {};
    return {true, line.level, line.node};
}

bool NodeListWindow::hitTest(const QPoint& point, GridCursor& cell) const
{
    if (point.y() < kGridTop)
        return false;
    int column = -1;
    for (int c = 0; c < kNodeGridColumns; ++c)
        if (point.x() >= edge(c) && point.x() < edge(c + 1))
            column = c;
    const int row = (point.y() - kGridTop) / kListingRowHeight;
    if (column < 0 || row > lastGridRow() || isHeadingRow(row))
        return false;
    cell = {column, row};
    return true;
}

void NodeListWindow::fillCombo(QComboBox& combo, const GridItem& item) const
{
    FillDownstreamCombo(combo, item.level, item.index);
}

std::string NodeListWindow::columnLabel(int column) const
{
    return kColumnLabels[std::clamp(column, 0, kNodeGridColumns - 1)];
}

bool NodeListWindow::windowKey(char key)
{
    if (key != '%' && key != 'd')
        return false;
    // The node's maximum in percent of its upstream gas, or in MMscf/d.
    commitPendingValue();
    const GridItem item = cursorItem();
    if (item.valid)
        g_NodeBlocks[item.level]->maximumUnit[item.index] = key == '%' ? MaximumGasPercent : MaximumRate;
    ResolveAndRefresh();
    return true;
}

void NodeListWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (SolveInProgress() || event->button() != Qt::LeftButton || !ModelReady())
        return;
    const QPoint at = event->position().toPoint();
    if (at.x() >= kFoldRight)
        return;  // a click in the grid acts when released
    const int row = (at.y() - 2) / kListingRowHeight - 1;
    const NodeGridLine line = NodeGridLineAt(g_NetworkListingView, at.y() < 2 ? -1 : row);
    if (at.x() < kPlotFlagWidth) {
        // Only a node row has a plot flag: headings and rows past the listing toggle nothing.
        if (line.kind != NodeGridLine::Node)
            return;
        int& flag = g_NodeBlocks[line.level]->grphNode[line.node];
        flag = flag ? 0 : 1;
        viewport()->update();
        return;
    }
    if (line.kind == NodeGridLine::Heading) {
        const GridItem onCursor = cursorItem();
        ToggleLevelFold(g_NetworkListingView, line.level, visibleRows());
        refresh();
        keepCursorOn(onCursor);  // the cursor stays on its node, not on its old row number
        return;
    }
    if (commitPendingValue())
        ResolveAndRefresh();
}

void NodeListWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (SolveInProgress() || !ModelReady())
        return;
    const int y = static_cast<int>(event->position().y());
    if (y < kGridTop || !GridRowToLevelNode(g_NetworkListingView, (y - kGridTop) / kListingRowHeight))
        return;
    setFocus();
    SendFrameCommand(Cmd::OpenNodeDialog);
}
