// A well seen by the node it flows to.
#include "engine/network/well_member.h"

#include "engine/network/node.h"
#include "engine/reservoirs/model_reservoir.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/number_text.h"
#include "model/util/status_messages.h"

#include <cmath>
#include <cstdio>

namespace {

WellCutBackHooks g_WellCutBackHooks;

constexpr double kIgnoredCut = 0.001;
constexpr int kHighestPriority = 9;

}  // namespace

WellCutBackHooks SetWellCutBackHooks(const WellCutBackHooks& hooks)
{
    const WellCutBackHooks before = g_WellCutBackHooks;
    g_WellCutBackHooks = hooks;
    return before;
}

int CWell::Reservoir() const { return ModelReservoir(m_well); }

double CWell::GetRate() { return g_WellBlock->gasRate[m_well]; }
// A well that sends no gas sends no liquids, whatever its streams held at the last step. In
// liquid-yield mode its oil also carries the C3 and C4 liquids of its gas.
double CWell::GetOilRate()
{
    const double gas = g_WellBlock->gasRate[m_well];
    if (!(gas > 0.0))
        return 0.0;
    double oil = g_WellBlock->oilRate[m_well];
    if (g_LiquidYieldSwitch != 0)
        oil += gas * (GetC3Yield() + GetC4Yield());
    return oil;
}

double CWell::GetWaterRate() { return g_WellBlock->gasRate[m_well] > 0.0f ? g_WellBlock->waterRate[m_well] : 0.0; }
double CWell::GetCO2Rate() { return g_WellBlock->co2Rate[m_well]; }
int CWell::GetPriority() { return g_WellBlock->priorityWell[m_well]; }
double CWell::GetMultiplier() { return g_WellBlock->numWells[m_well]; }

double CWell::GetHeatingValue()
{
    const int r = Reservoir();
    return r >= 0 ? g_ReservoirBlock->btuCont[r] : 0.0;
}

double CWell::GetC3Yield()
{
    const int r = Reservoir();
    return r >= 0 ? g_ReservoirBlock->c3Yld[r] : 0.0;
}

double CWell::GetC4Yield()
{
    const int r = Reservoir();
    return r >= 0 ? g_ReservoirBlock->c4Yld[r] : 0.0;
}

double CWell::GetResidueFraction()
{
    const int r = Reservoir();
    return r >= 0 ? g_ReservoirBlock->resShrink[r] : 0.0;
}

double CWell::Component(int k) { return g_WellBlock->composition[m_well].component[k]; }

void CWell::AddWeightedComponents(double rate, double weighted[kCompositionLogValues])
{
    AddWeightedComposition(g_WellBlock->composition[m_well], rate, weighted);
}

double CWell::GetCuttableRate()
{
    const float rate = g_WellBlock->gasRate[m_well];
    if (g_WellBlock->rteMaxWell[m_well] > 0.0f)
        return rate >= 0.0f ? rate : 0.0;
    return rate > 0.0f ? 0.0 : rate;
}

void CWell::CutBack(double amount)
{
    // A give-back passes a negative amount: it restores rate, and must take effect for the
    // give-back to end.
    if (std::fabs(amount) < kIgnoredCut)
        return;
    WellBlock& w = *g_WellBlock;
    const int i = m_well;
    if (w.numWells[i] == 0.0f) {
        w.cutRate[i] = 0.0f;
        w.gasRate[i] = 0.0f;
        return;
    }
    w.cutRate[i] = static_cast<float>(amount);
    w.gasRate[i] -= static_cast<float>(amount);
    if (w.rteMaxWell[i] > 0.0f) {
        if (w.gasRate[i] < w.rteMinWell[i]) {
            char line[256];
            std::snprintf(line, sizeof line, "%s is being restricted below its minimum rate of %s", w.name[i],
                          PlainNumberText(static_cast<double>(w.rteMinWell[i])).c_str());
            AddStatusMessage(line);
            if (w.priorityWell[i] >= kHighestPriority) {
                std::snprintf(line, sizeof line,
                              "  %s's priority is at max, To bring it back up try increasing the priorities on the "
                              "next downstream node or relaxing constraints",
                              w.name[i]);
            } else {
                w.priorityWell[i] += 1;
                w.priorityRaised[i] += 1;
                std::snprintf(line, sizeof line, "  %s's priority has been bumped to attempt to keep it on line",
                              w.name[i]);
            }
            AddStatusMessage(line);
        }
        if (g_WellCutBackHooks.updateWellOilRate != nullptr)
            g_WellCutBackHooks.updateWellOilRate(i);
    }
    const int model = w.deliverabilityModel[i];
    const bool commingled = model == WellUseTbgData || model == WellUseCnBhData || model == WellUseAbBhData;
    if (commingled && g_WellCutBackHooks.applyWellCutBackShares != nullptr)
        g_WellCutBackHooks.applyWellCutBackShares(i, w.gasRate[i]);
    // The shares bring a commingled well's streams up to date; any other well's water, CO2 and
    // energy follow its new gas rate here, or its node would sum those of the rate before the cut.
    else if (!commingled && g_WellCutBackHooks.updateWellStreams != nullptr)
        g_WellCutBackHooks.updateWellStreams(i);
}

void CWell::MarkOwnerDownstreamDirty()
{
    if (Owner() != nullptr)
        Owner()->MarkDownstreamDirty();
}

void CWell::EvaluateOwnerDownstream()
{
    if (Owner() != nullptr)
        Owner()->EvaluateDownstream();
}
