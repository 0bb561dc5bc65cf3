#include "model/store/data_store.h"

#include "model/store/capital_log.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/store/store_hooks.h"
#include "model/util/status_messages.h"
#include "platform/counting_allocator.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

WellBlock* g_WellBlock = nullptr;
ReservoirBlock* g_ReservoirBlock = nullptr;
NodeBlock* g_NodeBlocks[kLevelSlots] = {};
WellCurveHead* g_WellCurveHead = nullptr;
WellCurvePoints* g_WellCurvePressures = nullptr;
WellCurvePoints* g_WellCurveRates = nullptr;
WellRateTimeBlock* g_WellRateTime = nullptr;
NodeCurveMain* g_NodeCurveMain[kLevelSlots] = {};
NodeCurvePressures* g_NodeCurvePressures[kLevelSlots] = {};
SourceShareBlock* g_SourceShares[kLevelSlots] = {};
VfpTable* g_WellVfpTables[kMaxWells] = {};
std::string g_WellVfpFileNames[kMaxWells];
std::string g_LiftTableNamesFolder;
HistoryRecords* g_HistoryRecords = nullptr;
ProjectKeywordTable* g_ProjectKeywords = nullptr;
CapitalTable* g_CapitalTable = nullptr;
AllocationTable* g_AllocationTable = nullptr;
ProjectHeader* g_ProjectHeader = nullptr;
ResultSeriesBlock* g_ResultSeries[kResultSeriesCount] = {};
ResultRowStepBlock* g_ResultRowSteps = nullptr;
ChartSeries* g_ChartSeries[kChartSeriesCount] = {};
ReservoirGasTable* g_ReservoirGasTable = nullptr;
WellInflowWork* g_WellInflowWork = nullptr;
float g_StepBackLengths[kStepBackDepth] = {};
std::size_t g_AllocatedBytes = 0;

namespace {

// Set once the store is allocated: from then on a project may be open, so running out of memory
// offers to save it first.
bool g_storeReady = false;

constexpr const char* kOutOfMemoryText =
    "Not enough memory To Allocate the Last Structure\nTry closing other applications first";
constexpr const char* kOutOfMemorySaveText = "You will be given a chance to save your work, then the program will quit";

template <class T>
void Allocate(T*& block)
{
    if (!block)
        block = static_cast<T*>(StoreAllocate(sizeof(T)));
}

template <class T>
void Release(T*& block)
{
    StoreFree(block, sizeof(T));
    block = nullptr;
}

// Gives one level every block it lacks. A level allocated after start-up gets the defaults a new
// project gives every allocated level.
void AllocateLevel(int level)
{
    const bool fresh = g_NodeBlocks[level] == nullptr;
    Allocate(g_SourceShares[level]);
    Allocate(g_NodeCurveMain[level]);
    Allocate(g_NodeCurvePressures[level]);
    Allocate(g_NodeBlocks[level]);
    if (fresh && g_storeReady)
        DefaultNewLevel(level);
}

void ReleaseLevel(int level)
{
    if (NodeBlock* block = g_NodeBlocks[level]) {
        for (int n = 0; n < kMaxNodesPerLevel; ++n)
            if (block->record[n])
                FreeNodeTypeData(level, n);
    }
    Release(g_NodeBlocks[level]);
    Release(g_NodeCurveMain[level]);
    Release(g_NodeCurvePressures[level]);
    Release(g_SourceShares[level]);
}

}  // namespace

void* StoreAllocate(std::size_t bytes)
{
    void* block = CountedAllocate(bytes);
    if (!block)
        OutOfMemoryExit();
    g_AllocatedBytes += bytes;
    return block;
}

void StoreFree(void* block, std::size_t bytes)
{
    if (!block)
        return;
    CountedFree(block);
    g_AllocatedBytes -= std::min(bytes, g_AllocatedBytes);
}

void OutOfMemoryExit()
{
    static bool exiting = false;
    if (exiting)  // saving the project ran out of memory as well
        std::_Exit(EXIT_FAILURE);
    exiting = true;
    std::fprintf(stderr, "Korvane: %s\n", kOutOfMemoryText);
    ShowMessageBox(kOutOfMemoryText, "Korvane", BoxOk | BoxIconInformation);
    if (g_storeReady) {
        ShowMessageBox(kOutOfMemorySaveText, "Korvane", BoxOk | BoxIconInformation);
        Ui().sendFrameCommand(CommandSaveProjectAs);
        Ui().sendFrameCommand(CommandExit);
    }
    std::exit(EXIT_FAILURE);
}

