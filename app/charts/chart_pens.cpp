#include "app/charts/chart_pens.h"

#include <algorithm>
#include <array>

namespace {

// Colours that stay apart from one another on white paper and on screen. A chart's series walk
// through the pairs in order, and each pair up to the fifteenth has a colour of its own, so a chart
// of a dozen series repeats none; past them the colours come round again with other dashes.
constexpr std::array<QRgb, 15> kColours = {
    qRgb(64, 64, 64),    // dark grey
    qRgb(31, 90, 180),   // blue
    qRgb(200, 30, 30),   // red
    qRgb(30, 140, 40),   // green
    qRgb(235, 120, 0),   // orange
    qRgb(128, 60, 170),  // purple
    qRgb(0, 160, 170),   // teal
    qRgb(150, 90, 40),   // brown
    qRgb(220, 60, 160),  // magenta
    qRgb(120, 140, 0),   // olive
    qRgb(0, 0, 0),       // black
    qRgb(90, 150, 230),  // light blue
    qRgb(160, 0, 60),    // crimson
    qRgb(90, 200, 90),   // light green
    qRgb(190, 160, 0),   // mustard
};

constexpr int kFirstStyle = -1;
constexpr int kLastStyle = 4;
constexpr int kPairColours = 5;

}  // namespace

int PenColourIndex(PenPair pair)
{
    const int style = std::clamp(pair.style, kFirstStyle, kLastStyle);
    const int colour = std::clamp(pair.colour, 0, kPairColours - 1);
    return ((style - kFirstStyle) * kPairColours + colour) % static_cast<int>(kColours.size());
}

QPen PenOf(PenPair pair, int width)
{
    const QRgb colour = kColours[static_cast<std::size_t>(PenColourIndex(pair))];
    QPen pen(QColor::fromRgb(colour), std::max(1, width));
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
