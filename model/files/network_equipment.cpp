// The equipment records of a node (compressor, pipeline, jumper, split, NGL and liquids plants,
// dew-point control, CO2 removal, line loop) and the type lines that choose them: each kind's
// keywords read into the node's record, and beside them the lines the writer gives that record, so
// that a kind's format is changed in one place. The keyword table names each keyword's reader and
// makes sure the read stands on a node; the kinds' table below names each type's writer.
#include "model/files/network_equipment.h"

#include "model/files/keyword_readers.h"
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/node_cursor.h"
#include "model/files/project_keywords.h"
#include "model/files/project_reader.h"
#include "model/files/reader_state.h"
#include "model/files/value_ranges.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/object_lookup.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

// The node's record of `kind`, made (with the kind's defaults) when the node holds none of it.
NodeTypeData* RecordOfKind(int kind)
{
    // The node is the cursor's, read once here: a record is only ever looked up or made for the
    // node the reader stands on, so a caller elsewhere must move g_CurrentLevel and g_CurrentNode
    // first.
    const int level = g_CurrentLevel;
    const int node = g_CurrentNode;
    // The stored record is handed back only when its kind matches and its pointer is set; a record
    // of another kind, or a kind with no pointer, falls through to a new one.
    if (CurrentNodeBlock().recordKind[node] == kind && CurrentNodeBlock().record[node])
        return CurrentNodeBlock().record[node];
    // The flow splitter, the jumper and the splitter have allocators given the level and node;
    // every other kind goes to AllocNodeTypeData with the kind alone.
    switch (kind) {
    case NodeSplitPri: return AllocFlowSplitterTypeData(level, node);
    case NodeJumper: return AllocJumperTypeData(level, node);
    case NodeSplit: return AllocSplitterTypeData(level, node);
    default: return AllocNodeTypeData(kind);
    }
}

// No range check here: callers pass a type constant or a code ReadNodeType has already checked.
void SetType(int type) { CurrentNodeBlock().nodeType[g_CurrentNode] = type; }

// The line that set the current node's second outlet, checked when the whole network is known.
void NoteSecondOutletLine(ReaderState& state)
{
    // The slot is the node's place across all levels, level times kMaxNodesPerLevel plus node;
    // with 100 nodes a level, level 2 node 5 is slot 205. A later line for the same node
    // overwrites the earlier label.
    state.secondOutletLines[g_CurrentLevel * kMaxNodesPerLevel + g_CurrentNode] = LineLabel(state);
}

// The line that made the current node's record of `kind` name a node, checked when the whole
// network is known.
void NoteRecordReferenceLine(ReaderState& state, int kind)
{
    // Same slot as the second-outlet lines, holding the kind beside the label so the later check
    // knows which record's words name the node.
    state.recordReferenceLines[g_CurrentLevel * kMaxNodesPerLevel + g_CurrentNode] = {kind, LineLabel(state)};
}

// Equipment whose words 0 and 1 name the owning node: the cursor is the owner, whatever the file
// says, so a renumbered level keeps its records right.
template <typename Record>
void OwnedBy(Record& record)
{
    // Whatever level and node the line held are overwritten, so only the cursor decides the owner.
    record.level = g_CurrentLevel;
    record.node = g_CurrentNode;
}

// Shorthand for the equipment field limits used by every range check below.
BoxRange Range(EquipmentField field) { return EquipmentFieldRange(field); }

// The values of a performance table's grid (outlet pressures, rates) and the units in parallel.
template <typename Line>
std::vector<RangedValue> GridValues(const char* what, const Line& l, float rateStep)
{
    // Seven values in the order the lines hold them: three outlet pressures, three rates, then the
    // number in parallel. The rate step is passed apart because the jumper keeps it in rateStep2,
    // not rateStep.
    return {
        {what, l.outletPressureMin, Range(EquipmentField::TablePressure)},
        {what, l.outletPressureStep, Range(EquipmentField::TablePressure)},
        {what, l.outletPressureMax, Range(EquipmentField::TablePressure)},
        {what, l.rateMin, Range(EquipmentField::TableRate)},
        {what, rateStep, Range(EquipmentField::TableRate)},
        {what, l.rateMax, Range(EquipmentField::TableRate)},
        {what, l.numberInParallel, Range(EquipmentField::InParallel)},
    };
}

// The values of a pipeline's or a jumper's line.
template <typename Line>
std::vector<RangedValue> LineValues(const char* what, const Line& l, float rateStep)
{
    // Six physical values of the line come first, then the seven grid values, for thirteen checks
    // in all.
    std::vector<RangedValue> values = {
        {what, l.insideDiameter, Range(EquipmentField::InsideDiameter)},
        {what, l.length, Range(EquipmentField::Length)},
        {what, l.elevationChange, Range(EquipmentField::ElevationChange)},
        {what, l.roughness, Range(EquipmentField::Roughness)},
        {what, l.averageTemperature, Range(EquipmentField::Temperature)},
        {what, l.gasGravity, Range(EquipmentField::GasGravity)},
    };
    const std::vector<RangedValue> grid = GridValues(what, l, rateStep);
    values.insert(values.end(), grid.begin(), grid.end());
    return values;
}

// The types that carry no record (GATHER, TRANSFER, DELIVERY, PLATFORM, LNGPLANT): their keyword
// alone, which the keyword table reads back as a plain keyword.
void WriteTypeKeyword(std::string& out, const NodeBlock& b, int node, const NodeTypeData*)
{
    // Only the type's keyword and the line end are written, so nothing of the node block or a
    // record is carried.
    AppendFormatted(out, "%s\r\n", std::string(NodeTypeKeyword(b.nodeType[node])).c_str());
}

}  // namespace

