/*
 * Holds the table of report kinds and looks a kind up in it by its enum value.
 */
#include "reports/text/report_kinds.h"

#include "reports/text/report_walks.h"

#include <algorithm>
#include <iterator>

namespace {

// ReportKindRows gives the dialog the rows in this order, and FindReportKind returns the first row
// whose kind matches.
constexpr ReportKindRow kReportKinds[] = {
    {ReportStandard, "Standard", ReportOn::ChosenSubject, std::nullopt, std::nullopt, false, WriteStandardReport},
    {ReportNglReserve, "NGL Reserve Rpt", ReportOn::Wells, ReportYearly, RunLog::Well, true, WriteReserveReport},
    {ReportLevelBalance, "Material Balance", ReportOn::Level, std::nullopt, RunLog::Balance, false, WriteBalanceReport},
};

}  // namespace

std::span<const ReportKindRow> ReportKindRows() { return kReportKinds; }

const ReportKindRow* FindReportKind(int kind)
{
    const auto* row = std::find_if(std::begin(kReportKinds), std::end(kReportKinds),
                                   [kind](const ReportKindRow& r) { return r.kind == kind; });
    return row == std::end(kReportKinds) ? nullptr : row;
}
