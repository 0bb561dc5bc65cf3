/*
 * Builds the Network Listing's texts and colours and its export table from each level's node
 * block. NodeRow fills a row's grid cells in the order of NodeHeading's cell titles, then joins
 * the result pieces in the order of the heading's result words. NodeExportTitles and
 * NodeExportCells flatten the heading and a row into matching columns: Chart, Level, item, Name,
 * the grid cells, then the results. The builders dereference g_NodeBlocks[level] without checking
 * it, so they need a level whose block exists, as LevelListed requires.
 */
#include "model/listings/node_listing.h"

#include "model/history/grid_edits.h"
#include "model/listings/export_table.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_outlet_pressure.h"
#include "model/util/number_format.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kFoldedBlanks = 120;

bool EnergyUnit(int level)
{
    // The heading follows the level's first node: a level is set up in one unit.
    return g_NodeBlocks[level]->maximumUnit[0] == MaximumEnergy;
}

// The pressure at the node's outlet when it takes its downstream node's: that node's inlet
// pressure; nothing when its link names no node in use.
bool DownstreamPressure(int level, int node, float& pressure)
{
    // The downstream node's block is read only after IsNodeInUse accepts the link.
    const NodeBlock& b = *g_NodeBlocks[level];
    const int toLevel = b.flowToLevel[node];
    const int toNode = b.flowToNode[node];
    // On failure the output pressure is left untouched, and callers keep their own default.
    if (!IsNodeInUse(toLevel, toNode))
        return false;
    pressure = g_NodeBlocks[toLevel]->inletPressure[toNode];
    return true;
}

Rgb OutletPressureColour(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const float set = b.initPrsOut[node];
    // A negative set pressure is shown in white rather than judged against the downstream
    // pressure.
    if (set < 0.0f)
        return ListingColour::White;
    float downstream = 0.0f;
    // The cell turns red only when the downstream inlet exceeds the set value by more than the
    // tolerance. For example, set 100 and tolerance 2 give red for 103 and green for 101.
    if (b.useDnstrmPrs[node] == 0 && DownstreamPressure(level, node, downstream))
        return downstream > set + g_PressureSolveTolerance ? ListingColour::Red : ListingColour::Green;
    return ListingColour::Green;
}

ListingCell OutletPressureCell(int level, int node)
{
    // The whole-psi value is followed by one blank.
    return {FormatValue("%6.0Ff", OutletPressureOfNode(level, node)) + ' ', true, OutletPressureColour(level, node)};
}

std::string MaximumCell(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const int unit = b.maximumUnit[node];
    // The "%" comes after the six-character field, so this cell is one character wider than the
    // others.
    if (unit == MaximumGasPercent)
        return RightNumber(b.maximum[node]) + "%";
    double value = b.maximum[node];
    if (b.nodeType[node] == NodeSplit) {
        // A split shows the volume its current split row passes on, as the grid edits it; in
        // energy units through the gas's heating value.
        value = b.splitRows[node] > 0 ? b.splitVolume[node][CurrentSplitRow(level, node)] : 0.0f;
        if (unit == MaximumEnergy && b.heatingValue[node] > 0.0f)
            value *= b.heatingValue[node] / 1000.0;
    }
    return RightNumber(value);
}

// The results after the grid, each value with the blanks before it that place it in the window.
std::vector<std::string> ResultPieces(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const double heating = b.heatingValue[node];
    const double outlet = b.outletRate[node];
    // The rate is 0 when there is no heating value. For example, outlet 200 at heating 1000 gives
    // 200.
    const double energyRate = heating > 0.0 ? outlet * heating / 1000.0 : 0.0;
    // Rates in the decimal-place format; the inlet pressure in whole psi, so that it never runs
    // into the rate before it.
    return {
        RightNumber(b.deliveredGas[node]),
        RightNumber(EnergyUnit(level) ? energyRate : outlet),
        FormatValue("%6.0Ff", b.inletPressure[node]),
        RightNumber(b.oilRate[node] / 1000.0),
        FormatValue("%8.0Ff", b.cumGas[node]),
        FormatValue("%6.0Ff", b.cumOil[node] / 1000.0),
        FormatValue("%6.0Ff", b.waterRate[node]),
        FormatValue("%5.0Ff", heating),
        FormatValue("%6.1Ff", energyRate),
        FormatValue("%6.0Ff", b.co2Rate[node]),
        FormatValue("%6.0Ff", b.horsepowerUsed[node]),
        FormatValue("%6.1f", b.losses[node]),
        FormatValue("%7.1f", b.recycle[node]),
    };
}

