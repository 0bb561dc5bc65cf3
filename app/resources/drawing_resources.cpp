#include "app/resources/drawing_resources.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {

constexpr const char* kGridFontFamily = "Liberation Mono";
constexpr int kGridFontPixels = 12;
constexpr int kGraphPicWidth = 16;
constexpr int kGraphPicHeight = 12;

// The palette g_Colours, by index.
constexpr std::array<std::array<int, 3>, kPaletteSize> kPalette = {{
    {0, 0, 0},       {0, 0, 255},   {100, 255, 100}, {255, 100, 100}, {0, 255, 255},   {255, 255, 0},   {200, 200, 200},
    {255, 255, 255}, {255, 100, 0}, {0, 255, 100},   {0, 0, 0},       {100, 100, 100}, {200, 200, 200}, {255, 255, 255},
    {0, 200, 200},   {200, 200, 0}, {200, 0, 200},   {255, 0, 0},     {0, 255, 0},     {100, 100, 100},
}};

QFont GridFont(QFont::Weight weight, bool italic)
{
    QFont font(kGridFontFamily);
    font.setPixelSize(kGridFontPixels);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font.setFixedPitch(true);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// A small chart (three bars on an axis) over the plot-flag column of the listings.
QPixmap MakeGraphPic()
{
    QPixmap pic(kGraphPicWidth, kGraphPicHeight);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(1, 0, 1, kGraphPicHeight - 1);
    p.drawLine(1, kGraphPicHeight - 1, 10, kGraphPicHeight - 1);
    p.fillRect(3, 7, 2, 4, QColor(0, 0, 255));
    p.fillRect(6, 4, 2, 7, QColor(255, 0, 0));
    p.fillRect(9, 2, 1, 9, QColor(0, 160, 0));
    return pic;
}

void Create(DrawingResources& r)
{
    r.mainFont = GridFont(QFont::Normal, false);
    r.gridFont = GridFont(QFont::Normal, false);
    r.boldFont = GridFont(QFont::Bold, false);
    r.italicFont = GridFont(QFont::Normal, true);
    r.verticalFont = GridFont(QFont::Normal, false);

    for (int i = 0; i < kPaletteSize; ++i)
        r.colours[i] = QColor(kPalette[i][0], kPalette[i][1], kPalette[i][2]);
    // Pens 0..7: solid, 1 pixel, colours 0..7; 8..12: solid, 2 pixels, colours 0..4; 13..19:
    // dashed, 2 pixels, colours 0..6.
    for (int i = 0; i < kPaletteSize; ++i) {
        if (i <= 7)
            r.pens[i] = QPen(r.colours[i], 1, Qt::SolidLine);
        else if (i <= 12)
            r.pens[i] = QPen(r.colours[i - 8], 2, Qt::SolidLine);
        else
            r.pens[i] = QPen(r.colours[i - 13], 2, Qt::DashLine);
    }
    r.windowColour = QApplication::palette().color(QPalette::Base);
    r.whitePen = QPen(QColor(255, 255, 255));
    r.greyPen = QPen(QColor(200, 200, 200));
    r.greenPen = QPen(QColor(0, 200, 0));
    r.windowPen = QPen(r.windowColour);
    r.windowBrush = QBrush(r.windowColour);
    r.blackBrush = QBrush(QColor(0, 0, 0));
    r.lightGreyBrush = QBrush(QColor(192, 192, 192));
    r.graphPic = MakeGraphPic();

    const QFontMetrics metrics(r.gridFont);
    r.charWidth = metrics.averageCharWidth() + 1;
    r.charHeight = metrics.height();
    r.created = true;
}

}  // namespace

DrawingResources& Resources()
{
    static DrawingResources resources;
    if (!resources.created && QApplication::instance())
        Create(resources);
    return resources;
}

void CreateGdiResources() { Resources(); }

QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }
