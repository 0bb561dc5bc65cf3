#include "engine/wells/well_curve_pressure.h"

#include "engine/tables/interpolation.h"
#include "engine/tables/table_sorting.h"
#include "engine/wells/closed_form_rates.h"
#include "model/store/data_store.h"

#include <algorithm>
#include <cmath>

namespace {

// The pressure on each of the well's curves at which it gives `rate`, paired with the curve's
// tubing pressure; returns the number of curves.
int CurvePressuresAtRate(int w, float rate, float keys[kMaxCurves], float pressures[kMaxCurves])
{
    const int curves = std::clamp(g_WellCurveHead->curveCount[w], 0, kMaxCurves);
    for (int k = 0; k < curves; ++k) {
        const int points = std::clamp(g_WellCurveHead->pointCount[w][k], 0, kMaxCurvePoints);
        int status = 0;
        const float p =
            Interpolate(g_WellCurveRates->value[w][k], g_WellCurvePressures->value[w][k], rate, points, 0, 0, &status);
        pressures[k] = status >= 0 && p > 0.0f && std::isfinite(p) ? p : 0.0f;
        keys[k] = g_WellCurveHead->psep[w][k];
    }
    return curves;
}

// The tubing pressure at which the curves give `rate` at reservoir pressure `at`, read across the
// reservoir pressures at which each curve gives it; never above `at`.
float CrossCurvePressure(int w, float at, float rate, int noExtrapolate)
{
    if (!IsWellSlot(w))
        return 0.0f;
    float keys[kMaxCurves];
    float pressures[kMaxCurves];
    const int curves = CurvePressuresAtRate(w, rate, keys, pressures);
    if (curves == 0)
        return 0.0f;
    float result = pressures[0];
    if (curves > 1) {
        SortPointsDescending(pressures, keys, curves);
        int status = 0;
        result = Interpolate(pressures, keys, at, curves, noExtrapolate, -1, &status);
        if (status < 0)
            result = 0.0f;
    }
    if (!std::isfinite(result))
        result = 0.0f;
    return std::min(result, at);
}

// The tubing pressure at which EvalWellCurves gives `rate` at reservoir pressure `at`, read
// backwards along the same straight lines: between the curves' keys, and above the highest on its
// line to nothing at `at`; beyond the rate at the lowest key, that key. No rate is the reservoir pressure itself; never
// above it.
float CurveBackPressure(int w, float at, float rate)
{
    if (!IsWellSlot(w) || !(at > 0.0f))
        return 0.0f;
    float keys[kMaxCurves];
    float values[kMaxCurves];
    int status = 0;
    const int curves = WellCurveRatesAt(w, at, keys, values, &status);
    if (curves == 0 || !std::isfinite(rate))
        return 0.0f;
    if (!(rate > 0.0f))
        return at;
    // The forward curve as points of rising back pressure: the keys, then no drawdown above them.
    SortPointsDescending(keys, values, curves);
    float pressures[kMaxCurves + 1];
    float rates[kMaxCurves + 1];
    int points = 0;
    for (int k = curves - 1; k >= 0; --k) {
        pressures[points] = keys[k];
        rates[points] = values[k];
        ++points;
    }
    if (at > pressures[points - 1]) {
        pressures[points] = at;
        rates[points] = 0.0f;
        ++points;
    }
    // Walk down from no drawdown to the first segment whose rates bracket the one asked for.
    for (int i = points - 1; i > 0; --i) {
        const float high = pressures[i], low = pressures[i - 1];
        const float rHigh = rates[i], rLow = rates[i - 1];
        if ((rate - rHigh) * (rate - rLow) <= 0.0f && rLow != rHigh) {
            const float p = high + (rate - rHigh) * (low - high) / (rLow - rHigh);
            return std::isfinite(p) ? std::clamp(p, 0.0f, at) : 0.0f;
        }
    }
    // Beyond the rate at the lowest key: that key.
    return std::clamp(pressures[0], 0.0f, at);
}

}  // namespace

float WellCurvePressureAtRate(int well, float pr, float rate)
{
    return std::max(0.0f, CurveBackPressure(well, pr, rate));
}

float InvertWellCurves(int well, float x, float y) { return CrossCurvePressure(well, y, x, 0); }
