#include "model/commands/restart_file.h"

#include "model/files/lift_table_names.h"
#include "model/files/project_writer.h"
#include "model/store/capacities.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "model/util/dates.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// What RestoreReservoirValues changes, taken before and put back after the restart file's text is
// composed.
class RestartValuesKept {
public:
    RestartValuesKept()
        : m_startDate(g_StartDate), m_startDay(g_StartDay), m_startYears(g_StartYears), m_currentDay(g_CurrentDay),
          m_currentDate(g_CurrentDate)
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
    }
    ~RestartValuesKept()
    {
        g_StartDate = m_startDate;
        g_StartDay = m_startDay;
        g_StartYears = m_startYears;
        g_CurrentDay = m_currentDay;
        g_CurrentDate = m_currentDate;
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
    }
    RestartValuesKept(const RestartValuesKept&) = delete;
    RestartValuesKept& operator=(const RestartValuesKept&) = delete;

private:
    std::string m_startDate;
    SerialDay m_startDay;
    DecimalYears m_startYears;
    SerialDay m_currentDay;
    CalendarDate m_currentDate;
    char m_currentDateText[sizeof g_CurrentDateText];
    std::vector<float> m_cumGasToDate;
    std::vector<float> m_cumOilToDate;
    std::vector<HydrateRecord> m_hydrate;
    std::optional<WellRateTimeBlock> m_rateTime;
    DemandSchedule m_demand;
    std::vector<std::int32_t> m_priorityRaised;
    std::vector<std::int32_t> m_maximumRaised[kLevelSlots];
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

}  // namespace

void RestoreReservoirValues()
{
    UpdateCurrentDate(g_CurrentTime);
    SetStartDate(g_CurrentDateText);
    if (g_WellRateTime && g_WellBlock)
        for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
            ShiftRateTimeTable(g_WellRateTime->well[w], g_CurrentTime / MonthStepDays);
    ShiftDemandSchedule(g_DemandCurve, static_cast<float>(g_CurrentTime / kDaysPerDemandYear));
    // The run goes on with the priorities its cut-backs raised: the restart file holds them as the
    // wells' own.
    if (g_WellBlock)
        std::fill(std::begin(g_WellBlock->priorityRaised), std::end(g_WellBlock->priorityRaised), 0);
    // So does a contract node with the maximum the demand raised it to.
    for (NodeBlock* level : g_NodeBlocks)
        if (level)
            std::fill(std::begin(level->maximumRaised), std::end(level->maximumRaised), 0);
    if (!g_ReservoirBlock)
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    // The new start date's cumulatives to date are all the gas and oil produced since discovery:
    // this run's and what the project had produced before its own start date.
    for (int r = 0; r < std::min(g_ReservoirCount, kMaxReservoirs); ++r) {
        const double gas = ReservoirGasSinceDiscovery(b, r);
        if (gas < 0.0)
            continue;
        b.cumGasToDate[r] = static_cast<float>(gas);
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
