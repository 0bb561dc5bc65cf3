#include "model/edit/deletion.h"

#include "model/edit/deletion_common.h"
#include "model/edit/entry_removal.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kLastWellText = "Unable to delete last well.\nYou must have at least one well.";
constexpr const char* kLastWellCaption = "Well Delete Error";

// A split without a second-outlet level sends its diverted gas to the well its second-outlet node
// names. Calls `visit(level, node)` for each.
template <class Visit>
void ForEachSplitToWell(Visit visit)
{
    for (int level = 1; level <= kMaxLevels; ++level) {
        NodeBlock* b = g_NodeBlocks[level];
        for (int n = 0; b && n < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++n)
            if ((b->nodeType[n] == NodeSplit || b->nodeType[n] == NodeSplitPri) && b->secondOutletLevel[n] <= 0)
                visit(*b, n);
    }
}

// Splits whose diversion table sends gas to `well` (a split without rows diverts nothing).
int SplitsSendingTo(int well)
{
    int count = 0;
    ForEachSplitToWell([&](const NodeBlock& b, int n) {
        if (b.secondOutletNode[n] == well && b.splitRows[n] > 0)
            ++count;
    });
    return count;
}

}  // namespace

bool DeleteWell(int confirm) { return DeleteWellAt(g_CurrentWell, confirm != 0); }

bool DeleteWellAt(int well, bool confirm)
{
    if (!IsWellInUse(well))
        return false;
    if (g_WellCount <= 1) {
        ShowMessageBox(kLastWellText, kLastWellCaption, BoxOk | BoxIconError);
        return false;
    }
    if (const int splits = SplitsSendingTo(well); splits > 0) {
        ShowDeletionRefusal(FormatText("%3d split nodes send gas to this well\n", splits)
                            + "Please reset them before deleting the well");
        return false;
    }
    if (confirm && !ConfirmDeletion("well", FieldText(g_WellBlock->name[well])))
        return false;

    const int count = std::min(g_WellCount, kMaxWells);
    FreeWellVfpTable(well);
    RemoveWellEntry(well, count);
    g_WellCount = count - 1;
    DefaultWell(g_WellCount);

    ForEachSplitToWell([&](NodeBlock& b, int n) {
        if (b.secondOutletNode[n] > well)
            --b.secondOutletNode[n];
    });
    g_CurrentWell = SelectionAfterRemoval(g_CurrentWell, well, g_WellCount);
    MarkDeletionMade();
    return true;
}
