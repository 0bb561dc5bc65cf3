#pragma once
// The defaults of a new project and of a single new well, reservoir or node.
#include "model/store/records.h"

// Resets the whole model to a new project: every well, reservoir and node slot is cleared and
// given its defaults, every node's equipment record and every lift table is freed, and the
// smallest network is set up (one well, one reservoir, two nodes on level 1 flowing to the one
// node of level 2). Sets g_NetworkChanged. Does nothing before the store is allocated.
void NewProjectData();

// Single-entity defaults for the dialogs, the diagram and the importers. DefaultWell keeps an
// initialised completion (its tubing data) and curves of wells from 65 up; DefaultNode keeps the
// node's link, priority, split fields and equipment record.
void DefaultWell(int well);
void DefaultReservoir(int reservoir);
void DefaultLevel(int level);
// DefaultLevel for a level whose blocks were just allocated or cleared, zero-filled: its curves
// are left as they are (all zero already), so that pages nothing has touched stay untouched.
void DefaultNewLevel(int level);
void DefaultNode(int level, int node);

// The completion defaults of one well: no connections but its first reservoir, and the default
// tubing.
void DefaultWellReservoirList(int well);

// The IPR defaults of one record, of a reservoir's record (which also sets its IPR kind to 1), and
// of a well's 11 connection records.
void DefaultIprRecord(ReservoirIprRecord& record);
void DefaultReservoirIpr(int reservoir);
void DefaultWellIprs(int well);

// The default maximum rate of a new well or node, MMscf/d, and of one whose project file gives
// none. It is the same whatever number of decimals the views show: a display setting never
// changes a forecast.
inline constexpr float kDefaultMaximumRate = 999.0f;
float DefaultMaximumRate();
