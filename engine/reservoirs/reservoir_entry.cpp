#include "engine/reservoirs/reservoir_entry.h"

#include "engine/tables/table_sorting.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kWarningCaption = "Korvane Warning";
constexpr int kFewestTableRows = 3;
constexpr float kZeroPressure = 1.0f;  // a table pressure of 0 is stored as 1.0
constexpr float kPercent = 100.0f;

constexpr const char* kFewPressureRows =
    "If you want to enter p vs. cum data, please\nuse at least 3 points or you will get straight line p vs. "
    "cum\nperformance, as well as straight p/z vs. cum";
constexpr const char* kFewPzRows =
    "If you want to enter pz vs. cum data, please\nuse at least 3 points or you will get straight line pz vs. "
    "cum\nperformance, as well as straight p/z vs. cum";

}  // namespace

void StorePressureTableRows(int reservoir, int model, const std::vector<EntryRow>& rows)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = reservoir;
    const bool pz = model == ReservoirUsePzCumTab;
    // The p/z table is built from its pressure and z columns (p/z = p / z): a p/z typed over a row
    // keeps that row's z and takes the pressure that gives it; a row left as it was keeps all four.
    struct Row {
        float left, cumulative, pressure, z;
    };
    std::vector<Row> taken;
    const int n = std::min(static_cast<int>(rows.size()), kMaxPressureTableRows);
    for (int row = 0; row < n; ++row) {
        if (IsBlankCell(rows[row].second))
            continue;
        const float value = BoxNumber(rows[row].first);
        Row entry{value == 0.0f ? kZeroPressure : value, BoxNumber(rows[row].second), 0.0f, 0.0f};
        if (pz) {
            entry.z = b.tableZ[r][row];
            entry.pressure = entry.left == b.tablePz[r][row] ? b.tablePressure[r][row]
                                                             : entry.left * (entry.z > 0.0f ? entry.z : 1.0f);
        }
        taken.push_back(entry);
    }
    const bool thin = static_cast<int>(taken.size()) < kFewestTableRows;
    if (taken.empty())
        taken.push_back({kZeroPressure, 0.0f, pz ? kZeroPressure : 0.0f, 0.0f});
    // Largest first, every column moving with its row.
    std::stable_sort(taken.begin(), taken.end(), [](const Row& a, const Row& c) { return a.left > c.left; });
    const int count = static_cast<int>(taken.size());
    for (int row = 0; row < count; ++row) {
        (pz ? b.tablePz : b.tablePressure)[r][row] = taken[row].left;
        b.tableCumGas[r][row] = taken[row].cumulative;
        if (pz) {
            b.tablePressure[r][row] = taken[row].pressure;
            b.tableZ[r][row] = taken[row].z;
        }
    }
    b.tableRows[r] = count;
    if (thin)
        ShowMessageBox(pz ? kFewPzRows : kFewPressureRows, kWarningCaption, BoxOk);
}

void StoreYieldEntry(int reservoir, const YieldEntry& entry)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    b.yieldMode[reservoir] = entry.mode;
    switch (entry.mode) {
    case 0:
    case 1:
        b.yieldPressure[reservoir][0] = b.prsRes[reservoir];
        b.yieldValue[reservoir][0] = entry.mode == 1 ? BoxNumber(entry.constantYield) : 0.0f;
        b.yieldRows[reservoir] = 1;
        return;
    case 2: {
        int taken = 0;
        for (const EntryRow& row : entry.rows) {
            if (taken >= kMaxYieldRows)
                break;
            if (IsBlankCell(row.first))
                continue;
            b.yieldPressure[reservoir][taken] = BoxNumber(row.first);
            b.yieldValue[reservoir][taken] = BoxNumber(row.second);
            ++taken;
        }
        b.yieldRows[reservoir] = taken;
        if (taken > 1)
            SortPointsDescending(b.yieldPressure[reservoir], b.yieldValue[reservoir], taken);
        return;
    }
    default:
        b.c3Yld[reservoir] = entry.c3Yield;
        b.c4Yld[reservoir] = entry.c4Yield;
        b.resShrink[reservoir] = entry.residuePercent / kPercent;
        return;
    }
}

