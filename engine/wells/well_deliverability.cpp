#include "engine/wells/well_deliverability.h"

#include "engine/bridge/bottom_hole_pressure.h"
#include "engine/bridge/tubing_traverse_notes.h"
#include "engine/reservoirs/liquid_yield.h"
#include "engine/reservoirs/model_reservoir.h"
#include "engine/tables/interpolation.h"
#include "engine/wells/closed_form_rates.h"
#include "engine/wells/inflow_tables.h"
#include "engine/wells/inflow_work.h"
#include "engine/wells/nodal_solve.h"
#include "engine/wells/quadratic_crossing.h"
#include "engine/wells/radial_inflow.h"
#include "engine/wells/rate_split.h"
#include "model/store/data_store.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kHighestBottomHolePressure = 22500.0f;
constexpr float kInjectionTableTop = 10000.0f;
// The producing solve's lowest wellhead pressure, psia.
constexpr double kLowestWellheadPressure = 1.0;
// The wellhead pressure that lifts a rate is bisected to within this many psi.
constexpr double kWellheadTolerance = 0.01;
constexpr int kMaxWellheadBisections = 60;
constexpr float kMscfPerMmscf = 1000.0f;

// The curve model's back pressure by the well's pressure mode.
float CurveModelRate(int well, int reservoir, int* status)
{
    const float pr = g_ReservoirBlock->currentPressure[reservoir];
    const float nodePressure = WellNodePressure(well);
    const float ftp = g_WellBlock->prsSepInit[well];
    float pwf;
    switch (g_WellBlock->useDnstrmPrs[well]) {
    case 1: pwf = nodePressure; break;
    case 2: {
        const float p = std::fabs(ftp) * pr;
        pwf = nodePressure < p ? p : nodePressure;
        break;
    }
    default:
        if (ftp > 0.0f)
            pwf = ftp;
        else
            pwf = nodePressure < std::fabs(ftp) ? std::fabs(ftp) : nodePressure;
        break;
    }
    return EvalWellCurves(pwf, pr, well, status);
}

// The tubing carried up from the bottom: the same well with its vertical depth turned round. The
// gas flows along the traverse, which the dry-gas traverse takes as a rate of the other sign: the
// pressure then falls by the column and the friction on the way up.
float UpwardTraverse(int well, float bottomHolePressure, float rateMscf)
{
    WellTubing tubing = WellTubingOf(well);
    tubing.tvd = -tubing.tvd;
    int status = 0;
    return static_cast<float>(
        BottomHolePressure(well, tubing, bottomHolePressure, -std::fabs(rateMscf), 0.0, 0.0, &status));
}

// The wellhead pressure from which the producing well's tubing, traversed down as its solve
// traverses it (its lift table, or its correlation with the liquids its reservoir yields with the
// gas), needs `bottomHolePressure` at the bottom to lift `rateMscf` (one well). That traverse runs
// from the wellhead only, so the wellhead pressure is searched for. A tubing lifting liquid needs
// more at the bottom both at high wellhead pressures and at low ones, where the gas races and the
// friction grows: the answer is the highest wellhead pressure that does, on the side where the need
// grows with the wellhead pressure. It is bracketed by halving the wellhead pressure from the
// bottom-hole pressure down and then bisected; the trials say nothing, the traverse at the answer
// keeps its notes. Not a number when the tubing needs more than `bottomHolePressure` at every
// wellhead pressure tried.
float WellheadPressureOfSolveTraverse(int well, const WellTubing& tubing, float bottomHolePressure, float rateMscf,
                                      const WellLiquids& liquids)
{
    const auto lifts = [&](double wellhead) {
        int loaded = 0;
        return BottomHolePressure(well, tubing, wellhead, rateMscf, liquids.oil, liquids.water, &loaded)
            <= bottomHolePressure;
    };
    double high = bottomHolePressure;
    double low = high;
    {
        const TubingTraverseNotesScope trials(TubingTraverseNotes::Dropped);
        if (!(high > kLowestWellheadPressure) || lifts(high))
            return bottomHolePressure > 0.0f ? bottomHolePressure : std::numeric_limits<float>::quiet_NaN();
        bool bracketed = false;
        while (!bracketed && low > kLowestWellheadPressure) {
            high = low;
            low = std::max(0.5 * low, kLowestWellheadPressure);
            bracketed = lifts(low);
        }
        if (!bracketed)
            return std::numeric_limits<float>::quiet_NaN();
        for (int pass = 0; pass < kMaxWellheadBisections && high - low > kWellheadTolerance; ++pass) {
            const double mid = 0.5 * (low + high);
            if (lifts(mid))
                low = mid;
            else
                high = mid;
        }
    }
    lifts(low);
    return static_cast<float>(low);
}

