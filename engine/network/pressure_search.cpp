// The node pressure search. Each network pass a node computes the pressure its equipment implies
// at the trial it was given, and proposes the next trial: a secant step while the error changes
// sign, and a straight-line fit through the history once the error has kept its sign for
// MaximumIterations passes. The step driver repeats passes until every change is within the
// tolerance.
#include "engine/network/pressure_search.h"

#include "engine/network/node_fields.h"
#include "engine/network/node_simple.h"
#include "engine/network/pair_sort.h"
#include "engine/network/solve_control.h"
#include "engine/tables/interpolation.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/util/array_utils.h"

#include <cmath>

float g_NodeIterationTable[kLevelSlots][kMaxNodesPerLevel][kIterationRecordWords];

namespace {

int g_ExtrapolationStopped = 0;

bool SameSign(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0) || (a == 0.0 && b == 0.0); }

}  // namespace

int TableNoExtrapolate() { return (g_DontExtrapolate != 0 || g_ExtrapolationStopped != 0) ? 1 : 0; }

void ResetExtrapolationStop() { g_ExtrapolationStopped = 0; }
void StopExtrapolation() { g_ExtrapolationStopped = 1; }

float NodeLastPressureChange(int level, int node)
{
    if (level < 1 || level >= kLevelSlots || node < 0 || node >= kMaxNodesPerLevel)
        return 0.0f;
    return std::fabs(g_NodeIterationTable[level][node][kIterationLastChange]);
}

void CNodeSimple::SolvePressure()
{
    SolveControl& control = g_SolveControl;
    const int k = control.iteration;
    if (k < 0 || k >= kIterationTrials)
        return;
    float* record = g_NodeIterationTable[m_level][m_index];
    float* trial = record;                     // P
    float* error = record + kIterationErrors;  // E
    if (k == 0) {
        for (int i = 0; i < kIterationLastTrial; ++i)  // all but the last trial pressure
            record[i] = 0.0f;
    }

    NodeBlock& b = Block();
    ComputeInletPressure();
    float& p = NodePressure(b, m_index);
    if (p < 1.0f)
        p = 1.0f;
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
    double next = -1.0;
    double dP = 0.0;
    double dE = 0.0;
    if (k > 0) {
        dP = trial[k - 1] - trial[k];
        error[k] = trial[k] - p;
        dE = error[k - 1] - error[k];
    } else {
        const double e = tol * 1.001;
        error[0] = static_cast<float>(e);
        trial[0] = p;
        next = p - e;
        dP = e;
        dE = e;
    }

    int fitted = 0;  // points of the fit step, when it ran
    if ((std::fabs(error[k]) <= tol || std::fabs(dP) <= tol) && record[kIterationLastTrial] > 0.0f) {
        next = p - 0.001;
    } else if (k > 0) {
        next = trial[k];
        // The fit drops the three oldest passes: it needs at least four.
        if (SameSign(error[k], error[k - 1]) && k >= control.MaximumIterations() && k + 1 >= 4) {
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
            if (k < control.WarnIterations() || n < 4) {
                if (n >= 2)
                    next = Interpolate(E, P, 0.0f, n, 0, 0);
            } else {
                control.fit = Analysis::CCurveFitPolynomial(1);
                for (int i = 0; i < n; ++i)
                    control.fit.AddPoint(P[i], E[i], 1.0);
                control.polynomial = control.fit.GetPolynomial();
                for (int i = 0; i < n; ++i)
                    control.residuals[i] = std::fabs(E[i] - control.polynomial(P[i]));
                control.coefficient0 = control.polynomial.GetCoefficient(0);
                control.coefficient1 = control.polynomial.GetCoefficient(1);
                control.lastFittedValue = control.polynomial(P[n - 1]);
                if (control.coefficient1 != 0.0)
                    next = -control.coefficient0 / control.coefficient1;
            }
        } else if (std::fabs(dE) > tol) {
            const double step = dP / dE * error[k - 1];
            if (std::fabs(step) < 0.2 * trial[k] && std::fabs(step) > tol)
                next = trial[k - 1] - step;
        }
    }

    if (k > 0)
        record[kIterationLastChange] = std::fabs(p - trial[k]);
    if (k + 1 < kIterationTrials)
        trial[k + 1] = static_cast<float>(next);

    const double change = p != 0.0f ? std::fabs(next - p) / p * 100.0 : 100.0;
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
        next = count > 0 ? sum / count : 0.0;
    }
    p = static_cast<float>(next);
    record[kIterationLastTrial] = static_cast<float>(next);
}
