#include "engine/forecast/step_back.h"

#include "engine/logs/run_logs.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>

void PushStepBack(float lengths[kStepBackDepth])
{
    PushStepBackSnapshot();
    for (int d = kStepBackDepth - 1; d > 0; --d)
        lengths[d] = lengths[d - 1];
    lengths[0] = g_StepLength;
    PushRunLogMark();
}

void PopStepBack(float lengths[kStepBackDepth])
{
    g_StepLength = lengths[0];
    PopStepBackSnapshot();
    for (int d = 0; d < kStepBackDepth - 1; ++d)
        lengths[d] = lengths[d + 1];
    lengths[kStepBackDepth - 1] = 0.0f;
}

void ClearStepBack()
{
    ClearStepBackSnapshots();
    std::fill(g_StepBackLengths, g_StepBackLengths + kStepBackDepth, 0.0f);
}
