#pragma once
// The kinds of text report, one row each: the name the report set-up dialog gives it, what it is
// written of and by, which run log it reads and what writes it. The dialog, the stored choice and
// the generator all read this table; a kind without a row writes an empty file.
#include "engine/logs/run_logs.h"
#include "reports/text/report_request.h"

#include <optional>
#include <span>
#include <string_view>

class ReportWriter;
class RunLogRows;

// What a report is written of.
enum class ReportOn {
    ChosenSubject,  // the items the user picks of wells, the nodes of a level, or reservoirs
    Wells,          // the wells the user picks
    Level,          // one whole level of the network
};

// Writes the report of `request` from its opened log; false when the user aborted between items.
// The request's item indexes lie within the counts in use (the generator bounds them first).
using ReportKindWriter = bool (*)(ReportWriter& out, RunLogRows& log, const ReportRequest& request);

struct ReportKindRow {
    ReportKind kind;
    std::string_view title;  // the report set-up dialog's radio
    ReportOn on;
    std::optional<int> frequency;  // the ReportFrequency it is always written by; nothing: the request's
    std::optional<RunLog> log;     // the log it reads; nothing: its subject's
    bool usesAllocationFactors;    // the reserve allocation factors (the dialog's "Alloc Factors")
    ReportKindWriter write;
};

// Every kind, in the order the dialog lists them.
std::span<const ReportKindRow> ReportKindRows();

// The row of `kind`; nothing for a kind the table does not hold.
const ReportKindRow* FindReportKind(int kind);

// Whether the user picks the items of `row` (a level's report takes the whole level).
inline bool TakesItems(const ReportKindRow& row) { return row.on != ReportOn::Level; }

// The subject whose items a request of `row` names: the request's, or the wells (a level's report
// reads no items: its request's are bounded as wells' and left alone).
inline int ItemSubjectOf(const ReportKindRow& row, const ReportRequest& request)
{
    return row.on == ReportOn::ChosenSubject ? request.subject : ReportWells;
}

// The subject a report of `row` is fixed to; nothing when the user chooses it or it has none.
inline std::optional<int> FixedSubjectOf(const ReportKindRow& row)
{
    return row.on == ReportOn::Wells ? std::optional<int>(ReportWells) : std::nullopt;
}

// Whether the report is of one level: the level's own report, or a report of a level's nodes.
inline bool TakesLevel(const ReportKindRow& row, int subject)
{
    return row.on == ReportOn::Level || (row.on == ReportOn::ChosenSubject && subject == ReportNodes);
}
