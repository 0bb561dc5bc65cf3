// The node section of the input report: every node of every level in use, its equipment and its
// performance curves.
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "reports/input/input_report_text.h"
#include "reports/text/item_names.h"

#include <algorithm>

namespace {

// Width of a curve's two columns in a row, when only its partner has a point there.
constexpr std::size_t kNodeCurveRowChars = 25;
// The loop below reads these rows from index 1, so entry 0 of the rate and efficiency tables is
// never printed, and both tables must hold at least five entries.
constexpr int kPlantEfficiencyRowsShown = 4;  // rows 1 to 4 of the plant's table

// The equipment record of a node when it holds the kind its type carries.
const NodeTypeData* RecordOf(int level, int node, int kind)
{
    // The block is dereferenced without a null check; WriteNodeSection skips any level whose block
    // is missing before any node of it reaches here. A node whose stored record kind differs from
    // the kind asked for yields null, and the callers then print no equipment lines for it.
    const NodeBlock& b = *g_NodeBlocks[level];
    return b.recordKind[node] == kind ? b.record[node] : nullptr;
}

// The dotted labels have different lengths, and each is paired with a format whose width keeps the
// numbers in a common column.
void WriteCompressor(InputReportText& out, const CompressorData& c)
{
    out.add("\r\nCompressor Data:\r\n");
    out.value("Use polytropic compressor model.:..............................     ", "%2d\r\n", c.polytropicModel);
    out.value("Maximum Compressor Horsepower (hp):............................ ", "%7.0f\r\n", Float(c.maxHorsepower));
    out.value("Compressor Inlet Temperature (deg F):..........................", "%8.1f\r\n",
              Float(c.inletTemperature));
    out.value("Compressor inlet gas specific Gravity (sg):....................  ", "%6.4f\r\n", Float(c.inletGravity));
    out.value("Compressor polytropic efficiency (fraction):...................  ", "%6.4f\r\n",
              Float(c.polytropicEfficiency));
    out.value("Compressor adiabatic efficiency (fraction):....................  ", "%6.4f\r\n",
              Float(c.adiabaticEfficiency));
    out.value("Compressor maximum compression ratio:..........................   ", "%5.2f\r\n",
              Float(c.maxCompressionRatio));
    out.value("Compressor table minimum outlet pressure (psig):...............  ", "%6g\r\n",
              Float(c.outletPressureMin));
    out.value("Compressor table outlet pressure step (psig):..................  ", "%6g\r\n",
              Float(c.outletPressureStep));
    out.value("Compressor table maximum outlet pressure (psig):...............  ", "%6g \r\n",
              Float(c.outletPressureMax));
    out.value("Compressor table minimum rate (MMscfpd):.......................  ", "%6g\r\n", Float(c.rateMin));
    out.value("Compressor table rate step (MMscfpd):..........................  ", "%6g\r\n", Float(c.rateStep));
    out.value("Compressor table maximum rate (MMscfpd):.......................  ", "%6g\r\n", Float(c.rateMax));
    // The time and volume table appears only for a nonzero flag. Its row count is clamped to
    // 0..kRecycleRows, so a negative count prints no rows and an oversized one stops at the
    // array's end.
    if (c.recycleFlag != 0) {
        out.pageCheck();
        out.add("A time\\rate Streat That Passes Through a Compressor(Not in Main Project)\r\n");
        out.add("\r\n                              Time     Volume\r\n");
        for (int row = 0; row < std::clamp(c.recycleRows, 0, kRecycleRows); ++row) {
            out.value("                        ", "%10.1f", Float(c.recycleTime[row]));
            out.value(" ", "%10.3f\r\n", Float(c.recycleVolume[row]));
        }
    }
}

// Unlike the other equipment writers, this one checks the page only after its last line, so a page
// break can fall inside the block but never just before its heading.
void WritePipeline(InputReportText& out, const PipelineData& p)
{
    out.add("Pipeline Description Data for a Pipeline Node: \r\n");
    out.value("Method:........................................................ ", "%7d\r\n", p.flowEquation);
    out.value("Pipeline ID (inches):.......................................... ", "%7.3f\r\n", Float(p.insideDiameter));
    out.value("Pipeline segment change in length (ft):........................", "%8.0f\r\n", Float(p.length));
    out.value("Pipeline segment change in elevation (ft):.....................", "%8.0f\r\n", Float(p.elevationChange));
    out.value("Pipeline roughness (inches):................................... ", "%7.5f\r\n", Float(p.roughness));
    out.value("Pipeline average temperature (deg F):..........................  ", "%6.0f\r\n",
              Float(p.averageTemperature));
    out.value("Pipeline gas specific gravity (sg):............................   ", "%5.3f\r\n", Float(p.gasGravity));
    out.value("Pipeline table minimum outlet pressure (psig):.................  ", "%6g\r\n",
              Float(p.outletPressureMin));
    out.value("Pipeline table outlet pressure step (psig):....................  ", "%6g\r\n",
              Float(p.outletPressureStep));
    out.value("Pipeline table maximum outlet pressure (psig):.................  ", "%6g\r\n",
              Float(p.outletPressureMax));
    out.value("Pipeline table minimum rate (MMscfpd):.........................  ", "%6g\r\n", Float(p.rateMin));
    out.value("Pipeline table rate step (MMscfpd):............................  ", "%6g\r\n", Float(p.rateStep));
    out.value("Pipeline table maximum rate (MMscfpd):.........................  ", "%6g\r\n", Float(p.rateMax));
    out.pageCheck();
}

// WriteTypeLines prints no separate type line for this kind, so the heading written here is the
// only mark of an NGL plant in the report.
void WriteNglPlant(InputReportText& out, const NglPlantData& p)
{
    out.pageCheck();
    out.add("This node is defined as an NGL Plant\r\n");
    out.value("Residue gas BTU content (BTU/scf):..........................................................",
              "%8.0f\r\n", Float(p.residueBtu));
    out.value("Plant gas useage (MMSCFPD):...........................................................", "%10.3f\r\n",
              Float(p.fixedGasUse));
    const char* const variable[] = {
        "Variable Plant gas useage 1 (MMSCFPD):..........................................................",
        "Variable Plant gas useage 2 (MMSCFPD):..........................................................",
        "Variable Plant gas useage 3 (MMSCFPD):..........................................................",
        "Variable Plant gas useage 4 (MMSCFPD):..........................................................",
    };
    // Four passes match the four labels in the array above; the variable gas-use table is read
    // only at indices 0 to 3.
    for (int i = 0; i < 4; ++i)
        out.value(variable[i], "%10.3f\r\n", Float(p.variableGasUse[i]));
    out.value("Link to valiable fuel gas source at level:.....................................................",
              "%2d\r\n", p.fuelLevel);
    out.value("Link to valiable fuel gas source at node:.....................................................",
              "%2d\r\n", p.fuelNode);
    out.add("A plant efficiency table follows\r\n");
    out.add("RATE    Efficiency value (fraction)\r\n");
    // Each row prints the rate and its efficiency on one line, with the rate in a ten-wide column
    // after a single blank.
    for (int row = 1; row <= kPlantEfficiencyRowsShown; ++row) {
        out.value(" ", "%10.1f", Float(p.efficiencyRate[row]));
        out.value("     ", "%10.5f\r\n", Float(p.efficiency[row]));
    }
    out.value("Residue gas BTU content (/mcf):..........................................................", "%10f\r\n",
              Float(p.residueBtu));
}

// Unlike the other equipment writers, this one reads from the node block itself rather than from a
// type record, so it always prints for a split node.
void WriteSplit(InputReportText& out, const NodeBlock& b, int n)
{
    out.pageCheck();
    out.add("This Node is a split node which sends gas to two downstream locations:\r\n");
    // The second outlet's level and node are printed unlabelled on one line, in two ten-wide
    // columns.
    out.value("                              ", "%10d", b.secondOutletLevel[n]);
    out.value(" ", "%10d\r\n", b.secondOutletNode[n]);
    out.add("The following table defines the volumes not diverted to the split\r\nnode\r\n");
    out.add("                      Time     Diverted volume (MMSF/D)\r\n");
    // The row count is clamped to 0..kMaxSplitRows, so a bad count cannot read past the time and
    // volume arrays.
    for (int row = 0; row < std::clamp(b.splitRows[n], 0, kMaxSplitRows); ++row) {
        out.value("                 ", "%10.3f", Float(b.splitTime[n][row]));
        out.value("        ", "%10.3f\r\n", Float(b.splitVolume[n][row]));
    }
}

// Each word printed in its own type: the integers as integers, the percentages as numbers.
void WriteDewPoint(InputReportText& out, const DewPointData& d)
{
    // The secondary link is where the split-off products go (the record's own level and node are
    // the node itself).
    out.add("This node is a Dewpoint Controller:\r\n ");
    out.value("This Node has a secondary link to level:................................................", "%2d\r\n",
              d.productLevel);
    out.value("This Node has a secondary link to node  ... in the above "
              "level:................................................",
              "%2d\r\n", d.productNode);
    // The stored switch is printed one higher, so a stored 0 shows as 1; the "+1" at the end of
    // the label marks this.
    out.value("iSplitItem:................................................+1", "%2d\r\n", d.yieldSwitch + 1);
    out.value("Dew Point Controller Bypass gas (%):.................................................", "%6.2f\r\n",
              Float(d.richBypassPercent));
    out.value("Dew Point Controller Bypass gas BTU (BTU/scf):.................................................",
              "%6.2f\r\n", Float(d.bypassHeatingValue));
    out.value("Dew Point Controller Bypass gas (%):..............................................", "%6.2f\r\n",
              Float(d.secondBypassPercent));
    out.value("Dew Point Controller process outlet  gas BTU :...........................................", "%8.2f\r\n",
              Float(d.leanHeatingValue));
    out.value("Dew Point Controller residue gas split (%):.....................................", "%8.2f\r\n",
              Float(d.residueSplitPercent));
    out.value("Dew Point Controller redidue gas BTU to split (%:........................................", "%8.2f\r\n",
              Float(d.residueSplitHeatingValue));
    out.value("Dew Point Controller C3 to split node (stb/mmscf):..............................................",
              "%8.2f\r\n", Float(d.c3ToSplit));
    out.value("Dew Point Controller C4 to split node (stb/mmscf):..............................................",
              "%6.2f\r\n", Float(d.c4ToSplit));
}

void WriteCo2Removal(InputReportText& out, const Co2RemovalData& c)
{
    // The secondary link is the node that receives the removed CO2.
    out.add("This node is a CO2Removal:\r\n ");
    // The level and node are printed as two-digit integers, each on its own line, in the same
    // layout as the dewpoint controller's link.
    out.value("This Node has a secondary link to level:................................................", "%2d\r\n",
              c.receiverLevel);
    out.value("This Node has a secondary link to node  ... in the above "
              "level:................................................",
              "%2d\r\n", c.receiverNode);
    out.value("% CO2 remaining in gas sent to the next node (%):........................................", "%6.2f\r\n",
              Float(c.maxCo2Percent));
}

// Only compressor, pipeline, NGL plant, dewpoint and CO2 removal nodes print equipment data, and
// each only when RecordOf finds a matching record. A split node prints its table from the block
// whatever its record holds.
void WriteTypeLines(InputReportText& out, int level, int n)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    switch (b.nodeType[n]) {
    case NodeGather: out.add("Gathering Point Type\r\n"); break;
    case NodeCompressor:
        out.add("Compressor Type\r\n");
        if (const NodeTypeData* record = RecordOf(level, n, NodeCompressor))
            WriteCompressor(out, record->compressor);
        break;
    case NodePipeline:
        out.add("Pipeline Type\r\n");
        if (const NodeTypeData* record = RecordOf(level, n, NodePipeline))
            WritePipeline(out, record->pipeline);
        break;
    case NodeTransfer: out.add("Transfer Type\r\n"); break;
    case NodeDelivery: out.add("Delivery Type\r\n"); break;
    case NodeNglPlant:
        if (const NodeTypeData* record = RecordOf(level, n, NodeNglPlant))
            WriteNglPlant(out, record->nglPlant);
        break;
    case NodeSplit: WriteSplit(out, b, n); break;
    case NodeDpControl:
        // The page is checked before the type line, so this heading and the controller's data
        // begin together on the new page.
        out.pageCheck();
        out.add("Dewpoint Controller Type\r\n");
        if (const NodeTypeData* record = RecordOf(level, n, NodeDpControl))
            WriteDewPoint(out, record->dewPoint);
        break;
    case NodePlatform: out.add("Platform Type\r\n"); break;
    case NodeCo2Removal:
        out.pageCheck();
        out.add("CO2Removal Type\r\n");
        if (const NodeTypeData* record = RecordOf(level, n, NodeCo2Removal))
            WriteCo2Removal(out, record->co2Removal);
        break;
    case NodeLineLoop: out.add("LineLoop Type\r\n"); break;
    default: break;  // LNG plant, priority split, refrigeration plant, jumper: no type line
    }
}

