#include "app/diagram/diagram_painter.h"

#include "app/diagram/diagram_style.h"
#include "app/diagram/diagram_symbols.h"
#include "model/diagram/diagram_hit_test.h"
#include "model/diagram/diagram_zoom.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/util/text_utils.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The shading lines of a link lie this many pixels beside its black line.
constexpr int kBlackLineShift = 1;
constexpr int kFirstGreyShift = -2;
constexpr int kSecondGreyShift = 0;
constexpr int kTitleBoxPadding = 20;  // pixels beyond the longest title line
constexpr int kTitleShadow = 2;
// A label's patch of window colour reaches this far beyond its first and last characters, within
// the clearance the labels keep from other items' symbols (label_room.h).
constexpr double kLabelGroundMargin = 1.0;

QPoint ToQPoint(PixelPoint p) { return {p.x, p.y}; }

// The box around a line that holds its shading and arrowhead.
int LinkReach(int lineScale)
{
    return static_cast<int>(kArrowMaximumSize + 1.0) * lineScale + std::abs(kFirstGreyShift) * lineScale;
}

QRect SpanOf(PixelPoint from, PixelPoint to, int reach)
{
    return QRect(QPoint(std::min(from.x, to.x), std::min(from.y, to.y)),
                 QPoint(std::max(from.x, to.x), std::max(from.y, to.y)))
        .adjusted(-reach, -reach, reach, reach);
}

QRect ArrowBox(const ArrowHead& a)
{
    // Whole pixels around the corners; a pixel more each side covers the truncation.
    const int left = static_cast<int>(std::min({a.leftX, a.apexX, a.rightX}));
    const int right = static_cast<int>(std::max({a.leftX, a.apexX, a.rightX}));
    const int top = static_cast<int>(std::min({a.leftY, a.apexY, a.rightY}));
    const int bottom = static_cast<int>(std::max({a.leftY, a.apexY, a.rightY}));
    return QRect(QPoint(left - 1, top - 1), QPoint(right + 1, bottom + 1));
}

QLine ShiftedLine(const SceneLink& link, bool steep, int shift)
{
    const int dx = steep ? shift : 0;
    const int dy = steep ? 0 : shift;
    return {link.from.x + dx, link.from.y + dy, link.to.x + dx, link.to.y + dy};
}

void PaintBackground(QPainter& painter, const QImage& background)
{
    const DiagramExtents& e = g_DiagramExtents;
    const ZoomWindow& z = g_ZoomWindow;
    const double w = background.width();
    const double h = background.height();
    const QRectF source(w * z.x0, h * z.y0, w * (z.x1 - z.x0), h * (z.y1 - z.y0));
    const int margin = g_DiagramMargin * kDiagramMarginUnit;
    const QRectF target(margin, margin, e.areaWidth, e.areaHeight);
    painter.drawImage(target, background, source);
}

// The project description box, unless it lies wholly outside `part`.
template <typename Shows>
void PaintTitleBox(QPainter& painter, PixelPoint at, const QFont& font, Shows shows)
{
    ProjectHeader& h = *g_ProjectHeader;
    const QFontMetrics metrics(font);
    if (h.longestTitle == 0)
        MeasureTitleBlock(metrics.height());
    const int lines = std::clamp(h.titleLineCount, 0, kMaxTitleLines);
    const int lineHeight = metrics.height() + 2;
    const int width = h.longestTitle * (metrics.averageCharWidth()) + kTitleBoxPadding;
    const int height = (lineHeight + 1) * lines;
    // What the box can touch: its frame and shadow, and its lines of text, however long, each as
    // wide as its characters at the font's widest.
    const int textWidth = static_cast<int>(sizeof h.title[0]) * metrics.maxWidth();
    const QRect reach =
        QRect(at.x - 2, at.y - 2, std::max(width, textWidth) + kTitleShadow + 1, height + kTitleShadow + 1)
            .adjusted(-metrics.height(), -metrics.height(), metrics.height(), metrics.height());
    if (!shows(reach))
        return;
    painter.setPen(DiagramColour::Black);
    painter.setBrush(DiagramColour::Black);
    painter.drawRect(at.x - 2 + kTitleShadow, at.y - 2 + kTitleShadow, width, height);
    painter.setBrush(DiagramColour::Window);
    painter.drawRect(at.x - 2, at.y - 2, width, height);
    painter.setFont(font);
    for (int i = 0; i < lines; ++i)
        painter.drawText(
            at.x, at.y + i * lineHeight + metrics.ascent(),
            QString::fromLatin1(FieldText(h.title[i]).data(), static_cast<int>(FieldText(h.title[i]).size())));
}

