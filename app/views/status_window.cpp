#include "app/views/status_window.h"

#include "app/resources/drawing_resources.h"
#include "app/resources/listing_painter.h"
#include "model/listings/balance_listing.h"

#include <QPainter>

StatusWindow::StatusWindow(QWidget* parent) : ListWindow(parent)
{
    setObjectName("StatusClass");
    setWindowTitle("Status Window");
}

void StatusWindow::draw(QPainter& painter)
{
    // The status window paints whether a project is loaded or not: start-up messages show too.
    painter.fillRect(QRect(QPoint(0, 0), viewport()->size()), QColor(255, 255, 255));
    painter.setFont(Resources().gridFont);
    const std::vector<std::string> lines = StatusWindowLines(viewport()->height() / kListingRowHeight);
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawRun(painter, 0, kListingRowHeight * static_cast<int>(i), lines[i], ListingColour::Black);
}
