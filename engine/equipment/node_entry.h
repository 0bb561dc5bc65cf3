#pragma once
// The node dialog's rules for what is typed into it, without the window: new nodes and curves,
// the curve rows, the type change, the outlet-pressure box, the name, and the selection kept valid
// after a deletion. Refusals show their message through the platform's message boxes. A new node,
// a new curve and a type change mark the network changed.
#include "model/edit/entry_checks.h"

#include <string_view>
#include <vector>

// "new Node": one more node on `level` with the node defaults; refused with a message at 300 nodes.
// Returns the new node's index, or -1.
int AddNode(int level);

// Curve "new": the node's first curve gets key 0 and one point (0, 0); a later one the last curve's
// key minus 100 and a copy of its first points (at most 2, at least 1). Refused with a message at 15
// curves. Returns the new curve's index, or -1.
int AddNodeCurve(int level, int node);

// The 15 point rows of the panel (inlet pressure, rate) become the points of curve `curve` keyed
// `key`: a row whose pressure box holds nothing but blanks is skipped, later rows still count, and
// the curve keeps at least one point. The points are ordered by rate, highest first, and the
// node's curves by key, lowest first. Returns the curve's index after that ordering.
int StoreNodeCurveRows(int level, int node, int curve, float key, const std::vector<EntryRow>& rows);

// A type change: when the node's record is not of the new type's kind, the old record is freed and
// a fresh one of the new kind, with its defaults, takes its place (none for a type without one).
// A node made a compressor, pipeline or jumper that has no curves gets the table of its new record.
void ChangeNodeType(int level, int node, int type);

// The outlet pressure typed in "or Fixed Outlet Pressure of ...": 0 means the default 250 psi.
inline constexpr float kDefaultOutletPressure = 250.0f;
// "OutP=Next Node Inlet": checked keeps the node's outlet tied to the next node (the box is not
// read), but only while the node flows to an existing node; otherwise the typed pressure is fixed.
void ApplyNodeOutletEntry(int level, int node, bool nextNodeInlet, float typedPressure);

// The dialog's OK: a node without curves and without an outlet pressure takes its outlet pressure
// from the next node.
void FinishNodeEdit(int level, int node);

// The name typed for a node: at most 19 characters, its first blank removed.
inline constexpr int kTypedNodeNameLength = 19;
void StoreNodeName(int level, int node, std::string_view typed);
// Removes the first blank of a name, in place.
void RemoveFirstBlank(char* name);

// After a node or a curve was deleted: the current level, node and curve are brought back to
// entries that exist (level 1, node 0 and curve 0 when nothing else is left).
void ClampNodeSelection();
