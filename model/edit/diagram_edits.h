#pragma once
// The edits the diagram makes in the model blocks: moving items, connecting a well or node to the
// node it flows into (or a reservoir to a well), selecting and deleting. The re-solve that follows
// an edit runs the engine and is the program's (app/diagram/diagram_resolve.h).
#include "model/diagram/diagram_state.h"

// The "Network Modifier" boxes of a refused connect.
inline constexpr const char* kNetworkModifierCaption = "Network Modifier";
inline constexpr const char* kReservoirToWellOnlyText = "Please only connect reservoirs to wells \nPlease try again.\n";
inline constexpr const char* kSameNodeText = "You clicked down then let up on the same node.\n"
                                             "To connect nodes, \n  1) left click down on the 'from' node, then \n"
                                             "  2) drag to the downstream 'node', then\n  3) drop\n"
                                             "Please try again.\n";
inline constexpr const char* kIntoSourceText =
    "Korvane cannot flow into a source node (well or arbitrary inlet stream).\n"
    "If this is really what you want to do, then create a node\n"
    "and link both the well and the FROM node to that new node.\n"
    "It will essentially accomplish the same thing.\n";
inline constexpr const char* kNoValidNodeText = "Korvane did not find a valid node to connect.\n"
                                                "Make sure you DRAG TO the destination node\n"
                                                "First click on 'FROM' node, then DRAG to the 'TO' node\n";

// "%s" the node dragged from, "%s" the node dropped on.
inline constexpr const char* kClosesLoopFormat =
    "%s cannot flow into %s: %s already flows into %s, so the gas would go round in a loop.\n"
    "Please try again.\n";

enum class ConnectOutcome {
    Connected,         // a well or node now flows into the target node
    ReservoirTied,     // a well now produces first from the reservoir
    ReservoirRefused,  // a reservoir dropped on something other than a well
    SameItem,          // dropped where it started (or on nothing)
    IntoSource,        // dropped on a well or reservoir
    ClosesLoop,        // the target node already flows into the source node
    Retry,             // no valid node; the user chose Retry
    Cancel,            // no valid node; the user chose Cancel
};

// Connects `source` to `target` (the item under the drop point; the source itself when nothing was
// there). A link is checked before anything is stored, then the level and node are stored together
// and recorded as a history record naming the target; a reservoir dropped on a well becomes the
// well's first reservoir, recorded the same way. A refused connect shows its "Network Modifier" box
// and changes nothing in the blocks or the history.
ConnectOutcome ConnectItems(const DiagramItem& source, const DiagramItem& target);

// Stores a new position of an item or of the project description box; the project is then unsaved.
void MoveItemTo(const DiagramItem& item, float x, float y);
void MoveTitleTo(float x, float y);

// The stored position of an item.
void ItemPosition(const DiagramItem& item, float& x, float& y);

// Makes `item` the current well, reservoir or node (level and index) and the item the dialogs
// open at.
void SelectItem(const DiagramItem& item);

// Deletes the item after asking, with every reference to it checked (model/edit/deletion.h).
// True when it was deleted.
bool DeleteDiagramItem(const DiagramItem& item);
