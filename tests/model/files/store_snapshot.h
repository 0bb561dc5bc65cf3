#pragma once
// A copy of everything a project read fills, and a field-by-field comparison of two copies: what
// lets a test say that a read of the saved file restores every field of the first read.
//
// Left out of the comparison, because a save does not carry them and a read does not set them:
// - pointers (NodeBlock::record; the records are compared by content, g_WellVfpTables by
//   presence; the names of the lift-table files beside them are compared);
// - the engine's results and work space, filled by a solve or a step and cleared by New: the rates,
//   cumulatives, pressures and work arrays listed as `Skip` below, the jumper control state (jumper
//   words 6..19) and the line loop's solver values;
// - OGIPMMCF of a reservoir given by RGIPMMCF and PRSABANDON, which the engine derives from them
//   and the save replaces by RGIPMMCF;
// - the diagram's own measures (NodeBlock::diagramX/diagramY, the title box measures) and the
//   run cursors (DevelopQueue::nextEntry, WellRateTime::currentRow).
// Every other byte of the blocks is compared, and the field lists must cover each block exactly,
// so a field added to a block is compared until it is classified here.
#include "model/files/project_reader.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/util/dates.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

struct FieldSpan {
    const char* name;
    std::size_t offset;
    std::size_t size;
    std::size_t slotSize;  // bytes of one element of the field's first dimension
    bool compared;
};

// clang-format off
#define KORVANE_FIELD(T, f, compared)                                                                     \
    FieldSpan                                                                                             \
    {                                                                                                     \
        #f, offsetof(T, f), sizeof(T::f),                                                                 \
            sizeof(T::f) / std::max<std::size_t>(1, std::extent_v<decltype(T::f)>), compared              \
    }
#define KEEP(T, f) KORVANE_FIELD(T, f, true)
#define SKIP(T, f) KORVANE_FIELD(T, f, false)

inline const std::vector<FieldSpan>& WellBlockFields()
{
    using T = WellBlock;
    static const std::vector<FieldSpan> fields = {
        KEEP(T, name), KEEP(T, recompleteTo), SKIP(T, deliverableRate), KEEP(T, prsSepInit), SKIP(T, backPressure),
        SKIP(T, flowingBhp), KEEP(T, dlvMaxWell), KEEP(T, numWells), KEEP(T, rteMaxWell), KEEP(T, rteMinWell),
        SKIP(T, rateLimitWork), SKIP(T, gasRate), SKIP(T, cutRate), SKIP(T, oilRate), SKIP(T, waterRate),
        SKIP(T, cumGas), SKIP(T, cumOil), SKIP(T, workValue), SKIP(T, energyRate), SKIP(T, co2Rate),
        SKIP(T, co2Work), KEEP(T, cFactor), KEEP(T, nFactor), KEEP(T, aFactor), KEEP(T, bFactor),
        KEEP(T, valuePerM), KEEP(T, wellDepth), KEEP(T, wellCapital), KEEP(T, flowToLevel), KEEP(T, flowToNode),
        KEEP(T, useDnstrmPrs), KEEP(T, deliverabilityModel), KEEP(T, firstReservoir), KEEP(T, priorityWell), SKIP(T, priorityRaised),
        SKIP(T, status), SKIP(T, developmentFlag), KEEP(T, recompletionFlag), KEEP(T, grphData),
        SKIP(T, reservoirListInitialised), KEEP(T, completion), KEEP(T, declineSwitch), KEEP(T, decline),
        SKIP(T, connectionValue), KEEP(T, ipr), KEEP(T, x), KEEP(T, y), KEEP(T, composition),
    };
    return fields;
}

