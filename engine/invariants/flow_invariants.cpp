// The network's flows after a solve: each node's gas balance, the share of CO2, oil, water and
// energy that each of its outlets carries, the field's balances, the wells' streams, and no flow
// below zero. The numbers are read through the network's own objects, as the nodes downstream
// read them.
#include "engine/forecast/jumper_control.h"
#include "engine/invariants/step_invariants.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/removal_nodes.h"
#include "engine/network/split_node.h"
#include "engine/network/well_member.h"
#include "engine/reservoirs/liquid_yield.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace {

// The blocks hold rates in four bytes: a relation summed over a node's sources holds to a few
// parts in a million of its largest term. A fault moves whole shares of a flow.
constexpr double kRelativeTolerance = 1e-4;
constexpr double kAbsoluteTolerance = 1e-4;
// The longest chain of jumpers followed, each taking gas a jumper brought its source.
constexpr int kJumperChainRounds = 4;
// A rate the blocks hold is the difference of two others to a few roundings of a float's last
// figure (2^-24) of the larger.
constexpr double kFloatCancellation = 8.0 / 16777216.0;
// Below this much gas a node's ratios are noise.
constexpr double kLeastGasForShares = 1e-3;

double Tolerance(double scale) { return kAbsoluteTolerance + kRelativeTolerance * std::fabs(scale); }

// The quantities the gas carries, in the order of Carried's entries.
enum Quantity : int { Co2 = 0, Oil = 1, Water = 2, Energy = 3, kQuantities = 4 };
using Carried = std::array<double, kQuantities>;

Carried CarriedBy(ISource& source)
{
    const double gas = source.GetRate();
    return {source.GetCO2Rate(), source.GetOilRate(), source.GetWaterRate(), gas * source.GetHeatingValue()};
}

std::string NodeName(const CNodeSimple& node) { return "node " + node.GetName(); }

// The gas a node burns, shrinks or flares.
double Losses(CNodeSimple& node)
{
    NodeBlock& b = node.Block();
    const int n = node.Index();
    return static_cast<double>(NodeFuelBurnt(b, n)) + NodeShrunk(b, n) + NodeFlared(b, n);
}

// What a jumper brings per MMscf/d: its CO2, oil and water lie between the two.
struct JumperMakeUp {
    Carried low{}, high{};
};

// What the node's own sources send it, before any jumper.
struct Received {
    double gas = 0.0;
    Carried carried{};
};

Received ReceivedFromSources(const CNode& node)
{
    Received r;
    for (ISource* s : node.Sources()) {
        r.gas += s->GetRate();
        const Carried c = CarriedBy(*s);
        for (int q = 0; q < kQuantities; ++q)
            r.carried[static_cast<std::size_t>(q)] += c[static_cast<std::size_t>(q)];
    }
    return r;
}

bool IsPlant(int type)
{
    return type == NodeNglPlant || type == NodeCo2Removal || type == NodeRefrPlant || type == NodeLngPlant
        || type == NodeDpControl;
}

// A node slot's key in the maps below.
std::pair<int, int> Key(int level, int node) { return {level, node}; }

class FlowChecks {
public:
    FlowChecks(const std::string& date, InvariantFailures& failures) : m_date(date), m_failures(failures) {}

    void Run()
    {
        CollectNodes();
        CollectJumperRatios();
        for (CNodeSimple* node : m_nodes)
            CheckNode(*node);
        CheckWells();
        CheckField();
    }

private:
    void Fail(const std::string& where, const char* invariant, double expected, double actual)
    {
        m_failures.push_back({m_date, where, invariant, expected, actual});
    }

