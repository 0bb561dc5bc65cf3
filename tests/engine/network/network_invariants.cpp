#include "tests/engine/network/network_invariants.h"

#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/removal_nodes.h"
#include "engine/network/split_node.h"
#include "engine/network/well_member.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A node sums its sources again after every cut, however small, and is evaluated again after
// every cut it takes, so its relations hold up to the rounding of the block's floats.
constexpr double kSumTolerance = 1e-5;
// A cut-back ends once the excess is within the fine tolerance.
constexpr double kCapacityTolerance = 0.0011;

double Tolerance(double value) { return kSumTolerance * (1.0 + std::fabs(value)); }

bool IsSinglePath(const CNode* node) { return dynamic_cast<const CNodeSinglePath*>(node) != nullptr; }

// An NGL plant with a residue heating value passes its residue gas, and a liquids plant its
// pass-through gas, at the heating value of their records.
bool SetsItsOwnHeatingValue(const CNodeSimple& node)
{
    if (const NodeTypeData* record = node.Record(NodeNglPlant))
        return record->nglPlant.residueBtu > 0.0f;
    return node.Record(NodeRefrPlant) != nullptr;
}

void ExpectNodeBalance(CNodeSimple& node)
{
    NodeBlock& b = node.Block();
    const int n = node.Index();
    const std::string name = node.GetName();
    double gas = 0.0;
    double energy = 0.0;
    for (ISource* s : node.Sources()) {
        gas += s->GetRate();
        energy += s->GetRate() * s->GetHeatingValue();
    }
    EXPECT_NEAR(b.inletRate[n], gas, Tolerance(gas)) << name << ": inlet against its sources";
    const double jumpedIn = std::max(NodeJumperInflow(b, n), 0.0f);
    const double jumpedOut = std::max(NodeJumperOutflow(b, n), 0.0f);
    if (gas > 0.1 && !SetsItsOwnHeatingValue(node) && jumpedIn <= 0.0 && jumpedOut <= 0.0) {
        EXPECT_NEAR(b.heatingValue[n], energy / gas, 1e-3 * b.heatingValue[n] + 1e-3) << name << ": heating value";
    } else if (!SetsItsOwnHeatingValue(node) && b.outletRate[n] > 0.1f) {
        // The outlet's energy and what the jumpers took are what the equipment passed of the
        // sources' gas and what the jumpers brought.
        const double passed = std::max(b.outletRate[n] + jumpedOut - jumpedIn, 0.0);
        const double own = gas > 0.0 ? energy / gas : 0.0;
        const double in = passed * own + node.JumperStreamBrought().energy;
        const double out = b.outletRate[n] * b.heatingValue[n] + node.JumperStreamSent().energy;
        EXPECT_NEAR(out, in, 1e-3 * in + 1e-3) << name << ": energy through a jumper's end";
    }

    if (!IsSinglePath(&node))
        return;
    const double inlet = b.inletRate[n];
    const bool jumper = NodeJumperInflow(b, n) > 0.0f || NodeJumperOutflow(b, n) > 0.0f;
    const bool flared = NodeFlared(b, n) > 0.0f;
    if (!jumper && !flared && inlet > b.gasUse[n] && node.GetState() == CNode::Evaluated) {
        // Fuel and shrinkage take no more than the node receives.
        const double expected = std::max(inlet - b.gasUse[n] - inlet * node.VarFuel() - inlet * b.shrinkage[n], 0.0);
        EXPECT_NEAR(b.outletRate[n], expected, Tolerance(inlet)) << name << ": outlet after fuel and shrinkage";
    }
    EXPECT_NEAR(NodeFuelUsed(b, n), inlet - b.outletRate[n], Tolerance(inlet)) << name << ": fuel used";

    // A flaring node flares the excess over what passing its capacity takes, and burns fuel and
    // shrinks only the gas it passes.
    if (!jumper && flared && node.GetState() == CNode::Evaluated) {
        const double cap = NodeStepCapacity(b, n);
        const double v = node.VarFuel();
        const double excess = (inlet - cap) - (cap / (1.0 - v) - cap + (1.0 + v) * b.gasUse[n]);
        EXPECT_NEAR(NodeFlared(b, n), excess, Tolerance(inlet)) << name << ": flared";
        const double passed = inlet - NodeFlared(b, n);
        const double expected = passed - b.gasUse[n] - passed * v - passed * b.shrinkage[n];
        EXPECT_NEAR(b.outletRate[n], expected, Tolerance(inlet)) << name << ": outlet of a flaring node";
    }

    // The capacity holds: what is left of the excess after the fuel that passing it takes.
    if (b.maximum[n] >= 0.0f && !flared && node.GetState() == CNode::Evaluated && inlet > 0.0) {
        const double cap = NodeStepCapacity(b, n);
        const double v = node.VarFuel();
        const double net = (inlet - cap) - (cap / (1.0 - v) - cap + (1.0 + v) * b.gasUse[n]);
        EXPECT_LE(net, kCapacityTolerance) << name << ": passes more than its capacity";
    }
}

double WellsGas(const CNetwork& network)
{
    double wells = 0.0;
    for (CWell* w : network.Wells()) {
        if (w->Owner() != nullptr)
            wells += w->GetRate();
    }
    return wells;
}

}  // namespace

