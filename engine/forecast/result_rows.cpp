#include "engine/forecast/result_rows.h"

#include "engine/depletion/depletion_fields.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"

#include <algorithm>

bool StoreResultRow()
{
    if (!g_ResultRowSteps || !(g_CurrentTime > 0.0f))
        return false;
    const int rows = std::clamp(g_ResultRowCount, 0, kMaxResultRows);
    int row = rows;
    if (rows > 0) {
        const float last = g_ResultRowSteps->days[rows - 1];
        if (g_CurrentTime == last)
            row = rows - 1;  // the same time solved again: its row shows the state it now holds
        else if (g_CurrentTime < last)
            return false;
    }
    if (row >= kMaxResultRows)
        return false;

    int filled = 0;
    auto fill = [&](float gas, float oil) {
        if (filled >= kResultSeriesCount || !g_ResultSeries[filled])
            return;
        g_ResultSeries[filled]->gasRate[row] = gas;
        g_ResultSeries[filled]->oilRate[row] = oil;
        ++filled;
    };
    for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
        if (g_WellBlock->grphData[w] == 1)
            fill(g_WellBlock->gasRate[w], g_WellBlock->oilRate[w]);
    for (int level = 1; level <= std::min(g_LevelCount, kLevelSlots - 1); ++level) {
        const NodeBlock* block = g_NodeBlocks[level];
        if (!block)
            continue;
        for (int n = 0; n < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++n)
            if (block->grphNode[n] == 1)
                fill(block->outletRate[n], block->oilRate[n]);
    }
    for (int r = 0; r < std::clamp(g_ReservoirCount, 0, kMaxReservoirs); ++r)
        if (g_ReservoirBlock->grphRes[r] == 1)
            fill(g_ReservoirBlock->gasRate[r], g_ReservoirBlock->gasRate[r] * ReservoirCondensateRatio(r));

    g_ResultRowSteps->days[row] = g_CurrentTime;
    g_ResultSeriesCount = filled;
    g_ResultRowCount = std::max(rows, row + 1);
    return true;
}
