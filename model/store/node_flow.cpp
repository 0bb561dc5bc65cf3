#include "model/store/node_flow.h"

#include "model/store/data_store.h"
#include "model/store/node_type_data.h"

#include <utility>
#include <vector>

bool NodeFlowsInto(int fromLevel, int fromNode, int level, int node)
{
    if (!IsNodeInUse(fromLevel, fromNode) || !IsNodeInUse(level, node))
        return false;
    // A walk over the outlets that visits each node once, so a loop already stored ends it too.
    std::vector<std::vector<bool>> seen(kLevelSlots, std::vector<bool>(kMaxNodesPerLevel, false));
    std::vector<std::pair<int, int>> pending{{fromLevel, fromNode}};
    while (!pending.empty()) {
        const auto [l, n] = pending.back();
        pending.pop_back();
        if (!IsNodeInUse(l, n) || seen[static_cast<std::size_t>(l)][static_cast<std::size_t>(n)])
            continue;
        if (l == level && n == node)
            return true;
        seen[static_cast<std::size_t>(l)][static_cast<std::size_t>(n)] = true;
        const NodeBlock& b = *g_NodeBlocks[l];
        pending.emplace_back(b.flowToLevel[n], b.flowToNode[n]);
        pending.emplace_back(b.secondOutletLevel[n], b.secondOutletNode[n]);
        if (b.nodeType[n] == NodeRefrPlant && b.recordKind[n] == NodeRefrPlant && b.record[n] != nullptr)
            pending.emplace_back(b.record[n]->liquidsRemoval.receiverLevel, b.record[n]->liquidsRemoval.receiverNode);
    }
    return false;
}
