#include "engine/wells/nodal_solve.h"

#include "engine/bridge/bottom_hole_pressure.h"
#include "engine/bridge/tubing_traverse_reuse.h"
#include "engine/reservoirs/liquid_yield.h"
#include "engine/reservoirs/model_reservoir.h"
#include "engine/tables/interpolation.h"
#include "engine/wells/closed_form_rates.h"
#include "engine/wells/converged_well_rates.h"
#include "engine/wells/inflow_tables.h"
#include "engine/wells/inflow_work.h"
#include "engine/wells/input_bits.h"
#include "engine/wells/lift_table_range.h"
#include "engine/wells/quadratic_crossing.h"
#include "engine/wells/well_solve_notes.h"
#include "model/store/data_store.h"
#include "model/store/setting_values.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPasses = 20;
constexpr double kMscfPerMmscf = 1000.0;
constexpr int kLastPoint = kInflowPoints - 1;

// One trial: the rate, the inflow pressure there and the tubing's pressure there.
struct Trial {
    double rate = 0.0;
    double inflow = 0.0;
    double tubing = 0.0;
};

double InflowPressureAt(double rate)
{
    int status = 0;
    return Interpolate(CombinedRates(), CombinedPressures(), static_cast<float>(rate), kInflowPoints, 0, 0, &status);
}

void ShowProgress(double change, double rate)
{
    const double relative = rate != 0.0 ? std::fabs(change / rate) : 1.0;
    Ui().frameProgress(std::clamp(1.0 - relative, 0.0, 1.0));
}

// The rate where the straight lines through the two brackets cross (inflow and tubing).
double LineCrossing(const Trial& low, const Trial& high)
{
    const double run = high.rate - low.rate;
    if (run == 0.0)
        return low.rate;
    const double inflowSlope = (high.inflow - low.inflow) / run;
    const double tubingSlope = (high.tubing - low.tubing) / run;
    if (inflowSlope == tubingSlope)
        return 0.5 * (low.rate + high.rate);
    return low.rate + (low.tubing - low.inflow) / (inflowSlope - tubingSlope);
}

// The next rate of the refining step, kept between the brackets.
double RefinedRate(const Trial& low, const Trial& high, const Trial& current)
{
    const double q[3] = {low.rate, high.rate, current.rate};
    const double inflow[3] = {low.inflow, high.inflow, current.inflow};
    const double tubing[3] = {low.tubing, high.tubing, current.tubing};
    const double next = QuadraticCrossing(q, inflow, q, tubing).rate;
    const double lo = std::min(low.rate, high.rate);
    const double hi = std::max(low.rate, high.rate);
    if (!std::isfinite(next))
        return 0.5 * (lo + hi);
    return std::clamp(next, lo, hi);
}

double Between(double rate, const Trial& a, const Trial& b)
{
    if (!std::isfinite(rate))
        return 0.5 * (a.rate + b.rate);
    return std::clamp(rate, std::min(a.rate, b.rate), std::max(a.rate, b.rate));
}

// The share of each connection: its own table read at the bottom-hole pressure.
void SetConnectionSharesAt(int well, float pressure)
{
    const int count = WellConnectionCount(well);
    for (int k = 0; k < count; ++k) {
        int status = 0;
        const float rate =
            Interpolate(ConnectionPressures(k), ConnectionRates(k), pressure, kInflowPoints, 0, 0, &status);
        g_WellBlock->completion[well].share[k] = std::isfinite(rate) ? rate : 0.0f;
    }
}