inline const std::vector<FieldSpan>& ReservoirBlockFields()
{
    using T = ReservoirBlock;
    static const std::vector<FieldSpan> fields = {
        KEEP(T, name), KEEP(T, temRes), KEEP(T, spgGas), KEEP(T, prsRes), KEEP(T, btuCont), KEEP(T, prsAbandon),
        KEEP(T, ogipMmcf), KEEP(T, rgipMmcf), KEEP(T, recFactPercent), KEEP(T, cumGasToDate), KEEP(T, cumOilToDate),
        KEEP(T, tableCumGas), KEEP(T, tablePz), KEEP(T, tablePressure), KEEP(T, tableZ), KEEP(T, zFromTable),
        SKIP(T, deliverabilityWork), KEEP(T, wgrRecovery), KEEP(T, wgrRatio), KEEP(T, wgrRows), SKIP(T, gasRate),
        SKIP(T, oilRate), SKIP(T, waterRate), SKIP(T, rateWork), SKIP(T, cumGas), SKIP(T, cumOil), SKIP(T, cumWater),
        SKIP(T, balanceWork), KEEP(T, currentPressure), SKIP(T, pressureWork), SKIP(T, percentRecovered),
        KEEP(T, remainingGas), KEEP(T, yieldRows), KEEP(T, tableRows), KEEP(T, model), KEEP(T, iprKind),
        KEEP(T, yieldMode), KEEP(T, grphRes), KEEP(T, yieldPressure), KEEP(T, yieldValue), KEEP(T, c3Yld),
        KEEP(T, c4Yld), SKIP(T, compositionValue), KEEP(T, resShrink), KEEP(T, wiConPot), KEEP(T, hydrateValue),
        KEEP(T, vLang), KEEP(T, pLang), KEEP(T, spgCoal), SKIP(T, dialogValue), KEEP(T, ipr), KEEP(T, composition),
        KEEP(T, waterInflux), KEEP(T, deliverability), KEEP(T, hydrate), KEEP(T, x), KEEP(T, y),
    };
    return fields;
}

inline const std::vector<FieldSpan>& NodeBlockFields()
{
    using T = NodeBlock;
    static const std::vector<FieldSpan> fields = {
        KEEP(T, name), KEEP(T, nodeType), KEEP(T, priorityGrp), KEEP(T, flareExcess), KEEP(T, maximumUnit),
        KEEP(T, ignoreDp), KEEP(T, splitRows), SKIP(T, splitWork), KEEP(T, secondOutletLevel),
        KEEP(T, secondOutletNode), SKIP(T, pressureWork), KEEP(T, grphNode), KEEP(T, flowToLevel),
        KEEP(T, flowToNode), KEEP(T, useDnstrmPrs), KEEP(T, recordKind), SKIP(T, record), SKIP(T, inletRate),
        SKIP(T, outletRate), KEEP(T, maximum), SKIP(T, maximumRaised), SKIP(T, maximumOwn), KEEP(T, splitTime), KEEP(T, splitVolume), SKIP(T, evaluationWork),
        SKIP(T, heatingValue), SKIP(T, heatingValueRate), SKIP(T, c3Yield), SKIP(T, c4Yield), SKIP(T, co2Rate),
        SKIP(T, residueFactor), SKIP(T, deliveredGas), SKIP(T, inletPressure), KEEP(T, shrinkage), KEEP(T, gasUse),
        KEEP(T, varFuel), SKIP(T, losses), SKIP(T, recycle), KEEP(T, initPrsOut), SKIP(T, outletPressure),
        SKIP(T, capacity), SKIP(T, waterRate), SKIP(T, oilRate), SKIP(T, lastLogValue), SKIP(T, cumGas),
        SKIP(T, cumHeatingValue), SKIP(T, jumperRateSent), SKIP(T, jumperRateReceived), SKIP(T, horsepowerUsed),
        SKIP(T, engineWork), SKIP(T, cumOil), SKIP(T, fourthCumulative), KEEP(T, downtimePercent), KEEP(T, x),
        KEEP(T, y), SKIP(T, diagramX), SKIP(T, diagramY), SKIP(T, levelBalance), KEEP(T, composition),
    };
    return fields;
}

inline const std::vector<FieldSpan>& ProjectHeaderFields()
{
    using T = ProjectHeader;
    static const std::vector<FieldSpan> fields = {
        KEEP(T, titleLineCount), KEEP(T, titleX), KEEP(T, titleY), SKIP(T, longestTitle), SKIP(T, titleBoxHeight),
        SKIP(T, titleMovedByUser),
        KEEP(T, title), KEEP(T, backgroundBitmap),
    };
    return fields;
}

inline const std::vector<FieldSpan>& DevelopQueueFields()
{
    using T = DevelopQueue;
    static const std::vector<FieldSpan> fields = {
        KEEP(T, entryCount), SKIP(T, nextEntry), KEEP(T, nameCount), KEEP(T, name),
    };
    return fields;
}

