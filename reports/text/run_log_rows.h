#pragma once
// A run log as the reports read it: one header line, then rows of one fixed length in blocks, one
// block per step written, each block holding one row per item in item order and starting with
// item 1. The log is read whole into memory; when that memory cannot be had, rows are read from
// the file one at a time. A log that breaks this layout (cut short, a damaged row) is found when it
// is opened and reported once; the report then covers the steps read in full.
#include "engine/logs/cumulative_companions.h"
#include "engine/logs/log_columns.h"
#include "engine/logs/run_logs.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bytes a log may take in memory; 0: no limit. A larger log is read row by row from its file, as
// when the memory cannot be had (tests lower it to take that road).
extern std::size_t g_ReportLogBufferLimit;

class RunLogRows {
public:
    RunLogRows() = default;
    ~RunLogRows();
    RunLogRows(const RunLogRows&) = delete;
    RunLogRows& operator=(const RunLogRows&) = delete;

    // Opens a log of g_WorkDir (level 1..20 for a node log) and finds its blocks; false, after its
    // message, when the log cannot be read at all.
    bool open(RunLog log, int level = 0);

    // Whole blocks held, at most g_StepNumber (rows of steps undone are not read).
    int blockCount() const { return static_cast<int>(m_blockStarts.size()); }
    // The row of item `item` (1-based) in block `block` (0-based); empty when the block holds none.
    std::string_view itemRow(int block, int item);
    // Rows of a block, [begin, end) in row indexes, and one row by index.
    std::int64_t blockBegin(int block) const { return m_blockStarts[static_cast<std::size_t>(block)]; }
    std::int64_t blockEnd(int block) const;
    std::string_view row(std::int64_t index);

    // True while the log is in memory (false: rows come from the file).
    bool inMemory() const { return m_data != nullptr; }
    // The log's bytes.
    std::int64_t size() const { return m_size; }

    // The model's cumulatives of item `item`'s row in block `block`, from the log's companion;
    // nothing when the log has none or it holds no record of that row (the row's rounded columns
    // are then all there is).
    std::optional<CumulativeRecord> cumulatives(int block, int item);
    const std::string& fileName() const { return m_name; }
    // What keeps the log from holding every step written ("the run log korvane.owl is damaged
    // after step 3"), as its message said; empty when it holds them all.
    const std::string& damage() const { return m_damage; }

private:
    bool load();
    void openCompanion(RunLog log, int level);
    void findBlocks();
    int itemNumber(std::string_view row) const;

    std::string m_name;
    int m_fd = -1;
    int m_headerBytes = 0;
    int m_rowBytes = 0;
    LogColumn m_number;
    std::int64_t m_size = 0;
    std::int64_t m_rowCount = 0;  // whole, well-formed rows
    bool m_damaged = false;       // a row or the header breaks the layout
    std::string m_damage;
    std::unique_ptr<char[]> m_data;
    std::string m_row;  // the row last read from the file
    std::vector<std::int64_t> m_blockStarts;
    int m_companionFd = -1;
    std::int64_t m_companionRecords = 0;
    std::vector<CumulativeRecord> m_companion;  // the companion in memory, when the log is
    LogColumn m_time;
};