    void CollectNodes()
    {
        for (const auto& member : g_Network.Members()) {
            if (auto* node = dynamic_cast<CNodeSimple*>(member.get())) {
                if (node->Level() < 1 || node->Index() < 0)
                    continue;
                m_nodes.push_back(node);
                m_byKey[Key(node->Level(), node->Index())] = node;
                m_received[Key(node->Level(), node->Index())] = ReceivedFromSources(*node);
                m_losses[Key(node->Level(), node->Index())] = Losses(*node);
                if (IsPlant(node->Block().nodeType[node->Index()]) && dynamic_cast<CNodeCO2Removal*>(node) == nullptr)
                    m_plants[Key(node->Level(), node->Index())] = node;
                auto* outlet = dynamic_cast<CNodeOutlet*>(node);
                if (outlet != nullptr && dynamic_cast<CNodeCO2Removal*>(node) == nullptr)
                    m_outletMakeUp[Key(node->Level(), node->Index())] = {outlet->GetRate(), CarriedBy(*outlet)};
            }
        }
    }

    // Each jumper's destination receives gas of its source's make-up: the ratios, per MMscf/d, of
    // what the source's own sources brought it, as a low and a high bound. A source may itself
    // receive a jumper's gas and send it on by its own: each round takes the make-up the round
    // before found for the jumpers into the sources, so a chain of jumpers is followed to its end.
    void CollectJumperRatios()
    {
        for (int round = 0; round < kJumperChainRounds; ++round)
            m_jumperRatio = JumperRatiosOfRound();
    }

