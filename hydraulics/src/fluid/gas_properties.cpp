// Gas properties:
//   z: Hall and Yarborough, "A New Equation of State for Z-factor Calculations", Oil & Gas
//     Journal (18 June 1973) 82, fitted to the Standing-Katz chart; Standing's pseudo-criticals
//     of the gas gravity (fluid/standing_pseudo_critical.h);
//   viscosity: Lee, Gonzalez and Eakin, "The Viscosity of Natural Gases", JPT 18 (1966) 997;
//   oil-gas surface tension: a pressure polynomial normalised to a reference of 25 dyne/cm.
#include "fluid/gas_properties.h"
#include "field_units.h"
#include "fluid/co2_grids.h"
#include "fluid/pvt_memo.h"
#include "fluid/standing_pseudo_critical.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStartDensity = 0.001;
// Newton settles within about a dozen passes; bisection alone needs about 50 to pin the root to
// double precision, so the limit never ends a solve that still has a bracket to halve.
constexpr int kMaxPasses = 100;

// The Hall-Yarborough equation F(y) = 0 in the reduced density y, and its slope, evaluated
// together: they share y^D, the one power a pass needs.
struct HallYarboroughEquation {
    double A, B, C, D, Ppr;

    void evaluate(double y, double& F, double& dF) const
    {
        const double y2 = y * y;
        const double y3 = y2 * y;
        const double y4 = y3 * y;
        const double oneMinus = 1.0 - y;
        const double oneMinus2 = oneMinus * oneMinus;
        const double yD = std::pow(y, D);
        F = -A * Ppr + (y + y2 + y3 - y4) / (oneMinus2 * oneMinus) - B * y2 + C * yD;
        dF = (1.0 + 4.0 * y + 4.0 * y2 - 4.0 * y3 + y4) / (oneMinus2 * oneMinus2) - 2.0 * B * y + C * D * yD / y;
    }
};

// The root of F in (0, 1), or 0 when there is none. F(0) = -A Ppr is negative and F grows without
// bound as y nears 1, so the root is bracketed from the start; each pass narrows the bracket by
// the sign of F. A Newton step is taken while it stays inside the bracket and at least halves the
// step before last; otherwise the bracket is bisected (Newton alone from the low start can leap
// to y near 1 and wander there until the passes run out). `start` is where the passes begin: a
// root near it (the last point of a traverse) takes two or three passes, not a dozen. A start
// taken from a nearby state is never accepted as it stands, though its |F| may pass the test: a
// traverse's z would stay at its first point's until the drift broke the tolerance. One Newton
// step from there lands far closer to the root than the tolerance asks.
double solveReducedDensity(const HallYarboroughEquation& equation, double tolerance, double start, bool nearStart)
{
    double low = 0.0;
    double high = 1.0;
    double y = start;
    double lastStep = high - low;
    double stepBeforeLast = lastStep;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        double F = 0.0;
        double dF = 0.0;
        equation.evaluate(y, F, dF);
        if (!std::isfinite(F))
            return 0.0;
        if (std::fabs(F) <= tolerance && !(nearStart && pass == 0))
            return y;
        (F < 0.0 ? low : high) = y;
        double step = F / dF;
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

double solveZ(double Tpr, double Ppr, double zNear, tavik::PvtMemo* memo)
{
    if (!std::isfinite(Tpr) || !std::isfinite(Ppr) || Ppr <= 0.0)
        return 1.0;  // the ideal-gas limit
    const double t = Tpr <= 1.01 ? 1.0 : 1.0 / Tpr;
    HallYarboroughEquation equation;
    const double temperatureExponent = -1.2 * (1.0 - t) * (1.0 - t);
    equation.A = 0.06125 * t
        * tavik::repeatExp(tavik::slotOf(memo ? &memo->zTemperatureTerm : nullptr, temperatureExponent),
                           temperatureExponent);
    equation.B = t * (14.76 - 9.76 * t + 4.58 * t * t);
    equation.C = t * (90.7 - 242.2 * t + 42.4 * t * t);
    equation.D = 2.18 + 2.82 * t;
    equation.Ppr = Ppr;
    // The published stop test |F| <= 1e-4 is absolute; at low reduced pressures A Ppr itself
    // falls toward 1e-4 and the test would accept a y far from the root (z of 4 or more near
    // atmospheric pressure), so there it is tightened to keep the same relative accuracy.
    const double tolerance = std::min(0.0001, 0.002 * equation.A * Ppr);
    // y = A Ppr / z: a z near the answer gives the start; any other z, the low-density start.
    const double yNear = zNear > 0.0 ? equation.A * Ppr / zNear : 0.0;
    const bool nearStart = yNear > 0.0 && yNear < 1.0;
    const double y = solveReducedDensity(equation, tolerance, nearStart ? yNear : kStartDensity, nearStart);
    const double z = y > 0.0 ? equation.A * Ppr / y : 0.0;
    return std::isfinite(z) && z > 0.0 ? z : 1.0;  // no usable root: the ideal gas
}

// One carbon-dioxide grid at the point (T in R): the point's place in the grids is found once for
// the z, density and viscosity it reads.
double co2Value(const double* grid, double TR, double p, tavik::PvtMemo* memo)
{
    const double T = TR - field_units::kRankineOffset;
    if (!memo)
        return co2GridLookup(grid, T, p);
    const double key[2] = {T, p};
    if (!memo->co2GridPoint.holds(key))
        memo->co2GridPoint.keep(key, co2GridPointOf(T, p));
    return co2GridValue(grid, memo->co2GridPoint.value());
}

}  // namespace

