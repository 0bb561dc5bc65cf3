#include "app/views/res_list_window.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/resources/drawing_resources.h"
#include "app/resources/listing_painter.h"
#include "app/views/listing_view_state.h"
#include "app/views/solve_guard.h"
#include "model/listings/listing_scroll.h"
#include "model/listings/reservoir_listing.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kPlotFlagWidth = 10;
constexpr int kHeadingChars = 3;
constexpr int kNameChars = 6;
constexpr int kRatesChars = 18;
constexpr int kInPlaceChars = 37;
constexpr int kWellsChars = 87;

int ReservoirCount() { return std::clamp(g_ReservoirCount, 0, kMaxReservoirs); }

}  // namespace

ResListWindow::ResListWindow(QWidget* parent) : ListWindow(parent)
{
    setObjectName("ResClass");
    setWindowTitle("Reservoirs");
    setFocusPolicy(Qt::StrongFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ResListWindow::scrolledTo);
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this,
            [](int top) { Ui().showToolbarText(FormatText("item %-3d to top ", top + 1)); });
}

void ResListWindow::fitScrollBars()
{
    const int visible = visibleRows();
    const int maxTop = MaxTopRow(ReservoirCount(), visible);
    g_ResTopRow = std::clamp(g_ResTopRow, 0, maxTop);
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker block(bar);
    bar->setRange(0, maxTop);
    bar->setPageStep(std::max(1, PageStep(maxTop, visible)));
    bar->setValue(g_ResTopRow);
}

void ResListWindow::scrolledTo(int top)
{
    g_ResTopRow = std::clamp(top, 0, MaxTopRow(ReservoirCount(), visibleRows()));
    viewport()->update();
}

void ResListWindow::draw(QPainter& painter)
{
    clear(painter);
    if (!ModelReady())
        return;
    const DrawingResources& res = Resources();
    const int cw = res.charWidth;
    painter.setFont(res.boldFont);
    painter.drawPixmap(0, 0, res.graphPic);
    DrawRun(painter, kHeadingChars * cw + res.graphPic.width(), 0, ReservoirHeading(), ListingColour::Black);
    painter.setFont(res.gridFont);
    const QRegion area = paintArea();
    for (int k = 0; g_ResTopRow + k < ReservoirCount(); ++k) {
        const int y = kListingRowHeight + kListingRowHeight * k;
        if (y >= viewport()->height())
            break;
        if (!RowInArea(area, y))
            continue;
        const ReservoirListingRow row = ReservoirRow(g_ResTopRow + k);
        DrawRun(painter, 0, y, row.label, ListingColour::Black);
        DrawRun(painter, kNameChars * cw, y, row.name, ListingColour::Black);
        DrawRun(painter, kRatesChars * cw, y, row.rates, ListingColour::Black);
        DrawRun(painter, kInPlaceChars * cw, y, row.inPlace, row.inPlaceColour);
        DrawRun(painter, kWellsChars * cw, y, row.wells, ListingColour::Black);
    }
}

void ResListWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (SolveInProgress())
        return;
    switch (event->key()) {
    case Qt::Key_F1: SendFrameCommand(Cmd::HelpManual); break;
    case Qt::Key_PageUp: verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    default: break;  // the Reservoirs window has no cells to edit
    }
}

void ResListWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (SolveInProgress() || event->button() != Qt::LeftButton || !ModelReady())
        return;
    const QPoint at = event->position().toPoint();
    if (at.x() >= kPlotFlagWidth || at.y() < 2)
        return;
    const int reservoir = (at.y() - 2) / kListingRowHeight + g_ResTopRow - 1;
    if (!IsReservoirInUse(reservoir))
        return;  // the heading row and rows past the last reservoir
    g_ReservoirBlock->grphRes[reservoir] = g_ReservoirBlock->grphRes[reservoir] ? 0 : 1;
    g_CurrentReservoir = reservoir;
    viewport()->update();
}

void ResListWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (SolveInProgress() || !ModelReady())
        return;
    const int y = static_cast<int>(event->position().y());
    const int reservoir = (y - kListingRowHeight) / kListingRowHeight + g_ResTopRow;
    if (y < kListingRowHeight || !IsReservoirInUse(reservoir))
        return;
    g_CurrentReservoir = reservoir;
    SendFrameCommand(Cmd::OpenReservoirDialog);
}
