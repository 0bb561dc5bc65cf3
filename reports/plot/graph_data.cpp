#include "reports/plot/graph_data.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/plot/plot_items.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDateField = 0;
constexpr int kNameField = 1;

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The dash row under an item's headings: dashes separated by tabs and blanks, nothing else.
bool IsDashRow(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '-'
        && line.find_first_not_of("- \t") == std::string_view::npos;
}

// The x of a row: calendar months from the start date to its date, so that the row of a month's
// end stands at that month's "MM/YY" on the axis; nothing when the row holds no date (a heading or
// a damaged line).
std::optional<double> RowMonths(std::string_view line)
{
    return CalendarMonthsSinceStart(ReportField(line, kDateField));
}

class GraphLoader {
public:
    GraphLoader(int columns, int maxItems) : m_columns(columns), m_maxItems(maxItems)
    {
        m_series.resize(static_cast<std::size_t>(columns * maxItems));
    }

    // Takes one line of the file; false once no more items are wanted.
    bool take(std::string_view line)
    {
        if (!m_inItem) {
            if (IsDashRow(line)) {
                m_inItem = true;
                m_rows = 0;
            }
            return true;
        }
        if (IsBlankLine(line)) {
            m_inItem = false;
            ++m_items;
            return m_items < m_maxItems;
        }
        if (m_rows >= kChartSeriesPoints)
            return true;  // the rest of a long item is passed over
        const std::optional<double> x = RowMonths(line);
        if (!x)
            return true;
        ++m_rows;
        const int base = m_items * m_columns;
        for (int c = 0; c < m_columns; ++c) {
            ChartSeries& series = m_series[static_cast<std::size_t>(base + c)];
            if (m_rows == 1)
                CopyName(series.name, sizeof series.name, ReportField(line, kNameField));
            const std::optional<double> y = PlotItemValue(line, g_PlotColumns[c]);
            if (!y)
                continue;
            series.x[series.pointCount] = *x;
            series.y[series.pointCount] = *y;
            ++series.pointCount;
        }
        return true;
    }

    // Items read whole so far, and with the one being read at the end of the file.
    int completedItems() const { return m_items; }
    int items() const { return m_items + (m_inItem ? 1 : 0); }
    const ChartSeries& series(int i) const { return m_series[static_cast<std::size_t>(i)]; }

private:
    int m_columns;
    int m_maxItems;
    std::vector<ChartSeries> m_series;
    int m_items = 0;
    int m_rows = 0;
    bool m_inItem = false;
};

}  // namespace

int LoadedSeriesCount() { return std::clamp(g_ChartSeriesCount, 0, kChartSeriesCount); }

int LoadGraphData()
{
    const int columns = std::clamp(g_PlotColumnCount, 0, kMaxPlotItems);
    if (columns == 0 || std::any_of(std::begin(g_ChartSeries), std::end(g_ChartSeries), [](auto* s) { return !s; }))
        return 0;
    std::ifstream file(PlotWorkFilePath(), std::ios::binary);
    if (!file)
        return 0;

    ScopedWaitCursor wait;
    ScopedProgress progress("Loading Graph Data", "Korvane Reports");
    const int maxItems = std::max(1, kChartSeriesCount / columns);
    auto loader = std::make_unique<GraphLoader>(columns, maxItems);
    int itemsDone = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const bool more = loader->take(line);
        // Abort is offered after each item.
        if (loader->completedItems() > itemsDone) {
            itemsDone = loader->completedItems();
            if (Ui().progressAborted())
                return 0;
        }
        if (!more)
            break;
    }
    const int items = std::min(loader->items(), maxItems);
    if (items == 0)
        return 0;

    const int count = items * columns;
    for (int i = 0; i < count; ++i)
        *g_ChartSeries[i] = loader->series(i);
    g_ChartSeriesCount = count;
    return 1;
}