// Performance curves two side by side, each to its own length.
void WritePerformanceCurves(InputReportText& out, int level, int n)
{
    // Both curve arrays are dereferenced unchecked; WriteNodeSection skips levels where either is
    // missing.
    const NodeCurveMain& main = *g_NodeCurveMain[level];
    const NodeCurvePressures& pressures = *g_NodeCurvePressures[level];
    // Clamping the curve count to 0..kMaxCurves means a negative count prints no curves and an
    // oversized one stops at the arrays' end.
    const int curves = std::clamp(main.curveCount[n], 0, kMaxCurves);
    auto points = [&](int c) { return std::clamp(main.pointCount[n][c], 0, kMaxCurvePoints); };
    // Curves go out two at a time, with the even curve on the left. With three curves, the first
    // pass prints 0 and 1 side by side, and the second prints curve 2 alone with pair false.
    for (int c = 0; c < curves; c += 2) {
        const bool pair = c + 1 < curves;
        out.add("\r\n");
        out.value("Outlet Pressure:  ", "%10.1f", Float(main.prsOut[n][c]));
        if (pair)
            out.value("                Outlet Pressure:", "%10.1f", Float(main.prsOut[n][c + 1]));
        out.add("\r\n\r\n");
        out.add("   INLETPRS     Rate of Gas");
        if (pair)
            out.add("                 INLETPRS     Rate of Gas");
        out.add("\r\n");
        // The pair gets as many rows as its longer curve. With 5 points on the left and 3 on the
        // right there are 5 rows; in rows 3 and 4 the right side prints nothing and the line just
        // ends.
        const int rows = std::max(points(c), pair ? points(c + 1) : 0);
        for (int p = 0; p < rows; ++p) {
            if (p < points(c)) {
                out.value("", "%10.1f", Float(pressures.inletPrs[n][c][p]));
                out.value("     ", "%10.3f", Float(main.rate[n][c][p]));
            } else {
                // The padding is 25 blanks, the width of the left pair ("%10.1f", five blanks,
                // "%10.3f": 10 + 5 + 10). This keeps the right curve's columns where they would be
                // if the left curve had a point.
                out.add(std::string(kNodeCurveRowChars, ' '));
            }
            if (pair && p < points(c + 1)) {
                out.value("                ", "%10.1f", Float(pressures.inletPrs[n][c + 1][p]));
                out.value("     ", "%10.3f", Float(main.rate[n][c + 1][p]));
            }
            out.add("\r\n");
            // The page is checked after every row, so a long curve can break across pages in
            // mid-table.
            out.pageCheck();
        }
    }
}

