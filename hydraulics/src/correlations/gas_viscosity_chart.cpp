// Gas viscosity from Carr, Kobayashi & Burrows (1954), "Viscosity of Hydrocarbon Gases Under
// Pressure", Trans. AIME 201:264: the one-atmosphere viscosity from a fit in temperature and
// gravity, times the chart ratio mu/mu1 at the pseudo-reduced state, interpolated linearly in
// pseudo-reduced pressure between the tabulated curves.
#include "correlations/gas_viscosity_chart.h"

#include "field_units.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr int kCurves = 11;
constexpr double kPr[kCurves] = {0, 1, 1.5, 2, 3, 4, 6, 8, 10, 15, 20};
constexpr double kC[kCurves] = {0, -0.96, -0.96, -0.8, -0.45, -0.65, 0.1, 0.4, 0.5, 0, 0.01};
constexpr double kB[kCurves] = {0, 0.771, 0.9, 1.53, 2.168, 1.69, 2.707, 2.78, 2.51, 1.572, 1.31};
constexpr double kA[kCurves] = {0, 0.0493, 0.0856, 0.1441, 0.498, 0.48, 3.027, 6.05, 6.7, 2.66, 2.625};

// The ratio mu/mu1 on curve k. The curves are fitted for gas (pseudo-reduced temperatures of 1
// and more); colder states take tr = 1.
double ratio(int k, double tr)
{
    const double shifted = std::max(tr, 1.0) + kC[k];
    return std::exp(kA[k] / std::exp(kB[k] * std::log(shifted)));
}

}  // namespace

double GasViscosityChart(double p, double t, double gamma, double* corrections)
{
    if (corrections)
        for (int i = 0; i < 6; ++i)
            corrections[i] = 0.0;
    const double pr = std::max(p, 0.0) / (700.68 - 48.0 * gamma);
    const double tr = (t + field_units::kRankineOffset) / (312.5 * gamma + 171.25);
    const double atmospheric =
        0.007577 + 2.123e-5 * t + (-0.004967 - 1.693e-5 * t) * std::log10(std::max(gamma + 0.0015 * t - 0.15, 1.0e-6));
    int k = 1;
    while (k < kCurves - 1 && pr > kPr[k])
        ++k;
    const double w = std::clamp((pr - kPr[k - 1]) / (kPr[k] - kPr[k - 1]), 0.0, 1.0);
    const double r = ratio(k - 1, tr) * (1.0 - w) + ratio(k, tr) * w;
    return atmospheric * r;
}

}  // namespace tavik
