#include "engine/forecast/well_rate_pass.h"

#include "engine/bridge/traverse_problems.h"
#include "engine/bridge/tubing_traverse_notes.h"
#include "engine/depletion/step_bookkeeping.h"
#include "engine/development/development.h"
#include "engine/network/well_member.h"
#include "engine/reservoirs/liquid_yield.h"
#include "engine/reservoirs/model_reservoir.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "engine/tables/interpolation.h"
#include "engine/wells/closed_form_rates.h"
#include "engine/wells/dying_wells.h"
#include "engine/wells/lift_table_range.h"
#include "engine/wells/nodal_solve.h"
#include "engine/wells/rate_split.h"
#include "engine/wells/reservoir_curves.h"
#include "engine/wells/well_deliverability.h"
#include "engine/wells/well_solve_notes.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>

namespace {

// Model statuses the pass sets itself.
constexpr int kStatusBelowMinimum = 2;
constexpr int kStatusZoneDepleted = 3;

// A zone counts as produced out a little before its recoverable volume, MMscf.
constexpr float kDepletedMargin = 1.0f;

float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// A cut of a well in the network brings its oil, its streams and its shares up to date through these.
void InstallCutBackHooks()
{
    WellCutBackHooks hooks;
    hooks.updateWellOilRate = &UpdateWellOilRate;
    hooks.applyWellCutBackShares = &ApplyWellCutBackShares;
    hooks.updateWellStreams = &UpdateWellStreams;
    SetWellCutBackHooks(hooks);
}

// Puts a corrupt node reference back in range; a reservoir reference past the project's reservoirs
// leaves the well on none, as a well on no reservoir stays. A well at level 0 is unlinked
// ("<none>") and is left as it is; returns false for it.
bool RepairLinks(int w)
{
    WellBlock& wells = *g_WellBlock;
    int& reservoir = wells.firstReservoir[w];
    if (reservoir != kNoReservoir && (reservoir < 0 || reservoir >= g_ReservoirCount || !IsReservoirSlot(reservoir)))
        reservoir = kNoReservoir;
    int& level = wells.flowToLevel[w];
    int& node = wells.flowToNode[w];
    if (level == 0)
        return false;
    if (level < 0 || level > g_LevelsAllocated || level > kMaxLevels || g_NodeBlocks[level] == nullptr)
        level = 1;
    if (node < 0 || node >= g_NodeCounts[level] || node >= kMaxNodesPerLevel)
        node = 0;
    return IsNodeSlot(level, node);
}

// A well outside the network produces nothing and holds no share of its reservoirs.
void LeaveOut(int w)
{
    WellBlock& wells = *g_WellBlock;
    wells.deliverableRate[w] = 0.0f;
    wells.gasRate[w] = 0.0f;
    wells.oilRate[w] = 0.0f;
    ScaleWellShares(w, 0.0f);
}

// True when the well produces from no reservoir of the project: its first reservoir is none (a
// name the read refused) and, for a commingled model, no connection names one either.
bool OnNoReservoir(int w)
{
    const WellBlock& wells = *g_WellBlock;
    const auto inProject = [](int r) { return r >= 0 && r < g_ReservoirCount && IsReservoirSlot(r); };
    if (inProject(wells.firstReservoir[w]))
        return false;
    if (IsCommingledModel(wells.deliverabilityModel[w])) {
        const WellCompletion& completion = wells.completion[w];
        for (int k = 0; k < kMaxWellZones && completion.zone[k] >= 0; ++k) {
            if (inProject(completion.zone[k]))
                return false;
        }
    }
    return true;
}

// A well without a reservoir has no pressure to produce from and no gas to give: it produces
// nothing (no stand-in reservoir's pressure gives it a rate that no reservoir loses).
void ProduceNothing(int w)
{
    WellBlock& wells = *g_WellBlock;
    LeaveOut(w);
    wells.status[w] = 0;
    wells.waterRate[w] = 0.0f;
    wells.co2Rate[w] = 0.0f;
    wells.energyRate[w] = 0.0f;
}

// True when the reservoir's water has risen above the bottom of the well.
bool WateredOut(int w, int r)
{
    const WaterInfluxRecord& influx = g_ReservoirBlock->waterInflux[r];
    return influx.rowCount > 0 && influx.currentContact < g_WellBlock->wellDepth[w];
}

// The fraction of its rate the well keeps by its decline table, at the share of its reservoir's
// gas in place produced since discovery.
float DeclineFactor(int w, int r)
{
    const DeclineRecord& decline = g_WellBlock->decline[w];
    const int rows = std::clamp(decline.rowCount, 0, kMaxDeclineRows);
    if (g_WellBlock->declineSwitch[w] == 0 || rows == 0)
        return 1.0f;
    const float ogip = static_cast<float>(ReservoirGasInPlace(*g_ReservoirBlock, r));
    const float recovered =
        ogip > 0.0f ? Finite(static_cast<float>(ReservoirGasSinceDiscovery(*g_ReservoirBlock, r)) / ogip) : 0.0f;
    int status = 0;
    const float deflation = Interpolate(decline.volume, decline.depth, recovered, rows, 0, 0, &status);
    // A deflation beyond the whole rate (a table extrapolated past its last row) shuts the well
    // in; it never turns its rate negative.
    return status < 0 ? 1.0f : std::max(0.0f, Finite(1.0f - deflation));
}

// True when a reservoir the well produces from has given up its recoverable gas.
bool AnyZoneDepleted(int w)
{
    const WellCompletion& completion = g_WellBlock->completion[w];
    for (int k = 0; k < kMaxWellZones; ++k) {
        const int r = completion.zone[k];
        if (r < 0)
            break;
        if (!IsReservoirSlot(r))
            continue;
        if (ReservoirGasSinceDiscovery(*g_ReservoirBlock, r) >= ReservoirRecoverableVolume(r) - kDepletedMargin)
            return true;
    }
    return false;
}

// The well's deliverability by its model (one well of the entry, MMscf/d) and the model's status.
// A model the engine does not know leaves the last deliverability standing.
float ModelDeliverability(int w, int r, int model, int* status)
{
    *status = 0;
    if (model == kReservoirDeliverabilityModel)
        return Finite(ReservoirDeliverabilityRate(WellBackPressure(w), r, status));
    if (model < WellUseDelivData || model > WellUseIprVfpFile)
        return g_WellBlock->deliverableRate[w];
    return Finite(WellDeliverability(w, status));
}

// A producing well whose rate gives out all at once above some pressure of its node, which is its
// back pressure: one that can die under the back pressure its own flow makes (dying_wells.h). A
// tubing well gives nothing above the wellhead pressure its curves cross at; a well that its
// reservoir's deliverability curves rate gives nothing once its node stands above the reservoir's
// pressure, and just below it as much as the curves read there.
bool CanDieUnderOwnFlow(int w, int model)
{
    const bool givesOut = IsTubingModel(model) || model == kReservoirDeliverabilityModel;
    return givesOut && g_WellBlock->rteMaxWell[w] >= 0.0f && g_WellBlock->useDnstrmPrs[w] != 0;
}

// A well held shut in leaves what its solve leaves when it does not flow: a tubing well its
// bottom-hole pressure at no rate; and in place of that solve's Status lines the one that names it.
void HoldDead(int w, int model, int level, int node)
{
    WellBlock& wells = *g_WellBlock;
    if (IsTubingModel(model)) {
        wells.flowingBhp[w] = SetSharesForRate(w, 0.0f);
        NoteLiftTableSolve(w, SolveWellheadPressure(w), 0.0, 0.0, 0.0, false);
    }
    SetWellSolveNotes(w,
                      {DyingWellText(w, std::string(FieldText(wells.name[w])).c_str(),
                                     std::string(FieldText(g_NodeBlocks[level]->name[node])).c_str())});
}

// One well through the pass; returns its gas rate, MMscf/d. `rollUp` books the pass's wells into
// their reservoirs.
float PassWell(int w, ReservoirRollUp& rollUp)
{
    WellBlock& wells = *g_WellBlock;
    wells.flowingBhp[w] = 0.0f;
    if (!RepairLinks(w)) {
        LeaveOut(w);
        return 0.0f;
    }
    if (OnNoReservoir(w)) {
        ProduceNothing(w);
        return 0.0f;
    }
    const int r = ModelReservoir(w);
    const int level = wells.flowToLevel[w];
    const int node = wells.flowToNode[w];

    // A reservoir with deliverability curves of its own decides its wells' rates; the well keeps
    // its own model for when the curves are taken away.
    int model = wells.deliverabilityModel[w];
    if (ReservoirCurvesDecide(r))
        model = kReservoirDeliverabilityModel;

    if (wells.useDnstrmPrs[w] == 1)
        wells.prsSepInit[w] = g_NodeBlocks[level]->inletPressure[node];

    int status = 0;
    float deliverability = 0.0f;
    bool heldDead = CanDieUnderOwnFlow(w, model) && WellHeldDead(w);
    if (heldDead || WateredOut(w, r)) {
        wells.deliverableRate[w] = 0.0f;
    } else {
        deliverability = ModelDeliverability(w, r, model, &status);
        wells.deliverableRate[w] = deliverability;
        heldDead = CanDieUnderOwnFlow(w, model) && NoteDyingWellRate(w, deliverability, WellNodePressure(w));
    }
    if (heldDead)
        HoldDead(w, model, level, node);
    wells.status[w] = status;

    const float mult = wells.numWells[w];
    bool held = heldDead;
    if (mult == 0.0f) {
        wells.gasRate[w] = 0.0f;
        wells.oilRate[w] = 0.0f;
        ScaleWellShares(w, 0.0f);
        if (IsCommingledModel(model))
            rollUp.Update(w);
        return 0.0f;
    }

    float rate = deliverability * DeclineFactor(w, r);
    if (mult != 1.0f) {
        rate *= mult;
        if (mult < 0.0f)
            rate = -rate;
    }
    const float delivered = wells.dlvMaxWell[w];
    if (delivered != 1.0f)
        rate *= delivered;

    const float maximum = wells.rteMaxWell[w];
    if (deliverability < 0.0f && maximum >= 0.0f) {
        rate = 0.0f;
        held = true;
    }
    if (maximum >= 0.0f && rate > maximum) {
        rate = maximum;
        held = true;
    } else if (maximum < 0.0f && rate < maximum) {
        rate = maximum;
        held = true;
    }
    rate = Finite(rate);
    wells.gasRate[w] = rate;

    if (maximum >= 0.0f && rate / mult < wells.rteMinWell[w]) {
        rate = 0.0f;
        wells.gasRate[w] = 0.0f;
        held = true;
        wells.status[w] = kStatusBelowMinimum;
        // A well that recompletes produces from its new reservoir from the time the old one could
        // no longer hold its minimum rate, that is from this pass on: the step that follows books
        // the new reservoir's rate, not nothing. A recompletion clears the target (its result is
        // the reservoir's index, which may be 0), so the well passes again at most once.
        if (wells.recompleteTo[w][0] != '\0') {
            CheckRecompletion(w, 1);
            if (wells.recompleteTo[w][0] == '\0' && wells.numWells[w] != 0.0f)
                return PassWell(w, rollUp);
        }
    }

    if (rate > 0.0f && AnyZoneDepleted(w)) {
        held = true;
        wells.status[w] = kStatusZoneDepleted;
    }

    // The node is down part of the time; the well with it.
    rate = Finite(rate * (1.0f - g_NodeBlocks[level]->downtimePercent[node] / 100.0f));
    wells.gasRate[w] = rate;
    if (maximum > 0.0f)
        UpdateWellOilRate(w);

    if (IsCommingledModel(model)) {
        // A well held off its deliverability draws on its zones at the bottom-hole pressure of the
        // rate it makes, as the back pressure after the solve reads them: its node sums the water
        // and CO2 the step books, not those of its deliverability scaled down.
        if (held || WellHeldOffDeliverability(w))
            SetSharesForRate(w, rate);
        else
            SetWellReservoirShares(w, rate);
        rollUp.Update(w);
    } else if (IsCommingledModel(wells.deliverabilityModel[w])) {
        // A tubing well whose reservoir's deliverability curves give its rate still reads its
        // water, CO2 and energy through its connections' shares: they follow the curves' rate, or
        // its node would sum the streams of the rate before (none at the opening).
        SetSharesForRate(w, rate);
    }
    UpdateWellStreams(w);
    return wells.gasRate[w];
}

}  // namespace

