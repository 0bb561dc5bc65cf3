// The network keywords (levels, nodes, curves and equipment records) with rules of their own, the
// resolution of the network's links by name after a read, and the nodes' lines in the writer.
#include "model/files/keyword_table.h"
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/project_reader.h"
#include "model/files/reader_state.h"
#include "model/files/section_writers.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/store/object_lookup.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/store/store_hooks.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

NodeBlock& Block()
{
    return *g_NodeBlocks[g_CurrentLevel];
}

const char* NodeName()
{
    return Block().name[g_CurrentNode];
}

// The node's record of `kind`, made (with the kind's defaults) when the node holds none of it.
NodeTypeData* RecordOfKind(int kind)
{
    const int level = g_CurrentLevel;
    const int node = g_CurrentNode;
    if (Block().recordKind[node] == kind && Block().record[node])
        return Block().record[node];
    switch (kind) {
    case NodeSplitPri: return AllocFlowSplitterTypeData(level, node);
    case NodeJumper: return AllocJumperTypeData(level, node);
    case NodeSplit: return AllocSplitterTypeData(level, node);
    default: return AllocNodeTypeData(kind);
    }
}

void SetType(int type)
{
    Block().nodeType[g_CurrentNode] = type;
}

void ReadGrpName(ReaderState& state)
{
    if (state.entity == ReadEntity::Reservoir || !state.reservoirFinished) {
        if (!state.reservoirFinished)
            FinishReservoir(state);
        if (auto update = CurrentStoreHooks().updateReservoirPressures)
            update();
        if (g_ReservoirCount > 0)
            g_CurrentReservoir = 0;
    }
    state.entity = ReadEntity::Node;
    if (g_CurrentLevel == 0)
        StartLevel(state, 1);
    FinishNodeCurves();
    g_CurrentNode = -1;
    state.skipCurveTable = false;
    if (state.levelRefused) {
        state.nodeRefused = true;
        return;
    }
    const int level = g_CurrentLevel;
    if (g_NodeCounts[level] >= kMaxNodesPerLevel) {
        if (!state.nodeLimitWarned)
            ReaderMessage("The Maximum Number of nodes in the group have been reached", "Korvane Error",
                          BoxOk | BoxIconError);
        state.nodeLimitWarned = true;
        state.nodeRefused = true;
        return;
    }
    state.nodeRefused = false;
    g_CurrentNode = g_NodeCounts[level]++;
    g_CurrentNodeCurve = -1;
    char name[BufferLineChars] = {};
    ScanLine(AfterFirstWord(state.line), "%511s", name);
    char* field = Block().name[g_CurrentNode];
    CopyName(field, kNameLength, name);
    MakeUniqueNodeName(state, field);
    Block().ignoreDp[g_CurrentNode] = 0;
}

void ReadPrsOut(ReaderState& state)
{
    const int node = g_CurrentNode;
    NodeCurveMain& main = *g_NodeCurveMain[g_CurrentLevel];
    float key = 0.0f;
    ScanLine(AfterFirstWord(state.line), "%f", &key);
    if (main.curveCount[node] >= kMaxCurves) {
        state.skipCurveTable = true;
        char text[400];
        std::snprintf(text, sizeof text,
                      "You have provided too many node performance curves for\n%s at level %2d node %2d starting at "
                      "outprs %f\nPlease reduce the # of Curves in the file and re-load the project\n",
                      NodeName(), g_CurrentLevel, node, static_cast<double>(main.prsOut[node][kMaxCurves - 1]));
        ReaderMessage(text, "Data Input Error", BoxOk);
        return;
    }
    state.skipCurveTable = false;
    g_CurrentNodeCurve = main.curveCount[node];
    main.prsOut[node][g_CurrentNodeCurve] = key;
    main.pointCount[node][g_CurrentNodeCurve] = 0;
    main.curveCount[node] = g_CurrentNodeCurve + 1;
}

void DropCurve(int node, int curve)
{
    NodeCurveMain& main = *g_NodeCurveMain[g_CurrentLevel];
    main.pointCount[node][curve] = 0;
    if (main.curveCount[node] == curve + 1)
        main.curveCount[node] = curve;
    g_CurrentNodeCurve = -1;
}

