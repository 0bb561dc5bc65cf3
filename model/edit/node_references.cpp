#include "model/edit/node_references.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Node types whose second outlet the network links: splits send their diverted gas there, the
// removal plants what they take out, a jumper its far end.
bool UsesSecondOutlet(int type)
{
    return type == NodeSplit || type == NodeSplitPri || type == NodeCo2Removal || type == NodeRefrPlant
        || type == NodeJumper;
}

int NodesOnLevel(int level) { return g_NodeBlocks[level] ? std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel) : 0; }

// The references an equipment record holds: the node it sends to, takes from, or loops through.
void VisitRecordReferences(int level, int n, const std::function<void(const NodeReference&)>& visit)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    NodeTypeData* record = b.record[n];
    if (!record)
        return;
    // A record of another kind than the node's type is kept but not used.
    const bool live = b.recordKind[n] == b.nodeType[n];
    auto target = [&](std::int32_t& l, std::int32_t& i, bool inUse, bool resetsToHolder) {
        visit({NodeReferenceHolder::Node, level, n, &l, &i, inUse, resetsToHolder});
    };
    switch (b.recordKind[n]) {
    case NodeNglPlant: target(record->nglPlant.fuelLevel, record->nglPlant.fuelNode, live, false); break;
    case NodeDpControl: target(record->dewPoint.productLevel, record->dewPoint.productNode, live, false); break;
    case NodeCo2Removal: target(record->co2Removal.receiverLevel, record->co2Removal.receiverNode, live, false); break;
    case NodeRefrPlant:
        target(record->liquidsRemoval.receiverLevel, record->liquidsRemoval.receiverNode, live, false);
        break;
    case NodeJumper: target(record->jumper.farLevel, record->jumper.farNode, live, true); break;
    case NodeLineLoop: {
        LineLoopData& loop = record->lineLoop;
        const int lines = std::clamp(loop.branchCount, 0, kLineLoopBranches);
        for (int i = 0; i < kLineLoopBranches; ++i)
            target(loop.branchLevel[i], loop.branchNode[i], live && i < lines, true);
        break;
    }
    default: break;
    }
}

}  // namespace

bool NodeReferrers::any() const
{
    return contract || std::any_of(std::begin(count), std::end(count), [](int c) { return c > 0; });
}

void ForEachNodeReference(const std::function<void(const NodeReference&)>& visit)
{
    if (g_WellBlock)
        for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
            visit({NodeReferenceHolder::Well, 0, w, &g_WellBlock->flowToLevel[w], &g_WellBlock->flowToNode[w]});

    for (int level = 1; level <= kMaxLevels; ++level) {
        for (int n = 0; n < NodesOnLevel(level); ++n) {
            NodeBlock& b = *g_NodeBlocks[level];
            visit({NodeReferenceHolder::Node, level, n, &b.flowToLevel[n], &b.flowToNode[n]});
            visit({NodeReferenceHolder::Node, level, n, &b.secondOutletLevel[n], &b.secondOutletNode[n],
                   UsesSecondOutlet(b.nodeType[n])});
            VisitRecordReferences(level, n, visit);
        }
    }

    visit({NodeReferenceHolder::Contract, 0, 0, &g_ContractLevel, &g_ContractNode, g_AutoDevelop != 0});
}

NodeReferrers FindNodeReferrers(int level, int node)
{
    NodeReferrers found;
    std::set<std::pair<int, int>> holders;
    ForEachNodeReference([&](const NodeReference& ref) {
        if (!ref.live || *ref.level != level || *ref.node != node)
            return;
        if (ref.holder == NodeReferenceHolder::Contract) {
            found.contract = true;
            return;
        }
        // What the node holds goes with it.
        if (ref.holder == NodeReferenceHolder::Node && ref.holderLevel == level && ref.holderIndex == node)
            return;
        if (holders.insert({ref.holderLevel, ref.holderIndex}).second)
            ++found.count[ref.holderLevel];
    });
    return found;
}

void RenumberNodeReferences(int level, int removed)
{
    ForEachNodeReference([&](const NodeReference& ref) {
        if (*ref.level != level)
            return;
        if (*ref.node > removed) {
            --*ref.node;
        } else if (*ref.node == removed) {
            *ref.level = ref.resetsToHolder ? ref.holderLevel : 0;
            *ref.node = ref.resetsToHolder ? ref.holderIndex : 0;
        }
    });

    // Records name their own node in words 0 and 1 (all kinds but the line loop).
    if (level < 1 || level > kMaxLevels)
        return;
    for (int n = std::max(removed, 0); n < NodesOnLevel(level); ++n) {
        NodeBlock& b = *g_NodeBlocks[level];
        if (b.record[n] && b.recordKind[n] != 0 && b.recordKind[n] != NodeLineLoop) {
            b.record[n]->word[0] = level;
            b.record[n]->word[1] = n;
        }
    }
}
