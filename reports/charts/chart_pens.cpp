#include "reports/charts/chart_pens.h"

#include <algorithm>
#include <array>

namespace {

// Colours that stay apart from one another on white paper and on screen, and in print as grey.
constexpr std::array<QRgb, 5> kColours = {
    qRgb(64, 64, 64),   // dark grey
    qRgb(31, 90, 180),  // blue
    qRgb(200, 30, 30),  // red
    qRgb(30, 140, 40),  // green
    qRgb(235, 120, 0),  // orange
};

}  // namespace

QPen PenOf(PenPair pair, int width)
{
    const int colour = std::clamp(pair.colour, 0, static_cast<int>(kColours.size()) - 1);
    QPen pen(QColor::fromRgb(kColours[static_cast<std::size_t>(colour)]), std::max(1, width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (std::clamp(pair.style, -1, 4)) {
    case 0: pen.setStyle(Qt::DashLine); break;
    case 1: pen.setStyle(Qt::DotLine); break;
    case 2: pen.setStyle(Qt::DashDotLine); break;
    case 3: pen.setStyle(Qt::DashDotDotLine); break;
    case 4: pen.setDashPattern({8.0, 3.0}); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}
