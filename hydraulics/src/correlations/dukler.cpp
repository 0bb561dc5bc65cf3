// Dukler, Wicks & Cleveland (1964), "Frictional Pressure Drop in Two-Phase Flow: B. An Approach
// Through Similarity Analysis", AIChE J. 10(1):44 - the constant-slip case II with its holdup
// chart, iterated on the two-phase Reynolds number - and Eaton et al. (1967), "The Prediction of
// Flow Patterns, Liquid Holdup and Pressure Losses Occurring During Continuous Two-Phase Flow in
// Horizontal Pipelines", JPT 19(6):815, for the holdup of correlation 103. The elevation term is
// Flanigan's (1958, Oil & Gas J. 56(10):132): the liquid head times a factor of the superficial
// gas velocity, with no head recovered where the line falls (cos theta < 0).
// Friction: f0 = 4 (0.0014 + 0.125 Re^-0.32) is the Darcy (Moody) form of Dukler's smooth-pipe
// factor, used with 2 g_c = 64.4 on the two-phase density rhok = lambdaL^2 rhoL / HL +
// (1 - lambdaL)^2 rhog / (1 - HL). Single-phase flow takes `frfact` (Darcy).
#include "correlations/dukler.h"

#include "correlations/chart_lookup.h"
#include "correlations/dukler_charts.h"
#include "field_units.h"
#include "interpolation/interpolation.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

namespace charts = dukler_charts;

struct LogAbscissae {
    double frictionHoldup[charts::kFrictionRatioPoints];
    double eatonPhi[charts::kEatonPoints];
    LogAbscissae()
    {
        for (int i = 0; i < charts::kFrictionRatioPoints; ++i)
            frictionHoldup[i] = std::log(charts::kFrictionRatioHoldup[i]);
        for (int i = 0; i < charts::kEatonPoints; ++i)
            eatonPhi[i] = std::log(charts::kEatonPhi[i]);
    }
};

const LogAbscissae& logAbscissae()
{
    static const LogAbscissae axes;
    return axes;
}

double lookUp(const double* xs, const double* ys, int count, double x, int degree)
{
    const int32_t points = count;
    int32_t status = 0;
    return flagr(xs, ys, x, degree, &points, &status);
}

// rhok and Re at holdup h.
void twoPhaseDensity(const SegmentGradientArgs& s, double h, double noSlipViscosity, DuklerHoldupResult& out)
{
    const double lambdaL = s.noSlipHoldup;
    out.density = lambdaL * lambdaL * s.liquidDensity;
    if (h != 1.0)
        out.density += lambdaL * lambdaL * s.liquidDensity * (1.0 / h - 1.0)
            + (1.0 - lambdaL) * (1.0 - lambdaL) * s.gasDensity / (1.0 - h);
    out.reynolds =
        noSlipViscosity > 0.0 ? kReynoldsFactor * s.diameter * s.mixtureVelocity * out.density / noSlipViscosity : 0.0;
}

}  // namespace

double DuklerHoldupChart(int column, double lambdaL)
{
    column = std::clamp(column, 0, charts::kHoldupColumns - 1);
    const double* lambdas = charts::kHoldupLambda[column];
    const double* holdups = charts::kHoldup[column];
    if (lambdaL <= lambdas[0])
        return holdups[0];
    if (lambdaL >= lambdas[charts::kHoldupPoints - 1])
        return holdups[charts::kHoldupPoints - 1];
    int k = 1;
    while (lambdaL > lambdas[k])
        ++k;
    if (lambdaL == lambdas[k])
        return holdups[k];
    // ln HL linear in ln lambdaL between the neighbouring points.
    const double w = (std::log(lambdaL) - std::log(lambdas[k - 1])) / (std::log(lambdas[k]) - std::log(lambdas[k - 1]));
    return std::exp(std::log(holdups[k - 1]) + w * (std::log(holdups[k]) - std::log(holdups[k - 1])));
}

double duklerHoldupAtReynolds(double reynolds, double lambdaL)
{
    const double* re = charts::kHoldupReynolds;
    const int last = charts::kHoldupColumns - 1;
    if (!(reynolds > re[0]))
        return DuklerHoldupChart(0, lambdaL);
    if (reynolds >= re[last])
        return DuklerHoldupChart(last, lambdaL);
    int b = 1;
    while (reynolds > re[b])
        ++b;
    if (reynolds == re[b])
        return DuklerHoldupChart(b, lambdaL);
    const double ha = DuklerHoldupChart(b - 1, lambdaL);
    const double hb = DuklerHoldupChart(b, lambdaL);
    return ha + (std::log(reynolds) - std::log(re[b - 1])) / (std::log(re[b]) - std::log(re[b - 1])) * (hb - ha);
}

double duklerFrictionRatio(double lambdaL)
{
    const double x = lambdaL > 0.0 ? std::log(lambdaL) : logAbscissae().frictionHoldup[0];
    return lookUp(logAbscissae().frictionHoldup, charts::kFrictionRatio, charts::kFrictionRatioPoints, x, 1);
}

