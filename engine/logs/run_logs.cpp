#include "engine/logs/run_logs.h"

#include "engine/logs/block_source.h"
#include "engine/logs/composition_texts.h"
#include "engine/logs/cumulative_companions.h"
#include "engine/logs/log_rows.h"
#include "engine/snapshots/step_back_snapshots.h"
#include "model/store/data_store.h"
#include "model/store/setting_values.h"
#include "model/util/dates.h"
#include "model/util/numeric.h"
#include "platform/file_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int g_StepNumberStack[kStepBackDepth] = {};
RunLogOffsets g_RunLogMarks[kStepBackDepth] = {};

namespace {

// One log file: its descriptor (-1 when closed) and its length, which is where the next row goes.
// While a block is written again in place of the last one, the file still holds the old block
// beyond `length` (`fileLength`): the new rows overwrite it rather than the file being cut and
// grown again, and whatever the new block leaves over is cut when it is written.
struct LogFile {
    int fd = -1;
    std::int64_t length = 0;
    std::int64_t fileLength = 0;
    std::string pending;  // rows of the step being written, flushed in one write
    // The companion of the model's cumulatives (cumulative_companions.h), -1 for a log without
    // one; its records of the step are flushed with the rows, at the place the rows' offsets give.
    int companionFd = -1;
    std::string companionPending;
    int headerBytes = 0;
    int rowBytes = 0;
};

LogFile g_wellLog;
LogFile g_reservoirLog;
LogFile g_balanceLog;
LogFile g_compositionLog;
LogFile g_nodeLogs[kNodeLogFiles + 1];  // by level 1..20

// The last block written: its time and the logs' lengths before it.
struct LastBlock {
    bool known = false;
    float time = 0.0f;
    RunLogLengths start;
};
LastBlock g_lastBlock;
BlockSource g_lastBlockSource;  // what the last block written was formatted from
CompositionTexts g_compositionTexts;

void Close(LogFile& log)
{
    if (log.fd >= 0)
        ::close(log.fd);
    if (log.companionFd >= 0)
        ::close(log.companionFd);
    log = LogFile{};
}

// Cuts the companion to the records of the rows the log holds whole up to `length`.
void CutCompanion(LogFile& log, std::int64_t length)
{
    if (log.companionFd >= 0)
        (void)::ftruncate(log.companionFd, CompanionOffset(length, log.headerBytes, log.rowBytes));
}

// Writes the companion's records of the rows just appended from `rowsStart` on, then cuts it to
// the rows the log holds: a row the log did not take whole has no record. False when a record
// was not written.
bool FlushCompanion(LogFile& log, std::int64_t rowsStart)
{
    if (log.companionFd < 0) {
        log.companionPending.clear();
        return true;
    }
    std::int64_t at = CompanionOffset(rowsStart, log.headerBytes, log.rowBytes);
    const char* data = log.companionPending.data();
    std::size_t left = log.companionPending.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(log.companionFd, data, left, at);
        if (written <= 0)
            break;
        data += written;
        left -= static_cast<std::size_t>(written);
        at += written;
    }
    // A record cut short by a failed write is cut off with the rows after it.
    const std::int64_t whole = std::min(CompanionOffset(log.length, log.headerBytes, log.rowBytes),
                                        at / kCumulativeRecordBytes * kCumulativeRecordBytes);
    const bool cut = ::ftruncate(log.companionFd, whole) == 0;
    log.companionPending.clear();
    return left == 0 && cut;
}

// False when a write failed: that leaves the log short, and nothing reports it.
bool Append(LogFile& log, std::string_view bytes)
{
    if (log.fd < 0)
        return true;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(log.fd, data, left, log.length);
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
        log.length += written;
        log.fileLength = std::max(log.fileLength, log.length);
    }
    return true;
}

// Rows of one step are gathered and written together: a large network writes thousands of rows a
// step, and a write each would cost more than formatting them. The rows are formatted straight
// into the log's buffer, which keeps its room from step to step.
template <typename AppendRow, typename... Args>
void Queue(LogFile& log, AppendRow appendRow, const Args&... args)
{
    if (log.fd >= 0)
        appendRow(log.pending, args...);
}

// The model's cumulatives of the row just queued, for the log's companion.
void QueueCumulatives(LogFile& log, double time, int item, double gasCum, double oilCum)
{
    if (log.fd >= 0 && log.companionFd >= 0)
        AppendCumulativeRecord(log.companionPending, time, item, gasCum, oilCum);
}

