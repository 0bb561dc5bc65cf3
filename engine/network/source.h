#pragma once
// What feeds a node: a well, the outlet of an upstream node, the second outlet of a split, a line
// of a line loop or a loop's combined inflow. A node holds its sources by pointer (never owning
// them) and learns everything about its inflow through these operations; every cut-back it imposes
// goes back through CutBack.
//
// Rates are MMscf/d for gas and the model's liquid units for oil and water.

#include "model/store/records.h"

class CNode;

class ISource {
public:
    // The node this source feeds (its downstream node).
    virtual void SetOwner(CNode* node) = 0;
    // Brings the source's rates up to date; for a node's outlet this evaluates that node.
    virtual void EvaluateFlow() = 0;
    // Marks the source and everything upstream of it as needing evaluation: the node behind it
    // and, through that node's sources, everything upstream of the node.
    void MarkDirty();
    // The node behind the source, whose outlet it is: the node MarkDirty marks and walks on from.
    // nullptr for a source with nothing of the network upstream (a well, a line loop's feeder).
    virtual CNode* UpstreamNode() = 0;

    virtual double GetRate() = 0;
    virtual double GetOilRate() = 0;
    virtual double GetWaterRate() = 0;
    virtual double GetHeatingValue() = 0;
    virtual double GetCO2Rate() = 0;
    // Mole fraction k (0..9) of the gas delivered (composition tracking only); called with k in
    // 0..9 only.
    virtual double Component(int k) = 0;
    virtual double GetC3Yield() = 0;
    virtual double GetC4Yield() = 0;
    virtual double GetResidueFraction() = 0;

    // The pressure at which the source delivers, and whether it takes that pressure from its owner.
    virtual double GetOutletPressure() = 0;
    virtual bool UsesDownstreamPressure() = 0;

    // Priority class 0..9 (0 is cut first) and the rate a cut-back may take (signed: a negative
    // rate can be given back).
    virtual int GetPriority() = 0;
    virtual double GetCuttableRate() = 0;
    // The most of that rate a cut can really take away: a node's outlet can lose only what its own
    // sources can be cut by (a well without a maximum rate, a split's second outlet and a jumper's
    // inflow hold theirs), so a cut spread by the cuttable rates never asks a node for gas only
    // its held sources carry.
    virtual double GetCuttableLimit() { return GetCuttableRate(); }
    virtual double GetMultiplier() = 0;
    // Reduces the rate by `amount` (a negative amount restores rate).
    virtual void CutBack(double amount) = 0;
    // True when `node` is the node that stands behind this source.
    virtual bool IsSameSource(const CNode* node) = 0;

    // weighted[k] += rate x GetComponent(k) for k = 0..9, in that order: the node's sum of its
    // sources' compositions in one call a source rather than ten. A source whose Component reads
    // a record it can reach directly does the same arithmetic on it.
    virtual void AddWeightedComponents(double rate, double weighted[kCompositionLogValues]);
    // The same over a record the source reads its Component from directly.
    static void AddWeightedComposition(const CompositionRecord& composition, double rate,
                                       double weighted[kCompositionLogValues]);

    // The k-th entry of the composition, k = 0..9 (0 outside), and the ten by name.
    double GetComponent(int k);
    double GetComponent0() { return Component(0); }
    double GetComponent1() { return Component(1); }
    double GetComponent2() { return Component(2); }
    double GetComponent3() { return Component(3); }
    double GetComponent4() { return Component(4); }
    double GetComponent5() { return Component(5); }
    double GetComponent6() { return Component(6); }
    double GetComponent7() { return Component(7); }
    double GetComponent8() { return Component(8); }
    double GetComponent9() { return Component(9); }

protected:
    ~ISource() = default;
};

// A source that keeps the node it feeds, as the network build (or a line loop's set-up) links it.
class COwnedSource : public ISource {
public:
    void SetOwner(CNode* node) override { m_owner = node; }
    CNode* Owner() const { return m_owner; }

protected:
    ~COwnedSource() = default;

private:
    CNode* m_owner = nullptr;
};
