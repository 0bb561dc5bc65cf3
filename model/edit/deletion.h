#pragma once
// Deleting wells, reservoirs, nodes and single curves. The blocks are addressed by index, so a
// deletion moves every later entry down one place and renumbers every reference to them; a
// reservoir or node that something still uses is not deleted, and the user is told what uses it.
// Every deletion leaves the project unsaved. Deleting a well, reservoir or node also marks the
// network changed and forgets the step-back snapshots (they would pair the blocks with curves and
// tables that have since moved). The caller repaints the views.
// Each returns true when it deleted.

// What the deletion operations work on when called as the dialogs and the diagram call them.
enum DeleteKind : int {
    DeleteKindWell = 1,
    DeleteKindNode = 2,
    DeleteKindReservoir = 3,
};
extern int g_DeleteKind;  // set by the caller before the delete dialog or DeleteReservoir

// `confirm`: ask "Are you sure you want to delete ..." first; anything but OK leaves all as it was.

// Deletes g_CurrentWell. The last well is never deleted, nor a well that a split sends gas to.
bool DeleteWell(int confirm);
// Deletes g_CurrentReservoir unless a well produces from it or is set to recomplete to it.
bool DeleteReservoir(int confirm);
// Deletes g_CurrentNode of g_CurrentLevel unless a well or node still sends to it, takes from it or
// loops through it, or automatic development follows it.
bool DeleteNode(int confirm);

// The same for an item given by index.
bool DeleteWellAt(int well, bool confirm);
bool DeleteReservoirAt(int reservoir, bool confirm);
bool DeleteNodeAt(int level, int node, bool confirm);

// Deletes curve g_CurrentWellCurve of g_CurrentWell (deliverability curve), or g_CurrentNodeCurve
// of the current node (performance curve): later curves move down and the freed last one is
// cleared; a compressor, pipeline or jumper whose last curve goes takes the table of its equipment
// record (BuildEquipmentTable). A node curve deleted marks the network changed. Nothing when the
// item has no such curve.
bool DeleteWellCurve();
bool DeleteNodeCurve();
bool DeleteWellCurveAt(int well, int curve);
bool DeleteNodeCurveAt(int level, int node, int curve);
