#pragma once
// The report set-up dialogs' last choice, remembered while the program runs: the graph set-up
// dialog opens with it, and the frame's report command (116) and "Update Plot" (202) write the
// report it asks for. The dialogs store it (report_choice.h); the report generator is handed a
// request (report_request.h) and never reads it. The output path is g_ReportPath
// (model/store/model_state.h).
#include "model/store/capacities.h"
#include "reports/text/report_request.h"

inline constexpr int kMaxReportItems = kMaxNodesPerLevel;  // the most items any subject has

extern int g_ReportKind;                    // ReportKind
extern int g_ReportSubject;                 // ReportSubject of a standard report
extern int g_ReportFrequency;               // ReportFrequency
extern int g_ReportLevel;                   // 1-based level of a node or level balance report
extern int g_ReportItemCount;               // items selected, at most kMaxReportItems
extern int g_ReportItems[kMaxReportItems];  // 0-based indexes, in the order they are written
extern int g_CompactReport;                 // 1: compact form (one header row, more decimals)

// The request the selection makes, as it stands: the generator bounds its items.
ReportRequest SelectedReportRequest();