    std::map<std::pair<int, int>, JumperMakeUp> JumperRatiosOfRound()
    {
        struct Weighted {
            double rate = 0.0;
            Carried low{}, high{};  // rate x ratio
        };
        std::map<std::pair<int, int>, Weighted> weighted;
        for (CNodeSimple* node : m_nodes) {
            const JumperData* jumper = JumperRecord(node->Level(), node->Index());
            if (jumper == nullptr || !(jumper->transferRate > 0.0f) || jumper->direction < 0)
                continue;
            // The near end is the node the jumper node sends its gas to, as the control takes it.
            const NodeBlock& jb = node->Block();
            auto nearEnd = Key(jb.flowToLevel[node->Index()], jb.flowToNode[node->Index()]);
            auto farEnd = Key(jumper->farLevel, jumper->farNode);
            const auto source = jumper->direction == 1 ? nearEnd : farEnd;
            const auto destination = jumper->direction == 1 ? farEnd : nearEnd;
            const auto it = m_received.find(source);
            if (it == m_received.end())
                continue;
            // What the source received, with what the jumpers into it brought, at the make-up
            // the round before found for them.
            const Received& own = it->second;
            Received received = own;
            Carried receivedHigh = received.carried;
            if (const auto into = m_jumperRatio.find(source); into != m_jumperRatio.end()) {
                if (CNodeSimple* sourceNode = NodeAt(source)) {
                    const double brought =
                        std::max(static_cast<double>(NodeJumperInflow(sourceNode->Block(), sourceNode->Index())), 0.0);
                    received.gas += brought;
                    for (std::size_t q = 0; q < kQuantities; ++q) {
                        received.carried[q] += brought * into->second.low[q];
                        receivedHigh[q] += brought * into->second.high[q];
                    }
                }
            }
            if (!(received.gas > 0.0))
                continue;
            if (!(received.gas > kLeastGasForShares)) {
                // A trickle's ratios are noise, but a jumper brings no more than its source
                // received: between none and all of its CO2 and liquids, at its heating value.
                Weighted& w = weighted[destination];
                w.rate += jumper->transferRate;
                for (std::size_t q = 0; q < kQuantities; ++q) {
                    if (q == Energy) {
                        const double energy = jumper->transferRate * received.carried[q] / received.gas;
                        w.low[q] += energy;
                        w.high[q] += energy;
                    } else {
                        w.high[q] += receivedHigh[q];
                    }
                }
                continue;
            }
            // A jumper takes the gas its source sends on, as the source's outlet carries it: what
            // a plant made of it, less what the fuel and shrinkage took. A CO2 removal's jumper
            // takes the gas before the removal.
            // What the source kept of what it received, less its losses, whose gas may or may not
            // have taken its share of the CO2 and liquids; the heating value stays that of the gas
            // received. The losses take the gas of the source's own sources, not what its jumpers
            // brought: taking their share of the CO2 and liquids, they take them at the own
            // sources' make-up, which may be richer than the mix.
            const double losses = m_losses[source];
            const double kept = received.gas - losses;
            const double ownKept = own.gas - losses;
            Carried keptLow{}, keptHigh{};
            for (std::size_t q = 0; q < kQuantities; ++q) {
                keptLow[q] = received.carried[q] / received.gas;
                if (q != Energy && kept > kLeastGasForShares && own.gas > kLeastGasForShares && ownKept >= 0.0)
                    keptLow[q] = std::min(
                        keptLow[q], (own.carried[q] * ownKept / own.gas + received.carried[q] - own.carried[q]) / kept);
                keptHigh[q] =
                    q != Energy && kept > kLeastGasForShares ? receivedHigh[q] / kept : receivedHigh[q] / received.gas;
            }
            Carried low{}, high{};
            const double out = std::max(NodeJumperOutflowAt(source), 0.0);
            const auto sent = m_outletMakeUp.find(source);
            const bool outletSends = sent != m_outletMakeUp.end() && sent->second.gas > kLeastGasForShares;
            if (outletSends && sent->second.gas < out && kept > kLeastGasForShares && out > kLeastGasForShares
                && PassesItsMix(source)) {
                // A jumper that takes most of its source's stream takes what the stream held less
                // what the outlet kept: the outlet's own make-up, read from the little left, moves
                // with the least change in the share the jumper took, and carried onto the jumper's
                // much larger rate would move its destination's by whole shares.
                for (std::size_t q = 0; q < kQuantities; ++q) {
                    const double a = (kept * keptLow[q] - sent->second.carried[q]) / out;
                    const double c = (kept * keptHigh[q] - sent->second.carried[q]) / out;
                    low[q] = std::max(std::min(a, c), 0.0);
                    high[q] = std::max(std::max(a, c), 0.0);
                }
            } else if (outletSends) {
                // An outlet that is what is left of a large stream after the jumper took its part
                // holds its gas and liquids to the floats of that stream, not of itself: its
                // make-up is known the less the smaller a part of the stream it is. Its energy
                // is its rate times the heating value, whatever the rate.
                const double spread = kFloatCancellation * (sent->second.gas + out) / sent->second.gas;
                for (std::size_t q = 0; q < kQuantities; ++q) {
                    const double ratio = sent->second.carried[q] / sent->second.gas;
                    const double within = q == Energy ? 0.0 : spread * std::fabs(ratio);
                    low[q] = ratio - within;
                    high[q] = ratio + within;
                }
            } else if (CNodeSimple* plant = PlantAt(source)) {
                // A plant that sends all it passes by its jumper sends the gas it made: its
                // residue's heating value, without the liquids it took out. The field's balances
                // hold what it took.
                NodeBlock& pb = plant->Block();
                const double plantOut = NodeJumperOutflow(pb, plant->Index());
                if (!(plantOut > kLeastGasForShares))
                    continue;
                const auto& taken = plant->JumperStreamSent();
                low = high = Carried{taken.co2 / plantOut, taken.oil / plantOut, taken.water / plantOut,
                                     taken.energy / plantOut};
            } else {
                // A source that sends nothing on by its outlet sends its jumper all it kept.
                low = keptLow;
                high = keptHigh;
            }
            Weighted& w = weighted[destination];
            w.rate += jumper->transferRate;
            for (std::size_t q = 0; q < kQuantities; ++q) {
                w.low[q] += jumper->transferRate * low[q];
                w.high[q] += jumper->transferRate * high[q];
            }
        }
        std::map<std::pair<int, int>, JumperMakeUp> ratios;
        for (const auto& [key, w] : weighted) {
            JumperMakeUp ratio;
            for (std::size_t q = 0; q < kQuantities; ++q) {
                ratio.low[q] = w.low[q] / w.rate;
                ratio.high[q] = w.high[q] / w.rate;
            }
            ratios[key] = ratio;
        }
        return ratios;
    }

