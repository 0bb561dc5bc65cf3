#include "engine/network/line_loop_system.h"

#include "engine/network/line_loop_node.h"
#include "engine/network/member_flows.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

// ---- CLineLoopFeeder

void CLineLoopFeeder::TakeSums(const SourceTotals& totals, const CompositionRecord& composition)
{
    m_gas = totals.gas;
    m_summedGas = totals.gas;
    m_oil = totals.oil;
    m_water = totals.water;
    m_heatingValue = totals.heatingValue;
    m_co2 = totals.co2;
    // The line-loop node weighs the yields by the rate it receives: they go on per unit of gas.
    const double perUnit = totals.gas > 0.0 ? 1.0 / totals.gas : 0.0;
    m_c3Yield = totals.c3 * perUnit;
    m_c4Yield = totals.c4 * perUnit;
    m_residueFraction = totals.residue * perUnit;
    m_composition = composition;
}

void CLineLoopFeeder::Reset()
{
    m_gas = m_summedGas = m_oil = m_water = m_heatingValue = m_co2 = 0.0;
    m_c3Yield = m_c4Yield = m_residueFraction = 0.0;
    m_composition = CompositionRecord{};
}

// ---- CNodeLLSystem

CNodeLLSystem::CNodeLLSystem(CNodeLineLoop& loop) : m_loop(loop), m_solver(*this) {}

void CNodeLLSystem::DownstreamNodes(std::vector<CNode*>& out) const
{
    if (Owner() != nullptr)
        out.push_back(Owner());
}

int CNodeLLSystem::GetPriority() { return m_loop.Block().priorityGrp[m_loop.Index()]; }

double CNodeLLSystem::PerUnitOfGas(double total) const
{
    const double gas = m_collector.Totals().gas;
    return gas > 0.0 ? total / gas : 0.0;
}

bool CNodeLLSystem::Balance()
{
    CompositionRecord composition{};
    const SourceTotals totals = SumSources(&composition);
    m_feeder.TakeSums(totals, composition);
    m_solver.SetStepTime(g_CurrentTime);
    m_solver.SolveForOutflow(totals.gas, OwnerPressure());
    return false;
}

void CNodeLLSystem::SolvePressure() { m_solver.SolveAtInflow(OwnerPressure()); }

void CNodeLLSystem::CutBack(double amount)
{
    const double q0 = m_solver.Qi();
    const double target = m_collector.Totals().gas - amount;
    if (m_solver.SolveForInflow(target, OwnerPressure())) {
        // The inflow is cut by as much as the solved inflow fell.
        const double cut = q0 - m_solver.Qi();
        if (cut > 0.0)
            CNode::CutBack(cut);
    } else {
        CNode::CutBack(amount);
    }
    SetState(Marked);
}

int CNodeLLSystem::LineCount() { return static_cast<int>(m_loop.Lines().size()); }

double CNodeLLSystem::GetLineFraction(int line) { return m_loop.Lines()[line]->Fraction(); }

void CNodeLLSystem::SetLineFraction(int line, double fraction) { m_loop.Lines()[line]->SetFraction(fraction); }

double CNodeLLSystem::GetLineInletPressure(int line)
{
    CNode* first = m_loop.Lines()[line]->Owner();
    return first != nullptr ? first->GetPressure() : 0.0;
}

// The loop's flows from the feeder down to the collector, then its pressures from the collector's
// up to the line-loop node; the nodes inside keep the pressures their equipment gives.
void CNodeLLSystem::EvaluateLoop(double inflow)
{
    m_feeder.SetGasRate(inflow);
    m_collector.MarkDirty();
    m_collector.EvaluateFlow();
    m_loop.MarkDownstreamDirty();
    m_loop.EvaluateDownstream();
}

void CLineLoopFeeder::SaveFlows(MemberFlows& flows) const
{
    for (const double value :
         {m_gas, m_summedGas, m_oil, m_water, m_heatingValue, m_co2, m_c3Yield, m_c4Yield, m_residueFraction})
        flows.Put(value);
    flows.Put(m_composition);
}

void CLineLoopFeeder::LoadFlows(MemberFlows& flows)
{
    for (double* value :
         {&m_gas, &m_summedGas, &m_oil, &m_water, &m_heatingValue, &m_co2, &m_c3Yield, &m_c4Yield, &m_residueFraction})
        flows.Get(*value);
    flows.Get(m_composition);
}

void CNodeLLSystem::SaveFlows(MemberFlows& flows) const
{
    CNode::SaveFlows(flows);
    m_collector.SaveFlows(flows);
    m_feeder.SaveFlows(flows);
    m_solver.SaveFlows(flows);
}

void CNodeLLSystem::LoadFlows(MemberFlows& flows)
{
    CNode::LoadFlows(flows);
    m_collector.LoadFlows(flows);
    m_feeder.LoadFlows(flows);
    m_solver.LoadFlows(flows);
}
