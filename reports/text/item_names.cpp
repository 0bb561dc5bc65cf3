/*
 * Answers the name and count lookups of reports from the model's stores. Each name lookup checks
 * that the index is in use before it reads the name field of its block.
 */
#include "reports/text/item_names.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "reports/text/report_request.h"

int ReportEntityCount(int subject, int level)
{
    switch (subject) {
    case ReportWells: return g_WellCount;
    // Node counts are indexed by the 1-based level, so the level is checked against
    // 1..g_LevelCount before the array is read.
    case ReportNodes: return level >= 1 && level <= g_LevelCount ? g_NodeCounts[level] : 0;
    case ReportReservoirs: return g_ReservoirCount;
    default: return 0;
    }
}

std::optional<std::string_view> WellNameOf(int well)
{
    if (!IsWellInUse(well))
        return std::nullopt;
    return FieldText(g_WellBlock->name[well]);
}

std::optional<std::string_view> ReservoirNameOf(int reservoir)
{
    if (!IsReservoirInUse(reservoir))
        return std::nullopt;
    return FieldText(g_ReservoirBlock->name[reservoir]);
}

std::optional<std::string_view> NodeNameOf(int level, int node)
{
    if (!IsNodeInUse(level, node))
        return std::nullopt;
    return FieldText(g_NodeBlocks[level]->name[node]);
}
