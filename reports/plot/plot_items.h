#pragma once
// The plot items of the graph set-up dialog: for each report subject, the labels of the columns
// of its text report that a result chart can draw. Plot item i is report column i + 2, the
// columns after the date and the name. The graph dialog writes the report of the chosen items to
// the plot work file; the chart loader reads each chosen item's value from every report line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxPlotItems = 23;
inline constexpr int kPlotItemLabelChars = 21;  // 20 characters and the terminator
inline constexpr int kWellPlotItems = 19;
inline constexpr int kNodePlotItems = 23;
inline constexpr int kReservoirPlotItems = 6;

// The labels of the subject last set, and their count.
extern char g_PlotItemLabels[kMaxPlotItems][kPlotItemLabelChars];
extern int g_PlotItemCount;
// The plot items chosen for the result chart, in the order drawn, and their count (set by the
// graph set-up dialog, read by the chart loader).
extern int g_PlotColumns[kMaxPlotItems];
extern int g_PlotColumnCount;

// Copy the subject's labels into g_PlotItemLabels and set g_PlotItemCount (19, 23 or 6).
void SetWellPlotItems();
void SetNodePlotItems();
void SetReservoirPlotItems();

// The labels of a subject's plot items (0 wells, 1 nodes, 2 reservoirs; none for another value),
// in list order, leaving g_PlotItemLabels as it is.
std::vector<std::string_view> PlotItemLabelsOf(int subject);

// The y axis title of a chart of the plot item labelled `label`: the label, with its unit where the
// label has none ("Reservoir Pressure (psig)") and the cut words of a pressure label written out.
std::string PlotItemAxisTitle(std::string_view label);

// The report column (0-based, tab-separated) of plot item `item`.
constexpr int PlotItemColumn(int item) { return item + 2; }

// The index just past field n + 1 (0-based) of `line`, fields being separated by runs of blanks
// and tabs; the line's length when it has fewer fields. A line beginning with blanks counts an
// empty first field.
int FindFieldEnd(int n, std::string_view line);

// Field `index` (0-based) of a report line split on its tabs, blanks trimmed; empty when the line
// has fewer fields. A name holding blanks is one field.
std::string_view ReportField(std::string_view line, int index);

// The number in plot item `item`'s column of a report line; nothing when the column holds no
// number (a name column, a heading, a short line).
std::optional<double> PlotItemValue(std::string_view line, int item);

// The plot work file in the work folder (g_WorkDir).
inline constexpr std::string_view kPlotWorkFileName = "scratch";
std::string PlotWorkFilePath();