int AddReservoir()
{
    if (!g_ReservoirBlock)
        return -1;
    if (g_ReservoirCount >= kMaxReservoirs) {
        RefuseAtCapacity("reservoirs", kMaxReservoirs);
        return -1;
    }
    const int reservoir = std::max(g_ReservoirCount, 0);
    g_ReservoirCount = reservoir + 1;
    DefaultReservoir(reservoir);
    return reservoir;
}

void CopyReservoirRecords(int from, int to)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(from) || !IsReservoirSlot(to) || from == to)
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    b.ipr[to] = b.ipr[from];
    b.iprKind[to] = b.iprKind[from];
    b.spgCoal[to] = b.spgCoal[from];
    b.pLang[to] = b.pLang[from];
    b.vLang[to] = b.vLang[from];
    b.composition[to] = b.composition[from];
    b.compositionValue[to] = b.compositionValue[from];
    b.waterInflux[to] = b.waterInflux[from];
    b.wiConPot[to] = b.wiConPot[from];
    b.deliverability[to] = b.deliverability[from];
    b.hydrate[to] = b.hydrate[from];
    b.hydrateValue[to] = b.hydrateValue[from];
    std::copy(std::begin(b.wgrRecovery[from]), std::end(b.wgrRecovery[from]), b.wgrRecovery[to]);
    std::copy(std::begin(b.wgrRatio[from]), std::end(b.wgrRatio[from]), b.wgrRatio[to]);
    b.wgrRows[to] = b.wgrRows[from];
    std::copy(std::begin(b.tableZ[from]), std::end(b.tableZ[from]), b.tableZ[to]);
    b.zFromTable[to] = b.zFromTable[from];
}

std::string DuplicateReservoirName(std::string_view shown)
{
    constexpr std::string_view kSuffix = "cpy";
    std::string name(shown.substr(0, kNameLength - 1 - kSuffix.size()));
    return name += kSuffix;
}

int IprKindForCoal(float coalGravity) { return coalGravity == 0.0f ? 1 : 2; }

bool CheckHydrateEntry(int reservoir, float formationWidth, float saturation, bool edited)
{
    const bool known = g_ReservoirBlock && IsReservoirSlot(reservoir);
    const float gip = known ? g_ReservoirBlock->ogipMmcf[reservoir] : 0.0f;
    if (formationWidth * gip != 0.0f)
        return true;
    // The reservoir pressure takes the hydrate form with a saturation and no water influx.
    const bool hydrateForm = saturation != 0.0f && !(known && g_ReservoirBlock->wiConPot[reservoir] > 0.0f);
    if (!hydrateForm && !edited)
        return true;
    ShowMessageBox("Width, GIP and KimBishnoiTerm1 cannot be zero, please fix or cancel", "Data Validation Error",
                   BoxOk);
    return false;
}

void StoreReservoirName(int reservoir, std::string_view typed)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir) || IsBlankCell(typed))
        return;
    constexpr std::size_t kTypedNameLength = kNameLength;
    std::string name(typed.substr(0, kTypedNameLength));
    if (const std::size_t blank = name.find(' '); blank != std::string::npos)
        name.erase(blank, 1);
    name.resize(std::min<std::size_t>(name.size(), kNameLength - 1));
    char* stored = g_ReservoirBlock->name[reservoir];
    std::memset(stored, 0, kNameLength);
    std::memcpy(stored, name.data(), name.size());
}

std::vector<int> WellsCompletedIn(int reservoir)
{
    std::vector<int> wells;
    if (!g_WellBlock || !IsReservoirSlot(reservoir))
        return wells;
    const WellBlock& w = *g_WellBlock;
    for (int well = 0; well < std::clamp(g_WellCount, 0, kMaxWells); ++well) {
        bool completed = w.firstReservoir[well] == reservoir;
        for (int zone = 1; zone < kMaxWellZones && !completed; ++zone) {
            const int r = w.completion[well].zone[zone];
            if (r < 0)
                break;
            completed = r == reservoir;
        }
        if (completed)
            wells.push_back(well);
    }
    return wells;
}

int StoreTableRows(const std::vector<EntryRow>& rows, int capacity, float* first, float* second)
{
    int taken = 0;
    for (const EntryRow& row : rows) {
        if (taken >= capacity)
            break;
        if (IsBlankCell(row.first))
            continue;
        first[taken] = BoxNumber(row.first);
        second[taken] = BoxNumber(row.second);
        ++taken;
    }
    return taken;
}
