// The level balance report: the balance log's rows of the report level that pass the period
// filter, their values in the log's order, tab-separated as the other reports are (the log pads
// each to its fixed column, which a spreadsheet would take as part of the value).
#include "engine/logs/log_columns.h"
#include "model/util/text_utils.h"
#include "reports/text/report_walks.h"

#include <optional>
#include <string>

namespace {

constexpr std::string_view kHeader =
    " \r\n"
    "Elapsed\tDate\tLevel\tGas Prod\tFuel\tShrinkage\tFlared\tTot Lost\tG Rte Lvng\tBTU\tLiquids\r\n"
    "days\tmm/dd/YYYY\t\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tBBTU\tBBL/D\r\n"
    "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\r\n";

// A row's fields without the blanks that pad them, separated by tabs.
void WriteRowTabbed(ReportWriter& out, std::string_view row)
{
    bool first = true;
    for (const LogColumn& column : kBalanceLogColumns) {
        if (!first)
            out.text("\t");
        out.text(TrimmedText(LogFieldText(row, column)));
        first = false;
    }
    out.text("\r\n");
}

// The date of the level's row in the first block after `block` that holds one; nothing when none
// does.
std::optional<std::string> NextLevelDate(RunLogRows& log, int block, int level)
{
    for (int next = block + 1; next < log.blockCount(); ++next)
        for (std::int64_t i = log.blockBegin(next); i < log.blockEnd(next); ++i) {
            const std::string_view row = log.row(i);
            if (LogFieldNumber(row, kBalanceLogColumns[BalLevel]) == level)
                return TrimmedText(LogFieldText(row, kBalanceLogColumns[BalDate]));
        }
    return std::nullopt;
}

}  // namespace

bool WriteBalanceReport(ReportWriter& out, RunLogRows& log, const ReportRequest& request)
{
    out.text(kHeader);
    for (int block = 0; block < log.blockCount(); ++block) {
        for (std::int64_t i = log.blockBegin(block); i < log.blockEnd(block); ++i) {
            const std::string_view row = log.row(i);
            if (LogFieldNumber(row, kBalanceLogColumns[BalLevel]) != request.level)
                continue;
            const std::string date = TrimmedText(LogFieldText(row, kBalanceLogColumns[BalDate]));
            if (!PassesFrequency(request.frequency, date))
                continue;
            // The row is copied before the look ahead reads over it.
            const std::string kept(row);
            const std::optional<std::string> next =
                request.frequency == ReportEveryStep ? std::nullopt : NextLevelDate(log, block, request.level);
            if (ClosesPeriod(request.frequency, date, next))
                WriteRowTabbed(out, kept);
        }
    }
    return true;  // one walk of the log, with nothing to abort between
}
