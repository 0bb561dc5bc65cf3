#include "model/commands/restart_file.h"

#include "model/files/lift_table_names.h"
#include "model/files/project_writer.h"
#include "model/store/capacities.h"
#include "model/store/data_store.h"
#include "model/store/development_counts.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/setting_values.h"
#include "model/util/dates.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The compressor record of node (level, node), or none.
CompressorData* CompressorOf(NodeBlock& b, int node)
{
    return b.recordKind[node] == NodeCompressor && b.record[node] != nullptr ? &b.record[node]->compressor : nullptr;
}

// Calls visit(block, node) for every node in use.
template <typename Visit>
void ForEachNode(Visit visit)
{
    for (int level = 1; level < kLevelSlots; ++level)
        if (NodeBlock* b = g_NodeBlocks[level])
            for (int node = 0; node < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++node)
                visit(*b, node);
}

// A time table of a node as it stood before the restart file's text was composed.
template <int kRows>
struct TimeTableKept {
    std::array<float, kRows> times{};
    std::array<float, kRows> values{};
    std::int32_t rows = 0;

    void Take(const float* t, const float* v, std::int32_t n)
    {
        std::copy(t, t + kRows, times.begin());
        std::copy(v, v + kRows, values.begin());
        rows = n;
    }
    void PutBack(float* t, float* v, std::int32_t& n) const
    {
        std::copy(times.begin(), times.end(), t);
        std::copy(values.begin(), values.end(), v);
        n = rows;
    }
};
using SplitTableKept = TimeTableKept<kMaxSplitRows>;
using RecycleTableKept = TimeTableKept<kRecycleRows>;

// What RestoreReservoirValues changes, taken before and put back after the restart file's text is
// composed.
class RestartValuesKept {
public:
    RestartValuesKept()
        : m_startDate(g_StartDate), m_startDay(g_StartDay), m_startYears(g_StartYears), m_currentDay(g_CurrentDay),
          m_currentDate(g_CurrentDate), m_autoDevelop(g_AutoDevelop)
    {
        std::memcpy(m_currentDateText, g_CurrentDateText, sizeof m_currentDateText);
        if (g_ReservoirBlock) {
            const int count = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
            m_cumGasToDate.assign(g_ReservoirBlock->cumGasToDate, g_ReservoirBlock->cumGasToDate + count);
            m_cumOilToDate.assign(g_ReservoirBlock->cumOilToDate, g_ReservoirBlock->cumOilToDate + count);
            m_hydrate.assign(g_ReservoirBlock->hydrate, g_ReservoirBlock->hydrate + count);
        }
        if (g_WellRateTime)
            m_rateTime = *g_WellRateTime;
        m_demand = g_DemandCurve;
        if (g_WellBlock) {
            const int wells = std::clamp(g_WellCount, 0, kMaxWells);
            m_priorityRaised.assign(g_WellBlock->priorityRaised, g_WellBlock->priorityRaised + wells);
        }
        for (int level = 0; level < kLevelSlots; ++level)
            if (g_NodeBlocks[level])
                m_maximumRaised[level].assign(std::begin(g_NodeBlocks[level]->maximumRaised),
                                              std::end(g_NodeBlocks[level]->maximumRaised));
        ForEachNode([this](NodeBlock& b, int node) {
            SplitTableKept split;
            split.Take(b.splitTime[node], b.splitVolume[node], b.splitRows[node]);
            m_splitTables.push_back(split);
            RecycleTableKept recycle;
            if (const CompressorData* c = CompressorOf(b, node))
                recycle.Take(c->recycleTime, c->recycleVolume, c->recycleRows);
            m_recycleTables.push_back(recycle);
        });
    }
    ~RestartValuesKept()
    {
        g_StartDate = m_startDate;
        g_StartDay = m_startDay;
        g_StartYears = m_startYears;
        g_CurrentDay = m_currentDay;
        g_CurrentDate = m_currentDate;
        g_AutoDevelop = m_autoDevelop;
        std::memcpy(g_CurrentDateText, m_currentDateText, sizeof m_currentDateText);
        if (g_ReservoirBlock) {
            std::copy(m_cumGasToDate.begin(), m_cumGasToDate.end(), g_ReservoirBlock->cumGasToDate);
            std::copy(m_cumOilToDate.begin(), m_cumOilToDate.end(), g_ReservoirBlock->cumOilToDate);
            std::copy(m_hydrate.begin(), m_hydrate.end(), g_ReservoirBlock->hydrate);
        }
        if (g_WellRateTime && m_rateTime)
            *g_WellRateTime = *m_rateTime;
        g_DemandCurve = m_demand;
        if (g_WellBlock)
            std::copy(m_priorityRaised.begin(), m_priorityRaised.end(), g_WellBlock->priorityRaised);
        for (int level = 0; level < kLevelSlots; ++level)
            if (g_NodeBlocks[level])
                std::copy(m_maximumRaised[level].begin(), m_maximumRaised[level].end(),
                          g_NodeBlocks[level]->maximumRaised);
        std::size_t at = 0;
        ForEachNode([this, &at](NodeBlock& b, int node) {
            m_splitTables[at].PutBack(b.splitTime[node], b.splitVolume[node], b.splitRows[node]);
            if (CompressorData* c = CompressorOf(b, node))
                m_recycleTables[at].PutBack(c->recycleTime, c->recycleVolume, c->recycleRows);
            ++at;
        });
    }
    RestartValuesKept(const RestartValuesKept&) = delete;
    RestartValuesKept& operator=(const RestartValuesKept&) = delete;

private:
    std::string m_startDate;
    SerialDay m_startDay;
    DecimalYears m_startYears;
    SerialDay m_currentDay;
    CalendarDate m_currentDate;
    int m_autoDevelop;
    char m_currentDateText[sizeof g_CurrentDateText];
    std::vector<float> m_cumGasToDate;
    std::vector<float> m_cumOilToDate;
    std::vector<HydrateRecord> m_hydrate;
    std::optional<WellRateTimeBlock> m_rateTime;
    DemandSchedule m_demand;
    std::vector<std::int32_t> m_priorityRaised;
    std::vector<std::int32_t> m_maximumRaised[kLevelSlots];
    std::vector<SplitTableKept> m_splitTables;      // per node in use, level by level
    std::vector<RecycleTableKept> m_recycleTables;  // the same nodes; compressors' tables only
};

