/*
 * Holds the plot item labels of each report subject, the selection globals shared by the graph
 * set-up dialog and the chart loader, and the readers that take values out of report lines.
 * SetWellPlotItems and its two siblings copy one subject's table into g_PlotItemLabels and
 * g_PlotItemCount. PlotItemLabelsOf only views a table and leaves that state alone. ReportField
 * splits a report line on tabs, and PlotItemValue parses the number in plot item i's column, i +
 * 2, from it; FindFieldEnd instead counts runs of blanks and tabs.
 */
#include "reports/plot/plot_items.h"

#include "model/store/setting_values.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

// SetLabels clears every row, so the rows past g_PlotItemCount hold empty strings.
char g_PlotItemLabels[kMaxPlotItems][kPlotItemLabelChars] = {};
int g_PlotItemCount = 0;
int g_PlotColumns[kMaxPlotItems] = {};
int g_PlotColumnCount = 0;

namespace {

// Entry i of each table is plot item i, which PlotItemValue reads from report column i + 2.
constexpr std::array<std::string_view, kWellPlotItems> kWellLabels = {
    "Period Gas prod MM",  "Period Oil prod MB", "Cumulative Gas MM", "Cumulative Oil MB",  "Number of Wells",
    "Gas Dlvrblty MM/D",   "Gas Rate MM/D",      "Gas Cut Back MM/D", "Well Delivery Pres", "% deliverability",
    "Maximum Gas Rate /D", "Reservoir Name",     "Downstrm Node",     "Priority",           "Well Number",
    "Period BTU",          "C3Yld (bbl/mm)",     "C4Yld (bbl/mm)",    "Shrinkage (%)",
};

constexpr std::array<std::string_view, kNodePlotItems> kNodeLabels = {
    "Period Gas prod MM", "Period Oil prod MB",  "Cumulative Gas MM",   "Cumulative Oil MB",  "Gas Rate MM/D",
    "Oil Rate MB/D",      "Gas Dlvrblty MM/D",   "Maximum Gas Rate /D", "Downstrm Node",      "Priority",
    "BTU Rate MBTU/Day",  "BTU Content BTU/SCF", "BTU Cum Pro BBTU",    "Period CO2 prod MM", "Recycle Gas MM/D",
    "Gas Entering Node ", "Gas losses MM/D",     "Period C3 pro MB",    "Period C4 pro MB",   "Period Residue MM",
    "Node Inlet Press",   "Node Outlet Pres",    "HP Used (HP)",
};

constexpr std::array<std::string_view, kReservoirPlotItems> kReservoirLabels = {
    "Period Gas prod MM", "Reservoir Pressure", "Cumulative Recovery", "Recovery %", "OGIP MMSCF", "Reservoir Number",
};

template <std::size_t N>
void SetLabels(const std::array<std::string_view, N>& labels)
{
    // This keeps any table within the kMaxPlotItems rows of g_PlotItemLabels; the node table, at
    // 23, fills them all.
    static_assert(N <= kMaxPlotItems);
    // Clearing first means that after switching from nodes (23) to reservoirs (6), rows 6..22 are
    // empty instead of keeping node labels.
    for (auto& slot : g_PlotItemLabels)
        slot[0] = '\0';
    for (std::size_t i = 0; i < N; ++i)
        CopyName(g_PlotItemLabels[i], kPlotItemLabelChars, labels[i]);
    g_PlotItemCount = static_cast<int>(N);
}

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string_view> PlotItemLabelsOf(int subject)
{
    switch (subject) {
    // The views point at string literals, so the returned vector stays valid after the call.
    case 0: return {kWellLabels.begin(), kWellLabels.end()};
    case 1: return {kNodeLabels.begin(), kNodeLabels.end()};
    case 2: return {kReservoirLabels.begin(), kReservoirLabels.end()};
    default: return {};
    }
}

std::string PlotItemAxisTitle(std::string_view label)
{
    // The report's columns are 20 characters wide and name their pressures without a unit; a chart's
    // axis has the room to say it.
    static constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
        {"Reservoir Pressure", "Reservoir Pressure (psig)"},
        {"Well Delivery Pres", "Well Delivery Pressure (psig)"},
        {"Node Inlet Press", "Node Inlet Pressure (psig)"},
        {"Node Outlet Pres", "Node Outlet Pressure (psig)"},
    };
    // Matching is exact, so any label not in the list, such as "Gas Entering Node " with its
    // trailing blank, is returned unchanged.
    for (const auto& [shown, title] : kTitles)
        if (label == shown)
            return std::string(title);
    return std::string(label);
}

void SetWellPlotItems() { SetLabels(kWellLabels); }

void SetNodePlotItems() { SetLabels(kNodeLabels); }

void SetReservoirPlotItems() { SetLabels(kReservoirLabels); }

int FindFieldEnd(int n, std::string_view line)
{
    std::size_t at = 0;
    const int passes = n + 2;
    // Each pass skips one field and then the separators after it, and the last pass stops at a
    // field's end. For n = 0 and "ab cd ef", pass 1 stops at 2 and skips to 3, and pass 2 stops at
    // 5, the end of "cd".
    for (int pass = 1; pass <= passes; ++pass) {
        while (at < line.size() && !IsSeparator(line[at]))
            ++at;
        // Stopping when the line runs out gives its length for a line with too few fields.
        if (pass == passes || at >= line.size())
            break;
        while (at < line.size() && IsSeparator(line[at]))
            ++at;
    }
    return static_cast<int>(at);
}

std::string_view ReportField(std::string_view line, int index)
{
    if (index < 0)
        return {};
    // Dropping the CR and LF first lets the last field of a line read with its line end still
    // parse as a number.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    std::size_t start = 0;
    // Each step passes one tab; a blank is no separator here, so a name with blanks stays one
    // field.
    for (int i = 0; i < index; ++i) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos)
            return {};
        start = tab + 1;
    }
    const std::size_t end = line.find('\t', start);
    // When no tab follows, npos as the length takes the field to the line's end.
    std::string_view field = line.substr(start, end == std::string_view::npos ? end : end - start);
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return field;
}

std::optional<double> PlotItemValue(std::string_view line, int item)
{
    // Item 0 reads field 2, the first field after the date and the name.
    const std::string_view field = ReportField(line, PlotItemColumn(item));
    double value = 0.0;
    // The whole field must be consumed, so a trimmed "12.5 MM" or a heading such as "Gas Rate
    // MM/D" yields nothing.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// The path is built from g_WorkDir on each call, so it follows a changed work folder.
std::string PlotWorkFilePath() { return JoinPath(g_WorkDir, kPlotWorkFileName); }
