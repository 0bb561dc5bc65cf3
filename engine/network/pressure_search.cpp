// The node pressure search. Each network pass a node computes the pressure its equipment implies
// at the flows its trial pressure gave, and proposes the next trial: a secant step through the
// last two passes, and a fit through the history once the error has kept its sign for
// MaximumIterations passes. The step driver repeats passes until every node's error is within
// the tolerance.
#include "engine/network/pressure_search.h"

#include "engine/network/node_fields.h"
#include "engine/network/node_simple.h"
#include "engine/network/pair_sort.h"
#include "engine/network/solve_control.h"
#include "engine/tables/interpolation.h"
#include "model/store/data_store.h"
#include "model/store/setting_values.h"
#include "model/util/array_utils.h"

#include <algorithm>
#include <cmath>

float g_NodeIterationTable[kLevelSlots][kMaxNodesPerLevel][kIterationRecordWords];

namespace {

int g_ExtrapolationStopped = 0;

bool SameSign(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0) || (a == 0.0 && b == 0.0); }

}  // namespace

int TableNoExtrapolate() { return (g_DontExtrapolate != 0 || g_ExtrapolationStopped != 0) ? 1 : 0; }

void ResetExtrapolationStop() { g_ExtrapolationStopped = 0; }
void StopExtrapolation() { g_ExtrapolationStopped = 1; }
bool ExtrapolationStoppedInRun() { return g_ExtrapolationStopped != 0; }

float NodeLastPressureChange(int level, int node)
{
    if (level < 1 || level >= kLevelSlots || node < 0 || node >= kMaxNodesPerLevel)
        return 0.0f;
    return std::fabs(g_NodeIterationTable[level][node][kIterationLastChange]);
}

namespace {

// The straight-line fit over the search's history, once the error has kept its sign for
// MaximumIterations passes: the three oldest passes and the points of above-mean error go, and the
// rest give the pressure at which the error vanishes (interpolated below WarnIterations passes or
// with fewer than four points, a fitted line from there on). `fitted` receives the points kept;
// the answer is `keep` when no usable estimate comes out.
double FitEstimate(SolveControl& control, const float* trial, const float* error, int k, double keep, int& fitted)
{
    float* P = control.pressures;
    float* E = control.errors;
    int m = k + 1;
    for (int i = 0; i < m; ++i) {
        P[i] = trial[i];
        E[i] = error[i];
    }
    for (int i = 0; i < 3; ++i)
        RemoveCurvePoint(P, E, 0, m--);
    double mean = 0.0;
    for (int i = 0; i < m; ++i)
        mean += std::fabs(E[i]);
    mean /= m;
    for (int i = 0; i < m;) {
        if (std::fabs(E[i]) > mean)
            RemoveCurvePoint(P, E, i, m--);
        else
            ++i;
    }
    SortPairsAscendingNudged(P, E, m);
    const int n = CleanPerformanceCurve(P, E, m, 0.0f);
    control.pointCount = n;
    fitted = n;
    if (k < control.WarnIterations() || n < 4)
        return n >= 2 ? Interpolate(E, P, 0.0f, n, 0, 0) : keep;
    control.fit = Analysis::CCurveFitPolynomial(1);
    for (int i = 0; i < n; ++i)
        control.fit.AddPoint(P[i], E[i], 1.0);
    control.polynomial = control.fit.GetPolynomial();
    for (int i = 0; i < n; ++i)
        control.residuals[i] = std::fabs(E[i] - control.polynomial(P[i]));
    control.coefficient0 = control.polynomial.GetCoefficient(0);
    control.coefficient1 = control.polynomial.GetCoefficient(1);
    control.lastFittedValue = control.polynomial(P[n - 1]);
    return control.coefficient1 != 0.0 ? -control.coefficient0 / control.coefficient1 : keep;
}

// A secant step moves the trial by at most this share of it: the secant through two passes is a
// guess where other nodes moved too.
constexpr double kLargestSecantShare = 0.2;

}  // namespace