void ReadPerformanceTab(ReaderState& state)
{
    if (state.skipCurveTable || g_CurrentNodeCurve < 0) {
        if (!state.skipCurveTable)
            WarnBeforeOwner(state, KeyPerformanceTab, "PRSOUT");
        SkipTable(state);
        return;
    }
    const int node = g_CurrentNode;
    const int curve = g_CurrentNodeCurve;
    NodeCurveMain& main = *g_NodeCurveMain[g_CurrentLevel];
    float* rate = main.rate[node][curve];
    float* inlet = g_NodeCurvePressures[g_CurrentLevel]->inletPrs[node][curve];
    bool emptyFirstRow = false;
    int rows = ReadTableRows(state, kMaxCurvePoints, [&](const char* line, int n) {
        float p = 0.0f, q = 0.0f;
        if (ScanLine(line, "%f %f", &p, &q) < 2 && n == 0) {
            emptyFirstRow = true;
            return RowResult::EndConsumed;
        }
        if (n > 0 && p == inlet[n - 1] && q == rate[n - 1])
            return RowResult::Skip;
        inlet[n] = p;
        rate[n] = q;
        return RowResult::Keep;
    });
    if (rows == 0 && !state.reuseLine && state.word[0] == '\0')
        emptyFirstRow = true;
    if (emptyFirstRow) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "There is missing performance data inside your file\n%s at level %2d node %2d starting at "
                      "outprs %f\nthe project will continue to read but please review this node\n",
                      NodeName(), g_CurrentLevel, node, static_cast<double>(main.prsOut[node][curve]));
        ReaderMessage(text, "Data Input Error", BoxOk);
        DropCurve(node, curve);
        return;
    }
    if (rows == 0) {
        DropCurve(node, curve);
        return;
    }
    const float key = main.prsOut[node][curve];
    if (rows < kMaxCurvePoints && inlet[rows - 1] > key && rate[rows - 1] != 0.0f) {
        inlet[rows] = key;
        rate[rows] = 0.0f;
        ++rows;
    }
    main.pointCount[node][curve] = rows;
    if (auto sort = CurrentStoreHooks().sortPointsDescending)
        sort(rate, inlet, rows);
}

// The file date (a year and its fraction, as g_FileDate holds it) from which a compressor's or
// pipeline's multiplier above 1 is adjusted on the fly; files written before it are warned about.
constexpr double kMultipliersAdjustableFrom = 1997.3047;

void MultiplierWarning(float multiplier, const char* captionFormat)
{
    if (multiplier <= 1.0f || g_FileDate >= kMultipliersAdjustableFrom)
        return;
    char caption[128];
    std::snprintf(caption, sizeof caption, captionFormat, NodeName());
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
                &j.averageTemperature, &j.gasGravity, &j.outletPressureMin, &j.outletPressureStep,
                &j.outletPressureMax, &j.rateMin, &j.rateStep2, &j.rateMax, &j.numberInParallel,
                &j.twoPhaseCorrelation);
    j.farNode = farNode - 1;
    Block().secondOutletLevel[g_CurrentNode] = j.farLevel;
    Block().secondOutletNode[g_CurrentNode] = j.farNode;
    ++g_JumperCount;
}

void ReadNglPlant(ReaderState& state)
{
    SetType(NodeNglPlant);
    NglPlantData& p = RecordOfKind(NodeNglPlant)->nglPlant;
    NoteRecordReferenceLine(state, NodeNglPlant);
    ScanLine(AfterFirstWord(state.line), "%f %f %f %f %f %f %d %d", &p.residueBtu, &p.fixedGasUse,
                &p.variableGasUse[0], &p.variableGasUse[1], &p.variableGasUse[2], &p.variableGasUse[3], &p.fuelLevel,
                &p.fuelNode);
}

