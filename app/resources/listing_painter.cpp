#include "app/resources/listing_painter.h"

#include "app/resources/drawing_resources.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kCellTextInset = 3;
constexpr int kCellHeight = 14;
constexpr int kLatin1Codes = 256;

// The glyphs of one font for the Latin-1 codes, looked up once. A repaint draws thousands of short
// runs, and laying each out through the text engine (itemizing and shaping it) costs more than the
// rest of the paint; the listings' text is one byte a character in a font with one glyph each, so
// the glyphs and their advances can be placed directly.
class LatinGlyphs {
public:
    QFont font;
    QRawFont raw;
    std::array<quint32, kLatin1Codes> index{};  // 0: the font has no glyph of its own for the code
    std::array<qreal, kLatin1Codes> advance{};
    qreal ascent = 0.0;
    qreal lineHeight = 0.0;

    explicit LatinGlyphs(const QFont& f) : font(f), raw(QRawFont::fromFont(f))
    {
        const QFontMetricsF metrics(f);
        ascent = metrics.ascent();
        lineHeight = metrics.ascent() + metrics.descent();
        // Spacing the text engine adds between letters: a fixed number of pixels a glyph is
        // followed here; other spacings are left to the text engine (a percentage of 0, a font's
        // default, or of 100 changes nothing).
        const bool percentSpacing = f.letterSpacingType() == QFont::PercentageSpacing;
        const bool percentChanges = percentSpacing && f.letterSpacing() != 0.0 && f.letterSpacing() != 100.0;
        if (percentChanges || f.wordSpacing() != 0.0)
            raw = QRawFont();
        const qreal letterSpacing = percentSpacing ? 0.0 : f.letterSpacing();
        if (!raw.isValid())
            return;
        run.setRawFont(raw);
        for (int code = ' '; code < kLatin1Codes; ++code) {
            const QChar c(static_cast<char16_t>(code));
            if (!raw.supportsCharacter(c))
                continue;
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString(c));
            index[static_cast<std::size_t>(code)] = glyphs.size() == 1 ? glyphs[0] : 0;
            advance[static_cast<std::size_t>(code)] = metrics.horizontalAdvance(c) + letterSpacing;
        }
    }

    // The width of `text`; negative when a character has no glyph here (the text engine's font
    // fallback must then draw it).
    qreal width(std::string_view text) const
    {
        qreal total = 0.0;
        for (const char ch : text) {
            const auto code = static_cast<unsigned char>(ch);
            if (index[code] == 0)
                return -1.0;
            total += advance[code];
        }
        return total;
    }

    // Draws `text` with its baseline starting at `origin`, as far as x `right` (the glyphs past it
    // would be clipped away); false, with nothing drawn, when a character has no glyph here.
    bool draw(QPainter& painter, QPointF origin, std::string_view text, qreal right)
    {
        // The lists are kept from one run to the next, so that a run allocates nothing.
        glyphs.clear();
        positions.clear();
        qreal x = 0.0;
        const qreal end = right - origin.x();
        for (const char ch : text) {
            if (x >= end)
                break;
            const auto code = static_cast<unsigned char>(ch);
            if (index[code] == 0)
                return false;
            if (code != ' ') {  // a blank draws nothing; only its advance counts
                glyphs.push_back(index[code]);
                positions.push_back(QPointF(x, 0.0));
            }
            x += advance[code];
        }
        if (glyphs.isEmpty())
            return true;
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(origin, run);
        // The run lets go of the lists, which stay unshared for the next one.
        run.setGlyphIndexes({});
        run.setPositions({});
        return true;
    }

private:
    QGlyphRun run;
    QList<quint32> glyphs;
    QList<QPointF> positions;
};

// How far right a draw can show anything: the clip's edge when the painter is clipped (a window's
// paint), else no limit (printing, a picture).
qreal RightLimit(const QPainter& painter)
{
    return painter.hasClipping() ? painter.clipBoundingRect().right() + 1.0 : std::numeric_limits<qreal>::max();
}

// The glyph tables of the painter's font (the listings use a handful of fonts), for a paint into
// pixels; printing and PDF keep the text engine's way, which embeds the font as text.
LatinGlyphs* GlyphsOf(const QPainter& painter)
{
    static std::vector<std::unique_ptr<LatinGlyphs>> known;
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster)
        return nullptr;
    const QFont& font = painter.font();
    for (const auto& glyphs : known)
        if (glyphs->font == font)
            return glyphs->raw.isValid() ? glyphs.get() : nullptr;
    known.push_back(std::make_unique<LatinGlyphs>(font));
    return known.back()->raw.isValid() ? known.back().get() : nullptr;
}

}  // namespace

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

