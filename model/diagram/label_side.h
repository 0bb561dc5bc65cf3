#pragma once
// Which side of a node its label takes. A label is written right of and below its node; at a node
// where the gathering lines arrive from below and to the right (the sales point at the top of the
// network) that place is crossed by the links, and the label is moved above the node, where fewer
// links run. A label crossed as much elsewhere as below stays below. A label whose place holds
// another item's symbol (a node dragged next to its neighbour) moves to any place that does not.
#include "model/diagram/diagram_scene.h"

#include <unordered_map>
#include <vector>

// The links of a layout, found by the part of the drawing they pass through.
class LinkCrossings {
public:
    explicit LinkCrossings(const std::vector<const std::vector<SceneLink>*>& links);
    // How many links pass through `box`.
    int count(const SceneBox& box) const;

private:
    long long cellKey(int cx, int cy) const;
    std::vector<SceneLink> m_links;
    std::unordered_map<long long, std::vector<int>> m_cells;
    std::vector<int> m_long;  // links over too many cells to file: looked at for every box
    mutable std::vector<int> m_seen;
    mutable int m_query = 0;
};

// The symbols of a layout, found by the part of the drawing they stand in.
class SymbolCells {
public:
    SymbolCells(const std::vector<const std::vector<SceneSymbol>*>& symbols, int symbolHalf);
    // Whether the symbol of an item other than the one at `self` meets `box`.
    bool meets(const SceneBox& box, PixelPoint self) const;

private:
    std::vector<PixelPoint> m_centres;
    std::unordered_map<long long, std::vector<int>> m_cells;
    int m_half = 0;
};

// True when the segment from `a` to `b` meets `box` (edges included).
bool SegmentMeetsBox(PixelPoint a, PixelPoint b, const SceneBox& box);

// Where a node's label is written: this far above and left of its place below and right of the
// node (a negative `moveLeft` moves it right).
struct LabelPlace {
    int rise = 0;
    int moveLeft = 0;
};

// The place of a node's label of `lines` lines: below and right of the node unless another item's
// symbol stands there or links cross it there, and fewer cross it above the node, on its right or
// else on its left, or below it on its left, where it meets no other item's symbol (a label ten characters wide is
// looked at, the numbers it shows being written later). Above, the label ends as far above the node's centre as it
// begins below it, or begins at the drawing's top (pixel 0) where that comes first. `offset` is the label's offset from
// the node's centre; `pitch` the distance between its lines. Where symbols stand in all those places, the
// label stays below the node and moves right past them (a negative `moveLeft`); where none of those
// holds the whole label, the first place that holds its first line (the name) is taken, so that a
// node dragged up against its neighbours keeps its name.
LabelPlace NodeLabelPlace(PixelPoint anchor, int offset, int lines, int pitch, const SceneMetrics& m,
                          const LinkCrossings& links, const SymbolCells& symbols);
