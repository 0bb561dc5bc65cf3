#include "engine/depletion/cumulatives.h"

#include "engine/depletion/depletion_fields.h"
#include "engine/development/development.h"
#include "engine/network/network.h"
#include "engine/network/node_simple.h"
#include "engine/wells/rate_split.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

int CheckReservoirRecoveryLimits(double step)
{
    if (!g_ReservoirBlock)
        return 0;
    ReservoirBlock& b = *g_ReservoirBlock;
    int limited = 0;
    const int count = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < count; ++r) {
        const double previous = b.cumGas[r];
        // The recoverable volume holds all the gas produced since discovery: what the reservoir
        // gave before the start date has used its share of it.
        const double toDate = b.cumGasToDate[r];
        double increment = b.gasRate[r] * step;
        const double recoverable = ReservoirRecoverableVolume(r);
        const double injected = ReservoirInjectionSum(r);
        // A reservoir that takes gas in is never held to its recoverable volume.
        if (toDate + previous + increment > recoverable && injected >= 0.0 && increment != 0.0) {
            // A cumulative already past the limit (after an edit, or a hydrate reservoir whose
            // gas in place moved) is held where it is, never taken back.
            const double allowed = std::max(0.0, recoverable - toDate - previous);
            const double factor = allowed / increment;
            ScaleZoneRates(r, factor);
            b.gasRate[r] = static_cast<float>(b.gasRate[r] * factor);
            // The oil and water come with the gas: the reservoir gives up the share it produced.
            b.oilRate[r] = static_cast<float>(b.oilRate[r] * factor);
            b.waterRate[r] = static_cast<float>(b.waterRate[r] * factor);
            ShutInZone(r);
            ScaleReservoirShares(r, 0.0f);
            limited = 1;
            increment = allowed;
        }
        b.cumGas[r] = static_cast<float>(previous + increment);
        const double inPlace = ReservoirGasInPlace(b, r);
        const double remaining = inPlace - ReservoirGasSinceDiscovery(b, r);
        b.remainingGas[r] = static_cast<float>(remaining);

        // Gas injected back dilutes the liquids of the gas left in place.
        if (injected < 0.0) {
            const double diluted = remaining + std::fabs(injected) * step;
            if (diluted > 0.0) {
                const double factor = std::clamp(remaining / diluted, 0.0, 1.0);
                const int rows = std::clamp<int>(b.yieldRows[r], 0, kMaxYieldRows);
                for (int i = 0; i < rows; ++i)
                    b.yieldValue[r][i] = static_cast<float>(b.yieldValue[r][i] * factor);
            }
        }
        b.percentRecovered[r] = static_cast<float>(ReservoirPercentRecovered(b, r));
        if (step != 0.0) {
            b.cumOil[r] = static_cast<float>(b.cumOil[r] + b.oilRate[r] * step);
            b.cumWater[r] = static_cast<float>(b.cumWater[r] + b.waterRate[r] * step);
        }
    }
    return limited;
}

void ScaleZoneRates(int r, double factor)
{
    if (!g_WellBlock)
        return;
    WellBlock& b = *g_WellBlock;
    const int count = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < count; ++w) {
        WellCompletion& completion = b.completion[w];
        bool connected = false;
        for (int k = 0; k < kMaxWellZones && completion.zone[k] >= 0; ++k) {
            if (completion.zone[k] == r) {
                completion.share[k] = static_cast<float>(completion.share[k] * factor);
                connected = true;
            }
        }
        // Only the commingled models keep their shares in step with their rate; a well of any
        // other model produces from its first reservoir alone at its own rate (further reservoirs
        // it lists give it nothing, and it books nothing to them), so it is scaled only by that
        // reservoir's limit.
        const double before = b.gasRate[w];
        if (IsCommingledModel(b.deliverabilityModel[w])) {
            if (connected)
                SumWellShares(w);
        } else if (b.firstReservoir[w] == r) {
            b.gasRate[w] = static_cast<float>(b.gasRate[w] * factor);
        }
        // The well's oil, water, CO2 and energy come with its gas, and are cut with it.
        if (b.gasRate[w] != before)
            ScaleWellStreams(w, before > 0.0 ? std::max(b.gasRate[w] / before, 0.0) : 0.0);
    }
}