#undef KEEP
#undef SKIP
#undef KORVANE_FIELD
// clang-format on

// Empty when the fields cover `size` bytes one after the other (up to the trailing padding of a
// block aligned to `alignment`); else where they do not.
inline std::string CoverageGap(const char* block, const std::vector<FieldSpan>& fields, std::size_t size,
                               std::size_t alignment)
{
    std::vector<FieldSpan> sorted = fields;
    std::sort(sorted.begin(), sorted.end(), [](const FieldSpan& a, const FieldSpan& b) { return a.offset < b.offset; });
    std::size_t next = 0;
    for (const FieldSpan& f : sorted) {
        if (f.offset != next)
            return std::string(block) + ": bytes " + std::to_string(next) + " to " + std::to_string(f.offset)
                + " belong to no listed field (before " + f.name + ")";
        next = f.offset + f.size;
    }
    return next <= size && size - next < alignment && (next + alignment - 1) / alignment * alignment == size
        ? std::string()
        : std::string(block) + ": the fields end at " + std::to_string(next);
}

// The compared fields of two copies of a block that differ, with the first slot and the first
// differing word of each, one line per field.
inline std::string FieldDifferences(const std::string& block, const void* a, const void* b,
                                    const std::vector<FieldSpan>& fields)
{
    std::string out;
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    for (const FieldSpan& f : fields) {
        if (!f.compared || std::memcmp(pa + f.offset, pb + f.offset, f.size) == 0)
            continue;
        std::size_t at = 0;
        while (pa[f.offset + at] == pb[f.offset + at])
            ++at;
        const std::size_t word = at / 4 * 4;
        float fa = 0.0f, fb = 0.0f;
        std::int32_t ia = 0, ib = 0;
        if (word + 4 <= f.size) {
            std::memcpy(&fa, pa + f.offset + word, 4);
            std::memcpy(&fb, pb + f.offset + word, 4);
            std::memcpy(&ia, pa + f.offset + word, 4);
            std::memcpy(&ib, pb + f.offset + word, 4);
        }
        out += block + "." + f.name + " slot " + std::to_string(at / f.slotSize) + " byte "
            + std::to_string(at % f.slotSize) + ": " + std::to_string(fa) + " / " + std::to_string(fb) + " (as int "
            + std::to_string(ia) + " / " + std::to_string(ib) + ")\n";
    }
    return out;
}

template <typename T>
std::unique_ptr<T> CopyOf(const T* block)
{
    static_assert(std::is_trivially_copyable_v<T>);
    if (!block)
        return nullptr;
    auto copy = std::make_unique<T>();
    std::memcpy(static_cast<void*>(copy.get()), block, sizeof(T));
    return copy;
}

// Everything a project read fills.
struct StoreSnapshot {
    int wellCount = 0, reservoirCount = 0, levelCount = 0;
    std::vector<int> nodeCounts, levelActive;
    std::unique_ptr<WellBlock> wells;
    std::unique_ptr<ReservoirBlock> reservoirs;
    std::unique_ptr<WellCurveHead> wellCurveHead;
    std::unique_ptr<WellCurvePoints> wellCurvePressures, wellCurveRates;
    std::unique_ptr<WellRateTimeBlock> rateTime;
    std::vector<std::unique_ptr<NodeBlock>> nodes;  // [level], levels 1..19
    std::vector<std::unique_ptr<NodeCurveMain>> nodeCurves;
    std::vector<std::unique_ptr<NodeCurvePressures>> nodeCurvePressures;
    std::vector<std::vector<NodeTypeData>> records;  // [level][node]: zeros where no record
    std::vector<bool> vfpTables;
    std::vector<std::string> vfpFileNames;
    std::unique_ptr<ProjectHeader> header;
    std::unique_ptr<AllocationTable> allocation;
    DevelopQueue developQueue{};
    DemandSchedule demand{};
    std::string startDate;
    std::vector<double> scalars;  // the project-wide settings a read sets, in `kScalarNames` order

    static constexpr const char* kScalarNames[] = {
        "g_AutoDevelop", "g_ContractLevel", "g_ContractNode",          "g_LiquidYieldSwitch",
        "g_JumperCount", "g_DemandMode",    "g_AllocationFirstPeriod", "g_ResultSeriesCount",
    };

