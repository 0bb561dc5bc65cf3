#include "reports/text/run_log_rows.h"

#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

std::size_t g_ReportLogBufferLimit = 0;

namespace {

constexpr std::string_view kWarningCaption = "Korvane Warning";
constexpr std::string_view kNoMemoryText =
    "Not enough Memory to run fast report generator\nReports will be created using FILE I/O\n"
    "Try closing some applications to free memory\n";

struct LogShape {
    int headerBytes;
    int rowBytes;
    LogColumn time;
    LogColumn number;
    int itemCount;  // items of a block now
};

bool ShapeOf(RunLog log, int level, LogShape& shape)
{
    switch (log) {
    case RunLog::Well:
        shape = {kWellLogHeaderBytes, kWellLogRowBytes, kWellLogColumns[WellTime], kWellLogColumns[WellNumber],
                 g_WellCount};
        return true;
    case RunLog::Node:
        shape = {kNodeLogHeaderBytes, kNodeLogRowBytes, kNodeLogColumns[NodeTime], kNodeLogColumns[NodeNumber],
                 level >= 1 && level < kLevelSlots ? g_NodeCounts[level] : 0};
        return true;
    case RunLog::Reservoir:
        shape = {kReservoirLogHeaderBytes, kReservoirLogRowBytes, kReservoirLogColumns[ResTime],
                 kReservoirLogColumns[ResNumber], g_ReservoirCount};
        return true;
    case RunLog::Balance:
        shape = {kBalanceLogHeaderBytes, kBalanceLogRowBytes, kBalanceLogColumns[BalTime], kBalanceLogColumns[BalLevel],
                 g_LevelCount};
        return true;
    case RunLog::Composition: break;  // rows of no fixed length: not read by the reports
    }
    return false;
}

void Warn(const std::string& text) { ShowMessageBox(text, kWarningCaption, BoxOk | BoxIconWarning); }

bool ReadAll(int fd, char* data, std::int64_t size, std::int64_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, data + got, static_cast<std::size_t>(size - got), got);
        if (n <= 0)
            return false;
        got += n;
    }
    return true;
}

}  // namespace

RunLogRows::~RunLogRows()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_companionFd >= 0)
        ::close(m_companionFd);
}

bool RunLogRows::open(RunLog log, int level)
{
    LogShape shape{};
    if (!ShapeOf(log, level, shape))
        return false;
    m_name = RunLogFileName(log, level);
    m_headerBytes = shape.headerBytes;
    m_rowBytes = shape.rowBytes;
    m_number = shape.number;
    m_time = shape.time;
    m_fd = ::open(JoinPath(g_WorkDir, m_name).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0) {
        if (g_StepNumber > 0) {
            m_damage = FormatText("the run log %s cannot be read", m_name.c_str());
            Warn(FormatText("The run log %s cannot be read.\n", m_name.c_str()));
        }
        return false;
    }
    m_size = info.st_size;
    if (!load())
        Warn(std::string(kNoMemoryText));
    findBlocks();
    openCompanion(log, level);

    // A last block shorter than the one before it holds part of a step: the log was cut inside it.
    bool damaged = m_damaged;
    const int blocks = blockCount();
    if (blocks > 0) {
        const std::int64_t last = blockEnd(blocks - 1) - blockBegin(blocks - 1);
        const std::int64_t whole = blocks > 1 ? blockEnd(blocks - 2) - blockBegin(blocks - 2) : shape.itemCount;
        if (last < whole) {
            m_rowCount = blockBegin(blocks - 1);
            m_blockStarts.pop_back();
            damaged = true;
        }
    }
    if (g_StepNumber <= 0)
        return true;
    if (damaged) {
        m_damage = FormatText("the run log %s is damaged after step %d", m_name.c_str(), blockCount());
        Warn(FormatText("The run log %s is damaged after step %d:\nthe report covers the steps before it.\n",
                        m_name.c_str(), blockCount()));
    } else if (blockCount() < g_StepNumber) {
        m_damage =
            FormatText("the run log %s holds %d of the %d steps written", m_name.c_str(), blockCount(), g_StepNumber);
        Warn(FormatText("The run log %s holds %d of the %d steps written:\nthe report covers the steps it holds.\n",
                        m_name.c_str(), blockCount(), g_StepNumber));
    }
    return true;
}

bool RunLogRows::load()
{
    if (g_ReportLogBufferLimit != 0 && static_cast<std::uint64_t>(m_size) > g_ReportLogBufferLimit)
        return false;
    try {
        m_data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(std::max<std::int64_t>(m_size, 1)));
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::int64_t got = 0;
    ReadAll(m_fd, m_data.get(), m_size, got);
    m_size = got;  // a failed read leaves a short log, found as such below
    return true;
}

