#pragma once
// What the next text report writes. The report and graph set-up dialogs set these before calling
// CreateTextReport (text_report.h); the report generator only reads them. The output path is
// g_ReportPath (model/store/model_state.h).
#include "model/store/capacities.h"

enum ReportKind : int {
    ReportStandard = 0,      // one subject's items, row by row
    ReportNglReserve = 1,    // wells, by year ends, with the reserve allocation fractions
    ReportLevelBalance = 2,  // the gas balance of one level
};

enum ReportSubject : int {
    ReportWells = 0,
    ReportNodes = 1,  // the nodes of g_ReportLevel
    ReportReservoirs = 2,
};

// Months between the rows written; any other value lets no row through the period filter.
enum ReportFrequency : int {
    ReportEveryStep = 0,
    ReportQuarterly = 3,
    ReportYearly = 12,
};

inline constexpr int kMaxReportItems = kMaxNodesPerLevel;  // the most items any subject has

extern int g_ReportKind;                    // ReportKind; any other value writes an empty file
extern int g_ReportSubject;                 // ReportSubject of a standard report
extern int g_ReportFrequency;               // ReportFrequency
extern int g_ReportLevel;                   // 1-based level of a node or level balance report
extern int g_ReportItemCount;               // items selected, at most kMaxReportItems
extern int g_ReportItems[kMaxReportItems];  // 0-based indexes, in the order they are written
extern int g_CompactReport;                 // 1: compact form (one header row, more decimals)