// A well's rate-time table is read at the months since the start date: in a restart file its rows
// are `elapsed` months earlier, so the well goes on along the same curve (the rows before the new
// start date, now before 0, keep the curve's shape where the rows are read in threes).
void ShiftRateTimeTable(WellRateTime& table, float elapsed)
{
    const int rows = std::clamp(table.rowCount, 0, kMaxRateTimeRows);
    for (int i = 0; i < rows; ++i)
        table.time[i] -= elapsed;
}

// The demand schedule is read at the years since the start date: in a restart file its rows are
// `elapsed` years earlier, so the demand (and the drilling it calls for) changes when it did in
// the run (the rows before the new start date, now before 0, keep the schedule's shape there).
void ShiftDemandSchedule(DemandSchedule& demand, float elapsed)
{
    const int rows = std::clamp(demand.rowCount, 0, kDemandRows);
    for (int i = 0; i < rows; ++i)
        demand.years[i] -= elapsed;
}

// The rows that give, from 0 on, the line through `reached` at 0 moving by `slope` a unit, held at
// no less than 0 as the table's volumes are read (and as the file's reader takes them): where the
// line crosses 0, a row there starts or ends its stretch at 0. Returns the rows kept.
std::int32_t LineFromStart(float* times, float* values, int capacity, float reached, float slope)
{
    const auto rows = [&](std::initializer_list<std::pair<float, float>> points) {
        std::int32_t kept = 0;
        for (const auto& [time, value] : points) {
            if (kept == capacity)
                break;
            times[kept] = time;
            values[kept] = value;
            ++kept;
        }
        return kept;
    };
    const float next = reached + slope;
    if (reached >= 0.0f && next >= 0.0f)
        return rows({{0.0f, reached}, {1.0f, next}});
    if (!(slope > 0.0f) && reached <= 0.0f)
        return rows({{0.0f, 0.0f}, {1.0f, 0.0f}});
    const float crossing = -reached / slope;
    if (reached > 0.0f)  // falls through 0 within the first unit, and stays there
        return rows({{0.0f, reached}, {crossing, 0.0f}, {crossing + 1.0f, 0.0f}});
    return rows({{0.0f, 0.0f}, {crossing, 0.0f}, {crossing + 1.0f, slope}});  // rises through 0
}

// A node's time table (a split's diverted volumes, a compressor's recycle) is read at the time
// since the start date: in a restart file its rows are `elapsed` earlier. The rows the run has
// passed would then stand before 0, where the table's time field takes no value; they give way to
// one row at 0 holding what the table gives at the time run (the row reached where the table is
// read as steps, the straight line between its rows otherwise), so the restarted run reads from
// there what the run read. A table read past its last row on the line of its last two rows
// (`extrapolated`) that the run has gone past keeps that line: a row at 0 and one a unit on, on it.
// Returns the rows kept.
std::int32_t ShiftTimeTableToStart(float* times, float* values, std::int32_t count, int capacity, float elapsed,
                                   bool readAsSteps, bool extrapolated)
{
    const int rows = std::clamp(static_cast<int>(count), 0, capacity);
    for (int i = 0; i < rows; ++i)
        times[i] -= elapsed;
    int passed = -1;  // the last row at or before the new start date
    while (passed + 1 < rows && times[passed + 1] <= 0.0f)
        ++passed;
    if (passed < 0)
        return rows;
    if (extrapolated && !readAsSteps && passed == rows - 1 && rows >= 2 && capacity >= 2
        && times[rows - 1] > times[rows - 2]) {
        const float slope = (values[rows - 1] - values[rows - 2]) / (times[rows - 1] - times[rows - 2]);
        const float reached = values[rows - 1] + slope * (0.0f - times[rows - 1]);
        return LineFromStart(times, values, capacity, reached, slope);
    }
    float value = values[passed];
    if (!readAsSteps && passed + 1 < rows && times[passed + 1] > times[passed])
        value += (values[passed + 1] - values[passed]) * (0.0f - times[passed]) / (times[passed + 1] - times[passed]);
    times[0] = 0.0f;
    values[0] = value;
    for (int i = passed + 1; i < rows; ++i) {
        times[i - passed] = times[i];
        values[i - passed] = values[i];
    }
    return rows - passed;
}

}  // namespace

