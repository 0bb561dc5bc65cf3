/*
 * A collector node sums its sources' gas, liquids and composition, with no capacity or cutback,
 * and saves or restores them with its pressure.
 */
#include "engine/network/collector.h"

#include "engine/network/member_flows.h"

// Returns false, so a collector never asks for another balancing pass.
bool CNodeCollector::Balance()
{
    m_totals = SumSources(&m_composition);
    return false;
}

void CNodeCollector::SaveFlows(MemberFlows& flows) const
{
    CNode::SaveFlows(flows);
    flows.Put(m_pressure);
    flows.Put(m_totals);
    flows.Put(m_composition);
}

// Reads in the same order SaveFlows writes; the two must change together.
void CNodeCollector::LoadFlows(MemberFlows& flows)
{
    CNode::LoadFlows(flows);
    flows.Get(m_pressure);
    flows.Get(m_totals);
    flows.Get(m_composition);
}
