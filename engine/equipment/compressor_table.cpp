#include "engine/equipment/compressor_table.h"

#include "engine/tables/table_sorting.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"

#include <cmath>

namespace {

constexpr float kAirMolarMass = 28.96f;
constexpr float kGasConstant = 1545.0f;             // ft lbf / (lb-mole R)
constexpr float kFootPoundsPerHorsepower = 550.0f;  // ft lbf / s
constexpr float kRankineOffset = 460.0f;
constexpr float kScfPerMole = 379.0f;
constexpr float kSecondsPerDay = 1440.0f * 60.0f;
constexpr float kAverageZ = 0.9f;  // the head's average compressibility
constexpr int kTableSteps = 14;    // the widest step splits a range into 14
constexpr float kLowestRateMin = 0.001f;
constexpr float kRateFloor = 0.1f;       // the curve's last rate, MMscf/d
constexpr float kLowestPressure = 1.0f;  // psi

// The step of a range: at least a fourteenth of it, rounded up to a whole number above 1.
float RateStep(float typed, float minimum, float maximum)
{
    float r = (maximum - minimum) / static_cast<float>(kTableSteps);
    if (r > 1.0f)
        r = std::ceil(r);
    return typed > r ? typed : r;
}

}  // namespace

CompressorConstants MakeCompressorConstants(const CompressorData& record)
{
    const float g = record.inletGravity;
    const float molarMass = kAirMolarMass * g;
    const float k = 1.5f - 0.345f * g;
    const float e = (k - 1.0f) / k;
    float factor = 1.0f;
    float exponent = 0.0f;
    if (record.polytropicModel != 0) {
        exponent = record.polytropicEfficiency / e;
    } else {
        factor = record.adiabaticEfficiency;
        exponent = 1.0f / e;
    }
    const float power = kFootPoundsPerHorsepower * factor * record.maxHorsepower * molarMass * e
        / ((record.inletTemperature + kRankineOffset) * kGasConstant);
    return {molarMass, exponent, power};
}

float CompressorMassRate(float q, float molarMass) { return q * 1.0e6f * molarMass / kScfPerMole / kSecondsPerDay; }

float CompressorRatioAtRate(const CompressorConstants& machine, float q)
{
    const float m = CompressorMassRate(q, machine.molarMass);
    return std::pow(machine.power / (kAverageZ * m) + 1.0f, machine.exponent);
}

void BuildCompressorTable(int level, int node)
{
    if (!IsNodeSlot(level, node) || g_NodeCurveMain[level] == nullptr || g_NodeCurvePressures[level] == nullptr)
        return;
    NodeBlock& block = *g_NodeBlocks[level];
    if (block.record[node] == nullptr || block.recordKind[node] != NodeCompressor)
        return;
    CompressorData& c = block.record[node]->compressor;

    if (c.rateMin <= 0.0f)
        c.rateMin = kLowestRateMin;
    const float pressureRange = c.outletPressureMax - c.outletPressureMin;
    const float widest = std::ceil(pressureRange / static_cast<float>(kTableSteps));
    if (widest > c.outletPressureStep)
        c.outletPressureStep = widest;
    c.rateStep = RateStep(c.rateStep, c.rateMin, c.rateMax);

    const CompressorConstants machine = MakeCompressorConstants(c);
    // A step that is not positive would never leave its range: the table then has one curve, or
    // one point a curve.
    const bool pressureSteps = c.outletPressureStep > 0.0f;
    const bool rateSteps = c.rateStep > 0.0f;

    ResetNodeCurves(level, node);
    NodeCurveMain& main = *g_NodeCurveMain[level];
    NodeCurvePressures& inlet = *g_NodeCurvePressures[level];
    float pd = c.outletPressureMax;
    bool last = !pressureSteps;
    int curves = 0;
    while (curves < kMaxCurves) {
        if (!(pd > kLowestPressure))
            pd = kLowestPressure;
        float* rates = main.rate[node][curves];
        float* pressures = inlet.inletPrs[node][curves];
        float q = c.rateMax;
        int points = 0;
        while (points < kMaxCurvePoints) {
            if (!(q > 0.0f))
                q = kRateFloor;
            float ps = pd / CompressorRatioAtRate(machine, q);
            if (!(ps >= kLowestPressure))
                ps = q / 1000.0f + 1.0f;
            // A ratio limit that is not above 0 (an empty box) limits nothing.
            if (c.maxCompressionRatio > 0.0f) {
                const float ratioLimited = pd / c.maxCompressionRatio;
                if (ps < ratioLimited)
                    ps = ratioLimited + q / 1000.0f;
            }
            // The table is one machine's: the station divides its rate among its machines when
            // it reads the table, so a change of their number acts at once, without a rebuild.
            pressures[points] = ps;
            rates[points] = q;
            ++points;
            if (!rateSteps)
                break;
            q -= c.rateStep;
            if (q < 0.0f)
                break;
        }
        SortPointsDescending(rates, pressures, points);
        main.pointCount[node][curves] = points;
        main.prsOut[node][curves] = pd;
        ++curves;
        if (last)
            break;
        pd -= c.outletPressureStep;
        if (c.outletPressureStep >= pd) {
            pd = c.outletPressureStep;
            last = true;
        }
    }
    main.curveCount[node] = curves;
    SortNodeCurves(level, node);
}

void BuildCompressorTable() { BuildCompressorTable(g_CurrentLevel, g_CurrentNode); }