// Pass k tried the pressure P[k] (the pressure the node showed while the wells and the nodes
// around it were evaluated) and the node's equipment answered p; E[k] = P[k] - p. The node is
// settled when |E[k]| is within the tolerance, and then shows p itself: a node whose equipment
// takes its downstream node's pressure shows exactly that pressure. Otherwise the next trial
// comes from the secant through the last two passes, from the fit once the error has kept its
// sign for MaximumIterations passes, or, when neither gives a trusted step, is p (the pressure at
// the flows of this pass). Pass 0 has no earlier pass of this step: its trial is the pressure the
// node showed when the step began, and it moves to p.
void CNodeSimple::SolvePressure()
{
    SolveControl& control = g_SolveControl;
    const int k = control.iteration;
    if (k < 0 || k >= kIterationTrials)
        return;
    float* record = g_NodeIterationTable[m_level][m_index];
    float* trial = record;                     // P
    float* error = record + kIterationErrors;  // E

    NodeBlock& b = Block();
    float& p = NodePressure(b, m_index);
    if (k == 0) {
        const float shown = p;
        for (int i = 0; i < kIterationLastTrial; ++i)  // all but the last trial pressure
            record[i] = 0.0f;
        trial[0] = std::isfinite(shown) && shown > 0.0f ? shown : 0.0f;
    }
    ComputeInletPressure();
    if (!(p >= 1.0f))  // below 1 psi, or not a number
        p = 1.0f;
    if (k == 0 && trial[0] == 0.0f)
        trial[0] = p;  // never solved: the trial is the equipment's own answer
    b.horsepowerUsed[m_index] = b.nodeType[m_index] == NodeCompressor ? static_cast<float>(GetHorsepower()) : 0.0f;

    if (!PressureSearch()) {
        // Inside a line loop the loop solver sets the pressures: keep what the equipment gives.
        if (k + 1 < kIterationTrials)
            trial[k + 1] = p;
        record[kIterationLastChange] = 0.0f;
        record[kIterationLastTrial] = p;
        return;
    }

    const double tol = control.PressureSolveTolerance();
    error[k] = trial[k] - p;
    record[kIterationLastChange] = std::fabs(error[k]);
    double next = p;
    int fitted = 0;  // points of the fit step, when it ran
    // A node whose equipment gives exactly its downstream node's pressure follows that node: the
    // downstream node's own search settles the pressure they share, and a search here would only
    // pull the pair apart.
    const bool followsDownstream = UsesDownstreamPressure() && p == static_cast<float>(GetDownstreamPressure());
    if (k > 0 && !followsDownstream && !(std::fabs(error[k]) <= tol)) {
        const double dP = static_cast<double>(trial[k]) - trial[k - 1];
        const double dE = static_cast<double>(error[k]) - error[k - 1];
        // The fit drops the three oldest passes: it needs at least four.
        if (SameSign(error[k], error[k - 1]) && k >= control.MaximumIterations() && k + 1 >= 4) {
            next = FitEstimate(control, trial, error, k, p, fitted);
        } else if (std::fabs(dP) > tol && std::fabs(dE) > tol) {
            // A longer step than the share allowed goes that share of the way, unless the
            // equipment gave the same pressure at both trials: its answer then does not hang on
            // the trial (a compressor whose gas stopped answers its no-flow pressure at any
            // suction), the secant points at that answer, and creeping towards it a fifth at a
            // time would hold the step at the pass limit.
            const double step = -error[k] * dP / dE;
            const double longest = kLargestSecantShare * trial[k];
            const double answerMoved = dP - dE;
            if (std::fabs(step) > longest && std::fabs(answerMoved) <= tol)
                next = p;
            else
                next = trial[k] + std::clamp(step, -longest, longest);
        }
        if (!std::isfinite(next) || next < 1.0)
            next = p;
    }

    // The percent guard: a trial that would move the node by more than PercentChangeAllowed of its
    // pressure is replaced by the mean of the earlier trials (of the fit's points when the fit
    // ran); with no earlier trial the node keeps the pressure its equipment gives.
    const double change = std::fabs(next - p) / p * 100.0;
    if (change > control.PercentChangeAllowed()) {
        double sum = 0.0;
        int count = 0;
        if (fitted >= 1) {
            for (int i = 0; i < fitted; ++i)
                sum += control.pressures[i];
            count = fitted;
        } else {
            for (int i = 0; i < k; ++i)
                sum += trial[i];
            count = k;
        }
        next = count > 0 ? sum / count : p;
    }
    p = static_cast<float>(next);
    if (k + 1 < kIterationTrials)
        trial[k + 1] = p;  // the trial the next pass is evaluated at
    record[kIterationLastTrial] = p;
}
