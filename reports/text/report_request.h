#pragma once
// One text report as its caller asks for it: the kind, the subject, period and level, the items and
// the form. The frame makes one of the report set-up dialogs' last choice (report_selection.h) or
// of every item of a subject for the result dumps; the report generator (text_report.h) writes it.
#include <vector>

enum ReportKind : int {
    ReportStandard = 0,      // one subject's items, row by row
    ReportNglReserve = 1,    // wells, by year ends, with the reserve allocation fractions
    ReportLevelBalance = 2,  // the gas balance of one level
};

enum ReportSubject : int {
    ReportWells = 0,
    ReportNodes = 1,  // the nodes of the request's level
    ReportReservoirs = 2,
};

// Months between the rows written; any other value lets no row through the period filter.
enum ReportFrequency : int {
    ReportEveryStep = 0,
    ReportQuarterly = 3,
    ReportYearly = 12,
};

struct ReportRequest {
    int kind = ReportStandard;        // ReportKind; a kind the generator does not know writes an empty file
    int subject = ReportWells;        // ReportSubject of a standard report
    int frequency = ReportEveryStep;  // ReportFrequency
    int level = 1;                    // 1-based level of a node or level balance report
    std::vector<int> items;           // 0-based indexes, in the order they are written
    bool compact = false;             // the compact form: one header row, more decimals
    // The cumulatives and period figures of wells and reservoirs to three decimals in the full form
    // too, where the model's record holds them: the form the result chart and the result dumps
    // read, where a well's whole MMscf would show 0.2 MMscf a day as 0.
    bool fineCumulatives = false;
    friend bool operator==(const ReportRequest&, const ReportRequest&) = default;
};

// The request as the result chart's work file and the result dumps take it: the full form, whose
// dash rows the chart's loader finds each item's rows under, with the fine cumulatives.
inline ReportRequest ImportableReportRequest(ReportRequest request)
{
    request.compact = false;
    request.fineCumulatives = true;
    return request;
}