// A heading's words, each its own title.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    // Each pass starts at the next non-blank and ends at the next blank or the end of the text, so
    // runs of blanks produce no empty words.
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

}  // namespace

std::string FoldedLevelText(int level)
{
    return FormatText("[+] Level %-2d is hidden", level) + std::string(kFoldedBlanks, ' ');
}

std::string NodeLinkText(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const int toLevel = b.flowToLevel[node];
    const int toNode = b.flowToNode[node];
    if (!IsNodeInUse(toLevel, toNode))
        return "<none>";
    return std::string(FieldText(g_NodeBlocks[toLevel]->name[toNode]));
}

NodeListingHeading NodeHeading(int level)
{
    const bool energy = EnergyUnit(level);
    NodeListingHeading heading;
    heading.name = "Name           ";
    // These five titles name row.cells 0 to 4 in order.
    heading.cells = {"Link To", "Pri", "OPrs", energy ? "BBMx" : "GMx", "%DnT"};
    // There are 13 result words in all, one per piece of ResultPieces, which lets NodeExportTitles
    // pair them with resultCells.
    heading.results = energy ? " GDel MBTUpd InPrs  ORte    GCum  OCum  WRte  BTU  QBTU  QCO2 "
                             : "  GDel  GRte InPrs  ORte    GCum  OCum  WRte  BTU  QBTU  QCO2 ";
    heading.results += "HPUse QLost fmsplt                        ";
    return heading;
}

NodeListingRow NodeRow(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    NodeListingRow row;
    // One flag feeds both the label's "X" and the export's Chart column.
    const char* flag = b.grphNode[node] ? "X" : " ";
    // Nodes are shown from 1. For example, level 2, node index 2, unflagged gives "  L2  3 ".
    row.label = FormatText("%s L%1d %2d ", flag, level, node + 1);
    row.charted = b.grphNode[node] != 0;
    row.level = FormatText("L%d", level);
    row.item = FormatInt(node + 1);
    // The name is cut or padded to 12 characters so the grid cells that follow stay in place.
    row.name = FitLeft(FieldText(b.name[node]), 12);
    row.cells[0] = {NodeLinkText(level, node), false, ListingColour::White};
    row.cells[1] = {FormatText("%3d", static_cast<int>(b.priorityGrp[node])), true, ListingColour::White};
    row.cells[2] = OutletPressureCell(level, node);
    row.cells[3] = {MaximumCell(level, node), true, ListingColour::White};
    row.cells[4] = {FormatValue("%4.0Ff", b.downtimePercent[node]), true, ListingColour::White};
    // The joined text keeps each piece's leading blanks for placement, while the export copies
    // drop them.
    for (const std::string& piece : ResultPieces(level, node)) {
        row.results += piece;
        row.resultCells.push_back(TrimmedText(piece));
    }
    row.results += "    ";
    row.colour = ListingColour::Black;
    return row;
}

std::vector<std::string> NodeExportTitles(int level)
{
    const NodeListingHeading heading = NodeHeading(level);
    // The title order must match the column order of NodeExportCells, or exported values fall
    // under the wrong titles.
    std::vector<std::string> titles = {"Chart", "Level", "item", "Name"};
    for (const std::string& cell : heading.cells)
        titles.push_back(OneWord(cell));
    for (const std::string& word : Words(heading.results))
        titles.push_back(word);
    return titles;
}

std::vector<std::string> NodeExportCells(const NodeListingRow& row)
{
    // An uncharted row gets an empty Chart cell rather than a blank.
    std::vector<std::string> cells = {row.charted ? "X" : "", row.level, row.item, row.name};
    for (const ListingCell& cell : row.cells)
        cells.push_back(cell.text);
    cells.insert(cells.end(), row.resultCells.begin(), row.resultCells.end());
    return cells;
}
