// The outlet part of a node: what the downstream node reads of it, and the cut it takes.
#include "engine/network/node_outlet.h"

#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "model/store/data_store.h"

#include <algorithm>

bool CNodeOutlet::LinkOutlets(CNetwork& network)
{
    const NodeBlock& b = Block();
    return network.Link(b.flowToLevel[m_index], b.flowToNode[m_index], this);
}

void CNodeOutlet::DownstreamNodes(std::vector<CNode*>& out) const
{
    if (Owner() != nullptr)
        out.push_back(Owner());
}

double CNodeOutlet::GetRate() { return Block().outletRate[m_index]; }
double CNodeOutlet::GetOilRate() { return Block().oilRate[m_index]; }
double CNodeOutlet::GetWaterRate() { return Block().waterRate[m_index]; }
double CNodeOutlet::GetHeatingValue() { return Block().heatingValue[m_index]; }
double CNodeOutlet::GetCO2Rate() { return Block().co2Rate[m_index]; }
double CNodeOutlet::GetC3Yield() { return Block().c3Yield[m_index]; }
double CNodeOutlet::GetC4Yield() { return Block().c4Yield[m_index]; }
double CNodeOutlet::GetResidueFraction() { return Block().residueFactor[m_index]; }
double CNodeOutlet::GetOutletPressure() { return Block().initPrsOut[m_index]; }
int CNodeOutlet::GetPriority() { return Block().priorityGrp[m_index]; }
double CNodeOutlet::GetCuttableRate() { return Block().outletRate[m_index]; }

namespace {
// The sources are walked upstream; a network deeper than this is not one the build lets through,
// and a walk that reaches it (a loop of jumpers, say) answers with the outlet as it stands.
constexpr int kMaxCuttableDepth = 4096;
int g_cuttableDepth = 0;

struct CuttableWalk {
    CuttableWalk() { ++g_cuttableDepth; }
    ~CuttableWalk() { --g_cuttableDepth; }
    CuttableWalk(const CuttableWalk&) = delete;
    CuttableWalk& operator=(const CuttableWalk&) = delete;
};
}  // namespace

double CNodeOutlet::OutletSourcesCanGive()
{
    const CuttableWalk walk;
    double canGive = 0.0;
    for (ISource* source : Sources()) {
        const double rate = source->GetRate();
        if (rate > 0.0)
            canGive += std::clamp(source->GetCuttableLimit(), 0.0, rate);
    }
    const NodeBlock& b = Block();
    // Each MMscf/d less at the inlet is this much less at the outlet once the node's fuel and
    // shrinkage have taken their part of it.
    const double passedOn = std::clamp(1.0 - VarFuel() - static_cast<double>(b.shrinkage[m_index]), 0.0, 1.0);
    return canGive * passedOn;
}

double CNodeOutlet::GetCuttableLimit()
{
    const double cuttable = GetCuttableRate();
    // A give-back, a node that flares its excess (it needs no cut upstream) and a walk gone too
    // deep keep the cuttable rate.
    if (cuttable <= 0.0 || Block().flareExcess[m_index] == 1 || g_cuttableDepth >= kMaxCuttableDepth)
        return cuttable;
    return std::min(cuttable, OutletSourcesCanGive());
}

double CNodeOutlet::Component(int k) { return Block().composition[m_index].component[k]; }

void CNodeOutlet::AddWeightedComponents(double rate, double weighted[kCompositionLogValues])
{
    AddWeightedComposition(Block().composition[m_index], rate, weighted);
}

void CNodeOutlet::CutBack(double amount)
{
    NodeBlock& b = Block();
    NodeLastCut(b, m_index) = static_cast<float>(amount);
    b.outletRate[m_index] -= static_cast<float>(amount);
    NodeStepCapacity(b, m_index) = static_cast<float>(CapacityAfterCut(b.outletRate[m_index]));
    SetState(Marked);
}

double CNodeOutlet::CapacityAfterCut(double outlet)
{
    // Gas flowing back (a negative outlet, as under a give-back) keeps the outlet as the capacity.
    // An outlet below zero only because the node's jumpers send a hair more than it kept (their
    // rates were set on the gas of the pass before) is no flow back: the node still admits what
    // its equipment passes to them. Taken as the capacity, that hair below zero shut in every
    // well of the node.
    if (outlet < 0.0 && PassedBeforeJumpers(outlet) < 0.0)
        return outlet;
    return CapacityAdmitting(InletForOutlet(outlet));
}

double CNodeOutlet::GetDownstreamPressure() { return Owner() != nullptr ? Owner()->GetPressure() : 0.0; }

bool CNodeSinglePath::UsesDownstreamPressure() { return Owner() != nullptr && Block().useDnstrmPrs[m_index] != 0; }