    void CheckNode(CNodeSimple& node)
    {
        NodeBlock& b = node.Block();
        const int n = node.Index();
        const std::string where = NodeName(node);
        const Received& own = m_received[Key(node.Level(), n)];
        const double jumperIn = std::max(static_cast<double>(NodeJumperInflow(b, n)), 0.0);
        const double jumperOut = std::max(static_cast<double>(NodeJumperOutflow(b, n)), 0.0);

        // What the jumpers bring carries their source's make-up, its CO2 and liquids between two
        // bounds (carriedIn is the low one).
        double gasIn = own.gas + jumperIn;
        Carried carriedIn = own.carried;
        Carried carriedInHigh = own.carried;
        Carried brought{}, broughtHigh{};
        if (jumperIn > 0.0) {
            const auto it = m_jumperRatio.find(Key(node.Level(), n));
            if (it != m_jumperRatio.end()) {
                for (std::size_t q = 0; q < kQuantities; ++q) {
                    brought[q] = jumperIn * it->second.low[q];
                    broughtHigh[q] = jumperIn * it->second.high[q];
                }
            } else {
                brought[Energy] = broughtHigh[Energy] = jumperIn * b.heatingValue[n];
            }
            for (std::size_t q = 0; q < kQuantities; ++q) {
                carriedIn[q] += brought[q];
                carriedInHigh[q] += broughtHigh[q];
            }
        }

        auto* outlet = dynamic_cast<CNodeOutlet*>(&node);
        if (outlet == nullptr)
            return;
        auto* split = dynamic_cast<CNodeSplit*>(&node);
        auto* co2Plant = dynamic_cast<CNodeCO2Removal*>(&node);
        auto* liquidsPlant = dynamic_cast<CNodeLiquidRemoval*>(&node);
        const double primary = outlet->GetRate();
        const double second = split != nullptr ? split->Extra().GetRate() : 0.0;
        const double toWell = split != nullptr ? split->DivertedToWell() : 0.0;
        const double removedUnreceived =
            co2Plant != nullptr && b.secondOutletLevel[n] <= 0 ? co2Plant->RemovedCO2() : 0.0;
        const double losses = Losses(node);
        const double gasOut = primary + second + toWell + removedUnreceived + jumperOut + losses;
        if (std::fabs(gasIn - gasOut) > Tolerance(gasIn))
            Fail(where, Invariant::kNodeGasBalance, gasIn, gasOut);

        if (primary < -Tolerance(gasIn))
            Fail(where, Invariant::kNegativeFlow, 0.0, primary);
        if (second < -Tolerance(gasIn))
            Fail(where + " second outlet", Invariant::kNegativeFlow, 0.0, second);

        if (co2Plant != nullptr) {
            // The plant takes its CO2 out of the gas that stays with it, never more.
            const double removed = co2Plant->RemovedCO2();
            const double gasHere = own.gas + jumperIn - jumperOut;
            if (removed > gasHere + Tolerance(gasIn))
                Fail(where, Invariant::kRemovalAboveGas, gasHere, removed);
            const double co2Here = gasIn > kLeastGasForShares ? carriedInHigh[Co2] * gasHere / gasIn : 0.0;
            if (removed > co2Here + Tolerance(carriedInHigh[Co2]))
                Fail(where, Invariant::kRemovalAboveCo2, co2Here, removed);
        }

        if (!(gasIn > kLeastGasForShares) || !(own.gas >= 0.0))
            return;
        const Carried sent = CarriedBy(*outlet);
        const int type = b.nodeType[n];
        // The node's fuel, shrinkage and flaring take the gas its own sources send it: its jumpers'
        // gas joins what its equipment passed. The gas lost may or may not take its share of CO2
        // and liquids (a node with no limit keeps its liquids); what leaves the node takes its
        // share of the mix. Either way, what the primary outlet carries lies between these bounds.
        const double ownKept = own.gas - losses;
        const double mixGas = ownKept + jumperIn;
        auto bounds = [&](Quantity q, double rate) {
            double low = rate * carriedIn[q] / gasIn;
            double high = (rate + losses) * carriedInHigh[q] / gasIn;
            if (mixGas > kLeastGasForShares && own.gas > kLeastGasForShares) {
                low = std::min(low, rate * (ownKept * own.carried[q] / own.gas + brought[q]) / mixGas);
                high = std::max(high, rate * (own.carried[q] + broughtHigh[q]) / mixGas);
            }
            return std::pair{low, high};
        };
        auto expectShare = [&](Quantity q, const char* invariant) {
            const auto [low, high] = bounds(q, primary);
            const double scale = carriedInHigh[q];
            if (sent[q] < low - Tolerance(scale))
                Fail(where, invariant, low, sent[q]);
            else if (sent[q] > high + Tolerance(scale))
                Fail(where, invariant, high, sent[q]);
        };
        if (!IsPlant(type) && co2Plant == nullptr && liquidsPlant == nullptr) {
            expectShare(Co2, Invariant::kNodeCo2Share);
            expectShare(Oil, Invariant::kNodeOilShare);
            expectShare(Water, Invariant::kNodeWaterShare);
            // The heating value of the gas sent on is that of the mix: the losses take the gas
            // of the node's own sources, at its heating value.
            const double energy = mixGas > kLeastGasForShares && own.gas > kLeastGasForShares
                ? primary * (ownKept * own.carried[Energy] / own.gas + brought[Energy]) / mixGas
                : primary * carriedIn[Energy] / gasIn;
            if (std::fabs(sent[Energy] - energy) > Tolerance(carriedIn[Energy]) + 1e-3 * std::fabs(energy))
                Fail(where, Invariant::kNodeEnergyShare, energy, sent[Energy]);
        }
        // A split's second outlet carries its share of everything, as the primary does: of the one
        // stream the node passes on, so within the same bounds and at the same heating value.
        if (split != nullptr && co2Plant == nullptr && liquidsPlant == nullptr && second > kLeastGasForShares) {
            const Carried diverted = CarriedBy(split->Extra());
            for (const Quantity q : {Co2, Oil, Water}) {
                const auto [low, high] = bounds(q, second);
                const double expected = diverted[q] < low ? low : high;
                if (diverted[q] < low - Tolerance(carriedInHigh[q]) || diverted[q] > high + Tolerance(carriedInHigh[q]))
                    Fail(where
                             + (q == Co2       ? " CO2"
                                    : q == Oil ? " oil"
                                               : " water"),
                         Invariant::kSecondOutletShare, expected, diverted[q]);
            }
            if (primary > kLeastGasForShares) {
                const double energy = second * sent[Energy] / primary;
                if (std::fabs(diverted[Energy] - energy) > Tolerance(carriedIn[Energy]) + 1e-3 * std::fabs(energy))
                    Fail(where + " energy", Invariant::kSecondOutletShare, energy, diverted[Energy]);
            }
        }
        // CO2 never above the gas that carries it.
        if (sent[Co2] > primary + Tolerance(primary) && primary >= 0.0)
            Fail(where, Invariant::kNodeCo2Share, primary, sent[Co2]);
    }

