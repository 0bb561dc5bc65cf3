#include "app/views/well_list_window.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/resources/drawing_resources.h"
#include "app/resources/listing_painter.h"
#include "app/views/listing_view_state.h"
#include "app/views/node_picker_widgets.h"
#include "app/views/solve_guard.h"
#include "model/listings/listing_scroll.h"
#include "model/listings/well_listing.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kPlotFlagWidth = 10;    // a click left of x 10 toggles the row's plot flag
constexpr int kNameChars = 5;         // the name at 5 characters
constexpr int kHeadingNameChars = 3;  // "Name" at 3 characters + the heading image
constexpr int kResultsHeadingChars = 10;
constexpr int kGraphPicTrim = 6;  // the heading image is drawn 6 pixels narrower than it is
constexpr int kReservoirFactorMode = 2;

const char* const kColumnLabels[kWellGridColumns] = {
    "Next Node #    ", "Priority 0-9hgh", "Reservoir nmbr ", "Choke Pressure ",
    "Max Rate (mm/d)", "% deliverblty  ", "nmbr of Wells  ",
};

int WellCount() { return std::clamp(g_WellCount, 0, kMaxWells); }

}  // namespace

WellListWindow::WellListWindow(QWidget* parent) : GridListWindow(parent)
{
    setObjectName("WellClass");
    setWindowTitle("Wells");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &WellListWindow::scrolledTo);
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this,
            [](int top) { Ui().showToolbarText(FormatText("item %-3d to top ", top + 1)); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int offset) {
        g_WellsHScroll = std::clamp(offset, 0, kMaxHScroll);
        viewport()->update();
    });
}

int WellListWindow::edge(int e) const { return WellGridEdge(e, Resources().charWidth); }

void WellListWindow::fitScrollBars()
{
    const int visible = visibleRows();
    const int maxTop = MaxTopRow(WellCount(), visible);
    g_WellsTopRow = std::clamp(g_WellsTopRow, 0, maxTop);
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker block(bar);
    bar->setRange(0, maxTop);
    bar->setPageStep(std::max(1, PageStep(maxTop, visible)));
    bar->setValue(g_WellsTopRow);
    QScrollBar* across = horizontalScrollBar();
    const QSignalBlocker blockAcross(across);
    across->setRange(0, kMaxHScroll);
    across->setPageStep(kHScrollPage);
    across->setValue(g_WellsHScroll);
}

void WellListWindow::scrolledTo(int top)
{
    g_WellsTopRow = std::clamp(top, 0, MaxTopRow(WellCount(), visibleRows()));
    viewport()->update();
}

void WellListWindow::draw(QPainter& painter)
{
    clear(painter);
    if (!ModelReady())
        return;
    const DrawingResources& res = Resources();
    const int cw = res.charWidth;
    const int height = viewport()->height();

    // The heading row.
    painter.setFont(res.boldFont);
    painter.drawPixmap(QRect(0, 0, res.graphPic.width() - kGraphPicTrim, res.graphPic.height()), res.graphPic,
                       QRect(0, 0, res.graphPic.width() - kGraphPicTrim, res.graphPic.height()));
    const WellListingHeading heading = WellHeading();
    DrawRun(painter, kHeadingNameChars * cw + res.graphPic.width(), 0, heading.name, ListingColour::Black);
    for (int c = 0; c < kWellGridColumns; ++c)
        DrawRun(painter, edge(c), 0, heading.cells[c], ListingColour::Black);
    DrawRun(painter, edge(kWellGridColumns) + kResultsHeadingChars * cw, 0, heading.results, ListingColour::Black,
            g_WellsHScroll);

    // One row per well from the top row.
    painter.setFont(res.gridFont);
    const QRegion area = paintArea();
    for (int k = 0; g_WellsTopRow + k < WellCount(); ++k) {
        const int y = kListingRowHeight + kListingRowHeight * k;
        if (y >= height)
            break;
        if (!RowInArea(area, y))
            continue;
        const WellListingRow row = WellRow(g_WellsTopRow + k);
        painter.fillRect(
            QRect(edge(0), kGridTop + kListingRowHeight * k, edge(kWellGridColumns) - edge(0), kListingRowHeight),
            res.blackBrush);
        DrawRun(painter, 0, y, row.label, row.colour);
        DrawRun(painter, kNameChars * cw, y, row.name, row.colour);
        for (int c = 0; c < kWellGridColumns; ++c)
            DrawCellText(painter, CellRect(edge(c), edge(c + 1), y), row.cells[c].text, row.cells[c].rightAligned,
                         row.cells[c].colour);
        DrawRun(painter, edge(kWellGridColumns), y, row.results, row.colour, g_WellsHScroll);
    }
    drawCursor(painter);
}

int WellListWindow::columnCount() const { return kWellGridColumns; }

QRect WellListWindow::cellRect(int column, int row) const
{
    return CellRect(edge(column), edge(column + 1), kListingRowHeight + kListingRowHeight * row);
}

int WellListWindow::lastGridRow() const
{
    const int fit = std::max(0, (viewport()->height() - kGridTop) / kListingRowHeight);
    return std::min(WellCount() - g_WellsTopRow, fit) - 1;
}

WellListWindow::GridItem WellListWindow::itemAt(int row) const
{
    const int well = g_WellsTopRow + row;
    if (row < 0 || !IsWellInUse(well))
        return {};
    return {true, 0, well};
}

bool WellListWindow::hitTest(const QPoint& point, GridCursor& cell) const
{
    if (point.y() < kGridTop)
        return false;
    int column = -1;
    for (int c = 0; c < kWellGridColumns; ++c)
        if (point.x() >= edge(c) && point.x() < edge(c + 1))
            column = c;
    const int row = (point.y() - kGridTop) / kListingRowHeight;
    if (column < 0 || row > lastGridRow())
        return false;
    cell = {column, row};
    return true;
}

void WellListWindow::fillCombo(QComboBox& combo, const GridItem& item) const
{
    FillAllNodesCombo(combo);
    SelectWellNodeInCombo(combo, item.index);
}

std::string WellListWindow::columnLabel(int column) const
{
    return kColumnLabels[std::clamp(column, 0, kWellGridColumns - 1)];
}

bool WellListWindow::windowKey(char key)
{
    if (key != '*')
        return false;
    // The well takes a factor of its reservoir's pressure as its tubing pressure.
    commitPendingValue();
    const GridItem item = cursorItem();
    if (item.valid) {
        g_WellBlock->useDnstrmPrs[item.index] = kReservoirFactorMode;
        g_CurrentWell = item.index;
    }
    ResolveAndRefresh();
    return true;
}

void WellListWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (SolveInProgress() || event->button() != Qt::LeftButton || !ModelReady())
        return;
    const QPoint at = event->position().toPoint();
    if (at.x() >= kPlotFlagWidth)
        return;  // a click in the grid acts when released
    // The row under the click; the heading row and rows past the last well toggle nothing.
    const int well = (at.y() - 2) / kListingRowHeight + g_WellsTopRow - 1;
    if (at.y() < 2 || !IsWellInUse(well))
        return;
    g_WellBlock->grphData[well] = g_WellBlock->grphData[well] ? 0 : 1;
    g_CurrentWell = well;
    viewport()->update();
}

void WellListWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (SolveInProgress() || !ModelReady())
        return;
    const int y = static_cast<int>(event->position().y());
    const int well = (y - kGridTop) / kListingRowHeight + g_WellsTopRow;
    if (y < kGridTop || !IsWellInUse(well))
        return;
    g_CurrentWell = well;
    SendFrameCommand(Cmd::OpenWellDialog);
}
