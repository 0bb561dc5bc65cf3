#pragma once
// The rows of the Network Listing: for each level in use a heading row and, while the level is
// unfolded, one row per node. The window shows the heading of its top level on its first line,
// then the rows from the top row of that level on, then the following levels. Scrolling moves the
// top through the levels; folding a level (rowsPerNode 0) leaves only its heading.
#include "model/store/capacities.h"

#include <array>
#include <vector>

// The scroll record of the node grid.
struct NodeGridScroll {
    int totalRows = 0;  // all rows: per listed level its nodes x rows per node + 1 heading
    int topLevel = 1;   // the level whose heading is the window's first line
    int topRow = 0;     // the first row of the top level below its heading
    int page = 0;       // min(visible rows, total rows)
    int scrollMax = 0;  // total - page, 0 when everything fits
    int position = 0;   // the absolute index of the top: rows of the levels above + top row
    int rowsBelow = 0;  // rows after the page
};

// Where the Network Listing stands. Its window keeps the view and hands it to every call: the top
// and the folds, which scrolling and clicks set, and what the grid last built from them.
struct NodeGridView {
    int topLevel = 1;  // the level whose heading is the window's first line
    int topRow = 0;    // the first row of the top level below its heading
    // Per level: 1 while the level shows its nodes, 0 when it is folded to its heading.
    std::array<int, kRowsPerNodeEntries> rowsPerNode{};
    NodeGridScroll scroll;                       // as last built
    std::array<int, kLevelSlots> levelRowEnd{};  // rows up to and including each level (entry 0 is 0)
};

// True when the listing shows `level`: a level 1..g_LevelCount in use with its block and nodes.
bool LevelListed(int level);
// Rows the listing gives `level`: 0 when not listed, else nodes x rows per node + 1.
int LevelRows(const NodeGridView& view, int level);

// Recomputes the view's scroll record and level ends from the counts, the folds and the top,
// which it keeps valid: a top outside the listed levels becomes the first listed level, a top row
// past its level's rows is cut back, and when everything fits the top is the first level's first
// row.
void BuildNodeGridRows(NodeGridView& view, int visibleRows);

// Moves the top to absolute row `position` (kept within 0 .. the scroll maximum) and rebuilds.
void SetNodeGridPosition(NodeGridView& view, int position, int visibleRows);

// What a row of the window holds. Row -1 is the window's first line (the top level's heading);
// rows 0, 1, ... follow it.
struct NodeGridLine {
    enum Kind { None, Heading, Node } kind = None;
    int level = 0;
    int node = 0;  // for a node row
    friend bool operator==(const NodeGridLine&, const NodeGridLine&) = default;
};
NodeGridLine NodeGridLineAt(const NodeGridView& view, int row);

// The rows from row -1 on, at most `count` of them (fewer when the listing ends).
std::vector<NodeGridLine> NodeGridLines(const NodeGridView& view, int count);

// The level and node of a node row: sets g_CurrentLevel and g_CurrentNode and returns true; false
// (the selection unchanged) for a heading row or a row past the listing.
bool GridRowToLevelNode(const NodeGridView& view, int row);

// Folds an unfolded level to its heading, or unfolds a folded one, and rebuilds the rows. A top
// level that is folded shows its heading from row 0.
void ToggleLevelFold(NodeGridView& view, int level, int visibleRows);