double hallYarboroughZ(double Tpr, double Ppr, double zNear, tavik::PvtMemo* memo)
{
    if (!memo)
        return solveZ(Tpr, Ppr, zNear, nullptr);
    const double key[3] = {Tpr, Ppr, zNear};
    if (!memo->z.holds(key))
        memo->z.keep(key, solveZ(Tpr, Ppr, zNear, memo));
    return memo->z.value();
}

double calcGasZ(double TR, double Tpc, double p, double Ppc, double yCO2, double zNear, tavik::PvtMemo* memo)
{
    if (p >= 22000.0)
        return 1.0;
    double z = hallYarboroughZ(TR / Tpc, p / Ppc, zNear, memo);
    if (yCO2 > 0.0) {
        const double zCO2 = co2Value(kCo2ZFactor, TR, p, memo);
        if (zCO2 != 1.0)
            z = zCO2 * yCO2 + (1.0 - yCO2) * z;
    }
    return z;
}

void calcZFactor(const double* T, const double* p, const double* gg, double* z)
{
    *z = zFactorOfGravity(*T, *p, *gg, 0.0);
}

double zFactorOfGravity(double T, double p, double gg, double zNear, tavik::PvtMemo* memo)
{
    if (T == 0.0)
        return 1.0;
    return hallYarboroughZ((T + field_units::kRankineOffset) / standing::pseudoCriticalTemperature(gg),
                           p / standing::pseudoCriticalPressure(gg), zNear, memo);
}

double calcGasDensity(double TR, double p, double Bg, double gasGravity, double yCO2, tavik::PvtMemo* memo)
{
    const double base = gasGravity * 0.0764 / Bg;
    if (yCO2 > 0.0) {
        const double rhoCO2 = co2Value(kCo2Density, TR, p, memo);
        if (rhoCO2 != 1.0)
            return base * (1.0 - yCO2) + rhoCO2 * yCO2;
    }
    return base;
}

double calcGasViscosity(double TR, double p, double gg, double z, double yCO2, tavik::PvtMemo* memo)
{
    if (p > 15000.0)
        return 0.1;
    const double M = 28.966 * gg;
    const double K = (9.4 + 0.02 * M)
        * tavik::repeatPow(tavik::slotOf(memo ? &memo->gasViscosityTemperatureTerm : nullptr, TR, 1.5), TR, 1.5)
        / (209.0 + 19.0 * M + TR);
    const double X = 3.5 + 986.0 / TR + 0.01 * M;
    const double Y = 2.4 - 0.2 * X;
    const double rho = p * M / (669.8 * z * TR);  // g/cm3
    double viscosity = K * std::pow(2.7182818, X * std::pow(rho, Y)) / 10000.0;
    if (yCO2 > 0.0 && p <= 10000.0) {
        const double muCO2 = co2Value(kCo2Viscosity, TR, p, memo);
        if (muCO2 != 1.0)
            viscosity = muCO2 * yCO2 + (1.0 - yCO2) * viscosity;
    }
    return viscosity;
}

double calcOilSurfaceTension(const double* p, const double* referenceSurfaceTension)
{
    const double P = *p;
    if (P >= 5000.0)
        return 0.1;
    const double sigma =
        (24.8895 - 0.016149 * P + 2.8892e-06 * P * P + 7.68118e-11 * P * P * P - 4.1625e-14 * P * P * P * P)
        * *referenceSurfaceTension / 25.0;
    return std::max(sigma, 0.1);
}
