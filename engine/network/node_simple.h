#pragma once
// A node bound to its slot (level, index) in the model blocks: the rates, limits and pressures it
// works with are that slot's NodeBlock entries. The operations after Balance() are what the node
// kinds override: how a rate maps onto the performance curves, when the equipment is idle, how
// the node's pressure follows from its outlet, its recycle and horsepower, and how it reaches the
// downstream pressure.
#include "engine/network/node.h"

struct NodeBlock;
union NodeTypeData;

class CNodeSimple : public CNode {
public:
    // What each MMscf/d of a node's stream carries: CO2 (MMscf/d), oil and water (bbl/d) and energy
    // (its heating value). A jumper takes them with the gas it takes from the node.
    struct StreamShares {
        double co2 = 0.0;
        double oil = 0.0;
        double water = 0.0;
        double energy = 0.0;
    };
    // The CO2, oil, water and energy (rate x heating value) a node's jumpers took or brought.
    struct StreamTotals {
        double co2 = 0.0;
        double oil = 0.0;
        double water = 0.0;
        double energy = 0.0;
    };

    CNodeSimple(int level, int index);

    int Level() const override { return m_level; }
    int Index() const override { return m_index; }
    double GetPressure() override;
    std::string GetName() const override;
    // Sums the sources into the node's entries, then ApplyCapacity().
    bool Balance() override;
    // One step of the node's pressure search (pressure_search.cpp).
    void SolvePressure() override;

    // Fuel, shrinkage, jumper flows, recycle, flaring and the cut-back or give-back of the excess
    // over the step capacity; true when more than the tolerance was cut and the node must be
    // evaluated again.
    virtual bool ApplyCapacity();

    virtual double PerUnitRate(double rate) { return rate; }
    virtual bool HasNoUnits() { return false; }
    virtual void CapPressure(double) {}
    virtual double CapacityAt(double) { return 0.0; }
    // The excess x over the step capacity net of the fuel that passing the capacity takes.
    virtual double NetRate(double x);
    // A node whose NetRate hands part of its gas to a second outlet: when it flares its excess,
    // the excess leaves first and the node diverts from what is left.
    virtual bool DivertsAfterFlare() { return false; }
    // The inverse of the default NetRate: the step capacity at which the node admits `inlet` and
    // no more.
    double CapacityAdmitting(double inlet) const;
    // The inlet from which the node's fuel, shrinkage and jumper flows leave `outlet` (0 or more).
    double InletForOutlet(double outlet) const;
    // What the node's equipment passes for an outlet of `outlet`: the outlet with what its jumpers
    // take added and what they bring taken away.
    double PassedBeforeJumpers(double outlet) const;
    virtual void UpdateHeatingValue();
    // The oil and water follow the gas: what the node passes on keeps the share of its liquids
    // that its outlet is of its inlet; the rest leaves with the gas it burnt, shrank or flared.
    virtual void ScaleLiquidTotals();
    // Caps the node's CO2 at the gas its equipment passes: its fuel and shrinkage take CO2 only
    // once they have taken all the hydrocarbon gas it received.
    void KeepCo2WithinPassedGas();
    // The oil and water that left with the gas the node burnt, shrank or flared at its last
    // balance (0 when its liquids were not scaled).
    double OilLost() const { return m_oilLost; }
    double WaterLost() const { return m_waterLost; }
    // The node's pressure from its performance curves and its outlet pressure (inlet_pressure.cpp).
    virtual void ComputeInletPressure();
    virtual double GetHorsepower() { return 0.0; }
    virtual void UpdateCapacity();
    virtual double GetDownstreamPressure() = 0;
    virtual bool UsesDownstreamPressure() = 0;

    NodeBlock& Block() const;
    // The node's equipment record when its kind tag is `kind`, else nullptr.
    NodeTypeData* Record(int kind) const;
    int NodeTypeCode() const;
    // VARFUEL as the evaluation uses it: a value of 1 or more would divide by zero and is taken as 0
    // (the network build reports it).
    double VarFuel() const;

    // At the start of a refresh: in it the node's jumpers take the shares of its stream at its last
    // balance, and nothing has been brought yet. Fixed before the refresh, the figure a jumper's
    // source end gives is the one its destination end receives, whichever the refresh evaluates
    // first.
    // A jumper whose gas comes back round to the node (`comesBack`: its destination lies upstream
    // of it) takes the shares at which the stream holds what it took: the stream's shares follow
    // the taken ones along a line (the make-up mixes linearly), known from the last two refreshes.
    void BeginJumperStreams(bool comesBack);
    // A jumper brings `rate` MMscf/d of `from`'s stream to this node in this refresh.
    void ReceiveJumperStream(const CNodeSimple& from, double rate);
    // What the node's jumpers took from it and brought it at its last balance.
    const StreamTotals& JumperStreamSent() const { return m_jumperSent; }
    StreamTotals JumperStreamBrought() const;
    // The shares the node's jumpers took in this refresh are those of the stream its last balance
    // left it (or it sends nothing by jumper): a stream that changed within the refresh, as when
    // a well comes in, has its jumpers take a stale make-up until the next refresh.
    bool JumperSharesHeld() const;
    // The liquids lost and the jumpers' streams of the last balance, with the node's own.
    void SaveFlows(MemberFlows& flows) const override;
    void LoadFlows(MemberFlows& flows) override;

protected:
    // True when this balance shares the node's liquids out by its gas: in cut mode with an inlet
    // large enough to divide by.
    bool LiquidsFollowGas() const;
    // The node's jumpers take their share of its CO2, oil, water and energy with their gas, and
    // those brought to it join what its outlet carries; the outlet's heating value is the mix's.
    void ApplyJumperStreams();
    // The gas the node sends on beside its outlet and its jumpers: a split's diverted rate.
    virtual double DivertedGas() const { return 0.0; }
    // Called when the node diverts gas, with what its outlet and the diverted gas carry together
    // (`gas` MMscf/d): a split hands the diverted gas its share and leaves the rest to the outlet.
    virtual void ShareDiverted(const StreamTotals&, double) {}

    int m_level;
    int m_index;
    double m_oilLost = 0.0;
    double m_waterLost = 0.0;
    StreamShares m_streamShares;       // of the node's stream at its last balance
    StreamShares m_jumperShares;       // what its jumpers take per MMscf/d in this refresh
    StreamTotals m_jumperReceived;     // what jumpers bring it in this refresh
    StreamTotals m_jumperSent;         // what its jumpers took at its last balance
    bool m_jumperBroughtLast = false;  // jumper gas reached it at its last balance
    bool m_streamKnown = false;        // balanced since the network was built
    // The refresh before the last round a loop: the shares its jumpers took and those its stream
    // then had, for the line through them and the last refresh's.
    StreamShares m_triedShares;
    StreamShares m_triedStream;
    bool m_sharesTried = false;
    // The most of a change in the taken shares that the stream can show: the part of the node's
    // mix that its jumpers take, when all of it comes back.
    double m_mostReturned = 0.0;
};