void ReadPlantEffTab(ReaderState& state)
{
    if (Block().recordKind[g_CurrentNode] != NodeNglPlant)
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
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %d %f %f %f %f %f %f %f %f", &d.level, &d.node,
                &d.productLevel, &d.productNode, &yield, &d.richBypassPercent, &d.bypassHeatingValue,
                &d.secondBypassPercent, &d.leanHeatingValue, &d.residueSplitPercent, &d.residueSplitHeatingValue,
                &d.c3ToSplit, &d.c4ToSplit);
    d.yieldSwitch = yield - 1;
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
    c.receiverNode = receiver - 1;
    OwnedBy(c);
    Block().secondOutletLevel[g_CurrentNode] = c.receiverLevel;
    Block().secondOutletNode[g_CurrentNode] = c.receiverNode;
}

void ReadSplitPri(ReaderState& state)
{
    NoteSecondOutletLine(state);
    SetType(NodeSplitPri);
    SplitterData& s = RecordOfKind(NodeSplitPri)->splitter;
    NodeBlock& b = Block();
    int mode3 = s.mode3 + 1;
    ScanLine(AfterFirstWord(state.line), "%d %d %d %d %d %d %d %d %f %f", &b.secondOutletLevel[g_CurrentNode],
                &b.secondOutletNode[g_CurrentNode], &s.mode2, &mode3, &s.level, &s.node, &s.flowSplitter, &s.mode5,
                &s.value6, &s.value7);
    s.mode3 = mode3 - 1;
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
    l.receiverNode = receiver - 1;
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
    if (Block().recordKind[g_CurrentNode] != NodeLineLoop)
        return;
    BranchLink link;
    link.ownerLevel = g_CurrentLevel;
    link.ownerNode = g_CurrentNode;
    char name[BufferLineChars] = {};
    if (ScanLine(AfterFirstWord(state.line), "%511s", name) != 1)
        return;
    CopyName(link.target, kNameLength, name);
    state.pendingBranchLinks.push_back(link);
}

