#include "engine/equipment/pipeline_performance.h"

#include "engine/bridge/hydraulics_bridge.h"
#include "engine/pipelines/cullender_smith.h"
#include "engine/pipelines/pipeline_equations.h"
#include "engine/tables/table_sorting.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPressureSteps = 13;  // the widest pressure step splits the range into 13
constexpr int kRateSteps = 14;
constexpr float kLowestPressure = 1.0f;
constexpr float kLowestRate = 0.001f;  // MMscf/d
constexpr float kMscfPerMmscf = 1000.0f;
constexpr float kNoCo2 = 0.0f;
// The hydraulics library answers 2 psia for a traverse whose pressure fell to it or below.
constexpr float kHydraulicsPressureFloor = 2.0f;

// The number of values from `maximum` down to `minimum` by `step`; 1 when the step cannot cover
// the range.
int StepCount(float minimum, float maximum, float step)
{
    if (!(step > 0.0f))
        return 1;
    const float n = std::ceil((maximum - minimum) / step) + 1.0f;
    if (!(n >= 1.0f))
        return 1;
    return n > static_cast<float>(kMaxCurves) ? kMaxCurves : static_cast<int>(n);
}

// The pipeline and the jumper hold the same line data under the same names but one: the line's
// rate step is the jumper's `rateStep2`, because its `rateStep` is a word of the jumper's own
// settling state. The rate step's member is therefore named by each caller.
template <typename Record>
LineData LineDataIn(const Record& r, float Record::*lineRateStep)
{
    return {r.flowEquation,
            r.twoPhaseCorrelation,
            r.numberInParallel,
            r.rateMin,
            r.*lineRateStep,
            r.rateMax,
            r.outletPressureMin,
            r.outletPressureStep,
            r.outletPressureMax,
            r.insideDiameter,
            r.length,
            r.elevationChange,
            r.roughness,
            r.averageTemperature,
            r.gasGravity};
}

template <typename Record>
void StoreLineDataIn(const LineData& line, Record& r, float Record::*lineRateStep)
{
    r.flowEquation = line.flowEquation;
    r.twoPhaseCorrelation = line.twoPhaseCorrelation;
    r.numberInParallel = line.numberInParallel;
    r.rateMin = line.rateMin;
    r.*lineRateStep = line.rateStep;
    r.rateMax = line.rateMax;
    r.outletPressureMin = line.outletPressureMin;
    r.outletPressureStep = line.outletPressureStep;
    r.outletPressureMax = line.outletPressureMax;
    r.insideDiameter = line.insideDiameter;
    r.length = line.length;
    r.elevationChange = line.elevationChange;
    r.roughness = line.roughness;
    r.averageTemperature = line.averageTemperature;
    r.gasGravity = line.gasGravity;
}

}  // namespace

LineData LineDataOf(const PipelineData& r) { return LineDataIn(r, &PipelineData::rateStep); }

LineData LineDataOf(const JumperData& r) { return LineDataIn(r, &JumperData::rateStep2); }

void StoreLineData(const LineData& line, PipelineData& r) { StoreLineDataIn(line, r, &PipelineData::rateStep); }

void StoreLineData(const LineData& line, JumperData& r) { StoreLineDataIn(line, r, &JumperData::rateStep2); }

float TableInletPressure(const LineData& line, float pd, float q)
{
    const float T = line.averageTemperature;
    const float g = line.gasGravity;
    switch (line.flowEquation) {
    case PipelinePanhandleA:
        return PanhandleAPipeline(pd, q, 0, line.length, line.insideDiameter, T, g, line.roughness);
    case PipelinePanhandleB:
        return PanhandleBPipeline(pd, q, 0, line.length, line.insideDiameter, T, g, line.roughness);
    case PipelineAga:
        return static_cast<float>(AGAPipeline(pd, q, line.length, line.insideDiameter, line.roughness, T, g));
    default:
        return static_cast<float>(CullenderSmithPipeline(pd, q * kMscfPerMmscf, line.elevationChange, line.length,
                                                         line.insideDiameter, line.roughness, T, T, g, kNoCo2));
    }
}

