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
    g_AllocationFirstPeriod = form.firstYear;
    const int rows = std::min(static_cast<int>(form.rows.size()), kMaxAllocationRows);
    for (int r = 0; r < rows; ++r) {
        const auto& row = form.rows[static_cast<std::size_t>(r)];
        table.ngl[r] = row[0];
        table.fuel[r] = row[1];
        table.flare[r] = row[2];
    }
    table.rowCount = std::clamp(std::max(table.rowCount, std::max(rows, kAllocationRowsShown)), 0, kMaxAllocationRows);
    g_ProjectSaved = 0;
}