void WriteNode(InputReportText& out, int level, int n)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    out.add("\r\n");
    // The name is right-aligned in twenty characters; FieldText converts the stored name field for
    // printing.
    out.value("Node Name:..........................................", "%20s\r\n", FieldText(b.name[n]));
    WriteTypeLines(out, level, n);

    // Only the value 1 ties the pressure downstream; any other value prints the initial outlet
    // pressure.
    if (b.useDnstrmPrs[n] != 1)
        out.value("Initial Outlet Pressure (psig):..............................", "%10f\r\n", Float(b.initPrsOut[n]));
    else
        out.add("Pressure is tied to downstream Node\r\n");
    // Any unit other than rate or gas percent, unknown values included, is reported as a maximum
    // energy.
    if (b.maximumUnit[n] == MaximumRate)
        out.value("Maximum Rate Possible Through the Node:.......................", "%10.3f\r\n", Float(b.maximum[n]));
    else if (b.maximumUnit[n] == MaximumGasPercent)
        out.value("Maximum Share of the Upstream Gas Through the Node (%):........", "%10.3f\r\n", Float(b.maximum[n]));
    else
        out.value("Maximum Energy Through the Node (MMBTUMAX):...................", "%10.3f\r\n", Float(b.maximum[n]));
    out.value("Priority if Node Must be Cut Back:............................", "%10d\r\n", b.priorityGrp[n]);
    // When the downstream level and node name no node, the line shows kNoItemName instead.
    out.value("Next Downstrean Node:...............................", "%20s\r\n",
              NodeNameOf(b.flowToLevel[n], b.flowToNode[n]).value_or(kNoItemName));
    out.value("Fraction of the Time That a Node is Down For%:................", "%10.2f\r\n",
              Float(b.downtimePercent[n]));
    // A position not yet placed (negative) is shown where the diagram would put it.
    const float x = b.x[n] < 0.0f ? 1.0f / static_cast<float>(n + 1) : b.x[n];
    // Neither fallback can divide by zero: n + 1 is at least 1, and WriteNodeSection starts levels
    // at 1. Node 3 gets x = 0.25, and a node on level 2 gets y = 0.5.
    const float y = b.y[n] < 0.0f ? 1.0f / static_cast<float>(level) : b.y[n];
    out.value("x and y Location of the Node:....................", "%10f", Float(x));
    out.value("   ", "%10f\r\n", Float(y));
    // Only a flag of exactly 1 prints the flaring line; other nonzero values print nothing.
    if (b.flareExcess[n] == 1)
        out.add("Any Gas over the Maximum is Flared\r\n");
    // A zero shrinkage, fixed gas use or variable fuel fraction leaves its line out entirely.
    if (b.shrinkage[n] != 0.0f)
        out.value("Loss at the Node as  Fraction of the Inlet Gas:...........", "%10f\r\n", Float(b.shrinkage[n]));
    if (b.gasUse[n] != 0.0f)
        out.value("Gas Usage as a Volume (MM/D):...............................", "%10f\r\n", Float(b.gasUse[n]));
    if (b.varFuel[n] != 0.0f)
        out.value("Variable Gas use fraction of total.........................", "%10f\r\n", Float(b.varFuel[n]));
    out.pageCheck();
    // Curves are printed only when the node's pressure-drop data is not ignored (flag 0); any
    // other value skips the heading and the tables.
    if (b.ignoreDp[n] == 0) {
        out.add("Tables of Performance Data Follow\r\n");
        WritePerformanceCurves(out, level, n);
    }
}

}  // namespace

void WriteNodeSection(InputReportText& out)
{
    // The section opens with a page header and banner before any level; setLines then sets the
    // line count to 1.
    out.pageHeader();
    out.add("\r\n >>>>>>>>>>  The Network Nodes Section Begins Here <<<<<<<<  \r\n\r\n");
    out.setLines(1);
    for (int level = 1; level <= kMaxLevels; ++level) {
        // A level is skipped unless it is active and its block and both curve arrays exist. This
        // single check is what lets RecordOf, WriteTypeLines, WriteNode and WritePerformanceCurves
        // dereference them freely.
        if (!g_LevelActive[level] || !g_NodeBlocks[level] || !g_NodeCurveMain[level] || !g_NodeCurvePressures[level])
            continue;
        out.value("\r\nGRP Level:.........................................         ", "%1d\r\n", level);
        // The node count is clamped to 0..kMaxNodesPerLevel, so a negative count prints no nodes
        // and an oversized one stops at the per-level arrays' end.
        for (int n = 0; n < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++n) {
            // The page is checked before each node, so a node block tends to start on a page with
            // room left, though its own lines may still break later.
            out.pageCheck();
            WriteNode(out, level, n);
        }
    }
}