int CalcWellRates()
{
    InstallCutBackHooks();
    // A pass starts: the traverses the passes before it took to reach it are no part of the solve
    // that will be booked, and the Status window tells of that solve's alone.
    TakeReportedTraverseCount();
    // The pass solves the wells at trial rates and pressures: what their dry-gas traverses find is
    // told of at the rates booked (the back pressures), not here.
    const TubingTraverseNotesScope trials(TubingTraverseNotes::Dropped);
    // The reservoirs stand still through the pass: their yields are read once for all wells, and
    // each well's roll-up sums again only what changed.
    ReservoirRollUp rollUp;
    for (int w = 0; w < g_WellCount && w < kMaxWells; ++w)
        PassWell(w, rollUp);
    return 0;
}

double CalcWellRate(int well)
{
    InstallCutBackHooks();
    if (!IsWellSlot(well))
        return 0.0;
    ReservoirRollUp rollUp;
    return PassWell(well, rollUp);
}

void ApplyWellCutBackShares(int well, float rate)
{
    if (!IsWellSlot(well))
        return;
    SetSharesForRate(well, rate);
    UpdateWellStreams(well);
    SetWellReservoirShares(well, rate);
}

void UpdateWellOilRate(int well)
{
    if (!IsWellSlot(well))
        return;
    const float oil = g_WellBlock->gasRate[well] * ReservoirOilYield(ModelReservoir(well));
    g_WellBlock->oilRate[well] = oil > 0.0f && std::isfinite(oil) ? oil : 0.0f;
}

float ReservoirDeliverabilityRate(float pwf, int reservoir, int* status)
{
    int ignored = 0;
    if (status == nullptr)
        status = &ignored;
    *status = 0;
    if (!IsReservoirSlot(reservoir))
        return 0.0f;
    if (!(g_ReservoirBlock->currentPressure[reservoir] > pwf)) {
        *status = 2;
        return 0.0f;
    }
    float keys[kMaxDeliverabilityCurves];
    float rates[kMaxDeliverabilityCurves];
    const int curves = ReservoirCurveRatesAt(reservoir, keys, rates, status);
    if (curves == 0) {
        *status = InterpolateEmpty;
        return 0.0f;
    }
    if (curves == 1)
        return rates[0];
    return RateAcrossReservoirCurves(keys, rates, curves, pwf, status);
}
