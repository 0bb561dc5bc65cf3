// Split nodes: the diverted rate of SPLITTAB goes to the second outlet (or, without a second-outlet
// level, to a well as its rate stream); the rest goes on through the primary outlet.
#include "engine/network/split_node.h"

#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/pressure_search.h"
#include "engine/tables/interpolation.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "model/util/status_messages.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr float kRateStreamEndMonths = 500.0f;
}

void CSplitExtra::EvaluateFlow() { m_split.CNode::EvaluateFlow(); }
CNode* CSplitExtra::UpstreamNode() { return &m_split; }
double CSplitExtra::GetOutletPressure() { return m_split.GetOutletPressure(); }
bool CSplitExtra::IsSameSource(const CNode* node) { return node == &m_split; }

void CSplitExtra::Reset()
{
    gasRate = oilRate = waterRate = heatingValue = co2Rate = 0.0f;
    c3Yield = c4Yield = residueFraction = 0.0f;
    composition = CompositionRecord{};
}

CNodeSplit::CNodeSplit(int level, int index) : CNodeOutlet(level, index), m_extra(*this) {}

bool CNodeSplit::LinkOutlets(CNetwork& network)
{
    const NodeBlock& b = Block();
    bool linked = network.Link(b.flowToLevel[m_index], b.flowToNode[m_index], this);
    if (network.Link(b.secondOutletLevel[m_index], b.secondOutletNode[m_index], &m_extra))
        linked = true;
    return linked;
}

void CNodeSplit::DownstreamNodes(std::vector<CNode*>& out) const
{
    if (Owner() != nullptr)
        out.push_back(Owner());
    if (m_extra.Owner() != nullptr)
        out.push_back(m_extra.Owner());
}

double CNodeSplit::GetDownstreamPressure() { return Owner() != nullptr ? Owner()->GetPressure() : 0.0; }

bool CNodeSplit::UsesDownstreamPressure() { return Block().useDnstrmPrs[m_index] != 0; }

// A removal node's balance keeps its maximum as the step capacity whatever gas it has, as does a
// split with nowhere to send its table's gas: a cut from downstream never takes more than the
// node passes, or its capacity would go below zero and its own cut ask its sources for gas they
// never sent.
double CNodeSplit::GetCuttableRate()
{
    NodeBlock& b = Block();
    return std::min(NodeStepCapacity(b, m_index) - DivertedRate(), static_cast<double>(b.outletRate[m_index]));
}

int CNodeSplit::SplitRows() const { return std::clamp(static_cast<int>(Block().splitRows[m_index]), 0, kMaxSplitRows); }

double CNodeSplit::DivertedRate()
{
    NodeBlock& b = Block();
    const int n = m_index;
    const int rows = SplitRows();
    // A split without table rows diverts nothing.
    if (rows == 0)
        return 0.0;
    const float t = g_CurrentTime / 365.25f;
    if (b.splitTime[n][rows - 1] < t)
        return b.splitVolume[n][rows - 1];
    if (g_HoldRateStreamsFlat != 0) {
        int row = 0;
        const float d = StepLookup(b.splitTime[n], b.splitVolume[n], t + 0.001f, rows, &row);
        NodeSplitRowUsed(b, n) = static_cast<float>(row);
        return d;
    }
    return Interpolate(b.splitTime[n], b.splitVolume[n], t, rows, TableNoExtrapolate(), 0);
}

bool CNodeSplit::ApplyCapacity()
{
    // A balance that diverts nothing (no gas in, so no NetRate) must not leave the last balance's
    // diverted gas or liquids in the second outlet, where the receiving node would take them again.
    m_extra.Reset();
    m_divertedToWell = 0.0;
    m_divertedOil = 0.0;
    m_divertedWater = 0.0;
    m_divertedCo2 = 0.0;
    m_divertedBeyondOwn = StreamTotals{};
    return CNodeOutlet::ApplyCapacity();
}

