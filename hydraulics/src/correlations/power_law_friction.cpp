// Power-law friction for the emulsion option of the Stoisits model:
//  - generalised Reynolds number of Metzner & Reed (1955), AIChE J. 1(4):434:
//    Re = rho v^(2-n) d^n / (8^(n-1) K);
//  - smooth-pipe turbulent factor of Dodge & Metzner (1959), AIChE J. 5(2):189, in Fanning form:
//    1/sqrt(f) = 4/n^0.75 log10(Re f^(1-n/2)) - 0.4/n^1.2;
//  - the roughness effect carried over from the Newtonian Colebrook equation (Fanning form,
//    1/sqrt(f) = -4 log10(e/3.7 + 1.255/(Re sqrt f))) as the ratio to the Blasius factor
//    0.079 Re^-0.25;
//  - laminar flow (Re at or below 2100): f = 16/Re.
#include "correlations/power_law_friction.h"

#include <cmath>

namespace tavik {

namespace {

// Averaged successive substitution of 1/sqrt(f) = rhs(f), from `start`: at most 20 passes,
// stopping when two iterates agree within 1e-4.
template <typename Rhs>
double solveFrictionEquation(double start, Rhs rhs)
{
    double f = start;
    for (int pass = 0; pass < 20; ++pass) {
        const double inverseRoot = rhs(f);
        if (!(inverseRoot > 0.0))
            return f;
        const double next = 1.0 / (inverseRoot * inverseRoot);
        if (std::fabs(f - next) <= 1.0e-4)
            return next;
        f = (f + next) / 2.0;
    }
    return f;
}

}  // namespace

double TableInterpolateLinear(double x, int count, const double* xs, const double* ys)
{
    if (count <= 0)
        return 0.0;
    if (x <= xs[0])
        return ys[0];
    if (x >= xs[count - 1])
        return ys[count - 1];
    for (int i = 1; i < count; ++i) {
        if (x <= xs[i]) {
            const double span = xs[i] - xs[i - 1];
            if (span <= 0.0)
                return ys[i];
            return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / span;
        }
    }
    return ys[count - 1];
}

void EmulsionRheology(double waterCutPercent, double& flowIndex, double& consistency)
{
    static constexpr double kWaterCut[5] = {23.0, 24.0, 30.0, 31.0, 36.0};
    static constexpr double kFlowIndex[5] = {0.5853, 0.5853, 1.755, 1.512, 2.66};
    static constexpr double kConsistency[5] = {4.501e-9, 4.501e-9, 0.02188, 0.01081, 0.0001186};
    if (waterCutPercent >= 23.0) {
        flowIndex = TableInterpolateLinear(waterCutPercent, 5, kWaterCut, kFlowIndex);
        consistency = TableInterpolateLinear(waterCutPercent, 5, kWaterCut, kConsistency);
    } else {
        flowIndex = 1.0;
        consistency = 0.015;
    }
}

PowerLawFrictionResult PowerLawFriction(double density, double velocity, double diameter, double relativeRoughness,
                                        double n, double k)
{
    PowerLawFrictionResult r;
    const double v = std::fabs(velocity);
    if (!(n > 0.0) || !(k > 0.0) || !(diameter > 0.0) || !(density > 0.0) || !(v > 0.0))
        return r;
    r.reynolds = std::pow(v, 2.0 - n) * density * std::pow(diameter, n) / (std::pow(8.0, n - 1.0) * k);
    if (!(r.reynolds > 0.0) || !std::isfinite(r.reynolds)) {
        r.reynolds = 0.0;
        return r;
    }
    if (r.reynolds <= 2100.0) {
        r.fanning = 16.0 / r.reynolds;
        return r;
    }
    const double e = relativeRoughness > 0.0 ? relativeRoughness : 0.0;
    const double re = r.reynolds;
    const double blasius = 0.079 * std::pow(re, -0.25);
    const double rough = solveFrictionEquation(
        blasius, [&](double f) { return -4.0 * std::log10(e / 3.7 + 1.255 / (std::sqrt(f) * re)); });
    const double powerLaw = solveFrictionEquation(rough, [&](double f) {
        return 4.0 / std::pow(n, 0.75) * std::log10(re * std::pow(f, 1.0 - n / 2.0)) - 0.4 / std::pow(n, 1.2);
    });
    r.fanning = powerLaw * rough / blasius;
    return r;
}

}  // namespace tavik
