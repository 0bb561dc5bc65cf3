#pragma once
// A node without a block slot that only sums its sources: the line-loop solver collects the flows
// that reach the reconvergence node from inside the loop in one.
#include "engine/network/node.h"
#include "model/store/records.h"

class CNodeCollector : public CNode {
public:
    double GetPressure() override { return m_pressure; }
    void SetPressure(double p) { m_pressure = p; }
    std::string GetName() const override { return "Collector"; }
    // Sums the sources into the totals; never asks for another round.
    bool Balance() override;
    void MarkDownstreamDirty() override {}
    void EvaluateDownstream() override {}
    void SolvePressure() override {}
    bool AddDownstreamTo(NodeSet&) override { return false; }

    const SourceTotals& Totals() const { return m_totals; }
    const CompositionRecord& Composition() const { return m_composition; }
    // Its pressure and totals with the node's own.
    void SaveFlows(MemberFlows& flows) const override;
    void LoadFlows(MemberFlows& flows) override;

private:
    double m_pressure = 0.0;
    SourceTotals m_totals{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    CompositionRecord m_composition{};
};
