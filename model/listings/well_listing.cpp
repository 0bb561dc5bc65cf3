#include "model/listings/well_listing.h"

#include "model/listings/export_table.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/number_format.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Downstream-pressure modes of a well (USEDNSTRMPRS).
constexpr int kOwnTubingPressure = 0;
constexpr int kNodePressure = 1;
constexpr int kReservoirFactor = 2;

// Well state codes the listing tells apart.
constexpr int kStateBlue = 1;
constexpr int kStateBelowMinimum = 2;
constexpr int kStateRecoveryLimit = 3;

constexpr std::size_t kNameChars = 14;
constexpr std::size_t kShutInBlanks = 52;
constexpr const char* kShutInText = " Well_shut-in_due_to_reservoir_recovery_factor_limit";

std::string ReservoirName(int reservoir) { return std::string(FieldText(g_ReservoirBlock->name[reservoir])); }

// The pressure cell: its text by the well's downstream-pressure mode, and its colour.
ListingCell PressureCell(int w)
{
    const WellBlock& b = *g_WellBlock;
    const int mode = b.useDnstrmPrs[w];
    const float ftp = b.prsSepInit[w];
    if (mode == kNodePressure)
        return {FormatValue("%5.0f", WellDownstreamPressure(w)), true, ListingColour::Green};
    if (mode == kReservoirFactor)
        return {FormatValue("%4.3Ff", ftp), true, ListingColour::Green};
    Rgb colour = ListingColour::Green;
    if (ftp < 0.0f)
        colour = ListingColour::White;
    else if (WellDownstreamPressure(w) > ftp && b.gasRate[w] != 0.0f)
        colour = ListingColour::Red;
    return {FormatValue("%5.0Ff", ftp), true, colour};
}

std::string ReservoirCell(int w)
{
    const WellBlock& b = *g_WellBlock;
    if (b.deliverabilityModel[w] == WellUseTbgData && b.completion[w].zone[1] >= 0)
        return " mlt";
    return FormatInt(b.firstReservoir[w] + 1);
}

// The wellhead pressure the results show: for the reservoir-factor mode the factor times the
// first reservoir's pressure, else the pressure the well flowed against in the last solve.
float WellheadPressure(int w)
{
    const WellBlock& b = *g_WellBlock;
    if (b.useDnstrmPrs[w] == kReservoirFactor) {
        const int r = b.firstReservoir[w];
        return IsReservoirInUse(r) ? b.prsSepInit[w] * g_ReservoirBlock->currentPressure[r] : 0.0f;
    }
    return b.backPressure[w];
}

// The results after the grid, each value with the blanks before it that place it in the window;
// joined they are the row's results, one by one the export's cells.
std::vector<std::string> ResultPieces(int w)
{
    const WellBlock& b = *g_WellBlock;
    const ReservoirBlock& res = *g_ReservoirBlock;
    const int r = b.firstReservoir[w];
    const bool hasReservoir = IsReservoirInUse(r);
    const double deliverable = static_cast<double>(b.deliverableRate[w]) * b.numWells[w];
    std::vector<std::string> pieces;
    if (b.deliverabilityModel[w] == WellUseStreamData) {
        pieces.push_back("  N/A");
        pieces.push_back(RightNumber(deliverable));
    } else {
        pieces.push_back(FormatValue("%5.0Ff", WellheadPressure(w)));
        pieces.push_back(b.deliverableRate[w] > 0.0f || b.rteMaxWell[w] < 0.0f ? RightNumber(deliverable) : "   -0-");
    }

    // Gas rates in the decimal-place format; oil in whole barrels a day, cumulatives in MMscf and
    // Mbbl, water in bbl/d, energy in MMBTU/d; the CO2 rate, a fraction of the gas, in decimals.
    const double cut = b.rteMaxWell[w] > 0.0f ? std::max(0.0, deliverable - b.gasRate[w]) : 0.0;
    pieces.push_back(RightNumber(b.gasRate[w]));
    pieces.push_back(RightNumber(cut));
    pieces.push_back(FormatValue("%7.0f", b.oilRate[w]));
    pieces.push_back(FormatValue("%7.0f", b.cumGas[w]));
    pieces.push_back(FormatValue("%6.0f", b.cumOil[w] / 1000.0));
    pieces.push_back(FormatValue("%6.0Ff", b.waterRate[w]));
    pieces.push_back(FormatValue("%6.1Ff", b.energyRate[w] / 1000.0));
    pieces.push_back(RightNumber(b.co2Rate[w]));
    if (g_LiquidYieldSwitch) {
        pieces.push_back(' ' + FormatValue("%6.1Ff", hasReservoir ? res.c3Yld[r] : 0.0f));
        pieces.push_back(FormatValue("%6.1Ff", hasReservoir ? res.c4Yld[r] : 0.0f));
        pieces.push_back(FormatValue("%6.1Ff", hasReservoir ? res.percentRecovered[r] : 0.0f));
        pieces.push_back("     ");  // a well loses no gas of its own: the lost-gas cell stays blank
    }
    pieces.push_back(' ' + FormatValue("%6.1f", b.flowingBhp[w] > 0.0f ? b.flowingBhp[w] : 0.0f));
    std::string reservoirs = " ";
    if (hasReservoir)
        reservoirs += ReservoirName(r);
    if (b.deliverabilityModel[w] == WellUseTbgData) {
        for (int slot = 1; slot < kMaxWellZones; ++slot) {
            const int zone = b.completion[w].zone[slot];
            if (!IsReservoirInUse(zone))
                break;
            reservoirs += ',' + ReservoirName(zone);
        }
    }
    pieces.push_back(reservoirs);
    const int state = b.status[w];
    if (state == kStateRecoveryLimit)
        pieces.push_back(kShutInText);
    else if (state != kStateBlue && state != kStateBelowMinimum)
        pieces.push_back(std::string(kShutInBlanks, ' '));
    else
        pieces.push_back("");
    return pieces;
}

