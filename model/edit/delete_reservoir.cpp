#include "model/edit/deletion.h"

#include "model/edit/deletion_common.h"
#include "model/edit/entry_removal.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <string_view>

namespace {

// A well is set to a reservoir when it produces from it (its first reservoir or any connection of
// its completion) or will be recompleted to it (by name).
bool WellUsesReservoir(int w, int reservoir, std::string_view name)
{
    const WellBlock& b = *g_WellBlock;
    if (b.firstReservoir[w] == reservoir)
        return true;
    for (int zone : b.completion[w].zone) {
        if (zone < 0)
            break;
        if (zone == reservoir)
            return true;
    }
    const std::string_view target = FieldText(b.recompleteTo[w]);
    return !target.empty() && target.substr(0, 6) != "<none>" && target == name;
}

int WellsUsing(int reservoir)
{
    const std::string_view name = FieldText(g_ReservoirBlock->name[reservoir]);
    int count = 0;
    for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
        if (WellUsesReservoir(w, reservoir, name))
            ++count;
    return count;
}

}  // namespace

bool DeleteReservoir(int confirm) { return DeleteReservoirAt(g_CurrentReservoir, confirm != 0); }

bool DeleteReservoirAt(int reservoir, bool confirm)
{
    if (!IsReservoirInUse(reservoir))
        return false;
    if (const int wells = g_WellBlock ? WellsUsing(reservoir) : 0; wells > 0) {
        ShowDeletionRefusal(FormatText("%3d wells are set to this reservoir\n", wells)
                            + "Please reset them before deleting the reservoir");
        return false;
    }
    if (confirm && !ConfirmDeletion("reservoir", FieldText(g_ReservoirBlock->name[reservoir])))
        return false;

    const int count = std::min(g_ReservoirCount, kMaxReservoirs);
    RemoveReservoirEntry(reservoir, count);
    g_ReservoirCount = count - 1;
    // The spare slot becomes what an unused slot of a freshly read project is.
    DefaultReservoir(g_ReservoirCount);
    ResetReservoirRunState(g_ReservoirCount);

    // Every reservoir index a well holds that lay above the deleted one moves down with its reservoir.
    for (int w = 0; g_WellBlock && w < std::clamp(g_WellCount, 0, kMaxWells); ++w) {
        WellBlock& b = *g_WellBlock;
        if (b.firstReservoir[w] > reservoir)
            --b.firstReservoir[w];
        for (std::int32_t& zone : b.completion[w].zone)
            if (zone > reservoir)
                --zone;
    }
    g_CurrentReservoir = SelectionAfterRemoval(g_CurrentReservoir, reservoir, g_ReservoirCount);
    MarkDeletionMade();
    return true;
}