double flaniganElevationFactor(double gasVelocity)
{
    return lookUp(charts::kElevationGasVelocity, charts::kElevationFactor, charts::kElevationPoints, gasVelocity, 1);
}

double eatonHoldup(double phi)
{
    const double* lnPhi = logAbscissae().eatonPhi;
    if (!(phi > charts::kEatonPhi[0]))
        return 3.0 * std::max(phi, 0.0);
    if (phi >= charts::kEatonPhi[charts::kEatonPoints - 1])
        return 1.0;
    return std::clamp(lookUp(lnPhi, charts::kEatonHoldup, charts::kEatonPoints, std::log(phi), 2), 0.0, 1.0);
}

DuklerHoldupResult DuklerHoldup(const SegmentGradientArgs& s, int32_t correlation)
{
    DuklerHoldupResult out;
    const double lambdaL = s.noSlipHoldup;
    const double noSlipViscosity = s.liquidViscosity * lambdaL + s.gasViscosity * (1.0 - lambdaL);
    if (correlation == 103) {
        const double ngv = s.gasVelocityNumber;
        const double nd = s.diameterNumber;
        const double phi = std::pow(s.liquidVelocityNumber, 0.575) / (std::pow(nd, 0.0277) * ngv)
            * std::pow(s.pressure / field_units::kStandardPressure, 0.05)
            * std::pow(s.liquidViscosityNumber / 0.00226, 0.1);
        // Never below the no-slip holdup, also off the chart: a holdup of 3 phi -> 0 would give an
        // unbounded two-phase density.
        const double hl = std::max(std::isfinite(phi) ? eatonHoldup(phi) : 1.0, lambdaL);
        out.holdup = hl;
        twoPhaseDensity(s, hl, noSlipViscosity, out);
        return out;
    }
    double h = lambdaL;
    for (int pass = 0; pass < 40; ++pass) {
        twoPhaseDensity(s, h, noSlipViscosity, out);
        const double next = duklerHoldupAtReynolds(out.reynolds, lambdaL);
        if (std::fabs(next - h) <= 0.001) {
            if (lambdaL >= next) {
                out.holdup = lambdaL;
                out.density = lambdaL * s.liquidDensity + (1.0 - lambdaL) * s.gasDensity;
                out.reynolds = noSlipViscosity > 0.0
                    ? kReynoldsFactor * s.diameter * s.mixtureVelocity * out.density / noSlipViscosity
                    : 0.0;
            } else {
                out.holdup = next;
            }
            return out;
        }
        h = next;
    }
    // Not settled in 40 passes: the last iterate stands, reported by the caller.
    out.holdup = std::max(h, lambdaL);
    out.converged = false;
    return out;
}

GradientResult DuklerGradient(const SegmentGradientArgs& s)
{
    GradientResult r;
    const double cosTheta = std::cos(s.angle * kPiCorrelation / 180.0);
    const auto [vm, lambdaL, vsl, vsg, d, rhoL, rhoG] = noSlipTerms(s);
    r.holdup = std::clamp(lambdaL, 0.0, 1.0);

    if (lambdaL > 0.99999) {
        r.pattern = kPatternLiquid;
        r.reynolds = s.liquidViscosity > 0.0 ? kReynoldsFactor * rhoL * vsl * d / s.liquidViscosity : 0.0;
        r.friction = frictionGradient(moodyFriction(r.reynolds, s.relativeRoughness), rhoL, vsl, d);
        r.elevation = cosTheta * rhoL / 144.0;
        closeWithKineticTerm(r, 0.0);
        return r;
    }
    if (lambdaL < 1e-5) {
        r.pattern = kPatternGas;
        r.reynolds = s.gasViscosity > 0.0 ? kReynoldsFactor * rhoG * vsg * d / s.gasViscosity : 0.0;
        r.friction = frictionGradient(moodyFriction(r.reynolds, s.relativeRoughness), rhoG, vsg, d);
        r.elevation = cosTheta * rhoG / 144.0;
        closeWithKineticEnergy(r, rhoG, vsg, vsg, s.pressure);
        return r;
    }

    r.pattern = kPatternBubble;
    const DuklerHoldupResult h = DuklerHoldup(s, s.correlation);
    r.holdup = h.holdup;
    r.reynolds = h.reynolds;
    r.converged = h.converged;
    const double f0 = h.reynolds > 0.0 ? 4.0 * (0.0014 + 0.125 / std::pow(h.reynolds, 0.32)) : 0.0;
    const double f = f0 * duklerFrictionRatio(lambdaL);
    r.elevation = cosTheta < 0.0 ? 0.0 : cosTheta * rhoL * flaniganElevationFactor(vsg) / 144.0;
    r.friction = d > 0.0 ? f * h.density * vm * vm / (2.0 * 32.2 * 144.0 * d) : 0.0;
    closeWithKineticTerm(r, 0.0);
    return r;
}

void DuklerRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(DuklerGradient(step), step, call);
}

}  // namespace tavik