void DrawRun(QPainter& painter, int x, int y, std::string_view text, Rgb colour, int skip)
{
    if (skip > 0)
        text = static_cast<std::size_t>(skip) < text.size() ? text.substr(static_cast<std::size_t>(skip)) : "";
    if (text.empty())
        return;
    painter.setPen(ToQColor(colour));
    DrawLatin1(painter, QPoint(x, y + painter.fontMetrics().ascent()), text);
}

void DrawLatin1(QPainter& painter, QPoint origin, std::string_view text)
{
    LatinGlyphs* glyphs = GlyphsOf(painter);
    if (!glyphs || !glyphs->draw(painter, origin, text, RightLimit(painter)))
        painter.drawText(origin, Latin1(text));
}

QRect CellRect(int left, int right, int y) { return QRect(left, y, right - left, kCellHeight); }

namespace {

// Draws `text` within `box` as QPainter::drawText(box, AlignVCenter | AlignLeft or AlignRight |
// TextSingleLine) draws it: centred on the line's height, from the box's left edge or ending at its
// right edge (trailing blanks included), clipped to the box when `clip` is set and the text does not
// fit. False, with nothing drawn, when the glyphs cannot be placed here.
bool DrawPlacedText(QPainter& painter, const QRect& box, std::string_view text, bool rightAligned, bool clip)
{
    LatinGlyphs* glyphs = GlyphsOf(painter);
    const qreal width = glyphs ? glyphs->width(text) : -1.0;
    if (width < 0.0)
        return false;
    const qreal x = rightAligned ? box.x() + box.width() - width : box.x();
    const qreal top = box.y() + (box.height() - glyphs->lineHeight) / 2.0;
    const QPointF origin(x, top + glyphs->ascent);
    if (!clip || width <= box.width())
        return glyphs->draw(painter, origin, text, RightLimit(painter));
    painter.save();
    painter.setClipRect(box);
    const bool drawn = glyphs->draw(painter, origin, text, RightLimit(painter));
    painter.restore();
    return drawn;
}

}  // namespace

void DrawCellText(QPainter& painter, const QRect& cell, std::string_view text, bool rightAligned, Rgb colour)
{
    const QRect inside = cell.adjusted(kCellTextInset, 0, 0, 0);
    std::string shown(text);
    if (rightAligned) {
        const int advance = std::max(1, painter.fontMetrics().horizontalAdvance(QLatin1Char('0')));
        shown = FitNumber(text, static_cast<std::size_t>(std::max(0, inside.width()) / advance));
    }
    painter.setPen(ToQColor(colour));
    // The glyphs are placed as the text engine would place them.
    if (DrawPlacedText(painter, inside, shown, rightAligned, true))
        return;
    painter.save();
    painter.setClipRect(inside);
    const Qt::Alignment align = Qt::AlignVCenter | (rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    painter.drawText(inside, static_cast<int>(align) | Qt::TextSingleLine, Latin1(shown));
    painter.restore();
}

void DrawCellFrame(QPainter& painter, const QRect& cell)
{
    const int left = cell.left() + 2;
    const int top = cell.top();
    const int right = cell.left() + cell.width() - 1;
    const int bottom = cell.top() + cell.height() - 1;
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    painter.save();
    painter.setPen(white);
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(left, top, right, top);
    painter.drawLine(left + 1, top + 1, left + 1, bottom - 1);
    painter.drawLine(left + 1, top + 1, right - 1, top + 1);
    painter.setPen(grey);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right - 1, top + 1, right - 1, bottom - 1);
    painter.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
    painter.restore();
}

void DrawEditText(QPainter& painter, const QRect& cell, std::string_view text)
{
    const QRect inside = cell.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, QColor(255, 255, 255));
    painter.save();
    painter.setClipRect(inside);
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(inside.adjusted(0, 0, -1, 0), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                     Latin1(text));
    painter.restore();
}

void DrawColumnHeading(QPainter& painter, const QRect& cell, std::string_view text, bool rightAligned)
{
    painter.setPen(QColor(0, 0, 0));
    if (DrawPlacedText(painter, cell, text, rightAligned, false))
        return;
    const Qt::Alignment align = Qt::AlignVCenter | (rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    painter.drawText(cell, static_cast<int>(align) | Qt::TextSingleLine | Qt::TextDontClip, Latin1(text));
}
