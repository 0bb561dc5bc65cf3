/*
 * Draws each diagram symbol once as vector artwork centred on the origin, into a transparent
 * premultiplied image. Later requests are served from a cache keyed on kind, scale and the colour
 * switch. DrawArtwork dispatches a kind code to one of the small painters below.
 * DiagramSymbolImage gives that painter antialiasing, a move to the image centre and the scale
 * before calling it, and turns the result grey when colour is off. DrawDiagramSymbol places the
 * cached image centred on a point, at full size or shrunk by a share. Cached images are never
 * removed, so the references handed out stay valid for the rest of the run.
 */
#include "app/diagram/diagram_symbols.h"

#include "app/diagram/diagram_style.h"
#include "model/diagram/diagram_scene.h"
#include "model/diagram/diagram_state.h"
#include "model/store/node_type_data.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace {

// The colours of the artwork.
const QColor kOutline{40, 40, 40};
const QColor kGatherFill{70, 130, 180};
const QColor kCompressorFill{255, 236, 150};
const QColor kPipeFill{170, 170, 170};
const QColor kDeliveryFill{178, 34, 34};
const QColor kPlantFill{60, 160, 90};
const QColor kSplitFill{255, 160, 60};
const QColor kColdFill{170, 220, 240};
const QColor kPlatformFill{120, 120, 120};
const QColor kCo2Fill{160, 120, 200};
const QColor kLngFill{140, 190, 230};
const QColor kWellMark{200, 0, 0};
const QColor kReservoirFill{222, 196, 140};
const QColor kReservoirEdge{140, 100, 40};

// Artwork is drawn about (0, 0) in a square of side 2 x kSymbolHalfSize + 2.
constexpr double kR = kSymbolHalfSize;

// The shared outline pen; round joins keep the corners of polygons and rectangles rounded rather
// than mitred.
QPen Outline(double width = 1.2)
{
    QPen pen(kOutline, width);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A filled circle of radius 7 with a white bar across it; it is also what any unknown kind draws.
void Gather(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kGatherFill);
    p.drawEllipse(QPointF(0, 0), 7.0, 7.0);
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(-4, 0), QPointF(4, 0));
}

// A compressor as process diagrams draw it: a circle with the flow path narrowing across it.
void Compressor(QPainter& p)
{
    p.setPen(Outline(1.4));
    p.setBrush(kCompressorFill);
    p.drawEllipse(QPointF(0, 0), 9.5, 9.5);
    // Both chords start on the circle (6.7 at 45° is a radius of about 9.5) and converge toward
    // the right, giving the narrowing path.
    p.drawLine(QPointF(-6.7, -6.7), QPointF(8.5, -3.5));
    p.drawLine(QPointF(-6.7, 6.7), QPointF(8.5, 3.5));
}

void Pipeline(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kPipeFill);
    // The pipe body, with two flanges at its ends reaching to ±10.5, inside the half-size of 11.
    p.drawRoundedRect(QRectF(-9, -3.5, 18, 7), 3, 3);
    // The flanges take the outline colour as fill, so they draw as solid bars.
    p.setBrush(kOutline);
    p.drawRect(QRectF(-10.5, -5.5, 2, 11));
    p.drawRect(QRectF(8.5, -5.5, 2, 11));
}

// A delivery point: a meter plate pointing on down the line.
void Delivery(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kDeliveryFill);
    // Five points: a square back edge and a tip at x = 9 pointing right.
    const QPointF plate[] = {{-8, -7}, {3, -7}, {9, 0}, {3, 7}, {-8, 7}};
    p.drawPolygon(plate, 5);
    p.setPen(QPen(Qt::white, 1.4));
    p.drawLine(QPointF(-4, 0), QPointF(3, 0));
}

// A processing column with its trays.
void Column(QPainter& p, const QColor& fill)
{
    p.setPen(Outline());
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(-5, -10, 10, 20), 4, 4);
    // Three white tray lines across the column, 5 pixels apart.
    p.setPen(QPen(Qt::white, 1.0));
    for (double y : {-5.0, 0.0, 5.0})
        p.drawLine(QPointF(-3.5, y), QPointF(3.5, y));
}

// Both split kinds share this diamond; only the dark dot drawn when priority is set tells
// NodeSplitPri from NodeSplit.
void Diamond(QPainter& p, bool priority)
{
    p.setPen(Outline());
    p.setBrush(kSplitFill);
    const QPointF diamond[] = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    p.drawPolygon(diamond, 4);
    // The two ways out.
    p.setPen(Outline(1.4));
    p.drawLine(QPointF(-5, 0), QPointF(0, 0));
    p.drawLine(QPointF(0, 0), QPointF(4, -3.5));
    p.drawLine(QPointF(0, 0), QPointF(4, 3.5));
    if (priority) {
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(0, 0), 2.0, 2.0);
    }
}

// A cold box: a vessel marked with the six-armed star of refrigeration.
void ColdBox(QPainter& p, bool star)
{
    p.setPen(Outline());
    p.setBrush(kColdFill);
    p.drawRect(QRectF(-9, -8, 18, 16));
    p.setPen(QPen(QColor(20, 80, 140), 1.3));
    // Three strokes 60° apart: the vertical one, and two at about ±30° from horizontal, each about
    // 5.5 from the centre.
    if (star) {
        p.drawLine(QPointF(0, -5.5), QPointF(0, 5.5));
        p.drawLine(QPointF(-4.8, -2.8), QPointF(4.8, 2.8));
        p.drawLine(QPointF(-4.8, 2.8), QPointF(4.8, -2.8));
    } else {
        // Dew point: the drop-out of liquids.
        p.drawLine(QPointF(-5, -3), QPointF(5, -3));
        // The drop is filled with the same dark blue as its pen.
        p.setBrush(QColor(20, 80, 140));
        QPainterPath drop;
        drop.moveTo(0, -1);
        drop.cubicTo(3.5, 3, 3.5, 6, 0, 6);
        drop.cubicTo(-3.5, 6, -3.5, 3, 0, -1);
        p.drawPath(drop);
    }
}

void Platform(QPainter& p)
{
    // A deck, three legs with a cross brace, and a block and mast standing on the deck.
    p.setPen(Outline(1.4));
    p.setBrush(kPlatformFill);
    p.drawRect(QRectF(-10, -4, 20, 4));
    p.drawLine(QPointF(-7, 0), QPointF(-9, 10));
    p.drawLine(QPointF(0, 0), QPointF(0, 10));
    p.drawLine(QPointF(7, 0), QPointF(9, 10));
    p.drawLine(QPointF(-8, 5), QPointF(8, 5));
    p.drawRect(QRectF(-6, -10, 6, 6));
    p.drawLine(QPointF(4, -4), QPointF(4, -10));
}

void Co2Removal(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kCo2Fill);
    QPolygonF hexagon;
    // Vertices at 60° steps starting from angle 0 on radius 9.5, so two vertices lie on the
    // horizontal axis and the top and bottom edges are flat.
    for (int i = 0; i < 6; ++i) {
        const double a = 3.14159265358979 / 3.0 * i;
        hexagon << QPointF(9.5 * std::cos(a), 9.5 * std::sin(a));
    }
    p.drawPolygon(hexagon);
    p.setPen(QPen(Qt::white, 1.3));
    // The inner ring is left unfilled so the purple shows through it.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 3.5, 3.5);
}

void LngTank(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kLngFill);
    p.drawRect(QRectF(-9, -5, 18, 13));
    // The elliptical top is drawn after the body and overlaps its upper edge from y = -5 to -1, so
    // it lies over the body.
    p.drawEllipse(QRectF(-9, -9, 18, 8));
}

// The map symbol of a gas well: a circle with four rays.
void Well(QPainter& p, bool stream)
{
    p.setPen(QPen(Qt::black, 1.5));
    // Stream-data wells get the red fill, the others white.
    p.setBrush(stream ? QBrush(kWellMark) : QBrush(Qt::white));
    p.drawEllipse(QPointF(0, 0), 4.5, 4.5);
    // Four diagonal rays from a radius of about 5.7 to about 11.3, still inside the image's
    // half-side of 12.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            p.drawLine(QPointF(sx * 4.0, sy * 4.0), QPointF(sx * 8.0, sy * 8.0));
}

