#pragma once
// The three kinds of text report, each written from its opened run log. Internal to the report
// generator (text_report.cpp); the tests reach them through CreateTextReport.
#include "reports/text/report_writer.h"
#include "reports/text/run_log_rows.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The selection of one report, taken from the selection globals when the report starts.
struct ReportRequest {
    int kind = 0;
    int subject = 0;
    int frequency = 0;
    int level = 1;
    bool compact = false;
    std::vector<int> items;  // 1-based item numbers, bounded by the counts in use
};

// Whether a row dated `date` ("MM/DD/YYYY") passes the period filter of `frequency`.
bool PassesFrequency(int frequency, std::string_view date);

// Whether an item's row dated `date` is written under `frequency`: it passes the filter and, for
// quarters and years, it is the last row of its period. The filter knows the month alone, so with
// steps of days or weeks every row of a quarter's last month passes it; only the one whose next
// row (`nextDate`, nothing after the last row) falls in another month closes the period.
bool ClosesPeriod(int frequency, std::string_view date, std::optional<std::string_view> nextDate);

// The date (in `date`'s column) of the first row of item `item` after block `block`; nothing when
// the log holds none. It may read over the row last taken from the log.
std::optional<std::string> NextItemDate(RunLogRows& log, int block, int item, const LogColumn& date);

// Puts the model's cumulatives of item `item`'s row in block `block`, which `record` holds parsed,
// into its fields `gasField` and `oilField`, from the log's companion where it holds that row: the
// log's columns round them, and a period taken between two rounded cumulatives is off by up to a
// whole unit of the column.
struct ReportRecord;
void TakeModelCumulatives(ReportRecord& record, RunLogRows& log, int block, int item, int gasField, int oilField);

// Shows the item's progress line; true when the user has asked to stop.
bool ItemDone(std::string_view name);

// Each returns false when the user aborted between items.
bool WriteStandardReport(ReportWriter& out, RunLogRows& log, const ReportRequest& request);
bool WriteReserveReport(ReportWriter& out, RunLogRows& log, const ReportRequest& request);
void WriteBalanceReport(ReportWriter& out, RunLogRows& log, const ReportRequest& request);
