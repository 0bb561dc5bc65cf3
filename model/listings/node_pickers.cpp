#include "model/listings/node_pickers.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"

#include <algorithm>

namespace {

constexpr int kLevelShift = 16;
constexpr int kNodeMask = 0xFFFF;

// The nodes a picker lists on `level`: its count while the level is in use and has its block.
int ListedNodeCount(int level)
{
    if (level < 1 || level > std::min(g_LevelCount, kMaxLevels) || !g_NodeBlocks[level])
        return 0;
    return std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
}

void AddLevel(std::vector<PickerEntry>& entries, int level, int excludedLevel, int excludedNode)
{
    const NodeBlock& block = *g_NodeBlocks[level];
    const int count = ListedNodeCount(level);
    for (int node = 0; node < count; ++node)
        if (level != excludedLevel || node != excludedNode)
            entries.push_back({std::string(FieldText(block.name[node])), NodeItemData(level, node)});
}

}  // namespace

int NodeItemData(int level, int node) { return level << kLevelShift | (node & kNodeMask); }

PickedNode NodeOfItemData(int data) { return {data >> kLevelShift, data & kNodeMask}; }

std::vector<PickerEntry> NodePickerEntries(int excludedLevel, int excludedNode, bool withNone)
{
    std::vector<PickerEntry> entries;
    if (withNone)
        entries.push_back({kNoNodeEntry, 0});
    for (int level = 1; level <= kMaxLevels && ListedNodeCount(level) > 0; ++level)
        AddLevel(entries, level, excludedLevel, excludedNode);
    return entries;
}

std::vector<PickerEntry> DownstreamPickerEntries(int level, int node) { return NodePickerEntries(level, node, true); }

std::vector<PickerEntry> AllNodesPickerEntries()
{
    std::vector<PickerEntry> entries;
    for (int level = 1; level <= kMaxLevels; ++level)
        if (ListedNodeCount(level) > 0)
            AddLevel(entries, level, -1, -1);
    return entries;
}

std::optional<int> PickerIndexOf(const std::vector<PickerEntry>& entries, int level, int node)
{
    if (level == -1)
        return std::nullopt;
    const int data = NodeItemData(level, node);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].data == data)
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> WellPickerIndex(const std::vector<PickerEntry>& entries, int well)
{
    if (!IsWellSlot(well))
        return std::nullopt;
    const int level = g_WellBlock->flowToLevel[well];
    const int node = g_WellBlock->flowToNode[well];
    // Anything that names no node in use is the unlinked well: "<none>", never an index.
    if (!IsNodeInUse(level, node))
        return PickerIndexOf(entries, 0, 0);
    return PickerIndexOf(entries, level, node);
}

PickedNode PickedNodeAt(const std::vector<PickerEntry>& entries, std::optional<int> selected)
{
    if (!selected || *selected < 0 || *selected >= static_cast<int>(entries.size()))
        return {};
    return NodeOfItemData(entries[static_cast<std::size_t>(*selected)].data);
}

bool StoreNodeDownstream(int level, int node, PickedNode picked)
{
    if (!IsNodeInUse(level, node))
        return false;
    NodeBlock& block = *g_NodeBlocks[level];
    if (picked.level == 0) {
        block.flowToLevel[node] = 0;
        block.flowToNode[node] = 0;
        return true;
    }
    if (!IsNodeInUse(picked.level, picked.node) || (picked.level == level && picked.node == node))
        return false;
    block.flowToLevel[node] = picked.level;
    block.flowToNode[node] = picked.node;
    return true;
}

bool StoreWellNode(int well, PickedNode picked)
{
    if (!IsWellInUse(well))
        return false;
    if (picked.level != 0 && !IsNodeInUse(picked.level, picked.node))
        return false;
    g_WellBlock->flowToLevel[well] = picked.level;
    g_WellBlock->flowToNode[well] = picked.level == 0 ? 0 : picked.node;
    return true;
}
