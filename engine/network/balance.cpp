// The flow balance of a node: the sum of its sources, and fuel, shrinkage, flaring and the excess
// over the step capacity that is cut back (or given back) upstream.
#include "engine/network/evaluation_settings.h"
#include "engine/network/node_fields.h"
#include "engine/network/node_simple.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this inlet (MMscf/d) a node's liquids stay where they are: a share of them is noise.
constexpr float kLeastInletForShares = 1.0e-6f;
// The roundings, each of half a float's last figure (2^-24) of the largest gas in play, that a
// node's outlet gathers from its fuel, shrinkage, cut, jumpers and diverted gas and gives back when
// they are taken out again.
constexpr float kOutletRoundings = 8.0f / 16777216.0f;
// A jumper's share of its source's stream holds when it moved less than this part of itself within
// a refresh (floats of the block carry six figures), or less than the least share in absolute terms.
constexpr double kShareTolerance = 1.0e-5;
constexpr double kLeastShare = 1.0e-9;
// The most of a jumper's gas that comes back round a loop and is still solved for: a loop that
// returns all of it has no share at which it holds.
constexpr double kMostReturned = 0.999;
}  // namespace

int g_TrackComposition = 1;
float g_LastExcess = 0.0f;

SourceTotals CNode::SumSources(CompositionRecord* composition)
{
    SourceTotals t{0.0, 0.0, 0.0, 1000.0, 0.0, 0.0, 0.0, 0.0};
    double energy = 0.0;
    double weighted[kCompositionLogValues] = {};
    m_summedRates.clear();
    m_summedStreams.clear();
    for (ISource* source : m_sources) {
        const double r = source->GetRate();
        m_summedRates.push_back(r);
        m_summedStreams.push_back(
            {source->GetCO2Rate(), source->GetOilRate(), source->GetWaterRate(), source->GetHeatingValue()});
        t.gas += r;
        energy += r * source->GetHeatingValue();
        t.co2 += source->GetCO2Rate();
        if (g_TrackComposition != 0) {
            // Mole fractions mix weighted by the gas rate of each source.
            source->AddWeightedComponents(r, weighted);
        }
        if (g_LiquidYieldSwitch != 0) {
            t.c3 += r * source->GetC3Yield();
            t.c4 += r * source->GetC4Yield();
            t.residue += r * source->GetResidueFraction();
        }
        // Liquids come with the gas, or alone from an outlet that carries only liquids (a liquids
        // plant's second outlet, and the nodes it feeds). What a source's outlet holds of them it
        // sends here whatever way its gas flows: a node whose jumper took all its gas holds a
        // float's rounding below none of it, and liquids left on it would leave the field. A well
        // adds its C3 and C4 liquids to its oil in liquid-yield mode, so they are counted once.
        t.oil += source->GetOilRate();
        t.water += source->GetWaterRate();
    }
    if (t.gas > 0.0)
        t.heatingValue = energy / t.gas;
    if (g_TrackComposition != 0 && composition != nullptr) {
        for (int k = 0; k < kCompositionLogValues; ++k)
            composition->component[k] = t.gas > 0.0 ? static_cast<float>(weighted[k] / t.gas) : 0.0f;
    }
    return t;
}

bool CNodeSimple::Balance()
{
    NodeBlock& b = Block();
    const int n = m_index;
    const SourceTotals t = SumSources(&b.composition[n]);
    b.inletRate[n] = static_cast<float>(t.gas);
    b.oilRate[n] = static_cast<float>(t.oil);
    b.waterRate[n] = static_cast<float>(t.water);
    b.heatingValue[n] = static_cast<float>(t.heatingValue);
    b.co2Rate[n] = static_cast<float>(t.co2 + NodeCo2Offset(b, n));
    b.c3Yield[n] = static_cast<float>(t.c3);
    b.c4Yield[n] = static_cast<float>(t.c4);
    b.residueFactor[n] = static_cast<float>(t.residue);
    return ApplyCapacity();
}

