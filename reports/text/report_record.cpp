/*
 * Fills and steps a ReportRecord as the report generator walks one item's log rows. ParseRow reads
 * a row's numeric fields by the log's fixed columns, records each column's decimals, and copies
 * the date and name text. keep copies the current row into previous, so the next row's change is a
 * period figure. resetTotals zeroes only the previous side.
 */
#include "reports/text/report_record.h"

#include "engine/logs/log_columns.h"

#include <algorithm>
#include <array>

// ParseRow skips fields 1 and 3 as the date and the name of every log, so the build fails if any
// log's columns move.
static_assert(WellDate == 1 && NodeDate == 1 && ResDate == 1 && WellName == 3 && NodeName == 3 && ResName == 3);

namespace {

// Reads the numbers of every field but the date and the name (fields 1 and 3 of every log).
template <std::size_t N>
void ParseRow(ReportRecord& record, std::string_view row, const std::array<LogColumn, N>& columns)
{
    static_assert(N <= kReportRecordFields);
    constexpr int kDate = 1;
    constexpr int kName = 3;
    for (std::size_t field = 0; field < N; ++field) {
        if (field == kDate || field == kName)
            continue;
        // A field with no number keeps both its value and its decimals, so a blank column carries
        // the last row's figure forward.
        if (const std::optional<double> value = LogFieldNumber(row, columns[field])) {
            record.current[field] = *value;
            record.currentKnown[field] = columns[field].precision;
        }
    }
    if (const std::string_view date = LogFieldText(row, columns[kDate]); !date.empty())
        record.currentDate = date;
    if (const std::string_view name = LogFieldText(row, columns[kName]); !name.empty())
        record.currentName = name;
}

}  // namespace

void ReportRecord::reset()
{
    std::fill(std::begin(previous), std::end(previous), 0.0);
    std::fill(std::begin(current), std::end(current), 0.0);
    // A 0 no row has set is exact.
    std::fill(std::begin(previousKnown), std::end(previousKnown), kFullyKnown);
    std::fill(std::begin(currentKnown), std::end(currentKnown), kFullyKnown);
    previousDate.clear();
    currentDate.clear();
    previousName.clear();
    currentName.clear();
}

void ReportRecord::keep()
{
    std::copy(std::begin(current), std::end(current), std::begin(previous));
    std::copy(std::begin(currentKnown), std::end(currentKnown), std::begin(previousKnown));
    previousDate = currentDate;
    previousName = currentName;
}

void ReportRecord::resetTotals()
{
    std::fill(std::begin(previous), std::end(previous), 0.0);
    std::fill(std::begin(previousKnown), std::end(previousKnown), kFullyKnown);
}

// For a field read from a column with 1 decimal, decimals(field, 3) gives 1; changeDecimals also
// takes the previous end's count into the minimum.
int ReportRecord::decimals(int field, int wanted) const { return std::min(wanted, currentKnown[field]); }

int ReportRecord::changeDecimals(int field, int wanted) const
{
    return std::min({wanted, currentKnown[field], previousKnown[field]});
}

void ParseWellLogRow(ReportRecord& record, std::string_view row) { ParseRow(record, row, kWellLogColumns); }

void ParseNodeLogRow(ReportRecord& record, std::string_view row) { ParseRow(record, row, kNodeLogColumns); }

void ParseReservoirLogRow(ReportRecord& record, std::string_view row) { ParseRow(record, row, kReservoirLogColumns); }
