#include "app/charts/rate_history.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"

#include <algorithm>

namespace {

// The engine stores a row for the items whose flag is exactly 1; the legends follow the same
// test, so each name stays with its own series.
constexpr int kPlotFlag = 1;

}  // namespace

int RateSeriesCount()
{
    int count = std::clamp(g_ResultSeriesCount, 0, kResultSeriesCount);
    while (count > 0 && !g_ResultSeries[count - 1])
        --count;
    return count;
}

int RateRowCount() { return g_ResultRowSteps ? std::clamp(g_ResultRowCount, 0, kMaxResultRows) : 0; }

double RateRowMonth(int row)
{
    if (!g_ResultRowSteps || row < 0 || row >= RateRowCount() || !(g_StepUnitDays > 0.0f))
        return 0.0;
    return static_cast<double>(g_ResultRowSteps->days[row]) / static_cast<double>(g_StepUnitDays);
}

double RateValue(int series, int row)
{
    if (series < 0 || series >= RateSeriesCount() || row < 0 || row >= RateRowCount())
        return 0.0;
    return g_ResultSeries[series]->gasRate[row];
}

void SeriesValueRange(int seriesCount, int firstRow, int lastRow, double& max, double& min)
{
    for (int s = 0; s < seriesCount; ++s) {
        for (int row = firstRow; row <= lastRow; ++row) {
            const double value = RateValue(s, row);
            max = std::max(max, value);
            min = std::min(min, value);
        }
    }
}

std::vector<std::string> FlaggedItemNames()
{
    std::vector<std::string> names;
    if (g_WellBlock)
        for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
            if (g_WellBlock->grphData[w] == kPlotFlag)
                names.emplace_back(FieldText(g_WellBlock->name[w]));
    for (int level = 1; level <= std::min(g_LevelCount, kLevelSlots - 1); ++level) {
        const NodeBlock* block = g_NodeBlocks[level];
        if (!block)
            continue;
        for (int n = 0; n < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++n)
            if (block->grphNode[n] == kPlotFlag)
                names.emplace_back(FieldText(block->name[n]));
    }
    if (g_ReservoirBlock)
        for (int r = 0; r < std::clamp(g_ReservoirCount, 0, kMaxReservoirs); ++r)
            if (g_ReservoirBlock->grphRes[r] == kPlotFlag)
                names.emplace_back(FieldText(g_ReservoirBlock->name[r]));
    return names;
}
