#include "engine/forecast/step_back.h"

#include "engine/logs/run_logs.h"
#include "engine/network/network.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <iterator>

namespace {

// The network members' own values at each snapshot, newest first. A solve starts from what the
// members hold, and where jumpers give the network more than one balance, where it starts decides
// where it lands: a step undone must leave them as that step found them.
NetworkFlows g_flows[kStepBackDepth];

}  // namespace

void PushStepBack(float lengths[kStepBackDepth])
{
    PushStepBackSnapshot();
    std::rotate(std::begin(g_flows), std::end(g_flows) - 1, std::end(g_flows));
    g_flows[0] = g_Network.SaveFlows();
    for (int d = kStepBackDepth - 1; d > 0; --d)
        lengths[d] = lengths[d - 1];
    lengths[0] = g_StepLength;
    PushRunLogMark();
}

void PopStepBack(float lengths[kStepBackDepth])
{
    g_StepLength = lengths[0];
    PopStepBackSnapshot();
    // Members built again since the push are others and cannot take these values; they keep
    // their own.
    g_Network.RestoreFlows(g_flows[0]);
    g_flows[0] = NetworkFlows{};
    std::rotate(std::begin(g_flows), std::begin(g_flows) + 1, std::end(g_flows));
    for (int d = 0; d < kStepBackDepth - 1; ++d)
        lengths[d] = lengths[d + 1];
    lengths[kStepBackDepth - 1] = 0.0f;
}

void ClearStepBack()
{
    ClearStepBackSnapshots();
    std::fill(std::begin(g_flows), std::end(g_flows), NetworkFlows{});
    std::fill(g_StepBackLengths, g_StepBackLengths + kStepBackDepth, 0.0f);
}
