#include "model/store/equipment_tables.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/store_hooks.h"

namespace {

using BuildTable = void (*)(int level, int node);

// The build of the node's table; none for a node without an equipment record that has one.
BuildTable TableBuildOf(int level, int node)
{
    if (!IsNodeSlot(level, node) || !g_NodeCurveMain[level] || !g_NodeCurvePressures[level])
        return nullptr;
    const NodeBlock& b = *g_NodeBlocks[level];
    if (b.record[node] == nullptr)
        return nullptr;
    const StoreHooks& hooks = CurrentStoreHooks();
    switch (b.recordKind[node]) {
    case NodeCompressor: return hooks.buildCompressorTable;
    case NodePipeline:
    case NodeJumper: return hooks.buildPipelinePerformance;
    default: return nullptr;
    }
}

}  // namespace

bool HasEquipmentTable(int level, int node) { return TableBuildOf(level, node) != nullptr; }

bool BuildEquipmentTable(int level, int node)
{
    const BuildTable build = TableBuildOf(level, node);
    if (!build)
        return false;
    NodeTypeData& record = *g_NodeBlocks[level]->record[node];
    if (g_NodeBlocks[level]->recordKind[node] != NodeCompressor) {
        build(level, node);
        return true;
    }
    const CompressorData kept = record.compressor;
    build(level, node);
    record.compressor = kept;
    return true;
}