// Only what meets the part asked for is drawn: a window mostly covered by others, or zoomed into a
// corner of a large network, leaves most items out.
struct VisiblePart {
    QRegion area;
    bool bounded = false;
    VisiblePart(const QPainter& painter, const QRegion& exposed)
    {
        const QPaintDevice* device = painter.device();
        const QRect bounds = device ? QRect(0, 0, device->width(), device->height()) : QRect();
        bounded = !bounds.isNull();
        area = exposed.isEmpty() ? QRegion(bounds) : exposed.intersected(bounds);
    }
    const QRegion* region() const { return bounded ? &area : nullptr; }
    bool shows(const QRect& box) const { return !bounded || area.intersects(box); }
};

// An item's label is written on a patch of the window's colour as wide and high as its characters:
// the links, their arrowheads and the reservoirs' lines that run under it stop at its edge rather
// than cross its letters. The patches go down before any text, so that no patch covers another
// label's letters. A pipeline's details, written beside its arrowhead, get none: they would hide
// the arrowhead they describe.
void PaintLabelGrounds(QPainter& painter, const std::vector<const SceneText*>& texts, const QFont& font)
{
    // Each character's advance, looked up the first time it is met: thousands of labels use a
    // few dozen characters.
    const QFontMetricsF metrics(font);
    constexpr int kCharacters = 256;
    double advance[kCharacters];
    std::fill(std::begin(advance), std::end(advance), -1.0);
    auto width = [&](const std::string& s, std::size_t count) {
        double sum = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (advance[c] < 0.0)
                advance[c] = metrics.horizontalAdvance(QChar(QLatin1Char(static_cast<char>(c))));
            sum += advance[c];
        }
        return sum;
    };
    std::vector<QRectF> grounds;
    grounds.reserve(texts.size());
    for (const SceneText* text : texts) {
        // The spaces that right-align a number are covered too: a piece of an arrowhead left just
        // before the digits would read as a minus sign.
        const std::string& s = text->text;
        const std::size_t last = s.find_last_not_of(' ');
        if (text->label < 0 || last == std::string::npos)
            continue;
        grounds.emplace_back(text->at.x - kLabelGroundMargin, text->at.y, width(s, last + 1) + 2 * kLabelGroundMargin,
                             metrics.height());
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(DiagramColour::Window);
    painter.drawRects(grounds.data(), static_cast<int>(grounds.size()));
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

bool DiagramLabelGlyphs::prepare(const QFont& font)
{
    if (m_ready && font == m_font)
        return m_usable;
    m_ready = true;
    m_font = font;
    m_raw = QRawFont::fromFont(font);
    m_usable = m_raw.isValid();
    if (!m_usable)
        return false;
    QString all;
    for (int c = 0; c < kCharacters; ++c)
        all += QChar(c == 0 ? ' ' : c);
    const QList<quint32> glyphs = m_raw.glyphIndexesForString(all);
    if (glyphs.size() != kCharacters)
        return m_usable = false;
    const QList<QPointF> advances = m_raw.advancesForGlyphIndexes(glyphs);
    for (int c = 0; c < kCharacters; ++c) {
        m_glyph[c] = glyphs[c];
        m_advance[c] = advances[c].x();
    }
    return true;
}

void DiagramLabelGlyphs::add(const std::string& text, double x, double baseline)
{
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // A space marks nothing; the numbers' padding would otherwise be a quarter of the run.
        if (ch != ' ') {
            m_indexes.push_back(m_glyph[c]);
            m_positions.emplace_back(x, baseline);
        }
        x += m_advance[c];
    }
}

