#include "engine/wells/well_deliverability.h"

#include "engine/bridge/bottom_hole_pressure.h"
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

namespace {

constexpr float kHighestBottomHolePressure = 22500.0f;
constexpr float kInjectionTableTop = 10000.0f;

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
    return UpwardTraverse(well, bottomHole, PerWellRateMscf(well, rate));
}