void ReadNodeType(ReaderState& state)
{
    int type = -1;
    if (ScanLine(AfterFirstWord(state.line), "%d", &type) != 1)
        return;
    if (type < 0 || type >= kNodeTypeCount) {
        ReaderMessage("NODETYPE " + std::to_string(type) + " of node " + NodeName() + " is no node type; it is ignored.",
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
    NodeBlock& b = Block();
    const int node = g_CurrentNode;
    b.splitRows[node] = ReadTableRows(state, kMaxSplitRows, [&](const char* line, int n) {
        ScanLine(line, "%f %f", &b.splitTime[node][n], &b.splitVolume[node][n]);
        return RowResult::Keep;
    });
}

// The older level switches of the keyword table, reached only by importers calling by index.
int OldLevelNumber(int keyword)
{
    switch (keyword) {
    case KeyGrpLevel1: return 1;
    case KeyGrpLevel2: return 2;
    case KeyGrpLevel3: return 3;
    case KeyGrpLevel4: return 4;
    case KeyGrpLevel5: return 5;
    case KeyGrpLevel6: return 6;
    case KeyGrpLevel7: return 7;
    case KeyGrpLevel: return g_CurrentLevel + 1;
    default: return keyword >= KeyGrpLevel8 && keyword <= KeyGrpLevel15 ? keyword - KeyGrpLevel8 + 8 : 0;
    }
}

bool IsTableKeyword(int keyword)
{
    return keyword == KeyPerformanceTab || keyword == KeyRecycleTab || keyword == KeyPlantEffTab
           || keyword == KeySplitTab;
}

} // namespace

void StartLevel(ReaderState& state, int level)
{
    if (level > 1)
        FinishNodeCurves();
    if (level != g_CurrentLevel + 1) {
        ReaderMessage("It appears you have nonconsecutive levels.  Please\nuse consecutive levels until this feature is "
                      "implemented.\nKorvane will automatically fix your data.\n",
                      "Open Error", BoxOk | BoxIconInformation);
        level = g_CurrentLevel + 1;
    }
    g_CurrentNode = -1;
    g_CurrentNodeCurve = 0;
    if (level > kMaxLevels) {
        if (!state.levelRefused)
            ReaderMessage("The network holds at most 19 levels.\nThe nodes of the levels after level 19 are not read.",
                          "Korvane Error", BoxOk | BoxIconError);
        state.levelRefused = true;
        return;
    }
    state.levelRefused = false;
    state.nodeRefused = false;
    state.nodeLimitWarned = false;
    const bool fresh = level > g_LevelsAllocated;
    if (level > 2 || fresh)
        EnsureLevelAllocated(level);
    if (fresh)
        DefaultLevel(level);
    g_CurrentLevel = level;
    g_LevelActive[level] = 1;
    g_LevelCount = level;
}

void FinishNodeCurves()
{
    const int level = g_CurrentLevel;
    const int node = g_CurrentNode;
    if (!IsNodeSlot(level, node) || node >= g_NodeCounts[level])
        return;
    if (g_NodeCurveMain[level]->curveCount[node] >= 1 && g_NodeBlocks[level]->initPrsOut[node] != 0.0f)
        SortNodeCurves(level, node);
}

bool ReadNetworkKeyword(ReaderState& state, int keyword)
{
    if (keyword == KeyGrpName) {
        ReadGrpName(state);
        return true;
    }
    if (const int level = OldLevelNumber(keyword); level > 0) {
        StartLevel(state, level);
        return true;
    }
    switch (keyword) {
    case KeyNodeAsgnGrp: case KeyNodeType: case KeyCompressor: case KeyPipeline: case KeyDpControl: case KeySplit:
    case KeySplitTab: case KeyPrsOut: case KeyPerformanceTab: case KeyEnd: case KeyNodeXyLoc: case KeyCompData:
    case KeyRecycleTab: case KeyPipeData: case KeyJumper: case KeyNglPlant: case KeyPlantEffTab: case KeyDewData:
    case KeyCo2Removal: case KeySplitPri: case KeyRefrPlant: case KeyLineLoop: case KeyBranchTo: break;
    case KeyUseDnstrmPrs:
    case KeyLinkTo: break;  // the well section has taken those of wells
    default: return false;
    }
    if (keyword == KeyEnd) {
        FinishNodeCurves();
        return true;
    }
    if (!HasNode(state, keyword)) {
        if (IsTableKeyword(keyword))
            SkipTable(state);
        return true;
    }
    NodeBlock& b = Block();
    const int node = g_CurrentNode;
    switch (keyword) {
    case KeyNodeAsgnGrp: {
        int target = 0;
        if (ScanLine(AfterFirstWord(state.line), "%d", &target) == 1) {
            b.flowToLevel[node] = g_CurrentLevel + 1;
            b.flowToNode[node] = target - 1;
        }
        break;
    }
    case KeyLinkTo: {
        char name[BufferLineChars] = {};
        char* entry = state.nodeLinkName(g_CurrentLevel, node);
        std::memset(entry, 0, kNameLength);
        if (ScanLine(AfterFirstWord(state.line), "%511s", name) == 1)
            CopyName(entry, kNameLength, name);
        break;
    }
    case KeyUseDnstrmPrs: b.useDnstrmPrs[node] = 1; break;
    case KeyNodeType: ReadNodeType(state); break;
    case KeyCompressor: SetType(NodeCompressor); RecordOfKind(NodeCompressor); break;
    case KeyPipeline: SetType(NodePipeline); RecordOfKind(NodePipeline); break;
    case KeyDpControl: SetType(NodeDpControl); RecordOfKind(NodeDpControl); break;
    case KeySplit:
        NoteSecondOutletLine(state);
        ScanLine(AfterFirstWord(state.line), "%d %d", &b.secondOutletLevel[node], &b.secondOutletNode[node]);
        SetType(NodeSplit);
        break;
    case KeySplitTab: ReadSplitTab(state); break;
    case KeyPrsOut: ReadPrsOut(state); break;
    case KeyPerformanceTab: ReadPerformanceTab(state); break;
    case KeyNodeXyLoc:
        ScanLine(AfterFirstWord(state.line), "%f %f", &b.x[node], &b.y[node]);
        ClampXYLocation(&b.x[node], &b.y[node]);
        break;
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

struct NodeRef {
    int level;
    int node;
};

// Every node in use by name; the first of a name wins, as the look-up by name finds it.
std::unordered_map<std::string, NodeRef> NodesByName()
{
    std::unordered_map<std::string, NodeRef> nodes;
    for (int level = 1; level <= std::min(g_LevelCount, kMaxLevels); ++level) {
        if (!g_NodeBlocks[level])
            continue;
        for (int node = 0; node < g_NodeCounts[level]; ++node) {
            const char* name = g_NodeBlocks[level]->name[node];
            nodes.emplace(std::string(name, strnlen(name, kNameLength - 1)), NodeRef{level, node});
        }
    }
    return nodes;
}

const NodeRef* Find(const std::unordered_map<std::string, NodeRef>& nodes, const char* name)
{
    auto found = nodes.find(name);
    return found == nodes.end() ? nullptr : &found->second;
}

} // namespace

namespace {

std::string NodeLabel(const NodeBlock& b, int node)
{
    return "(node " + std::string(b.name[node], strnlen(b.name[node], kNameLength - 1)) + ")";
}

bool HasSecondOutletLine(int type)
{
    return type == NodeSplit || type == NodeSplitPri || type == NodeJumper || type == NodeCo2Removal;
}

// No second outlet: level 0 names no node, and node -1 no well either (a split without a
// second-outlet level hands its diverted gas to the well it names; here there is none).
void ClearSecondOutlet(int level, int node)
{
    NodeBlock& b = *g_NodeBlocks[level];
    b.secondOutletLevel[node] = 0;
    b.secondOutletNode[node] = -1;
    NodeTypeData* record = b.record[node];
    if (record && b.recordKind[node] == NodeJumper) {
        record->jumper.farLevel = 0;
        record->jumper.farNode = -1;
    } else if (record && b.recordKind[node] == NodeCo2Removal) {
        record->co2Removal.receiverLevel = 0;
        record->co2Removal.receiverNode = -1;
    }
}

void CheckSecondOutlets(ReaderState& state)
{
    for (const auto& [cell, line] : state.secondOutletLines) {
        const int level = cell / kMaxNodesPerLevel;
        const int node = cell % kMaxNodesPerLevel;
        if (!IsNodeInUse(level, node) || !HasSecondOutletLine(g_NodeBlocks[level]->nodeType[node]))
            continue;  // a later type line made it a node without a second outlet
        const NodeBlock& b = *g_NodeBlocks[level];
        // Level 0 is no node: no second outlet, or a split's well (checked as the split runs).
        if (b.secondOutletLevel[node] == 0 || IsNodeInUse(b.secondOutletLevel[node], b.secondOutletNode[node]))
            continue;
        state.refused.note(RefusedInput::Reference, line + " " + NodeLabel(b, node));
        ClearSecondOutlet(level, node);
    }
}

// The node an equipment record names, and what it holds when it names none. Level 0 is no node
// for each of them: a new record holds it, and the network links nothing to it.
struct RecordLink {
    std::int32_t* level;
    std::int32_t* node;
    std::int32_t noneNode;  // kept beside level 0: -1 for a liquids plant's receiver, which becomes
                            // its second outlet and is written from 1 (a cleared second outlet, saved
                            // as 0 and read back as -1); 0, as a new record holds, for the others
};

RecordLink LinkOfRecord(NodeTypeData& record, int kind)
{
    switch (kind) {
    case NodeRefrPlant: return {&record.liquidsRemoval.receiverLevel, &record.liquidsRemoval.receiverNode, -1};
    case NodeDpControl: return {&record.dewPoint.productLevel, &record.dewPoint.productNode, 0};
    case NodeNglPlant: return {&record.nglPlant.fuelLevel, &record.nglPlant.fuelNode, 0};
    default: return {nullptr, nullptr, 0};
    }
}

// Drops the line loop's branches that name no node in use; true when one was dropped.
bool DropMissingBranches(LineLoopData& loop)
{
    const int count = std::clamp(loop.branchCount, 0, kLineLoopBranches);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsNodeInUse(loop.branchLevel[i], loop.branchNode[i]))
            continue;
        loop.branchLevel[kept] = loop.branchLevel[i];
        loop.branchNode[kept] = loop.branchNode[i];
        ++kept;
    }
    loop.branchCount = kept;
    return kept < count;
}

// A record's reference to a node not in use is cleared to "none"; true when it was.
bool ClearMissingRecordReference(NodeTypeData& record, int kind)
{
    if (kind == NodeLineLoop)
        return DropMissingBranches(record.lineLoop);
    const RecordLink link = LinkOfRecord(record, kind);
    if (!link.level || *link.level == 0 || IsNodeInUse(*link.level, *link.node))
        return false;
    *link.level = 0;
    *link.node = link.noneNode;
    return true;
}

void CheckRecordReferences(ReaderState& state)
{
    for (const auto& [cell, reference] : state.recordReferenceLines) {
        const int level = cell / kMaxNodesPerLevel;
        const int node = cell % kMaxNodesPerLevel;
        if (!IsNodeInUse(level, node))
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        NodeTypeData* record = b.record[node];
        if (!record || b.recordKind[node] != reference.kind)
            continue;  // a later line gave the node a record of another kind
        if (ClearMissingRecordReference(*record, reference.kind))
            state.refused.note(RefusedInput::Reference, reference.line + " " + NodeLabel(b, node));
    }
}

// A well's ASGNGRP number is a node of level 1; a LINKTO name, when the well has one, wins.
void CheckWellAssignments(ReaderState& state)
{
    for (int well = 0; well < std::min(g_WellCount, kMaxWells); ++well) {
        const std::string& line = state.wellAsgnGrpLines[well];
        if (line.empty() || state.wellLinkNames[well][0] != '\0')
            continue;
        int& level = g_WellBlock->flowToLevel[well];
        int& node = g_WellBlock->flowToNode[well];
        if (IsNodeInUse(level, node))
            continue;
        const char* name = g_WellBlock->name[well];
        state.refused.note(RefusedInput::Reference,
                           line + " (well " + std::string(name, strnlen(name, kNameLength - 1)) + ")");
        level = node = 0;  // unlinked
    }
}

} // namespace

