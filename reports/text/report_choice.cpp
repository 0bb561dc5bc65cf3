/*
 * Converts between the report selection globals and a ReportChoice value. StoredReportChoice reads
 * the globals and bounds each part to the project open now. StoreReportChoice writes the report
 * part back, moves the current level, and then re-bounds and relabels the plot items for the
 * subject. StoreGraphChoice stores the report part first and then puts the choice's own plot items
 * in their place. Items and plot items pass through Bounded, which sorts them and drops repeats
 * and indexes out of range.
 */
#include "reports/text/report_choice.h"

#include "model/store/model_state.h"
#include "reports/plot/plot_items.h"
#include "reports/text/item_names.h"
#include "reports/text/report_kinds.h"
#include "reports/text/report_selection.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

std::optional<std::string_view> EntityName(int subject, int level, int index)
{
    switch (subject) {
    case ReportWells: return WellNameOf(index);
    case ReportNodes: return NodeNameOf(level, index);
    case ReportReservoirs: return ReservoirNameOf(index);
    default: return std::nullopt;
    }
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The indexes of `stored` that lie in 0..count-1, each once, in list order.
std::vector<int> Bounded(const int* stored, int storedCount, int count)
{
    std::vector<int> kept;
    for (int i = 0; i < storedCount; ++i)
        if (stored[i] >= 0 && stored[i] < count)
            kept.push_back(stored[i]);
    // std::unique drops only adjacent repeats, so the list is sorted first. With count 5, {4, 1,
    // 4, 9} becomes {1, 4}.
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

}  // namespace

std::vector<std::string> ReportEntityNames(int subject, int level)
{
    std::vector<std::string> names;
    const int count = ReportEntityCount(subject, level);
    for (int i = 0; i < count; ++i)
        names.emplace_back(EntityName(subject, level, i).value_or(""));
    return names;
}

int PlotItemCountOf(int subject) { return static_cast<int>(PlotItemLabelsOf(subject).size()); }

ReportChoice StoredReportChoice()
{
    ReportChoice choice;
    // A kind is kept only when the table of kinds has a row for it.
    choice.kind = FindReportKind(g_ReportKind) ? g_ReportKind : ReportStandard;
    choice.frequency = IsOneOf(g_ReportFrequency, {ReportEveryStep, ReportQuarterly, ReportYearly}) ? g_ReportFrequency
                                                                                                    : ReportEveryStep;
    choice.subject =
        IsOneOf(g_ReportSubject, {ReportWells, ReportNodes, ReportReservoirs}) ? g_ReportSubject : ReportWells;
    choice.level = g_ReportLevel >= 1 && g_ReportLevel <= g_LevelCount ? g_ReportLevel : 1;
    // The stored counts are clamped before the arrays are read, so a negative count reads nothing
    // and a large one reads at most the array's capacity.
    const int itemCount = std::clamp(g_ReportItemCount, 0, kMaxReportItems);
    choice.items = Bounded(g_ReportItems, itemCount, ReportEntityCount(choice.subject, choice.level));
    const int columnCount = std::clamp(g_PlotColumnCount, 0, kMaxPlotItems);
    choice.plotItems = Bounded(g_PlotColumns, columnCount, PlotItemCountOf(choice.subject));
    return choice;
}

void StoreReportChoice(const ReportChoice& choice)
{
    g_ReportKind = choice.kind;
    g_ReportFrequency = choice.frequency;
    g_ReportSubject = choice.subject;
    g_ReportLevel = choice.level;
    // Only a level in range that differs from the current one moves the current level.
    if (choice.level >= 1 && choice.level <= g_LevelCount && choice.level != g_CurrentLevel) {
        g_CurrentLevel = choice.level;
        // The node selected on the level before is no node of this one.
        if (g_CurrentNode >= g_NodeCounts[choice.level])
            g_CurrentNode = g_NodeCounts[choice.level] > 0 ? 0 : -1;
    }
    g_ReportItemCount = static_cast<int>(std::min<std::size_t>(choice.items.size(), kMaxReportItems));
    std::copy_n(choice.items.begin(), g_ReportItemCount, g_ReportItems);
    // The old plot items are bounded by the new subject's count before the labels change. For
    // example, item 20 of a node chart is dropped when the subject becomes reservoirs, which have
    // 6 items.
    const std::vector<int> kept =
        Bounded(g_PlotColumns, std::clamp(g_PlotColumnCount, 0, kMaxPlotItems), PlotItemCountOf(choice.subject));
    g_PlotColumnCount = static_cast<int>(kept.size());
    std::copy(kept.begin(), kept.end(), g_PlotColumns);
    switch (choice.subject) {
    case ReportNodes: SetNodePlotItems(); break;
    case ReportReservoirs: SetReservoirPlotItems(); break;
    default: SetWellPlotItems(); break;
    }
}

void StoreGraphChoice(const ReportChoice& choice)
{
    StoreReportChoice(choice);
    // These lines replace the plot items that StoreReportChoice just bounded with the choice's
    // own, capped at kMaxPlotItems.
    g_PlotColumnCount = static_cast<int>(std::min<std::size_t>(choice.plotItems.size(), kMaxPlotItems));
    std::copy_n(choice.plotItems.begin(), g_PlotColumnCount, g_PlotColumns);
}
