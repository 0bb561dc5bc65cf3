#pragma once
// The pipeline matching utility's solver: tunes one parameter of a line so that its flow equation
// reproduces a measured operating point (a rate, an outlet pressure and the measured inlet
// pressure). A match is a value a real line can have whose predicted inlet pressure is a pressure
// the equation found and meets the measured one.
#include "engine/equipment/pipeline_match_parameters.h"
#include "engine/equipment/pipeline_performance.h"

#include <string>

// The operating point to match. The utility keeps one from one opening to the next.
struct MatchPoint {
    float rate = 10.0f;             // MMscf/d ("Rate (MM/D)")
    float measuredInlet = 1000.0f;  // psi ("prs In (psi)")
    float outlet = 800.0f;          // psi ("prs out (psi)")
    float liquidYield = 3.0f;       // bbl/MMscf ("Yield (bbl/mm)")
};
extern MatchPoint g_MatchPoint;

enum class MatchStatus {
    Converged,
    NotSensitive,        // the parameter does not change the predicted inlet pressure
    NoConvergence,       // the search met no value within the tolerance
    NoMeasuredPressure,  // a measured inlet pressure that is not a number above 0
    NoFit,               // no value in the parameter's range meets the measured pressure
    NegativeRate,        // a rate below 0 or not a number: flow is matched from inlet to outlet
    NoOutletPressure,    // an outlet pressure that is not a number of 0 or more
    NoPrediction,        // the equation gives no pressure at the point (prediction only)
};

struct MatchResult {
    MatchStatus status = MatchStatus::NoConvergence;
    float predictedInlet = 0.0f;  // psi, on success
    float errorPercent = 0.0f;    // (predicted - measured) / measured x 100, on success
    std::string reason;           // NoFit: which values were tried and what they gave
};

inline constexpr int kMatchRounds = 1000;
inline constexpr float kMatchTolerance = 0.1f;  // psi: the loosest a match may be
// A small drop is met closer: to this fraction of the measured drop (0.1 psi of a 1 psi drop
// would leave the parameter 5% out).
inline constexpr float kMatchDropTolerance = 0.001f;

// How close the predicted inlet pressure must come to the measured one: 0.1 psi, or a thousandth
// of the measured drop when that is less, but never finer than the prediction's own resolution.
float MatchTolerance(const MatchPoint& point);

// The search's first trial from `start`: start plus the first step, or start minus half of it when
// the measured pressure lies below the one predicted at the start.
float MatchFirstTrial(float start, MatchParameter parameter, float measured, float predictedAtStart);

// The predicted inlet pressure at the point and its error against the measured one. A point
// without a measured inlet pressure, a rate or an outlet pressure gets its status (nothing
// computed); an equation that finds no pressure there gets NoPrediction.
MatchResult PredictMatchPoint(const LineData& line, const MatchPoint& point);

// Tunes `parameter` of `line` until the predicted inlet pressure is within MatchTolerance of the
// measured one, with a value inside the parameter's range. The search is a secant iteration from
// the parameter's value (its first trial moves by the first step, or by minus half of it when the
// measured pressure lies below the one predicted at the start; a trial past a bound of the range
// goes halfway to that bound instead). When it does not get there, the range is sampled for a
// value on each side of the measured pressure and the crossing between them is halved down. No
// crossing anywhere: NoFit with the drops the line gives at the bounds, or NotSensitive when the
// parameter does not move the prediction. On success the line holds the tuned value and the result
// the prediction; on every failure the parameter is put back to its start value.
MatchResult PipelineMatchSolver(LineData& line, const MatchPoint& point, MatchParameter parameter);

// The message of a failed result, "" for a converged one.
std::string MatchFailureText(const MatchResult& result);

// Tells the user why a match failed (caption "Solver Failed"). Nothing for a converged result.
void ShowMatchFailure(const MatchResult& result);
