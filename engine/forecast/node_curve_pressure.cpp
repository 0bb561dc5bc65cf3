// A node's inlet pressure at a given rate from its performance curves, without touching its
// pressure-search state: each curve gives the inlet pressure at the rate for one outlet pressure,
// and several curves are read across at the outlet pressure the node works against.
#include "engine/forecast/network_pass.h"

#include "engine/network/node_fields.h"
#include "engine/network/pair_sort.h"
#include "engine/network/pressure_search.h"
#include "engine/tables/interpolation.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsCurveNode(int level, int node)
{
    return level >= 1 && level <= kMaxLevels && g_NodeBlocks[level] != nullptr && node >= 0
        && node < std::min(g_NodeCounts[level], kMaxNodesPerLevel);
}

// A node whose pressure drop is ignored sits at a pressure fixed from outside its curves.
bool HasFixedPressure(const NodeBlock& b, int n) { return b.ignoreDp[n] != 0; }
// The node's outlet takes the pressure of its downstream node.
bool OutletTied(const NodeBlock& b, int n) { return b.useDnstrmPrs[n] != 0; }

// The inlet pressure of the node this one is assigned to; 0 when it flows to no node.
float DownstreamPressure(const NodeBlock& b, int n)
{
    const int level = b.flowToLevel[n];
    const int node = b.flowToNode[n];
    if (!IsCurveNode(level, node))
        return 0.0f;
    return NodePressure(*g_NodeBlocks[level], node);
}

int CurveCount(int level, int node)
{
    if (g_NodeCurveMain[level] == nullptr || g_NodeCurvePressures[level] == nullptr)
        return 0;
    return std::clamp(static_cast<int>(g_NodeCurveMain[level]->curveCount[node]), 0, kMaxCurves);
}

}  // namespace

float NodeCurvePressure(int level, int node, float rate, float* drop)
{
    float ignored = 0.0f;
    float& loss = drop != nullptr ? *drop : ignored;
    loss = 0.0f;
    if (!IsCurveNode(level, node))
        return 0.0f;
    NodeBlock& b = *g_NodeBlocks[level];
    if (HasFixedPressure(b, node))
        return NodePressure(b, node);
    if (!std::isfinite(rate))
        rate = 0.0f;

    const int type = b.nodeType[node];
    const bool tied = OutletTied(b, node);
    if (rate == 0.0f && (type == NodeCompressor || type == NodePipeline)) {
        // No flow through the equipment: the inlet stands at the outlet.
        const float outlet = b.initPrsOut[node];
        return (!tied && outlet > 0.0f) ? outlet : DownstreamPressure(b, node);
    }

    const float outlet = (!tied && b.initPrsOut[node] != 0.0f) ? b.initPrsOut[node] : DownstreamPressure(b, node);
    const int curves = CurveCount(level, node);
    // Without curves nothing is lost across the node.
    if (curves == 0)
        return outlet;

    const NodeCurveMain& main = *g_NodeCurveMain[level];
    const NodeCurvePressures& inlet = *g_NodeCurvePressures[level];
    float key[kMaxCurves];
    float value[kMaxCurves];
    int status = 0;
    // A line's table is read in the squares of rate and pressure, as its equations run.
    const auto read = (type == NodePipeline || type == NodeJumper) ? InterpolateInSquares : Interpolate;
    for (int c = 0; c < curves; ++c) {
        const int points = std::clamp(static_cast<int>(main.pointCount[node][c]), 0, kMaxCurvePoints);
        const float p =
            read(main.rate[node][c], inlet.inletPrs[node][c], rate, points, TableNoExtrapolate(), 0, &status);
        value[c] = p < 0.0f ? 0.0f : p;
        key[c] = main.prsOut[node][c];
    }

    float pressure = 0.0f;
    if (curves == 1) {
        pressure = value[0];
        NodeInterpolationStatus(b, node) = static_cast<float>(status);
    } else {
        SortPairsAscendingNudged(key, value, curves);
        pressure = Interpolate(key, value, outlet, curves, TableNoExtrapolate(), 0);
        // A compressor cannot take in gas above what it delivers, nor a pipeline deliver above
        // what it takes in.
        if (type == NodeCompressor && pressure > outlet)
            pressure = outlet;
        if (type == NodePipeline && pressure < outlet)
            pressure = outlet;
    }
    if (!std::isfinite(pressure))
        pressure = outlet;
    loss = pressure - outlet;
    return pressure;
}
