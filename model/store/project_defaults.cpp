#include "model/store/project_defaults.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/store/setting_values.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"
#include "platform/counting_allocator.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

constexpr int kSlotNumberChars = 4;  // room for the digits of the largest slot number
static_assert(kMaxWells < 10000 && kMaxReservoirs < 10000 && kMaxNodesPerLevel < 10000);

void ClearWellCurves(int well)
{
    g_WellCurveHead->curveCount[well] = 0;
    for (int curve = 0; curve < kMaxCurves; ++curve) {
        g_WellCurveHead->pointCount[well][curve] = 0;
        g_WellCurveHead->psep[well][curve] = 100.0f;
    }
    std::memset(g_WellCurvePressures->value[well], 0, sizeof(g_WellCurvePressures->value[well]));
    std::memset(g_WellCurveRates->value[well], 0, sizeof(g_WellCurveRates->value[well]));
}

// Appends `number` left-justified in `width` columns, as "%-<width>d" prints it. A new project
// names every well, reservoir and node slot, and a formatted print a name cost more than the rest
// of the slot's defaults.
char* AppendSlotNumber(char* out, int number, int width)
{
    char* const digits = out;
    out = std::to_chars(out, digits + kSlotNumberChars, number).ptr;
    while (out - digits < width)
        *out++ = ' ';
    return out;
}

// A slot's default name: `prefix` and the slot's number (at least two columns), or for a node,
// "NodeL", the level, "N" and the node's number.
void WriteSlotName(char* name, std::string_view prefix, int number)
{
    char* end = std::copy(prefix.begin(), prefix.end(), name);
    *AppendSlotNumber(end, number, 2) = '\0';
}

void WriteNodeName(char* name, int level, int node)
{
    char* end = AppendSlotNumber(std::copy_n("NodeL", 5, name), level, 1);
    *end++ = 'N';
    *AppendSlotNumber(end, node, 1) = '\0';
}

template <class Block>
void ClearInPlace(Block* block)
{
    static_assert(std::is_trivially_copyable_v<Block>);
    if (block)
        std::memset(static_cast<void*>(block), 0, sizeof(Block));
}

// The curve points of the wells whose curves DefaultWell clears (the first rows), cleared in
// place; the rest of the block given back.
void ClearWellCurvePoints(WellCurvePoints* block)
{
    if (!block)
        return;
    constexpr std::size_t kDefaultRows = sizeof(block->value[0]) * kWellsWithDefaultCurves;
    std::memset(block->value, 0, kDefaultRows);
    ZeroCountedBlock(reinterpret_cast<char*>(block->value) + kDefaultRows, sizeof(WellCurvePoints) - kDefaultRows);
}

// Everything a previous project left in the slots goes, so a file that omits a keyword reads as
// the default and not as the last project's value. The blocks of each level, up to 19 of each,
// give their pages back as they are cleared: what the next project does not fill costs no memory.
// The blocks there is one of are cleared in place: a new project's defaults and run state write
// into most of their pages again at once (a record for every well and reservoir slot, the curves
// of the first wells), and a page given back would only be faulted in again, a kernel round trip
// a page for every project opened, to save a few hundred kilobytes.
void ClearProjectSlots()
{
    for (int well = 0; well < kMaxWells; ++well) {
        FreeWellVfpTable(well);
        g_WellVfpFileNames[well].clear();
    }
    g_LiftTableNamesFolder.clear();
    ClearInPlace(g_WellBlock);
    ClearInPlace(g_ReservoirBlock);
    ClearInPlace(g_WellRateTime);
    ClearInPlace(g_WellCurveHead);
    ClearWellCurvePoints(g_WellCurvePressures);
    ClearWellCurvePoints(g_WellCurveRates);
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!g_NodeBlocks[level])
            continue;
        for (int node = 0; node < kMaxNodesPerLevel; ++node)
            if (g_NodeBlocks[level]->record[node])
                FreeNodeTypeData(level, node);
        ZeroCountedBlock(g_NodeBlocks[level], sizeof(NodeBlock));
        ZeroCountedBlock(g_NodeCurveMain[level], sizeof(NodeCurveMain));
        ZeroCountedBlock(g_NodeCurvePressures[level], sizeof(NodeCurvePressures));
        ZeroCountedBlock(g_SourceShares[level], sizeof(SourceShareBlock));
    }
    std::memset(g_ProjectHeader, 0, sizeof(ProjectHeader));
    std::memset(g_CapitalTable, 0, sizeof(CapitalTable));
    std::memset(g_AllocationTable, 0, sizeof(AllocationTable));
}

}  // namespace

float DefaultMaximumRate() { return kDefaultMaximumRate; }