std::vector<std::uint32_t> CommingledSolveInputs(int well, float wellhead, const WellTubing& tubing, bool liquids,
                                                 bool dryCorrelation)
{
    InputBits in;
    in.add(g_WellInflowWork->value, kWellInflowWorkWords);
    in.add(wellhead);
    for (double v : {tubing.tvd, tubing.md, tubing.id, tubing.rough, tubing.wellheadTemperature,
                     tubing.reservoirTemperature, tubing.gasGravity, tubing.co2Fraction})
        in.add(v);
    in.add(tubing.correlation);
    in.add(liquids ? 1 : 0);
    in.add(dryCorrelation ? 1 : 0);
    in.add(WellMakesLiquids(well) ? 1 : 0);
    in.add(WellConnectionCount(well));
    const int reservoir = ModelReservoir(well);
    in.add(ReservoirOilYield(reservoir));
    in.add(ReservoirWaterYield(reservoir));
    in.add(static_cast<const void*>(g_WellVfpTables[well]));
    in.add(g_CheckForLoading);
    in.add(g_UseSecondOrderInterpolation);
    in.add(g_DontExtrapolate);
    return in.take();
}

// Correlation 12 is the dry-gas traverse: with it the liquids are booked but never lifted.
constexpr int kDryGasCorrelation = 12;

bool TubingSolvedDry(int well, const WellTubing& tubing)
{
    return tubing.correlation == kDryGasCorrelation && g_WellVfpTables[well] == nullptr;
}

}  // namespace

bool SolveBooksLiquids(int well) { return WellMakesLiquids(well) && g_WellBlock->rteMaxWell[well] > 0.0f; }

bool SolveTraverseCarriesLiquids(int well, const WellTubing& tubing)
{
    return IsWellSlot(well) && SolveBooksLiquids(well) && !TubingSolvedDry(well, tubing);
}

float SolveWellheadPressure(int well)
{
    const float ftp = g_WellBlock->prsSepInit[well];
    const float nodePressure = WellNodePressure(well);
    float pressure;
    switch (g_WellBlock->useDnstrmPrs[well]) {
    case 1: pressure = nodePressure; break;
    case 2: pressure = std::max(std::fabs(ftp) * CombinedPressures()[0], nodePressure); break;
    default: pressure = ftp; break;
    }
    return pressure > 1.0f ? pressure : 1.0f;
}

