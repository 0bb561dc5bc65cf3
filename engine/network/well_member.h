#pragma once
// A well as a member of the network and a source of the node it flows to. It holds only its index
// and its node: every answer reads the well's entries (and its first reservoir's) in the blocks.
#include "engine/network/network_member.h"
#include "engine/network/source.h"

class CWell : public CNetworkMember, public COwnedSource {
public:
    CWell() = default;
    ~CWell() override = default;

    void SetWellIndex(int well) { m_well = well; }

    void EvaluateFlow() override {}
    CNode* UpstreamNode() override { return nullptr; }
    double GetRate() override;
    double GetOilRate() override;
    double GetWaterRate() override;
    double GetHeatingValue() override;
    double GetCO2Rate() override;
    // Final, so that AddWeightedComponents reads what Component gives.
    double Component(int k) final;
    void AddWeightedComponents(double rate, double weighted[kCompositionLogValues]) final;
    double GetC3Yield() override;
    double GetC4Yield() override;
    double GetResidueFraction() override;
    double GetOutletPressure() override { return 0.0; }
    bool UsesDownstreamPressure() override { return true; }
    int GetPriority() override;
    // The gas rate of a well with a maximum rate; of a well without one, only a negative
    // (injection) rate, which a give-back can take.
    double GetCuttableRate() override;
    double GetMultiplier() override;
    // Cuts (or, for a negative amount, restores) the well's rate; amounts below 0.001 in size are
    // ignored. A well cut below its minimum rate has its priority raised to keep it on line.
    void CutBack(double amount) override;
    bool IsSameSource(const CNode*) override { return false; }

    // The owner node's MarkDownstreamDirty / EvaluateDownstream; nothing without an owner.
    void MarkOwnerDownstreamDirty();
    void EvaluateOwnerDownstream();

private:
    int Reservoir() const;

    int m_well = 0;
};

// The well-rate work that a cut of a well brings up to date. The well-rate pass installs them;
// a hook left unset is skipped.
struct WellCutBackHooks {
    void (*updateWellOilRate)(int well) = nullptr;                   // oil for the new gas rate
    void (*applyWellCutBackShares)(int well, float rate) = nullptr;  // back pressure and shares
    void (*updateWellStreams)(int well) = nullptr;                   // water, CO2 and energy
};
// Replaces the hooks; returns those in force before.
WellCutBackHooks SetWellCutBackHooks(const WellCutBackHooks& hooks);
