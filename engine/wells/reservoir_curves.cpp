#include "engine/wells/reservoir_curves.h"

#include "engine/tables/interpolation.h"
#include "engine/tables/table_sorting.h"
#include "model/store/data_store.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The bisection of a bracketed back pressure stops within this many psi.
constexpr double kPressureTolerance = 1.0e-3;
constexpr int kMaxBisections = 60;

}  // namespace

float RateAcrossReservoirCurves(const float* keys, const float* rates, int curves, float pwf, int* status)
{
    const float q = Interpolate(keys, rates, pwf, curves, 0, -1, status);
    return std::isfinite(q) && q > 0.0f && *status >= 0 ? q : 0.0f;
}

bool ReservoirCurvesDecide(int reservoir)
{
    return IsReservoirSlot(reservoir) && g_ReservoirBlock->deliverability[reservoir].curveCount > 0;
}

int ReservoirCurveRatesAt(int reservoir, float keys[kMaxDeliverabilityCurves], float rates[kMaxDeliverabilityCurves],
                          int* status)
{
    *status = 0;
    if (!IsReservoirSlot(reservoir))
        return 0;
    const ResDeliverabilityRecord& record = g_ReservoirBlock->deliverability[reservoir];
    const int curves = std::clamp(record.curveCount, 0, kMaxDeliverabilityCurves);
    // The curves share the record's first cumulative column.
    const auto produced = static_cast<float>(ReservoirGasSinceDiscovery(*g_ReservoirBlock, reservoir));
    for (int k = 0; k < curves; ++k) {
        const int points = std::clamp(record.pointCount[k], 0, kMaxCurvePoints);
        const float q = Interpolate(record.cumulative[0], record.rate[k], produced, points, 0, 0, status);
        rates[k] = q > 0.0f && *status >= 0 && std::isfinite(q) ? q : 0.0f;
        keys[k] = record.key[k];
    }
    if (curves > 1)
        SortPointsDescending(keys, rates, curves);
    return curves;
}

float ReservoirCurvePressureAtRate(int reservoir, float rate)
{
    constexpr float kNothingToRead = std::numeric_limits<float>::quiet_NaN();
    if (!IsReservoirSlot(reservoir) || !std::isfinite(rate))
        return kNothingToRead;
    const float pr = g_ReservoirBlock->currentPressure[reservoir];
    if (!(pr > 0.0f))
        return kNothingToRead;
    float keys[kMaxDeliverabilityCurves];
    float rates[kMaxDeliverabilityCurves];
    int status = 0;
    const int curves = ReservoirCurveRatesAt(reservoir, keys, rates, &status);
    if (curves < 2)
        return kNothingToRead;
    if (!(rate > 0.0f))
        return pr;
    const auto rateAt = [&](float p) {
        int ignored = 0;
        return RateAcrossReservoirCurves(keys, rates, curves, p, &ignored);
    };

    // The back pressures at which the reading changes its course, from the reservoir pressure down
    // to none: between two of them the rate runs along one piece of the curves.
    float pressures[kMaxDeliverabilityCurves + 2];
    int count = 0;
    pressures[count++] = pr;
    for (int k = 0; k < curves; ++k)
        if (keys[k] > 0.0f && keys[k] < pr)
            pressures[count++] = keys[k];
    pressures[count++] = 0.0f;

    // Walk down from no drawdown to the first piece whose ends bracket the rate.
    float best = pressures[0];
    float bestRate = rateAt(best);
    float lowest = bestRate;
    for (int i = 0; i + 1 < count; ++i) {
        double high = pressures[i];
        double low = pressures[i + 1];
        const float qHigh = rateAt(static_cast<float>(high));
        const float qLow = rateAt(static_cast<float>(low));
        if (qHigh == rate)
            return static_cast<float>(high);
        if (qLow > bestRate) {
            best = static_cast<float>(low);
            bestRate = qLow;
        }
        lowest = std::min(lowest, qLow);
        if ((rate - qHigh) * (rate - qLow) > 0.0f)
            continue;
        const bool risesDown = qLow > qHigh;
        for (int pass = 0; pass < kMaxBisections && high - low > kPressureTolerance; ++pass) {
            const double mid = 0.5 * (high + low);
            const float q = rateAt(static_cast<float>(mid));
            if ((q < rate) == risesDown)
                high = mid;
            else
                low = mid;
        }
        return static_cast<float>(0.5 * (high + low));
    }
    // Not given at any back pressure: a rate below them all is held back by no drawdown at all, one
    // above them all comes nearest where the curves give the most.
    return rate < lowest ? pr : best;
}
