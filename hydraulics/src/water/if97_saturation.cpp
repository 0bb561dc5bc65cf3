// IAPWS-IF97 region 4 (saturation line, equations 30 and 31, table 34) and the boundary between
// regions 2 and 3 (equations 5 and 6, table 1). The equations work in MPa; the interface in bar.
#include "water/if97.h"
#include "water/if97_equations.h"

#include <cmath>

namespace {

constexpr double kN[11] = {
    0.0,
    0.11670521452767e4,
    -0.72421316703206e6,
    -0.17073846940092e2,
    0.12020824702470e5,
    -0.32325550322333e7,
    0.14915108613530e2,
    -0.48232657361591e4,
    0.40511340542057e6,
    -0.23855557567849,
    0.65017534844798e3,
};

constexpr double kB23[6] = {
    0.0, 0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2, 0.57254459862746e3, 0.13918839778870e2,
};

}  // namespace

double if97SatPressure(double T)
{
    if (!(T >= if97::kLowestTemperature && T <= if97::kCriticalTemperature))
        return -1.0;
    const double theta = T + kN[9] / (T - kN[10]);
    const double A = theta * theta + kN[1] * theta + kN[2];
    const double B = kN[3] * theta * theta + kN[4] * theta + kN[5];
    const double C = kN[6] * theta * theta + kN[7] * theta + kN[8];
    const double root = 2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C));
    const double root2 = root * root;  // root^4 by two squarings, not a power
    return root2 * root2 * 10.0;
}

double if97SatTemperature(double p)
{
    if (!(p >= 0.00611213 && p <= if97::kCriticalPressure))
        return -1.0;
    const double beta = std::pow(p / 10.0, 0.25);
    const double E = beta * beta + kN[3] * beta + kN[6];
    const double F = kN[1] * beta * beta + kN[4] * beta + kN[7];
    const double G = kN[2] * beta * beta + kN[5] * beta + kN[8];
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    return (kN[10] + D - std::sqrt((kN[10] + D) * (kN[10] + D) - 4.0 * (kN[9] + kN[10] * D))) / 2.0;
}

double if97B23Pressure(double T)
{
    if (!(T >= if97::kRegion13Temperature && T <= 863.15))
        return -1.0;
    return (kB23[1] + kB23[2] * T + kB23[3] * T * T) * 10.0;
}

double if97B23Temperature(double p)
{
    if (!(p >= 165.292 && p <= if97::kHighestPressure))
        return -1.0;
    return kB23[4] + std::sqrt((p / 10.0 - kB23[5]) / kB23[3]);
}
