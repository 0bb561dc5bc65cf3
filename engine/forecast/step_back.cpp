#include "engine/forecast/step_back.h"

#include "engine/forecast/model_snapshot.h"
#include "engine/logs/run_logs.h"
#include "model/store/data_store.h"

#include <algorithm>

namespace {

SnapshotExtras g_extras[kStepBackDepth];

void RotateDown()
{
    // The oldest buffers become the new snapshot 0, so the shift moves pointers, not blocks.
    std::rotate(g_StepBackStack.wells, g_StepBackStack.wells + kStepBackDepth - 1,
                g_StepBackStack.wells + kStepBackDepth);
    std::rotate(g_StepBackStack.reservoirs, g_StepBackStack.reservoirs + kStepBackDepth - 1,
                g_StepBackStack.reservoirs + kStepBackDepth);
    for (auto& level : g_StepBackStack.nodes)
        std::rotate(level, level + kStepBackDepth - 1, level + kStepBackDepth);
    std::rotate(g_extras, g_extras + kStepBackDepth - 1, g_extras + kStepBackDepth);
}

void RotateUp()
{
    std::rotate(g_StepBackStack.wells, g_StepBackStack.wells + 1, g_StepBackStack.wells + kStepBackDepth);
    std::rotate(g_StepBackStack.reservoirs, g_StepBackStack.reservoirs + 1,
                g_StepBackStack.reservoirs + kStepBackDepth);
    for (auto& level : g_StepBackStack.nodes)
        std::rotate(level, level + 1, level + kStepBackDepth);
    std::rotate(g_extras, g_extras + 1, g_extras + kStepBackDepth);
}

// The stack's newest slot.
SnapshotBlocks TopBlocks()
{
    SnapshotBlocks blocks;
    blocks.wells = g_StepBackStack.wells[0];
    blocks.reservoirs = g_StepBackStack.reservoirs[0];
    for (int level = 1; level < kLevelSlots; ++level)
        blocks.nodes[level] = g_StepBackStack.nodes[level][0];
    return blocks;
}

}  // namespace

void PushStepBack(float lengths[kStepBackDepth])
{
    RotateDown();
    for (int d = kStepBackDepth - 1; d > 0; --d)
        lengths[d] = lengths[d - 1];
    TakeModelSnapshot(TopBlocks(), g_extras[0]);
    lengths[0] = g_StepLength;
    PushRunLogMark();
}

void PopStepBack(float lengths[kStepBackDepth])
{
    g_StepLength = lengths[0];
    if (g_extras[0].taken)
        RestoreModelSnapshot(TopBlocks(), g_extras[0]);
    g_extras[0].taken = false;
    RotateUp();
    for (int d = 0; d < kStepBackDepth - 1; ++d)
        lengths[d] = lengths[d + 1];
    lengths[kStepBackDepth - 1] = 0.0f;
}

void ClearStepBack()
{
    for (SnapshotExtras& extras : g_extras) {
        extras.taken = false;
        extras.records.clear();
    }
    std::fill(g_StepBackLengths, g_StepBackLengths + kStepBackDepth, 0.0f);
}
