#include "model/store/node_type_data.h"

#include "model/store/data_store.h"
#include "model/store/equipment_defaults.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct NodeTypeInfo {
    std::string_view keyword;
    std::string_view label;
    int recordKind;
};

constexpr std::array<NodeTypeInfo, kNodeTypeCount> kNodeTypes = {{
    {"GATHER", "Gathering Pt", 0},
    {"COMPRESSOR", "Compressor", NodeCompressor},
    {"PIPELINE", "Pipeline", NodePipeline},
    {"TRANSFER", "Transfer", 0},
    {"DELIVERY", "Delivery", 0},
    {"NGLPLANT", "NGL Plant", NodeNglPlant},
    {"SPLIT", "Prs+Flow Splitter", NodeSplit},
    {"DPCONTROL", "Dew Point Ctrl", NodeDpControl},
    {"PLATFORM", "Platform", 0},
    {"CO2REMOVAL", "CO2 Removal", NodeCo2Removal},
    {"LNGPLANT", "LNG Plant", 0},
    {"SPLITPRI", "Flow Splitter", NodeSplitPri},
    {"LINELOOP", "Line Loop", NodeLineLoop},
    {"REFRPLANT", "Liquids Removal", NodeRefrPlant},
    {"JUMPER", "Jumper", NodeJumper},
}};

bool IsNodeType(int type) { return type >= 0 && type < kNodeTypeCount; }

// The record of `kind` for node (level, node): kept when the node already holds one of that kind
// (so its values survive), otherwise any other record is freed and a new zero-filled one made with
// the owner in words 0/1. `fresh` tells which happened.
NodeTypeData* RecordOfKind(int level, int node, int kind, bool& fresh)
{
    fresh = false;
    if (!IsNodeSlot(level, node))
        return nullptr;
    NodeBlock& block = *g_NodeBlocks[level];
    if (block.record[node] && block.recordKind[node] == kind)
        return block.record[node];
    FreeNodeTypeData(level, node);
    auto* record = static_cast<NodeTypeData*>(StoreAllocate(sizeof(NodeTypeData)));
    if (kind != NodeLineLoop) {
        record->word[0] = level;
        record->word[1] = node;
    }
    block.record[node] = record;
    block.recordKind[node] = kind;
    fresh = true;
    return record;
}

NodeTypeData* RecordOfKind(int level, int node, int kind)
{
    bool fresh;
    return RecordOfKind(level, node, kind, fresh);
}

NodeTypeData* CurrentRecordOfKind(int kind, bool& fresh)
{
    return RecordOfKind(g_CurrentLevel, g_CurrentNode, kind, fresh);
}

void PointLineLoopAt(LineLoopData& loop, int level, int node)
{
    for (int i = 0; i < kLineLoopBranches; ++i) {
        loop.branchLevel[i] = level;
        loop.branchNode[i] = node;
        loop.branchValueA[i] = 0.0f;
        loop.branchValueB[i] = 0.0f;
    }
    loop.branchCount = 0;
}

}  // namespace

std::string_view NodeTypeKeyword(int type) { return IsNodeType(type) ? kNodeTypes[type].keyword : std::string_view{}; }

std::string_view NodeTypeLabel(int type) { return IsNodeType(type) ? kNodeTypes[type].label : std::string_view{}; }

int NodeTypeRecordKind(int type) { return IsNodeType(type) ? kNodeTypes[type].recordKind : 0; }

int NodeTypeFromKeyword(std::string_view keyword)
{
    for (int type = 0; type < kNodeTypeCount; ++type)
        if (kNodeTypes[type].keyword == keyword)
            return type;
    return -1;
}

int RecordWords(int kind)
{
    if (kind == NodeJumper)
        return kJumperDataWords;
    return (IsNodeType(kind) && kNodeTypes[kind].recordKind == kind && kind != 0) ? kNodeTypeDataWords : 0;
}

NodeTypeData* NodeRecord(int level, int node)
{
    return IsNodeSlot(level, node) ? g_NodeBlocks[level]->record[node] : nullptr;
}

void FreeNodeTypeData(int level, int node)
{
    if (!IsNodeSlot(level, node))
        return;
    NodeBlock& block = *g_NodeBlocks[level];
    StoreFree(block.record[node], sizeof(NodeTypeData));
    block.record[node] = nullptr;
    block.recordKind[node] = 0;
}

NodeTypeData* AllocNodeTypeData(int kind)
{
    // A fresh record every time: the node's old one goes first, whatever its kind.
    FreeNodeTypeData(g_CurrentLevel, g_CurrentNode);
    switch (kind) {
    case NodeCompressor: return AllocCompressorTypeData();
    case NodePipeline: return AllocPipelineTypeData();
    case NodeNglPlant: return AllocNglPlantTypeData();
    case NodeSplit: return AllocSplitterTypeData(g_CurrentLevel, g_CurrentNode);
    case NodeDpControl: return AllocDewPointTypeData();
    case NodeCo2Removal: return AllocCo2RemovalTypeData();
    case NodeSplitPri: return AllocFlowSplitterTypeData(g_CurrentLevel, g_CurrentNode);
    case NodeLineLoop: return AllocLineLoopTypeData();
    case NodeRefrPlant: return AllocLiquidsRemovalTypeData();
    case NodeJumper: return AllocJumperTypeData(g_CurrentLevel, g_CurrentNode);
    default: return nullptr;
    }
}

