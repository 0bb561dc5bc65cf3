// Orkiszewski (1967), "Predicting Two-Phase Pressure Drops in Vertical Pipe", JPT 19(6):829,
// as set out in Brill & Mukherjee, "Multiphase Flow in Wells", SPE Monograph 17 (1999):
//  - Griffith bubble flow below LB = 1.071 - 0.2218 vm^2/d (at least 0.13), slip velocity 0.8 ft/s;
//  - Griffith-Wallis slug flow with Orkiszewski's liquid distribution coefficient (the
//    oil-continuous forms) and the bubble-rise velocity found by fixed point;
//  - Duns-Ros mist above LM = 75 + 84 NLv^0.75, slug below LS = 50 + 36 NLv, a linear blend
//    between them.
// Friction factors are Darcy (Moody) factors.
#include "correlations/orkiszewski.h"

#include "correlations/chart_lookup.h"
#include "correlations/duns_ros_regions.h"
#include "correlations/gradient_memo.h"
#include "correlations/griffith_bubble.h"
#include "interpolation/interpolation.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kGravity = 32.2;
constexpr int kBubbleRisePasses = 25;

// Griffith & Wallis' C1 C2 against the bubble Reynolds number (columns) for three liquid
// Reynolds numbers (rows).
constexpr double kBubbleReynolds[5] = {3000.0, 4000.0, 5000.0, 6000.0, 8000.0};
constexpr double kLiquidReynolds[3] = {0.0, 2900.0, 6000.0};
constexpr double kCoefficient[15] = {
    1.0,  1.0,  1.0,  1.0,   1.0,    //
    1.5,  1.24, 1.15, 1.115, 1.08,   //
    1.71, 1.5,  1.3,  1.23,  1.165,  //
};

double reynoldsNumber(double density, double velocity, double diameter, double viscosity)
{
    return viscosity > 0.0 ? kReynoldsFactor * density * velocity * diameter / viscosity : 0.0;
}

// Griffith bubble flow, holdup never below the no-slip holdup; liquid-phase friction.
GradientResult bubbleFlow(const SegmentGradientArgs& s)
{
    GradientResult r;
    r.pattern = kPatternBubble;
    const double vm = s.mixtureVelocity;
    const double vsl = vm * s.noSlipHoldup;
    const double vsg = vm - vsl;
    double hl = griffithBubbleHoldup(vm, vsg);
    hl = std::clamp(std::max(hl, s.noSlipHoldup), 0.0, 1.0);
    r.holdup = hl;
    const double slipDensity = s.liquidDensity * hl + s.gasDensity * (1.0 - hl);
    const double vl = hl > 0.0 ? vsl / hl : 0.0;
    r.reynolds = reynoldsNumber(s.liquidDensity, vl, s.diameter, s.liquidViscosity);
    r.friction = frictionGradient(moodyFriction(r.reynolds, s.relativeRoughness), s.liquidDensity, vl, s.diameter);
    r.elevation = elevationGradient(slipDensity, s.angle, s.memo);
    closeWithKineticTerm(r, 0.0);
    return r;
}

// Orkiszewski's liquid distribution coefficient, oil-continuous forms (log10, d in ft). The
// diameter's terms repeat at every step of a segment: from the memo when there is one.
double distributionCoefficient(double muL, double d, double vm, GradientMemo* memo)
{
    const double viscosityTerm = std::log10(muL + 1.0);
    const double log10d = repeatLog10(memo ? &memo->diameterLog : nullptr, d);
    if (vm <= 10.0) {
        const double gamma = 0.0127 * viscosityTerm / repeatPow(memo ? &memo->diameterPowerSlow : nullptr, d, 1.415)
            - 0.284 + 0.167 * std::log10(vm) + 0.113 * log10d;
        return std::max(gamma, -0.065 * vm);
    }
    const double x = -std::log10(vm)
        * (0.01 * viscosityTerm / repeatPow(memo ? &memo->diameterPowerSlope : nullptr, d, 1.571) + 0.397
           + 0.63 * log10d);
    return 0.0274 * viscosityTerm / repeatPow(memo ? &memo->diameterPowerFast : nullptr, d, 1.371) + 0.161
        + 0.569 * log10d + x;
}