bool CNodeSplit::HasDivertTarget()
{
    const NodeBlock& b = Block();
    if (b.secondOutletLevel[m_index] > 0)
        return m_extra.Owner() != nullptr;
    // Without a table there is nothing to hand to a well.
    if (SplitRows() == 0)
        return true;
    const int well = b.secondOutletNode[m_index];
    return well >= 0 && well < g_WellCount && g_WellRateTime != nullptr;
}

void CNodeSplit::ReportNoDivertTarget()
{
    // Reported once per build: the evaluation runs every pass.
    if (m_reportedNoTarget)
        return;
    const NodeBlock& b = Block();
    char message[160];
    if (b.secondOutletLevel[m_index] > 0)
        std::snprintf(message, sizeof message, "%s: no node %d on level %d to take the split gas; nothing diverted",
                      GetName().c_str(), b.secondOutletNode[m_index] + 1, b.secondOutletLevel[m_index]);
    else
        std::snprintf(message, sizeof message, "%s: no well %d to take the split gas; nothing diverted",
                      GetName().c_str(), b.secondOutletNode[m_index] + 1);
    AddStatusMessage(message);
    m_reportedNoTarget = true;
}

double CNodeSplit::NetRate(double x)
{
    NodeBlock& b = Block();
    const int n = m_index;
    // Gas that no node or well would take is not diverted: the primary outlet keeps all of it.
    if (!HasDivertTarget()) {
        ReportNoDivertTarget();
        return x;
    }
    double d = DivertedRate();
    const double outletOnEntry = b.outletRate[n];
    // A split diverts at most the gas it has: a table volume above that would be gas made from
    // nothing at the receiving end.
    if (outletOnEntry >= 0.0 && d > outletOnEntry)
        d = outletOnEntry;
    // The excess over the step capacity (x above 0) is cut back upstream, and the diverted rate
    // comes out of what is left. The step capacity becomes the outlet the node then passes, so
    // that what a cut from downstream may take from the primary outlet (the capacity less the
    // diverted rate) is what the primary outlet carries.
    float& cap = NodeStepCapacity(b, n);
    cap = static_cast<float>(x <= d ? outletOnEntry : outletOnEntry - x);
    if (cap <= d) {
        b.outletRate[n] = 0.0f;
        if (cap < d)
            d = cap;
    } else {
        b.outletRate[n] = static_cast<float>(outletOnEntry - d);
    }

    // The liquids follow their gas: the diverted share of the inlet takes the same share of the
    // node's oil and water, and the primary outlet keeps the rest (ScaleLiquidTotals).
    const float inlet = b.inletRate[n];
    if (d > 0.0 && LiquidsFollowGas()) {
        m_divertedOil = b.oilRate[n] * d / inlet;
        m_divertedWater = b.waterRate[n] * d / inlet;
    }
    // So does the CO2: the primary outlet keeps the CO2 of the gas it carries.
    if (d > 0.0 && inlet > 0.0f) {
        m_divertedCo2 = std::clamp(b.co2Rate[n] * d / inlet, 0.0, static_cast<double>(std::max(b.co2Rate[n], 0.0f)));
    }
    double heatingValue = b.heatingValue[n];
    if (d > 0.0 && inlet > 0.0f && NodeJumperInflow(b, n) > 0.0f)
        DivertFromMix(d, outletOnEntry, heatingValue);
    b.co2Rate[n] -= static_cast<float>(m_divertedCo2);

    if (b.secondOutletLevel[n] > 0) {
        m_extra.gasRate = static_cast<float>(d);
        m_extra.oilRate = static_cast<float>(m_divertedOil);
        m_extra.waterRate = static_cast<float>(m_divertedWater);
        m_extra.co2Rate = static_cast<float>(m_divertedCo2);
        // The diverted gas is the node's gas: it keeps the node's heating value, composition and
        // liquid yields per MMscf (the node's yields are still its totals here).
        m_extra.heatingValue = static_cast<float>(heatingValue);
        m_extra.composition = b.composition[n];
        if (g_LiquidYieldSwitch != 0 && inlet != 0.0f) {
            m_extra.c3Yield = b.c3Yield[n] / inlet;
            m_extra.c4Yield = b.c4Yield[n] / inlet;
            m_extra.residueFraction = b.residueFactor[n] / inlet;
        }
    } else if (SplitRows() > 0) {
        // Only a table has gas to hand to a well: without one, the well named by the second-outlet
        // node (0 for a plain "SPLIT 0 0") keeps the rate stream of its own.
        DivertToWell(d);
    }
    return x;
}

