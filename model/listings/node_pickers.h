#pragma once
// The node pickers of the grids and the data dialogs, without a control: the entries a combo or
// list box is filled with (a node's name and its item data, level << 16 | node index), the entry
// that shows a given node, and storing the chosen node back as a node's or a well's downstream
// link. The windows hold thin adapters that copy these entries into their controls.
#include <optional>
#include <string>
#include <vector>

// The optional first entry of a picker; its data 0 stands for level 0, node 0: no link.
inline constexpr const char* kNoNodeEntry = "<none>";

struct PickerEntry {
    std::string text;
    int data = 0;  // level << 16 | node index; 0 for "<none>"
    friend bool operator==(const PickerEntry&, const PickerEntry&) = default;
};

// A node as a picker's item data says it: level 0 and node 0 for "<none>".
struct PickedNode {
    int level = 0;
    int node = 0;
    friend bool operator==(const PickedNode&, const PickedNode&) = default;
};

int NodeItemData(int level, int node);
PickedNode NodeOfItemData(int data);

// "<none>" first when `withNone`, then the nodes of levels 1, 2, ... up to the first level without
// nodes (at most level 19), in index order, leaving out (excludedLevel, excludedNode).
std::vector<PickerEntry> NodePickerEntries(int excludedLevel, int excludedNode, bool withNone);

// The entries of a node's downstream picker: every node but the node itself, and "<none>".
std::vector<PickerEntry> DownstreamPickerEntries(int level, int node);

// The nodes of every level 1 to 19, levels without nodes skipped, without "<none>".
std::vector<PickerEntry> AllNodesPickerEntries();

// The index of the entry of (level, node), or nothing (level -1, or a node not listed).
std::optional<int> PickerIndexOf(const std::vector<PickerEntry>& entries, int level, int node);

// The index of the entry of a well's downstream node ("<none>" for an unlinked well, when listed).
std::optional<int> WellPickerIndex(const std::vector<PickerEntry>& entries, int well);

// The node of the selected entry; level 0, node 0 when nothing is selected or the index is out of
// range.
PickedNode PickedNodeAt(const std::vector<PickerEntry>& entries, std::optional<int> selected);

// Stores `picked` as the downstream link of node (level, node). "<none>" (level 0) unlinks it. A
// node not in use, a link to itself or to a node not in use is refused: false, the old link kept.
bool StoreNodeDownstream(int level, int node, PickedNode picked);

// Stores `picked` as well `well`'s downstream link; "<none>" (level 0, node 0) leaves the well
// unlinked. A well or node not in use is refused: false, the old link kept.
bool StoreWellNode(int well, PickedNode picked);