void CheckNodeReferences(ReaderState& state)
{
    CheckSecondOutlets(state);
    CheckRecordReferences(state);
    CheckWellAssignments(state);
}

void ResolveNetworkLinks(ReaderState& state)
{
    const auto nodes = NodesByName();
    std::string unknown;
    auto noteUnknown = [&](const char* owner, const char* name) {
        if (unknown.size() < 600)
            unknown += std::string(owner) + " -> " + name + "\n";
    };
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!g_NodeBlocks[level])
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        for (int node = 0; node < g_NodeCounts[level]; ++node) {
            const char* name = state.nodeLinkName(level, node);
            const NodeRef* found = name[0] ? Find(nodes, name) : nullptr;
            if (name[0] && !found && std::strcmp(name, "<none>") != 0)
                noteUnknown(b.name[node], name);
            b.flowToLevel[node] = found ? found->level : 0;
            b.flowToNode[node] = found ? found->node : 0;
        }
    }
    for (int well = 0; well < g_WellCount; ++well) {
        const char* name = state.wellLinkNames[well].data();
        int& level = g_WellBlock->flowToLevel[well];
        int& node = g_WellBlock->flowToNode[well];
        if (name[0]) {
            const NodeRef* found = Find(nodes, name);
            if (!found && std::strcmp(name, "<none>") != 0)
                noteUnknown(g_WellBlock->name[well], name);
            level = found ? found->level : 0;
            node = found ? found->node : 0;
        } else if (!IsNodeInUse(level, node)) {
            level = node = 0;  // a number (ASGNGRP, or the new-project link) naming no node
        }
    }
    // Branches given by number on the LINELOOP line were checked with the other references.
    for (const BranchLink& link : state.pendingBranchLinks) {
        NodeTypeData* record = NodeRecord(link.ownerLevel, link.ownerNode);
        if (!record || g_NodeBlocks[link.ownerLevel]->recordKind[link.ownerNode] != NodeLineLoop)
            continue;
        const NodeRef* found = Find(nodes, link.target);
        if (!found) {
            noteUnknown(g_NodeBlocks[link.ownerLevel]->name[link.ownerNode], link.target);
            continue;
        }
        LineLoopData& loop = record->lineLoop;
        if (loop.branchCount < 0 || loop.branchCount >= kLineLoopBranches)
            continue;
        loop.branchLevel[loop.branchCount] = found->level;
        loop.branchNode[loop.branchCount] = found->node;
        ++loop.branchCount;
    }
    if (!unknown.empty())
        ReaderMessage("These links name no node of the network and are left unlinked:\n" + unknown,
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
    // Positions are kept as the file gives them (the diagram scales its view to the extents).
    ComputeNetworkExtents(0, static_cast<int>(strnlen(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength)));
}