float SolveCommingledWellRate(int well)
{
    if (!IsWellSlot(well) || g_WellBlock->numWells[well] == 0.0f)
        return 0.0f;
    BuildWellInflow(well);
    const double shutInPressure = CombinedPressures()[0];
    const double wellhead = SolveWellheadPressure(well);
    const WellTubing tubing = WellTubingOf(well);
    const bool liquids = SolveBooksLiquids(well);
    const bool dryCorrelation = TubingSolvedDry(well, tubing);

    std::vector<std::uint32_t> inputs =
        CommingledSolveInputs(well, static_cast<float>(wellhead), tubing, liquids, dryCorrelation);
    if (const ConvergedWellSolve* converged = ConvergedWellRatesOfStep().Find(well, inputs)) {
        WellBlock& b = *g_WellBlock;
        b.flowingBhp[well] = converged->flowingBhp;
        if (converged->liquidsBooked) {
            b.gasRate[well] = converged->gasRate;
            b.oilRate[well] = converged->oilRate;
            b.waterRate[well] = converged->waterRate;
        }
        const int connections = WellConnectionCount(well);
        std::copy_n(converged->share, connections, b.completion[well].share);
        NoteLiftTableSolve(well, wellhead, converged->rate, converged->liftOil, converged->liftWater,
                           converged->liquidsBooked);
        SetWellSolveNotes(well, converged->notes);
        for (const TubingTraverseInputs& reported : converged->reportedTraverses)
            TubingTraversesOfStep().NoteReported(reported);
        return converged->rate;
    }
    const std::size_t reportedMark = TubingTraversesOfStep().NotedCount();

    bool liquidsBooked = false;
    // A trial rate at or below the well's minimum unloading rate at which the tubing would lift
    // the well's gas but for the liquid: the loading check, not the reservoir, holds the well there.
    bool loadingHeldAFlow = false;
    double oil = 0.0, water = 0.0;
    // The inflow and tubing pressures at one rate, the liquids booked for that rate.
    auto trialAt = [&](double rate) {
        oil = water = 0.0;
        if (liquids && rate > 0.0) {
            UpdateWellLiquidRates(well, static_cast<float>(rate / 1000.0));
            liquidsBooked = true;
            if (!dryCorrelation) {
                oil = g_WellBlock->oilRate[well];
                water = g_WellBlock->waterRate[well];
            }
        }
        int loaded = 0;
        Trial trial;
        trial.rate = rate;
        trial.tubing = BottomHolePressure(well, tubing, wellhead, rate, oil, water, &loaded);
        if (!(trial.tubing > wellhead))
            trial.tubing = 1.1 * wellhead;
        trial.inflow = InflowPressureAt(rate);
        if (loaded == 1 && !loadingHeldAFlow) {
            double unloaded = TubingPressureDrop(tubing, wellhead, rate, oil, water);
            if (!(unloaded > wellhead))
                unloaded = 1.1 * wellhead;
            loadingHeldAFlow = trial.inflow > unloaded && unloaded <= shutInPressure;
        }
        return trial;
    };

    // The well's rate is the highest-rate crossing of its inflow and tubing curves at which it
    // flows: below it the reservoir gives more pressure than the tubing needs, above it less.
    // A well near its loading limit can have a second, lower crossing (the tubing's pressure
    // falling with rate as the liquid is lifted): a flow there dies or grows at the least change,
    // and it is never taken. The crossing is bracketed by walking the inflow table's own rates
    // down from the open-flow rate, so the answer depends on the well's inputs alone, never on
    // where an earlier solve left it (a search started near the last answer stopped wherever its
    // tolerances were first met, and one started above the crossing gave its own starting rate).
    // No flowing point at any of the table's rates: the well does not flow.
    // The tubing needs more than the wellhead pressure at any rate, so where the reservoir gives
    // no more than that the well cannot flow: those rates are passed over without a traverse.
    Trial low, high;
    bool bracketed = false;
    int highPoint = -1;  // the table point `high` was run at
    int lastPoint = -1;  // the table point last run
    for (int i = kLastPoint - 1; i >= 1 && !bracketed; --i) {
        if (InflowPressureAt(CombinedRates()[i]) <= wellhead)
            continue;
        const Trial trial = trialAt(CombinedRates()[i]);
        lastPoint = i;
        if (trial.inflow > trial.tubing && trial.tubing <= shutInPressure) {
            low = trial;
            bracketed = true;
            if (highPoint != i + 1)
                high = trialAt(CombinedRates()[i + 1]);
        } else {
            high = trial;
            highPoint = i;
        }
    }
    // A well that does not flow books the liquids of the table's lowest rate, wherever the walk
    // stopped running traverses.
    if (!bracketed && lastPoint != 1)
        trialAt(CombinedRates()[1]);

    double rate = 0.0;
    Trial current;
    int state = 0;
    if (bracketed) {
        state = 2;
        rate = Between(LineCrossing(low, high), low, high);
        for (int pass = 0; pass < kPasses; ++pass) {
            current = trialAt(rate);
            const double next = RefinedRate(low, high, current);
            const bool converged = std::fabs(next - rate) / std::max(std::fabs(rate), 1e-9) < 0.02
                && std::fabs(current.tubing - current.inflow) / current.tubing < 0.02;
            if (next < rate)
                high = current;
            else
                low = current;
            ShowProgress(next - rate, rate);
            if (converged)
                break;
            rate = next;
        }
    }

    double result = rate;
    double bottomHole = shutInPressure;
    if (state == 2)
        bottomHole = 0.5 * (current.tubing + current.inflow);
    std::vector<std::string> notes;
    // The loading check holds a well to Turner's minimum unloading rate: the trials at or below it
    // do not flow, so a well shut in by it is one that flows at no rate above it but would flow
    // below it (or that settled below it). A well the reservoir cannot flow at all is no well the
    // check shut in.
    const double minimum = MinimumUnloadingRate(well, tubing, wellhead, oil, water);
    if (minimum > 0.0 && result < minimum && (state == 2 || loadingHeldAFlow)) {
        bottomHole = shutInPressure;
        result = 0.0;
        notes.push_back(FormatText("%s: shut in, loaded with liquid: below Turner's critical rate of %.2f MMscf/d "
                                   "at %.1f psi wellhead pressure",
                                   std::string(FieldText(g_WellBlock->name[well])).c_str(), minimum / kMscfPerMmscf,
                                   wellhead));
    }
    g_WellBlock->flowingBhp[well] = static_cast<float>(bottomHole);
    SetConnectionSharesAt(well, static_cast<float>(bottomHole));

    ConvergedWellSolve solve;
    solve.rate = static_cast<float>(result);
    solve.flowingBhp = g_WellBlock->flowingBhp[well];
    solve.liquidsBooked = liquidsBooked;
    solve.gasRate = g_WellBlock->gasRate[well];
    solve.oilRate = g_WellBlock->oilRate[well];
    solve.waterRate = g_WellBlock->waterRate[well];
    std::copy_n(g_WellBlock->completion[well].share, kMaxWellZones, solve.share);
    solve.notes = notes;
    solve.reportedTraverses = TubingTraversesOfStep().NotedSince(reportedMark);
    solve.liftOil = oil;
    solve.liftWater = water;
    ConvergedWellRatesOfStep().Remember(well, std::move(inputs), solve);
    SetWellSolveNotes(well, std::move(notes));
    NoteLiftTableSolve(well, wellhead, result, oil, water, liquidsBooked);
    return static_cast<float>(result);
}