float PipelineInletPressure(const LineData& line, float q, float pd, float liquidYield)
{
    if (line.numberInParallel > 0.0f)
        q /= line.numberInParallel;
    if (line.flowEquation == PipelineThreePhase)
        return PipelinePressureDrop(pd, q * kMscfPerMmscf, liquidYield, line.length, line.elevationChange,
                                    line.insideDiameter, line.roughness, line.gasGravity, line.twoPhaseCorrelation);
    return TableInletPressure(line, pd, q);
}

bool IsLinePressure(const LineData& line, float q, float pd, float p)
{
    if (!std::isfinite(p) || !(p > 0.0f))
        return false;
    switch (line.flowEquation) {
    case PipelinePanhandleA:
    case PipelinePanhandleB: return p < static_cast<float>(kPanhandleFailure);
    case PipelineAga: return p != static_cast<float>(kAgaFailure);
    case PipelineThreePhase: return p > kHydraulicsPressureFloor && p < static_cast<float>(TAVIK_FAILED_ANSWER);
    default: return p < static_cast<float>(kTraversePressureCap) && !(q > 0.0f && p == std::max(pd, kLowestPressure));
    }
}

void BuildPipelinePerformance(int level, int node)
{
    if (!IsNodeSlot(level, node) || g_NodeCurveMain[level] == nullptr || g_NodeCurvePressures[level] == nullptr)
        return;
    NodeBlock& block = *g_NodeBlocks[level];
    const NodeTypeData* record = block.record[node];
    if (record == nullptr)
        return;
    LineData line{};
    if (block.recordKind[node] == NodePipeline)
        line = LineDataOf(record->pipeline);
    else if (block.recordKind[node] == NodeJumper)
        line = LineDataOf(record->jumper);
    else
        return;

    const float pMin = line.outletPressureMin, pMax = line.outletPressureMax;
    const float qMin = line.rateMin, qMax = line.rateMax;
    float pStep = line.outletPressureStep;
    const float widest = std::ceil((pMax - pMin) / static_cast<float>(kPressureSteps));
    if (widest > pStep)
        pStep = widest;
    const int nP = StepCount(pMin, pMax, pStep);
    float r = (qMax - qMin) / static_cast<float>(kRateSteps);
    if (r > 1.0f)
        r = std::ceil(r);
    const float qStep = line.rateStep > r ? line.rateStep : r;
    const int nQ = StepCount(qMin, qMax, qStep);

    ResetNodeCurves(level, node);
    NodeCurveMain& main = *g_NodeCurveMain[level];
    NodeCurvePressures& inlet = *g_NodeCurvePressures[level];
    float pd = pMax;
    bool last = nP == 1;
    int curves = 0;
    while (curves < nP && curves < kMaxCurves) {
        if (!(pd > kLowestPressure))
            pd = kLowestPressure;
        float* rates = main.rate[node][curves];
        float* pressures = inlet.inletPrs[node][curves];
        float q = qMax;
        bool reachedMinimum = false;
        int points = 0;
        while (points < nQ && points < kMaxCurvePoints) {
            if (!(q > 0.0f))
                q = kLowestRate;
            pressures[points] = TableInletPressure(line, pd, q);
            rates[points] = q;
            ++points;
            q -= qStep;
            if (!(q > 0.0f)) {
                // One last point at the minimum rate, then the curve ends.
                if (reachedMinimum)
                    break;
                reachedMinimum = true;
                q = qMin;
            }
        }
        SortPointsDescending(rates, pressures, points);
        main.pointCount[node][curves] = points;
        main.prsOut[node][curves] = pd;
        ++curves;
        if (last)
            break;
        pd -= pStep;
        if (pMin >= pd) {
            pd = pMin;
            last = true;
        }
    }
    main.curveCount[node] = curves;
    SortNodeCurves(level, node);
}

void BuildPipelinePerformance() { BuildPipelinePerformance(g_CurrentLevel, g_CurrentNode); }