void RestoreReservoirValues()
{
    UpdateCurrentDate(g_CurrentTime);
    SetStartDate(g_CurrentDateText);
    if (g_WellRateTime && g_WellBlock)
        for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
            ShiftRateTimeTable(g_WellRateTime->well[w], g_CurrentTime / MonthStepDays);
    const float years = static_cast<float>(g_CurrentTime / kDaysPerDemandYear);
    ShiftDemandSchedule(g_DemandCurve, years);
    // A split's diverted volumes (by years) and a compressor's recycle (by steps) go on as in the
    // run: their rows move back by the time run.
    const float steps = g_StepUnitDays > 0.0f ? static_cast<float>(g_CurrentTime / g_StepUnitDays) : 0.0f;
    const bool splitsAsSteps = g_HoldRateStreamsFlat != 0;
    ForEachNode([years, steps, splitsAsSteps](NodeBlock& b, int node) {
        // A split past its last row diverts that row's volume; a recycle goes on along its last
        // two rows unless the preferences say tables are not extrapolated.
        b.splitRows[node] = ShiftTimeTableToStart(b.splitTime[node], b.splitVolume[node], b.splitRows[node],
                                                  kMaxSplitRows, years, splitsAsSteps, false);
        if (CompressorData* c = CompressorOf(b, node))
            c->recycleRows = ShiftTimeTableToStart(c->recycleTime, c->recycleVolume, c->recycleRows, kRecycleRows,
                                                   steps, false, g_DontExtrapolate == 0);
    });
    // The run goes on with the priorities its cut-backs raised: the restart file holds them as the
    // wells' own.
    if (g_WellBlock)
        std::fill(std::begin(g_WellBlock->priorityRaised), std::end(g_WellBlock->priorityRaised), 0);
    // So does a contract node with the maximum the demand raised it to.
    for (NodeBlock* level : g_NodeBlocks)
        if (level)
            std::fill(std::begin(level->maximumRaised), std::end(level->maximumRaised), 0);
    // Automatic development whose queue the run has drilled to its end (or closed) raises the
    // contract node's maximum no more: the file has it off, or its opening would raise that
    // maximum to the demand of the new start date, which the run never did.
    if (g_AutoDevelop == 1 && FirstSavedQueueEntry() >= g_DevelopQueue.entryCount)
        g_AutoDevelop = 0;
    if (!g_ReservoirBlock)
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    // The new start date's cumulatives to date are all the gas and oil produced since discovery:
    // this run's and what the project had produced before its own start date. Below 0 where the
    // reservoir has taken in more gas than it gave: the restarted run starts from that state too.
    for (int r = 0; r < std::min(g_ReservoirCount, kMaxReservoirs); ++r) {
        b.cumGasToDate[r] = static_cast<float>(ReservoirGasSinceDiscovery(b, r));
        b.cumOilToDate[r] = static_cast<float>(ReservoirOilSinceDiscovery(b, r));
        // A hydrate layer's gas released so far stays in the gas in place, and its dissociation
        // goes on from where it is.
        HydrateRecord& h = b.hydrate[r];
        if (b.hydrateValue[r] > 0.0f && h.releasedGas > 0.0) {
            h.releasedBeforeStart = h.releasedGas;
            h.contactAtStart = h.hydrateContact;
            h.pressureAtStart = h.hydratePressure;
            h.daysBeforeStart += g_CurrentTime;
        }
    }
}

std::string ComposeRestartProjectText()
{
    const RestartValuesKept kept;
    RestoreReservoirValues();
    return ComposeProjectText();
}

bool WriteRestartProjectFile(const std::string& path)
{
    std::string text;
    {
        const LiftTableNamesFor names(FolderOf(path));
        text = ComposeRestartProjectText();
    }
    FileWriteError error;
    if (WriteFileAtomically(path, text, error))
        return true;
    const std::string reason = error.readOnly ? std::string("the file is read-only") : error.text();
    ShowMessageBox("The restart project file could not be saved to\r\n" + path + "\r\n" + reason
                       + ".\r\nThe file on disk is as it was. Please select another.",
                   "SaveData Error", BoxOk | BoxIconInformation);
    return false;
}
