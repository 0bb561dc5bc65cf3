#pragma once
// Room for the diagram's labels. Many items in one row at the fit-all zoom leave too little room
// for every label in full; a label is then cut to the lines that fit (the name first), and a long
// name that does not fit whole is shortened (a short one is left out rather than cut to a stub).
// The rule keeps any two labels, and a label and another item's symbol, apart:
//  - the items are ordered by x, then y, then the order they were added;
//  - each label keeps out of the region that any later item's label may take (from its first
//    column rightwards, over the lines its flags give it) and off every other item's symbol.
// The lines an item shows depend only on its own label and on where the other items are, so a
// paint of part of the window shows what the whole paint shows there.
//
// A room is kept from one paint to the next while its items stay where they are (sameItems()): it
// remembers, for each line of each label, the longest text found to fit and the shortest found not
// to. A longer text never fits where a shorter one did not, so a step that changes only the numbers
// finds most answers there rather than among the neighbours.
#include "model/diagram/diagram_scene.h"

#include <climits>
#include <cstddef>
#include <unordered_map>
#include <vector>

struct LabelItem {
    PixelPoint anchor;     // the item's centre
    int offset = 0;        // its label begins this far right of and below the anchor
    int lines = 0;         // the lines its label has at most (0: no label)
    int shiftLeft = 0;     // how far its shifted line starts left of the label's column
    int shiftedLine = -1;  // the line written further left (a well's two pressures); -1: none
    bool symbol = false;   // its symbol is drawn
    int rise = 0;          // its label is written this far above its place below the anchor
    int moveLeft = 0;      // and this far left of its place right of it
};
bool operator==(const LabelItem& a, const LabelItem& b);

class LabelRoom {
public:
    // `charWidth`, `textHeight` and `pitch` (the distance between lines) of the label font;
    // `symbolHalf` the half size of a symbol.
    LabelRoom(int charWidth, int textHeight, int pitch, int symbolHalf);

    // Adds an item; returns its number for fit().
    int add(const LabelItem& item);
    int count() const { return static_cast<int>(m_items.size()); }
    const LabelItem& item(int number) const { return m_items[static_cast<std::size_t>(number)]; }
    // Lines that would run past this pixel do not fit (0: no edge).
    void setRightEdge(int edge) { m_rightEdge = edge; }

    // The lines of `lines` that item `self` can show: as many of the first lines as fit; when the
    // first does not fit whole, a long one shortened (ending in '~') to what fits of it, but none
    // when that would leave fewer than eight of its characters, and none for a short one (twelve
    // characters or fewer), whose stub would not tell which item it is.
    std::vector<LabelLine> fit(int self, const std::vector<LabelLine>& lines) const;
    // Whether `line`, as line `k` of item `self`'s label, fits whole.
    bool fitsWhole(int self, std::size_t k, const LabelLine& line) const;

    // True when `other` has the same items in the same order, with the same font sizes and edge:
    // every fit() then gives the same lines in both.
    bool sameItems(const LabelRoom& other) const;

private:
    struct Box {
        int left, top, right, bottom;  // right and bottom exclusive
    };
    // What is known of one line of a label: texts of up to `fitting` characters fit, texts of
    // `blocked` or more do not (for lines written `shift` pixels left of the column).
    struct KnownFit {
        int shift = 0;
        int fitting = 0;
        int blocked = INT_MAX;
        bool anyFits = false;  // `fitting` has been found (0 characters may not fit either)
    };
    // A label has at most five lines (name, rate, pressures, reservoir, C and n).
    static constexpr std::size_t kRememberedLines = 5;
    Box lineBox(int self, std::size_t k, int shiftLeft, std::size_t chars) const;
    bool lineFits(int self, std::size_t k, int shiftLeft, std::size_t chars) const;
    void index() const;
    bool blocked(int self, const Box& box) const;
    bool later(int a, int b) const;  // b comes after a in the items' order
    Box symbolBox(const LabelItem& item) const;
    // The most a label may take (right-unbounded): its lines' column, and its shifted line.
    Box regionOf(const LabelItem& item) const;
    Box shiftedRegionOf(const LabelItem& item) const;
    long long cellKey(int cx, int cy) const;

    int m_charWidth;
    int m_textHeight;
    int m_pitch;
    int m_symbolHalf;
    int m_rightEdge = 0;
    int m_widest = 0;  // the farthest a region may reach left of its anchor and above it
    int m_tallest = 0;
    int m_highest = 0;  // the farthest a region may reach above its anchor
    std::vector<LabelItem> m_items;
    // Worked out on the first fit: the items by grid cell, and what the fits have found.
    mutable bool m_indexed = false;
    mutable std::unordered_map<long long, std::vector<int>> m_cells;
    mutable std::vector<KnownFit> m_known;
};
