// Critical (sonic) pressure ratios of a choke.
//  - Ideal gas: (2/(k+1))^(k/(k-1)), 0.5439 for k = 1.31.
//  - Two phase: a no-slip balance at gas fraction g, solved by damped substitution from
//    the ideal value; a diverging substitution falls back to 0.55, an unsettled one to the
//    ideal ratio.
#include "chokes/restriction.h"

#include <cmath>

namespace tavik {

double idealCriticalRatio(double k) { return std::pow(2.0 / (k + 1.0), k / (k - 1.0)); }

double twoPhaseCriticalRatio(double g, double k)
{
    double y = idealCriticalRatio(k);
    if (!(g > 0.0))
        return y;
    for (int pass = 1; pass <= 29; ++pass) {
        const double u = (2.0 * g / k) / (1.0 + g * std::pow(y, -1.0 / k));
        const double v = g * (k / (k - 1.0)) * (1.0 - std::pow(y, (k - 1.0) / k)) + 1.0 - y;
        const double next = (std::pow(y, -(k + 1.0) / k) * u * v - 1.0) / g;
        if (std::fabs(next - y) < 0.001)
            return next;
        y = 0.95 * y + 0.05 * next;
        if (y < 0.0)
            return 0.55;
    }
    return idealCriticalRatio(k);
}

double criticalPressureRatio(double g, double k, int32_t ratioFlag)
{
    return ratioFlag == 1 ? twoPhaseCriticalRatio(g, k) : idealCriticalRatio(k);
}

GilbertCoefficients chokeCoefficients(int32_t method)
{
    // Gilbert (1954), Ros (1960), Baxendell (1958) and Achong (1961), as tabulated in
    // Brill & Mukherjee, "Multiphase Flow in Wells", SPE Monograph 17 (1999).
    switch (method) {
    case 1: return {17.4, 0.5, 2.0};
    case 2: return {9.56, 0.546, 1.93};
    case 3: return {3.82, 0.65, 1.88};
    default: return {10.0, 0.546, 1.89};
    }
}

}  // namespace tavik
