#pragma once
// The fixed capacities of the project data store. Every block is allocated once at these sizes and
// never grows, so pointers into the blocks stay valid for the life of the program.

inline constexpr int kMaxWells = 300;
inline constexpr int kMaxReservoirs = 200;
inline constexpr int kMaxLevels = 19;   // network levels 1..19 can be in use
inline constexpr int kLevelSlots = 20;  // per-level arrays: entry 0 stands for no level
inline constexpr int kMaxNodesPerLevel = 300;

inline constexpr int kNameLength = 32;                // names keep at most 31 characters and their NUL
inline constexpr int kWellNameSlots = kMaxWells + 1;  // the last entry is spare
inline constexpr int kReservoirNameSlots = kMaxReservoirs + 1;
inline constexpr int kNodeNameSlots = kMaxNodesPerLevel + 1;

inline constexpr int kMaxWellZones = 11;  // reservoirs one well produces from
inline constexpr int kMaxCurves = 15;     // deliverability curves per well, performance curves per node
inline constexpr int kMaxCurvePoints = 15;
inline constexpr int kWellsWithDefaultCurves = 65;  // DefaultWell clears the curves of wells 0..64 only

inline constexpr int kMaxRateTimeRows = 36;
inline constexpr int kMaxDeclineRows = 20;
inline constexpr int kMaxPressureTableRows = 25;  // PCUMTAB / PZCUMTAB
inline constexpr int kMaxWgrRows = 15;            // WGRRECTAB
inline constexpr int kMaxYieldRows = 5;           // YIELDTAB
inline constexpr int kMaxSplitRows = 25;          // SPLITTAB
inline constexpr int kMaxDepthTableRows = 30;     // VOLDEPTAB, AREADEPTABHYD
inline constexpr int kMaxDeliverabilityCurves = 5;

inline constexpr int kMaxHistoryRecords = 5000;
inline constexpr int kHistoryRecordLength = 255;
inline constexpr int kHistoryKeywordCount = 26;
inline constexpr int kHistoryKeywordLength = 10;
inline constexpr int kProjectKeywordCount = 156;
inline constexpr int kProjectKeywordLength = 16;

inline constexpr int kMaxCapitalEntries = 360;
inline constexpr int kMaxAllocationRows = 30;
inline constexpr int kMaxTitleLines = 10;
inline constexpr int kTitleLineLength = 60;
inline constexpr int kBackgroundPathLength = 256;

inline constexpr int kStepBackDepth = 8;

inline constexpr int kResultSeriesCount = 30;  // live-chart series
inline constexpr int kMaxResultRows = 360;
inline constexpr int kResultRowStepEntries = 420;
inline constexpr int kChartSeriesCount = 50;
inline constexpr int kChartSeriesPoints = 1000;
inline constexpr int kReservoirGasRecordWords = 52;
inline constexpr int kWellInflowWorkWords = 601;

inline constexpr int kMaxDevelopEntries = 20;  // automatic-development queue entries
inline constexpr int kMaxDevelopNames = 20;    // well or node names per entry
inline constexpr int kDemandRows = 25;
inline constexpr int kRowsPerNodeEntries = 21;
