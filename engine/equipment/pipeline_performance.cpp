#include "engine/equipment/pipeline_performance.h"

#include "engine/bridge/hydraulics_bridge.h"
#include "engine/pipelines/cullender_smith.h"
#include "engine/pipelines/pipeline_equations.h"
#include "engine/tables/interpolation.h"
#include "engine/tables/table_sorting.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// How far a reading of the table may stray from the line's equation, as a share of the drop.
constexpr double kReadingShare = 0.01;
// Drops below this (psi) are read as well as the float tables hold them.
constexpr double kSmallestDrop = 0.01;
// Points closer than this ratio of rates are not split further.
constexpr float kNarrowest = 1.05f;

// The table is read in the squares of rate and pressure (InterpolateInSquares), which follows
// the fully turbulent equations exactly and the others nearly. Where a reading between two points
// strays from the equation by more than kReadingShare of the drop (between the stepped rates of a
// wide range, and below the lowest step, where a declining field's lines end up), the free points
// of the curve go, one at a time, to the middle of the interval that strays most. Returns the new
// point count.
int AddPointsWhereReadingsStray(const LineData& line, float pd, float* rates, float* pressures, int points,
                                std::string_view subject)
{
    if (points < 2)
        return points;
    std::vector<std::pair<float, float>> curve;  // (rate, inlet pressure), rates ascending
    for (int i = 0; i < points; ++i)
        curve.emplace_back(rates[i], pressures[i]);
    std::sort(curve.begin(), curve.end());

    // The middle of the interval that starts at index i, and how far the reading there strays.
    struct Stray {
        float rate;
        float pressure;
        double share;
    };
    // Probed at the interval's geometric and arithmetic middles (the reading strays most near the
    // one or the other as the interval is wide or narrow in ratio); an interval already narrower
    // than kNarrowest in ratio is left alone (a kink of the equation, as where its friction factor
    // changes form, is not followed by splitting it).
    const auto strayAt = [&](std::size_t i) {
        const float a = curve[i].first;
        const float b = curve[i + 1].first;
        Stray worst{0.0f, 0.0f, 0.0};
        if (a > 0.0f && b < kNarrowest * a)
            return worst;
        std::vector<float> q, p;
        for (const auto& [rate, pressure] : curve) {
            q.push_back(rate);
            p.push_back(pressure);
        }
        for (const float middle : {a > 0.0f ? std::sqrt(a * b) : 0.25f * b, 0.5f * (a + b)}) {
            if (!(middle > a && middle < b))
                continue;
            // A point out of order with its neighbours (an equation that steps down where its
            // friction factor changes form) would make the table fall with the rate: left out.
            const float exact = TableInletPressure(line, pd, middle, subject);
            if (!std::isfinite(exact) || !(exact > curve[i].second) || !(exact < curve[i + 1].second))
                continue;
            const float reading = InterpolateInSquares(q.data(), p.data(), middle, static_cast<int>(q.size()), 0, 0);
            const double drop = std::max(std::fabs(static_cast<double>(exact) - pd), kSmallestDrop);
            const double share = std::fabs(reading - exact) / drop;
            if (share > worst.share)
                worst = Stray{middle, exact, share};
        }
        return worst;
    };
    // How far the reading at interior point i strays when the point is left out.
    const auto strayWithout = [&](std::size_t i) {
        std::vector<float> q, p;
        for (std::size_t j = 0; j < curve.size(); ++j) {
            if (j == i)
                continue;
            q.push_back(curve[j].first);
            p.push_back(curve[j].second);
        }
        const auto [rate, exact] = curve[i];
        const float reading = InterpolateInSquares(q.data(), p.data(), rate, static_cast<int>(q.size()), 0, 0);
        const double drop = std::max(std::fabs(static_cast<double>(exact) - pd), kSmallestDrop);
        return std::fabs(reading - exact) / drop;
    };
    // A full curve gives up a stepped point that the reading hardly needs to one where it strays,
    // a bounded number of times.
    for (int exchanges = 0; exchanges <= kMaxCurvePoints; ++exchanges) {
        std::optional<std::pair<float, float>> givenUp;
        if (static_cast<int>(curve.size()) >= kMaxCurvePoints) {
            std::size_t spare = 0;
            double least = kReadingShare / 2.0;
            for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
                const double share = strayWithout(i);
                if (share < least) {
                    least = share;
                    spare = i;
                }
            }
            bool needed = false;
            for (std::size_t i = 0; i + 1 < curve.size() && !needed; ++i)
                needed = strayAt(i).share > kReadingShare;
            if (spare == 0 || !needed)
                break;
            givenUp = curve[spare];
            curve.erase(curve.begin() + static_cast<std::ptrdiff_t>(spare));
        }
        Stray worst{0.0f, 0.0f, kReadingShare};
        std::size_t at = curve.size();
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
            const Stray stray = strayAt(i);
            if (stray.share > worst.share) {
                worst = stray;
                at = i + 1;
            }
        }
        if (at == curve.size()) {
            if (givenUp) {  // nowhere better to put it
                curve.push_back(*givenUp);
                std::sort(curve.begin(), curve.end());
            }
            break;
        }
        curve.insert(curve.begin() + static_cast<std::ptrdiff_t>(at), {worst.rate, worst.pressure});
    }
    for (std::size_t i = 0; i < curve.size(); ++i) {
        rates[i] = curve[i].first;
        pressures[i] = curve[i].second;
    }
    return static_cast<int>(curve.size());
}

}  // namespace

LineData LineDataOf(const PipelineData& r) { return LineDataIn(r, &PipelineData::rateStep); }

LineData LineDataOf(const JumperData& r) { return LineDataIn(r, &JumperData::rateStep2); }

void StoreLineData(const LineData& line, PipelineData& r) { StoreLineDataIn(line, r, &PipelineData::rateStep); }

void StoreLineData(const LineData& line, JumperData& r) { StoreLineDataIn(line, r, &JumperData::rateStep2); }

float TableInletPressure(const LineData& line, float pd, float q, std::string_view subject)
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
                                                         line.insideDiameter, line.roughness, T, T, g, kNoCo2,
                                                         subject));
    }
}

float PipelineInletPressure(const LineData& line, float q, float pd, float liquidYield, std::string_view subject)
{
    if (line.numberInParallel > 0.0f)
        q /= line.numberInParallel;
    if (line.flowEquation == PipelineThreePhase)
        return PipelinePressureDrop(pd, q * kMscfPerMmscf, liquidYield, line.length, line.elevationChange,
                                    line.insideDiameter, line.roughness, line.gasGravity, line.twoPhaseCorrelation);
    return TableInletPressure(line, pd, q, subject);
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
    const char* kind = nullptr;
    if (block.recordKind[node] == NodePipeline) {
        line = LineDataOf(record->pipeline);
        kind = " pipeline";
    } else if (block.recordKind[node] == NodeJumper) {
        line = LineDataOf(record->jumper);
        kind = " jumper";
    } else {
        return;
    }
    const std::string subject = std::string(FieldText(block.name[node])) + kind;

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
            pressures[points] = TableInletPressure(line, pd, q, subject);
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
        points = AddPointsWhereReadingsStray(line, pd, rates, pressures, points, subject);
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