// Writes the block's rows and cuts off what is left of a longer block written before it; false
// when the log does not hold them exactly.
bool Flush(LogFile& log)
{
    bool written = true;
    const std::int64_t rowsStart = log.length;
    if (!log.pending.empty()) {
        written = Append(log, log.pending);
        log.pending.clear();
    }
    // The records are the rows' in finer figures: a block without all of them is written again.
    written = FlushCompanion(log, rowsStart) && written;
    if (log.fd >= 0 && log.fileLength > log.length) {
        if (::ftruncate(log.fd, log.length) != 0)
            return false;
        log.fileLength = log.length;
    }
    return written;
}

// Deletes any old file and creates the log afresh with its header.
void Create(LogFile& log, const std::string& name, std::string_view header)
{
    Close(log);
    const std::string path = g_WorkDir + name;
    ::unlink(path.c_str());
    log.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    log.length = 0;
    Append(log, header);
}

// Deletes any old companion of a log and creates it afresh, empty: the log has no rows yet.
void CreateCompanion(LogFile& log, const std::string& name, int headerBytes, int rowBytes)
{
    const std::string path = g_WorkDir + name;
    ::unlink(path.c_str());
    log.headerBytes = headerBytes;
    log.rowBytes = rowBytes;
    if (log.fd >= 0)
        log.companionFd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// Cuts a log back to `length`; a length beyond the log's end changes nothing.
void CutBack(LogFile& log, std::int64_t length)
{
    if (log.fd < 0 || length < 0 || length > log.length)
        return;
    if (::ftruncate(log.fd, length) == 0)
        log.length = log.fileLength = length;
    CutCompanion(log, log.length);
}

// Moves a log's end back to `length` for a block to be written again there; the file keeps the
// old block until the new one is flushed over it.
void RewindForRewrite(LogFile& log, std::int64_t length)
{
    if (log.fd < 0 || length < 0 || length > log.length)
        return;
    log.length = length;
}

template <typename Cut>
void EachLog(const RunLogLengths& lengths, Cut cut)
{
    cut(g_wellLog, lengths.well);
    cut(g_reservoirLog, lengths.reservoir);
    cut(g_balanceLog, lengths.balance);
    cut(g_compositionLog, lengths.composition);
    for (int level = 1; level <= kNodeLogFiles; ++level)
        cut(g_nodeLogs[level], lengths.node[level]);
}

// The row of the composition log a well (level 0) or a node stands on, for the texts each row had.
std::size_t CompositionSlot(int level, int index)
{
    return static_cast<std::size_t>(level) * kMaxNodesPerLevel + static_cast<std::size_t>(index);
}

void CutBackTo(const RunLogLengths& lengths) { EachLog(lengths, CutBack); }

// The levels whose nodes are logged: the consecutive active levels from 1 (levels are in use from
// the first one on, so the first inactive level ends them).
int LoggedLevelCount()
{
    int levels = 0;
    while (levels < kMaxLevels && g_LevelActive[levels + 1] && g_NodeBlocks[levels + 1])
        ++levels;
    return levels;
}

// The offsets of block `s` of the fixed-length logs, for a stack entry written without a mark.
RunLogOffsets OffsetsOfBlock(int s)
{
    RunLogOffsets offsets = CurrentRunLogOffsets();
    offsets.valid = true;
    offsets.stepNumber = s;
    const std::int64_t blocks = std::max(s, 0);
    RunLogLengths& end = offsets.end;
    end.well = kWellLogHeaderBytes + blocks * kWellLogRowBytes * std::clamp(g_WellCount, 0, kMaxWells);
    end.reservoir =
        kReservoirLogHeaderBytes + blocks * kReservoirLogRowBytes * std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    const int levels = LoggedLevelCount();
    end.balance = kBalanceLogHeaderBytes + blocks * kBalanceLogRowBytes * levels;
    for (int level = 1; level <= levels; ++level)
        end.node[level] =
            kNodeLogHeaderBytes + blocks * kNodeLogRowBytes * std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
    offsets.blockKnown = false;  // where the last block starts is not known: the next one is appended
    return offsets;              // the composition log has no fixed rows: it keeps its length
}

// The DATE records that a forward step writes are "DATE MM/DD/YYYY @ days days": the time they
// stepped to, which the days give exactly (the date alone is a calendar day, which the clock's
// months of 30.42 days need not fall on); a record without its days is taken at its date.
bool DateRecordDays(const char* record, double& days)
{
    char keyword[16] = {};
    char date[32] = {};
    double elapsed = 0.0;
    int read = std::sscanf(record, "%15s %31s @ %lf", keyword, date, &elapsed);
    if (read < 3)
        read = std::sscanf(record, "%15s %31s %lf", keyword, date, &elapsed);
    if (read < 2 || std::strcmp(keyword, "DATE") != 0)
        return false;
    days = read == 3 ? elapsed : DateTextToDays(date);
    return true;
}

// Drops the history records of the steps undone: every record after the last DATE record that
// stepped no further than the current time.
void CutHistoryBack()
{
    if (!g_HistoryRecords)
        return;
    // The records go from the first DATE record that stepped past the current time on. The edits
    // between the last DATE record kept and that one were made at the time stepped back to, and
    // the restored state holds them, so their records stay: a replay then reproduces that state.
    const int count = std::clamp(g_HistoryCount, 0, kMaxHistoryRecords);
    int cut = count;
    for (int i = count - 1; i >= 0; --i) {
        char record[kHistoryRecordLength + 1] = {};
        std::memcpy(record, g_HistoryRecords->record[i], kHistoryRecordLength);
        double days = 0.0;
        if (!DateRecordDays(record, days))
            continue;
        if (days <= g_CurrentTime + 0.01)
            break;
        cut = i;
    }
    g_HistoryCount = cut;
}

// Keeps the live-chart rows of the times up to the current one: the row of the time stepped back
// to stays (its state is the one restored), the rows of the steps undone go.
void CutResultRowsBack()
{
    if (!g_ResultRowSteps)
        return;
    const int rows = std::clamp(g_ResultRowCount, 0, kMaxResultRows);
    int kept = 0;
    while (kept < rows && g_ResultRowSteps->days[kept] <= g_CurrentTime)
        ++kept;
    g_ResultRowCount = kept;
}

}  // namespace

