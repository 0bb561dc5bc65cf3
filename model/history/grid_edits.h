#pragma once
// Edits of the Wells and Network Listing grids: each applies the value to its field and appends
// the history record that replays it. The rules that a replayed record must apply the same way
// (separator and outlet pressures, multipliers, parallel items, split volumes) are shared here.
#include <string>

// Wells grid columns.
enum WellGridColumn : int {
    WellColumnLink = 0,  // downstream node, a 1-based number within the well's link level
    WellColumnPriority = 1,
    WellColumnReservoir = 2,  // first reservoir, a 1-based number
    WellColumnFtp = 3,
    WellColumnMaximum = 4,
    WellColumnDeliverability = 5,  // percent
    WellColumnMultiplier = 6,
    WellColumnCandN = 7,  // record only
};

// Network Listing columns (10 and 11 come from the node dialog).
enum NodeGridColumn : int {
    NodeColumnLink = 0,  // downstream node, a 1-based number within the next level down
    NodeColumnPriority = 1,
    NodeColumnOutletPressure = 2,
    NodeColumnMaximum = 3,  // the current split row's volume for a SPLIT node
    NodeColumnDowntime = 4,
    NodeColumnFuel = 10,
    NodeColumnItems = 11,
};

// The Wells grid's value -1.0: the field is kept and only its record is written.
inline constexpr float kKeepGridValue = -1.0f;

// Applies a Wells-grid edit of `column` to g_CurrentWell and appends its record. A value that is
// not a finite number, a column without a record, or no current well: nothing, false.
bool SetWellValueAndRecord(int column, float value);

// Applies a Network Listing edit to node (level, node) and appends its record; while the Network
// Diagram is the focused window `diagramNode` names the node instead. False when nothing was done.
bool SetNodeValueAndRecord(int level, int node, int column, int diagramNode, float value);

// The record an edit of `column` writes for well `well` / node (level, node) as it stands: the
// value the field holds (a SPLIT node's maximum column: the current split row's volume; the items
// column: the machines or lines in parallel of a compressor or pipeline). "" for a column without
// a record or an item not in use.
std::string WellValueRecord(int well, int column);
std::string NodeValueRecord(int level, int node, int column);
// The record of a node's maximum ("<name> MAX <value>") of any node, a SPLIT node's too, whose
// maximum no grid column shows; "" for a node not in use.
std::string NodeMaximumRecord(int level, int node);

// ---- rules shared with the replay ----------------------------------------------------------

// Priorities run from 0 to 9.
int ClampPriority(double value);

// PRSSEPINIT := value; USEDNSTRMPRS 1 for a pressure of 0, 2 for exactly 1.0, else 0.
void ApplyWellSeparatorPressure(int well, float value);

// NUMWELLS := value. When it grows by at least 1 and the well carries a capital cost, the cost is
// booked at the current time ("<well>_capital") and a status message says so. False when the
// multiplier was already `value`.
bool ApplyWellMultiplier(int well, float value);

// The well's first reservoir becomes `reservoir` (its first connection too, with the reservoir's
// IPR parameters). False for a reservoir not in use.
bool ApplyWellFirstReservoir(int well, int reservoir);

// INITPRSOUT := value; USEDNSTRMPRS 1 for a pressure of 0, else 0.
void ApplyNodeOutletPressure(int level, int node, float value);

// Machines (compressor) or lines (pipeline) in parallel; only a record whose kind tag is that of
// the node's type is written. Marks the network changed. False when the node has no such record.
bool ApplyNodeItems(int level, int node, float value);

// A SPLIT node's volume not diverted in its split row current at this time (a table without rows
// gets one row from time 0). False for a node that is not a SPLIT.
bool ApplySplitVolume(int level, int node, float value);

// The split row in force at the current time: the last row whose time (years) is not later.
int CurrentSplitRow(int level, int node);
