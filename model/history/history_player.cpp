#include "model/history/history_player.h"

#include "model/history/history_file.h"
#include "model/history/history_records.h"
#include "model/history/history_replay.h"
#include "model/history/history_text.h"
#include "model/history/shape_records.h"
#include "model/store/capacities.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The toolbar's step-back command.
constexpr int kStepBackCommand = 901;
// A DATE record within this many months of a Goto target has reached it.
constexpr double kGotoMonthsTolerance = 0.2;

double NumberOf(std::string_view text)
{
    double value = 0.0;
    const std::vector<std::string_view> words = SplitHistoryWords(text);
    return !words.empty() && ParseHistoryNumber(words[0], value) ? value : 0.0;
}

// A history that holds changes it cannot reproduce says which before its first record runs, so
// that a replay that ends elsewhere than the run recorded is no surprise.
void SayUnreproducedChanges()
{
    const std::vector<std::string> changes = UnreproducedChanges(g_HistoryReadCount);
    if (changes.empty())
        return;
    std::string text = "This history will not reproduce these changes made between steps:";
    for (const std::string& change : changes)
        text += "\n" + change;
    ShowMessageBox(text, "Korvane History", BoxOk | BoxIconWarning);
}

}  // namespace

int readhist(float time)
{
    if (ReadHistoryFile(time) != 0)
        return -1;
    ClearStatusMessages();
    HistoryPlayer::instance().open(g_HistoryResume);
    SayUnreproducedChanges();
    Ui().showHistoryControls();
    return 0;
}

HistoryPlayer& HistoryPlayer::instance()
{
    static HistoryPlayer player;
    return player;
}

int HistoryPlayer::recordCount() const { return std::clamp(g_HistoryReadCount, 0, kMaxHistoryRecords); }

std::string HistoryPlayer::recordText(int index) const
{
    return index >= 0 && index < recordCount() ? HistoryRecordText(index) : std::string();
}

bool HistoryPlayer::beginsWith(int index, std::string_view word) const
{
    return std::string_view(recordText(index)).starts_with(word);
}

double HistoryPlayer::dateMonths(int index) const
{
    const std::string record = recordText(index);
    const std::vector<std::string_view> words = SplitHistoryWords(record);
    const std::string_view date = words.size() > 1 ? words[1] : std::string_view();
    if (date.size() == 5)
        return MonthYearToMonths(date);
    return DateTextToDays(date) / MonthStepDays;
}

void HistoryPlayer::open(bool resume)
{
    m_open = true;
    m_next = 0;
    if (!resume)
        return;
    const int count = recordCount();
    while (m_next < count) {
        if (beginsWith(m_next, "DATE")) {
            const std::string record = recordText(m_next);
            const std::vector<std::string_view> words = SplitHistoryWords(record);
            if (HistoryDateDays(words.size() > 1 ? words[1] : std::string_view()) > g_CurrentTime + 0.01)
                break;
        }
        ++m_next;
    }
}

std::string HistoryPlayer::displayLine(int index) const
{
    std::string line = recordText(index);
    line.resize(kHistoryRecordLength - 1, ' ');
    return line;
}

bool HistoryPlayer::executeNext()
{
    if (m_next < 0 || m_next >= recordCount())
        return false;
    const std::string record = recordText(m_next);
    ++m_next;
    ExecuteHistoryRecord(record, m_next);
    return true;
}

void HistoryPlayer::stepForward()
{
    if (m_next >= recordCount())
        return;
    ScopedWaitCursor wait;
    executeNext();
    Ui().refreshDisplays(AppView::All);
}

void HistoryPlayer::nextChangeCard()
{
    ScopedWaitCursor wait;
    executeNext();
    while (m_next < recordCount() && !beginsWith(m_next, "TIME") && !beginsWith(m_next, "DATE"))
        executeNext();
    Ui().refreshDisplays(AppView::All);
}

void HistoryPlayer::nextTimeCard()
{
    ScopedWaitCursor wait;
    executeNext();
    while (m_next < recordCount() && !beginsWith(m_next, "DATE"))
        executeNext();
    Ui().refreshDisplays(AppView::All);
}

void HistoryPlayer::gotoAbout(std::string_view elapsedMonths, std::string_view monthYear)
{
    const double target = TrimHistoryText(elapsedMonths).empty() ? MonthYearToMonths(TrimHistoryText(monthYear))
                                                                 : NumberOf(elapsedMonths);
    if (target == 0.0)
        return;
    ScopedWaitCursor wait;
    while (m_next < recordCount()) {
        if (beginsWith(m_next, "TIME")) {
            const std::string record = recordText(m_next);
            const std::vector<std::string_view> words = SplitHistoryWords(record);
            double t = 0.0;
            if (words.size() > 1 && ParseHistoryNumber(words[1], t) && t >= target)
                break;
        } else if (beginsWith(m_next, "DATE") && dateMonths(m_next) >= target - kGotoMonthsTolerance) {
            break;
        }
        executeNext();
        Ui().refreshDisplays(AppView::All);
    }
}

void HistoryPlayer::continueToEnd()
{
    ScopedWaitCursor wait;
    while (m_next < recordCount()) {
        const bool date = beginsWith(m_next, "DATE");
        executeNext();
        if (date)
            Ui().refreshDisplays(AppView::All);
    }
    Ui().refreshDisplays(AppView::All);
}

void HistoryPlayer::skipNext()
{
    if (m_next < recordCount())
        ++m_next;
}

void HistoryPlayer::skipToNextTimeRecord()
{
    skipNext();
    while (m_next < recordCount() && !beginsWith(m_next, "DATE"))
        ++m_next;
}

void HistoryPlayer::ignoreUntil(std::string_view months)
{
    const double target = NumberOf(months);
    if (target == 0.0)
        return;
    while (m_next < recordCount() && !(beginsWith(m_next, "DATE") && dateMonths(m_next) >= target))
        ++m_next;
}

void HistoryPlayer::restartAtZero()
{
    m_open = false;
    Ui().closeHistoryControls();
    NewProjectData();
    ResetRunState();
    readhist(0.0f);
}

void HistoryPlayer::stepBackward()
{
    const int completed = completedIndex();
    if (completed < 0)
        return;
    int back = completed - 1;
    while (back > 0 && !beginsWith(back, "DATE"))
        --back;
    m_next = std::max(back, 0) + 1;
    Ui().sendFrameCommand(kStepBackCommand);
}

void HistoryPlayer::done()
{
    m_open = false;
    Ui().closeHistoryControls();
    g_StepLength = 0.0f;
    Ui().refreshDisplays(AppView::All);
}
