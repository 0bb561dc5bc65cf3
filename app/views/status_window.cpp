#include "app/views/status_window.h"

#include "app/resources/drawing_resources.h"
#include "app/resources/listing_painter.h"
#include "model/listings/balance_listing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// A little room after the widest line, so that its last character is not against the edge.
constexpr int kRightMargin = 8;

// The lines the window shows at a client height.
std::vector<std::string> ShownLines(int height) { return StatusWindowLines(height / kListingRowHeight); }

}  // namespace

StatusWindow::StatusWindow(QWidget* parent) : ListWindow(parent)
{
    setObjectName("StatusClass");
    setWindowTitle("Status Window");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

void StatusWindow::fitScrollBars()
{
    const QFontMetrics metrics(Resources().gridFont);
    int widest = 0;
    for (const std::string& line : ShownLines(viewport()->height()))
        widest = std::max(
            widest, metrics.horizontalAdvance(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()))));
    QScrollBar* bar = horizontalScrollBar();
    const int width = viewport()->width();
    bar->setRange(0, std::max(0, widest + kRightMargin - width));
    bar->setPageStep(std::max(1, width));
    bar->setSingleStep(std::max(1, Resources().charWidth));
}

void StatusWindow::draw(QPainter& painter)
{
    // The status window paints whether a project is loaded or not: start-up messages show too.
    painter.fillRect(QRect(QPoint(0, 0), viewport()->size()), QColor(255, 255, 255));
    painter.setFont(Resources().gridFont);
    const int left = -horizontalScrollBar()->value();
    const std::vector<std::string> lines = ShownLines(viewport()->height());
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawRun(painter, left, kListingRowHeight * static_cast<int>(i), lines[i], ListingColour::Black);
}
