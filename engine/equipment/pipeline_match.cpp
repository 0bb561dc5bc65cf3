#include "engine/equipment/pipeline_match.h"

#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

MatchPoint g_MatchPoint;

namespace {

constexpr const char* kSolverCaption = "Solver Failed";
constexpr const char* kNotSensitiveText =
    "Pressure is not sensitive to this parameter.  Confirm the Model uses this parameter";
constexpr const char* kStartCloserText =
    "Please try to start with test Parametersthat are closer to the predicted Parameters ";
constexpr const char* kNoMeasuredText =
    "There is no measured inlet pressure to match: type the inlet pressure measured at the match rate, a number "
    "above 0 psi";
constexpr const char* kNegativeRateText =
    "A negative rate cannot be matched: type the rate that flows from the inlet to the outlet, 0 MMscf/d or more";
constexpr const char* kNoOutletText =
    "There is no outlet pressure: type the outlet pressure measured at the match rate, a number of 0 psi or more";
constexpr const char* kNoPredictionText = "The line's flow equation gives no pressure at this rate and outlet pressure";

// Values tried across a parameter's range when the secant search does not get there: close enough
// that a prediction that rises and falls again within the range is still seen to cross.
constexpr int kRangeSamples = 48;
// Halvings of a crossing: far more than a float interval can take.
constexpr int kMaxHalvings = 200;
// The finest tolerance a float prediction can be held to, in units of its last place.
constexpr float kResolutionUlps = 4.0f;

// One value of the parameter and the inlet pressure the line predicts with it.
struct Trial {
    float x = 0.0f;
    float p = 0.0f;
    bool real = false;  // p is a pressure the equation found
};

class LineEvaluator {
public:
    LineEvaluator(LineData& line, MatchParameter parameter, const MatchPoint& point)
        : m_line(line), m_field(MatchParameterField(line, parameter)), m_point(point)
    {
    }
    Trial at(float x)
    {
        m_field = x;
        const float p = PipelineInletPressure(m_line, m_point.rate, m_point.outlet, m_point.liquidYield);
        return {x, p, IsLinePressure(m_line, m_point.rate, m_point.outlet, p)};
    }

private:
    LineData& m_line;
    float& m_field;
    const MatchPoint& m_point;
};

std::optional<MatchStatus> RefusedPoint(const MatchPoint& point)
{
    if (!(point.rate >= 0.0f) || !std::isfinite(point.rate))
        return MatchStatus::NegativeRate;
    if (!(point.outlet >= 0.0f) || !std::isfinite(point.outlet))
        return MatchStatus::NoOutletPressure;
    if (!(point.measuredInlet > 0.0f) || !std::isfinite(point.measuredInlet))
        return MatchStatus::NoMeasuredPressure;
    return std::nullopt;
}

MatchResult Success(float predicted, float measured)
{
    return {MatchStatus::Converged, predicted, (predicted - measured) / measured * 100.0f, {}};
}

MatchResult Failure(MatchStatus status, std::string reason = {}) { return {status, 0.0f, 0.0f, std::move(reason)}; }

// A trial past a bound of the range goes halfway from `from` to that bound.
float KeepInside(float next, float from, const MatchRange& range)
{
    if (next < range.low)
        return 0.5f * (from + range.low);
    if (next > range.high)
        return 0.5f * (from + range.high);
    return next;
}

float StartInside(float start, const MatchRange& range)
{
    if (!std::isfinite(start))
        return 0.5f * (range.low + range.high);
    return std::clamp(start, range.low, range.high);
}

// The secant iteration from the parameter's own value. Gives up (no value) on a prediction that is
// no pressure, on a prediction that does not move, and after kMatchRounds rounds.
std::optional<Trial> SecantSearch(LineEvaluator& f, float start, MatchParameter parameter, const MatchRange& range,
                                  float measured, float tolerance)
{
    Trial previous = f.at(StartInside(start, range));
    if (!previous.real)
        return std::nullopt;
    float x = KeepInside(MatchFirstTrial(previous.x, parameter, measured, previous.p), previous.x, range);
    for (int round = 0; round < kMatchRounds; ++round) {
        const Trial trial = f.at(x);
        if (!trial.real)
            return std::nullopt;
        // A prediction that did not move says nothing of the parameter, even one that meets the
        // pressure (the start did already): the range decides.
        if (trial.p == previous.p)
            return std::nullopt;
        if (std::fabs(trial.p - measured) <= tolerance)
            return trial;
        const float ratio = (measured - trial.p) / (trial.p - previous.p);
        const float next = trial.x + (trial.x - previous.x) * ratio;
        if (!std::isfinite(next))
            return std::nullopt;
        previous = trial;
        x = KeepInside(next, trial.x, range);
    }
    return std::nullopt;
}

// The i-th of n values spread over the range: in equal ratios over a range of orders of magnitude,
// else in equal steps. The ends are the bounds themselves.
float RangeSample(const MatchRange& range, int i, int n)
{
    if (i == 0)
        return range.low;
    if (i == n - 1)
        return range.high;
    const double t = static_cast<double>(i) / (n - 1);
    if (range.logarithmic)
        return static_cast<float>(range.low * std::pow(static_cast<double>(range.high) / range.low, t));
    return static_cast<float>(range.low + (static_cast<double>(range.high) - range.low) * t);
}

float Middle(const Trial& a, const Trial& b, const MatchRange& range)
{
    if (range.logarithmic)
        return static_cast<float>(std::sqrt(static_cast<double>(a.x) * b.x));
    return static_cast<float>(0.5 * (static_cast<double>(a.x) + b.x));
}

// Halves the crossing between a and b (predictions on either side of the measured pressure). When
// no value meets the pressure, a and b are left at the last pair, across which the prediction
// steps over it.
std::optional<Trial> HalveCrossing(LineEvaluator& f, Trial& a, Trial& b, const MatchRange& range, float measured,
                                   float tolerance)
{
    for (int k = 0; k < kMaxHalvings; ++k) {
        const float x = Middle(a, b, range);
        if (x == a.x || x == b.x)
            break;
        const Trial trial = f.at(x);
        if (!trial.real)
            break;
        if (std::fabs(trial.p - measured) <= tolerance)
            return trial;
        if ((trial.p < measured) == (a.p < measured))
            a = trial;
        else
            b = trial;
    }
    // The parameter can move no further: a prediction that steps across the measured pressure by
    // less than the loosest tolerance still meets it.
    const Trial& best = std::fabs(a.p - measured) <= std::fabs(b.p - measured) ? a : b;
    if (std::fabs(best.p - measured) <= kMatchTolerance)
        return best;
    return std::nullopt;
}

// Where a search measures distance: in ratios over a logarithmic range.
double Position(float x, const MatchRange& range)
{
    return range.logarithmic && x > 0.0f ? std::log(static_cast<double>(x)) : static_cast<double>(x);
}

std::string NumberText(double value)
{
    std::string text = FormatText("%.6f", value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// A drop to a tenth of a psi, or to two figures below 1 psi, where a tenth would show a drop that
// does not meet the measured one as the same number.
std::string PsiText(float drop)
{
    const double d = drop;
    if (d == 0.0 || std::fabs(d) >= 1.0)
        return FormatText("%.1f psi", d);
    return FormatText("%.2g psi", d);
}

std::string DropText(const Trial& trial, float outlet)
{
    return trial.real ? PsiText(trial.p - outlet) : std::string("no pressure");
}

std::string ValueText(const LineData& line, MatchParameter parameter, float value)
{
    const std::string unit = MatchParameterUnit(line, parameter);
    return NumberText(value) + (unit.empty() ? "" : " " + unit);
}

std::string NoFitText(const LineData& line, MatchParameter parameter, const MatchRange& range, const MatchPoint& point,
                      const Trial& atLow, const Trial& atHigh)
{
    return "no " + MatchParameterName(line, parameter) + " between " + NumberText(range.low) + " and "
        + ValueText(line, parameter, range.high) + " fits: the measured drop is "
        + PsiText(point.measuredInlet - point.outlet) + ", the line gives " + DropText(atLow, point.outlet) + " to "
        + DropText(atHigh, point.outlet) + " at the bounds";
}

std::string SteppedOverText(const LineData& line, MatchParameter parameter, const MatchPoint& point, const Trial& a,
                            const Trial& b)
{
    return "no " + MatchParameterName(line, parameter) + " fits: the measured drop is "
        + PsiText(point.measuredInlet - point.outlet) + ", the line gives " + DropText(a, point.outlet) + " at "
        + ValueText(line, parameter, a.x) + " and " + DropText(b, point.outlet) + " at "
        + ValueText(line, parameter, b.x) + ", with nothing between";
}

// The range sampled for a pair of neighbouring values whose predictions lie on either side of the
// measured pressure; the pair nearest the start value is halved down.
MatchResult SearchRange(LineEvaluator& f, LineData& line, MatchParameter parameter, const MatchRange& range,
                        const MatchPoint& point, float start, float tolerance)
{
    const float measured = point.measuredInlet;
    std::vector<Trial> samples;
    samples.reserve(kRangeSamples);
    for (int i = 0; i < kRangeSamples; ++i)
        samples.push_back(f.at(RangeSample(range, i, kRangeSamples)));

    const double from = Position(StartInside(start, range), range);
    const Trial* bestA = nullptr;
    const Trial* bestB = nullptr;
    double bestDistance = 0.0;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Trial& a = samples[i];
        const Trial& b = samples[i + 1];
        if (!a.real || !b.real || (a.p < measured) == (b.p < measured))
            continue;
        const double lo = Position(a.x, range), hi = Position(b.x, range);
        const double distance = from < lo ? lo - from : (from > hi ? from - hi : 0.0);
        if (bestA == nullptr || distance < bestDistance) {
            bestA = &a;
            bestB = &b;
            bestDistance = distance;
        }
    }
    if (bestA != nullptr) {
        Trial a = *bestA, b = *bestB;
        if (const std::optional<Trial> match = HalveCrossing(f, a, b, range, measured, tolerance))
            return Success(f.at(match->x).p, measured);
        if (a.x > b.x)
            std::swap(a, b);
        return Failure(MatchStatus::NoConvergence, SteppedOverText(line, parameter, point, a, b));
    }
    bool moved = false;
    const Trial* firstReal = nullptr;
    for (const Trial& trial : samples) {
        if (!trial.real)
            continue;
        if (firstReal != nullptr && trial.p != firstReal->p)
            moved = true;
        if (firstReal == nullptr)
            firstReal = &trial;
    }
    if (firstReal != nullptr && !moved && samples.front().real && samples.back().real)
        return Failure(MatchStatus::NotSensitive);
    // A sample that meets the pressure without a neighbour across it (the prediction touches the
    // measured pressure and turns back).
    for (const Trial& trial : samples)
        if (trial.real && std::fabs(trial.p - measured) <= tolerance)
            return Success(f.at(trial.x).p, measured);
    return Failure(MatchStatus::NoFit, NoFitText(line, parameter, range, point, samples.front(), samples.back()));
}

}  // namespace

float MatchTolerance(const MatchPoint& point)
{
    const float drop = std::fabs(point.measuredInlet - point.outlet);
    const float resolution = kResolutionUlps * FLT_EPSILON * std::fabs(point.measuredInlet);
    return std::max(std::min(kMatchTolerance, kMatchDropTolerance * drop), resolution);
}

float MatchFirstTrial(float start, MatchParameter parameter, float measured, float predictedAtStart)
{
    const float d = MatchFirstStep(parameter);
    return measured < predictedAtStart ? start - d / 2.0f : start + d;
}

MatchResult PredictMatchPoint(const LineData& line, const MatchPoint& point)
{
    if (const std::optional<MatchStatus> refused = RefusedPoint(point))
        return Failure(*refused);
    const float predicted = PipelineInletPressure(line, point.rate, point.outlet, point.liquidYield);
    if (!IsLinePressure(line, point.rate, point.outlet, predicted))
        return Failure(MatchStatus::NoPrediction);
    return Success(predicted, point.measuredInlet);
}

namespace {

// With gas flowing, every line loses pressure to friction, less and less as it grows wider, shorter
// or more numerous but never none: a measured drop too small to tell from none at this pressure is
// met only on the way to a line that cannot be (98 lines in parallel, a 69 in bore), never by one.
bool NoDropWithFlow(const MatchPoint& point)
{
    const float resolution = kResolutionUlps * FLT_EPSILON * std::fabs(point.measuredInlet);
    return point.rate > 0.0f && std::fabs(point.measuredInlet - point.outlet) <= resolution;
}

}  // namespace

MatchResult PipelineMatchSolver(LineData& line, const MatchPoint& point, MatchParameter parameter)
{
    if (const std::optional<MatchStatus> refused = RefusedPoint(point))
        return Failure(*refused);
    const float start = MatchParameterValue(line, parameter);
    const MatchRange range = MatchParameterRange(line, parameter);
    const float tolerance = MatchTolerance(point);
    LineEvaluator f(line, parameter, point);
    if (NoDropWithFlow(point)) {
        // What the line gives at the bounds tells the user how far it is from no drop.
        const Trial atLow = f.at(range.low);
        const Trial atHigh = f.at(range.high);
        SetMatchParameterValue(line, parameter, start);
        return Failure(MatchStatus::NoFit, NoFitText(line, parameter, range, point, atLow, atHigh));
    }

    if (const std::optional<Trial> match = SecantSearch(f, start, parameter, range, point.measuredInlet, tolerance)) {
        f.at(match->x);
        return Success(match->p, point.measuredInlet);
    }
    MatchResult result = SearchRange(f, line, parameter, range, point, start, tolerance);
    if (result.status != MatchStatus::Converged)
        SetMatchParameterValue(line, parameter, start);
    return result;
}

std::string MatchFailureText(const MatchResult& result)
{
    switch (result.status) {
    case MatchStatus::Converged: return {};
    case MatchStatus::NotSensitive: return kNotSensitiveText;
    case MatchStatus::NoConvergence: return result.reason.empty() ? kStartCloserText : result.reason;
    case MatchStatus::NoMeasuredPressure: return kNoMeasuredText;
    case MatchStatus::NoFit: return result.reason;
    case MatchStatus::NegativeRate: return kNegativeRateText;
    case MatchStatus::NoOutletPressure: return kNoOutletText;
    case MatchStatus::NoPrediction: return kNoPredictionText;
    }
    return {};
}

void ShowMatchFailure(const MatchResult& result)
{
    if (result.status == MatchStatus::Converged)
        return;
    ShowMessageBox(MatchFailureText(result), kSolverCaption, BoxOk);
}
