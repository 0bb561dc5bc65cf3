#include "engine/wells/well_entry.h"

#include "engine/tables/table_sorting.h"
#include "engine/wells/well_curve_order.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

constexpr const char* kWarningCaption = "Korvane Warning";

struct TubingCorrelation {
    const char* name;
    int method;
};
constexpr TubingCorrelation kCorrelations[kTubingCorrelations] = {
    {"Cullender-Smith", 12}, {"Hagedorn-Brown", 1},      {"Orkiszewski", 2}, {"Duns-Ros", 3}, {"Aziz", 4},
    {"Begg-Brill", 5},       {"Mukherjee-Brill", 6},     {"Gray", 7},        {"Mona", 8},     {"Modified Gray", 9},
    {"Dunn/Ros/Gray", 10},   {"Liquid Fundemental", 13}, {"Ansari", 14},
};

constexpr float kFactorLimit = 1.0f;  // a wellhead value up to 1.0 is a factor of the reservoir pressure
constexpr float kNewCurveKeyStep = 100.0f;
constexpr int kNewCurveCopiedPoints = 2;
constexpr float kMonthsPerYear = 12.0f;
constexpr float kPercent = 100.0f;
constexpr float kNoTestRate = 1.0f;  // a well test without a rate is taken at 1.0

bool HasCurves(int well) { return IsWellSlot(well) && g_WellCurveHead && g_WellCurvePressures && g_WellCurveRates; }

void Warn(const char* text, int icon = BoxIconError) { ShowMessageBox(text, kWarningCaption, BoxOk | icon); }

}  // namespace

int CheckTubingGeometry(int well)
{
    if (!IsWellSlot(well))
        return 0;
    const WellCompletion& tubing = g_WellBlock->completion[well];
    if (tubing.tbgTvd > tubing.tbgMd) {
        ShowMessageBox("Measured depth cannot be shorter than TVD", kWarningCaption, BoxOk);
        return 0;
    }
    if (!(tubing.tbgId > 0.0f)) {
        ShowMessageBox("Tubing ID cannot be less than or equal to zero", kWarningCaption, BoxOk);
        return 0;
    }
    return 1;
}

std::string_view TubingCorrelationName(int listIndex)
{
    return listIndex >= 0 && listIndex < kTubingCorrelations ? kCorrelations[listIndex].name : "";
}

int TubingCorrelationMethod(int listIndex)
{
    return listIndex >= 0 && listIndex < kTubingCorrelations ? kCorrelations[listIndex].method : -1;
}

int TubingCorrelationListIndex(int method)
{
    for (int i = 0; i < kTubingCorrelations; ++i)
        if (kCorrelations[i].method == method)
            return i;
    return 0;
}

void ApplyWellheadPressureEntry(int well, bool nextNodeInlet, float value)
{
    if (!IsWellSlot(well))
        return;
    if (nextNodeInlet) {
        g_WellBlock->useDnstrmPrs[well] = 1;
        return;
    }
    g_WellBlock->prsSepInit[well] = value;
    g_WellBlock->useDnstrmPrs[well] = value <= kFactorLimit ? 2 : 0;
}

double WellheadPressureSpec(float value) { return value <= kFactorLimit ? 6.3 : 6.0; }

bool CheckWellReservoir(int reservoir)
{
    if (reservoir >= 0 && reservoir < std::min(g_ReservoirCount, kMaxReservoirs))
        return true;
    Warn("Bad reservoir specified");
    return false;
}

bool CheckCandN(float c, float n)
{
    if (n != 0.0f && c > 0.0f)
        return true;
    Warn("You need to enter valid C & N data or \nselect a different deliverability option before leaving this panel");
    return false;
}

bool CheckAFactor(float a, int model)
{
    if (a > 0.0f)
        return true;
    Warn(
        model == WellUseAbBhData
            ? "You need to enter valid A Factor or \nselect a different deliverability option before leaving this panel"
            : "You need to enter valid A & B data or \nselect a different deliverability option before leaving this "
              "panel");
    return false;
}

bool CheckZoneCount(int selected)
{
    if (selected <= kMaxFlowingZones)
        return true;
    char text[160];
    std::snprintf(text, sizeof text,
                  "A maximum of %d zones can flow together into one well\nPlease contact technical support",
                  kMaxFlowingZones);
    ShowMessageBox(text, kWarningCaption, BoxOk);
    return false;
}

bool StoreWellCurveRows(int well, int curve, float key, const std::vector<EntryRow>& rows, bool wellTestModel,
                        bool lenient)
{
    if (!HasCurves(well) || curve < 0 || curve >= kMaxCurves)
        return false;
    // Rows without a pressure are left out, so a blank row between filled ones never becomes a
    // point at 0 psi in the middle of the curve.
    float pressures[kMaxCurvePoints] = {};
    float rates[kMaxCurvePoints] = {};
    int taken = 0;
    const int n = std::min(static_cast<int>(rows.size()), kMaxCurvePoints);
    for (int j = 0; j < n; ++j) {
        const float pressure = BoxNumber(rows[j].first);
        if (pressure == 0.0f)
            continue;
        pressures[taken] = pressure;
        rates[taken] = BoxNumber(rows[j].second);
        if (wellTestModel && rates[taken] == 0.0f)
            rates[taken] = kNoTestRate;
        ++taken;
    }
    SortPointsDescending(rates, pressures, taken);
    const int last = taken - 1;
    if (last < 1 && !lenient) {
        Warn("You must enter at least two pressure points per curve or\nselect a different deliverability option "
             "before leaving this panel");
        return false;
    }
    WellCurveHead& head = *g_WellCurveHead;
    head.psep[well][curve] = key;
    std::copy(std::begin(pressures), std::end(pressures), g_WellCurvePressures->value[well][curve]);
    std::copy(std::begin(rates), std::end(rates), g_WellCurveRates->value[well][curve]);
    head.pointCount[well][curve] = last + 1;
    head.curveCount[well] = std::max(static_cast<int>(head.curveCount[well]), curve + 1);
    if (last >= 1)
        SortWellCurves(well);
    return true;
}