    void CheckWells()
    {
        if (g_WellBlock == nullptr)
            return;
        const WellBlock& b = *g_WellBlock;
        for (int w = 0; w < g_WellCount; ++w) {
            const std::string where = std::string("well ") + b.name[w];
            const double gas = b.gasRate[w];
            if (b.numWells[w] == 0.0f)
                continue;
            for (const auto& [value, what] :
                 {std::pair{gas, "gas"}, std::pair{static_cast<double>(b.oilRate[w]), "oil"},
                  std::pair{static_cast<double>(b.waterRate[w]), "water"},
                  std::pair{static_cast<double>(b.co2Rate[w]), "CO2"}}) {
                if (value < -kAbsoluteTolerance || !std::isfinite(value))
                    Fail(where + " " + what, Invariant::kNegativeFlow, 0.0, value);
            }
            const bool tubing = b.deliverabilityModel[w] == WellUseTbgData;
            if (!tubing) {
                const int r = b.firstReservoir[w];
                if (!IsReservoirInUse(r)) {
                    if (gas > kAbsoluteTolerance)
                        Fail(where, Invariant::kWellOnNoReservoir, 0.0, gas);
                    continue;
                }
                if (!(gas > kLeastGasForShares))
                    continue;
                const double co2 = ReservoirCO2Fraction(r) * gas;
                if (std::fabs(b.co2Rate[w] - co2) > Tolerance(co2))
                    Fail(where, Invariant::kWellCo2Share, co2, b.co2Rate[w]);
                const double water = ReservoirWaterYield(r) * gas;
                if (std::fabs(b.waterRate[w] - water) > Tolerance(water))
                    Fail(where, Invariant::kWellWaterShare, water, b.waterRate[w]);
            } else {
                bool anyZone = false;
                for (int k = 0; k < kMaxWellZones && b.completion[w].zone[k] >= 0; ++k)
                    anyZone = anyZone || IsReservoirInUse(b.completion[w].zone[k]);
                if (!anyZone && gas > kAbsoluteTolerance)
                    Fail(where, Invariant::kWellOnNoReservoir, 0.0, gas);
            }
        }
    }