// Griffith-Wallis slug flow.
GradientResult slugFlow(const SegmentGradientArgs& s)
{
    GradientResult r;
    r.pattern = kPatternSlug;
    const double vm = s.mixtureVelocity;
    const double vsl = vm * s.noSlipHoldup;
    const double vsg = vm - vsl;
    const double d = s.diameter;
    const double rhoL = s.liquidDensity;
    const double rhoG = s.gasDensity;
    const double muL = s.liquidViscosity;
    const double liquidReynolds = reynoldsNumber(rhoL, vm, d, muL);
    const double rootGd = std::sqrt(kGravity * d);

    // Bubble-rise velocity by fixed point.
    double vb = 0.5 * rootGd;
    bool settled = false;
    for (int pass = 1; pass <= kBubbleRisePasses; ++pass) {
        const double bubbleReynolds = reynoldsNumber(rhoL, vb, d, muL);
        double next = 0.0;
        if (liquidReynolds > 6000.0) {
            const double vbs = (8.74e-6 * liquidReynolds + 0.251) * rootGd;
            next = 0.5 * (vbs + std::sqrt(vbs * vbs + (rhoL > 0.0 ? 13.59 * muL / (rhoL * std::sqrt(d)) : 0.0)));
            if (bubbleReynolds <= 3000.0)
                next = (8.74e-6 * liquidReynolds + 0.546) * rootGd;
            else if (bubbleReynolds >= 8000.0)
                next = (8.74e-6 * liquidReynolds + 0.35) * rootGd;
        } else {
            next = 0.35 * griffithWallisCoefficient(bubbleReynolds, liquidReynolds) * rootGd;
        }
        const bool close = std::fabs(next - vb) < 0.001;
        vb = next;
        if (close) {
            settled = true;
            break;
        }
    }
    r.converged = settled;

    double gamma = distributionCoefficient(muL, d, vm, s.memo);
    auto slugDensity = [&] { return (rhoL * (vsl + vb) + rhoG * vsg) / (vm + vb) + rhoL * gamma; };
    double density = slugDensity();
    if (vm > 10.0 && rhoL > 0.0) {
        const double least = -vb * (1.0 - density / rhoL) / (vm + vb);
        if (least > gamma) {
            gamma = least;
            density = slugDensity();
        }
    }
    // The coefficient can carry the density outside the two phases' own; the slug is held
    // between them so that the holdup stays a fraction.
    density = std::clamp(density, std::min(rhoG, rhoL), std::max(rhoG, rhoL));
    r.holdup = rhoL != rhoG ? std::clamp((density - rhoG) / (rhoL - rhoG), 0.0, 1.0) : s.noSlipHoldup;
    r.elevation = elevationGradient(density, s.angle, s.memo);
    r.reynolds = liquidReynolds;
    const double f = moodyFriction(liquidReynolds, s.relativeRoughness);
    const double distribution = std::max(0.0, (vsl + vb) / (vm + vb) + gamma);
    r.friction = frictionGradient(f, rhoL, vm, d) * distribution;
    closeWithKineticTerm(r, 0.0);
    return r;
}

}  // namespace

double griffithWallisCoefficient(double bubbleReynolds, double liquidReynolds)
{
    return TwoWayLagrange(kBubbleReynolds, kLiquidReynolds, kCoefficient, 5, 3, 2, 2, bubbleReynolds, liquidReynolds);
}

GradientResult OrkiszewskiGradient(const SegmentGradientArgs& s)
{
    const double lambdaL = s.noSlipHoldup;
    if (lambdaL > 0.99999)
        return singlePhaseLiquidGradient(s);
    if (lambdaL < 1e-5)
        return singlePhaseGasGradient(s);

    const double vm = s.mixtureVelocity;
    const double vsg = vm * (1.0 - lambdaL);
    const double nlv = s.liquidVelocityNumber;
    const double ngv = s.gasVelocityNumber;
    const double ls = 50.0 + 36.0 * nlv;
    const double lm = 75.0 + 84.0 * std::pow(nlv, 0.75);
    const double gasFraction = vm > 0.0 ? vsg / vm : 0.0;

    if (gasFraction < griffithBubbleLimit(vm, s.diameter))
        return bubbleFlow(s);
    if (ngv < ls)
        return slugFlow(s);
    if (ngv <= lm)
        return blendSlugAndMist(slugFlow(s), dunsRosMistGradient(s, 0.0), ngv, ls, lm);
    return dunsRosMistGradient(s, 0.0);
}

void OrkiszewskiRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(OrkiszewskiGradient(step), step, call);
}

}  // namespace tavik
