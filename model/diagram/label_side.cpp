#include "model/diagram/label_side.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kCellPixels = 64;
// A link whose box spans more cells than this is looked at for every label instead of being filed
// in each cell it passes (a long link across the whole drawing).
constexpr long long kMostCellsFiled = 256;
// The width a label is taken to have when its side is chosen: its texts are written later, from the
// present numbers, and the side must not change with them ("125.5 mmpd").
constexpr int kLabelCharacters = 10;
// More links than any place is crossed by: the count given to a place on another item's symbol.
constexpr int kCrowded = 1 << 30;
// How many symbols' widths a label hemmed in by symbols is moved right at most: past a few
// neighbours it would name another node.
constexpr int kMostShiftsRight = 3;

int CellOf(int pixel) { return pixel >= 0 ? pixel / kCellPixels : -((-pixel + kCellPixels - 1) / kCellPixels); }

// Which side of the line through a and b the point p lies: +1, -1 or 0 on it.
int Side(PixelPoint a, PixelPoint b, PixelPoint p)
{
    const long long cross =
        static_cast<long long>(b.x - a.x) * (p.y - a.y) - static_cast<long long>(b.y - a.y) * (p.x - a.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

}  // namespace

bool SegmentMeetsBox(PixelPoint a, PixelPoint b, const SceneBox& box)
{
    if (box.empty())
        return false;
    if (std::max(a.x, b.x) < box.left || std::min(a.x, b.x) > box.right || std::max(a.y, b.y) < box.top
        || std::min(a.y, b.y) > box.bottom)
        return false;
    // Within the segment's span: it meets the box unless all four corners lie on one side of it.
    const int sides[] = {Side(a, b, {box.left, box.top}), Side(a, b, {box.right, box.top}),
                         Side(a, b, {box.left, box.bottom}), Side(a, b, {box.right, box.bottom})};
    const bool allAbove = std::all_of(std::begin(sides), std::end(sides), [](int s) { return s > 0; });
    const bool allBelow = std::all_of(std::begin(sides), std::end(sides), [](int s) { return s < 0; });
    return !allAbove && !allBelow;
}

long long LinkCrossings::cellKey(int cx, int cy) const
{
    return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned int>(cy);
}

LinkCrossings::LinkCrossings(const std::vector<const std::vector<SceneLink>*>& links)
{
    for (const std::vector<SceneLink>* list : links)
        m_links.insert(m_links.end(), list->begin(), list->end());
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        const SceneLink& link = m_links[i];
        const int firstX = CellOf(std::min(link.from.x, link.to.x));
        const int lastX = CellOf(std::max(link.from.x, link.to.x));
        const int firstY = CellOf(std::min(link.from.y, link.to.y));
        const int lastY = CellOf(std::max(link.from.y, link.to.y));
        const long long cells =
            (static_cast<long long>(lastX) - firstX + 1) * (static_cast<long long>(lastY) - firstY + 1);
        if (cells > kMostCellsFiled) {
            m_long.push_back(static_cast<int>(i));
            continue;
        }
        for (int cx = firstX; cx <= lastX; ++cx)
            for (int cy = firstY; cy <= lastY; ++cy)
                m_cells[cellKey(cx, cy)].push_back(static_cast<int>(i));
    }
    m_seen.assign(m_links.size(), 0);
}

int LinkCrossings::count(const SceneBox& box) const
{
    if (box.empty())
        return 0;
    // A link filed in several cells the box covers is counted once.
    ++m_query;
    int found = 0;
    auto look = [&](int i) {
        if (m_seen[static_cast<std::size_t>(i)] == m_query)
            return;
        m_seen[static_cast<std::size_t>(i)] = m_query;
        const SceneLink& link = m_links[static_cast<std::size_t>(i)];
        found += SegmentMeetsBox(link.from, link.to, box) ? 1 : 0;
    };
    for (int cx = CellOf(box.left); cx <= CellOf(box.right); ++cx)
        for (int cy = CellOf(box.top); cy <= CellOf(box.bottom); ++cy) {
            const auto cell = m_cells.find(cellKey(cx, cy));
            if (cell != m_cells.end())
                std::for_each(cell->second.begin(), cell->second.end(), look);
        }
    std::for_each(m_long.begin(), m_long.end(), look);
    return found;
}