    // The field: what the attached wells send is delivered where the network ends or leaves by
    // name, in gas, oil, water and CO2.
    void CheckField()
    {
        double wellsGas = 0.0;
        Carried wells{};
        for (CWell* w : g_Network.Wells()) {
            if (w->Owner() == nullptr)
                continue;
            wellsGas += w->GetRate();
            const Carried c = CarriedBy(*w);
            for (int q = 0; q < kQuantities; ++q)
                wells[static_cast<std::size_t>(q)] += c[static_cast<std::size_t>(q)];
        }
        double delivered = 0.0, losses = 0.0, removed = 0.0, toWells = 0.0;
        double oilOut = 0.0, waterOut = 0.0, oilMade = 0.0, co2Out = 0.0, co2Removed = 0.0;
        for (CNodeSimple* node : m_nodes) {
            NodeBlock& b = node->Block();
            const int n = node->Index();
            auto* outlet = dynamic_cast<CNodeOutlet*>(node);
            if (outlet != nullptr && !IsNetworkNode(b.flowToLevel[n], b.flowToNode[n])) {
                delivered += outlet->GetRate();
                oilOut += outlet->GetOilRate();
                waterOut += outlet->GetWaterRate();
                co2Out += outlet->GetCO2Rate();
            }
            losses += static_cast<double>(NodeFuelBurnt(b, n)) + NodeShrunk(b, n) + NodeFlared(b, n);
            oilOut += node->OilLost();
            waterOut += node->WaterLost();
            if (auto* co2 = dynamic_cast<CNodeCO2Removal*>(node)) {
                if (co2->Extra().Owner() == nullptr) {
                    removed += co2->RemovedCO2();
                    co2Removed += co2->RemovedCO2();
                }
            } else if (auto* plant = dynamic_cast<CNodeLiquidRemoval*>(node)) {
                oilMade += plant->LiquidsMade();
                if (plant->Extra().Owner() == nullptr) {
                    oilOut += plant->Extra().GetOilRate();
                    waterOut += plant->Extra().GetWaterRate();
                }
            } else if (auto* split = dynamic_cast<CNodeSplit*>(node)) {
                toWells += split->DivertedToWell();
                oilOut += split->OilHandedToWell();
                waterOut += split->WaterHandedToWell();
            }
        }
        const double gasOut = delivered + losses + removed + toWells;
        const int nodes = static_cast<int>(m_nodes.size()) + 1;
        if (std::fabs(wellsGas - gasOut) > Tolerance(wellsGas) * nodes)
            Fail("field", Invariant::kFieldGasBalance, wellsGas, gasOut);
        if (std::fabs(wells[Oil] + oilMade - oilOut) > Tolerance(wells[Oil] + oilMade) * nodes)
            Fail("field", Invariant::kFieldOilBalance, wells[Oil] + oilMade, oilOut);
        if (std::fabs(wells[Water] - waterOut) > Tolerance(wells[Water]) * nodes)
            Fail("field", Invariant::kFieldWaterBalance, wells[Water], waterOut);
        // The CO2 the nodes burn with their fuel or flare is not booked by name: what reaches the
        // deliveries and the plants lies between the wells' CO2 less the losses' share and all of it.
        // A node's losses take at most the CO2 of the gas it received: a node richer in CO2 than
        // the field burns more of it than the field's share.
        const double co2Ratio = wellsGas > kLeastGasForShares ? wells[Co2] / wellsGas : 0.0;
        double co2Lost = 0.0;
        for (const auto& [key, lost] : m_losses) {
            const Received& received = m_received[key];
            const double ratio = received.gas > kLeastGasForShares
                ? std::clamp(received.carried[Co2] / received.gas, co2Ratio, 1.0)
                : co2Ratio;
            co2Lost += lost * ratio;
        }
        const double co2Low = wells[Co2] - std::max(co2Lost, losses * co2Ratio);
        const double co2Found = co2Out + co2Removed;
        if (co2Found > wells[Co2] + Tolerance(wells[Co2]) * nodes)
            Fail("field", Invariant::kFieldCo2Balance, wells[Co2], co2Found);
        else if (co2Found < co2Low - Tolerance(wells[Co2]) * nodes)
            Fail("field", Invariant::kFieldCo2Balance, co2Low, co2Found);
    }