void DiagramLabelGlyphs::draw(QPainter& painter)
{
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(m_indexes);
    run.setPositions(m_positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
    m_indexes.clear();
    m_positions.clear();
}

void MeasureDiagramTitleBlock() { MeasureTitleBlock(QFontMetrics(DiagramFont()).height()); }

SceneMetrics DiagramSceneMetrics(const DiagramPaintStyle& style, int labelOffsetScale)
{
    const QFontMetrics metrics(style.font);
    SceneMetrics m;
    m.textHeight = metrics.height();
    m.charWidth = metrics.averageCharWidth() + 1;
    m.labelOffset = kSymbolLabelOffset * labelOffsetScale;
    // Beside the small circles the labels start just clear of the circle.
    m.transferOffset = (kTransferRadius + 1) * labelOffsetScale;
    m.jumperOffset = (kJumperRadius + 1) * labelOffsetScale;
    m.arrowScale = style.symbolScale;
    m.symbolHalf = kSymbolHalfSize * style.symbolScale;
    if (!style.exposed.isEmpty()) {
        const QRect box = style.exposed.boundingRect();
        m.labelBox = {box.left(), box.top(), box.right(), box.bottom()};
    }
    return m;
}

void PaintDiagramLink(QPainter& painter, const SceneLink& link, int lineScale)
{
    PaintDiagramLinks(painter, &link, 1, lineScale);
}

void PaintDiagramLinks(QPainter& painter, const SceneLink* links, std::size_t count, int lineScale,
                       const QRegion* visible, bool plain)
{
    // Each pen draws all its lines at once: the grey shading, then the black lines, then the
    // arrowheads over them.
    std::vector<QLine> black;
    std::vector<QLine> grey;
    black.reserve(count);
    grey.reserve(2 * count);
    const int reach = LinkReach(lineScale);
    for (std::size_t i = 0; i < count; ++i) {
        const SceneLink& link = links[i];
        if (visible && !visible->intersects(SpanOf(link.from, link.to, reach)))
            continue;
        if (plain || !link.arrow.drawn) {
            // A plain line (the wells' links drawn past ignored transfers, every link of a crowded
            // drawing); nothing for length 0.
            if (link.from.x != link.to.x || link.from.y != link.to.y)
                black.emplace_back(ToQPoint(link.from), ToQPoint(link.to));
            continue;
        }
        const bool steep = std::abs(link.to.y - link.from.y) >= std::abs(link.to.x - link.from.x);
        black.push_back(ShiftedLine(link, steep, kBlackLineShift * lineScale));
        grey.push_back(ShiftedLine(link, steep, kFirstGreyShift * lineScale));
        grey.push_back(ShiftedLine(link, steep, kSecondGreyShift * lineScale));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(DiagramColour::LightGrey, lineScale));
    painter.drawLines(grey.data(), static_cast<int>(grey.size()));
    painter.setPen(QPen(plain ? DiagramColour::PlainLink : DiagramColour::Black, lineScale));
    painter.drawLines(black.data(), static_cast<int>(black.size()));
    if (plain)
        return;
    painter.setBrush(DiagramColour::LightGrey);
    for (std::size_t i = 0; i < count; ++i) {
        const ArrowHead& a = links[i].arrow;
        if (!a.drawn || (visible && !visible->intersects(ArrowBox(a))))
            continue;
        const QPointF head[] = {{a.leftX, a.leftY}, {a.apexX, a.apexY}, {a.rightX, a.rightY}};
        painter.drawConvexPolygon(head, 3);
    }
}

void PaintDiagramScene(QPainter& painter, const DiagramScene& scene, const DiagramPaintStyle& style)
{
    PaintDiagramGeometry(painter, scene, style);
    PaintDiagramLabels(painter, scene, style);
}

void PaintDiagramGeometry(QPainter& painter, const DiagramScene& scene, const DiagramPaintStyle& style)
{
    const DiagramGeometry& geometry = scene.geometry();
    if (geometry.empty)
        return;
    const int scale = style.symbolScale;
    if (style.background && !style.background->isNull())
        PaintBackground(painter, *style.background);

    const VisiblePart part(painter, style.exposed);
    const QRegion* visible = part.region();
    auto shows = [&](const QRect& box) { return part.shows(box); };

    std::vector<QLine> reservoirLines;
    reservoirLines.reserve(geometry.reservoirLines.size());
    for (const SceneSegment& line : geometry.reservoirLines)
        if (shows(SpanOf(line.from, line.to, scale)))
            reservoirLines.emplace_back(ToQPoint(line.from), ToQPoint(line.to));
    painter.setPen(QPen(DiagramColour::LightGrey, scale));
    painter.drawLines(reservoirLines.data(), static_cast<int>(reservoirLines.size()));
    const int reach = (kSymbolHalfSize + 1) * scale;
    auto symbolShows = [&](const SceneSymbol& symbol) { return shows(SpanOf(symbol.at, symbol.at, reach)); };
    for (const SceneSymbol& symbol : geometry.reservoirs)
        if (symbolShows(symbol))
            DrawDiagramSymbol(painter, symbol.kind, ToQPoint(symbol.at), scale, geometry.symbolShare);

    PaintDiagramLinks(painter, geometry.links.data(), geometry.links.size(), scale, visible, geometry.plainLinks);
    PaintDiagramLinks(painter, geometry.equipmentLinks.data(), geometry.equipmentLinks.size(), scale, visible,
                      geometry.plainLinks);
    for (const SceneSymbol& symbol : geometry.symbols)
        if (symbolShows(symbol))
            DrawDiagramSymbol(painter, symbol.kind, ToQPoint(symbol.at), scale, geometry.symbolShare);
}

void PaintDiagramLabels(QPainter& painter, const DiagramScene& scene, const DiagramPaintStyle& style)
{
    const DiagramGeometry& geometry = scene.geometry();
    if (geometry.empty)
        return;
    const VisiblePart part(painter, style.exposed);
    auto shows = [&](const QRect& box) { return part.shows(box); };
    const QFontMetrics metrics(style.font);
    // A text shows where its characters or its patch (PaintLabelGrounds) reach.
    const int margin = static_cast<int>(std::ceil(kLabelGroundMargin));
    auto textShows = [&](const SceneText& text) {
        const int width = static_cast<int>(text.text.size()) * (metrics.averageCharWidth() + 1);
        return shows(QRect(text.at.x - margin, text.at.y, width + 2 * margin, metrics.height()));
    };
    std::vector<const SceneText*> shown;
    shown.reserve(scene.texts.size());
    for (const SceneText& text : scene.texts)
        if (textShows(text))
            shown.push_back(&text);
    PaintLabelGrounds(painter, shown, style.font);
    painter.setFont(style.font);
    painter.setPen(DiagramColour::Black);
    // Screens and images take the labels as one run of glyphs; a printer writes them one by one.
    DiagramLabelGlyphs* glyphs = style.glyphs;
    if (glyphs && painter.device() && painter.device()->devType() != QInternal::Printer
        && glyphs->prepare(style.font)) {
        for (const SceneText* text : shown)
            glyphs->add(text->text, text->at.x, text->at.y + metrics.ascent());
        glyphs->draw(painter);
    } else {
        for (const SceneText* text : shown)
            painter.drawText(text->at.x, text->at.y + metrics.ascent(),
                             QString::fromLatin1(text->text.data(), static_cast<qsizetype>(text->text.size())));
    }

    if (geometry.showTitle)
        PaintTitleBox(painter, scene.titleAt, style.titleFont, shows);
}
