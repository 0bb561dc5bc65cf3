#pragma once
// A node with two outlets: the primary outlet (its downstream node) and a second outlet, a
// CSplitExtra, that carries a diverted rate given by the node's SPLITTAB over time. SPLIT and
// SPLITPRI nodes are splits; the jumper and the liquids and CO2 removal nodes build on them.
#include "engine/network/node_outlet.h"
#include "model/store/records.h"

class CNodeSplit;

// The second outlet: it reports the values its split stored at the last balance. Never cut.
class CSplitExtra : public COwnedSource {
public:
    explicit CSplitExtra(CNodeSplit& split) : m_split(split) {}
    virtual ~CSplitExtra() = default;

    void EvaluateFlow() override;
    CNode* UpstreamNode() override;
    double GetRate() override { return gasRate; }
    double GetOilRate() override { return oilRate; }
    double GetWaterRate() override { return waterRate; }
    double GetHeatingValue() override { return heatingValue; }
    double GetCO2Rate() override { return co2Rate; }
    double Component(int k) override { return composition.component[k]; }
    double GetC3Yield() override { return c3Yield; }
    double GetC4Yield() override { return c4Yield; }
    double GetResidueFraction() override { return residueFraction; }
    double GetOutletPressure() override;
    bool UsesDownstreamPressure() override { return false; }
    int GetPriority() override { return 9; }
    double GetCuttableRate() override { return 0.0; }
    double GetMultiplier() override { return 1.0; }
    void CutBack(double) override {}
    bool IsSameSource(const CNode* node) override;
    // Zeroes the stored values.
    void Reset();

    float gasRate = 0.0f;
    float oilRate = 0.0f;
    float waterRate = 0.0f;
    float heatingValue = 0.0f;
    float co2Rate = 0.0f;
    float c3Yield = 0.0f;
    float c4Yield = 0.0f;
    float residueFraction = 0.0f;
    CompositionRecord composition{};

private:
    CNodeSplit& m_split;
};

class CNodeSplit : public CNodeOutlet {
public:
    CNodeSplit(int level, int index);

    // Primary outlet and second outlet.
    bool LinkOutlets(CNetwork& network) override;
    // The second outlet carries nothing until NetRate diverts gas in this balance.
    bool ApplyCapacity() override;
    // Rewrites the step capacity and the primary outlet for the diverted rate (the table's volume,
    // up to what the node has) and fills the second outlet with that gas and its share of the
    // liquids and the CO2; returns x unchanged. A split without a node or well to take its gas diverts nothing.
    double NetRate(double x) override;
    bool DivertsAfterFlare() override { return true; }
    double GetDownstreamPressure() override;
    bool UsesDownstreamPressure() override;
    // The step capacity less the diverted rate now, never above the outlet rate.
    double GetCuttableRate() override;

    // The diverted rate at the current time from SPLITTAB (0 without rows).
    double DivertedRate();
    // The SPLITTAB rows in use.
    int SplitRows() const;
    CSplitExtra& Extra() { return m_extra; }
    // Whether gas leaves by the second outlet; an outlet that carries none needs nothing of this
    // node evaluated before its far end sums it.
    virtual bool SecondOutletCarriesGas() const { return true; }
    // The gas the last balance handed to a well as its rate stream (it leaves the network there).
    double DivertedToWell() const { return m_divertedToWell; }
    // The oil and water that left with that gas.
    double OilHandedToWell() const;
    double WaterHandedToWell() const;
    // And the CO2.
    double Co2HandedToWell() const;
    // The gas diverted at the last balance, to the second outlet or a well.
    double DivertedGas() const override { return m_divertedGas; }
    // The diverted gas takes its share of what the node passes on, the primary outlet the rest.
    void ShareDiverted(const StreamTotals& passedOn, double gas) override;
    // What the last balance diverted, and the second outlet's stored values.
    void SaveFlows(MemberFlows& flows) const override;
    void LoadFlows(MemberFlows& flows) override;

protected:
    void DownstreamNodes(std::vector<CNode*>& out) const override;
    // A split keeps its diverted rate above the cut outlet: its NetRate takes the diverted rate off
    // the capacity again.
    double CapacityAfterCut(double outlet) override { return outlet + DivertedRate(); }
    // Sends the diverted rate to the well named by the second-outlet node as its rate stream (a
    // split without a second-outlet level and with SPLITTAB rows).
    void DivertToWell(double rate);
    // A node linked to the second outlet, a well to take a table's gas, or no table.
    bool HasDivertTarget();
    void ReportNoDivertTarget();

    CSplitExtra m_extra;
    double m_divertedToWell = 0.0;
    double m_divertedGas = 0.0;
    // The node's oil and water that left with the diverted gas at the last balance.
    double m_divertedOil = 0.0;
    double m_divertedWater = 0.0;
    double m_divertedCo2 = 0.0;
    bool m_reportedNoTarget = false;
};