void Reservoir(QPainter& p)
{
    p.setPen(QPen(kReservoirEdge, 1.3));
    p.setBrush(kReservoirFill);
    p.drawEllipse(QPointF(0, 0), 10.5, 6.0);
    // Round caps make each drawPoint a round dot 1.4 wide rather than a square pixel.
    p.setPen(QPen(kReservoirEdge, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& dot : {QPointF(-5, -1), QPointF(0, 2), QPointF(5, -1), QPointF(-1, -3), QPointF(3, 3)})
        p.drawPoint(dot);
}

// A transfer: a small circle in the window colour; a jumper: a green ring round a black disc.
void Transfer(QPainter& p)
{
    p.setPen(QPen(DiagramColour::Black, 1.0));
    p.setBrush(DiagramColour::Window);
    p.drawEllipse(QPointF(0, 0), kTransferRadius, kTransferRadius);
}

void Jumper(QPainter& p)
{
    p.setPen(QPen(DiagramColour::Green, 2.0));
    p.setBrush(DiagramColour::Black);
    p.drawEllipse(QPointF(0, 0), kJumperRadius, kJumperRadius);
}

// Maps a kind code to its painter. NodePlatform and NodeLineLoop share the platform artwork, and
// any unlisted code falls to the gather symbol, so every kind draws something.
void DrawArtwork(QPainter& p, int kind)
{
    switch (kind) {
    case NodeTransfer: Transfer(p); break;
    case NodeJumper: Jumper(p); break;
    case NodeGather: Gather(p); break;
    case NodeCompressor: Compressor(p); break;
    case NodePipeline: Pipeline(p); break;
    case NodeDelivery: Delivery(p); break;
    case NodeNglPlant: Column(p, kPlantFill); break;
    case NodeSplit: Diamond(p, false); break;
    case NodeDpControl: ColdBox(p, false); break;
    case NodePlatform:
    case NodeLineLoop: Platform(p); break;  // a line loop is drawn as a platform
    case NodeCo2Removal: Co2Removal(p); break;
    case NodeLngPlant: LngTank(p); break;
    case NodeSplitPri: Diamond(p, true); break;
    case NodeRefrPlant: ColdBox(p, true); break;
    case SymbolWell: Well(p, false); break;
    case SymbolStreamWell: Well(p, true); break;
    case SymbolReservoir: Reservoir(p); break;
    default: Gather(p); break;
    }
}

// Image side in pixels: with kSymbolHalfSize 11, scale 1 gives 24 and scale 3 gives 72.
int ImageSide(int scale) { return (2 * kSymbolHalfSize + 2) * scale; }

// The black-and-white drawing keeps each colour's brightness, so the symbols stay told apart on a
// monochrome page. The pixels are premultiplied: the grey of premultiplied channels is the
// premultiplied grey.
void ToGrey(QImage& image)
{
    // qGray weighs red, green and blue by brightness; alpha is kept, so the transparent surround
    // stays transparent.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(row[x]);
            row[x] = qRgba(grey, grey, grey, qAlpha(row[x]));
        }
    }
}

}  // namespace

const QImage& DiagramSymbolImage(int kind, int scale)
{
    // Flipping g_ShowColor makes a separate entry rather than converting one in place, so both
    // variants of a symbol may sit in the cache.
    static std::map<std::tuple<int, int, bool>, QImage> cache;
    // The switch is read on each call, so the first lookup after it flips finds or builds the
    // other variant.
    const bool colour = g_ShowColor != 0;
    const auto key = std::make_tuple(kind, scale, colour);
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    const int side = ImageSide(scale);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the image centre before scaling, so artwork drawn about (0, 0) lands
    // centred at every scale.
    p.translate(side / 2.0, side / 2.0);
    p.scale(scale, scale);
    DrawArtwork(p, kind);
    // The painter has to end before the image is converted to grey or moved into the cache.
    p.end();
    if (!colour)
        ToGrey(image);
    // emplace returns the new entry; std::map never relocates its nodes, so this reference stays
    // valid as more entries arrive.
    return cache.emplace(key, std::move(image)).first->second;
}

void DrawDiagramSymbol(QPainter& painter, int kind, QPoint centre, int scale, double share)
{
    const QImage& image = DiagramSymbolImage(kind, scale);
    // At full size the image is drawn at whole pixels, centred by half its side: a 24-pixel image
    // at centre (100, 50) starts at (88, 38).
    if (share >= 1.0) {
        painter.drawImage(QPoint(centre.x() - image.width() / 2, centre.y() - image.height() / 2), image);
        return;
    }
    // Shrunk, a 24-pixel symbol at share 0.5 fills a 12 × 12 rectangle; for centre (100, 50) that
    // runs from (94, 44).
    const QSizeF size(image.width() * share, image.height() * share);
    const QRectF target(QPointF(centre.x() - size.width() / 2, centre.y() - size.height() / 2), size);
    // Smooth scaling is switched on only for this draw, and the caller's setting is put back
    // afterwards.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}