int AllocateDataStore()
{
    if (g_WellBlock)
        ReleaseDataStore();
    g_storeReady = false;
    g_ProjectSaved = 1;
    g_AllocatedBytes = 0;

    Allocate(g_HistoryRecords);
    Allocate(g_ProjectKeywords);
    Allocate(g_WellBlock);
    Allocate(g_WellCurveHead);
    Allocate(g_WellCurveRates);
    Allocate(g_WellCurvePressures);
    Allocate(g_WellRateTime);
    Allocate(g_ReservoirBlock);

    g_LevelsAllocated = g_LevelCount = kNewStoreLevels;
    for (int level = 1; level <= kNewStoreLevels; ++level)
        AllocateLevel(level);
    Allocate(g_ResultRowSteps);
    Allocate(g_CapitalTable);
    for (ResultSeriesBlock*& series : g_ResultSeries)
        Allocate(series);

    for (ChartSeries*& series : g_ChartSeries)
        Allocate(series);
    Allocate(g_ReservoirGasTable);
    Allocate(g_AllocationTable);
    Allocate(g_ProjectHeader);
    Allocate(g_WellInflowWork);
    Allocate(g_StatusMessages);
    g_ProjectPath.clear();
    g_HistoryPath.clear();
    g_ReportPath.clear();

    if (auto init = CurrentStoreHooks().initKeywordTables)
        init();
    g_NetworkChanged = 1;
    g_storeReady = true;
    return 0;
}

bool EnsureLevelAllocated(int level)
{
    if (level < 1 || level > kMaxLevels || !g_WellBlock)
        return false;
    g_LevelCount = level;
    if (level >= g_LevelsAllocated) {
        // Levels are added one at a time, so every level up to the highest has its blocks.
        for (int l = 1; l <= level; ++l)
            AllocateLevel(l);
        g_LevelsAllocated = level;
    }
    return true;
}

void ReleaseDataStore()
{
    for (int well = 0; well < kMaxWells; ++well) {
        FreeWellVfpTable(well);
        std::string().swap(g_WellVfpFileNames[well]);
    }
    for (int level = 1; level < kLevelSlots; ++level)
        ReleaseLevel(level);
    Release(g_HistoryRecords);
    Release(g_ProjectKeywords);
    Release(g_WellBlock);
    Release(g_ReservoirBlock);
    Release(g_WellCurveHead);
    Release(g_WellCurveRates);
    Release(g_WellCurvePressures);
    Release(g_WellRateTime);
    Release(g_CapitalTable);
    for (ResultSeriesBlock*& series : g_ResultSeries)
        Release(series);
    Release(g_ResultRowSteps);
    for (ChartSeries*& series : g_ChartSeries)
        Release(series);
    Release(g_ReservoirGasTable);
    Release(g_AllocationTable);
    Release(g_ProjectHeader);
    Release(g_WellInflowWork);
    Release(g_StatusMessages);
    g_LevelsAllocated = 0;
    g_LevelCount = 0;
    g_storeReady = false;
}

void ReleaseLevelsAbove(int level)
{
    const int kept = std::max(level, kNewStoreLevels);
    for (int above = kept + 1; above < kLevelSlots; ++above)
        ReleaseLevel(above);
    g_LevelsAllocated = std::min(g_LevelsAllocated, kept);
    g_LevelCount = std::min(g_LevelCount, kept);
}

VfpTable* AllocWellVfpTable(int well)
{
    if (!IsWellSlot(well))
        return nullptr;
    FreeWellVfpTable(well);
    Allocate(g_WellVfpTables[well]);
    return g_WellVfpTables[well];
}

void FreeWellVfpTable(int well)
{
    if (IsWellSlot(well))
        Release(g_WellVfpTables[well]);
}

bool IsNodeSlot(int level, int node)
{
    return level >= 1 && level <= kMaxLevels && g_NodeBlocks[level] && node >= 0 && node < kMaxNodesPerLevel;
}

bool IsWellSlot(int well) { return well >= 0 && well < kMaxWells; }

bool IsReservoirSlot(int reservoir) { return reservoir >= 0 && reservoir < kMaxReservoirs; }

bool IsWellInUse(int well) { return g_WellBlock && well >= 0 && well < std::min(g_WellCount, kMaxWells); }

bool IsReservoirInUse(int reservoir)
{
    return g_ReservoirBlock && reservoir >= 0 && reservoir < std::min(g_ReservoirCount, kMaxReservoirs);
}

bool IsNodeInUse(int level, int node)
{
    return level >= 1 && level <= std::min(g_LevelCount, kMaxLevels) && IsNodeSlot(level, node)
        && node < std::min(g_NodeCounts[level], kMaxNodesPerLevel);
}
