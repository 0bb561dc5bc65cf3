// The equipment records of a node (compressor, pipeline, jumper, split, NGL and liquids plants,
// dew-point control, CO2 removal, line loop) and the type lines that choose them: their keywords
// read into the node's record, and the lines the writer gives each record.
#include "model/files/network_equipment.h"

#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/node_cursor.h"
#include "model/files/project_keywords.h"
#include "model/files/project_reader.h"
#include "model/files/reader_state.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/object_lookup.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The node's record of `kind`, made (with the kind's defaults) when the node holds none of it.
NodeTypeData* RecordOfKind(int kind)
{
    const int level = g_CurrentLevel;
    const int node = g_CurrentNode;
    if (CurrentNodeBlock().recordKind[node] == kind && CurrentNodeBlock().record[node])
        return CurrentNodeBlock().record[node];
    switch (kind) {
    case NodeSplitPri: return AllocFlowSplitterTypeData(level, node);
    case NodeJumper: return AllocJumperTypeData(level, node);
    case NodeSplit: return AllocSplitterTypeData(level, node);
    default: return AllocNodeTypeData(kind);
    }
}

void SetType(int type) { CurrentNodeBlock().nodeType[g_CurrentNode] = type; }

// The file date (a year and its fraction, as g_FileDate holds it) from which a compressor's or
// pipeline's multiplier above 1 is adjusted on the fly; files written before it are warned about.
constexpr double kMultipliersAdjustableFrom = 1997.3047;

void MultiplierWarning(float multiplier, const char* captionFormat)
{
    if (multiplier <= 1.0f || g_FileDate >= kMultipliersAdjustableFrom)
        return;
    char caption[128];
    std::snprintf(caption, sizeof caption, captionFormat, CurrentNodeName());
    ReaderMessage("This option has changed so these can be adjusted on the fly\nPlease review your data and you may "
                  "need to re-build the performance curves",
                  caption, BoxOk);
}

void ReadCompData(ReaderState& state)
{
    CompressorData& c = RecordOfKind(NodeCompressor)->compressor;
    c.recycleFlag = 0;
    ScanLine(AfterFirstWord(state.line), "%d %f %f %f %f %f %f %f %f %f %f %f %f %f", &c.polytropicModel,
             &c.maxHorsepower, &c.inletTemperature, &c.inletGravity, &c.polytropicEfficiency, &c.adiabaticEfficiency,
             &c.maxCompressionRatio, &c.outletPressureMin, &c.outletPressureStep, &c.outletPressureMax, &c.rateMin,
             &c.rateStep, &c.rateMax, &c.numberInParallel);
    MultiplierWarning(c.numberInParallel, " WARNING !!! node %s has a multiplier > 1 ");
}

void ReadRecycleTab(ReaderState& state)
{
    CompressorData& c = RecordOfKind(NodeCompressor)->compressor;
    c.reserved17[0] = g_CurrentLevel;
    c.reserved17[1] = g_CurrentNode;
    c.recycleRows = ReadTableRows(state, kRecycleRows, [&](const char* line, int n) {
        ScanLine(line, "%f %f", &c.recycleTime[n], &c.recycleVolume[n]);
        return RowResult::Keep;
    });
    c.recycleFlag = 1;  // a table read is a table in use, and is written again
}

void ReadPipeData(ReaderState& state)
{
    PipelineData& p = RecordOfKind(NodePipeline)->pipeline;
    ScanLine(AfterFirstWord(state.line), "%d %f %f %f %f %f %f %f %f %f %f %f %f %f %d", &p.flowEquation,
             &p.insideDiameter, &p.length, &p.elevationChange, &p.roughness, &p.averageTemperature, &p.gasGravity,
             &p.outletPressureMin, &p.outletPressureStep, &p.outletPressureMax, &p.rateMin, &p.rateStep, &p.rateMax,
             &p.numberInParallel, &p.twoPhaseCorrelation);
    MultiplierWarning(p.numberInParallel, "Warning !!!!  Node %s has a multiplier > 1");
}

