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

// Orders the curves by key, largest first, by neighbour swaps (stable).
void OrderByKeyDescending(int well)
{
    const int count = CurveCount(well);
    const float* keys = g_WellCurveHead->psep[well];
    for (int pass = 1; pass < count; ++pass) {
        bool swapped = false;
        for (int c = 0; c + 1 < count; ++c) {
            if (keys[c + 1] > keys[c]) {
                SwapWellCurves(well, c, c + 1);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
}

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

void ClearWellCurve(int well, int curve)
{
    if (!HasCurveBlocks(well) || curve < 0 || curve >= kMaxCurves)
        return;
    g_WellCurveHead->psep[well][curve] = 0.0f;
    g_WellCurveHead->pointCount[well][curve] = 0;
    std::fill_n(Pressures(well, curve), kMaxCurvePoints, 0.0f);
    std::fill_n(Rates(well, curve), kMaxCurvePoints, 0.0f);
}

void SwapWellCurves(int well, int a, int b)
{
    if (!HasCurveBlocks(well) || a < 0 || b < 0 || a >= kMaxCurves || b >= kMaxCurves || a == b)
        return;
    WellCurveHead& head = *g_WellCurveHead;
    std::swap(head.psep[well][a], head.psep[well][b]);
    std::swap(head.pointCount[well][a], head.pointCount[well][b]);
    std::swap_ranges(Pressures(well, a), Pressures(well, a) + kMaxCurvePoints, Pressures(well, b));
    std::swap_ranges(Rates(well, a), Rates(well, a) + kMaxCurvePoints, Rates(well, b));
}

void SortWellCurves(int well)
{
    if (!HasCurveBlocks(well))
        return;
    OrderByKeyDescending(well);
}

void SortDeliverabilityCurves(int well)
{
    if (!HasCurveBlocks(well))
        return;
    OrderByKeyDescending(well);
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