// ---------------------------------------------------------------------------------------------

namespace {

double D(float value)
{
    return static_cast<double>(value);
}

void WriteSplitTable(std::string& out, const NodeBlock& b, int node)
{
    out += "SPLITTAB\r\nTIME\tDIVERTEDVOLUME\r\n";
    for (int row = 0; row < std::clamp(b.splitRows[node], 0, kMaxSplitRows); ++row)
        AppendFormatted(out, "  %10.3Ff\t%10.3Ff\r\n", D(b.splitTime[node][row]), D(b.splitVolume[node][row]));
}

void WriteEquipment(std::string& out, int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const int type = b.nodeType[node];
    const NodeTypeData* record = b.recordKind[node] == NodeTypeRecordKind(type) ? b.record[node] : nullptr;
    switch (type) {
    case NodeGather: case NodeTransfer: case NodeDelivery: case NodePlatform: case NodeLngPlant:
        AppendFormatted(out, "%s\r\n", std::string(NodeTypeKeyword(type)).c_str());
        break;
    case NodeCompressor:
        out += "COMPRESSOR\r\n";
        if (record) {
            const CompressorData& c = record->compressor;
            AppendFormatted(out,
                            "COMPDATA %2Fd %7.0Ff %8.1Ff %6.4Ff %6.4Ff %6.4Ff %5.2Ff %7.1Ff %7.1Ff %7.1Ff %8.3Ff %8.3Ff "
                            "%8.3Ff %6.1Ff\r\n",
                            c.polytropicModel, D(c.maxHorsepower), D(c.inletTemperature), D(c.inletGravity),
                            D(c.polytropicEfficiency), D(c.adiabaticEfficiency), D(c.maxCompressionRatio),
                            D(c.outletPressureMin), D(c.outletPressureStep), D(c.outletPressureMax), D(c.rateMin),
                            D(c.rateStep), D(c.rateMax), D(c.numberInParallel));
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
            AppendFormatted(out,
                            "PIPEDATA %2Fd %7.3Ff %8.0Ff %8.0Ff %7.5Ff %6.0Ff %5.3Ff %7.1Ff %7.1Ff %7.1Ff %8.3Ff %8.3Ff "
                            "%8.3Ff %6.1Ff %4d\r\n",
                            p.flowEquation, D(p.insideDiameter), D(p.length), D(p.elevationChange), D(p.roughness),
                            D(p.averageTemperature), D(p.gasGravity), D(p.outletPressureMin), D(p.outletPressureStep),
                            D(p.outletPressureMax), D(p.rateMin), D(p.rateStep), D(p.rateMax), D(p.numberInParallel),
                            p.twoPhaseCorrelation);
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
            AppendFormatted(out,
                            "DEWDATA %2Fd %2Fd %2Fd %2Fd %2Fd %6.2Ff %6.0Ff %8.2Ff %8.2Ff %8.2Ff %8.2Ff %6.2Ff %6.0Ff\r\n",
                            d.level, d.node, d.productLevel, d.productNode, d.yieldSwitch + 1, D(d.richBypassPercent),
                            D(d.bypassHeatingValue), D(d.secondBypassPercent), D(d.leanHeatingValue),
                            D(d.residueSplitPercent), D(d.residueSplitHeatingValue), D(d.c3ToSplit), D(d.c4ToSplit));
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
            AppendFormatted(out,
                            "JUMPER %2Fd %2Fd %2Fd %7.3Ff %8.0Ff %8.0Ff %7.5Ff %6.0Ff %5.3Ff %7.1Ff %7.1Ff %7.1Ff %8.3Ff "
                            "%8.3Ff %8.3Ff %6.1Ff %4d\r\n",
                            j.flowEquation, j.farLevel, j.farNode + 1, D(j.insideDiameter), D(j.length),
                            D(j.elevationChange), D(j.roughness), D(j.averageTemperature), D(j.gasGravity),
                            D(j.outletPressureMin), D(j.outletPressureStep), D(j.outletPressureMax), D(j.rateMin),
                            D(j.rateStep2), D(j.rateMax), D(j.numberInParallel), j.twoPhaseCorrelation);
        } else {
            out += "NODETYPE " + std::to_string(NodeJumper) + "\r\n";
        }
        break;
    default: break;
    }
}

} // namespace

