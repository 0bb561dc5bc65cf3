#include "model/edit/deletion.h"

#include "model/edit/deletion_common.h"
#include "model/edit/entry_removal.h"
#include "model/edit/node_references.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <string>

namespace {

// One line per level holding referrers, then what to do. The referrers counted as level 0 are
// wells, and are called so: "nodes in level 0" sent the user looking for nodes that do not exist.
std::string RefusalText(const NodeReferrers& referrers)
{
    std::string text;
    if (const int wells = referrers.count[0]; wells == 1)
        text += FormatText("%3d well is set to this location\n", wells);
    else if (wells > 1)
        text += FormatText("%3d wells are set to this location\n", wells);
    for (int level = 1; level < kLevelSlots; ++level) {
        if (referrers.count[level] == 1)
            text += FormatText("%3d node in level %3d is set to this location\n", referrers.count[level], level);
        else if (referrers.count[level] > 1)
            text += FormatText("%3d nodes in level %3d are set to this location\n", referrers.count[level], level);
    }
    if (referrers.contract)
        text += "Automatic development follows this node\n";
    return text + "Please reset them before deleting the node";
}

}  // namespace

bool DeleteNode(int confirm) { return DeleteNodeAt(g_CurrentLevel, g_CurrentNode, confirm != 0); }

bool DeleteNodeAt(int level, int node, bool confirm)
{
    if (!IsNodeInUse(level, node))
        return false;
    if (const NodeReferrers referrers = FindNodeReferrers(level, node); referrers.any()) {
        ShowDeletionRefusal(RefusalText(referrers));
        return false;
    }
    NodeBlock& b = *g_NodeBlocks[level];
    if (confirm && !ConfirmDeletion("node", FieldText(b.name[node])))
        return false;

    const int count = std::min(g_NodeCounts[level], kMaxNodesPerLevel);
    // The jumpers are counted as the project is read; the jumper control relies on the count.
    if (b.nodeType[node] == NodeJumper && g_JumperCount > 0)
        --g_JumperCount;
    FreeNodeTypeData(level, node);
    RemoveNodeEntry(level, node, count);
    g_NodeCounts[level] = count - 1;
    DefaultNode(level, g_NodeCounts[level]);

    RenumberNodeReferences(level, node);
    if (g_CurrentLevel == level)
        g_CurrentNode = SelectionAfterRemoval(g_CurrentNode, node, g_NodeCounts[level]);
    if (g_EditLevel == level)
        g_EditNode = SelectionAfterRemoval(g_EditNode, node, g_NodeCounts[level]);
    MarkDeletionMade();
    return true;
}
