#pragma once
// Nodes that take part of the stream out through their second outlet: the liquids removal
// (refrigeration) plant and the CO2 removal plant.
#include "engine/network/split_node.h"

// Its second outlet carries the liquids to the node its record names: the oil it receives and the
// liquids its process makes from the gas it passes (the record's incremental yield).
class CNodeLiquidRemoval : public CNodeSplit {
public:
    using CNodeSplit::CNodeSplit;
    bool ApplyCapacity() override;
    double NetRate(double x) override;
    void UpdateHeatingValue() override {}
    // The liquids the process made at the last balance.
    double LiquidsMade() const { return m_liquidsMade; }
    void SaveFlows(MemberFlows& flows) const override;
    void LoadFlows(MemberFlows& flows) override;

private:
    double m_liquidsMade = 0.0;
};

// The CO2 to take out of `gas` MMscf/d holding `co2` MMscf/d of it so that the gas sent on holds
// at most `maxFraction` of CO2: none when it already holds no more; all of it for a maximum of 0.
double Co2ToRemove(double gas, double co2, double maxFraction);

// Removes CO2 down to the percentage of its record: the gas it sends on holds at most that share
// of CO2, and only the CO2 above it is taken out. The removal is worked out once at the end of
// each evaluation of the node: the primary outlet then passes the gas less the CO2 removed, and
// with a second outlet the removed CO2 moves to the second-outlet node. The getters only read.
//
// A cut from downstream is of the gas sent on. The plant treats more than that: it takes the cut
// back to the gas it treats at the share the last evaluation passed on, so that its sources are cut
// to what sends the lower rate on, and what it reports (the gas sent on, its CO2, the CO2 removed
// and its outlet) follows the cut at once, as any other node's outlet does.
class CNodeCO2Removal : public CNodeSplit {
public:
    using CNodeSplit::CNodeSplit;
    double NetRate(double x) override;
    void UpdateHeatingValue() override;
    double GetRate() override { return m_gasPassed; }
    double GetCO2Rate() override { return m_co2Left; }
    // No more than the gas it sends on.
    double GetCuttableRate() override;
    void CutBack(double amount) override;
    // The CO2 taken out of the gas at the last evaluation (or cut).
    double RemovedCO2() const { return m_removed; }
    void SaveFlows(MemberFlows& flows) const override;
    void LoadFlows(MemberFlows& flows) override;

protected:
    void AfterEvaluation() override;
    // Each MMscf/d its sources give up sends only the share passed on less on.
    double OutletSourcesCanGive() override;

private:
    // The part of the gas treated that the last evaluation sent on: 1 while nothing is removed.
    double PassedShare() const;

    double m_gasPassed = 0.0;
    double m_co2Left = 0.0;
    double m_removed = 0.0;
    // The refresh whose first inlet already has the removed CO2 taken off it.
    int m_firstInletRefresh = -1;
};
