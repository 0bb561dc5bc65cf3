// Split nodes: the diverted rate of SPLITTAB goes to the second outlet (or, without a second-outlet
// level, to a well as its rate stream); the rest goes on through the primary outlet.
#include "engine/network/split_node.h"

#include "engine/network/member_flows.h"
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

void CSplitExtra::EvaluateFlow()
{
    if (m_split.SecondOutletCarriesGas())
        m_split.CNode::EvaluateFlow();
}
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
    // A step capacity below the diverted volume leaves the primary outlet nothing to give; a
    // negative room would be cut as gas flowing back and drive the outlet below zero.
    const double room = std::max(NodeStepCapacity(b, m_index) - DivertedRate(), 0.0);
    return std::min(room, static_cast<double>(b.outletRate[m_index]));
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
    m_divertedGas = 0.0;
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
    // comes out of what is left: the gas the node then passes on.
    // An excess above the gas the node has (a capacity below its fuel, say) leaves nothing to pass
    // on, never a negative stream: that would send gas back up the second outlet.
    const double passes = x <= d ? outletOnEntry : std::max(outletOnEntry - x, 0.0);
    // The step capacity becomes the inlet that gives that gas, the node's fuel and shrinkage
    // with it, as every capacity is reckoned at the inlet: the balance after the cut then finds
    // no excess. Set to the outlet, each balance would find the fuel and shrinkage over it and
    // cut them again, until the refresh ran out of cut-backs. A cut from downstream still takes
    // no more than the primary outlet carries (GetCuttableRate).
    const float inlet = b.inletRate[n];
    NodeStepCapacity(b, n) = static_cast<float>(passes + (inlet - outletOnEntry));
    if (passes <= d) {
        b.outletRate[n] = 0.0f;
        if (passes < d)
            d = passes;
    } else {
        b.outletRate[n] = static_cast<float>(outletOnEntry - d);
    }

    // The CO2, liquids and energy of the diverted gas are its share of what the node passes on,
    // once its jumpers have taken and brought theirs (ShareDiverted).
    m_divertedGas = d;
    if (b.secondOutletLevel[n] > 0) {
        m_extra.gasRate = static_cast<float>(d);
        // The diverted gas is the node's gas: it keeps the node's composition and liquid yields
        // per MMscf (the node's yields are still its totals here).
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

void CNodeSplit::ShareDiverted(const StreamTotals& passedOn, double gas)
{
    const double diverted = m_divertedGas;
    if (!(diverted > 0.0) || !(gas > 0.0))
        return;
    // Both outlets carry the one stream the node passes on: the diverted gas takes its share of
    // that stream's CO2, oil, water and energy, and the primary outlet keeps the rest, so that an
    // outlet left without gas carries none of them.
    const double share = std::min(diverted / gas, 1.0);
    NodeBlock& b = Block();
    const int n = m_index;
    m_divertedCo2 = share * passedOn.co2;
    m_divertedOil = share * passedOn.oil;
    m_divertedWater = share * passedOn.water;
    b.co2Rate[n] = static_cast<float>(passedOn.co2 - m_divertedCo2);
    b.oilRate[n] = static_cast<float>(passedOn.oil - m_divertedOil);
    b.waterRate[n] = static_cast<float>(passedOn.water - m_divertedWater);
    if (b.secondOutletLevel[n] > 0) {
        m_extra.co2Rate = static_cast<float>(m_divertedCo2);
        m_extra.oilRate = static_cast<float>(m_divertedOil);
        m_extra.waterRate = static_cast<float>(m_divertedWater);
        m_extra.heatingValue = static_cast<float>(passedOn.energy / gas);
    }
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

void CNodeSplit::SaveFlows(MemberFlows& flows) const
{
    CNodeOutlet::SaveFlows(flows);
    flows.Put(m_divertedToWell);
    flows.Put(m_divertedGas);
    flows.Put(m_divertedOil);
    flows.Put(m_divertedWater);
    flows.Put(m_divertedCo2);
    const CSplitExtra& e = m_extra;
    for (const float value :
         {e.gasRate, e.oilRate, e.waterRate, e.heatingValue, e.co2Rate, e.c3Yield, e.c4Yield, e.residueFraction})
        flows.Put(value);
    flows.Put(e.composition);
}

void CNodeSplit::LoadFlows(MemberFlows& flows)
{
    CNodeOutlet::LoadFlows(flows);
    flows.Get(m_divertedToWell);
    flows.Get(m_divertedGas);
    flows.Get(m_divertedOil);
    flows.Get(m_divertedWater);
    flows.Get(m_divertedCo2);
    CSplitExtra& e = m_extra;
    for (float* value : {&e.gasRate, &e.oilRate, &e.waterRate, &e.heatingValue, &e.co2Rate, &e.c3Yield, &e.c4Yield,
                         &e.residueFraction})
        flows.Get(*value);
    flows.Get(e.composition);
}
