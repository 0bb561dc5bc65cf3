#include "engine/properties/gas_properties.h"

#include "engine/properties/co2_tables.h"

#include "hydraulics/src/fluid/standing_pseudo_critical.h"

#include <cmath>

namespace {

long g_hallYarboroughFailures = 0;

constexpr double kLowReducedPressure = 14.0 / 600.0;  // below this the gas is ideal
constexpr double kStartDensity = 0.001;
constexpr double kTolerance = 1e-6;
// Newton settles within about a dozen passes; bisection alone needs about 50 to pin the root to
// double precision, so the limit never ends a solve that still has a bracket to halve.
constexpr int kMaxPasses = 100;

// The Hall-Yarborough equation F(y) = 0 in the reduced density y at one reduced temperature and
// pressure, and its slope.
struct HallYarboroughEquation {
    double A, B, C, D, Ppr;

    HallYarboroughEquation(double Tpr, double reducedPressure) : Ppr(reducedPressure)
    {
        // Below Tpr 1.01 the correlation is held at the critical isotherm.
        const double t = Tpr > 1.01 ? 1.0 / Tpr : 1.0;
        A = 0.06125 * t * std::exp(-1.2 * (1.0 - t) * (1.0 - t));
        B = t * (14.76 - 9.76 * t + 4.58 * t * t);
        C = t * (90.7 - 242.2 * t + 42.4 * t * t);
        D = 2.18 + 2.82 * t;
    }

    double F(double y) const
    {
        const double y2 = y * y, y3 = y2 * y, y4 = y3 * y;
        const double oneMinus = 1.0 - y;
        return -A * Ppr + (y + y2 + y3 - y4) / (oneMinus * oneMinus * oneMinus) - B * y2 + C * std::pow(y, D);
    }

    double dF(double y) const
    {
        const double y2 = y * y, y3 = y2 * y, y4 = y3 * y;
        const double oneMinus = 1.0 - y;
        return (1.0 + 4.0 * y + 4.0 * y2 - 4.0 * y3 + y4) / (oneMinus * oneMinus * oneMinus * oneMinus) - 2.0 * B * y
            + C * D * std::pow(y, D - 1.0);
    }
};

// The root of F in (0, 1). F(0) = -A Ppr is negative and F grows without bound as y nears 1, so the
// root is bracketed from the start; each pass narrows the bracket by the sign of F. A Newton step
// is taken while it stays inside the bracket and at least halves the step before last; otherwise
// the bracket is bisected. Newton alone from the low start can leap to y near 1 and wander there.
// No root (F not a number) gives a y of 0.
double SolveReducedDensity(const HallYarboroughEquation& equation, double tolerance)
{
    double low = 0.0, high = 1.0;
    double y = kStartDensity;
    double lastStep = high - low, stepBeforeLast = lastStep;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const double F = equation.F(y);
        if (!std::isfinite(F))
            return 0.0;
        if (std::fabs(F) < tolerance)
            return y;
        (F < 0.0 ? low : high) = y;
        double step = F / equation.dF(y);
        double next = y - step;
        if (!(next > low && next < high) || !(std::fabs(step) <= 0.5 * std::fabs(stepBeforeLast))) {
            next = 0.5 * (low + high);
            step = y - next;
        }
        if (next == y)
            return y;  // the bracket is down to neighbouring numbers: y is the root
        stepBeforeLast = lastStep;
        lastStep = step;
        y = next;
    }
    return 0.0;
}

}  // namespace

double PpcFromGravity(double g) { return standing::pseudoCriticalPressure(g); }

double TpcFromGravity(double g) { return standing::pseudoCriticalTemperature(g); }

ZFactorSolve SolveHallYarborough(double Tpr, double Ppr)
{
    if (!(Ppr > kLowReducedPressure))
        return {1.0, !std::isnan(Ppr)};
    if (!std::isnan(Tpr)) {
        const HallYarboroughEquation equation(Tpr, Ppr);
        const double y = SolveReducedDensity(equation, kTolerance);
        const double z = y > 0.0 ? equation.A * Ppr / y : 0.0;
        if (std::isfinite(z) && z > 0.0)
            return {z, true};
    }
    // No root with a usable z (a pressure or temperature that is unbounded or not a number): the
    // ideal gas, reported as a failure.
    return {1.0, false};
}

double HallYarboroughZ(double Tpr, double Ppr)
{
    const ZFactorSolve solve = SolveHallYarborough(Tpr, Ppr);
    if (!solve.converged)
        ++g_hallYarboroughFailures;
    return solve.z;
}

long HallYarboroughFailureCount() { return g_hallYarboroughFailures; }

double GasZFactor(double T_R, double Tpc, double p, double Ppc, double yCO2)
{
    const double Tpr = Tpc != 0.0 ? T_R / Tpc : 0.0;
    const double Ppr = Ppc != 0.0 ? p / Ppc : 0.0;
    const double zHydrocarbon = HallYarboroughZ(Tpr, Ppr);
    if (!(yCO2 > 0.0))
        return zHydrocarbon;
    const double zCO2 = CO2ZFactor(T_R, p);
    if (zCO2 == kCO2OffTable)
        return zHydrocarbon;
    return (1.0 - yCO2) * zHydrocarbon + yCO2 * zCO2;
}

double MixWithCO2Value(double x, double yCO2) { return yCO2 > 0.0 ? (1.0 - yCO2) * x + 1.2 * yCO2 : x; }