// Nothing changes when the line has no readable number. An out-of-range code is warned about and
// the node keeps its type. A type whose kind has a record gets that record now, with its defaults,
// so that later data lines have somewhere to go.
void ReadNodeType(ReaderState& state)
{
    int type = -1;
    // ScanLine gives 0 or EOF for a missing number, for text, and for a refused one such as "3.5"
    // or a value beyond int, so each of these leaves the node as it was.
    if (ScanLine(AfterFirstWord(state.line), "%d", &type) != 1)
        return;
    // Codes run from 0 to kNodeTypeCount minus 1; kNodeTypeCount itself is rejected too.
    if (type < 0 || type >= kNodeTypeCount) {
        ReaderMessage("NODETYPE " + std::to_string(type) + " of node " + CurrentNodeName()
                          + " is no node type; it is ignored.",
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
        return;
    }
    SetType(type);
    // Kind 0 means the type carries no record, so no record is made for it.
    if (const int kind = NodeTypeRecordKind(type); kind != 0)
        RecordOfKind(kind);
    // Reading an NGL plant's type turns the liquid-yield switch on for the whole model; nothing
    // here turns it off.
    if (type == NodeNglPlant)
        g_LiquidYieldSwitch = 1;
}

// ---------------------------------------------------------------------------------------------
// Compressor: COMPRESSOR, COMPDATA and RECYCLETAB.

namespace {

// The file date (a year and its fraction, as g_FileDate holds it) from which a compressor's or
// pipeline's multiplier above 1 is adjusted on the fly; files written before it are warned about.
constexpr double kMultipliersAdjustableFrom = 1997.3047;

void MultiplierWarning(float multiplier, const char* captionFormat)
{
    // The warning is given only for a multiplier above 1 in a file dated before the cutoff: a
    // multiplier of 2 in a file of 1996.5 warns, while a multiplier of 1 or a later file never
    // does.
    if (multiplier <= 1.0f || g_FileDate >= kMultipliersAdjustableFrom)
        return;
    // The caption format takes the node name as its one argument; snprintf cuts the caption at 127
    // characters.
    char caption[128];
    std::snprintf(caption, sizeof caption, captionFormat, CurrentNodeName());
    ReaderMessage("This option has changed so these can be adjusted on the fly\nPlease review your data and you may "
                  "need to re-build the performance curves",
                  caption, BoxOk);
}

}  // namespace

// The keyword only fixes the type and makes sure a compressor record exists; COMPDATA and
// RECYCLETAB then fill it.
void ReadCompressor(ReaderState&)
{
    SetType(NodeCompressor);
    RecordOfKind(NodeCompressor);
}

void ReadCompData(ReaderState& state)
{
    // The line is read into a copy, so a refused value leaves the stored station untouched.
    // Clearing recycleFlag in the copy means an accepted COMPDATA drops the recycle table from the
    // written file unless a RECYCLETAB line follows it.
    CompressorData& stored = RecordOfKind(NodeCompressor)->compressor;
    CompressorData c = stored;
    c.recycleFlag = 0;
    // The count is not checked: any field the line lacks keeps the stored value the copy began
    // with.
    ScanLine(AfterFirstWord(state.line), "%d %f %f %f %f %f %f %f %f %f %f %f %f %f", &c.polytropicModel,
             &c.maxHorsepower, &c.inletTemperature, &c.inletGravity, &c.polytropicEfficiency, &c.adiabaticEfficiency,
             &c.maxCompressionRatio, &c.outletPressureMin, &c.outletPressureStep, &c.outletPressureMax, &c.rateMin,
             &c.rateStep, &c.rateMax, &c.numberInParallel);
    // The model switch, the first word, is not range-checked; the six station values and the seven
    // grid values are.
    std::vector<RangedValue> values = {
        {"COMPDATA", c.maxHorsepower, Range(EquipmentField::Horsepower)},
        {"COMPDATA", c.inletTemperature, Range(EquipmentField::Temperature)},
        {"COMPDATA", c.inletGravity, Range(EquipmentField::GasGravity)},
        {"COMPDATA", c.polytropicEfficiency, Range(EquipmentField::EfficiencyFraction)},
        {"COMPDATA", c.adiabaticEfficiency, Range(EquipmentField::EfficiencyFraction)},
        {"COMPDATA", c.maxCompressionRatio, Range(EquipmentField::CompressionRatio)},
    };
    const std::vector<RangedValue> grid = GridValues("COMPDATA", c, c.rateStep);
    values.insert(values.end(), grid.begin(), grid.end());
    // One value out of range refuses the whole line, so no half-read station is stored.
    if (RefusedAnyOutOfRange(state, values))
        return;  // the station keeps its data
    stored = c;
    // The warning comes only after the line is kept, so a refused line never warns.
    MultiplierWarning(c.numberInParallel, " WARNING !!! node %s has a multiplier > 1 ");
}

void ReadRecycleTab(ReaderState& state)
{
    // The table is written straight into the stored record, not a copy. The two reserved words
    // take the cursor's level and node.
    CompressorData& c = RecordOfKind(NodeCompressor)->compressor;
    c.reserved17[0] = g_CurrentLevel;
    c.reserved17[1] = g_CurrentNode;
    // The row count is what ReadRangedPairs returns for the time and volume pairs, each checked
    // against its own range.
    c.recycleRows = ReadRangedPairs(state, "RECYCLETAB", kRecycleRows, Range(EquipmentField::RecycleTime),
                                    Range(EquipmentField::RecycleVolume), c.recycleTime, c.recycleVolume);
    c.recycleFlag = 1;  // a table read is a table in use, and is written again
}

namespace {

// The keyword is always written, so the type reads back even without a record. The data lines need
// the record.
void WriteCompressor(std::string& out, const NodeBlock&, int, const NodeTypeData* record)
{
    out += "COMPRESSOR\r\n";
    if (!record)
        return;
    const CompressorData& c = record->compressor;
    AppendFormatted(out,
                    "COMPDATA %2Fd %7.0Ff %8.1Ff %6.4Ff %6.4Ff %6.4Ff %5.2Ff %7.1Ff %7.1Ff %7.1Ff %8.3Ff %8.3Ff "
                    "%8.3Ff %6.1Ff\r\n",
                    c.polytropicModel, D(c.maxHorsepower), D(c.inletTemperature), D(c.inletGravity),
                    D(c.polytropicEfficiency), D(c.adiabaticEfficiency), D(c.maxCompressionRatio),
                    D(c.outletPressureMin), D(c.outletPressureStep), D(c.outletPressureMax), D(c.rateMin),
                    D(c.rateStep), D(c.rateMax), D(c.numberInParallel));
    // Only a station whose flag is 1 gets its table, and it is written after COMPDATA, the order
    // the reader needs so that COMPDATA does not clear the flag again.
    if (c.recycleFlag == 1) {
        out += "RECYCLETAB\r\nTIME\tVOLUME\r\n";
        // The row count is clamped to 0 through kRecycleRows so a bad count cannot run past the
        // arrays; a count of -2 writes the header with no rows.
        for (int row = 0; row < std::clamp(c.recycleRows, 0, kRecycleRows); ++row)
            AppendFormatted(out, "  %10.1Ff\t%10.3Ff\r\n", D(c.recycleTime[row]), D(c.recycleVolume[row]));
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pipeline: PIPELINE and PIPEDATA.

void ReadPipeline(ReaderState&)
{
    // As for the compressor: the type and an empty record, filled by PIPEDATA.
    SetType(NodePipeline);
    RecordOfKind(NodePipeline);
}

void ReadPipeData(ReaderState& state)
{
    // Read into a copy, as COMPDATA is, so a refused line keeps the stored pipeline.
    PipelineData& stored = RecordOfKind(NodePipeline)->pipeline;
    PipelineData p = stored;
    // Fifteen conversions; the flow equation and the two-phase correlation, the two ints, are not
    // range-checked.
    ScanLine(AfterFirstWord(state.line), "%d %f %f %f %f %f %f %f %f %f %f %f %f %f %d", &p.flowEquation,
             &p.insideDiameter, &p.length, &p.elevationChange, &p.roughness, &p.averageTemperature, &p.gasGravity,
             &p.outletPressureMin, &p.outletPressureStep, &p.outletPressureMax, &p.rateMin, &p.rateStep, &p.rateMax,
             &p.numberInParallel, &p.twoPhaseCorrelation);
    // Thirteen values are checked through LineValues, with the pipeline's own rateStep.
    if (RefusedAnyOutOfRange(state, LineValues("PIPEDATA", p, p.rateStep)))
        return;  // the line keeps its data
    stored = p;
    MultiplierWarning(p.numberInParallel, "Warning !!!!  Node %s has a multiplier > 1");
}

namespace {

void WritePipeline(std::string& out, const NodeBlock&, int, const NodeTypeData* record)
{
    out += "PIPELINE\r\n";
    if (!record)
        return;
    const PipelineData& p = record->pipeline;
    // Each float goes through KeptFixed with the width and digits given beside it, in the order
    // PIPEDATA reads them back.
    AppendFormatted(out, "PIPEDATA %2Fd %s %s %s %s %s %s %s %s %s %s %s %s %s %4d\r\n", p.flowEquation,
                    KeptFixed(p.insideDiameter, 7, 3).c_str(), KeptFixed(p.length, 8, 0).c_str(),
                    KeptFixed(p.elevationChange, 8, 0).c_str(), KeptFixed(p.roughness, 7, 5).c_str(),
                    KeptFixed(p.averageTemperature, 6, 0).c_str(), KeptFixed(p.gasGravity, 5, 3).c_str(),
                    KeptFixed(p.outletPressureMin, 7, 1).c_str(), KeptFixed(p.outletPressureStep, 7, 1).c_str(),
                    KeptFixed(p.outletPressureMax, 7, 1).c_str(), KeptFixed(p.rateMin, 8, 3).c_str(),
                    KeptFixed(p.rateStep, 8, 3).c_str(), KeptFixed(p.rateMax, 8, 3).c_str(),
                    KeptFixed(p.numberInParallel, 6, 1).c_str(), p.twoPhaseCorrelation);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Jumper: JUMPER, a line to a second outlet.

void ReadJumper(ReaderState& state)
{
    // The second-outlet line is noted before anything is read, so even a refused JUMPER line is
    // kept for the later check.
    NoteSecondOutletLine(state);
    SetType(NodeJumper);
    JumperData& stored = RecordOfKind(NodeJumper)->jumper;
    JumperData j = stored;
    // The file holds the far node 1-based. Seeding the field with the stored value plus one means
    // a line that lacks it gives the stored value back: stored 4 seeds 5, and 5 is stored again as
    // 4.
    int farNode = j.farNode + 1;
    // Seventeen conversions in all, into the copy; values the line lacks keep the stored ones.
    ScanLine(AfterFirstWord(state.line), "%d %d %d %f %f %f %f %f %f %f %f %f %f %f %f %f %d", &j.flowEquation,
             &j.farLevel, &farNode, &j.insideDiameter, &j.length, &j.elevationChange, &j.roughness,
             &j.averageTemperature, &j.gasGravity, &j.outletPressureMin, &j.outletPressureStep, &j.outletPressureMax,
             &j.rateMin, &j.rateStep2, &j.rateMax, &j.numberInParallel, &j.twoPhaseCorrelation);
    ++g_JumperCount;  // a node of the jumper type, whether or not its line is taken
    // A refusal throws away the whole copy, the far level included, so the node block's outlet
    // stays as it was.
    if (RefusedAnyOutOfRange(state, LineValues("JUMPER", j, j.rateStep2)))
        return;  // the jumper keeps its data and its second outlet
    // INT_MIN is refused by StoreZeroBased, and j.farNode then keeps the stored value it was
    // copied with.
    StoreZeroBased(farNode, j.farNode);
    stored = j;
    // The node block's second outlet mirrors the jumper's far end, and is set only when the line
    // is kept.
    CurrentNodeBlock().secondOutletLevel[g_CurrentNode] = j.farLevel;
    CurrentNodeBlock().secondOutletNode[g_CurrentNode] = j.farNode;
}

namespace {

// A jumper without a record is written as a NODETYPE line with its code, which ReadNodeType turns
// back into a jumper with a default record.
void WriteJumper(std::string& out, const NodeBlock&, int, const NodeTypeData* record)
{
    if (!record) {
        out += "NODETYPE " + std::to_string(NodeJumper) + "\r\n";
        return;
    }
    const JumperData& j = record->jumper;
    // The far node is written 1-based, as ReadJumper takes it off again.
    AppendFormatted(out, "JUMPER %2Fd %2Fd %2Fd %s %s %s %s %s %s %s %s %s %s %s %s %s %4d\r\n", j.flowEquation,
                    j.farLevel, j.farNode + 1, KeptFixed(j.insideDiameter, 7, 3).c_str(),
                    KeptFixed(j.length, 8, 0).c_str(), KeptFixed(j.elevationChange, 8, 0).c_str(),
                    KeptFixed(j.roughness, 7, 5).c_str(), KeptFixed(j.averageTemperature, 6, 0).c_str(),
                    KeptFixed(j.gasGravity, 5, 3).c_str(), KeptFixed(j.outletPressureMin, 7, 1).c_str(),
                    KeptFixed(j.outletPressureStep, 7, 1).c_str(), KeptFixed(j.outletPressureMax, 7, 1).c_str(),
                    KeptFixed(j.rateMin, 8, 3).c_str(), KeptFixed(j.rateStep2, 8, 3).c_str(),
                    KeptFixed(j.rateMax, 8, 3).c_str(), KeptFixed(j.numberInParallel, 6, 1).c_str(),
                    j.twoPhaseCorrelation);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// NGL plant: NGLPLANT and PLANTEFFTAB.

void ReadNglPlant(ReaderState& state)
{
    // The reference line is noted even when the values are refused later, since the stored plant
    // still names its fuel node.
    SetType(NodeNglPlant);
    NglPlantData& stored = RecordOfKind(NodeNglPlant)->nglPlant;
    NoteRecordReferenceLine(state, NodeNglPlant);
    NglPlantData p = stored;
    // Eight conversions; the fuel level and node are read as they stand, with no 1-based
    // conversion and no range check, and are written back the same way.
    ScanLine(AfterFirstWord(state.line), "%f %f %f %f %f %f %d %d", &p.residueBtu, &p.fixedGasUse, &p.variableGasUse[0],
             &p.variableGasUse[1], &p.variableGasUse[2], &p.variableGasUse[3], &p.fuelLevel, &p.fuelNode);
    // All four variable-use values share one percentage range.
    const BoxRange fuelShare = Range(EquipmentField::VariableFuelPercent);
    if (RefusedAnyOutOfRange(state,
                             {{"NGLPLANT", p.residueBtu, Range(EquipmentField::HeatingValue)},
                              {"NGLPLANT", p.fixedGasUse, Range(EquipmentField::FuelRate)},
                              {"NGLPLANT", p.variableGasUse[0], fuelShare},
                              {"NGLPLANT", p.variableGasUse[1], fuelShare},
                              {"NGLPLANT", p.variableGasUse[2], fuelShare},
                              {"NGLPLANT", p.variableGasUse[3], fuelShare}}))
        return;  // the plant keeps its data
    // Only a line whose six values all pass is kept.
    stored = p;
}

void ReadPlantEffTab(ReaderState& state)
{
    // The switch is turned on only when the node's record is not yet an NGL plant, which is the
    // case where the table comes without NGLPLANT first.
    if (CurrentNodeBlock().recordKind[g_CurrentNode] != NodeNglPlant)
        g_LiquidYieldSwitch = 1;
    NglPlantData& p = RecordOfKind(NodeNglPlant)->nglPlant;
    // Row 0 is always the no-flow row, a rate of 0 and an efficiency of 0, whatever the file held
    // there.
    p.efficiencyRate[0] = 0.0f;
    p.efficiency[0] = 0.0f;
    // The table's rows follow the no-flow row at 0.
    const int rows = ReadRangedPairs(state, "PLANTEFFTAB", kPlantEfficiencyRows - 1, Range(EquipmentField::TableRate),
                                     Range(EquipmentField::EfficiencyFraction), p.efficiencyRate + 1, p.efficiency + 1);
    // reserved2 counts the zero row too: three rows read give 4, and no rows give 1, which still
    // writes a header.
    p.reserved2 = rows + 1;
}

namespace {

// As for the jumper, a plant without a record is written as its NODETYPE code.
void WriteNglPlant(std::string& out, const NodeBlock&, int, const NodeTypeData* record)
{
    if (!record) {
        out += "NODETYPE " + std::to_string(NodeNglPlant) + "\r\n";
        return;
    }
    const NglPlantData& p = record->nglPlant;
    // A heating value in whole BTU/scf is written so; one with a fraction (a residue of 0.59, say)
    // keeps it, rather than reading back rounded to a whole number.
    const bool wholeBtu = std::nearbyint(p.residueBtu) == p.residueBtu;
    // A residue of 1050 is written with %8.0Ff, one of 1050.5 with %10.3Ff.
    AppendFormatted(out, wholeBtu ? "NGLPLANT\t%8.0Ff" : "NGLPLANT\t%10.3Ff", D(p.residueBtu));
    // The fuel level and node are written as stored, matching how NGLPLANT reads them.
    AppendFormatted(out, "\t%10.3Ff\t%10.3Ff\t%10.3Ff\t%10.3Ff\t%10.3Ff\t%2Fd\t%2Fd\r\n", D(p.fixedGasUse),
                    D(p.variableGasUse[0]), D(p.variableGasUse[1]), D(p.variableGasUse[2]), D(p.variableGasUse[3]),
                    p.fuelLevel, p.fuelNode);
    // The table's header reads back as row 0, so a plant without a table gets none.
    if (p.reserved2 > 0) {
        // The header is followed by the rows from 1 on; row 0 is never written because the reader
        // puts it back itself.
        out += "PLANTEFFTAB\r\nRATE\t     EFF(DECIMAL)\r\n";
        // The rows stop at the smaller of reserved2 and kPlantEfficiencyRows; a reserved2 of 4
        // writes rows 1 to 3.
        for (int row = 1; row < std::min(p.reserved2, kPlantEfficiencyRows); ++row)
            AppendFormatted(out, " %10.1Ff\t%10.5Ff\r\n", D(p.efficiencyRate[row]), D(p.efficiency[row]));
    }
    // The residue heating value is written a second time on its own RESIDUEBTU line after the
    // table.
    AppendFormatted(out, "RESIDUEBTU \t%10Ff\r\n", D(p.residueBtu));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Splits: SPLIT (pressure and flow) and SPLITPRI (flow), each with its SPLITTAB of diverted
// volumes.

void ReadSplit(ReaderState& state)
{
    // SPLIT keeps its outlets in the node block and makes no record, as
    // KeepNodeRecordsWithTheirTypes also assumes.
    NodeBlock& b = CurrentNodeBlock();
    const int node = g_CurrentNode;
    NoteSecondOutletLine(state);
    // The outlets are scanned straight into the block, with no copy, no range check and no 1-based
    // conversion; WriteSplit writes them back raw, so they round-trip as read.
    ScanLine(AfterFirstWord(state.line), "%d %d", &b.secondOutletLevel[node], &b.secondOutletNode[node]);
    SetType(NodeSplit);
}

// Unlike most keywords, the splitter fields are scanned straight into the stored record and the
// node block, so a partly read line keeps what it did read and nothing is refused.
void ReadSplitPri(ReaderState& state)
{
    NoteSecondOutletLine(state);
    SetType(NodeSplitPri);
    SplitterData& s = RecordOfKind(NodeSplitPri)->splitter;
    NodeBlock& b = CurrentNodeBlock();
    // mode3 is held 0-based and read 1-based, seeded so that a missing field keeps the stored
    // value.
    int mode3 = s.mode3 + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %d %d %d %d %f %f", &b.secondOutletLevel[g_CurrentNode],
             &b.secondOutletNode[g_CurrentNode], &s.mode2, &mode3, &s.level, &s.node, &s.flowSplitter, &s.mode5,
             &s.value6, &s.value7);
    // StoreZeroBased leaves s.mode3 alone when the read value is INT_MIN.
    StoreZeroBased(mode3, s.mode3);
    // The level and node words, the fifth and sixth on this line, are replaced by the cursor after
    // scanning.
    OwnedBy(s);
}

void ReadSplitTab(ReaderState& state)
{
    NodeBlock& b = CurrentNodeBlock();
    const int node = g_CurrentNode;
    // The table goes into the node block rather than a record, so SPLIT and SPLITPRI nodes share
    // this reader and the table needs no record.
    b.splitRows[node] = ReadRangedPairs(state, "SPLITTAB", kMaxSplitRows, NodeFieldRange(NodeField::SplitTime),
                                        NodeFieldRange(NodeField::SplitVolume), b.splitTime[node], b.splitVolume[node]);
}

namespace {

// The header is always written; the rows are clamped to 0 through kMaxSplitRows, as on the
// compressor's table.
void WriteSplitTable(std::string& out, const NodeBlock& b, int node)
{
    out += "SPLITTAB\r\nTIME\tDIVERTEDVOLUME\r\n";
    for (int row = 0; row < std::clamp(b.splitRows[node], 0, kMaxSplitRows); ++row)
        AppendFormatted(out, "  %10.3Ff\t%10.3Ff\r\n", D(b.splitTime[node][row]), D(b.splitVolume[node][row]));
}

// The outlets are written raw, as ReadSplit reads them, and the table follows.
void WriteSplit(std::string& out, const NodeBlock& b, int node, const NodeTypeData*)
{
    AppendFormatted(out, "SPLIT\t%10Fd\t%10Fd\r\n", b.secondOutletLevel[node], b.secondOutletNode[node]);
    WriteSplitTable(out, b, node);
}

// The record's fields continue the same line, so SPLITPRI reads them back with the outlets.
// Without a record the line ends after the outlets.
void WriteSplitPri(std::string& out, const NodeBlock& b, int node, const NodeTypeData* record)
{
    AppendFormatted(out, "SPLITPRI\t%10Fd\t%10Fd", b.secondOutletLevel[node], b.secondOutletNode[node]);
    if (record) {
        const SplitterData& s = record->splitter;
        // mode3 is written 1-based to match ReadSplitPri.
        AppendFormatted(out, " %2Fd %2Fd %2Fd %2Fd %2Fd %2Fd %8.3Ff %6.4Ff\r\n", s.mode2, s.mode3 + 1, s.level, s.node,
                        s.flowSplitter, s.mode5, D(s.value6), D(s.value7));
    } else {
        out += "\r\n";
    }
    WriteSplitTable(out, b, node);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Dew-point control: DPCONTROL and DEWDATA.

void ReadDpControl(ReaderState&)
{
    // The type and a default record; DEWDATA fills it.
    SetType(NodeDpControl);
    RecordOfKind(NodeDpControl);
}

void ReadDewData(ReaderState& state)
{
    // Read into a copy; the reference line is noted before the read, so a refused line is noted as
    // well.
    DewPointData& stored = RecordOfKind(NodeDpControl)->dewPoint;
    NoteRecordReferenceLine(state, NodeDpControl);
    DewPointData d = stored;
    // The yield switch is held 0-based, read 1-based, and seeded so a missing field keeps it.
    int yield = d.yieldSwitch + 1;
    // Thirteen conversions; the five ints, the nodes and the yield switch, are not range-checked.
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %d %f %f %f %f %f %f %f %f", &d.level, &d.node, &d.productLevel,
             &d.productNode, &yield, &d.richBypassPercent, &d.bypassHeatingValue, &d.secondBypassPercent,
             &d.leanHeatingValue, &d.residueSplitPercent, &d.residueSplitHeatingValue, &d.c3ToSplit, &d.c4ToSplit);
    const BoxRange share = Range(EquipmentField::Percent);
    const BoxRange heating = Range(EquipmentField::HeatingValue);
    if (RefusedAnyOutOfRange(state,
                             {{"DEWDATA", d.richBypassPercent, share},
                              {"DEWDATA", d.bypassHeatingValue, heating},
                              {"DEWDATA", d.secondBypassPercent, share},
                              {"DEWDATA", d.leanHeatingValue, heating},
                              {"DEWDATA", d.residueSplitPercent, share},
                              {"DEWDATA", d.residueSplitHeatingValue, heating},
                              {"DEWDATA", d.c3ToSplit, Range(EquipmentField::LiquidYield)},
                              {"DEWDATA", d.c4ToSplit, Range(EquipmentField::LiquidYield)}})) {
        // A refused line still makes the stored record's owner the cursor, so the record stays
        // with its node either way.
        OwnedBy(stored);
        return;  // the control keeps its data
    }
    // Only a kept line converts the yield switch, and INT_MIN leaves the copied value.
    StoreZeroBased(yield, d.yieldSwitch);
    stored = d;
    OwnedBy(stored);
}

namespace {

// As for the compressor, the keyword is always written and DEWDATA only with a record.
void WriteDpControl(std::string& out, const NodeBlock&, int, const NodeTypeData* record)
{
    out += "DPCONTROL\r\n";
    if (!record)
        return;
    const DewPointData& d = record->dewPoint;
    // The yield switch goes out 1-based, as ReadDewData takes it.
    AppendFormatted(out, "DEWDATA %2Fd %2Fd %2Fd %2Fd %2Fd %6.2Ff %6.0Ff %8.2Ff %8.2Ff %8.2Ff %8.2Ff %6.2Ff %6.1Ff\r\n",
                    d.level, d.node, d.productLevel, d.productNode, d.yieldSwitch + 1, D(d.richBypassPercent),
                    D(d.bypassHeatingValue), D(d.secondBypassPercent), D(d.leanHeatingValue), D(d.residueSplitPercent),
                    D(d.residueSplitHeatingValue), D(d.c3ToSplit), D(d.c4ToSplit));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CO2 removal: CO2REMOVAL, with the receiver of the removed gas as a second outlet.

void ReadCo2Removal(ReaderState& state)
{
    // The receiving node is a second outlet, so the line is noted for the later check before
    // anything else.
    NoteSecondOutletLine(state);
    SetType(NodeCo2Removal);
    Co2RemovalData& stored = RecordOfKind(NodeCo2Removal)->co2Removal;
    Co2RemovalData c = stored;
    // The receiver is 1-based in the file, seeded so a missing field keeps the stored one.
    int receiver = c.receiverNode + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %f", &c.level, &c.node, &c.receiverLevel, &receiver,
             &c.maxCo2Percent);
    // The stored record's owner is set before the check, so a refused line still leaves it owned
    // by the cursor.
    OwnedBy(stored);
    // Only the largest CO2 percentage is range-checked; the level, node and receiver words are
    // not.
    if (RefusedOutOfRange(state, "CO2REMOVAL", c.maxCo2Percent, Range(EquipmentField::Percent)))
        return;  // the removal keeps its data and its receiver
    // An INT_MIN receiver is refused and the copy keeps its stored receiver.
    StoreZeroBased(receiver, c.receiverNode);
    OwnedBy(c);
    stored = c;
    // The node block's second outlet mirrors the receiver, as the jumper's mirrors its far end.
    CurrentNodeBlock().secondOutletLevel[g_CurrentNode] = c.receiverLevel;
    CurrentNodeBlock().secondOutletNode[g_CurrentNode] = c.receiverNode;
}

namespace {

// A bare CO2REMOVAL keyword is written when there is no record; the receiver is written 1-based,
// and the percentage with %lf.
void WriteCo2Removal(std::string& out, const NodeBlock&, int, const NodeTypeData* record)
{
    if (!record) {
        out += "CO2REMOVAL\r\n";
        return;
    }
    const Co2RemovalData& c = record->co2Removal;
    AppendFormatted(out, "CO2REMOVAL %2Fd %2Fd %2Fd %2Fd %lf\r\n", c.level, c.node, c.receiverLevel, c.receiverNode + 1,
                    D(c.maxCo2Percent));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Liquids removal: REFRPLANT.

void ReadRefrPlant(ReaderState& state)
{
    // The reference line is noted even when the line is refused, as for DEWDATA.
    SetType(NodeRefrPlant);
    LiquidsRemovalData& stored = RecordOfKind(NodeRefrPlant)->liquidsRemoval;
    NoteRecordReferenceLine(state, NodeRefrPlant);
    LiquidsRemovalData l = stored;
    int receiver = l.receiverNode + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %f %f", &l.level, &l.node, &l.receiverLevel, &receiver,
             &l.passHeatingValue, &l.incrementalYield);
    // As for CO2 removal, the stored owner is the cursor even when the line is refused.
    OwnedBy(stored);
    if (RefusedAnyOutOfRange(state,
                             {{"REFRPLANT", l.passHeatingValue, Range(EquipmentField::HeatingValue)},
                              {"REFRPLANT", l.incrementalYield, Range(EquipmentField::LiquidYield)}}))
        return;  // the plant keeps its data
    // Unlike CO2 removal, the receiver is not copied into the node block's second outlet.
    StoreZeroBased(receiver, l.receiverNode);
    OwnedBy(l);
    stored = l;
}

namespace {

void WriteRefrPlant(std::string& out, const NodeBlock&, int, const NodeTypeData* record)
{
    // The keyword is always written, so a plant without a record reads back as one.
    out += "REFRPLANT  ";
    if (!record) {
        out += "\r\n";
        return;
    }
    const LiquidsRemovalData& l = record->liquidsRemoval;
    // The receiver goes out 1-based to match ReadRefrPlant.
    AppendFormatted(out, "%2Fd %2Fd %2Fd %2Fd %6.2Ff %8.2Ff\r\n", l.level, l.node, l.receiverLevel, l.receiverNode + 1,
                    D(l.passHeatingValue), D(l.incrementalYield));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Line loop: LINELOOP and a BRANCHTO line for each of its lines.

void ReadLineLoop(ReaderState& state)
{
    // The type and the record are set before anything is read, so a bare LINELOOP still makes a
    // line loop.
    SetType(NodeLineLoop);
    LineLoopData& loop = RecordOfKind(NodeLineLoop)->lineLoop;
    int count = 0;
    int level[4] = {}, node[4] = {};
    // The first word is the branch count, then up to four level and node pairs.
    const int read = ScanLine(AfterFirstWord(state.line), "%d %d %d %d %d %d %d %d %d", &count, &level[0], &node[0],
                              &level[1], &node[1], &level[2], &node[2], &level[3], &node[3]);
    // Nothing after the keyword gives 0 or EOF, and the record keeps its branches.
    if (read < 1)
        return;
    // Only whole pairs count: 6 values read are the count, two pairs and a lone level, so 2 pairs;
    // 9 values give 4.
    const int pairs = (read - 1) / 2;
    if (pairs > 0)
        NoteRecordReferenceLine(state, NodeLineLoop);
    for (int i = 0; i < pairs; ++i) {
        // Each branch is stored on the level below the cursor; the scanned levels are not stored.
        // The node is stored as read, with no 1-based conversion, and branches past the pairs read
        // keep their old values.
        loop.branchLevel[i] = g_CurrentLevel + 1;
        loop.branchNode[i] = node[i];
    }
    // The count can never exceed the pairs read: a count of 3 with 2 pairs gives 2, and -1 gives
    // 0.
    loop.branchCount = std::clamp(count, 0, pairs);
}

void ReadBranchTo(ReaderState& state)
{
    // BRANCHTO counts only on a node whose record is already a line loop; elsewhere it is ignored.
    if (CurrentNodeBlock().recordKind[g_CurrentNode] != NodeLineLoop)
        return;
    // The link holds the owner and the target's name, not its index, and is queued for resolving
    // later.
    BranchLink link;
    link.ownerLevel = g_CurrentLevel;
    link.ownerNode = g_CurrentNode;
    // %511s reads at most 511 characters and a terminator, which the BufferLineChars buffer must
    // hold.
    char name[BufferLineChars] = {};
    if (ScanLine(AfterFirstWord(state.line), "%511s", name) != 1)
        return;
    // The name is copied into the link at kNameLength, and NoteLongNames is given the chance to
    // record a name that did not fit.
    CopyName(link.target, kNameLength, name);
    NoteLongNames(state);
    state.pendingBranchLinks.push_back(link);
}

namespace {

// Each branch is written as a BRANCHTO line with its node's name, which ReadBranchTo queues by
// name again.
void WriteLineLoop(std::string& out, const NodeBlock&, int, const NodeTypeData* record)
{
    out += "LINELOOP\r\n";
    if (!record)
        return;
    const LineLoopData& loop = record->lineLoop;
    // The count is clamped to kLineLoopBranches, and a branch whose node has no name is left out
    // of the file.
    for (int i = 0; i < std::clamp(loop.branchCount, 0, kLineLoopBranches); ++i)
        if (const std::string name = NodeNameAt(loop.branchLevel[i], loop.branchNode[i]); !name.empty())
            AppendFormatted(out, "BRANCHTO %s\r\n", name.c_str());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void KeepNodeRecordsWithTheirTypes()
{
    // The cursor is saved because RecordOfKind works on it; it is moved to each node that needs a
    // record and put back at the end.
    const int currentLevel = g_CurrentLevel;
    const int currentNode = g_CurrentNode;
    // The jumper count is rebuilt from the types here, replacing the tally ReadJumper kept.
    int jumpers = 0;
    // Levels are numbered from 1 and are walked up to the smaller of the levels allocated and
    // kMaxLevels.
    for (int level = 1; level <= std::min(g_LevelsAllocated, kMaxLevels); ++level) {
        if (!g_NodeBlocks[level])
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        // The node count is clamped so a bad count cannot index past the block.
        for (int node = 0; node < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++node) {
            const int type = b.nodeType[node];
            // Every node of the jumper type is counted, with or without a record.
            jumpers += type == NodeJumper;
            // A SPLIT line reads its outlets and table into the node block and makes no record.
            const int kind = type == NodeSplit ? 0 : NodeTypeRecordKind(type);
            // Types without a record, SPLIT among them, lose any record they held.
            if (kind == 0) {
                FreeNodeTypeData(level, node);
                continue;
            }
            // A record of the right kind is kept as it is, so data already read is never reset.
            if (b.record[node] && b.recordKind[node] == kind)
                continue;
            // RecordOfKind reads the cursor, so it is pointed at this node first.
            g_CurrentLevel = level;
            g_CurrentNode = node;
            const NodeTypeData* record = RecordOfKind(kind);
            // The record's second outlet is the node's, as its line sets both.
            if (record && kind == NodeJumper) {
                b.secondOutletLevel[node] = record->jumper.farLevel;
                b.secondOutletNode[node] = record->jumper.farNode;
            } else if (record && kind == NodeCo2Removal) {
                b.secondOutletLevel[node] = record->co2Removal.receiverLevel;
                b.secondOutletNode[node] = record->co2Removal.receiverNode;
            }
        }
    }
    // The count and the cursor are restored after the walk over all levels.
    g_JumperCount = jumpers;
    g_CurrentLevel = currentLevel;
    g_CurrentNode = currentNode;
}

namespace {

// The writer of each node type, in the order of the type codes; the record it is given is the
// node's record when it is of the type's kind, nullptr otherwise.
struct EquipmentKind {
    // The type code of the entry, which must equal its index in the table.
    int type;
    // The writer, given the node block, the node, and the node's record or nullptr.
    void (*write)(std::string& out, const NodeBlock& b, int node, const NodeTypeData* record);
};

// Indexed by type code in WriteEquipment, so the order here is the order of the codes.
constexpr EquipmentKind kEquipmentKinds[] = {
    {NodeGather, WriteTypeKeyword},    {NodeCompressor, WriteCompressor}, {NodePipeline, WritePipeline},
    {NodeTransfer, WriteTypeKeyword},  {NodeDelivery, WriteTypeKeyword},  {NodeNglPlant, WriteNglPlant},
    {NodeSplit, WriteSplit},           {NodeDpControl, WriteDpControl},   {NodePlatform, WriteTypeKeyword},
    {NodeCo2Removal, WriteCo2Removal}, {NodeLngPlant, WriteTypeKeyword},  {NodeSplitPri, WriteSplitPri},
    {NodeLineLoop, WriteLineLoop},     {NodeRefrPlant, WriteRefrPlant},   {NodeJumper, WriteJumper},
};

// Checked at compile time: each entry's type must equal its index and the table must hold
// kNodeTypeCount entries, so a missing or moved entry stops the build.
consteval bool KindsFollowTheTypes()
{
    for (std::size_t type = 0; type < std::size(kEquipmentKinds); ++type)
        if (kEquipmentKinds[type].type != static_cast<int>(type))
            return false;
    return std::size(kEquipmentKinds) == kNodeTypeCount;
}
static_assert(KindsFollowTheTypes(), "each node type has its writer, in the order of the type codes");

}  // namespace

void WriteEquipment(std::string& out, int level, int node)
{
    // The level's block is dereferenced without a check, so it must be allocated for any node
    // written.
    const NodeBlock& b = *g_NodeBlocks[level];
    const int type = b.nodeType[node];
    // The record is passed only when its kind is the one the node's type calls for; any other
    // record is hidden from the writer.
    const NodeTypeData* record = b.recordKind[node] == NodeTypeRecordKind(type) ? b.record[node] : nullptr;
    // A type code outside the table writes nothing for the node.
    if (type >= 0 && type < kNodeTypeCount)
        kEquipmentKinds[type].write(out, b, node, record);
}
