#include "engine/wells/well_curve_order.h"

#include "engine/tables/table_sorting.h"
#include "model/store/data_store.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool HasCurveBlocks(int well)
{
    return IsWellSlot(well) && g_WellCurveHead && g_WellCurvePressures && g_WellCurveRates;
}

int CurveCount(int well) { return std::clamp(static_cast<int>(g_WellCurveHead->curveCount[well]), 0, kMaxCurves); }

// The point count, held to 0..15.
std::int32_t& PointCount(int well, int curve)
{
    std::int32_t& n = g_WellCurveHead->pointCount[well][curve];
    n = std::clamp(static_cast<int>(n), 0, kMaxCurvePoints);
    return n;
}

float* Pressures(int well, int curve) { return g_WellCurvePressures->value[well][curve]; }
float* Rates(int well, int curve) { return g_WellCurveRates->value[well][curve]; }

// Appends the points of curve `from` to curve `into` (at most 15 in all), then removes curve
// `from`, moving the later curves down and clearing the freed last slot.
void MergeInto(int well, int into, int from)
{
    std::int32_t& n = PointCount(well, into);
    const int added = std::min<int>(PointCount(well, from), kMaxCurvePoints - n);
    std::copy_n(Pressures(well, from), added, Pressures(well, into) + n);
    std::copy_n(Rates(well, from), added, Rates(well, into) + n);
    n += added;
    SortPointsDescending(Rates(well, into), Pressures(well, into), n);
    const int count = CurveCount(well);
    for (int c = from; c + 1 < count; ++c)
        SwapWellCurves(well, c, c + 1);
    ClearWellCurve(well, count - 1);
    g_WellCurveHead->curveCount[well] = count - 1;
}

// Erases the points whose pressure is 0, keeping the others in order.
void EraseZeroPressures(int well, int curve)
{
    std::int32_t& n = PointCount(well, curve);
    float* p = Pressures(well, curve);
    float* q = Rates(well, curve);
    int kept = 0;
    for (int j = 0; j < n; ++j) {
        if (p[j] == 0.0f)
            continue;
        p[kept] = p[j];
        q[kept] = q[j];
        ++kept;
    }
    std::fill(p + kept, p + n, 0.0f);
    std::fill(q + kept, q + n, 0.0f);
    n = kept;
}

}  // namespace

void SortDeliverabilityCurves(int well)
{
    if (!HasCurveBlocks(well))
        return;
    SortWellCurves(well);
    for (int c = 0; c + 1 < CurveCount(well);) {
        if (g_WellCurveHead->psep[well][c + 1] == g_WellCurveHead->psep[well][c])
            MergeInto(well, c, c + 1);  // the next curve may share the key too
        else
            ++c;
    }
    for (int c = 0; c < CurveCount(well); ++c) {
        EraseZeroPressures(well, c);
        std::int32_t& n = PointCount(well, c);
        SortPointsDescending(Pressures(well, c), Rates(well, c), n);
        RemoveDuplicatePoints(Pressures(well, c), Rates(well, c), &n);
    }
}