bool CNodeSimple::ApplyCapacity()
{
    NodeBlock& b = Block();
    const int n = m_index;
    const bool cutMode = b.maximum[n] >= 0.0f;
    m_oilLost = 0.0;
    m_waterLost = 0.0;
    if (NodeFirstInlet(b, n) == -1.0f)
        NodeFirstInlet(b, n) = b.inletRate[n];

    const float inlet = b.inletRate[n];
    const float cap = NodeStepCapacity(b, n);
    const float gasUse = b.gasUse[n];
    const float varFuel = static_cast<float>(VarFuel());
    const float shrink = b.shrinkage[n];
    float& outlet = b.outletRate[n];
    float& fuel = NodeFuelBurnt(b, n);
    float& shrunk = NodeShrunk(b, n);
    outlet = inlet;
    fuel = 0.0f;
    shrunk = 0.0f;
    const bool burns = shrink > 0.0f || gasUse > 0.0f || varFuel > 0.0f;
    if (burns) {
        if (inlet > 0.0f) {
            if (inlet <= gasUse) {
                outlet = 0.0f;
                fuel = inlet;
            } else {
                outlet = outlet - gasUse - inlet * varFuel;
                fuel = gasUse + inlet * varFuel;
                // The fuel takes at most what the node receives.
                if (outlet < 0.0f) {
                    outlet = 0.0f;
                    fuel = inlet;
                }
            }
        }
        // A node whose fuel takes all it receives has nothing left to shrink, and one whose fuel
        // leaves less than its shrinkage shrinks what is left: its outlet never falls below zero.
        if (outlet != 0.0f || inlet <= 0.0f) {
            shrunk = inlet * shrink;
            if (inlet > 0.0f)
                shrunk = std::min(shrunk, outlet);
            outlet -= shrunk;
        }
    }
    // The jumpers' gas in the order the jumper control counts what the node has to send (what it
    // keeps, then what the jumpers bring): a jumper that sends all of it leaves the outlet at
    // nothing, not at the rounding of a subtraction taken first. A hair of gas there (2^-18
    // MMscf/d) is flow to the nodes below, whose pressure at no flow stands far from their
    // pressure at a little: which of the two a run landed on hung on the last bit of the rates.
    if (NodeJumperInflow(b, n) > 0.0f)
        outlet += NodeJumperInflow(b, n);
    if (NodeJumperOutflow(b, n) > 0.0f)
        outlet -= NodeJumperOutflow(b, n);
    if (b.nodeType[n] == NodeCompressor)
        b.recycle[n] = static_cast<float>(CapacityAt(g_CurrentTime));

    float excess = inlet - cap;
    // A split that flares diverts from the gas its flare leaves: flared and diverted both, the
    // same excess would leave the node twice and drive its outlet below zero.
    const bool flareFirst = b.flareExcess[n] == 1 && excess > 0.0f && cutMode && DivertsAfterFlare();
    if (!flareFirst && ((cutMode && inlet > 0.0f) || (!cutMode && inlet < 0.0f)))
        excess = static_cast<float>(NetRate(excess));
    NodeFuelUsed(b, n) = inlet - outlet;

    if (b.flareExcess[n] == 1 && excess > 0.0f) {
        // The excess is flared before the node's equipment: the node burns fuel and shrinks only
        // the gas it passes (inlet - excess), so its outlet is what passing its capacity gives, and
        // inlet = outlet + fuel (flare included) still holds. Charging VARFUEL and SHRINKAGE on the flared gas too
        // would leave the outlet far below the capacity, and below zero once VARFUEL is large.
        NodeFlared(b, n) = excess;
        outlet -= burns ? excess * (1.0f - varFuel - shrink) : excess;
        if (burns && inlet > gasUse) {
            const float passed = inlet - excess;
            fuel = gasUse + passed * varFuel;
            shrunk = passed * shrink;
        }
        if (flareFirst)
            NetRate(0.0);
        NodeFuelUsed(b, n) = inlet - outlet;
        excess = 0.0f;
    } else {
        NodeFlared(b, n) = 0.0f;
    }

    if (cutMode && excess < 0.0f)
        excess = 0.0f;
    if (!cutMode && excess > 0.0f)
        excess = 0.0f;

    bool again = false;
    if (std::fabs(excess) > g_CutBackTolerance) {
        NodeLastExcess(b, n) = excess;
        again = true;
    } else {
        NodeLastExcess(b, n) = 0.0f;
    }
    if (std::fabs(excess) > g_CutBackFineTolerance) {
        if (cutMode)
            CutBack(excess);
        else
            GiveBack(excess);
    }

    g_LastExcess = excess;
    if (burns && inlet > 0.0f)
        KeepCo2WithinPassedGas();
    NodeEnergyRate(b, n) = outlet * b.heatingValue[n];
    if (cutMode)
        ScaleLiquidTotals();
    ApplyJumperStreams();

    if ((b.c4Yield[n] <= 0.0f && b.c3Yield[n] <= 0.0f) || b.inletRate[n] == 0.0f) {
        b.c3Yield[n] = 0.0f;
        b.c4Yield[n] = 0.0f;
        b.residueFactor[n] = 0.0f;
    } else {
        b.c3Yield[n] /= b.inletRate[n];
        b.c4Yield[n] /= b.inletRate[n];
        b.residueFactor[n] /= b.inletRate[n];
    }
    return again;
}

