// Node CO2 rates rolled up through the network, and the per-level gas balances of the balance log.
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

// The node at (level, node) when it is a node of an active level.
NodeBlock* NodeAt(int level, int node)
{
    if (!IsActiveLevel(level) || node < 0 || node >= NodesOf(level))
        return nullptr;
    return g_NodeBlocks[level];
}

}  // namespace

void RollUpCO2Rates()
{
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!IsActiveLevel(level))
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        std::fill(b.co2Rate, b.co2Rate + NodesOf(level), 0.0f);
    }
    // Each well into the node it flows to (an unlinked well flows nowhere).
    if (g_WellBlock) {
        const int wells = std::clamp(g_WellCount, 0, kMaxWells);
        for (int w = 0; w < wells; ++w) {
            const int level = g_WellBlock->flowToLevel[w];
            const int node = g_WellBlock->flowToNode[w];
            if (NodeBlock* target = NodeAt(level, node))
                target->co2Rate[node] += g_WellBlock->co2Rate[w];
        }
    }
    // Then level by level downstream: a node's CO2 is complete once every level above it is done.
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!IsActiveLevel(level))
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < NodesOf(level); ++n) {
            const int downstream = b.flowToLevel[n];
            if (downstream <= level)
                continue;
            if (NodeBlock* target = NodeAt(downstream, b.flowToNode[n]))
                target->co2Rate[b.flowToNode[n]] += b.co2Rate[n];
        }
    }
}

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