// The line that set the current node's second outlet, checked when the whole network is known.
void NoteSecondOutletLine(ReaderState& state)
{
    state.secondOutletLines[g_CurrentLevel * kMaxNodesPerLevel + g_CurrentNode] = LineLabel(state);
}

// The line that made the current node's record of `kind` name a node, checked when the whole
// network is known.
void NoteRecordReferenceLine(ReaderState& state, int kind)
{
    state.recordReferenceLines[g_CurrentLevel * kMaxNodesPerLevel + g_CurrentNode] = {kind, LineLabel(state)};
}

void ReadJumper(ReaderState& state)
{
    NoteSecondOutletLine(state);
    SetType(NodeJumper);
    JumperData& j = RecordOfKind(NodeJumper)->jumper;
    int farNode = j.farNode + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %f %f %f %f %f %f %f %f %f %f %f %f %f %d", &j.flowEquation,
             &j.farLevel, &farNode, &j.insideDiameter, &j.length, &j.elevationChange, &j.roughness,
             &j.averageTemperature, &j.gasGravity, &j.outletPressureMin, &j.outletPressureStep, &j.outletPressureMax,
             &j.rateMin, &j.rateStep2, &j.rateMax, &j.numberInParallel, &j.twoPhaseCorrelation);
    StoreZeroBased(farNode, j.farNode);
    CurrentNodeBlock().secondOutletLevel[g_CurrentNode] = j.farLevel;
    CurrentNodeBlock().secondOutletNode[g_CurrentNode] = j.farNode;
    ++g_JumperCount;
}

void ReadNglPlant(ReaderState& state)
{
    SetType(NodeNglPlant);
    NglPlantData& p = RecordOfKind(NodeNglPlant)->nglPlant;
    NoteRecordReferenceLine(state, NodeNglPlant);
    ScanLine(AfterFirstWord(state.line), "%f %f %f %f %f %f %d %d", &p.residueBtu, &p.fixedGasUse, &p.variableGasUse[0],
             &p.variableGasUse[1], &p.variableGasUse[2], &p.variableGasUse[3], &p.fuelLevel, &p.fuelNode);
}

void ReadPlantEffTab(ReaderState& state)
{
    if (CurrentNodeBlock().recordKind[g_CurrentNode] != NodeNglPlant)
        g_LiquidYieldSwitch = 1;
    NglPlantData& p = RecordOfKind(NodeNglPlant)->nglPlant;
    p.efficiencyRate[0] = 0.0f;
    p.efficiency[0] = 0.0f;
    const int rows = ReadTableRows(state, kPlantEfficiencyRows - 1, [&](const char* line, int n) {
        ScanLine(line, "%f %f", &p.efficiencyRate[n + 1], &p.efficiency[n + 1]);
        return RowResult::Keep;
    });
    p.reserved2 = rows + 1;
}

// Equipment whose words 0 and 1 name the owning node: the cursor is the owner, whatever the file
// says, so a renumbered level keeps its records right.
template <typename Record>
void OwnedBy(Record& record)
{
    record.level = g_CurrentLevel;
    record.node = g_CurrentNode;
}

void ReadDewData(ReaderState& state)
{
    DewPointData& d = RecordOfKind(NodeDpControl)->dewPoint;
    NoteRecordReferenceLine(state, NodeDpControl);
    int yield = d.yieldSwitch + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %d %f %f %f %f %f %f %f %f", &d.level, &d.node, &d.productLevel,
             &d.productNode, &yield, &d.richBypassPercent, &d.bypassHeatingValue, &d.secondBypassPercent,
             &d.leanHeatingValue, &d.residueSplitPercent, &d.residueSplitHeatingValue, &d.c3ToSplit, &d.c4ToSplit);
    StoreZeroBased(yield, d.yieldSwitch);
    OwnedBy(d);
}

