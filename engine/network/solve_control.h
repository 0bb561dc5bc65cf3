#pragma once
// The settings and the work of the node pressure search: the pass counter of the current step,
// the history of trial points that the straight-line fit uses, and the fit itself. The iteration
// settings are those the ini reader fills (g_MaximumIterations, g_WarnIterations,
// g_StopIterations, g_PercentChangeAllowed, g_PressureSolveTolerance).
#include "analysis/curve_fit_polynomial.h"
#include "analysis/polynomial.h"

inline constexpr int kSolvePoints = 100;

struct SolveControl {
    int iteration = 0;                    // network passes of the current step (the search's k)
    int pointCount = 0;                   // points held, at most 100
    float pressures[kSolvePoints] = {};   // trial pressures of the current node solve
    float errors[kSolvePoints] = {};      // the balance error at each trial pressure
    double residuals[kSolvePoints] = {};  // fit residual per point
    int restartTotal = 0;                 // restarts of the current step
    double lastFittedValue = 0.0;
    double coefficient0 = 0.0;  // the fitted straight line error = c0 + c1 x pressure
    double coefficient1 = 0.0;
    Analysis::CCurveFitPolynomial fit{1};
    Analysis::CPolynomial polynomial;

    int MaximumIterations() const;
    int WarnIterations() const;
    int StopIterations() const;
    double PercentChangeAllowed() const;
    double PressureSolveTolerance() const;
    // A new step: the pass counter and the restart total go back to 0.
    void StartStep();
};

extern SolveControl g_SolveControl;
