#include "engine/forecast/engine_store_hooks.h"

#include "engine/equipment/compressor_table.h"
#include "engine/equipment/pipeline_performance.h"
#include "engine/properties/reservoir_gas_tables.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "model/store/store_hooks.h"

void InstallEngineStoreHooks()
{
    StoreHooks hooks = CurrentStoreHooks();
    hooks.setupReservoirTables = &SetupReservoirTables;
    hooks.buildReservoirGasTables = &BuildReservoirGasTables;
    hooks.buildCompressorTable = [](int level, int node) { BuildCompressorTable(level, node); };
    hooks.buildPipelinePerformance = [](int level, int node) { BuildPipelinePerformance(level, node); };
    SetStoreHooks(hooks);
}
