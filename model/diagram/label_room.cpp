#include "model/diagram/label_room.h"

#include <algorithm>

#include <tuple>

namespace {

// The grid that finds an item's neighbours: cells of this many pixels.
constexpr int kCellPixels = 64;
// A name this short is shown whole or not at all: cut, it no longer tells which item it is ("L18N043"
// cut to "L18N~" names a level of a large network, not a node), and hovering shows it whole.
constexpr std::size_t kWholeName = 12;
// A longer name is cut to no fewer characters than this: fewer say too little, and the label is
// left out.
constexpr std::size_t kShortestCut = 8;
constexpr char kShortened = '~';
// Labels are not placed right up against another's region or symbol.
constexpr int kClearance = 2;
// A region's right edge: far beyond any pixel, and far enough from the int's end to add to.
constexpr int kUnbounded = 1 << 28;

int CellOf(int pixel) { return pixel >= 0 ? pixel / kCellPixels : -((-pixel + kCellPixels - 1) / kCellPixels); }

}  // namespace

LabelRoom::LabelRoom(int charWidth, int textHeight, int pitch, int symbolHalf)
    : m_charWidth(std::max(1, charWidth)), m_textHeight(std::max(1, textHeight)), m_pitch(std::max(1, pitch)),
      m_symbolHalf(std::max(0, symbolHalf))
{
}

long long LabelRoom::cellKey(int cx, int cy) const
{
    return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned int>(cy);
}

bool operator==(const LabelItem& a, const LabelItem& b)
{
    return a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y && a.offset == b.offset && a.lines == b.lines
        && a.shiftLeft == b.shiftLeft && a.shiftedLine == b.shiftedLine && a.symbol == b.symbol && a.rise == b.rise
        && a.moveLeft == b.moveLeft;
}

int LabelRoom::add(const LabelItem& item)
{
    const int number = static_cast<int>(m_items.size());
    m_items.push_back(item);
    m_indexed = false;
    m_widest = std::max({m_widest, item.shiftLeft + item.moveLeft - item.offset, m_symbolHalf});
    m_tallest = std::max(m_tallest, item.offset + 1 + std::max(0, item.lines - 1) * m_pitch + m_textHeight - item.rise);
    m_highest = std::max(m_highest, item.rise - item.offset - 1);
    return number;
}

bool LabelRoom::sameItems(const LabelRoom& other) const
{
    return m_charWidth == other.m_charWidth && m_textHeight == other.m_textHeight && m_pitch == other.m_pitch
        && m_symbolHalf == other.m_symbolHalf && m_rightEdge == other.m_rightEdge && m_items == other.m_items;
}

void LabelRoom::index() const
{
    if (m_indexed)
        return;
    m_cells.clear();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const PixelPoint& at = m_items[i].anchor;
        m_cells[cellKey(CellOf(at.x), CellOf(at.y))].push_back(static_cast<int>(i));
    }
    m_known.assign(m_items.size() * kRememberedLines, KnownFit{});
    m_indexed = true;
}

bool LabelRoom::later(int a, int b) const
{
    const PixelPoint& pa = m_items[static_cast<std::size_t>(a)].anchor;
    const PixelPoint& pb = m_items[static_cast<std::size_t>(b)].anchor;
    return std::tie(pa.x, pa.y, a) < std::tie(pb.x, pb.y, b);
}

LabelRoom::Box LabelRoom::symbolBox(const LabelItem& item) const
{
    return {item.anchor.x - m_symbolHalf, item.anchor.y - m_symbolHalf, item.anchor.x + m_symbolHalf + 1,
            item.anchor.y + m_symbolHalf + 1};
}

LabelRoom::Box LabelRoom::regionOf(const LabelItem& item) const
{
    const int top = item.anchor.y + item.offset + 1 - item.rise;
    return {item.anchor.x + item.offset - item.moveLeft, top, kUnbounded,
            top + std::max(0, item.lines - 1) * m_pitch + m_textHeight};
}

LabelRoom::Box LabelRoom::shiftedRegionOf(const LabelItem& item) const
{
    if (item.shiftedLine < 0 || item.shiftedLine >= item.lines || item.shiftLeft <= 0)
        return {0, 0, -1, -1};
    const int top = item.anchor.y + item.offset + 1 - item.rise + item.shiftedLine * m_pitch;
    return {item.anchor.x + item.offset - item.moveLeft - item.shiftLeft, top, kUnbounded, top + m_textHeight};
}