void ScaleWellStreams(int w, double kept)
{
    WellBlock& b = *g_WellBlock;
    b.oilRate[w] = static_cast<float>(b.oilRate[w] * kept);
    b.waterRate[w] = static_cast<float>(b.waterRate[w] * kept);
    b.co2Rate[w] = static_cast<float>(b.co2Rate[w] * kept);
    b.energyRate[w] = static_cast<float>(b.energyRate[w] * kept);
    WellLiquidRate(w) = static_cast<float>(WellLiquidRate(w) * kept);
}

namespace {

// The share of a node's gas of the last solve that its wells still produce after their cut to
// the reservoirs' recoverable volumes: what its sources send after the cut over the inlet the
// solve gave it. A well sends its rate, cut already; a node's outlet part and a split's second
// outlet send their node's share of what they sent. `kept` holds the nodes worked out so far.
double KeptShare(CNode& node, std::unordered_map<const CNode*, double>& kept)
{
    if (const auto found = kept.find(&node); found != kept.end())
        return found->second;
    kept[&node] = 1.0;  // a cycle (refused elsewhere) reads the node as uncut
    const auto* slot = dynamic_cast<const CNodeSimple*>(&node);
    const double inlet = slot != nullptr ? slot->Block().inletRate[slot->Index()] : 0.0;
    double after = 0.0;
    for (ISource* source : node.Sources()) {
        CNode* upstream = source->UpstreamNode();
        after += upstream != nullptr ? source->GetRate() * KeptShare(*upstream, kept) : source->GetRate();
    }
    const double share = inlet > 0.0 ? std::clamp(after / inlet, 0.0, 1.0) : 1.0;
    kept[&node] = share;
    return share;
}

}  // namespace

void AccumulateNodeCumulatives(double step, bool wellsCut)
{
    // The nodes' rates are those of the last solve, from the wells' rates before their cut: the
    // cumulatives book only the share the wells still produce.
    std::unordered_map<const CNode*, double> kept;
    for (int level = 1; level <= kMaxLevels; ++level) {
        NodeBlock* block = g_NodeBlocks[level];
        if (!block)
            continue;
        NodeBlock& b = *block;
        const int nodes = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int n = 0; n < nodes; ++n) {
            CNode* node = wellsCut ? g_Network.NodeAt(level, n) : nullptr;
            const double share = node != nullptr ? KeptShare(*node, kept) : 1.0;
            const double gas = b.outletRate[n] * share * step;
            b.cumGas[n] = static_cast<float>(b.cumGas[n] + gas);
            b.cumHeatingValue[n] = static_cast<float>(b.cumHeatingValue[n] + gas * b.heatingValue[n] / 1000.0);
            b.cumOil[n] = static_cast<float>(b.cumOil[n] + b.oilRate[n] * share * step);
        }
    }
}

void AccumulateWellCumulatives(double step)
{
    if (!g_WellBlock)
        return;
    WellBlock& b = *g_WellBlock;
    const int count = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < count; ++w) {
        b.cumGas[w] = static_cast<float>(b.cumGas[w] + b.gasRate[w] * step);
        WellEnergyCumulative(w) = static_cast<float>(WellEnergyCumulative(w) + b.energyRate[w] * step);
        b.cumOil[w] = static_cast<float>(b.cumOil[w] + b.oilRate[w] * step);
        if (b.cumGas[w] > WellCumulativeLimit(w)) {
            b.cumGas[w] = WellCumulativeLimit(w);
            b.gasRate[w] = 0.0f;
            b.oilRate[w] = 0.0f;
        }
    }
}
