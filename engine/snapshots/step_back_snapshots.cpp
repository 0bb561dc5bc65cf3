#include "engine/snapshots/step_back_snapshots.h"

#include "engine/snapshots/model_snapshot.h"
#include "model/store/capacities.h"

#include <algorithm>
#include <iterator>

namespace {

// Newest first. Each snapshot shares with the one pushed before it whatever the step between
// them left as it was.
ModelSnapshot g_snapshots[kStepBackDepth];

}  // namespace

void PushStepBackSnapshot()
{
    // The oldest snapshot becomes the new snapshot 0, so the shift moves no copies; what it held
    // alone is reused or freed as it is taken again.
    std::rotate(std::begin(g_snapshots), std::end(g_snapshots) - 1, std::end(g_snapshots));
    g_snapshots[0].Take(&g_snapshots[1]);
}

void PopStepBackSnapshot()
{
    g_snapshots[0].Restore();
    g_snapshots[0].Clear();
    std::rotate(std::begin(g_snapshots), std::begin(g_snapshots) + 1, std::end(g_snapshots));
}

const ModelSnapshot& NewestStepBackSnapshot() { return g_snapshots[0]; }

void ClearStepBackSnapshots()
{
    for (ModelSnapshot& snapshot : g_snapshots)
        snapshot.Clear();
}