bool LabelRoom::blocked(int self, const Box& box) const
{
    index();
    if (m_rightEdge > 0 && box.right > m_rightEdge)
        return true;
    auto meets = [](const Box& a, const Box& b) {
        if (b.right < b.left)
            return false;
        return a.left < b.right + kClearance && b.left < a.right + kClearance && a.top < b.bottom + kClearance
            && b.top < a.bottom + kClearance;
    };
    // Only a later item's region can stop the box, and a later item lies at or right of this one;
    // a region reaches at most m_widest left of its item, m_tallest below it and m_highest above it.
    const int leftmost = std::min(m_items[static_cast<std::size_t>(self)].anchor.x, box.left);
    const int firstX = CellOf(leftmost - m_symbolHalf - kClearance);
    const int lastX = CellOf(box.right + m_widest + kClearance);
    const int firstY = CellOf(box.top - m_tallest - kClearance);
    const int lastY = CellOf(box.bottom + std::max(m_symbolHalf, m_highest) + kClearance);
    for (int cx = firstX; cx <= lastX; ++cx)
        for (int cy = firstY; cy <= lastY; ++cy) {
            const auto found = m_cells.find(cellKey(cx, cy));
            if (found == m_cells.end())
                continue;
            for (int other : found->second) {
                if (other == self)
                    continue;
                const LabelItem& item = m_items[static_cast<std::size_t>(other)];
                if (item.symbol && meets(box, symbolBox(item)))
                    return true;
                if (item.lines > 0 && later(self, other)
                    && (meets(box, regionOf(item)) || meets(box, shiftedRegionOf(item))))
                    return true;
            }
        }
    return false;
}

LabelRoom::Box LabelRoom::lineBox(int self, std::size_t k, int shiftLeft, std::size_t chars) const
{
    const LabelItem& item = m_items[static_cast<std::size_t>(self)];
    const int left = item.anchor.x + item.offset - item.moveLeft - shiftLeft;
    const int y = item.anchor.y + item.offset + 1 - item.rise + static_cast<int>(k) * m_pitch;
    return Box{left, y, left + static_cast<int>(chars) * m_charWidth, y + m_textHeight};
}

// A line's box grows to the right with its text, so what stops a text stops every longer one: the
// answers found so far settle most questions without looking at the neighbours.
bool LabelRoom::lineFits(int self, std::size_t k, int shiftLeft, std::size_t chars) const
{
    index();
    if (k >= kRememberedLines)
        return !blocked(self, lineBox(self, k, shiftLeft, chars));
    KnownFit& known = m_known[static_cast<std::size_t>(self) * kRememberedLines + k];
    if (known.shift != shiftLeft)
        known = KnownFit{shiftLeft};
    const int length = static_cast<int>(std::min<std::size_t>(chars, INT_MAX));
    if (known.anyFits && length <= known.fitting)
        return true;
    if (length >= known.blocked)
        return false;
    const bool fits = !blocked(self, lineBox(self, k, shiftLeft, chars));
    if (fits) {
        known.fitting = length;
        known.anyFits = true;
    } else {
        known.blocked = length;
    }
    return fits;
}

bool LabelRoom::fitsWhole(int self, std::size_t k, const LabelLine& line) const
{
    if (self < 0 || static_cast<std::size_t>(self) >= m_items.size())
        return true;
    return lineFits(self, k, line.shiftLeft, line.text.size());
}

std::vector<LabelLine> LabelRoom::fit(int self, const std::vector<LabelLine>& lines) const
{
    if (self < 0 || static_cast<std::size_t>(self) >= m_items.size())
        return lines;
    const LabelItem& item = m_items[static_cast<std::size_t>(self)];
    std::vector<LabelLine> shown;
    for (std::size_t k = 0; k < lines.size() && static_cast<int>(k) < std::max(item.lines, 1); ++k) {
        if (!lineFits(self, k, lines[k].shiftLeft, lines[k].text.size()))
            break;
        shown.push_back(lines[k]);
    }
    if (!shown.empty() || lines.empty())
        return shown;
    // Not even the first line fits whole: as much of a long one as fits, marked as shortened.
    if (lines[0].text.size() <= kWholeName)
        return {};
    for (std::size_t chars = lines[0].text.size(); chars-- > kShortestCut;) {
        if (lineFits(self, 0, lines[0].shiftLeft, chars + 1))
            return {{lines[0].text.substr(0, chars) + kShortened, lines[0].shiftLeft}};
    }
    return {};
}
