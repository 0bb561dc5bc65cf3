#pragma once
// The counts, selections and flags that views, dialogs, readers and the engine share, and the run
// state that a new project and a new run set back.
#include "model/store/capacities.h"

#include <cstdint>
#include <string>

// Counts of what is in use.
extern int g_WellCount;                 // at most 300
extern int g_ReservoirCount;            // at most 200
extern int g_NodeCounts[kLevelSlots];   // per level 1..19
extern int g_LevelCount;                // levels in use
extern int g_LevelsAllocated;           // highest level whose blocks exist (2 after start-up)
extern int g_LevelActive[kLevelSlots];  // 1 for each level in use

// The current selection.
extern int g_CurrentLevel;      // the node-record allocators work on it
extern int g_CurrentNode;       // -1 none
extern int g_CurrentWell;       // -1 none
extern int g_CurrentReservoir;  // -1 none
extern int g_CurrentWellCurve;
extern int g_CurrentNodeCurve;
extern int g_CurrentPoint;
extern int g_EditLevel;  // the node whose equipment dialog is open
extern int g_EditNode;

// 1: the network structure or the well set changed; the forecast rebuilds its network objects.
extern std::uint8_t g_NetworkChanged;
extern int g_ProjectSaved;  // 1: no unsaved changes
// An edit of the project's data: it now has changes a save would keep (a step is no edit).
void MarkProjectEdited();
// A save, an open or a new project: nothing is unsaved.
void MarkProjectSaved();

// The project, history and report paths.
extern std::string g_ProjectPath;
extern std::string g_HistoryPath;
extern std::string g_ReportPath;

// The loaded background map of the diagram; width 0: none is drawn.
extern int g_BackgroundMapWidth;
extern int g_BackgroundMapHeight;

// Run state.
extern float g_CurrentTime;  // days since the start date
extern float g_StepLength;   // days: the step asked for
extern int g_StepBackDepth;  // snapshots that may be popped, 0..8
extern int g_StepNumber;     // sub-steps written to the run logs
extern int g_InitialSolveDone;
extern int g_ResultRowCount;     // rows in the live-chart series, 0..360
extern int g_ResultSeriesCount;  // series filled in the last row, 0..30
extern int g_ChartSeriesCount;   // chart series in use
extern int g_HistoryCount;       // history records held
extern int g_HistoryReadCount;   // history records replayed
extern int g_JumperCount;
extern int g_LiquidYieldSwitch;  // NGL yields shown and used
extern int g_AutoDevelop;        // automatic development on
extern int g_DrillAll;           // the answer to drill all remaining wells
extern int g_CompositionsOn;     // the composition log is written

// The automatic-development queue: entries of well or node names brought on line in order.
struct DevelopQueue {
    std::int32_t entryCount;
    std::int32_t nextEntry;
    std::int32_t nameCount[kMaxDevelopEntries];
    char name[kMaxDevelopEntries][kMaxDevelopNames][kNameLength];
};
extern DevelopQueue g_DevelopQueue;

// Days of the demand schedule's year: its rows are read at the forecast's days over this.
inline constexpr double kDaysPerDemandYear = 365.25;

// The demand schedule of the contract node (DEMANDTAB) and the development dialog's well count.
struct DemandSchedule {
    std::int32_t rowCount;
    float years[kDemandRows];  // elapsed years
    float rate[kDemandRows];   // MMscf/d
    std::int32_t maxWells;
};
extern DemandSchedule g_DemandCurve;
extern int g_DemandMode;  // DEMANDTAB: 0 the rates are gas demand (GASDEMANDMMSCFPD), 1 a swing (GASSWINGMMSCFPD)
extern int g_AllocationFirstPeriod;  // RESVALLOC: the period of the allocation table's first row
extern int g_ContractLevel;          // the AUTODRILL node
extern int g_ContractNode;
