#include "engine/wells/well_curve_pressure.h"

#include "engine/tables/interpolation.h"
#include "engine/tables/table_sorting.h"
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

// The tubing pressure at which the curves give `rate` at reservoir pressure `at`, never above it.
float CurveBackPressure(int w, float at, float rate, int noExtrapolate)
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

}  // namespace

float WellCurvePressureAtRate(int well, float pr, float rate)
{
    return std::max(0.0f, CurveBackPressure(well, pr, rate, 1));
}

float InvertWellCurves(int well, float x, float y) { return CurveBackPressure(well, y, x, 0); }