float SolveWellRate(int well)
{
    if (!IsWellSlot(well) || g_WellBlock->numWells[well] == 0.0f)
        return 0.0f;
    float ftp = g_WellBlock->prsSepInit[well];
    if (g_WellBlock->useDnstrmPrs[well] == 1) {
        const int level = g_WellBlock->flowToLevel[well];
        const int node = g_WellBlock->flowToNode[well];
        ftp = IsNodeSlot(level, node) ? g_NodeBlocks[level]->initPrsOut[node] : ftp;
    }
    if (!(ftp >= 1.0f))
        ftp = 1.0f;
    BuildSingleWellInflow(well, ftp);
    const double largest = CombinedRates()[0];  // the injection rate at the table's top
    const double topPressure = CombinedPressures()[0];
    const WellTubing tubing = WellTubingOf(well);
    const double step = largest / 2.0;

    // The reservoir takes more gas while the tubing delivers more pressure at the bottom than the
    // reservoir needs for that rate.
    auto takesMore = [](const Trial& t) { return t.inflow < t.tubing; };
    double rate = 0.0;
    int state = 0;
    Trial low, high, current;
    for (int pass = 0; pass < kPasses; ++pass) {
        int loaded = 0;
        current.rate = rate;
        current.tubing = BottomHolePressure(well, tubing, ftp, rate, 0.0, 0.0, &loaded);
        if (current.tubing < 1.0)
            current.tubing = 1.0;
        g_WellBlock->flowingBhp[well] = static_cast<float>(current.tubing);
        if (current.tubing > topPressure)
            return static_cast<float>(largest);
        current.inflow = InflowPressureAt(rate);
        double next;
        if (state == 0) {
            low = current;
            next = std::max(rate + step, largest);
            state = 1;
        } else if (state == 1 && takesMore(current)) {
            low = current;
            next = std::max(rate + step, largest);
        } else if (state == 1) {
            high = current;
            next = Between(LineCrossing(low, high), low, high);
            state = 2;
        } else {
            next = RefinedRate(low, high, current);
            if (takesMore(current))
                low = current;
            else
                high = current;
            if (std::fabs(next - rate) < 49.0 || (rate != 0.0 && std::fabs((next - rate) / rate) < 0.001))
                return static_cast<float>(next);
        }
        if (state != 0 && std::fabs(next - rate) < 49.0)
            return static_cast<float>(next);
        rate = next;
    }
    return 0.0f;
}