void RunLogRows::openCompanion(RunLog log, int level)
{
    if (!HasCumulativeCompanion(log))
        return;
    m_companionFd = ::open(JoinPath(g_WorkDir, CumulativeCompanionFileName(log, level)).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (m_companionFd < 0 || ::fstat(m_companionFd, &info) != 0)
        return;  // a run whose companion is missing: the log's own columns serve
    m_companionRecords = info.st_size / kCumulativeRecordBytes;
    if (!inMemory())
        return;  // the log is read from its file: so is the companion
    try {
        m_companion.resize(static_cast<std::size_t>(m_companionRecords));
    } catch (const std::bad_alloc&) {
        return;
    }
    std::int64_t got = 0;
    ReadAll(m_companionFd, reinterpret_cast<char*>(m_companion.data()), m_companionRecords * kCumulativeRecordBytes,
            got);
    m_companionRecords = got / kCumulativeRecordBytes;
    m_companion.resize(static_cast<std::size_t>(m_companionRecords));
}

std::optional<CumulativeRecord> RunLogRows::cumulatives(int block, int item)
{
    if (m_companionFd < 0 || block < 0 || block >= blockCount())
        return std::nullopt;
    const std::int64_t index = blockBegin(block) + item - 1;
    if (item < 1 || index >= blockEnd(block) || index >= m_companionRecords)
        return std::nullopt;
    CumulativeRecord record;
    if (!m_companion.empty()) {
        record = m_companion[static_cast<std::size_t>(index)];
    } else if (::pread(m_companionFd, &record, sizeof record, index * kCumulativeRecordBytes)
               != static_cast<ssize_t>(sizeof record)) {
        return std::nullopt;
    }
    const std::string_view r = row(index);
    const std::optional<double> time = LogFieldNumber(r, m_time);
    if (!time || !RecordBelongsToRow(record, item, *time))
        return std::nullopt;
    return record;
}

void RunLogRows::findBlocks()
{
    m_blockStarts.clear();
    m_rowCount = 0;
    m_damaged = true;
    const std::string_view header = row(-1);
    if (header.size() != static_cast<std::size_t>(m_headerBytes) || header.back() != '\n')
        return;
    const std::int64_t rows = (m_size - m_headerBytes) / m_rowBytes;
    const int limit = std::max(g_StepNumber, 0);
    for (std::int64_t i = 0; i < rows; ++i) {
        const std::string_view r = row(i);
        if (r.size() != static_cast<std::size_t>(m_rowBytes) || r[r.size() - 2] != '\r' || r.back() != '\n')
            return;
        if (itemNumber(r) == 1) {
            if (blockCount() == limit) {
                m_damaged = false;
                return;  // rows beyond the steps written belong to no step
            }
            m_blockStarts.push_back(i);
        } else if (m_blockStarts.empty()) {
            return;  // a log begins with item 1
        }
        m_rowCount = i + 1;
    }
    m_damaged = m_headerBytes + rows * m_rowBytes != m_size;  // a part row at the end
}

std::int64_t RunLogRows::blockEnd(int block) const
{
    return block + 1 < blockCount() ? m_blockStarts[static_cast<std::size_t>(block) + 1] : m_rowCount;
}

std::string_view RunLogRows::row(std::int64_t index)
{
    // Index -1 is the header line.
    const std::int64_t offset = index < 0 ? 0 : m_headerBytes + index * m_rowBytes;
    const std::int64_t length = index < 0 ? m_headerBytes : m_rowBytes;
    if (offset + length > m_size)
        return {};
    if (m_data)
        return std::string_view(m_data.get() + offset, static_cast<std::size_t>(length));
    m_row.resize(static_cast<std::size_t>(length));
    const ssize_t n = ::pread(m_fd, m_row.data(), m_row.size(), offset);
    return n == length ? std::string_view(m_row) : std::string_view();
}

std::string_view RunLogRows::itemRow(int block, int item)
{
    const std::int64_t index = blockBegin(block) + item - 1;
    if (item < 1 || index >= blockEnd(block))
        return {};
    const std::string_view r = row(index);
    const int number = itemNumber(r);
    // A number too wide for its field reads as none; any other must be the item's.
    return number > 0 && number != item ? std::string_view() : r;
}

int RunLogRows::itemNumber(std::string_view r) const
{
    const std::optional<double> number = LogFieldNumber(r, m_number);
    return number ? static_cast<int>(*number) : -1;
}
