// The per-level gas balances of the balance log. (A node's CO2 rate is the network balance's: it
// follows the gas through every outlet, removal and line loop.)
#include "engine/depletion/step_bookkeeping.h"

#include "engine/network/node_fields.h"
#include "model/store/model_state.h"

#include <algorithm>

namespace {

int NodesOf(int level) { return g_NodeBlocks[level] ? std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel) : 0; }

bool IsActiveLevel(int level)
{
    return level >= 1 && level <= kMaxLevels && g_LevelActive[level] == 1 && g_NodeBlocks[level];
}

}  // namespace

void SumLevelBalances()
{
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!IsActiveLevel(level))
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        float* totals = b.levelBalance;
        double gasIn = 0.0, fuel = 0.0, shrinkage = 0.0, flared = 0.0, liquids = 0.0, energy = 0.0;
        for (int n = 0; n < NodesOf(level); ++n) {
            const double q = b.inletRate[n];
            gasIn += q;
            // The node's own account of its gas: fuel (GASUSE and VARFUEL) and shrinkage of what
            // it passed on, and the excess it flared before its equipment.
            fuel += NodeFuelBurnt(b, n);
            shrinkage += NodeShrunk(b, n);
            flared += NodeFlared(b, n);
            liquids += b.oilRate[n];
            energy += q * b.heatingValue[n];
        }
        totals[BalanceGasIn] = static_cast<float>(gasIn);
        totals[BalanceFuel] = static_cast<float>(fuel);
        totals[BalanceShrinkage] = static_cast<float>(shrinkage);
        totals[BalanceFlared] = static_cast<float>(flared);
        totals[BalanceTotalLost] = totals[BalanceFuel] + totals[BalanceShrinkage] + totals[BalanceFlared];
        totals[BalanceLiquidOut] = static_cast<float>(liquids);
        totals[BalanceEnergyOut] = gasIn > 0.0 ? static_cast<float>(energy / 1000.0) : 0.0f;
    }
}