int AddWellCurve(int well)
{
    if (!HasCurves(well))
        return -1;
    WellCurveHead& head = *g_WellCurveHead;
    const int count = std::clamp(static_cast<int>(head.curveCount[well]), 0, kMaxCurves);
    if (count >= kMaxCurves) {
        RefuseAtCapacity("curves", kMaxCurves);
        return -1;
    }
    ClearWellCurve(well, count);
    if (count == 0) {
        head.pointCount[well][0] = 1;
    } else {
        const int previous = count - 1;
        head.psep[well][count] = head.psep[well][previous] - kNewCurveKeyStep;
        const int copied = std::clamp(static_cast<int>(head.pointCount[well][previous]), 1, kNewCurveCopiedPoints);
        std::copy_n(g_WellCurvePressures->value[well][previous], copied, g_WellCurvePressures->value[well][count]);
        std::copy_n(g_WellCurveRates->value[well][previous], copied, g_WellCurveRates->value[well][count]);
        head.pointCount[well][count] = copied;
    }
    head.curveCount[well] = count + 1;
    return count;
}

int AddWell()
{
    if (!g_WellBlock || !g_WellCurveHead)
        return -1;
    if (g_WellCount >= kMaxWells) {
        RefuseAtCapacity("wells", kMaxWells);
        return -1;
    }
    const int well = std::max(g_WellCount, 0);
    g_WellCount = well + 1;
    DefaultWell(well);
    // The defaults clear the curves of the first wells only; a new well starts without curves
    // wherever it stands.
    for (int curve = 0; curve < kMaxCurves; ++curve)
        ClearWellCurve(well, curve);
    g_WellCurveHead->curveCount[well] = 0;
    return well;
}

bool StoreWellZones(int well, const std::vector<int>& reservoirs)
{
    if (!IsWellSlot(well))
        return false;
    WellCompletion& completion = g_WellBlock->completion[well];
    std::int32_t zones[kMaxWellZones];
    std::fill(std::begin(zones), std::end(zones), -1);
    const int n = std::min(static_cast<int>(reservoirs.size()), kMaxFlowingZones);
    std::copy_n(reservoirs.begin(), n, zones);
    const bool changed = !std::equal(std::begin(zones), std::end(zones), completion.zone);
    std::copy(std::begin(zones), std::end(zones), completion.zone);
    g_WellBlock->firstReservoir[well] = n > 0 ? zones[0] : 0;
    return changed;
}

void StoreRateTimeRows(int well, const std::vector<EntryRow>& rows)
{
    if (!IsWellSlot(well) || !g_WellRateTime)
        return;
    WellRateTime& table = g_WellRateTime->well[well];
    std::vector<std::pair<float, float>> taken;
    const int n = std::min(static_cast<int>(rows.size()), kRateTableGridRows);
    for (int row = 0; row < n; ++row) {
        if (IsBlankCell(rows[row].first))
            continue;
        const float years = BoxNumber(rows[row].first);
        if (!(years > 0.0f) && !taken.empty())
            continue;
        taken.emplace_back(years * kMonthsPerYear, BoxNumber(rows[row].second));
    }
    std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::fill(std::begin(table.time), std::end(table.time), 0.0f);
    std::fill(std::begin(table.rate), std::end(table.rate), 0.0f);
    for (std::size_t row = 0; row < taken.size(); ++row) {
        table.time[row] = taken[row].first;
        table.rate[row] = taken[row].second;
    }
    table.rowCount = static_cast<int>(taken.size());
}

bool AppendRateTimeRow(int well, float years, float rate)
{
    if (!IsWellSlot(well) || !g_WellRateTime)
        return false;
    WellRateTime& table = g_WellRateTime->well[well];
    const int count = std::clamp(static_cast<int>(table.rowCount), 0, kMaxRateTimeRows);
    if (count >= kRateTableGridRows)
        return false;
    table.time[count] = years * kMonthsPerYear;
    table.rate[count] = rate;
    table.rowCount = count + 1;
    return true;
}

void StoreDeclineRows(int well, const std::vector<EntryRow>& rows)
{
    if (!IsWellSlot(well))
        return;
    DeclineRecord& decline = g_WellBlock->decline[well];
    int taken = 0;
    const int n = std::min(static_cast<int>(rows.size()), kDeclineGridRows);
    for (int row = 0; row < n; ++row) {
        if (IsEmptyOrSingleBlank(rows[row].first))
            continue;
        decline.volume[taken] = BoxNumber(rows[row].first) / kPercent;
        decline.depth[taken] = BoxNumber(rows[row].second) / kPercent;
        ++taken;
    }
    decline.rowCount = taken;
    g_WellBlock->declineSwitch[well] = taken > 0 ? 1 : 0;
}
