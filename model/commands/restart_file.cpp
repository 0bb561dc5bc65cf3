#include "model/commands/restart_file.h"

#include "model/files/project_writer.h"
#include "model/store/capacities.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstring>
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
        }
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
        }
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
};

}  // namespace

void RestoreReservoirValues()
{
    UpdateCurrentDate(g_CurrentTime);
    SetStartDate(g_CurrentDateText);
    if (!g_ReservoirBlock)
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    for (int r = 0; r < std::min(g_ReservoirCount, kMaxReservoirs); ++r) {
        if (b.cumGas[r] < 0.0f)
            continue;
        b.cumGasToDate[r] = b.cumGas[r];
        b.cumOilToDate[r] = b.cumOil[r];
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
    FileWriteError error;
    if (WriteFileAtomically(path, ComposeRestartProjectText(), error))
        return true;
    const std::string reason = error.readOnly ? std::string("the file is read-only") : error.text();
    ShowMessageBox("The restart project file could not be saved to\r\n" + path + "\r\n" + reason
                       + ".\r\nThe file on disk is as it was. Please select another.",
                   "SaveData Error", BoxOk | BoxIconInformation);
    return false;
}