NodeTypeData* AllocCompressorTypeData()
{
    bool fresh;
    NodeTypeData* record = CurrentRecordOfKind(NodeCompressor, fresh);
    if (record)
        ApplyCompressorDefaults(record->compressor);
    return record;
}

NodeTypeData* AllocPipelineTypeData()
{
    bool fresh;
    NodeTypeData* record = CurrentRecordOfKind(NodePipeline, fresh);
    if (record)
        ApplyPipelineDefaults(record->pipeline);
    return record;
}

NodeTypeData* AllocNglPlantTypeData()
{
    bool fresh;
    NodeTypeData* record = CurrentRecordOfKind(NodeNglPlant, fresh);
    if (record)
        g_LiquidYieldSwitch = 1;  // listings and reports show the C3 and C4 yield columns
    return record;
}

NodeTypeData* AllocSplitterTypeData(int level, int node)
{
    FreeNodeTypeData(level, node);
    NodeTypeData* record = RecordOfKind(level, node, NodeSplit);
    if (record) {
        SplitterData& s = record->splitter;
        s.mode2 = 1;
        s.mode3 = 0;
        s.flowSplitter = 0;
        s.mode5 = 1;
        s.value6 = 10.0f;
        s.value7 = 0.0f;
    }
    return record;
}

NodeTypeData* AllocFlowSplitterTypeData(int level, int node)
{
    NodeTypeData* record = AllocSplitterTypeData(level, node);
    if (record) {
        g_NodeBlocks[level]->recordKind[node] = NodeSplitPri;
        record->splitter.flowSplitter = 1;
    }
    return record;
}

NodeTypeData* AllocDewPointTypeData()
{
    bool fresh;
    return CurrentRecordOfKind(NodeDpControl, fresh);
}

NodeTypeData* AllocCo2RemovalTypeData()
{
    bool fresh;
    return CurrentRecordOfKind(NodeCo2Removal, fresh);
}

NodeTypeData* AllocLineLoopTypeData()
{
    bool fresh;
    NodeTypeData* record = CurrentRecordOfKind(NodeLineLoop, fresh);
    if (record && fresh)
        PointLineLoopAt(record->lineLoop, g_CurrentLevel, g_CurrentNode);
    return record;
}

NodeTypeData* AllocLiquidsRemovalTypeData()
{
    bool fresh;
    NodeTypeData* record = CurrentRecordOfKind(NodeRefrPlant, fresh);
    if (record && fresh) {
        record->liquidsRemoval.passHeatingValue = 1000.0f;
        record->liquidsRemoval.incrementalYield = 10.0f;
    }
    return record;
}

NodeTypeData* AllocJumperTypeData(int level, int node)
{
    bool fresh;
    NodeTypeData* record = RecordOfKind(level, node, NodeJumper, fresh);
    if (!record)
        return nullptr;
    if (fresh) {
        record->jumper.farLevel = level;  // until linked, the jumper's far end is its own node
        record->jumper.farNode = node;
    }
    ApplyJumperDefaults(record->jumper);
    return record;
}

NodeTypeData* CopyNodeTypeData(int toLevel, int toNode, int fromLevel, int fromNode)
{
    if (!IsNodeSlot(toLevel, toNode) || !IsNodeSlot(fromLevel, fromNode)
        || (toLevel == fromLevel && toNode == fromNode))
        return NodeRecord(toLevel, toNode);
    const NodeBlock& from = *g_NodeBlocks[fromLevel];
    const NodeTypeData* source = from.record[fromNode];
    const int kind = from.recordKind[fromNode];
    FreeNodeTypeData(toLevel, toNode);
    if (!source || RecordWords(kind) == 0)
        return nullptr;
    NodeTypeData* copy = RecordOfKind(toLevel, toNode, kind);
    std::memcpy(copy->word, source->word, sizeof(std::int32_t) * RecordWords(kind));
    if (kind == NodeLineLoop) {
        LineLoopData& loop = copy->lineLoop;
        loop.branchCount = std::clamp<std::int32_t>(loop.branchCount, 0, kLineLoopBranches);
        for (int i = 0; i < kLineLoopBranches; ++i)
            if (loop.branchLevel[i] == fromLevel && loop.branchNode[i] == fromNode) {
                loop.branchLevel[i] = toLevel;
                loop.branchNode[i] = toNode;
            }
    } else {
        copy->word[0] = toLevel;
        copy->word[1] = toNode;
        if (kind == NodeJumper && copy->jumper.farLevel == fromLevel && copy->jumper.farNode == fromNode) {
            copy->jumper.farLevel = toLevel;
            copy->jumper.farNode = toNode;
        }
    }
    return copy;
}
