#pragma once
// The text of the Wells listing, one row per well: the label and name at the left, the seven
// grid cells (downstream node, priority, reservoir, pressure, maximum rate, deliverability,
// number of wells) and the results that follow the grid. The window paints these pieces at their
// places; the window-image export joins them into lines.
#include "model/listings/listing_style.h"

#include <array>
#include <string>
#include <vector>

// One grid cell: its text, drawn right-aligned (numbers) or left-aligned, in its colour on black.
struct ListingCell {
    std::string text;
    bool rightAligned = true;
    Rgb colour = ListingColour::White;
};

struct WellListingHeading {
    std::string name;                                 // at 3 characters + the heading image
    std::array<std::string, kWellGridColumns> cells;  // at each column's left edge
    std::string results;                              // 10 characters right of the grid's end
};

struct WellListingRow {
    std::string label;     // "X" when plotted, the 1-based number, "i" for an injector
    bool charted = false;  // the "X": the well's rates are drawn in the rate chart
    std::string item;      // the 1-based number, "i" after it for an injector
    std::string name;      // at most 14 characters
    std::array<ListingCell, kWellGridColumns> cells;
    std::string results;  // from the grid's end
    // The results one by one without their blanks, "" where the window shows none: WHP, GDel,
    // the rates and cumulatives, the liquid yields and QLost when they are shown, FBHP, the
    // reservoirs produced and the shut-in note.
    std::vector<std::string> resultCells;
    Rgb colour = ListingColour::Black;  // of the label, the name and the results
};

// The link cell's text for a well: its downstream node's name, "<none>" for a link to no node in
// use (level 0 included: never an index into a block).
std::string WellLinkText(int well);

WellListingHeading WellHeading();
WellListingRow WellRow(int well);

// The pressure the Network Listing and the Wells listing compare a well's tubing pressure with:
// the inlet pressure of the node the well flows to, 0 when it flows to no node in use.
float WellDownstreamPressure(int well);

// The copy's headings of the Wells block, one word each, and a row's cells under them.
std::vector<std::string> WellExportTitles();
std::vector<std::string> WellExportCells(const WellListingRow& row);