double CNodeSimple::NetRate(double x)
{
    const NodeBlock& b = Block();
    const double cap = b.capacity[m_index];
    const double varFuel = VarFuel();
    return x - (cap / (1.0 - varFuel) - cap + (1.0 + varFuel) * b.gasUse[m_index]);
}

double CNodeSimple::CapacityAdmitting(double inlet) const
{
    const NodeBlock& b = Block();
    const double varFuel = VarFuel();
    return (inlet - (1.0 + varFuel) * b.gasUse[m_index]) * (1.0 - varFuel);
}

double CNodeSimple::InletForOutlet(double outlet) const
{
    NodeBlock& b = Block();
    const int n = m_index;
    const double gasUse = b.gasUse[n];
    const double varFuel = VarFuel();
    const double shrink = b.shrinkage[n];
    const double passed = PassedBeforeJumpers(outlet);
    const bool burns = shrink > 0.0 || gasUse > 0.0 || varFuel > 0.0;
    if (!burns)
        return std::max(passed, 0.0);
    // The fuel takes everything up to GASUSE.
    if (passed <= 0.0)
        return std::max(gasUse, 0.0);
    const double kept = 1.0 - varFuel - shrink;
    // A node that burns and shrinks all it receives passes nothing whatever its inlet.
    if (kept <= 0.0)
        return outlet;
    return (passed + gasUse) / kept;
}

double CNodeSimple::PassedBeforeJumpers(double outlet) const
{
    NodeBlock& b = Block();
    return outlet + std::max(NodeJumperOutflow(b, m_index), 0.0f) - std::max(NodeJumperInflow(b, m_index), 0.0f);
}

void CNodeSimple::UpdateHeatingValue()
{
    NodeBlock& b = Block();
    if (b.inletRate[m_index] != 0.0f)
        b.heatingValue[m_index] = NodeEnergyRate(b, m_index) / b.inletRate[m_index];
}

bool CNodeSimple::LiquidsFollowGas() const
{
    const NodeBlock& b = Block();
    const float inlet = b.inletRate[m_index];
    return b.maximum[m_index] >= 0.0f && std::fabs(inlet) > kLeastInletForShares;
}

void CNodeSimple::ScaleLiquidTotals()
{
    NodeBlock& b = Block();
    m_oilLost = 0.0;
    m_waterLost = 0.0;
    if (!LiquidsFollowGas())
        return;
    // The share kept is that of the gas the node's equipment passes, before its jumpers take and
    // bring gas and a split diverts its share (ApplyJumperStreams moves their liquids). A node
    // whose fuel and shrinkage take more than it receives sends its gas short of zero, but no
    // liquids below none.
    const float inlet = b.inletRate[m_index];
    const float diverted = static_cast<float>(DivertedGas());
    const float jumperOut = std::max(NodeJumperOutflow(b, m_index), 0.0f);
    const float jumperIn = std::max(NodeJumperInflow(b, m_index), 0.0f);
    float passed = b.outletRate[m_index] + diverted;
    if (jumperOut > 0.0f)
        passed += jumperOut;
    if (jumperIn > 0.0f)
        passed -= jumperIn;
    // The outlet holds the jumpers' and the diverted gas in one float: taking them back out leaves
    // what the equipment passed to the rounding of that larger stream. Within it the node passed
    // all it received and keeps its liquids whole; read as a share, the rounding alone moved a
    // trickle's liquids by parts in a thousand, up or down.
    const float alongside = diverted + jumperOut + jumperIn;
    const float rounding = kOutletRoundings * (std::fabs(b.outletRate[m_index]) + alongside + inlet);
    if (inlet > 0.0f && alongside > 0.0f && passed >= inlet - rounding)
        return;
    float ratio = std::max(passed / inlet, 0.0f);
    // Gas flowing in keeps no more liquids than it brought: a share above one is rounding.
    if (inlet > 0.0f)
        ratio = std::min(ratio, 1.0f);
    const float oil = b.oilRate[m_index];
    const float water = b.waterRate[m_index];
    b.oilRate[m_index] *= ratio;
    b.waterRate[m_index] *= ratio;
    m_oilLost = static_cast<double>(oil) - b.oilRate[m_index];
    m_waterLost = static_cast<double>(water) - b.waterRate[m_index];
}

