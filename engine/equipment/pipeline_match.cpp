#include "engine/equipment/pipeline_match.h"

#include "platform/ui_services.h"

#include <cmath>

MatchPoint g_MatchPoint;

namespace {

constexpr const char* kSolverCaption = "Solver Failed";
constexpr const char* kNotSensitiveText =
    "Pressure is not sensitive to this parameter.  Confirm the Model uses this parameter";
constexpr const char* kStartCloserText =
    "Please try to start with test Parametersthat are closer to the predicted Parameters ";

float& ParameterField(LineData& line, MatchParameter parameter)
{
    switch (parameter) {
    case MatchParameter::LinesInParallel: return line.numberInParallel;
    case MatchParameter::InsideDiameter: return line.insideDiameter;
    case MatchParameter::Length: return line.length;
    case MatchParameter::ElevationChange: return line.elevationChange;
    case MatchParameter::EfficiencyOrRoughness: return line.roughness;
    case MatchParameter::Temperature: return line.averageTemperature;
    case MatchParameter::Gravity: break;
    }
    return line.gasGravity;
}

float Predict(const LineData& line, const MatchPoint& point)
{
    return PipelineInletPressure(line, point.rate, point.outlet, point.liquidYield);
}

MatchResult Success(float predicted, float measured)
{
    return {MatchStatus::Converged, predicted, (predicted - measured) / measured * 100.0f};
}

}  // namespace

float MatchParameterValue(const LineData& line, MatchParameter parameter)
{
    LineData copy = line;
    return ParameterField(copy, parameter);
}

void SetMatchParameterValue(LineData& line, MatchParameter parameter, float value)
{
    ParameterField(line, parameter) = value;
}

float MatchFirstStep(MatchParameter parameter)
{
    switch (parameter) {
    case MatchParameter::LinesInParallel: return -0.05f;
    case MatchParameter::InsideDiameter: return -0.1f;
    case MatchParameter::Length: return 100.0f;
    case MatchParameter::ElevationChange: return 10.0f;
    case MatchParameter::EfficiencyOrRoughness: return 0.0001f;
    case MatchParameter::Temperature: return 10.0f;
    case MatchParameter::Gravity: break;
    }
    return 0.01f;
}

float MatchFirstTrial(float start, MatchParameter parameter, float measured, float predictedAtStart)
{
    const float d = MatchFirstStep(parameter);
    return measured < predictedAtStart ? start - d / 2.0f : start + d;
}

MatchResult PredictMatchPoint(const LineData& line, const MatchPoint& point)
{
    if (!(point.measuredInlet > 0.0f))
        return {MatchStatus::NoMeasuredPressure, 0.0f, 0.0f};
    return Success(Predict(line, point), point.measuredInlet);
}

MatchResult PipelineMatchSolver(LineData& line, const MatchPoint& point, MatchParameter parameter)
{
    const float measured = point.measuredInlet;
    if (!(measured > 0.0f))
        return {MatchStatus::NoMeasuredPressure, 0.0f, 0.0f};
    // An elevation change may be negative; every other parameter must stay above 0.
    const bool keepPositive = parameter != MatchParameter::ElevationChange;
    float& x = ParameterField(line, parameter);
    const float start = x;

    float previous = Predict(line, point);
    x = MatchFirstTrial(start, parameter, measured, previous);
    float d = x - start;
    for (int round = 0; round < kMatchRounds; ++round) {
        const float p = Predict(line, point);
        if (p == previous) {
            x = start;
            return {MatchStatus::NotSensitive, 0.0f, 0.0f};
        }
        if (std::fabs(p - measured) <= kMatchTolerance)
            return Success(p, measured);
        const float ratio = (measured - p) / (p - previous);
        if (!std::isfinite(ratio))
            break;
        d *= ratio;
        if (!keepPositive || x + d > 0.0f) {
            x += d;
        } else {
            x /= 2.0f;
            d /= ratio;  // the step before this round's scaling
        }
        if (!std::isfinite(x))
            break;
        previous = p;
    }
    x = start;
    return {MatchStatus::NoConvergence, 0.0f, 0.0f};
}

void ShowMatchFailure(const MatchResult& result)
{
    switch (result.status) {
    case MatchStatus::Converged: return;
    case MatchStatus::NotSensitive: ShowMessageBox(kNotSensitiveText, kSolverCaption, BoxOk); return;
    case MatchStatus::NoConvergence:
    case MatchStatus::NoMeasuredPressure: ShowMessageBox(kStartCloserText, kSolverCaption, BoxOk); return;
    }
}
