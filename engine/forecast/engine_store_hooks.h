#pragma once
// Registers the engine's reservoir and equipment work with the store, so that new-reservoir
// defaults build the depletion tables, a run reset builds the gas tables and an imported network's
// compressors and pipelines get their performance curves. The program calls it once at start-up,
// after AllocateDataStore and before a project is opened; tests call it in their set-up. Hooks
// of other parts (run logs, keyword tables) are kept as they are.
void InstallEngineStoreHooks();