std::string RunLogFileName(RunLog log, int level)
{
    switch (log) {
    case RunLog::Well: return "korvane.owl";
    case RunLog::Reservoir: return "korvane.orv";
    case RunLog::Balance: return "korvane.mba";
    case RunLog::Composition: return "korvane.cmp";
    case RunLog::Node: break;
    }
    char name[32];
    std::snprintf(name, sizeof name, "korvane.o%02d", std::clamp(level, 0, 99));
    return name;
}

int OpenRunLogs()
{
    EnsureFolder(g_WorkDir);
    Create(g_wellLog, RunLogFileName(RunLog::Well), kWellLogHeader);
    CreateCompanion(g_wellLog, CumulativeCompanionFileName(RunLog::Well), kWellLogHeaderBytes, kWellLogRowBytes);
    Create(g_reservoirLog, RunLogFileName(RunLog::Reservoir), kReservoirLogHeader);
    CreateCompanion(g_reservoirLog, CumulativeCompanionFileName(RunLog::Reservoir), kReservoirLogHeaderBytes,
                    kReservoirLogRowBytes);
    Create(g_balanceLog, RunLogFileName(RunLog::Balance), kBalanceLogHeader);
    for (int level = 1; level <= kNodeLogFiles; ++level) {
        Create(g_nodeLogs[level], RunLogFileName(RunLog::Node, level), kNodeLogHeader);
        CreateCompanion(g_nodeLogs[level], CumulativeCompanionFileName(RunLog::Node, level), kNodeLogHeaderBytes,
                        kNodeLogRowBytes);
    }
    Create(g_compositionLog, RunLogFileName(RunLog::Composition), {});
    std::fill(std::begin(g_StepNumberStack), std::end(g_StepNumberStack), 0);
    std::fill(std::begin(g_RunLogMarks), std::end(g_RunLogMarks), RunLogOffsets{});
    g_lastBlock = LastBlock{};
    g_lastBlockSource.Forget();
    g_compositionTexts.Clear();
    return 0;
}

void CloseRunLogs()
{
    Close(g_wellLog);
    Close(g_reservoirLog);
    Close(g_balanceLog);
    Close(g_compositionLog);
    for (LogFile& log : g_nodeLogs)
        Close(log);
    g_lastBlock = LastBlock{};
    g_lastBlockSource.Forget();
    g_compositionTexts.Clear();
}