    static StoreSnapshot Take()
    {
        StoreSnapshot s;
        s.wellCount = g_WellCount;
        s.reservoirCount = g_ReservoirCount;
        s.levelCount = g_LevelCount;
        s.nodeCounts.assign(g_NodeCounts, g_NodeCounts + kLevelSlots);
        s.levelActive.assign(g_LevelActive, g_LevelActive + kLevelSlots);
        s.wells = CopyOf(g_WellBlock);
        s.reservoirs = CopyOf(g_ReservoirBlock);
        // A reservoir given by RGIPMMCF and PRSABANDON has its OGIPMMCF derived from them by the
        // engine's table setup, and the save writes RGIPMMCF in its place: not a field of the file.
        for (int r = 0; r < kMaxReservoirs; ++r)
            if (s.reservoirs->rgipMmcf[r] != 0.0f && s.reservoirs->prsAbandon[r] != 0.0f)
                s.reservoirs->ogipMmcf[r] = 0.0f;
        s.wellCurveHead = CopyOf(g_WellCurveHead);
        s.wellCurvePressures = CopyOf(g_WellCurvePressures);
        s.wellCurveRates = CopyOf(g_WellCurveRates);
        s.rateTime = CopyOf(g_WellRateTime);
        for (int level = 0; level < kLevelSlots; ++level) {
            const bool used = level >= 1 && level <= g_LevelCount;
            s.nodes.push_back(used ? CopyOf(g_NodeBlocks[level]) : nullptr);
            s.nodeCurves.push_back(used ? CopyOf(g_NodeCurveMain[level]) : nullptr);
            s.nodeCurvePressures.push_back(used ? CopyOf(g_NodeCurvePressures[level]) : nullptr);
            std::vector<NodeTypeData> records(kMaxNodesPerLevel);
            for (int node = 0; used && g_NodeBlocks[level] && node < kMaxNodesPerLevel; ++node) {
                std::memset(static_cast<void*>(&records[node]), 0, sizeof(NodeTypeData));
                if (const NodeTypeData* record = g_NodeBlocks[level]->record[node])
                    std::memcpy(static_cast<void*>(&records[node]), record,
                                static_cast<std::size_t>(RecordWords(g_NodeBlocks[level]->recordKind[node])) * 4);
            }
            s.records.push_back(std::move(records));
        }
        for (const VfpTable* table : g_WellVfpTables)
            s.vfpTables.push_back(table != nullptr);
        s.vfpFileNames.assign(std::begin(g_WellVfpFileNames), std::end(g_WellVfpFileNames));
        s.header = CopyOf(g_ProjectHeader);
        s.allocation = CopyOf(g_AllocationTable);
        s.developQueue = g_DevelopQueue;
        s.demand = g_DemandCurve;
        s.startDate = g_StartDate;
        s.scalars = {double(g_AutoDevelop),           double(g_ContractLevel),    double(g_ContractNode),
                     double(g_LiquidYieldSwitch),     double(g_JumperCount),      double(g_DemandMode),
                     double(g_AllocationFirstPeriod), double(g_ResultSeriesCount)};
        return s;
    }
};

// The work words of a record kind: the jumper's control state and the line loop's solver values.
inline bool RecordWorkWord(int kind, int word)
{
    if (kind == NodeJumper)
        return word >= 6 && word <= 19;
    if (kind == NodeLineLoop)
        return word >= 21 && word <= 40;
    return false;
}

