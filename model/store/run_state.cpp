#include "model/store/run_state.h"

#include "model/history/shape_records.h"
#include "model/store/data_store.h"
#include "model/store/equipment_defaults.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/store_hooks.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr float kNoRateLimit = 9999999.0f;
constexpr float kNoContactDepth = 999999.0f;

void ResetWaterInflux(WaterInfluxRecord& influx)
{
    influx = WaterInfluxRecord{};
    influx.initialContact = kNoContactDepth;
    influx.currentContact = kNoContactDepth;
}

}  // namespace

void ResetReservoirRunState(int reservoir)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    g_ReservoirBlock->cumGasToDate[reservoir] = 0.0f;
    g_ReservoirBlock->cumOilToDate[reservoir] = 0.0f;
    DefaultReservoirIpr(reservoir);
    ResetWaterInflux(g_ReservoirBlock->waterInflux[reservoir]);
    g_ReservoirBlock->hydrate[reservoir] = HydrateRecord{};
}

int ResetRunState()
{
    const StoreHooks& hooks = CurrentStoreHooks();
    if (hooks.openRunLogs)
        hooks.openRunLogs();

    g_CurrentTime = 0.0f;
    g_StepBackDepth = 0;
    g_StepNumber = 0;
    g_WellsTopRow = 0;
    g_ChartSeriesCount = 0;
    g_HistoryCount = 0;
    ForgetNetworkShape();  // a new run: its first solve notes the shape it starts from
    g_NetworkTopLevel = 1;
    g_NetworkTopRow = 0;
    g_ResultRowCount = 0;
    g_ResultSeriesCount = 0;
    Ui().refreshDisplays(AppView::ProductionPlot);  // the production plot shows no rows now

    if (g_AllocationTable)
        g_AllocationTable->rowCount = 0;
    g_AutoDevelop = 0;

    g_DemandCurve = DemandSchedule{};
    for (int row = 0; row < kDemandRows; ++row) {
        g_DemandCurve.years[row] = static_cast<float>(row);
        g_DemandCurve.rate[row] = kDefaultDemandRate;
    }
    g_DemandCurve.rowCount = kDefaultDemandRowsInUse;
    g_DemandCurve.maxWells = kDefaultDevelopMaxWells;
    g_ContractLevel = 1;
    g_ContractNode = 0;
    g_DevelopQueue.entryCount = 0;
    g_DevelopQueue.nextEntry = 0;
    g_CompositionsOn = 0;

    if (g_WellBlock) {
        for (int well = 0; well < kMaxWells; ++well) {
            g_WellBlock->developmentFlag[well] = 0;
            g_WellBlock->grphData[well] = 0;
            g_WellBlock->rateLimitWork[well] = kNoRateLimit;
            g_WellBlock->workValue[well] = 0.0f;
        }
    }
    std::fill(std::begin(g_RowsPerNode), std::end(g_RowsPerNode), 1);
    g_DrillAll = 0;

    for (int level = 1; level <= g_LevelsAllocated; ++level) {
        NodeBlock* block = g_NodeBlocks[level];
        if (!block)
            continue;
        for (int node = 0; node < kMaxNodesPerLevel; ++node) {
            block->cumGas[node] = 0.0f;
            block->cumHeatingValue[node] = 0.0f;
            block->cumOil[node] = 0.0f;
            block->fourthCumulative[node] = 0.0f;
            block->flareExcess[node] = 0;
            block->grphNode[node] = 0;
        }
    }

    g_StepLength = 0.0f;
    if (g_ReservoirBlock) {
        for (int reservoir = 0; reservoir < kMaxReservoirs; ++reservoir)
            ResetReservoirRunState(reservoir);
    }
    for (int well = 0; well < kMaxWells; ++well) {
        DefaultWellReservoirList(well);
        DefaultWellIprs(well);
    }

    g_InitialSolveDone = 0;
    if (hooks.buildReservoirGasTables)
        hooks.buildReservoirGasTables(0);
    RestoreEquipmentDefaults();
    return 0;
}
