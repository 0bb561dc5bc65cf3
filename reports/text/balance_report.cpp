// The level balance report: the balance log's rows of the report level that pass the period
// filter, copied as they stand under the report's own headings.
#include "engine/logs/log_columns.h"
#include "reports/text/report_walks.h"

namespace {

constexpr std::string_view kHeader =
    " \r\n"
    "Elapsed\tDate\tLevel\tGas Prod\tFuel\tShrinkage\tFlared\tTot Lost\tG Rte Lvng\tBTU\tLiquids\r\n"
    "months\tmm/dd/YYYY\t\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tBBTU\tMBO\r\n"
    "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\r\n";

}  // namespace

void WriteBalanceReport(ReportWriter& out, RunLogRows& log, const ReportRequest& request)
{
    out.text(kHeader);
    for (int block = 0; block < log.blockCount(); ++block) {
        for (std::int64_t i = log.blockBegin(block); i < log.blockEnd(block); ++i) {
            const std::string_view row = log.row(i);
            if (LogFieldNumber(row, kBalanceLogColumns[BalLevel]) != request.level)
                continue;
            if (PassesFrequency(request.frequency, LogFieldText(row, kBalanceLogColumns[BalDate])))
                out.text(row);  // the row and its CR LF, as the log holds them
        }
    }
}