void DefaultIprRecord(ReservoirIprRecord& r)
{
    r.pressureHigh = 10000.0f;
    r.pressureLow = 5000.0f;
    r.permeability = 3.0f;
    r.thickness = 20.0f;
    r.externalRadius = 1890.0f;
    r.sandfaceRadius = 0.354f;
    r.skin = 0.0f;
    r.temperature = 200.0f;
    r.gravityValue = 0.02f;
    r.fraction = 0.9f;
    r.dFact = 0.0f;
    r.netToGross = 100.0f;
}

void DefaultReservoirIpr(int reservoir)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    DefaultIprRecord(g_ReservoirBlock->ipr[reservoir]);
    g_ReservoirBlock->iprKind[reservoir] = 1;
}

void DefaultWellIprs(int well)
{
    if (!g_WellBlock || !IsWellSlot(well))
        return;
    for (ReservoirIprRecord& record : g_WellBlock->ipr[well])
        DefaultIprRecord(record);
}

void DefaultWellReservoirList(int well)
{
    if (!g_WellBlock || !IsWellSlot(well))
        return;
    WellCompletion& c = g_WellBlock->completion[well];
    for (int slot = 0; slot < kMaxWellZones; ++slot) {
        c.zone[slot] = -1;
        c.share[slot] = 0.0f;
        c.weight[slot] = 1.0f;
    }
    c.zone[0] = g_WellBlock->firstReservoir[well];
    c.tubingValue = 500.0f;
    c.tbgId = 2.995f;
    c.tbgMd = 9850.0f;
    c.tbgTvd = 9850.0f;
    c.tbgRough = 0.0018f;
    c.temperature = 200.0f;
    c.tbgWht = 100.0f;
    g_WellBlock->reservoirListInitialised[well] = 1;
}

void DefaultWell(int well)
{
    if (!g_WellBlock || !IsWellSlot(well))
        return;
    WellBlock& w = *g_WellBlock;
    WriteSlotName(w.name[well], "Well", well + 1);
    w.firstReservoir[well] = 0;
    w.rteMaxWell[well] = DefaultMaximumRate();
    w.rteMinWell[well] = 0.0f;
    w.prsSepInit[well] = g_DefaultFtp;
    w.flowToLevel[well] = 1;
    w.flowToNode[well] = 0;
    w.dlvMaxWell[well] = 1.0f;
    w.numWells[well] = 1.0f;
    w.deliverableRate[well] = 0.0f;
    w.gasRate[well] = 0.0f;
    w.oilRate[well] = 0.0f;
    w.cumGas[well] = 0.0f;
    w.cumOil[well] = 0.0f;
    w.x[well] = well * 0.85f / kMaxWells + 0.15f;
    w.y[well] = 0.1f;
    w.cFactor[well] = 0.001f;
    w.nFactor[well] = 0.8f;
    w.developmentFlag[well] = 0;
    w.declineSwitch[well] = 0;
    w.grphData[well] = 0;
    w.recompletionFlag[well] = 0;
    w.deliverabilityModel[well] = WellUseTbgData;
    w.useDnstrmPrs[well] = 1;
    w.recompleteTo[well][0] = '\0';
    g_WellVfpFileNames[well].clear();
    FreeWellVfpTable(well);
    w.wellCapital[well] = 0.0f;
    g_WellRateTime->well[well] = WellRateTime{};
    if (well < kWellsWithDefaultCurves)
        ClearWellCurves(well);

    if (w.completion[well].tbgId == 0.0f) {
        DefaultWellReservoirList(well);
        DefaultWellIprs(well);
    } else {
        // A reused slot keeps its tubing, but its first connection is the well's first reservoir.
        w.completion[well].zone[0] = w.firstReservoir[well];
    }
    if (w.decline[well].rowCount == 0)
        w.decline[well] = DeclineRecord{};
}

void DefaultReservoir(int reservoir)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    ReservoirBlock& r = *g_ReservoirBlock;
    const int i = reservoir;
    WriteSlotName(r.name[i], "Resvr", i + 1);
    r.recFactPercent[i] = 100.0f;
    r.prsRes[i] = 5000.0f;
    r.currentPressure[i] = 5000.0f;
    r.temRes[i] = 250.0f;
    r.spgGas[i] = 0.565f;
    r.cumGasToDate[i] = 0.0f;
    r.cumOilToDate[i] = 0.0f;
    r.ogipMmcf[i] = 50000.0f;
    r.prsAbandon[i] = 0.0f;
    r.rgipMmcf[i] = 0.0f;
    r.tableRows[i] = 2;
    r.yieldRows[i] = 1;
    r.yieldPressure[i][0] = 5000.0f;
    r.yieldValue[i][0] = 2.0f;
    r.gasRate[i] = r.oilRate[i] = r.waterRate[i] = r.rateWork[i] = 0.0f;
    r.cumGas[i] = r.cumOil[i] = r.cumWater[i] = 0.0f;
    r.balanceWork[i][0] = r.balanceWork[i][1] = 0.0f;
    r.percentRecovered[i] = 0.0f;
    r.btuCont[i] = 1000.0f;
    r.model[i] = ReservoirOgipOnly;
    r.iprKind[i] = 0;
    r.wiConPot[i] = 0.0f;
    r.wgrRows[i] = 0;
    r.grphRes[i] = 0;
    r.zFromTable[i] = 0;
    r.hydrateValue[i] = 0.0f;
    r.x[i] = i * 0.85f / kMaxReservoirs + 0.15f;
    r.y[i] = 0.2f;
    r.remainingGas[i] = r.ogipMmcf[i];
    if (auto setup = CurrentStoreHooks().setupReservoirTables)
        setup(i);
}

