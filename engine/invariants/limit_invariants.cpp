// The equipment and the contracts after a solve: no horsepower below zero, a station within its
// installed horsepower, a node that ends the network within its rate or energy limit, or each
// said in the Status window by the node's name.
#include "engine/invariants/step_invariants.h"
#include "engine/network/compressor_node.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPercent = 100.0;
// MMBTUMAX admits maximum x 1000 / heating value MMscf/d: the energy of a rate in its units.
constexpr double kMmbtuPerMmscfBtu = 1000.0;
// A limit binds within the cut-back's fine tolerance (0.001 MMscf/d) and the blocks' rounding.
constexpr double kLimitTolerance = 0.002;
constexpr double kRelativeTolerance = 1e-4;

bool Said(const std::string& said, const char* name) { return said.find(name) != std::string::npos; }

}  // namespace

void CheckLimitInvariants(const std::string& date, const std::string& said, InvariantFailures& failures)
{
    for (int level = 1; level <= g_LevelCount && level < kLevelSlots; ++level) {
        if (g_LevelActive[level] == 0 || g_NodeBlocks[level] == nullptr)
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < std::min(g_NodeCounts[level], kMaxNodesPerLevel); ++n) {
            const std::string where = std::string("node ") + b.name[n];
            const double hp = b.horsepowerUsed[n];
            if (b.nodeType[n] == NodeCompressor) {
                if (hp < 0.0 || !std::isfinite(hp))
                    failures.push_back({date, where, Invariant::kNegativeHorsepower, 0.0, hp});
                const NodeTypeData* record = b.record[n];
                if (record != nullptr && b.recordKind[n] == NodeTypeRecordKind(NodeCompressor)) {
                    // The station's: its machines' horsepower, each machine's rating times their number.
                    const double installed = InstalledHorsepower(record->compressor);
                    if (installed > 0.0 && hp > installed * (1.0 + kRelativeTolerance) && !Said(said, b.name[n]))
                        failures.push_back({date, where, Invariant::kHorsepowerAboveInstalled, installed, hp});
                }
            }
            if (!std::isfinite(b.inletPressure[n]))
                failures.push_back({date, where, Invariant::kPressureNotFinite, 0.0, b.inletPressure[n]});
            // A node that ends the network delivers within its limit.
            if (IsNetworkNode(b.flowToLevel[n], b.flowToNode[n]) || !(b.maximum[n] >= 0.0f) || b.flareExcess[n] == 1)
                continue;
            const double up = 1.0 - b.downtimePercent[n] / kPercent;
            const double outlet = b.outletRate[n];
            if (b.maximumUnit[n] == MaximumRate) {
                const double limit = up * b.maximum[n];
                if (outlet > limit + kLimitTolerance + kRelativeTolerance * limit && !Said(said, b.name[n]))
                    failures.push_back({date, where, Invariant::kDeliveryRateLimit, limit, outlet});
            } else if (b.maximumUnit[n] == MaximumEnergy && b.heatingValue[n] > 0.0f) {
                // MMBTUMAX: MMBTU/d, the gas times its heating value.
                const double limit = up * b.maximum[n];
                const double energy = outlet * b.heatingValue[n] / kMmbtuPerMmscfBtu;
                const double tolerance =
                    (kLimitTolerance + kRelativeTolerance * outlet) * b.heatingValue[n] / kMmbtuPerMmscfBtu;
                if (energy > limit + tolerance && !Said(said, b.name[n]))
                    failures.push_back({date, where, Invariant::kDeliveryEnergyLimit, limit, energy});
            }
            // The step's capacity (the demand of the time, the limit in gas) holds as well.
            const double capacity = NodeStepCapacity(b, n);
            if (b.maximumUnit[n] != MaximumGasPercent && capacity >= 0.0
                && outlet > capacity + kLimitTolerance + kRelativeTolerance * capacity && !Said(said, b.name[n]))
                failures.push_back({date, where, Invariant::kDeliveryRateLimit, capacity, outlet});
        }
    }
}