void CNodeSplit::DivertFromMix(double diverted, double outletOnEntry, double& heatingValue)
{
    NodeBlock& b = Block();
    const int n = m_index;
    // The gas the jumpers bring mixes with what the node's equipment passes, and the diverted gas
    // is a share of that mix: of its CO2, liquids and energy as of its gas. The node's own gas
    // gives the diverted rate its own make-up (ScaleLiquidTotals keeps the rest of its liquids,
    // the primary outlet the rest of its CO2); what the diverted share takes beyond that comes out
    // of the jumpers' stream before the primary outlet receives it (ApplyJumperStreams).
    const double inlet = b.inletRate[n];
    const double brought = NodeJumperInflow(b, n);
    const double sent = std::max(NodeJumperOutflow(b, n), 0.0f);
    const double mixGas = outletOnEntry + sent;
    const double passed = mixGas - brought;
    if (!(mixGas > 0.0) || !(passed >= 0.0))
        return;
    const StreamTotals& in = m_jumperReceived;
    const double share = diverted / mixGas;
    const double liquidsKept = LiquidsFollowGas() ? passed / inlet : 1.0;
    if (LiquidsFollowGas()) {
        const double oil = share * (b.oilRate[n] * liquidsKept + in.oil);
        const double water = share * (b.waterRate[n] * liquidsKept + in.water);
        m_divertedBeyondOwn.oil = oil - m_divertedOil;
        m_divertedBeyondOwn.water = water - m_divertedWater;
        m_divertedOil = oil;
        m_divertedWater = water;
    }
    const double co2Mix = std::max(b.co2Rate[n] + in.co2, 0.0);
    m_divertedCo2 = std::clamp(share * co2Mix, 0.0, co2Mix);
    const double energy = share * (passed * b.heatingValue[n] + in.energy);
    m_divertedBeyondOwn.energy = energy - diverted * b.heatingValue[n];
    heatingValue = energy / diverted;
}

void CNodeSplit::ScaleLiquidTotals()
{
    CNodeOutlet::ScaleLiquidTotals();
    // The diverted share of the node's own liquids left by the second outlet, not with the gas
    // the node lost (the share of the jumpers' liquids never reached the node's own).
    m_oilLost -= m_divertedOil - m_divertedBeyondOwn.oil;
    m_waterLost -= m_divertedWater - m_divertedBeyondOwn.water;
}

double CNodeSplit::OilHandedToWell() const { return m_divertedToWell > 0.0 ? m_divertedOil : 0.0; }
double CNodeSplit::WaterHandedToWell() const { return m_divertedToWell > 0.0 ? m_divertedWater : 0.0; }
double CNodeSplit::Co2HandedToWell() const { return m_divertedToWell > 0.0 ? m_divertedCo2 : 0.0; }

void CNodeSplit::DivertToWell(double rate)
{
    WellRateTime& stream = g_WellRateTime->well[Block().secondOutletNode[m_index]];
    stream.rowCount = 2;
    stream.time[0] = 0.0f;
    stream.time[1] = kRateStreamEndMonths;
    stream.rate[0] = static_cast<float>(rate);
    stream.rate[1] = static_cast<float>(rate);
    m_divertedToWell = rate;
}