void ReadCo2Removal(ReaderState& state)
{
    NoteSecondOutletLine(state);
    SetType(NodeCo2Removal);
    Co2RemovalData& c = RecordOfKind(NodeCo2Removal)->co2Removal;
    int receiver = c.receiverNode + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %f", &c.level, &c.node, &c.receiverLevel, &receiver,
             &c.maxCo2Percent);
    StoreZeroBased(receiver, c.receiverNode);
    OwnedBy(c);
    CurrentNodeBlock().secondOutletLevel[g_CurrentNode] = c.receiverLevel;
    CurrentNodeBlock().secondOutletNode[g_CurrentNode] = c.receiverNode;
}

void ReadSplitPri(ReaderState& state)
{
    NoteSecondOutletLine(state);
    SetType(NodeSplitPri);
    SplitterData& s = RecordOfKind(NodeSplitPri)->splitter;
    NodeBlock& b = CurrentNodeBlock();
    int mode3 = s.mode3 + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %d %d %d %d %f %f", &b.secondOutletLevel[g_CurrentNode],
             &b.secondOutletNode[g_CurrentNode], &s.mode2, &mode3, &s.level, &s.node, &s.flowSplitter, &s.mode5,
             &s.value6, &s.value7);
    StoreZeroBased(mode3, s.mode3);
    OwnedBy(s);
}

void ReadRefrPlant(ReaderState& state)
{
    SetType(NodeRefrPlant);
    LiquidsRemovalData& l = RecordOfKind(NodeRefrPlant)->liquidsRemoval;
    NoteRecordReferenceLine(state, NodeRefrPlant);
    int receiver = l.receiverNode + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %f %f", &l.level, &l.node, &l.receiverLevel, &receiver,
             &l.passHeatingValue, &l.incrementalYield);
    StoreZeroBased(receiver, l.receiverNode);
    OwnedBy(l);
}

void ReadLineLoop(ReaderState& state)
{
    SetType(NodeLineLoop);
    LineLoopData& loop = RecordOfKind(NodeLineLoop)->lineLoop;
    int count = 0;
    int level[4] = {}, node[4] = {};
    const int read = ScanLine(AfterFirstWord(state.line), "%d %d %d %d %d %d %d %d %d", &count, &level[0], &node[0],
                              &level[1], &node[1], &level[2], &node[2], &level[3], &node[3]);
    if (read < 1)
        return;
    const int pairs = (read - 1) / 2;
    if (pairs > 0)
        NoteRecordReferenceLine(state, NodeLineLoop);
    for (int i = 0; i < pairs; ++i) {
        loop.branchLevel[i] = g_CurrentLevel + 1;
        loop.branchNode[i] = node[i];
    }
    loop.branchCount = std::clamp(count, 0, pairs);
}

void ReadBranchTo(ReaderState& state)
{
    if (CurrentNodeBlock().recordKind[g_CurrentNode] != NodeLineLoop)
        return;
    BranchLink link;
    link.ownerLevel = g_CurrentLevel;
    link.ownerNode = g_CurrentNode;
    char name[BufferLineChars] = {};
    if (ScanLine(AfterFirstWord(state.line), "%511s", name) != 1)
        return;
    CopyName(link.target, kNameLength, name);
    NoteLongNames(state);
    state.pendingBranchLinks.push_back(link);
}

void ReadNodeType(ReaderState& state)
{
    int type = -1;
    if (ScanLine(AfterFirstWord(state.line), "%d", &type) != 1)
        return;
    if (type < 0 || type >= kNodeTypeCount) {
        ReaderMessage("NODETYPE " + std::to_string(type) + " of node " + CurrentNodeName()
                          + " is no node type; it is ignored.",
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
        return;
    }
    SetType(type);
    if (const int kind = NodeTypeRecordKind(type); kind != 0)
        RecordOfKind(kind);
    if (type == NodeNglPlant)
        g_LiquidYieldSwitch = 1;
}

void ReadSplitTab(ReaderState& state)
{
    NodeBlock& b = CurrentNodeBlock();
    const int node = g_CurrentNode;
    b.splitRows[node] = ReadTableRows(state, kMaxSplitRows, [&](const char* line, int n) {
        ScanLine(line, "%f %f", &b.splitTime[node][n], &b.splitVolume[node][n]);
        return RowResult::Keep;
    });
}

// The equipment keywords followed by a table, which is read past when the keyword has no node.
bool IsEquipmentTableKeyword(int keyword)
{
    return keyword == KeyRecycleTab || keyword == KeyPlantEffTab || keyword == KeySplitTab;
}

}  // namespace