void CNodeSimple::KeepCo2WithinPassedGas()
{
    NodeBlock& b = Block();
    const int n = m_index;
    // The fuel burns and the shrinkage takes hydrocarbon gas, so the CO2 stays in the stream; but
    // once they have taken all of its hydrocarbon, what more they take is CO2. The gas the node's
    // equipment passes, before its jumpers take and bring theirs, never carries more CO2 than
    // itself: a node whose fuel took all it received passes none.
    const double passed = std::max(PassedBeforeJumpers(static_cast<double>(b.outletRate[n]) + DivertedGas()), 0.0);
    if (b.co2Rate[n] > passed)
        b.co2Rate[n] = static_cast<float>(passed);
}

namespace {

// The share at which a stream holds what its jumper took, from the last refresh's share taken
// (`taken`) and the stream's share it left (`left`), and the refresh before's (`takenBefore`,
// `leftBefore`). The stream's share moves along a line in the taken one, its slope the part of
// the jumper's gas that comes back round: the line's crossing with "left = taken" is the share.
// No more than all of the jumper's gas comes back (`mostReturned` of the mix): a slope a little
// above it is that bound read through the floats of the blocks. A slope below 0 or near 1 is no
// such line (the gas moved between the refreshes), and the share left stands, as it does for a
// jumper whose gas does not come back.
double ShareHeldRoundTheLoop(double taken, double left, double takenBefore, double leftBefore, double mostReturned)
{
    const double step = taken - takenBefore;
    if (!(std::fabs(step) > kLeastShare * (1.0 + std::fabs(taken))))
        return left;
    const double returned = (left - leftBefore) / step;
    if (!(returned >= 0.0 && returned <= kMostReturned))
        return left;
    return std::max(taken + (left - taken) / (1.0 - std::min(returned, mostReturned)), 0.0);
}

}  // namespace

void CNodeSimple::BeginJumperStreams(bool comesBack)
{
    NodeBlock& b = Block();
    const double sent = b.outletRate[m_index];
    // A node not balanced since the network was built: what it sent at the last solve stands in.
    if (!m_streamKnown && sent > 0.0) {
        m_streamShares = StreamShares{b.co2Rate[m_index] / sent, b.oilRate[m_index] / sent, b.waterRate[m_index] / sent,
                                      b.heatingValue[m_index]};
    }
    StreamShares next = m_streamShares;
    const bool loop = comesBack && m_streamKnown && NodeJumperOutflow(b, m_index) > 0.0f;
    if (loop && m_sharesTried) {
        const StreamShares& taken = m_jumperShares;
        const StreamShares& left = m_streamShares;
        const double most = m_mostReturned;
        next.co2 = ShareHeldRoundTheLoop(taken.co2, left.co2, m_triedShares.co2, m_triedStream.co2, most);
        next.oil = ShareHeldRoundTheLoop(taken.oil, left.oil, m_triedShares.oil, m_triedStream.oil, most);
        next.water = ShareHeldRoundTheLoop(taken.water, left.water, m_triedShares.water, m_triedStream.water, most);
        next.energy =
            ShareHeldRoundTheLoop(taken.energy, left.energy, m_triedShares.energy, m_triedStream.energy, most);
    }
    m_triedShares = m_jumperShares;
    m_triedStream = m_streamShares;
    m_sharesTried = loop;
    m_jumperShares = next;
    m_jumperReceived = StreamTotals{};
}

void CNodeSimple::ReceiveJumperStream(const CNodeSimple& from, double rate)
{
    m_jumperReceived.co2 += rate * from.m_jumperShares.co2;
    m_jumperReceived.oil += rate * from.m_jumperShares.oil;
    m_jumperReceived.water += rate * from.m_jumperShares.water;
    m_jumperReceived.energy += rate * from.m_jumperShares.energy;
}

