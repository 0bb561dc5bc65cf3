#include "engine/wells/well_test_merge.h"

#include "engine/tables/interpolation.h"
#include "engine/tables/table_sorting.h"
#include "engine/wells/closed_form_rates.h"
#include "engine/wells/well_curve_order.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kWarningCaption = "Korvane Warning";

float* Pressures(int well, int curve) { return g_WellCurvePressures->value[well][curve]; }
float* Rates(int well, int curve) { return g_WellCurveRates->value[well][curve]; }

int FindCurveNear(int well, int count, double key, double tolerance)
{
    for (int c = 0; c < count; ++c)
        if (std::fabs(g_WellCurveHead->psep[well][c] - key) < tolerance)
            return c;
    return -1;
}

// The reservoir pressure at which the existing curves give no flow at tubing pressure `key`: each
// curve read at zero rate, and those pressures read across the curves' keys. With one curve its
// pressure moves with the key; with none the reservoir stands at the key.
float NoFlowPressure(int well, int count, float key)
{
    float keys[kMaxCurves];
    float pressures[kMaxCurves];
    int usable = 0;
    for (int c = 0; c < count; ++c) {
        const int n = std::clamp(static_cast<int>(g_WellCurveHead->pointCount[well][c]), 0, kMaxCurvePoints);
        if (n == 0)
            continue;
        int status = 0;
        const float p = Interpolate(Rates(well, c), Pressures(well, c), 0.0f, n, 0, 0, &status);
        if (status < 0 || !std::isfinite(p))
            continue;
        keys[usable] = g_WellCurveHead->psep[well][c];
        pressures[usable] = p;
        ++usable;
    }
    if (usable == 0)
        return key;
    if (usable == 1)
        return pressures[0] + (key - keys[0]);
    SortPointsDescending(keys, pressures, usable);
    const float p = Interpolate(keys, pressures, key, usable, 0, -1);
    return std::isfinite(p) ? p : key;
}

WellTestMerge Refuse(const char* text)
{
    ShowMessageBox(text, kWarningCaption, BoxOk | BoxIconWarning);
    return WellTestMerge::Refused;
}

// A test above the reservoir's initial pressure cannot have been measured on the reservoir as the
// curves know it (a wrong unit, a typing slip, or another reservoir): the user decides.
bool TakesTestAboveInitialPressure(int well, double pressure)
{
    const int reservoir = g_WellBlock->firstReservoir[well];
    if (!IsReservoirSlot(reservoir) || !(pressure > g_ReservoirBlock->prsRes[reservoir]))
        return true;
    const std::string name = TrimmedText(
        std::string_view(g_ReservoirBlock->name[reservoir], strnlen(g_ReservoirBlock->name[reservoir], kNameLength)));
    char text[320];
    std::snprintf(text, sizeof text,
                  "The test's reservoir pressure of %.1f psi is above the initial pressure of reservoir %s, "
                  "%.1f psi.\nMerge the test into the well's curves anyway?",
                  pressure, name.c_str(), static_cast<double>(g_ReservoirBlock->prsRes[reservoir]));
    return ShowMessageBox(text, kWarningCaption, BoxYesNo | BoxIconQuestion) == AnswerYes;
}

}  // namespace

WellTestMerge MergeWellTest(int well, double rate, double key, double pressure, double tolerance)
{
    if (!IsWellSlot(well) || !g_WellCurveHead || !g_WellCurvePressures || !g_WellCurveRates)
        return WellTestMerge::Refused;
    const int count = std::clamp(static_cast<int>(g_WellCurveHead->curveCount[well]), 0, kMaxCurves);

    const int near = FindCurveNear(well, count, key, tolerance);
    if (near >= 0) {
        std::int32_t& n = g_WellCurveHead->pointCount[well][near];
        n = std::clamp(static_cast<int>(n), 0, kMaxCurvePoints);
        if (n >= kMaxCurvePoints) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "The curve at %.1f already holds %d points.\nThe test point was not merged.",
                          static_cast<double>(g_WellCurveHead->psep[well][near]), kMaxCurvePoints);
            return Refuse(text);
        }
        if (!TakesTestAboveInitialPressure(well, pressure))
            return WellTestMerge::Declined;
        Pressures(well, near)[n] = static_cast<float>(pressure);
        Rates(well, near)[n] = static_cast<float>(rate);
        ++n;
        SortPointsDescending(Rates(well, near), Pressures(well, near), n);
        return WellTestMerge::AddedToCurve;
    }

    if (count >= kMaxCurves) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "This well already holds %d deliverability curves.\nThe test point was not merged.", kMaxCurves);
        return Refuse(text);
    }
    if (!TakesTestAboveInitialPressure(well, pressure))
        return WellTestMerge::Declined;
    const float k = static_cast<float>(key);
    float p[3] = {static_cast<float>(pressure), NoFlowPressure(well, count, k), 0.0f};
    float q[3] = {static_cast<float>(rate), 0.0f, 0.0f};
    int n = 2;
    const int reservoir = g_WellBlock->firstReservoir[well];
    if (count > 0 && IsReservoirSlot(reservoir)) {
        const float initial = g_ReservoirBlock->prsRes[reservoir];
        int status = 0;
        const float atInitial = EvalWellCurves(k, initial, well, &status);
        if (initial > 0.0f && status >= 0 && std::isfinite(atInitial)) {
            p[n] = initial;
            q[n] = atInitial;
            ++n;
        }
    }
    ClearWellCurve(well, count);
    g_WellCurveHead->psep[well][count] = k;
    g_WellCurveHead->pointCount[well][count] = n;
    std::copy_n(p, n, Pressures(well, count));
    std::copy_n(q, n, Rates(well, count));
    SortPointsDescending(Rates(well, count), Pressures(well, count), n);
    g_WellCurveHead->curveCount[well] = count + 1;
    if (well == g_CurrentWell)
        g_CurrentWellCurve = 0;
    SortWellCurves(well);
    return WellTestMerge::NewCurve;
}
