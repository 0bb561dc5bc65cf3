#pragma once
// The text of the Reservoirs listing: per reservoir its label and name, the pressure, rate and
// cumulative part, the gas-in-place part (in red for a reservoir still above an abandonment
// pressure) and the names of the wells that produce from it.
#include "model/listings/listing_style.h"

#include <string>
#include <vector>

struct ReservoirListingRow {
    std::string label;     // "X   1  ": plot flag, 1-based number
    bool charted = false;  // the "X": the reservoir's rates are drawn in the rate chart
    std::string item;      // the 1-based number
    std::string name;      // at most 14 characters, at 6 characters
    std::string rates;     // at 18 characters: pressure, gas rate, cumulative gas
    std::string inPlace;   // at 37 characters: gas in place, recovery, heating value, oil, water, contact
    Rgb inPlaceColour = ListingColour::Black;
    std::string wells;  // at 87 characters: the names of the producing wells, separated by commas
    // The values of `rates` and `inPlace` one by one without their blanks: Prs .. GWC.
    std::vector<std::string> valueCells;
};

// The heading, at 3 characters + the heading image.
std::string ReservoirHeading();
ReservoirListingRow ReservoirRow(int reservoir);
// The characters the widest row takes, its wells list included (the heading's when it is wider).
int ReservoirListingChars();

// The copy's headings of the Reservoirs block, one word each, and a row's cells under them.
std::vector<std::string> ReservoirExportTitles();
std::vector<std::string> ReservoirExportCells(const ReservoirListingRow& row);
