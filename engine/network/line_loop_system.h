#pragma once
// The line-loop system: after its set-up a line loop is evaluated as one node standing between the
// loop's upstream sources and its reconvergence node. It feeds the loop through a feeder (the
// line-loop node's only source), gathers what reaches reconvergence from inside the loop in a
// collector, and lets the line-loop solver find the split over the lines that starts every line
// at the same pressure. Towards the reconvergence node it is the source of the loop's outflow.
#include "engine/network/collector.h"
#include "engine/network/line_loop_solver.h"
#include "engine/network/node.h"
#include "model/store/records.h"

class CNodeLineLoop;

// The loop's inflow as the line-loop node sees it: the gas rate the solver feeds in, with the
// quality of what the loop's upstream sources delivered.
class CLineLoopFeeder : public COwnedSource {
public:
    virtual ~CLineLoopFeeder() = default;

    // The sums of the upstream sources: their gas total and what came with it (rates, and the
    // C3 and C4 liquids and residue as totals, SumSources' form).
    void TakeSums(const SourceTotals& totals, const CompositionRecord& composition);
    // The gas rate fed into the loop; rates that came with the gas follow it in proportion.
    void SetGasRate(double rate) { m_gas = rate; }
    // Zeroes every stored value.
    void Reset();
    // The stored values, out and back.
    void SaveFlows(MemberFlows& flows) const;
    void LoadFlows(MemberFlows& flows);

    void EvaluateFlow() override {}
    CNode* UpstreamNode() override { return nullptr; }
    double GetRate() override { return m_gas; }
    double GetOilRate() override { return m_oil * Scale(); }
    double GetWaterRate() override { return m_water * Scale(); }
    double GetHeatingValue() override { return m_heatingValue; }
    double GetCO2Rate() override { return m_co2 * Scale(); }
    double Component(int k) override { return m_composition.component[k]; }
    double GetC3Yield() override { return m_c3Yield; }
    double GetC4Yield() override { return m_c4Yield; }
    double GetResidueFraction() override { return m_residueFraction; }
    double GetOutletPressure() override { return 0.0; }
    bool UsesDownstreamPressure() override { return true; }
    int GetPriority() override { return 0; }
    double GetCuttableRate() override { return 0.0; }
    double GetMultiplier() override { return 1.0; }
    void CutBack(double) override {}
    bool IsSameSource(const CNode*) override { return false; }

private:
    double Scale() const { return m_summedGas > 0.0 ? m_gas / m_summedGas : 1.0; }

    double m_gas = 0.0;
    double m_summedGas = 0.0;
    double m_oil = 0.0;
    double m_water = 0.0;
    double m_heatingValue = 0.0;
    double m_co2 = 0.0;
    double m_c3Yield = 0.0;  // per unit of gas
    double m_c4Yield = 0.0;
    double m_residueFraction = 0.0;
    CompositionRecord m_composition{};
};

class CNodeLLSystem : public CNode, public COwnedSource, private ILineLoopPlant {
public:
    explicit CNodeLLSystem(CNodeLineLoop& loop);
    CNodeLLSystem(const CNodeLLSystem&) = delete;
    CNodeLLSystem& operator=(const CNodeLLSystem&) = delete;
    virtual ~CNodeLLSystem() = default;

    // The set-up's last steps: the loop's flows at `reconvergence` that come from the nodes in
    // `absorbed` go to the collector and this system feeds `reconvergence` in their place; the
    // line-loop node's sources become this node's and the feeder its only source; the pressure
    // search of the absorbed nodes is switched off; one solver path per line but the last.
    void Connect(CNode* reconvergence, const NodeSet& absorbed);

    // CNode
    double GetPressure() override { return m_solver.Pi(); }
    std::string GetName() const override { return m_name; }
    // Flow mode: the upstream sums feed the loop, the split is solved for them against the
    // reconvergence pressure. Never asks for another round.
    bool Balance() override;
    // Pressure mode: one solve at the current inflow against the reconvergence pressure.
    void SolvePressure() override;

    // ISource: the loop's outflow, as gathered in the collector.
    void EvaluateFlow() override { CNode::EvaluateFlow(); }
    using CNode::MarkDirty;
    CNode* UpstreamNode() override { return this; }
    double GetRate() override { return m_collector.Totals().gas; }
    double GetOilRate() override { return m_collector.Totals().oil; }
    double GetWaterRate() override { return m_collector.Totals().water; }
    double GetHeatingValue() override { return m_collector.Totals().heatingValue; }
    double GetCO2Rate() override { return m_collector.Totals().co2; }
    double Component(int k) override { return m_collector.Composition().component[k]; }
    double GetC3Yield() override { return PerUnitOfGas(m_collector.Totals().c3); }
    double GetC4Yield() override { return PerUnitOfGas(m_collector.Totals().c4); }
    double GetResidueFraction() override { return PerUnitOfGas(m_collector.Totals().residue); }
    double GetOutletPressure() override { return 0.0; }
    bool UsesDownstreamPressure() override { return true; }
    int GetPriority() override;
    double GetCuttableRate() override { return GetRate(); }
    double GetMultiplier() override { return 1.0; }
    // Cut-back mode: the inflow that delivers the outflow less `amount` is solved for, and the
    // upstream sources are cut by what the inflow fell; when no inflow delivers it they are cut
    // by `amount` itself. The system is then evaluated again, as a cut outlet is.
    void CutBack(double amount) override;
    bool IsSameSource(const CNode* node) override { return node == this; }

    CNodeCollector& Collector() { return m_collector; }
    // The line-loop node the system stands in for.
    CNodeLineLoop& Loop() { return m_loop; }
    CLineLoopFeeder& Feeder() { return m_feeder; }
    CLineLoopSolver& Solver() { return m_solver; }
    // With the node's own: the collector's, the feeder's and the solver's.
    void SaveFlows(MemberFlows& flows) const override;
    void LoadFlows(MemberFlows& flows) override;

protected:
    void DownstreamNodes(std::vector<CNode*>& out) const override;

private:
    // ILineLoopPlant: the lines are the line-loop node's; a line starts at its first node.
    int LineCount() override;
    double GetLineFraction(int line) override;
    void SetLineFraction(int line, double fraction) override;
    double GetLineInletPressure(int line) override;
    void SetCollectorPressure(double pressure) override { m_collector.SetPressure(pressure); }
    void EvaluateLoop(double inflow) override;
    double GetCollectedRate() override { return m_collector.Totals().gas; }

    double PerUnitOfGas(double total) const;
    double OwnerPressure() const { return Owner() != nullptr ? Owner()->GetPressure() : 0.0; }

    CNodeLineLoop& m_loop;
    char m_name[32] = "";
    CNodeCollector m_collector;
    CLineLoopFeeder m_feeder;
    CLineLoopSolver m_solver;
};