// The wellhead pressure at which the producing well, given `bottomHolePressure` by its inflow at
// `rateMscf` (one well), flows: read with the traverse its solve lifts that rate with. The dry-gas
// traverse runs up the tubing as it runs down.
float ProducerWellheadPressure(int well, float bottomHolePressure, float rateMscf)
{
    const WellTubing tubing = WellTubingOf(well);
    WellLiquids liquids;
    if (SolveTraverseCarriesLiquids(well, tubing))
        liquids = WellLiquidRatesAt(well, rateMscf / kMscfPerMmscf);
    const bool dryGas = g_WellVfpTables[well] == nullptr && liquids.oil == 0.0f && liquids.water == 0.0f;
    if (dryGas || !(rateMscf > 0.0f))
        return UpwardTraverse(well, bottomHolePressure, rateMscf);
    return WellheadPressureOfSolveTraverse(well, tubing, bottomHolePressure, rateMscf, liquids);
}

// One well's share of the entry's `rate` MMscf/d, in Mscf/d.
float PerWellRateMscf(int well, float rate)
{
    const float wells = g_WellBlock->numWells[well];
    return wells > 0.0f ? rate * 1000.0f / wells : rate * 1000.0f;
}

}  // namespace

float WellDeliverability(int well, int* status)
{
    *status = 0;
    if (!IsWellSlot(well))
        return 0.0f;
    const int reservoir = ModelReservoir(well);
    switch (g_WellBlock->deliverabilityModel[well]) {
    case WellUseDelivData: return CurveModelRate(well, reservoir, status);
    case WellUseStreamData: return RateStreamRate(well);
    case WellUseCnData: return CandNRate(WellBackPressure(well), well, reservoir);
    case WellUseAbData:
        // A and B are fitted to test rates in Mscf/d.
        return ABRate(WellBackPressure(well), well, reservoir) / 1000.0f;
    case WellUseTbgData:
    case WellUseCnBhData:
    case WellUseAbBhData:
    case WellUseWellTestData:
    case WellUseIprVfpFile:
        if (g_WellBlock->rteMaxWell[well] >= 0.0f)
            return SolveCommingledWellRate(well) / 1000.0f;
        g_WellBlock->cutRate[well] = 0.0f;
        return SolveWellRate(well) / 1000.0f;
    default: return 0.0f;
    }
}

float WellheadPressureAtRate(int well, float rate)
{
    if (!IsWellSlot(well) || WellConnectionCount(well) == 0)
        return 0.0f;
    const float rateMscf = rate * 1000.0f;
    int status = 0;
    float bottomHole;
    if (rateMscf < 0.0f) {
        // Injection: the table from well above the reservoir pressure down to it.
        std::fill_n(g_WellInflowWork->value, kWellInflowWorkWords, 0.0f);
        const int reservoir = ConnectionReservoir(well, 0);
        const float pRes = g_ReservoirBlock->currentPressure[reservoir];
        float* pressures = ConnectionPressures(0);
        FillDescending(pressures, kInflowPoints, kInjectionTableTop, (kInjectionTableTop - pRes) / 24.0f);
        RadialInflowSquared(g_WellBlock->ipr[well][0], ConnectionInflowReservoir(well, 0), 1.0f, ConnectionRates(0),
                            pressures, kInflowPoints);
    } else {
        BuildWellInflow(well);
    }
    bottomHole = Interpolate(ConnectionRates(0), ConnectionPressures(0), rateMscf, kInflowPoints, 0, 0, &status);
    if (!std::isfinite(bottomHole))
        bottomHole = 0.0f;
    bottomHole = std::min(bottomHole, kHighestBottomHolePressure);
    return UpwardTraverse(well, bottomHole, rateMscf);
}

float SetSharesForRate(int well, float rate)
{
    if (!IsWellSlot(well))
        return 0.0f;
    BuildWellInflow(well);
    float bottomHole =
        Interpolate(CombinedRates(), CombinedPressures(), PerWellRateMscf(well, rate), kInflowPoints, 0, 0, nullptr);
    if (!(bottomHole >= 1.0f))
        bottomHole = 1.0f;
    // The bottom-hole models build their inflow table from the first zone alone: at its pressure
    // for the rate the other zones may give far more or far less, or take gas in, so the zones
    // share the rate at the pressure at which they together give it.
    if (InflowTableOfFirstZoneOnly(well) && WellConnectionCount(well) > 1)
        ZonesPressureForRate(well, PerWellRateMscf(well, rate));
    else
        ConnectionRatesAtPressure(well, bottomHole);
    SetWellReservoirShares(well, rate);
    return bottomHole;
}

float BackPressureForRate(int well, float rate)
{
    if (!IsWellSlot(well))
        return 0.0f;
    const float bottomHole = SetSharesForRate(well, rate);
    return ProducerWellheadPressure(well, bottomHole, PerWellRateMscf(well, rate));
}
