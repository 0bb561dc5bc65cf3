#include "model/settings/allocation_form.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>

AllocationForm CurrentAllocationForm()
{
    AllocationForm form;
    form.firstYear = g_AllocationFirstPeriod;
    if (!g_AllocationTable)
        return form;
    const AllocationTable& table = *g_AllocationTable;
    for (int r = 0; r < kAllocationRowsShown; ++r)
        form.rows.push_back({table.ngl[r], table.fuel[r], table.flare[r]});
    return form;
}

void StoreAllocationForm(const AllocationForm& form)
{
    if (!g_AllocationTable)
        return;
    AllocationTable& table = *g_AllocationTable;
    bool changed = g_AllocationFirstPeriod != form.firstYear;
    g_AllocationFirstPeriod = form.firstYear;
    const int rows = std::min(static_cast<int>(form.rows.size()), kMaxAllocationRows);
    int lastGiven = 0;  // one past the last row that holds a factor
    for (int r = 0; r < rows; ++r) {
        const auto& row = form.rows[static_cast<std::size_t>(r)];
        changed = changed || table.ngl[r] != row[0] || table.fuel[r] != row[1] || table.flare[r] != row[2];
        table.ngl[r] = row[0];
        table.fuel[r] = row[1];
        table.flare[r] = row[2];
        if (row[0] != 0.0f || row[1] != 0.0f || row[2] != 0.0f)
            lastGiven = r + 1;
    }
    // The table grows to the last row given a factor; the empty rows the dialog shows below it are
    // not rows of the table, and rows the file brought (empty or not) stay.
    const int count = std::clamp(std::max(table.rowCount, lastGiven), 0, kMaxAllocationRows);
    changed = changed || count != table.rowCount;
    table.rowCount = count;
    if (changed)
        MarkProjectEdited();
}