bool CNodeSimple::JumperSharesHeld() const
{
    NodeBlock& b = Block();
    if (!(NodeJumperOutflow(b, m_index) > 0.0f))
        return true;
    const auto held = [](double taken, double now) {
        return std::fabs(taken - now) <= kShareTolerance * std::max(std::fabs(taken), std::fabs(now)) + kLeastShare;
    };
    return held(m_jumperShares.co2, m_streamShares.co2) && held(m_jumperShares.oil, m_streamShares.oil)
        && held(m_jumperShares.water, m_streamShares.water) && held(m_jumperShares.energy, m_streamShares.energy);
}

CNodeSimple::StreamTotals CNodeSimple::JumperStreamBrought() const
{
    return m_jumperBroughtLast ? m_jumperReceived : StreamTotals{};
}

void CNodeSimple::ApplyJumperStreams()
{
    NodeBlock& b = Block();
    const int n = m_index;
    const double sent = std::max(NodeJumperOutflow(b, n), 0.0f);
    const double brought = std::max(NodeJumperInflow(b, n), 0.0f);
    const double diverted = DivertedGas();
    m_jumperBroughtLast = brought > 0.0;
    const StreamTotals in = m_jumperBroughtLast ? m_jumperReceived : StreamTotals{};
    // The gas the node's equipment passed before its jumpers took and brought theirs, and the mix
    // its jumpers, its outlet and a split's diverted gas take from: what its equipment passed and
    // what the jumpers brought.
    const double passed = std::max(static_cast<double>(b.outletRate[n]) + diverted + sent - brought, 0.0);
    const double gas = passed + brought;
    const StreamTotals mix{b.co2Rate[n] + in.co2, b.oilRate[n] + in.oil, b.waterRate[n] + in.water,
                           passed * b.heatingValue[n] + in.energy};
    m_streamShares =
        gas > 0.0 ? StreamShares{mix.co2 / gas, mix.oil / gas, mix.water / gas, mix.energy / gas} : StreamShares{};
    m_mostReturned = gas > 0.0 ? std::min(sent / gas, kMostReturned) : 0.0;
    m_streamKnown = true;
    m_jumperSent = StreamTotals{};
    if (sent <= 0.0 && brought <= 0.0) {
        if (diverted > 0.0)
            ShareDiverted(mix, passed);
        return;
    }
    // A share fixed before the refresh may ask a little more than a stream that has changed since
    // holds: the jumper takes no more than there is.
    m_jumperSent.co2 = std::min(sent * m_jumperShares.co2, std::max(mix.co2, 0.0));
    m_jumperSent.oil = std::min(sent * m_jumperShares.oil, std::max(mix.oil, 0.0));
    m_jumperSent.water = std::min(sent * m_jumperShares.water, std::max(mix.water, 0.0));
    m_jumperSent.energy = std::min(sent * m_jumperShares.energy, std::max(mix.energy, 0.0));
    const StreamTotals left{mix.co2 - m_jumperSent.co2, mix.oil - m_jumperSent.oil, mix.water - m_jumperSent.water,
                            mix.energy - m_jumperSent.energy};
    b.co2Rate[n] = static_cast<float>(left.co2);
    b.oilRate[n] = static_cast<float>(left.oil);
    b.waterRate[n] = static_cast<float>(left.water);
    // What the outlet and the diverted gas carry on together.
    const double staying = static_cast<double>(b.outletRate[n]) + diverted;
    if (staying > 0.0)
        b.heatingValue[n] = static_cast<float>(left.energy / staying);
    else if (gas > 0.0)
        b.heatingValue[n] = static_cast<float>(mix.energy / gas);
    NodeEnergyRate(b, n) = b.outletRate[n] * b.heatingValue[n];
    if (diverted > 0.0)
        ShareDiverted(left, staying);
}

void CNodeSimple::UpdateCapacity()
{
    NodeBlock& b = Block();
    const int n = m_index;
    const float up = 1.0f - b.downtimePercent[n] / 100.0f;
    if (b.maximumUnit[n] == MaximumRate || b.heatingValue[n] == 0.0f)
        NodeStepCapacity(b, n) = up * b.maximum[n];
    else
        NodeStepCapacity(b, n) = up * b.maximum[n] * 1000.0f / b.heatingValue[n];
}
