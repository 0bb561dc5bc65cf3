#include "app/views/mat_bal_window.h"

#include "app/resources/drawing_resources.h"
#include "app/resources/listing_painter.h"
#include "model/listings/balance_listing.h"
#include "model/store/capacities.h"

#include <QPainter>

namespace {
constexpr int kFirstRowTop = 2 * kListingRowHeight;  // a level's row is at 26 + 13 x level
constexpr int kRowChars = 95;
// Room below the last row and beside the longest, so that neither touches the window's edge.
constexpr int kMarginPixels = 4;
}  // namespace

MatBalWindow::MatBalWindow(QWidget* parent) : ListWindow(parent)
{
    setObjectName("MatBalClass");
    setWindowTitle("Material Balance");
    setFocusPolicy(Qt::StrongFocus);
}

void MatBalWindow::draw(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(0, 0), viewport()->size()), QColor(255, 255, 255));
    if (!ModelReady())
        return;
    const DrawingResources& res = Resources();
    painter.setFont(res.italicFont);
    const auto& heading = MaterialBalanceHeading();
    for (std::size_t i = 0; i < heading.size(); ++i)
        DrawRun(painter, 0, kListingRowHeight * static_cast<int>(i), heading[i], ListingColour::Black);
    painter.setFont(res.gridFont);
    for (int level = 1; level <= kMaxLevels; ++level)
        if (MaterialBalanceLevelShown(level))
            DrawRun(painter, 0, kFirstRowTop + kListingRowHeight * level, MaterialBalanceRow(level),
                    ListingColour::Black);
}

QSize MatBalWindow::rowsSize() const
{
    int lastLevel = 1;
    if (ModelReady())
        for (int level = 1; level <= kMaxLevels; ++level)
            if (MaterialBalanceLevelShown(level))
                lastLevel = level;
    const int width = kRowChars * Resources().charWidth + kMarginPixels;
    const int height = kFirstRowTop + kListingRowHeight * (lastLevel + 1) + kMarginPixels;
    return {width, height};
}