FieldGas FieldGasOf(const CNetwork& network)
{
    FieldGas gas;
    gas.wells = WellsGas(network);
    // Gas leaves the network at a node whose downstream assignment names no node: what its outlet
    // part sends on (a line loop, which sends its gas into its lines, when no line was linked). A
    // node assigned to a node of the network delivers nothing itself, linked or not, so gas that
    // its outlet does not carry on shows as an imbalance.
    const auto& terminals = network.TerminalNodes();
    for (const auto& member : network.Members()) {
        auto* node = dynamic_cast<CNodeSimple*>(member.get());
        if (node == nullptr)
            continue;
        NodeBlock& b = node->Block();
        const int n = node->Index();
        if (auto* outlet = dynamic_cast<CNodeOutlet*>(node)) {
            if (!IsNetworkNode(b.flowToLevel[n], b.flowToNode[n]))
                gas.delivered += outlet->GetRate();
        } else if (std::find(terminals.begin(), terminals.end(), node) != terminals.end()) {
            gas.delivered += b.outletRate[n];
        }
        gas.fuel += NodeFuelBurnt(b, n);
        gas.shrinkage += NodeShrunk(b, n);
        gas.flared += NodeFlared(b, n);
        if (auto* co2 = dynamic_cast<CNodeCO2Removal*>(node)) {
            if (co2->Extra().Owner() == nullptr)
                gas.co2Removed += co2->RemovedCO2();
        } else if (auto* split = dynamic_cast<CNodeSplit*>(node)) {
            gas.divertedToWells += split->DivertedToWell();
        }
    }
    return gas;
}

double NetworkImbalance(const CNetwork& network) { return FieldGasOf(network).Imbalance(); }

FieldCo2 FieldCo2Of(const CNetwork& network)
{
    FieldCo2 co2;
    for (CWell* w : network.Wells()) {
        if (w->Owner() != nullptr)
            co2.wells += w->GetCO2Rate();
    }
    const auto& terminals = network.TerminalNodes();
    for (const auto& member : network.Members()) {
        auto* node = dynamic_cast<CNodeSimple*>(member.get());
        if (node == nullptr)
            continue;
        NodeBlock& b = node->Block();
        const int n = node->Index();
        co2.wells += NodeCo2Offset(b, n);
        if (auto* outlet = dynamic_cast<CNodeOutlet*>(node)) {
            if (!IsNetworkNode(b.flowToLevel[n], b.flowToNode[n]))
                co2.delivered += outlet->GetCO2Rate();
        } else if (std::find(terminals.begin(), terminals.end(), node) != terminals.end()) {
            co2.delivered += b.co2Rate[n];
        }
        if (auto* removal = dynamic_cast<CNodeCO2Removal*>(node)) {
            if (removal->Extra().Owner() == nullptr)
                co2.removed += removal->RemovedCO2();
        } else if (auto* split = dynamic_cast<CNodeSplit*>(node)) {
            co2.handedToWells += split->Co2HandedToWell();
        }
    }
    return co2;
}

JumperStreams JumperStreamsOf(const CNetwork& network)
{
    JumperStreams j;
    for (const auto& member : network.Members()) {
        if (auto* node = dynamic_cast<CNodeSimple*>(member.get())) {
            const CNodeSimple::StreamTotals& sent = node->JumperStreamSent();
            const CNodeSimple::StreamTotals brought = node->JumperStreamBrought();
            j.co2Sent += sent.co2;
            j.oilSent += sent.oil;
            j.waterSent += sent.water;
            j.energySent += sent.energy;
            j.co2Brought += brought.co2;
            j.oilBrought += brought.oil;
            j.waterBrought += brought.water;
            j.energyBrought += brought.energy;
        }
    }
    return j;
}

FieldLiquids FieldLiquidsOf(const CNetwork& network, Liquid liquid)
{
    const bool oil = liquid == Liquid::Oil;
    FieldLiquids l;
    for (CWell* w : network.Wells()) {
        if (w->Owner() != nullptr)
            l.wells += oil ? w->GetOilRate() : w->GetWaterRate();
    }
    const auto& terminals = network.TerminalNodes();
    for (const auto& member : network.Members()) {
        auto* node = dynamic_cast<CNodeSimple*>(member.get());
        if (node == nullptr)
            continue;
        NodeBlock& b = node->Block();
        const int n = node->Index();
        if (auto* outlet = dynamic_cast<CNodeOutlet*>(node)) {
            if (!IsNetworkNode(b.flowToLevel[n], b.flowToNode[n]))
                l.delivered += oil ? outlet->GetOilRate() : outlet->GetWaterRate();
        } else if (std::find(terminals.begin(), terminals.end(), node) != terminals.end()) {
            l.delivered += oil ? b.oilRate[n] : b.waterRate[n];
        }
        l.lost += oil ? node->OilLost() : node->WaterLost();
        if (auto* plant = dynamic_cast<CNodeLiquidRemoval*>(node)) {
            if (oil)
                l.made += plant->LiquidsMade();
            if (plant->Extra().Owner() == nullptr)
                l.removed += oil ? plant->Extra().GetOilRate() : plant->Extra().GetWaterRate();
        } else if (auto* split = dynamic_cast<CNodeSplit*>(node)) {
            l.handedToWells += oil ? split->OilHandedToWell() : split->WaterHandedToWell();
        }
    }
    return l;
}

void ExpectRefreshInvariants(const CNetwork& network)
{
    int nodes = 0;
    for (const auto& member : network.Members()) {
        if (auto* node = dynamic_cast<CNodeSimple*>(member.get())) {
            ExpectNodeBalance(*node);
            ++nodes;
        }
    }
    EXPECT_NEAR(NetworkImbalance(network), 0.0, Tolerance(WellsGas(network)) * (nodes + 1)) << "whole-network balance";
}