void WriteStepResults(const ModelSnapshot* blocksNow)
{
    if (!g_WellBlock || !g_ReservoirBlock)
        return;
    UpdateCurrentDate(g_CurrentTime);
    const double time = g_CurrentTime;
    const std::string_view date(g_CurrentDateText, strnlen(g_CurrentDateText, sizeof g_CurrentDateText));
    const bool compositions = g_CompositionsOn != 0;
    if (g_lastBlock.known && g_lastBlock.time == g_CurrentTime && g_StepNumber > 0) {
        if (blocksNow ? g_lastBlockSource.Same(time, date, compositions, *blocksNow)
                      : g_lastBlockSource.Same(time, date, compositions))
            return;  // the logs hold the very rows this state gives
        EachLog(g_lastBlock.start, RewindForRewrite);
        --g_StepNumber;
    } else {
        g_lastBlock.start = CurrentRunLogOffsets().end;
    }
    g_lastBlock.known = true;
    g_lastBlock.time = g_CurrentTime;
    ++g_StepNumber;
    const std::string lead = compositions ? CompositionRowLead(time, date) : std::string();
    const std::string_view leadView(lead);

    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w) {
        Queue(g_wellLog, AppendWellLogRow, w, time, date);
        QueueCumulatives(g_wellLog, time, w + 1, g_WellBlock->cumGas[w], g_WellBlock->cumOil[w]);
    }
    if (compositions)
        for (int w = 0; w < wells; ++w)
            Queue(g_compositionLog, AppendCompositionLogRow, leadView, std::string_view("Well"), w,
                  g_WellBlock->name[w], g_compositionTexts.Of(g_WellBlock->composition[w], CompositionSlot(0, w)));

    const int levels = LoggedLevelCount();
    for (int level = 1; level <= levels; ++level) {
        const NodeBlock& block = *g_NodeBlocks[level];
        const int nodes = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int n = 0; n < nodes; ++n) {
            Queue(g_nodeLogs[level], AppendNodeLogRow, level, n, time, date);
            QueueCumulatives(g_nodeLogs[level], time, n + 1, block.cumGas[n], block.cumOil[n]);
            if (compositions)
                Queue(g_compositionLog, AppendCompositionLogRow, leadView, std::string_view("Node"), n, block.name[n],
                      g_compositionTexts.Of(block.composition[n], CompositionSlot(level, n)));
        }
    }

    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r) {
        Queue(g_reservoirLog, AppendReservoirLogRow, r, time, date);
        QueueCumulatives(g_reservoirLog, time, r + 1, g_ReservoirBlock->cumGas[r], g_ReservoirBlock->cumOil[r]);
    }
    for (int level = 1; level <= levels; ++level)
        Queue(g_balanceLog, AppendLevelBalanceRow, level, time, date);

    bool written = true;
    for (LogFile* log : {&g_wellLog, &g_compositionLog, &g_reservoirLog, &g_balanceLog})
        written = Flush(*log) && written;
    for (LogFile& log : g_nodeLogs)
        written = Flush(log) && written;
    // A block the logs did not take whole is written again in full, however little changed.
    if (written)
        g_lastBlockSource.Record(time, date, compositions, NewestStepBackSnapshot());
    else
        g_lastBlockSource.Forget();
}

RunLogOffsets CurrentRunLogOffsets()
{
    RunLogOffsets offsets;
    offsets.valid = true;
    offsets.stepNumber = g_StepNumber;
    RunLogLengths& end = offsets.end;
    end.well = g_wellLog.length;
    end.reservoir = g_reservoirLog.length;
    end.balance = g_balanceLog.length;
    end.composition = g_compositionLog.length;
    for (int level = 1; level <= kNodeLogFiles; ++level)
        end.node[level] = g_nodeLogs[level].length;
    offsets.blockKnown = g_lastBlock.known;
    offsets.blockTime = g_lastBlock.time;
    offsets.blockStart = g_lastBlock.start;
    return offsets;
}

void RestoreRunLogOffsets(const RunLogOffsets& offsets)
{
    if (!offsets.valid)
        return;
    CutBackTo(offsets.end);
    g_lastBlockSource.Forget();  // the block it was recorded for may be gone
    g_StepNumber = offsets.stepNumber;
    g_lastBlock.known = offsets.blockKnown;
    g_lastBlock.time = offsets.blockTime;
    g_lastBlock.start = offsets.blockStart;
}

void PushRunLogMark()
{
    for (int d = kStepBackDepth - 1; d > 0; --d) {
        g_StepNumberStack[d] = g_StepNumberStack[d - 1];
        g_RunLogMarks[d] = g_RunLogMarks[d - 1];
    }
    g_StepNumberStack[0] = g_StepNumber;
    g_RunLogMarks[0] = CurrentRunLogOffsets();
}

int RewindRunLogs()
{
    CutHistoryBack();
    CutResultRowsBack();

    const int s = g_StepNumberStack[0];
    const RunLogOffsets& mark = g_RunLogMarks[0];
    if (!mark.valid && s == 0)
        return 0;  // nothing was pushed: the logs stay as they are
    // A mark taken with the stack entry gives the exact lengths; an entry without one (pushed by
    // a caller that kept no mark) is found by the fixed row lengths.
    RestoreRunLogOffsets(mark.valid && mark.stepNumber == s ? mark : OffsetsOfBlock(s));
    g_StepNumber = s;

    for (int d = 0; d < kStepBackDepth - 1; ++d) {
        g_StepNumberStack[d] = g_StepNumberStack[d + 1];
        g_RunLogMarks[d] = g_RunLogMarks[d + 1];
    }
    g_StepNumberStack[kStepBackDepth - 1] = 0;
    g_RunLogMarks[kStepBackDepth - 1] = RunLogOffsets{};
    return 0;
}