Rgb RowColour(int w)
{
    const WellBlock& b = *g_WellBlock;
    const int state = b.status[w];
    if (state == kStateBlue)
        return ListingColour::Blue;
    if (state == kStateBelowMinimum || state == kStateRecoveryLimit)
        return ListingColour::Red;
    if (b.deliverableRate[w] <= 0.0f && b.rteMaxWell[w] > 0.0f)
        return ListingColour::Red;  // no capacity although it may produce
    return ListingColour::Black;
}

// The titles of the results and the characters Results() gives the values under each, up to the
// flowing bottom-hole pressure; the reservoirs' names follow.
std::vector<std::pair<std::string, std::size_t>> ResultColumns()
{
    std::vector<std::pair<std::string, std::size_t>> columns = {
        {"WHP", 5},  {"GDel", 6}, {"GRate", 6}, {"GCut", 6}, {"ORte", 7},
        {"GCum", 7}, {"OCum", 6}, {"WRte", 6},  {"BTUq", 6}, {"QCO2", 6},
    };
    if (g_LiquidYieldSwitch) {
        columns.push_back({"C3yld", 7});
        columns.push_back({"C4yld", 6});
        columns.push_back({"Res%", 6});
        // Five blanks and the blank before FBHP: room for the title with a blank of its own.
        columns.push_back({"QLost", 6});
        columns.push_back({"FBHP", 6});
        return columns;
    }
    columns.push_back({"FBHP", 7});
    return columns;
}

// The titles over the results from column `first` (0: WHP) on, each right-aligned over its
// values.
std::string ResultTitles(std::size_t first)
{
    const auto columns = ResultColumns();
    std::string text;
    for (std::size_t c = first; c < columns.size(); ++c)
        text += FitRight(columns[c].first, columns[c].second);
    return text + " ResCompleted";
}

// The window draws this heading 10 characters right of the grid's end, one short of where the
// rows' GRate begins (after WHP and GDel): a blank, then the titles from GRate on.
constexpr std::size_t kFirstHeadingResult = 2;

std::string ResultsHeading() { return ' ' + ResultTitles(kFirstHeadingResult) + "    "; }

}  // namespace

float WellDownstreamPressure(int w)
{
    if (!IsWellSlot(w))
        return 0.0f;
    const int level = g_WellBlock->flowToLevel[w];
    const int node = g_WellBlock->flowToNode[w];
    return IsNodeInUse(level, node) ? g_NodeBlocks[level]->inletPressure[node] : 0.0f;
}

std::string WellLinkText(int w)
{
    const int level = g_WellBlock->flowToLevel[w];
    const int node = g_WellBlock->flowToNode[w];
    if (!IsNodeInUse(level, node))
        return "<none>";
    return std::string(FieldText(g_NodeBlocks[level]->name[node]));
}

WellListingHeading WellHeading()
{
    return {"Name   ", {"Link To", " Prio", " Rsv", "   Prs", "  GMx", "%Del", " #wl  WHP  GDel "}, ResultsHeading()};
}

WellListingRow WellRow(int w)
{
    const WellBlock& b = *g_WellBlock;
    WellListingRow row;
    row.charted = b.grphData[w] != 0;
    row.item = FormatText("%d%s", w + 1, b.rteMaxWell[w] < 0.0f ? "i" : "");
    row.label = FormatText("%s%3d%s", row.charted ? "X" : " ", w + 1, b.rteMaxWell[w] < 0.0f ? "i" : " ");
    row.name = FitLeft(FieldText(b.name[w]), 12);
    if (row.name.size() > kNameChars)
        row.name.resize(kNameChars);
    row.cells[0] = {WellLinkText(w), false, ListingColour::White};
    row.cells[1] = {FormatInt(b.priorityWell[w]), true, ListingColour::White};
    row.cells[2] = {ReservoirCell(w), true, ListingColour::White};
    row.cells[3] = PressureCell(w);
    row.cells[4] = {RightNumber(b.rteMaxWell[w]), true, ListingColour::White};
    row.cells[5] = {FormatValue("%4.0Ff", b.dlvMaxWell[w] * 100.0), true, ListingColour::White};
    row.cells[6] = {FormatValue("%5.1Ff", b.numWells[w]), true, ListingColour::White};
    for (const std::string& piece : ResultPieces(w)) {
        row.results += piece;
        row.resultCells.push_back(TrimmedText(piece));
    }
    row.colour = RowColour(w);
    return row;
}

std::vector<std::string> WellExportTitles()
{
    std::vector<std::string> titles = {"Chart", "item", "Name"};
    const WellListingHeading heading = WellHeading();
    for (int c = 0; c < kWellGridColumns - 1; ++c)
        titles.push_back(OneWord(heading.cells[c]));
    titles.push_back("#wl");  // the last grid heading runs on into the first results' titles
    for (const auto& column : ResultColumns())
        titles.push_back(column.first);
    titles.push_back("ResCompleted");
    titles.push_back("Note");
    return titles;
}

std::vector<std::string> WellExportCells(const WellListingRow& row)
{
    std::vector<std::string> cells = {row.charted ? "X" : "", row.item, row.name};
    for (const ListingCell& cell : row.cells)
        cells.push_back(cell.text);
    cells.insert(cells.end(), row.resultCells.begin(), row.resultCells.end());
    return cells;
}
