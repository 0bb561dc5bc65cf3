#pragma once
// The node pickers on Qt controls: thin adapters that copy the core's picker entries
// (model/listings/node_pickers.h) into a combo box or a list box, each entry's item data (Qt::UserRole)
// being level << 16 | node index ("<none>": 0), and read the chosen node back.
#include "model/listings/node_pickers.h"

class QComboBox;
class QListWidget;

// Empties the control, adds "<none>" first when `withNone`, the nodes of levels 1, 2, ... up to the
// first level without nodes leaving out the excluded node, and selects (selectedLevel,
// selectedNode).
void FillNodeCombo(QComboBox& combo, int excludedLevel, int excludedNode, int selectedLevel, int selectedNode,
                   bool withNone);
void FillNodeList(QListWidget& list, int excludedLevel, int excludedNode, int selectedLevel, int selectedNode,
                  bool withNone);

// The node's downstream picker: every node but itself, "<none>", its present link selected.
void FillDownstreamCombo(QComboBox& combo, int level, int node);

// Every node of levels 1 to 19, levels without nodes skipped, without "<none>".
void FillAllNodesCombo(QComboBox& combo);

// Selects the entry of (level, node); level -1, or a node not in the control, leaves no selection.
void SelectNodeInCombo(QComboBox& combo, int level, int node);
void SelectNodeInList(QListWidget& list, int level, int node);
// Selects the entry of the well's downstream node.
void SelectWellNodeInCombo(QComboBox& combo, int well);

// The selected entry's node; level 0, node 0 when nothing is selected.
PickedNode GetComboNode(const QComboBox& combo);
PickedNode GetListNode(const QListWidget& list);

// Stores the selection as node (level, node)'s, or well `well`'s, downstream link; false when the
// model refuses it (the old link kept).
bool StoreNodeDownstream(const QComboBox& combo, int level, int node);
bool StoreWellNode(const QComboBox& combo, int well);
