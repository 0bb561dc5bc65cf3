#include "engine/equipment/plant_entry.h"

#include "engine/equipment/node_records.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kWarningCaption = "Korvane Warning";
constexpr float kPercent = 100.0f;

}  // namespace

void StoreSplitRows(int level, int node, const std::vector<EntryRow>& rows)
{
    if (!IsNodeSlot(level, node))
        return;
    NodeBlock& b = *g_NodeBlocks[level];
    int taken = 0;
    const int n = std::min(static_cast<int>(rows.size()), kSplitGridRows);
    for (int row = 0; row < n; ++row) {
        if (IsEmptyOrSingleBlank(rows[row].first))
            continue;
        const float years = BoxNumber(rows[row].first);
        if (years == 0.0f && taken > 0)
            continue;
        b.splitTime[node][taken] = years;
        b.splitVolume[node][taken] = BoxNumber(rows[row].second);
        ++taken;
    }
    b.splitRows[node] = taken;
}

bool StoreLineLoopLines(int level, int node, const std::vector<NodeChoice>& choices)
{
    if (!IsNodeSlot(level, node))
        return false;
    std::vector<NodeChoice> lines;
    for (const NodeChoice& choice : choices) {
        if (choice.level <= 0)
            continue;
        if (std::find(lines.begin(), lines.end(), choice) != lines.end()) {
            ShowMessageBox("There are two of the same line defined in the list/nplease use each line only once",
                           kWarningCaption, BoxOk);
            return false;
        }
        lines.push_back(choice);
    }
    if (lines.empty()) {
        ShowMessageBox("LineLoops must have at least 1 connected lines", kWarningCaption, BoxOk);
        return false;
    }
    lines.resize(std::min<std::size_t>(lines.size(), kLineLoopBranches));

    NodeTypeData* record = EnsureNodeRecord(level, node, NodeLineLoop);
    if (record == nullptr)
        return false;
    NodeBlock& b = *g_NodeBlocks[level];
    LineLoopData& loop = record->lineLoop;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        loop.branchLevel[i] = lines[i].level;
        loop.branchNode[i] = lines[i].node;
    }
    loop.branchCount = static_cast<int>(lines.size());
    b.flowToLevel[node] = lines.front().level;
    b.flowToNode[node] = lines.front().node;
    g_NetworkChanged = 1;
    return true;
}

bool CheckNglTiedTo(int level, int node)
{
    if (level == 0 && node == 0)
        return true;
    // Levels and nodes both count from 1 here, as the dialog numbers them.
    if (level >= 1 && level <= std::min(g_LevelCount, kMaxLevels) && node >= 1
        && node <= std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel))
        return true;
    char text[200];
    std::snprintf(text, sizeof text,
                  "The plant is tied to level %d, node %d, which does not exist.\nEnter a level from 1 to %d and a "
                  "node of that level, or 0 and 0.",
                  level, node, g_LevelCount);
    ShowMessageBox(text, kWarningCaption, BoxOk | BoxIconWarning);
    return false;
}

int NglTiedNodeShown(const NglPlantData& plant) { return plant.fuelLevel > 0 ? plant.fuelNode + 1 : 0; }

void StoreCo2RemovalEntry(int level, int node, NodeChoice destination, float maxCo2Percent)
{
    if (!IsNodeSlot(level, node))
        return;
    NodeTypeData* record = EnsureNodeRecord(level, node, NodeCo2Removal);
    if (record == nullptr)
        return;
    NodeBlock& b = *g_NodeBlocks[level];
    Co2RemovalData& co2 = record->co2Removal;
    co2.receiverLevel = destination.level;
    co2.receiverNode = destination.node;
    co2.maxCo2Percent = maxCo2Percent;
    b.secondOutletLevel[node] = destination.level;
    b.secondOutletNode[node] = destination.node;
    g_NetworkChanged = 1;
}

void StoreDewPointEntry(int level, int node, const DewPointEntry& entry)
{
    if (!IsNodeSlot(level, node) || g_NodeBlocks[level]->nodeType[node] != NodeDpControl)
        return;
    NodeTypeData* record = EnsureNodeRecord(level, node, NodeDpControl);
    if (record == nullptr)
        return;
    DewPointData& d = record->dewPoint;
    d.productLevel = entry.destination.level;
    d.productNode = entry.destination.node;
    d.richBypassPercent = entry.richBypassPercent;
    d.bypassHeatingValue = entry.richBypassBtu;
    d.secondBypassPercent = entry.leanPercent;
    d.leanHeatingValue = entry.leanBtu;
    d.residueSplitPercent = entry.residuePercent;
    d.residueSplitHeatingValue = entry.residueBtu;
    d.c3ToSplit = entry.c3Yield;
    d.c4ToSplit = entry.c4Yield;
    g_NetworkChanged = 1;
}

void StoreLiquidsRemovalEntry(int level, int node, NodeChoice destination, float passHeatingValue,
                              float incrementalYield)
{
    if (!IsNodeSlot(level, node) || g_NodeBlocks[level]->nodeType[node] != NodeRefrPlant)
        return;
    NodeTypeData* record = EnsureNodeRecord(level, node, NodeRefrPlant);
    if (record == nullptr)
        return;
    LiquidsRemovalData& r = record->liquidsRemoval;
    r.receiverLevel = destination.level;
    r.receiverNode = destination.node;
    r.passHeatingValue = passHeatingValue;
    r.incrementalYield = incrementalYield;
    g_NetworkChanged = 1;
}

bool StoreNglPlantEntry(int level, int node, const NglPlantEntry& entry)
{
    if (!IsNodeSlot(level, node) || !CheckNglTiedTo(entry.tiedLevel, entry.tiedNode))
        return false;
    NodeTypeData* record = EnsureNodeRecord(level, node, NodeNglPlant);
    if (record == nullptr)
        return false;
    NglPlantData& p = record->nglPlant;
    p.fuelLevel = entry.tiedLevel;
    p.fuelNode = entry.tiedLevel > 0 ? entry.tiedNode - 1 : 0;  // the record holds the node's index
    p.residueBtu = entry.residueBtu;
    // Row 0 of the efficiency table is its heading; the conditions are rows 1 to 4.
    int lastRow = 0;
    for (int row = 0; row < kNglConditionRows; ++row) {
        p.efficiencyRate[row + 1] = entry.rate[row];
        p.efficiency[row + 1] = entry.efficiencyPercent[row] / kPercent;
        if (entry.rate[row] != 0.0f || entry.efficiencyPercent[row] != 0.0f)
            lastRow = row + 1;
    }
    p.reserved2 = lastRow > 0 ? lastRow + 1 : 0;
    p.fixedGasUse = entry.fixedFuel;
    p.variableGasUse[0] = entry.heaterFuel;
    p.variableGasUse[1] = entry.refrigerationFuel;
    p.variableGasUse[2] = entry.platformFuel;
    p.variableGasUse[3] = entry.otherFuel;
    g_NetworkChanged = 1;
    return true;
}