void WriteNode(std::string& out, int level, int node)
{
    NodeBlock& b = *g_NodeBlocks[level];
    AppendFormatted(out, "\r\nGRPNAME    \t%10Fs\r\n", b.name[node]);
    switch (b.maximumUnit[node]) {
    case MaximumRate: WritePlainKeyword(out, KeyRteMaxGrp, level, node); break;
    case MaximumEnergy: WritePlainKeyword(out, KeyMmbtuMax, level, node); break;
    case MaximumGasPercent: WritePlainKeyword(out, KeyMaxGasPct, level, node); break;
    default: break;
    }
    WritePlainKeyword(out, KeyPriorityGrp, level, node);
    AppendFormatted(out, "LINKTO     \t%s\r\n", NodeNameAt(b.flowToLevel[node], b.flowToNode[node]).c_str());
    WritePlainKeyword(out, KeyDowntime, level, node);
    if (b.x[node] <= 0.0f)
        b.x[node] = 0.00001f;
    if (b.y[node] <= 0.0f)
        b.y[node] = 0.00001f;
    AppendFormatted(out, "NODEXYLOC \t%12Ff\t%12Ff\r\n", D(b.x[node]), D(b.y[node]));
    if (b.flareExcess[node])
        WritePlainKeyword(out, KeyFlareExcess, level, node);
    WriteEquipment(out, level, node);
    if (b.useDnstrmPrs[node] == 0)
        WritePlainKeyword(out, KeyInitPrsOut, level, node);
    else
        out += "USEDNSTRMPRS\r\n";
    if (b.shrinkage[node] != 0.0f)
        WritePlainKeyword(out, KeyShrinkage, level, node);
    if (b.gasUse[node] != 0.0f)
        WritePlainKeyword(out, KeyGasUse, level, node);
    if (b.varFuel[node] != 0.0f)
        WritePlainKeyword(out, KeyVarFuel, level, node);
    if (b.ignoreDp[node])
        WritePlainKeyword(out, KeyIgnoreDp, level, node);
    if (b.grphNode[node])
        WritePlainKeyword(out, KeyGrphNode, level, node);
    if (b.ignoreDp[node])
        return;
    NodeCurveMain& main = *g_NodeCurveMain[level];
    const NodeCurvePressures& inlet = *g_NodeCurvePressures[level];
    for (int curve = 0; curve < std::clamp(main.curveCount[node], 0, kMaxCurves); ++curve) {
        int& points = main.pointCount[node][curve];
        if (points <= 0)
            continue;
        points = std::min(points, kMaxCurvePoints);
        AppendFormatted(out, "\r\n\r\nPRSOUT \t%10.1Ff\r\n", D(main.prsOut[node][curve]));
        out += "PERFORMANCETAB\r\nINLETPRS\t   RTEG\r\n";
        for (int point = 0; point < points; ++point)
            AppendFormatted(out, " %10.1Ff\t%10.3Ff\r\n", D(inlet.inletPrs[node][curve][point]),
                            D(main.rate[node][curve][point]));
    }
}