SymbolCells::SymbolCells(const std::vector<const std::vector<SceneSymbol>*>& symbols, int symbolHalf)
    : m_half(std::max(0, symbolHalf))
{
    for (const std::vector<SceneSymbol>* list : symbols)
        for (const SceneSymbol& symbol : *list) {
            m_cells[(static_cast<long long>(CellOf(symbol.at.x)) << 32)
                    ^ static_cast<unsigned int>(CellOf(symbol.at.y))]
                .push_back(static_cast<int>(m_centres.size()));
            m_centres.push_back(symbol.at);
        }
}

bool SymbolCells::meets(const SceneBox& box, PixelPoint self) const
{
    if (box.empty())
        return false;
    // A symbol meets the box when its centre lies within the box grown by the symbol's half size.
    const SceneBox reach{box.left - m_half, box.top - m_half, box.right + m_half, box.bottom + m_half};
    for (int cx = CellOf(reach.left); cx <= CellOf(reach.right); ++cx)
        for (int cy = CellOf(reach.top); cy <= CellOf(reach.bottom); ++cy) {
            const auto cell = m_cells.find((static_cast<long long>(cx) << 32) ^ static_cast<unsigned int>(cy));
            if (cell == m_cells.end())
                continue;
            for (const int i : cell->second) {
                const PixelPoint at = m_centres[static_cast<std::size_t>(i)];
                if ((at.x != self.x || at.y != self.y) && at.x >= reach.left && at.x <= reach.right && at.y >= reach.top
                    && at.y <= reach.bottom)
                    return true;
            }
        }
    return false;
}

LabelPlace NodeLabelPlace(PixelPoint anchor, int offset, int lines, int pitch, const SceneMetrics& m,
                          const LinkCrossings& links, const SymbolCells& symbols)
{
    if (lines <= 0)
        return {};
    const int width = kLabelCharacters * m.charWidth;
    const int belowTop = anchor.y + offset + 1;
    const int right = anchor.x + offset;
    auto box = [&](int left, int top, int height) { return SceneBox{left, top, left + width - 1, top + height - 1}; };
    // The place for a label `height` pixels high that the fewest links cross, and how many do
    // (kCrowded: every place holds another item's symbol).
    auto fewestCrossed = [&](int height, LabelPlace& place) {
        // A label on another item's symbol (a node dragged up against its neighbour) would be cut
        // to nothing: any free place is better than that one, however many links cross it.
        const bool crowded = symbols.meets(box(right, belowTop, height), anchor);
        int fewest = crowded ? kCrowded : links.count(box(right, belowTop, height));
        place = {};
        if (fewest == 0)
            return fewest;
        // Above the node as far as it is below, or from the drawing's first pixel where that comes
        // first; right of the node, then left of it; a label pushed off by a symbol also below and
        // left of the node.
        const int aboveTop = std::max(0, anchor.y - offset - height);
        const int left = anchor.x - offset - width;
        const LabelPlace candidates[] = {
            {belowTop - aboveTop, 0}, {belowTop - aboveTop, right - left}, {0, right - left}};
        for (const LabelPlace& candidate : candidates) {
            if (candidate.rise == 0 && !crowded)
                continue;
            const int at = right - candidate.moveLeft;
            const int top = belowTop - candidate.rise;
            if (at < 0 || symbols.meets(box(at, top, height), anchor))
                continue;
            const int crossed = links.count(box(at, top, height));
            if (crossed < fewest) {
                fewest = crossed;
                place = candidate;
            }
        }
        return fewest;
    };
    // Pushed off by symbols on every side (a node at the drawing's left edge, the level above
    // standing over it): the label stays below the node and moves right, a symbol's width at a
    // time, to the first place no symbol stands.
    auto movedRight = [&](int height) -> std::optional<LabelPlace> {
        const int symbolWidth = 2 * m.symbolHalf + 1;
        for (int shift = 1; shift <= kMostShiftsRight; ++shift) {
            const int moveLeft = -shift * symbolWidth;
            if (!symbols.meets(box(right - moveLeft, belowTop, height), anchor))
                return LabelPlace{0, moveLeft};
        }
        return std::nullopt;
    };
    LabelPlace place;
    if (fewestCrossed((lines - 1) * pitch + m.textHeight, place) < kCrowded)
        return place;
    if (const auto moved = movedRight((lines - 1) * pitch + m.textHeight))
        return *moved;
    // No place holds the whole label: one that holds its first line keeps the node named (the
    // lines after it show where the label room finds them free).
    LabelPlace named;
    if (lines > 1 && fewestCrossed(m.textHeight, named) < kCrowded)
        return named;
    if (const auto moved = movedRight(m.textHeight))
        return *moved;
    return place;
}
