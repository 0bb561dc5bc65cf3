#pragma once
// The project data store: every block of the model, allocated once at start-up and addressed
// through the pointers below (wells and reservoirs by index, nodes by level and index).
//
// What hangs off each block, for code that copies or restores state:
// - WellBlock, ReservoirBlock, NodeBlock: every record of a well, reservoir or node is held by
//   value inside its block, except a node's equipment record (NodeBlock::record, allocated per
//   node and tagged by NodeBlock::recordKind). A byte copy of a well or reservoir block is thus a
//   complete copy; a node block copy must copy the records its tags name as well.
// - g_WellVfpTables and g_WellVfpFileNames: the lift tables read from files and the names of those
//   files; input only, outside the blocks. A name is kept whole, however long its path: outside
//   the WellBlock it costs the step-back copies nothing.
// - Curve blocks, rate-time tables, source shares, tables and work blocks: one allocation each,
//   owned by the store, never moved.
#include "model/store/capacities.h"
#include "model/store/curve_blocks.h"
#include "model/store/node_block.h"
#include "model/store/project_tables.h"
#include "model/store/reservoir_block.h"
#include "model/store/vfp_table.h"
#include "model/store/well_block.h"
#include "model/store/work_blocks.h"

#include <cstddef>
#include <string>

struct StatusMessageRing;

extern WellBlock* g_WellBlock;
extern ReservoirBlock* g_ReservoirBlock;
extern NodeBlock* g_NodeBlocks[kLevelSlots];  // levels 1..19; nullptr until allocated
extern WellCurveHead* g_WellCurveHead;
extern WellCurvePoints* g_WellCurvePressures;  // PRSWELLDLV
extern WellCurvePoints* g_WellCurveRates;      // RTEG
extern WellRateTimeBlock* g_WellRateTime;
extern NodeCurveMain* g_NodeCurveMain[kLevelSlots];
extern NodeCurvePressures* g_NodeCurvePressures[kLevelSlots];
extern SourceShareBlock* g_SourceShares[kLevelSlots];
extern VfpTable* g_WellVfpTables[kMaxWells];       // nullptr when the well has none
extern std::string g_WellVfpFileNames[kMaxWells];  // USEIPR&VFPFILE file; empty when none
// The folder the wells' relative lift-table names are read from: the project's, as it was read or
// last saved; empty for a new project (the working folder).
extern std::string g_LiftTableNamesFolder;
extern HistoryRecords* g_HistoryRecords;
extern ProjectKeywordTable* g_ProjectKeywords;
extern CapitalTable* g_CapitalTable;
extern AllocationTable* g_AllocationTable;
extern ProjectHeader* g_ProjectHeader;
extern ResultSeriesBlock* g_ResultSeries[kResultSeriesCount];
extern ResultRowStepBlock* g_ResultRowSteps;
extern ChartSeries* g_ChartSeries[kChartSeriesCount];
extern ReservoirGasTable* g_ReservoirGasTable;
extern WellInflowWork* g_WellInflowWork;

// The step length of each of the eight step-back snapshots (the forecast driver keeps the
// snapshots themselves, engine/forecast/step_back.h).
extern float g_StepBackLengths[kStepBackDepth];

// Bytes the store holds in model blocks and records.
extern std::size_t g_AllocatedBytes;

// Levels of the network whose blocks a new store has.
inline constexpr int kNewStoreLevels = 2;

// Allocates every block (levels 1 and 2 of the network) and sets g_NetworkChanged; called once at
// start-up after the settings are read. Returns 0. A failed allocation takes OutOfMemoryExit.
int AllocateDataStore();

// Frees the blocks (and node records) of every level above `level`, or above the two a new store
// has when `level` is lower, so that resetting the store for a new project no longer clears
// them; the level counts come down with them. The fuzz harness gives a project's levels back
// after each input this way.
void ReleaseLevelsAbove(int level);

// Makes `level` the level count and gives it, and every level below it, its blocks. Levels
// outside 1..19 are refused: false, nothing changed.
bool EnsureLevelAllocated(int level);

// The one failure path of every model allocation: tells the user, offers Save As when a project
// may be open (not during start-up), and ends the program.
[[noreturn]] void OutOfMemoryExit();

// Zero-filled memory for a model record, counted in g_AllocatedBytes; a failure takes
// OutOfMemoryExit. StoreFree takes the size that was allocated; nullptr is ignored.
void* StoreAllocate(std::size_t bytes);
void StoreFree(void* block, std::size_t bytes);

// Frees every block and record of the store and sets the pointers and the level counts back, so
// the store can be allocated again (tests do so between cases). Touches no file and no window.
void ReleaseDataStore();

// A new, zero-filled lift table for `well` (freeing one it held); nullptr for a well outside
// 0..299.
VfpTable* AllocWellVfpTable(int well);
// Frees the lift table of `well`, when it has one, and clears its slot.
void FreeWellVfpTable(int well);

// True when (level, node) names a node slot whose level has its blocks.
bool IsNodeSlot(int level, int node);
bool IsWellSlot(int well);
bool IsReservoirSlot(int reservoir);

// True when the index names a well, a reservoir, or a node of a level 1..g_LevelCount, that the
// project uses (below its count) and whose block exists.
bool IsWellInUse(int well);
bool IsReservoirInUse(int reservoir);
bool IsNodeInUse(int level, int node);
