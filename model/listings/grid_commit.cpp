#include "model/listings/grid_commit.h"

#include "model/edit/entry_checks.h"
#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/history/history_text.h"
#include "model/listings/node_pickers.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

int g_DateRecordDue = 1;

namespace {

// What every grid commit does after its setter ran.
void AfterGridCommit()
{
    g_DateRecordDue = 0;
    MarkProjectEdited();
}

// The newest DATE record held names the current date (g_CurrentDateText).
bool NewestDateRecordIsToday()
{
    for (int i = std::min(g_HistoryCount, kMaxHistoryRecords) - 1; i >= 0; --i) {
        const std::string record = HistoryRecordText(i);
        if (!record.starts_with("DATE"))
            continue;
        const std::vector<std::string_view> words = SplitHistoryWords(record);
        return words.size() > 1 && words[1] == g_CurrentDateText;
    }
    return false;
}

// The range of a grid column's field: the one its data dialog's box takes. The link, reservoir and
// priority columns pick from their lists and need none.
std::optional<BoxRange> GridColumnRange(bool nodeGrid, int column)
{
    if (nodeGrid) {
        switch (column) {
        case NodeColumnOutletPressure: return NodeFieldRange(NodeField::OutletPressure);
        // A split node's column holds its current split volume, which takes a rate's range too.
        case NodeColumnMaximum: return NodeFieldRange(NodeField::Maximum);
        case NodeColumnDowntime: return NodeFieldRange(NodeField::DowntimePercent);
        case NodeColumnFuel: return NodeFieldRange(NodeField::FixedFuel);
        case NodeColumnItems: return EquipmentFieldRange(EquipmentField::InParallel);
        default: return std::nullopt;
        }
    }
    switch (column) {
    case WellColumnFtp: return WellFieldRange(WellField::SeparatorPressure);
    case WellColumnMaximum: return WellFieldRange(WellField::MaximumRate);
    case WellColumnDeliverability: return WellFieldRange(WellField::DeliverabilityPercent);
    case WellColumnMultiplier: return WellFieldRange(WellField::WellCount);
    default: return std::nullopt;
    }
}

}  // namespace

bool AppendDueDateRecord()
{
    if (g_DateRecordDue != 1)
        return false;
    g_DateRecordDue = 0;
    UpdateCurrentDate(g_CurrentTime);
    // The step forward that reached this time has dated it already: one DATE record per day.
    if (NewestDateRecordIsToday())
        return false;
    return AppendHistoryRecord(
        FormatText("DATE %-10s @ %5.0f days", g_CurrentDateText, static_cast<double>(g_CurrentTime)));
}

GridCellValue ReadGridCell(const std::string& text, bool nodeGrid, int column, const std::string& columnName)
{
    GridCellValue cell;
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        cell.refusal =
            FormatText("\"%s\" is not a number.\nThe %s cell keeps its value.", text.c_str(), columnName.c_str());
        return cell;
    }
    if (const std::optional<BoxRange> range = GridColumnRange(nodeGrid, column)) {
        if (const std::string problem = BoxRangeProblem(value, *range); !problem.empty()) {
            cell.refusal = BoxRefusal(columnName, text, problem) + "\nThe cell keeps its value.";
            return cell;
        }
    }
    cell.value = value;
    return cell;
}

bool CommitWellCell(int well, int column, float value)
{
    if (!IsWellInUse(well) || !std::isfinite(value))
        return false;
    AppendDueDateRecord();
    g_CurrentWell = well;
    const bool stored = SetWellValueAndRecord(column, value);
    AfterGridCommit();
    return stored;
}

bool CommitNodeCell(int level, int node, int column, float value)
{
    if (!IsNodeInUse(level, node) || !std::isfinite(value))
        return false;
    AppendDueDateRecord();
    g_CurrentLevel = level;
    g_CurrentNode = node;
    const bool stored = SetNodeValueAndRecord(level, node, column, node, value);
    AfterGridCommit();
    return stored;
}

bool CommitWellLink(int well, int toLevel, int toNode)
{
    if (!StoreWellNode(well, {toLevel, toNode}))
        return false;
    g_NetworkChanged = 1;
    // The link is stored; the setter only records it (a kept value writes the record alone).
    return CommitWellCell(well, WellColumnLink, kKeepGridValue);
}

bool CommitNodeLink(int level, int node, int toLevel, int toNode)
{
    if (!StoreNodeDownstream(level, node, {toLevel, toNode}))
        return false;
    g_NetworkChanged = 1;
    return CommitNodeCell(level, node, NodeColumnLink, kKeepGridValue);
}

void ResolvePresentTime()
{
    g_StepLength = 0.0f;
    if (auto forecast = CurrentStoreHooks().runForecast)
        forecast();
}
