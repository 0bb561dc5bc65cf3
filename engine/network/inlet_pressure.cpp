// A node's pressure from its performance curves: each curve gives the inlet pressure at the
// node's rate for one outlet pressure; the curves are then read across at the outlet pressure.
#include "engine/network/node_fields.h"
#include "engine/network/node_simple.h"
#include "engine/network/pair_sort.h"
#include "engine/network/pressure_search.h"
#include "engine/tables/interpolation.h"
#include "model/store/data_store.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

int CurveCount(int level, int node)
{
    const NodeCurveMain* main = g_NodeCurveMain[level];
    if (main == nullptr || g_NodeCurvePressures[level] == nullptr)
        return 0;
    return std::clamp(static_cast<int>(main->curveCount[node]), 0, kMaxCurves);
}

}  // namespace

void CNodeSimple::ComputeInletPressure()
{
    NodeBlock& b = Block();
    const int n = m_index;
    float& pressure = NodePressure(b, n);
    const float before = pressure;
    const int curves = CurveCount(m_level, n);

    if (curves == 0 || b.ignoreDp[n] == 1) {
        if (UsesDownstreamPressure())
            pressure = static_cast<float>(GetDownstreamPressure());
        else if (b.initPrsOut[n] > 0.0f)
            pressure = b.initPrsOut[n];
        else
            pressure = static_cast<float>(std::max<double>(std::fabs(b.initPrsOut[n]), GetDownstreamPressure()));
    } else if (HasNoUnits()) {
        if (!UsesDownstreamPressure() && b.initPrsOut[n] > 0.0f)
            pressure = b.initPrsOut[n];
        else
            pressure = static_cast<float>(GetDownstreamPressure());
        return;
    } else {
        const NodeCurveMain& main = *g_NodeCurveMain[m_level];
        const NodeCurvePressures& inlet = *g_NodeCurvePressures[m_level];
        const double r = PerUnitRate(b.outletRate[n]);
        float key[kMaxCurves];
        float value[kMaxCurves];
        int status = 0;
        // A line's table is read in the squares of rate and pressure, as its equations run.
        const bool line = b.nodeType[n] == NodePipeline || b.nodeType[n] == NodeJumper;
        const auto read = line ? InterpolateInSquares : Interpolate;
        for (int c = 0; c < curves; ++c) {
            const int points = std::clamp(static_cast<int>(main.pointCount[n][c]), 0, kMaxCurvePoints);
            float v = read(main.rate[n][c], inlet.inletPrs[n][c], static_cast<float>(std::fabs(r)), points,
                           TableNoExtrapolate(), 0, &status);
            value[c] = v < 0.0f ? 0.0f : v;
            key[c] = main.prsOut[n][c];
        }
        NodeInterpolationStatus(b, n) = static_cast<float>(status);
        if (curves == 1) {
            pressure = value[0];
        } else {
            SortPairsAscendingNudged(key, value, curves);
            const double q =
                (b.initPrsOut[n] != 0.0f && !UsesDownstreamPressure()) ? b.initPrsOut[n] : GetDownstreamPressure();
            const float v = Interpolate(key, value, static_cast<float>(q), curves, TableNoExtrapolate(), 0);
            if (r > 0.0) {
                pressure = v;
            } else {
                // No flow: the node sits below its outlet by twice the curves' pressure rise.
                b.initPrsOut[n] = static_cast<float>(q);
                pressure = static_cast<float>(q - 2.0 * (v - q));
            }
            CapPressure(q);
        }
    }

    if (pressure < 0.0f) {
        // A negative pressure is reported and not used; tables stop extrapolating for the rest of
        // the run (the user's DontExtrapolate setting is left as it is).
        pressure = before;
        const std::string name = GetName();
        std::snprintf(g_ScratchText, ScratchTextChars, "%s", name.c_str());
        char message[160];
        std::snprintf(message, sizeof message, "Negative pressure computed at node %s; kept %.1f", name.c_str(),
                      static_cast<double>(before));
        AddStatusMessage(message);
        StopExtrapolation();
    }
}
