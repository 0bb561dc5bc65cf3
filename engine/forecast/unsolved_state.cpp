/*
 * Zeroes the flow results held in the well, reservoir and node blocks, leaving the user's data and
 * cumulative results as they are, so that after a refused solve nothing shows as flowing; a block
 * that is not allocated is skipped.
 */
#include "engine/forecast/unsolved_state.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <iterator>

void ClearNetworkFlows()
{
    if (g_WellBlock != nullptr) {
        WellBlock& w = *g_WellBlock;
        // The count is clamped into the array bound, so a corrupt count never writes past the
        // fields, and a negative one clears nothing.
        const int wells = std::clamp(g_WellCount, 0, kMaxWells);
        for (float* field : {w.deliverableRate, w.gasRate, w.cutRate, w.oilRate, w.waterRate, w.energyRate, w.co2Rate})
            std::fill_n(field, wells, 0.0f);
    }
    if (g_ReservoirBlock != nullptr) {
        ReservoirBlock& r = *g_ReservoirBlock;
        const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
        for (float* field : {r.gasRate, r.oilRate, r.waterRate})
            std::fill_n(field, reservoirs, 0.0f);
    }
    // Level slot 0 is left untouched; levels 1 to kLevelSlots-1 are cleared, each skipped when its
    // block is null.
    for (int level = 1; level < kLevelSlots; ++level) {
        NodeBlock* b = g_NodeBlocks[level];
        if (b == nullptr)
            continue;
        const int nodes = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (float* field :
             {b->inletRate, b->outletRate, b->heatingValueRate, b->co2Rate, b->deliveredGas, b->losses, b->recycle,
              b->waterRate, b->oilRate, b->jumperRateSent, b->jumperRateReceived, b->horsepowerUsed})
            std::fill_n(field, nodes, 0.0f);
        // The fuel and shrinkage each node took, which its losses are summed from.
        std::fill_n(&b->engineWork[0][0], nodes * kNodeEngineWork, 0.0f);
        // The level balance is cleared over its whole array, not just the first `nodes` entries.
        std::fill(std::begin(b->levelBalance), std::end(b->levelBalance), 0.0f);
    }
}
