#pragma once
// The cumulatives of the well, node and reservoir logs as the model holds them. The logs round
// them to their columns (a well's gas to whole MMscf), and a period figure taken as the difference
// of two rounded cumulatives is off by up to a whole unit; the logs' rows keep their fixed layout
// for the programs that read them, so each of these logs has a binary companion beside it:
//   "korvane.owc"            beside "korvane.owl"
//   "korvane.c01".."c20"     beside "korvane.o01".."o20"
//   "korvane.orc"            beside "korvane.orv"
// A companion holds one CumulativeRecord per row of its log, in the log's order and with nothing
// for the header, so record k stands beside the log's row k: the record of the row at byte offset
// `o` of the log starts at CompanionOffset(o, ...). The run writes, cuts back and rewrites both
// together; a companion never holds a record for a row its log does not hold whole.
#include "engine/logs/run_logs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Native doubles, as the run that wrote them holds them; the reader checks each record against its
// row (the item and the time), so a record that does not belong to the row is never used.
struct CumulativeRecord {
    double time = 0.0;    // days, as the row's time
    double item = 0.0;    // the row's item number (1-based)
    double gasCum = 0.0;  // MMscf
    double oilCum = 0.0;  // bbl
};
inline constexpr int kCumulativeRecordBytes = 32;
static_assert(sizeof(CumulativeRecord) == kCumulativeRecordBytes);

// Whether a log has a companion: the well, node and reservoir logs.
bool HasCumulativeCompanion(RunLog log);
// The companion's file name ("korvane.owc", "korvane.orc", "korvane.c01" for level 1); empty for a
// log without one.
std::string CumulativeCompanionFileName(RunLog log, int level = 0);

// Whether a file name is one of the companions'.
bool IsCumulativeCompanionFileName(std::string_view name);

// The companion's byte length that matches a log of `logBytes` bytes: one record per whole row.
std::int64_t CompanionOffset(std::int64_t logBytes, int headerBytes, int rowBytes);

// Appends a record's bytes to `out`.
void AppendCumulativeRecord(std::string& out, double time, int item, double gasCum, double oilCum);

// Whether `record` is the one of a log row of item `item` at logged time `loggedTime` (the log
// keeps three decimals of the time).
bool RecordBelongsToRow(const CumulativeRecord& record, int item, double loggedTime);