bool ReadEquipmentKeyword(ReaderState& state, int keyword)
{
    switch (keyword) {
    case KeyNodeType:
    case KeyCompressor:
    case KeyPipeline:
    case KeyDpControl:
    case KeySplit:
    case KeySplitTab:
    case KeyCompData:
    case KeyRecycleTab:
    case KeyPipeData:
    case KeyJumper:
    case KeyNglPlant:
    case KeyPlantEffTab:
    case KeyDewData:
    case KeyCo2Removal:
    case KeySplitPri:
    case KeyRefrPlant:
    case KeyLineLoop:
    case KeyBranchTo: break;
    default: return false;
    }
    if (!HasNode(state, keyword)) {
        if (IsEquipmentTableKeyword(keyword))
            SkipTable(state);
        return true;
    }
    switch (keyword) {
    case KeyNodeType: ReadNodeType(state); break;
    case KeyCompressor:
        SetType(NodeCompressor);
        RecordOfKind(NodeCompressor);
        break;
    case KeyPipeline:
        SetType(NodePipeline);
        RecordOfKind(NodePipeline);
        break;
    case KeyDpControl:
        SetType(NodeDpControl);
        RecordOfKind(NodeDpControl);
        break;
    case KeySplit: {
        NodeBlock& b = CurrentNodeBlock();
        const int node = g_CurrentNode;
        NoteSecondOutletLine(state);
        ScanLine(AfterFirstWord(state.line), "%d %d", &b.secondOutletLevel[node], &b.secondOutletNode[node]);
        SetType(NodeSplit);
        break;
    }
    case KeySplitTab: ReadSplitTab(state); break;
    case KeyCompData: ReadCompData(state); break;
    case KeyRecycleTab: ReadRecycleTab(state); break;
    case KeyPipeData: ReadPipeData(state); break;
    case KeyJumper: ReadJumper(state); break;
    case KeyNglPlant: ReadNglPlant(state); break;
    case KeyPlantEffTab: ReadPlantEffTab(state); break;
    case KeyDewData: ReadDewData(state); break;
    case KeyCo2Removal: ReadCo2Removal(state); break;
    case KeySplitPri: ReadSplitPri(state); break;
    case KeyRefrPlant: ReadRefrPlant(state); break;
    case KeyLineLoop: ReadLineLoop(state); break;
    case KeyBranchTo: ReadBranchTo(state); break;
    default: break;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

namespace {

void WriteSplitTable(std::string& out, const NodeBlock& b, int node)
{
    out += "SPLITTAB\r\nTIME\tDIVERTEDVOLUME\r\n";
    for (int row = 0; row < std::clamp(b.splitRows[node], 0, kMaxSplitRows); ++row)
        AppendFormatted(out, "  %10.3Ff\t%10.3Ff\r\n", D(b.splitTime[node][row]), D(b.splitVolume[node][row]));
}

}  // namespace

void WriteEquipment(std::string& out, int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const int type = b.nodeType[node];
    const NodeTypeData* record = b.recordKind[node] == NodeTypeRecordKind(type) ? b.record[node] : nullptr;
    switch (type) {
    case NodeGather:
    case NodeTransfer:
    case NodeDelivery:
    case NodePlatform:
    case NodeLngPlant: AppendFormatted(out, "%s\r\n", std::string(NodeTypeKeyword(type)).c_str()); break;
    case NodeCompressor:
        out += "COMPRESSOR\r\n";
        if (record) {
            const CompressorData& c = record->compressor;
            AppendFormatted(
                out,
                "COMPDATA %2Fd %7.0Ff %8.1Ff %6.4Ff %6.4Ff %6.4Ff %5.2Ff %7.1Ff %7.1Ff %7.1Ff %8.3Ff %8.3Ff "
                "%8.3Ff %6.1Ff\r\n",
                c.polytropicModel, D(c.maxHorsepower), D(c.inletTemperature), D(c.inletGravity),
                D(c.polytropicEfficiency), D(c.adiabaticEfficiency), D(c.maxCompressionRatio), D(c.outletPressureMin),
                D(c.outletPressureStep), D(c.outletPressureMax), D(c.rateMin), D(c.rateStep), D(c.rateMax),
                D(c.numberInParallel));
            if (c.recycleFlag == 1) {
                out += "RECYCLETAB\r\nTIME\tVOLUME\r\n";
                for (int row = 0; row < std::clamp(c.recycleRows, 0, kRecycleRows); ++row)
                    AppendFormatted(out, "  %10.1Ff\t%10.3Ff\r\n", D(c.recycleTime[row]), D(c.recycleVolume[row]));
            }
        }
        break;
    case NodePipeline:
        out += "PIPELINE\r\n";
        if (record) {
            const PipelineData& p = record->pipeline;
            AppendFormatted(out, "PIPEDATA %2Fd %s %s %s %s %s %s %s %s %s %s %s %s %s %4d\r\n", p.flowEquation,
                            KeptFixed(p.insideDiameter, 7, 3).c_str(), KeptFixed(p.length, 8, 0).c_str(),
                            KeptFixed(p.elevationChange, 8, 0).c_str(), KeptFixed(p.roughness, 7, 5).c_str(),
                            KeptFixed(p.averageTemperature, 6, 0).c_str(), KeptFixed(p.gasGravity, 5, 3).c_str(),
                            KeptFixed(p.outletPressureMin, 7, 1).c_str(), KeptFixed(p.outletPressureStep, 7, 1).c_str(),
                            KeptFixed(p.outletPressureMax, 7, 1).c_str(), KeptFixed(p.rateMin, 8, 3).c_str(),
                            KeptFixed(p.rateStep, 8, 3).c_str(), KeptFixed(p.rateMax, 8, 3).c_str(),
                            KeptFixed(p.numberInParallel, 6, 1).c_str(), p.twoPhaseCorrelation);
        }
        break;
    case NodeNglPlant:
        if (record) {
            const NglPlantData& p = record->nglPlant;
            AppendFormatted(out, "NGLPLANT\t%8.0Ff\t%10.3Ff\t%10.3Ff\t%10.3Ff\t%10.3Ff\t%10.3Ff\t%2Fd\t%2Fd\r\n",
                            D(p.residueBtu), D(p.fixedGasUse), D(p.variableGasUse[0]), D(p.variableGasUse[1]),
                            D(p.variableGasUse[2]), D(p.variableGasUse[3]), p.fuelLevel, p.fuelNode);
            // The table's header reads back as row 0, so a plant without a table gets none.
            if (p.reserved2 > 0) {
                out += "PLANTEFFTAB\r\nRATE\t     EFF(DECIMAL)\r\n";
                for (int row = 1; row < std::min(p.reserved2, kPlantEfficiencyRows); ++row)
                    AppendFormatted(out, " %10.1Ff\t%10.5Ff\r\n", D(p.efficiencyRate[row]), D(p.efficiency[row]));
            }
            AppendFormatted(out, "RESIDUEBTU \t%10Ff\r\n", D(p.residueBtu));
        } else {
            out += "NODETYPE " + std::to_string(NodeNglPlant) + "\r\n";
        }
        break;
    case NodeSplit:
        AppendFormatted(out, "SPLIT\t%10Fd\t%10Fd\r\n", b.secondOutletLevel[node], b.secondOutletNode[node]);
        WriteSplitTable(out, b, node);
        break;
    case NodeDpControl:
        out += "DPCONTROL\r\n";
        if (record) {
            const DewPointData& d = record->dewPoint;
            AppendFormatted(
                out, "DEWDATA %2Fd %2Fd %2Fd %2Fd %2Fd %6.2Ff %6.0Ff %8.2Ff %8.2Ff %8.2Ff %8.2Ff %6.2Ff %6.1Ff\r\n",
                d.level, d.node, d.productLevel, d.productNode, d.yieldSwitch + 1, D(d.richBypassPercent),
                D(d.bypassHeatingValue), D(d.secondBypassPercent), D(d.leanHeatingValue), D(d.residueSplitPercent),
                D(d.residueSplitHeatingValue), D(d.c3ToSplit), D(d.c4ToSplit));
        }
        break;
    case NodeCo2Removal:
        if (record) {
            const Co2RemovalData& c = record->co2Removal;
            AppendFormatted(out, "CO2REMOVAL %2Fd %2Fd %2Fd %2Fd %lf\r\n", c.level, c.node, c.receiverLevel,
                            c.receiverNode + 1, D(c.maxCo2Percent));
        } else {
            out += "CO2REMOVAL\r\n";
        }
        break;
    case NodeSplitPri:
        AppendFormatted(out, "SPLITPRI\t%10Fd\t%10Fd", b.secondOutletLevel[node], b.secondOutletNode[node]);
        if (record) {
            const SplitterData& s = record->splitter;
            AppendFormatted(out, " %2Fd %2Fd %2Fd %2Fd %2Fd %2Fd %8.3Ff %6.4Ff\r\n", s.mode2, s.mode3 + 1, s.level,
                            s.node, s.flowSplitter, s.mode5, D(s.value6), D(s.value7));
        } else {
            out += "\r\n";
        }
        WriteSplitTable(out, b, node);
        break;
    case NodeLineLoop:
        out += "LINELOOP\r\n";
        if (record) {
            const LineLoopData& loop = record->lineLoop;
            for (int i = 0; i < std::clamp(loop.branchCount, 0, kLineLoopBranches); ++i)
                if (const std::string name = NodeNameAt(loop.branchLevel[i], loop.branchNode[i]); !name.empty())
                    AppendFormatted(out, "BRANCHTO %s\r\n", name.c_str());
        }
        break;
    case NodeRefrPlant:
        out += "REFRPLANT  ";
        if (record) {
            const LiquidsRemovalData& l = record->liquidsRemoval;
            AppendFormatted(out, "%2Fd %2Fd %2Fd %2Fd %6.2Ff %8.2Ff\r\n", l.level, l.node, l.receiverLevel,
                            l.receiverNode + 1, D(l.passHeatingValue), D(l.incrementalYield));
        } else {
            out += "\r\n";
        }
        break;
    case NodeJumper:
        if (record) {
            const JumperData& j = record->jumper;
            AppendFormatted(out, "JUMPER %2Fd %2Fd %2Fd %s %s %s %s %s %s %s %s %s %s %s %s %s %4d\r\n", j.flowEquation,
                            j.farLevel, j.farNode + 1, KeptFixed(j.insideDiameter, 7, 3).c_str(),
                            KeptFixed(j.length, 8, 0).c_str(), KeptFixed(j.elevationChange, 8, 0).c_str(),
                            KeptFixed(j.roughness, 7, 5).c_str(), KeptFixed(j.averageTemperature, 6, 0).c_str(),
                            KeptFixed(j.gasGravity, 5, 3).c_str(), KeptFixed(j.outletPressureMin, 7, 1).c_str(),
                            KeptFixed(j.outletPressureStep, 7, 1).c_str(), KeptFixed(j.outletPressureMax, 7, 1).c_str(),
                            KeptFixed(j.rateMin, 8, 3).c_str(), KeptFixed(j.rateStep2, 8, 3).c_str(),
                            KeptFixed(j.rateMax, 8, 3).c_str(), KeptFixed(j.numberInParallel, 6, 1).c_str(),
                            j.twoPhaseCorrelation);
        } else {
            out += "NODETYPE " + std::to_string(NodeJumper) + "\r\n";
        }
        break;
    default: break;
    }
}
