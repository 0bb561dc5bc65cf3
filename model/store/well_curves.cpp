#include "model/store/well_curves.h"

#include "model/store/data_store.h"

#include <algorithm>
#include <utility>

namespace {

bool HasCurveBlocks(int well)
{
    return IsWellSlot(well) && g_WellCurveHead && g_WellCurvePressures && g_WellCurveRates;
}

float* Pressures(int well, int curve) { return g_WellCurvePressures->value[well][curve]; }
float* Rates(int well, int curve) { return g_WellCurveRates->value[well][curve]; }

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

// By neighbour swaps, so curves of equal keys keep their order.
void SortWellCurves(int well)
{
    if (!HasCurveBlocks(well))
        return;
    const int count = std::clamp(static_cast<int>(g_WellCurveHead->curveCount[well]), 0, kMaxCurves);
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
