#pragma once
// Work that the store's operations start but that belongs to the engine and the file readers:
// the run logs, the reservoir tables and the keyword tables. Those parts register their functions
// here at start-up; a hook left unset is skipped, which is what headless tests of the store want.
struct StoreHooks {
    void (*openRunLogs)() = nullptr;                           // re-create the run logs in g_WorkDir
    void (*closeRunLogs)() = nullptr;                          // close every open run log
    void (*setupReservoirTables)(int reservoir) = nullptr;     // depletion tables of one reservoir
    void (*buildReservoirGasTables)(int reservoir) = nullptr;  // gas property tables of one reservoir
    void (*initKeywordTables)() = nullptr;                     // project and history keyword tables
    // Orders n points by descending x, the y values moving with their x (node performance curves).
    void (*sortPointsDescending)(float* x, float* y, int n) = nullptr;
    void (*updateReservoirPressures)() = nullptr;  // current reservoir pressures from the tables
    // A node's performance curves from its equipment record: the foreign network importer fills
    // compressor and pipeline records and has their curves built as the equipment dialogs do.
    void (*buildCompressorTable)(int level, int node) = nullptr;
    void (*buildPipelinePerformance)(int level, int node) = nullptr;
    void (*runForecast)() = nullptr;  // the solve that follows opening a project
};

// Replaces the registered hooks; returns the ones in force before.
StoreHooks SetStoreHooks(const StoreHooks& hooks);
const StoreHooks& CurrentStoreHooks();
