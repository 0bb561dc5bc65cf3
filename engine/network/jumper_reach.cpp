#include "engine/network/jumper_reach.h"

#include "engine/network/network.h"
#include "engine/network/outlet_path.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>

namespace {

// True when the gas leaving (fromLevel, fromNode) by its outlet, and its outlet's outlet, and so
// on, reaches (level, node). The walk is as long as the levels are deep.
bool OutletsReach(int fromLevel, int fromNode, int level, int node)
{
    bool reaches = false;
    ForEachNodeBelow(fromLevel, fromNode, kMaxLevels, [&](int atLevel, int atNode) {
        reaches = atLevel == level && atNode == node;
        return !reaches;
    });
    return reaches;
}

}  // namespace

void ForEachJumperReaching(int level, int node, const std::function<void(const JumperReaching&)>& visit)
{
    if (!IsNetworkNode(level, node))
        return;
    for (int l = 1; l <= kMaxLevels && g_LevelActive[l] != 0 && g_NodeBlocks[l] != nullptr; ++l) {
        NodeBlock& b = *g_NodeBlocks[l];
        const int count = std::clamp(g_NodeCounts[l], 0, kMaxNodesPerLevel);
        for (int n = 0; n < count; ++n) {
            if (b.nodeType[n] != NodeJumper || b.recordKind[n] != NodeJumper || b.record[n] == nullptr)
                continue;
            JumperData& record = b.record[n]->jumper;
            if (!(record.transferRate > 0.0f) || (record.direction != 0 && record.direction != 1))
                continue;
            const bool nearToFar = record.direction == 1;
            const int toLevel = nearToFar ? record.farLevel : b.flowToLevel[n];
            const int toNode = nearToFar ? record.farNode : b.flowToNode[n];
            if (IsNetworkNode(toLevel, toNode) && OutletsReach(toLevel, toNode, level, node))
                visit({l, n, toLevel, toNode, &record});
        }
    }
}

bool JumperGasReaches(int level, int node)
{
    bool reaches = false;
    ForEachJumperReaching(level, node, [&](const JumperReaching&) { reaches = true; });
    return reaches;
}
