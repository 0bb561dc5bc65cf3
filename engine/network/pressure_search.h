#pragma once
// The record of each node's pressure search: trial pressures and errors pass by pass, and the last
// pressure change that the network pass tests for convergence.
#include "model/store/capacities.h"

inline constexpr int kIterationRecordWords = 304;
inline constexpr int kIterationTrials = 100;  // entries 0..99: trial pressures
inline constexpr int kIterationErrors = 200;  // entries 200..299: errors
inline constexpr int kIterationLastChange = 301;
inline constexpr int kIterationLastTrial = 303;

extern float g_NodeIterationTable[kLevelSlots][kMaxNodesPerLevel][kIterationRecordWords];

// |entry 301| of node (level, node): its last pressure change; 0 outside the table.
float NodeLastPressureChange(int level, int node);

// Interpolation of tables stops extrapolating once a node's pressure came out negative; the ini
// setting DontExtrapolate is never changed for it. Interpolate callers pass TableNoExtrapolate().
int TableNoExtrapolate();
// Called when a run starts again (the flag lasts for one run).
void ResetExtrapolationStop();
void StopExtrapolation();
// True once a node's pressure came out negative in this run.
bool ExtrapolationStoppedInRun();
