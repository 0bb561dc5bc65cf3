#pragma once
// Room for the diagram's labels. Many items in one row at the fit-all zoom leave too little room
// for every label in full; a label is then cut to the lines that fit (the name first), and a name
// that does not fit whole is shortened. The rule keeps any two labels, and a label and another
// item's symbol, apart:
//  - the items are ordered by x, then y, then the order they were added;
//  - each label keeps out of the region that any later item's label may take (from its first
//    column rightwards, over the lines its flags give it) and off every other item's symbol.
// The lines an item shows depend only on its own label and on where the other items are, so a
// paint of part of the window shows what the whole paint shows there.
#include "model/diagram/diagram_scene.h"

#include <unordered_map>
#include <vector>

struct LabelItem {
    PixelPoint anchor;     // the item's centre
    int offset = 0;        // its label begins this far right of and below the anchor
    int lines = 0;         // the lines its label has at most (0: no label)
    int shiftLeft = 0;     // how far its shifted line starts left of the label's column
    int shiftedLine = -1;  // the line written further left (a well's two pressures); -1: none
    bool symbol = false;   // its symbol is drawn
};

class LabelRoom {
public:
    // `charWidth`, `textHeight` and `pitch` (the distance between lines) of the label font;
    // `symbolHalf` the half size of a symbol.
    LabelRoom(int charWidth, int textHeight, int pitch, int symbolHalf);

    // Adds an item; returns its number for fit().
    int add(const LabelItem& item);
    int count() const { return static_cast<int>(m_items.size()); }
    // Lines that would run past this pixel do not fit (0: no edge).
    void setRightEdge(int edge) { m_rightEdge = edge; }

    // The lines of `lines` that item `self` can show: as many of the first lines as fit, the first
    // shortened (ending in '~') when it does not fit whole, none when not even three of its
    // characters fit.
    std::vector<LabelLine> fit(int self, const std::vector<LabelLine>& lines) const;

private:
    struct Box {
        int left, top, right, bottom;  // right and bottom exclusive
    };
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
    std::vector<LabelItem> m_items;
    std::unordered_map<long long, std::vector<int>> m_cells;
};