// Every difference between two snapshots in the compared fields, one line each; empty when the
// second restores every field of the first.
inline std::string SnapshotDifferences(const StoreSnapshot& a, const StoreSnapshot& b)
{
    std::string out;
    auto note = [&](const std::string& what, double x, double y) {
        if (x != y)
            out += what + ": " + std::to_string(x) + " / " + std::to_string(y) + "\n";
    };
    note("g_WellCount", a.wellCount, b.wellCount);
    note("g_ReservoirCount", a.reservoirCount, b.reservoirCount);
    note("g_LevelCount", a.levelCount, b.levelCount);
    for (int level = 0; level < kLevelSlots; ++level) {
        note("g_NodeCounts[" + std::to_string(level) + "]", a.nodeCounts[level], b.nodeCounts[level]);
        note("g_LevelActive[" + std::to_string(level) + "]", a.levelActive[level], b.levelActive[level]);
    }
    for (std::size_t i = 0; i < a.scalars.size(); ++i)
        note(StoreSnapshot::kScalarNames[i], a.scalars[i], b.scalars[i]);
    if (a.startDate != b.startDate)
        out += "g_StartDate: " + a.startDate + " / " + b.startDate + "\n";

    out += FieldDifferences("WellBlock", a.wells.get(), b.wells.get(), WellBlockFields());
    out += FieldDifferences("ReservoirBlock", a.reservoirs.get(), b.reservoirs.get(), ReservoirBlockFields());
    auto whole = [&](const std::string& what, const void* x, const void* y, std::size_t size) {
        if (!x || !y) {
            if (x != y)
                out += what + ": held by one read only\n";
            return;
        }
        if (std::memcmp(x, y, size) == 0)
            return;
        std::size_t at = 0;
        while (static_cast<const unsigned char*>(x)[at] == static_cast<const unsigned char*>(y)[at])
            ++at;
        out += what + " differs at byte " + std::to_string(at) + "\n";
    };
    whole("WellCurveHead", a.wellCurveHead.get(), b.wellCurveHead.get(), sizeof(WellCurveHead));
    whole("WellCurvePressures", a.wellCurvePressures.get(), b.wellCurvePressures.get(), sizeof(WellCurvePoints));
    whole("WellCurveRates", a.wellCurveRates.get(), b.wellCurveRates.get(), sizeof(WellCurvePoints));
    for (int well = 0; well < kMaxWells; ++well) {
        const WellRateTime& x = a.rateTime->well[well];
        const WellRateTime& y = b.rateTime->well[well];
        whole("WellRateTime " + std::to_string(well) + " rows", &x.rowCount, &y.rowCount,
              sizeof x - offsetof(WellRateTime, rowCount));
    }
    for (int level = 1; level < kLevelSlots; ++level) {
        const std::string at = "level " + std::to_string(level) + " ";
        if (!a.nodes[level] || !b.nodes[level]) {
            if (a.nodes[level] || b.nodes[level])
                out += at + "is held by one read only\n";
            continue;
        }
        out += FieldDifferences(at + "NodeBlock", a.nodes[level].get(), b.nodes[level].get(), NodeBlockFields());
        whole(at + "NodeCurveMain", a.nodeCurves[level].get(), b.nodeCurves[level].get(), sizeof(NodeCurveMain));
        whole(at + "NodeCurvePressures", a.nodeCurvePressures[level].get(), b.nodeCurvePressures[level].get(),
              sizeof(NodeCurvePressures));
        for (int node = 0; node < kMaxNodesPerLevel; ++node) {
            const int kind = a.nodes[level]->recordKind[node];
            for (int word = 0; word < kNodeTypeDataWords; ++word)
                if (!RecordWorkWord(kind, word)
                    && a.records[level][node].word[word] != b.records[level][node].word[word]) {
                    out += at + "node " + std::to_string(node) + " record (kind " + std::to_string(kind) + ") word "
                        + std::to_string(word) + ": " + std::to_string(a.records[level][node].word[word]) + " / "
                        + std::to_string(b.records[level][node].word[word]) + "\n";
                    break;
                }
        }
    }
    for (int well = 0; well < kMaxWells; ++well) {
        if (a.vfpTables[well] != b.vfpTables[well])
            out += "lift table of well " + std::to_string(well) + " held by one read only\n";
        if (a.vfpFileNames[well] != b.vfpFileNames[well])
            out += "lift-table file of well " + std::to_string(well) + ": " + a.vfpFileNames[well] + " / "
                + b.vfpFileNames[well] + "\n";
    }
    out += FieldDifferences("ProjectHeader", a.header.get(), b.header.get(), ProjectHeaderFields());
    whole("AllocationTable", a.allocation.get(), b.allocation.get(), sizeof(AllocationTable));
    out += FieldDifferences("DevelopQueue", &a.developQueue, &b.developQueue, DevelopQueueFields());
    whole("DemandSchedule", &a.demand, &b.demand, sizeof(DemandSchedule));
    return out;
}
