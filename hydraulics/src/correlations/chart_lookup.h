// Chart and friction look-ups shared by the correlations.
#pragma once

namespace tavik {

// The degree of the Lagrange windows charts are read with: three points.
constexpr int kChartDegree = 2;

// Three-point Lagrange interpolation in a digitised chart (the end ordinate outside it).
double chartValue(const double* xs, const double* ys, int count, double x);

// The Moody (Darcy) friction factor.
double moodyFriction(double reynolds, double relativeRoughness);

}  // namespace tavik
