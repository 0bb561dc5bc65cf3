#pragma once
// The text of the Network Listing: a heading per level (or one line for a folded level), and per
// node its label and name, the five grid cells (downstream node, priority, outlet pressure,
// maximum, downtime) and the results after the grid.
#include "model/listings/well_listing.h"

#include <array>
#include <string>
#include <vector>

struct NodeListingHeading {
    std::string name;                                 // at 5 characters + the heading image
    std::array<std::string, kNodeGridColumns> cells;  // at each column's left edge
    std::string results;                              // at the grid's end
};

struct NodeListingRow {
    std::string label;     // "X L1  3 ": plot flag, level, 1-based node number
    bool charted = false;  // the "X": the node's rates are drawn in the rate chart
    std::string level;     // "L1"
    std::string item;      // the 1-based node number
    std::string name;      // 12 characters
    std::array<ListingCell, kNodeGridColumns> cells;
    std::string results;
    // The results one by one without their blanks, under GDel .. fmsplt.
    std::vector<std::string> resultCells;
    Rgb colour = ListingColour::Black;  // of the results
};

// "[+] Level <n> is hidden" padded with 120 blanks: a folded level's one line.
std::string FoldedLevelText(int level);

NodeListingHeading NodeHeading(int level);
NodeListingRow NodeRow(int level, int node);

// A node's downstream node name, "<none>" when its link names no node in use.
std::string NodeLinkText(int level, int node);

// The copy's headings of a level, one word each, and a row's cells under them.
std::vector<std::string> NodeExportTitles(int level);
std::vector<std::string> NodeExportCells(const NodeListingRow& row);