    const std::string& m_date;
    InvariantFailures& m_failures;
    std::vector<CNodeSimple*> m_nodes;
    std::map<std::pair<int, int>, Received> m_received;
    std::map<std::pair<int, int>, JumperMakeUp> m_jumperRatio;
    std::map<std::pair<int, int>, double> m_losses;        // what each node burns, shrinks or flares
    std::map<std::pair<int, int>, CNodeSimple*> m_plants;  // the plants but the CO2 removals

    std::map<std::pair<int, int>, CNodeSimple*> m_byKey;  // every node by its slot

    CNodeSimple* NodeAt(const std::pair<int, int>& key) const
    {
        const auto it = m_byKey.find(key);
        return it != m_byKey.end() ? it->second : nullptr;
    }
    double NodeJumperOutflowAt(const std::pair<int, int>& key) const
    {
        const CNodeSimple* node = NodeAt(key);
        return node != nullptr ? static_cast<double>(NodeJumperOutflow(node->Block(), node->Index())) : 0.0;
    }
    // A node whose jumper and outlet share one stream, the mix it received less its losses: no
    // plant makes something else of it, no split sends part of it elsewhere.
    bool PassesItsMix(const std::pair<int, int>& key) const
    {
        CNodeSimple* node = NodeAt(key);
        if (node == nullptr || IsPlant(node->Block().nodeType[node->Index()]))
            return false;
        return dynamic_cast<CNodeSplit*>(node) == nullptr && dynamic_cast<CNodeCO2Removal*>(node) == nullptr
            && dynamic_cast<CNodeLiquidRemoval*>(node) == nullptr;
    }
    CNodeSimple* PlantAt(const std::pair<int, int>& key) const
    {
        const auto it = m_plants.find(key);
        return it != m_plants.end() ? it->second : nullptr;
    }
    std::map<std::pair<int, int>, Received> m_outletMakeUp;  // what each node's outlet sends on
};

}  // namespace

void CheckFlowInvariants(const std::string& date, InvariantFailures& failures) { FlowChecks(date, failures).Run(); }
