#include "model/reservoirs/deliverability_columns.h"

#include "model/edit/entry_checks.h"
#include "model/store/data_store.h"

#include <algorithm>
#include <array>
#include <numeric>

void SortResDeliverabilityColumns(int reservoir)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    ResDeliverabilityRecord& d = g_ReservoirBlock->deliverability[reservoir];
    const int columns = std::clamp(static_cast<int>(d.curveCount), 0, kMaxDeliverabilityCurves);
    if (columns <= 1)
        return;
    std::array<int, kMaxDeliverabilityCurves> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.begin() + columns, [&](int a, int b) { return d.key[a] < d.key[b]; });
    const ResDeliverabilityRecord copy = d;
    for (int c = 0; c < columns; ++c) {
        const int from = order[c];
        d.key[c] = copy.key[from];
        d.pointCount[c] = copy.pointCount[from];
        std::copy(std::begin(copy.rate[from]), std::end(copy.rate[from]), d.rate[c]);
    }
}

void StoreResDeliverabilityGrid(int reservoir, const DeliverabilityGrid& grid)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    ResDeliverabilityRecord& d = g_ReservoirBlock->deliverability[reservoir];
    d = ResDeliverabilityRecord{};
    int rows = 0;
    while (rows < kMaxCurvePoints && !IsBlankCell(grid.cumulative[rows]))
        ++rows;
    // A table without rows is no table: the record stays out of use, so the reservoir's wells keep
    // their own deliverability.
    if (rows == 0)
        return;
    int columns = 1;
    while (columns < kMaxDeliverabilityCurves && !IsBlankCell(grid.columnPressure[columns]))
        ++columns;
    for (int c = 0; c < columns; ++c) {
        d.key[c] = BoxNumber(grid.columnPressure[c]);
        d.pointCount[c] = rows;
        for (int row = 0; row < rows; ++row)
            d.rate[c][row] = BoxNumber(grid.rate[c][row]);
    }
    for (int row = 0; row < rows; ++row)
        d.cumulative[0][row] = BoxNumber(grid.cumulative[row]);
    d.curveCount = columns;
    SortResDeliverabilityColumns(reservoir);
}
