#include "engine/forecast/step_back.h"

#include "engine/forecast/model_snapshot.h"
#include "engine/logs/run_logs.h"
#include "model/store/data_store.h"

#include <algorithm>
#include <iterator>

namespace {

// Newest first. Each snapshot shares with the one pushed before it whatever the step between
// them left as it was.
ModelSnapshot g_snapshots[kStepBackDepth];

}  // namespace

void PushStepBack(float lengths[kStepBackDepth])
{
    // The oldest snapshot becomes the new snapshot 0, so the shift moves no copies; what it held
    // alone is reused or freed as it is taken again.
    std::rotate(std::begin(g_snapshots), std::end(g_snapshots) - 1, std::end(g_snapshots));
    for (int d = kStepBackDepth - 1; d > 0; --d)
        lengths[d] = lengths[d - 1];
    g_snapshots[0].Take(&g_snapshots[1]);
    lengths[0] = g_StepLength;
    PushRunLogMark();
}

void PopStepBack(float lengths[kStepBackDepth])
{
    g_StepLength = lengths[0];
    g_snapshots[0].Restore();
    g_snapshots[0].Clear();
    std::rotate(std::begin(g_snapshots), std::begin(g_snapshots) + 1, std::end(g_snapshots));
    for (int d = 0; d < kStepBackDepth - 1; ++d)
        lengths[d] = lengths[d + 1];
    lengths[kStepBackDepth - 1] = 0.0f;
}

const ModelSnapshot& NewestStepBackSnapshot() { return g_snapshots[0]; }

void ClearStepBack()
{
    for (ModelSnapshot& snapshot : g_snapshots)
        snapshot.Clear();
    std::fill(g_StepBackLengths, g_StepBackLengths + kStepBackDepth, 0.0f);
}
