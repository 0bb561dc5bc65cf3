#pragma once
// A node that is also the source of its downstream node (its outlet part): the single-outlet
// nodes and the splits. The outlet part answers from the node's own entries.
#include "engine/network/node_simple.h"

class CNetwork;

class CNodeOutlet : public CNodeSimple, public COwnedSource {
public:
    using CNodeSimple::CNodeSimple;

    // Links the outlet part to the downstream node.
    bool LinkOutlets(CNetwork& network) override;

    void EvaluateFlow() override { CNode::EvaluateFlow(); }
    using CNode::MarkDirty;
    CNode* UpstreamNode() override { return this; }
    double GetRate() override;
    double GetOilRate() override;
    double GetWaterRate() override;
    double GetHeatingValue() override;
    double GetCO2Rate() override;
    // Final, so that AddWeightedComponents reads what Component gives for every kind of node.
    double Component(int k) final;
    void AddWeightedComponents(double rate, double weighted[kCompositionLogValues]) final;
    double GetC3Yield() override;
    double GetC4Yield() override;
    double GetResidueFraction() override;
    double GetOutletPressure() override;
    int GetPriority() override;
    double GetCuttableRate() override;
    double GetCuttableLimit() override;
    double GetMultiplier() override { return 1.0; }
    // The downstream node's cut: the outlet drops by the amount, the step capacity becomes what
    // lets the node deliver exactly that outlet, and the node is marked, so its next evaluation
    // passes the cut upstream.
    void CutBack(double amount) override;
    bool IsSameSource(const CNode* node) override { return node == this; }

    double GetDownstreamPressure() override;

protected:
    void DownstreamNodes(std::vector<CNode*>& out) const override;
    // The step capacity a cut to `outlet` leaves: the capacity at which the node's capacity check
    // admits the inlet that yields that outlet after fuel and shrinkage. Left at the outlet itself
    // would have a shrinking node cut (or flare) its shrinkage once more and deliver less than its
    // downstream node was balanced for.
    virtual double CapacityAfterCut(double outlet);
    // What the node's outlet can lose when its sources are cut as far as they can be: their
    // cuttable limits, less the fuel and shrinkage that gas would have paid.
    virtual double OutletSourcesCanGive();
};

// The single-outlet nodes.
class CNodeSinglePath : public CNodeOutlet {
public:
    using CNodeOutlet::CNodeOutlet;
    // It has an owner and its USEDNSTRMPRS flag is set.
    bool UsesDownstreamPressure() override;
};