namespace {

// A node's defaults but its curves.
void DefaultNodeFields(int level, int node)
{
    NodeBlock& b = *g_NodeBlocks[level];
    WriteNodeName(b.name[node], level, node + 1);
    b.nodeType[node] = NodeGather;
    b.maximumUnit[node] = MaximumRate;
    b.flareExcess[node] = 0;
    b.grphNode[node] = 0;
    b.useDnstrmPrs[node] = 1;
    b.ignoreDp[node] = 1;
    b.maximum[node] = DefaultMaximumRate();
    b.maximumRaised[node] = 0;
    b.maximumOwn[node] = 0.0f;
    b.x[node] = node * 0.95f / kMaxNodesPerLevel + 0.05f;
    b.y[node] = level * 0.75f / kLevelSlots + 0.25f;
    b.initPrsOut[node] = 250.0f;
    b.inletPressure[node] = 250.0f;
    b.outletRate[node] = 0.0f;
    b.heatingValue[node] = 0.0f;
    b.c3Yield[node] = 0.0f;
    b.c4Yield[node] = 0.0f;
    b.shrinkage[node] = 0.0f;
    b.gasUse[node] = 0.0f;
    b.varFuel[node] = 0.0f;
    b.losses[node] = 0.0f;
    b.recycle[node] = 0.0f;
    b.downtimePercent[node] = 0.0f;
}

}  // namespace

void DefaultNode(int level, int node)
{
    if (!IsNodeSlot(level, node))
        return;
    DefaultNodeFields(level, node);
    ResetNodeCurves(level, node);
}

void DefaultNewLevel(int level)
{
    if (!IsNodeSlot(level, 0))
        return;
    g_NodeCounts[level] = 0;
    for (int node = 0; node < kMaxNodesPerLevel; ++node)
        DefaultNodeFields(level, node);
    float* totals = g_NodeBlocks[level]->levelBalance;
    for (int total : {BalanceGasIn, BalanceFuel, BalanceTotalLost, BalanceEnergyOut, BalanceLiquidOut})
        totals[total] = 0.0f;
}

void DefaultLevel(int level)
{
    if (!IsNodeSlot(level, 0))
        return;
    DefaultNewLevel(level);
    // Every node's curves reset at once: the curve blocks hold nothing but the curves, all zero when
    // reset. Cleared as the store clears its blocks, their pages given back, so that a level read
    // next touches only the curves it has (ResetNodeCurves, node by node, wrote every page and was
    // most of the time a new project took).
    static_assert(std::is_trivially_copyable_v<NodeCurveMain> && std::is_trivially_copyable_v<NodeCurvePressures>);
    if (g_NodeCurveMain[level] && g_NodeCurvePressures[level]) {
        ZeroCountedBlock(g_NodeCurveMain[level], sizeof(NodeCurveMain));
        ZeroCountedBlock(g_NodeCurvePressures[level], sizeof(NodeCurvePressures));
    }
}

void NewProjectData()
{
    if (!g_WellBlock)
        return;
    ClearProjectSlots();
    std::fill(std::begin(g_LevelActive), std::end(g_LevelActive), 0);
    for (int well = 0; well < kMaxWells; ++well)
        DefaultWell(well);
    for (int reservoir = 0; reservoir < kMaxReservoirs; ++reservoir)
        DefaultReservoir(reservoir);
    // The slots were just cleared: every curve is zero already.
    for (int level = 1; level <= g_LevelsAllocated; ++level)
        DefaultNewLevel(level);

    g_DevelopQueue = DevelopQueue{};
    g_BackgroundMapWidth = 0;
    g_BackgroundMapHeight = 0;
    ClearStatusMessages();

    g_WellCount = 1;
    g_ReservoirCount = 1;
    std::fill(std::begin(g_NodeCounts), std::end(g_NodeCounts), 0);
    g_NodeCounts[1] = 2;
    g_NodeCounts[2] = 1;
    g_LevelActive[1] = 1;
    g_LevelActive[2] = 1;
    g_StepBackDepth = 0;
    g_LevelCount = 2;
    g_JumperCount = 0;
    g_StartDay = 0;
    g_HistoryReadCount = 0;
    g_HistoryCount = 0;

    for (int node = 0; node < 2; ++node) {
        g_NodeBlocks[1]->flowToLevel[node] = 2;
        g_NodeBlocks[1]->flowToNode[node] = 0;
    }
    g_NetworkChanged = 1;
}
