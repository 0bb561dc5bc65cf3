#pragma once
// The text report generator: turns the run logs the forecast appends at every step into one
// tab-delimited report for a spreadsheet, as a request (report_request.h) asks:
// - a standard report of wells, of the nodes of a level or of reservoirs, one row per item and
//   period (every step, quarter ends or year ends), with the period production of each row;
// - an NGL reserve report of wells by year ends, split by the reserve allocation fractions;
// - the level balance of one level.
// The kinds are the rows of report_kinds.h. The frame calls it for the report set-up dialog's
// choice, for "Update Plot" and the graph set-up dialog (writing to the plot work file,
// plot_items.h, and charting what it holds) and for the result dumps.
#include "reports/text/report_request.h"

#include <string>

inline constexpr int kReportWritten = 0;      // written, or ended after a reported failure
inline constexpr int kReportNotCreated = -1;  // the output file could not be created
inline constexpr int kReportAborted = 1;      // the user pressed Abort; the file holds the items done
inline constexpr int kReportIncomplete = 2;   // the file could not be written whole (said in a message)

// Writes the report `request` asks for to `path`. Shows the wait cursor and a progress dialog that
// can be aborted between items; a short or damaged run log is reported with a message and the
// report covers the steps read in full. An item index outside its subject's count is taken as the
// first item. `logDamage`, when given, receives what kept the log from giving every step written
// (empty when nothing did): a report written from part of a run is still kReportWritten.
int CreateTextReport(const ReportRequest& request, const std::string& path, std::string* logDamage = nullptr);
