#include "engine/equipment/node_entry.h"

#include "engine/equipment/compressor_table.h"
#include "engine/equipment/node_records.h"
#include "engine/equipment/pipeline_performance.h"
#include "engine/tables/table_sorting.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/store/project_defaults.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr float kNewCurveKeyStep = 100.0f;
constexpr int kNewCurveCopiedPoints = 2;

bool HasCurves(int level, int node)
{
    return IsNodeSlot(level, node) && g_NodeCurveMain[level] && g_NodeCurvePressures[level];
}

int CurveCount(int level, int node)
{
    return std::clamp(static_cast<int>(g_NodeCurveMain[level]->curveCount[node]), 0, kMaxCurves);
}

}  // namespace

int AddNode(int level)
{
    if (level < 1 || level > kMaxLevels || !g_NodeBlocks[level])
        return -1;
    const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
    if (count >= kMaxNodesPerLevel) {
        RefuseAtCapacity("nodes on this level", kMaxNodesPerLevel);
        return -1;
    }
    g_NodeCounts[level] = count + 1;
    DefaultNode(level, count);
    g_NetworkChanged = 1;
    return count;
}

int AddNodeCurve(int level, int node)
{
    if (!HasCurves(level, node))
        return -1;
    NodeCurveMain& main = *g_NodeCurveMain[level];
    float(&inlet)[kMaxCurves][kMaxCurvePoints] = g_NodeCurvePressures[level]->inletPrs[node];
    const int count = CurveCount(level, node);
    if (count >= kMaxCurves) {
        RefuseAtCapacity("curves", kMaxCurves);
        return -1;
    }
    ResetNodeCurve(level, node, count);
    if (count == 0) {
        main.pointCount[node][0] = 1;
    } else {
        const int previous = count - 1;
        main.prsOut[node][count] = main.prsOut[node][previous] - kNewCurveKeyStep;
        const int copied = std::clamp(static_cast<int>(main.pointCount[node][previous]), 1, kNewCurveCopiedPoints);
        std::copy_n(main.rate[node][previous], copied, main.rate[node][count]);
        std::copy_n(inlet[previous], copied, inlet[count]);
        main.pointCount[node][count] = copied;
    }
    main.curveCount[node] = count + 1;
    g_NetworkChanged = 1;
    return count;
}

int StoreNodeCurveRows(int level, int node, int curve, float key, const std::vector<EntryRow>& rows)
{
    if (!HasCurves(level, node) || curve < 0 || curve >= kMaxCurves)
        return curve;
    NodeCurveMain& main = *g_NodeCurveMain[level];
    float* rates = main.rate[node][curve];
    float* pressures = g_NodeCurvePressures[level]->inletPrs[node][curve];
    std::fill_n(rates, kMaxCurvePoints, 0.0f);
    std::fill_n(pressures, kMaxCurvePoints, 0.0f);
    int taken = 0;
    for (std::size_t row = 0; row < rows.size() && taken < kMaxCurvePoints; ++row) {
        if (IsBlankCell(rows[row].first))
            continue;
        pressures[taken] = BoxNumber(rows[row].first);
        rates[taken] = BoxNumber(rows[row].second);
        ++taken;
    }
    const int points = std::max(taken, 1);
    SortPointsDescending(rates, pressures, points);
    main.pointCount[node][curve] = points;
    main.prsOut[node][curve] = key;
    main.curveCount[node] = std::max(CurveCount(level, node), curve + 1);

    // Where the ordering by key puts this curve: after every lower key and every equal key before it.
    int position = 0;
    for (int c = 0; c < CurveCount(level, node); ++c)
        if (main.prsOut[node][c] < key || (main.prsOut[node][c] == key && c < curve))
            ++position;
    SortNodeCurves(level, node);
    return position;
}

void ChangeNodeType(int level, int node, int type)
{
    if (!IsNodeSlot(level, node) || type < 0 || type >= kNodeTypeCount)
        return;
    std::int32_t& stored = g_NodeBlocks[level]->nodeType[node];
    // The jumper control runs only while it counts jumpers, as the project reader and a deletion
    // keep the count.
    if (stored != NodeJumper && type == NodeJumper)
        ++g_JumperCount;
    else if (stored == NodeJumper && type != NodeJumper && g_JumperCount > 0)
        --g_JumperCount;
    stored = type;
    g_NetworkChanged = 1;
    const int kind = NodeTypeRecordKind(type);
    EnsureNodeRecord(level, node, kind);
    // A new compressor or line without curves forecasts with the table of its record at once, as
    // it would after the equipment dialog's OK or once saved and read again; curves it holds are
    // kept.
    if (!HasCurves(level, node) || CurveCount(level, node) != 0)
        return;
    if (kind == NodeCompressor)
        BuildCompressorTable(level, node);
    else if (kind == NodePipeline || kind == NodeJumper)
        BuildPipelinePerformance(level, node);
}

void ApplyNodeOutletEntry(int level, int node, bool nextNodeInlet, float typedPressure)
{
    if (!IsNodeSlot(level, node))
        return;
    NodeBlock& b = *g_NodeBlocks[level];
    const int downLevel = b.flowToLevel[node], downNode = b.flowToNode[node];
    const bool flowsToANode = downLevel >= 1 && downLevel <= kMaxLevels && downNode >= 0
        && downNode < std::clamp(g_NodeCounts[downLevel], 0, kMaxNodesPerLevel);
    if (nextNodeInlet && flowsToANode) {
        b.useDnstrmPrs[node] = 1;
        return;
    }
    b.useDnstrmPrs[node] = 0;
    b.initPrsOut[node] = typedPressure == 0.0f ? kDefaultOutletPressure : typedPressure;
}

void FinishNodeEdit(int level, int node)
{
    if (!HasCurves(level, node))
        return;
    NodeBlock& b = *g_NodeBlocks[level];
    if (CurveCount(level, node) == 0 && b.initPrsOut[node] == 0.0f)
        b.useDnstrmPrs[node] = 1;
}

void RemoveFirstBlank(char* name)
{
    if (char* blank = std::strchr(name, ' '))
        std::memmove(blank, blank + 1, std::strlen(blank + 1) + 1);
}

void StoreNodeName(int level, int node, std::string_view typed)
{
    if (!IsNodeSlot(level, node))
        return;
    char name[kNameLength] = {};
    typed.copy(name, std::min<std::size_t>(typed.size(), kTypedNodeNameLength));
    RemoveFirstBlank(name);
    std::memcpy(g_NodeBlocks[level]->name[node], name, kNameLength);
}

void ClampNodeSelection()
{
    if (g_CurrentLevel < 1 || g_CurrentLevel > std::min(g_LevelCount, kMaxLevels))
        g_CurrentLevel = 1;
    const int nodes = g_NodeBlocks[g_CurrentLevel] ? std::clamp(g_NodeCounts[g_CurrentLevel], 0, kMaxNodesPerLevel) : 0;
    g_CurrentNode = std::clamp(g_CurrentNode, 0, std::max(nodes - 1, 0));
    const int curves = HasCurves(g_CurrentLevel, g_CurrentNode) ? CurveCount(g_CurrentLevel, g_CurrentNode) : 0;
    g_CurrentNodeCurve = std::clamp(g_CurrentNodeCurve, 0, std::max(curves - 1, 0));
}
