#pragma once

#include "correlations/gradient.h"

namespace tavik {

// Correlations 100 (Dukler's holdup) and 103 (Eaton's holdup): Dukler's friction and
// Flanigan's elevation for pipelines. The step's correlation number picks the holdup.
GradientResult DuklerGradient(const SegmentGradientArgs& s);

// Two-phase holdup with the density and Reynolds number it gives.
struct DuklerHoldupResult {
    double holdup = 0.0;
    double density = 0.0;  // rhok, lbm/ft3
    double reynolds = 0.0;
    bool converged = true;
};
DuklerHoldupResult DuklerHoldup(const SegmentGradientArgs& s, int32_t correlation);

// Chart readings.
double DuklerHoldupChart(int column, double lambdaL);  // column 0..10 (Re 100 .. 1e7)
double duklerHoldupAtReynolds(double reynolds, double lambdaL);
double duklerFrictionRatio(double lambdaL);          // f / f0
double flaniganElevationFactor(double gasVelocity);  // E, vsg in ft/s
double eatonHoldup(double phi);                      // Eaton chart, not raised to lambdaL

// The dispatcher's routine for correlations 100 and 103.
void DuklerRoutine(SegmentGradientArgs& step, CorrelationCall& call);

}  // namespace tavik
