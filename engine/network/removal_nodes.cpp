#include "engine/network/removal_nodes.h"

#include "engine/network/evaluation_settings.h"
#include "engine/network/member_flows.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "model/store/data_store.h"

#include <algorithm>

namespace {
constexpr double kPercent = 100.0;
}

bool CNodeLiquidRemoval::ApplyCapacity()
{
    m_liquidsMade = 0.0;
    return CNodeSplit::ApplyCapacity();
}

double CNodeLiquidRemoval::NetRate(double x)
{
    NodeBlock& b = Block();
    const int n = m_index;
    const NodeTypeData* record = Record(NodeRefrPlant);
    if (record != nullptr) {
        b.secondOutletLevel[n] = record->liquidsRemoval.receiverLevel;
        b.secondOutletNode[n] = record->liquidsRemoval.receiverNode;
    }
    x = x - b.gasUse[n] - b.inletRate[n] * b.shrinkage[n];
    if (record != nullptr) {
        b.heatingValue[n] = record->liquidsRemoval.passHeatingValue;
        m_liquidsMade = b.outletRate[n] * record->liquidsRemoval.incrementalYield;
        m_extra.oilRate = static_cast<float>(m_liquidsMade + b.oilRate[n]);
    } else {
        m_extra.oilRate = b.oilRate[n];
    }
    b.oilRate[n] = 0.0f;
    return x;
}

double Co2ToRemove(double gas, double co2, double maxFraction)
{
    if (!(gas > 0.0) || !(co2 > 0.0))
        return 0.0;
    const double most = std::clamp(maxFraction, 0.0, 1.0);
    // Taking X out of both leaves (co2 - X) / (gas - X) = most. Gas already at or below the
    // maximum, or a maximum of all the gas, gives nothing to take.
    if (co2 <= most * gas || most >= 1.0)
        return 0.0;
    // Never more than the CO2 the gas holds, nor than the gas itself (CO2 above the gas is bad data).
    return std::min({(co2 - most * gas) / (1.0 - most), co2, gas});
}

double CNodeCO2Removal::NetRate(double x) { return x; }

void CNodeCO2Removal::UpdateHeatingValue() { Block().heatingValue[m_index] = 0.0f; }

void CNodeCO2Removal::AfterEvaluation()
{
    NodeBlock& b = Block();
    const int n = m_index;
    const NodeTypeData* record = Record(NodeCo2Removal);
    const double r = record != nullptr ? record->co2Removal.maxCo2Percent / kPercent : 0.0;
    const double g = b.outletRate[n];
    const double co2 = b.co2Rate[n];
    m_removed = Co2ToRemove(g, co2, r);
    m_gasPassed = g - m_removed;

    // The gas sent on keeps the CO2 not taken out, whether or not a node receives what is.
    m_co2Left = co2 - m_removed;
    m_extra.Reset();
    if (b.secondOutletLevel[n] <= 0)
        return;
    // The removed CO2 leaves through the second outlet, once per evaluation of this node.
    b.co2Rate[n] = static_cast<float>(m_co2Left);
    b.outletRate[n] = static_cast<float>(m_gasPassed);
    // The first inlet of the refresh is what the plant was first sent, less the CO2 it takes out:
    // once, however often a cut has the plant evaluated again within the refresh.
    if (m_firstInletRefresh != g_RefreshCount) {
        m_firstInletRefresh = g_RefreshCount;
        NodeFirstInlet(b, n) -= static_cast<float>(m_removed);
    }
    m_extra.gasRate = static_cast<float>(m_removed);
    m_extra.co2Rate = static_cast<float>(m_removed);
    m_extra.heatingValue = 0.0f;
}

double CNodeCO2Removal::PassedShare() const
{
    const double treated = m_gasPassed + m_removed;
    return treated > 0.0 && m_gasPassed > 0.0 ? m_gasPassed / treated : 1.0;
}

double CNodeCO2Removal::GetCuttableRate() { return std::min(CNodeSplit::GetCuttableRate(), m_gasPassed); }

double CNodeCO2Removal::OutletSourcesCanGive() { return CNodeSplit::OutletSourcesCanGive() * PassedShare(); }

void CNodeCO2Removal::CutBack(double amount)
{
    NodeBlock& b = Block();
    const int n = m_index;
    // The stream keeps its CO2 fraction under the cut, so the removal takes the same share of each
    // MMscf/d treated: the gas treated, the CO2 removed and the CO2 left all scale with the gas
    // sent on. A plant that sends nothing on (all CO2) has nothing a cut can take.
    const double passed = m_gasPassed - amount;
    const double scale = m_gasPassed > 0.0 ? passed / m_gasPassed : 1.0;
    const double treated = passed / PassedShare();
    m_removed *= scale;
    m_co2Left *= scale;
    m_gasPassed = passed;
    NodeLastCut(b, n) = static_cast<float>(amount);
    const bool sendsRemoved = b.secondOutletLevel[n] > 0;
    // With a second outlet the outlet is the gas sent on, and the removed CO2 leaves by the second
    // outlet; without one the outlet is the gas treated.
    b.outletRate[n] = static_cast<float>(sendsRemoved ? passed : treated);
    if (sendsRemoved) {
        b.co2Rate[n] = static_cast<float>(m_co2Left);
        m_extra.gasRate = static_cast<float>(m_removed);
        m_extra.co2Rate = static_cast<float>(m_removed);
    }
    // The plant's capacity is of the gas it receives: the inlet that, after its fuel and
    // shrinkage, treats that gas (gas flowing back keeps the outlet, as a give-back leaves it).
    NodeStepCapacity(b, n) = static_cast<float>(treated < 0.0 ? treated : InletForOutlet(treated));
    SetState(Marked);
}

void CNodeLiquidRemoval::SaveFlows(MemberFlows& flows) const
{
    CNodeSplit::SaveFlows(flows);
    flows.Put(m_liquidsMade);
}

void CNodeLiquidRemoval::LoadFlows(MemberFlows& flows)
{
    CNodeSplit::LoadFlows(flows);
    flows.Get(m_liquidsMade);
}

void CNodeCO2Removal::SaveFlows(MemberFlows& flows) const
{
    CNodeSplit::SaveFlows(flows);
    flows.Put(m_gasPassed);
    flows.Put(m_co2Left);
    flows.Put(m_removed);
}

void CNodeCO2Removal::LoadFlows(MemberFlows& flows)
{
    CNodeSplit::LoadFlows(flows);
    flows.Get(m_gasPassed);
    flows.Get(m_co2Left);
    flows.Get(m_removed);
}
