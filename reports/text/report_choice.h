#pragma once
// What the report and graph set-up dialogs choose, as one value: the report kind, its period, its
// subject and level, the items picked from the subject's list and, for a graph, the plot items.
// The dialogs show the choice last stored (bounded to the project open now) and store theirs into
// the report selection (report_selection.h, plot_items.h), which the frame's report commands write.
#include <string>
#include <vector>

struct ReportChoice {
    int kind = 0;                // ReportKind
    int frequency = 0;           // ReportFrequency
    int subject = 0;             // ReportSubject
    int level = 1;               // 1-based network level of a node or level balance report
    std::vector<int> items;      // 0-based indexes into the subject's list, in list order
    std::vector<int> plotItems;  // 0-based plot items of the subject (a graph only)
    friend bool operator==(const ReportChoice&, const ReportChoice&) = default;
};

// The names a dialog lists for a subject: every well, every node of `level`, or every reservoir.
std::vector<std::string> ReportEntityNames(int subject, int level);

// The number of plot items the subject offers (19 wells, 23 nodes, 6 reservoirs).
int PlotItemCountOf(int subject);

// The choice the selection globals hold, bounded to the project open now: a kind without a row in
// the table of kinds (report_kinds.h), or a period or subject the dialogs do not offer, becomes
// the first one, a level outside 1..g_LevelCount becomes 1, and items and plot items the subject's
// lists do not hold are left out. A stored selection thus never names a well, node or column of
// another project.
ReportChoice StoredReportChoice();

// Stores the report part of `choice` into the selection globals: kind, period, subject, level
// (which also becomes the current level) and the items (at most kMaxReportItems). The plot item
// labels become the subject's, and plot items chosen before that the subject does not have are
// dropped, so "Update Plot" never asks for a column the report lacks.
void StoreReportChoice(const ReportChoice& choice);

// Stores the whole of `choice`, its plot items (at most kMaxPlotItems) among them.
void StoreGraphChoice(const ReportChoice& choice);
