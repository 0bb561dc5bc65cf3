#include "engine/network/outlet_path.h"

#include "engine/network/network.h"
#include "model/store/data_store.h"

void ForEachNodeBelow(int level, int node, int maxNodes, const std::function<bool(int, int)>& visit)
{
    int atLevel = level, atNode = node;
    for (int step = 0; step < maxNodes; ++step) {
        const NodeBlock& b = *g_NodeBlocks[atLevel];
        const int nextLevel = b.flowToLevel[atNode], nextNode = b.flowToNode[atNode];
        if (!IsNetworkNode(nextLevel, nextNode) || !visit(nextLevel, nextNode))
            return;
        atLevel = nextLevel;
        atNode = nextNode;
    }
}
