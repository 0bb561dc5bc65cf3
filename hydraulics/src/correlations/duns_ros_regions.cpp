// Duns & Ros (1963), "Vertical Flow of Gas and Liquid Mixtures in Wells", Proc. 6th World
// Petroleum Congress, Frankfurt, Section II, Paper 22-PD10: the single-phase, mist and transition
// regions, in the form Orkiszewski (1967, JPT 19(6):829) took them over. Every friction factor
// here is the Darcy (Moody) one: the gradients divide by 9273.6 = 2 g_c 144.
#include "correlations/duns_ros_regions.h"

#include "correlations/chart_lookup.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr int kMistPasses = 25;
constexpr double kMistTolerance = 1e-7;
constexpr double kFilmRoughnessLimit = 0.5;    // Duns and Ros: the film never exceeds a quarter of d
constexpr double kLeastSurfaceTension = 1e-6;  // dyn/cm: keeps the film numbers finite

double reynoldsNumber(double density, double velocity, double diameter, double viscosity)
{
    return viscosity > 0.0 ? kReynoldsFactor * density * velocity * diameter / viscosity : 0.0;
}

}  // namespace

GradientResult singlePhaseLiquidGradient(const SegmentGradientArgs& s)
{
    GradientResult r;
    const double vsl = s.mixtureVelocity * s.noSlipHoldup;
    r.pattern = kPatternLiquid;
    r.holdup = s.noSlipHoldup;
    r.reynolds = reynoldsNumber(s.liquidDensity, vsl, s.diameter, s.liquidViscosity);
    r.friction = frictionGradient(moodyFriction(r.reynolds, s.relativeRoughness), s.liquidDensity, vsl, s.diameter);
    r.elevation = elevationGradient(s.liquidDensity, s.angle, s.memo);
    closeWithKineticTerm(r, 0.0);
    return r;
}

GradientResult singlePhaseGasGradient(const SegmentGradientArgs& s)
{
    GradientResult r;
    const double vsg = s.mixtureVelocity * (1.0 - s.noSlipHoldup);
    r.pattern = kPatternGas;
    r.holdup = s.noSlipHoldup;
    r.reynolds = reynoldsNumber(s.gasDensity, vsg, s.diameter, s.gasViscosity);
    r.friction = frictionGradient(moodyFriction(r.reynolds, s.relativeRoughness), s.gasDensity, vsg, s.diameter);
    r.elevation = elevationGradient(s.gasDensity, s.angle, s.memo);
    double ek = s.pressure > 0.0 ? s.gasDensity * vsg * vsg / (kKineticFactor * s.pressure) : 10.0;
    if (ek >= 1.0) {
        ek = kKineticCap;
        r.kineticCap = true;
    }
    closeWithKineticTerm(r, ek);
    return r;
}

double mistFilmFriction(double reynolds, double filmRoughness)
{
    if (filmRoughness >= 0.05) {
        const double rough = 4.0 * std::log10(0.27 * filmRoughness);
        return 4.0 * (1.0 / (rough * rough) + 0.067 * std::pow(filmRoughness, 1.73));
    }
    return moodyFriction(reynolds, filmRoughness);
}

GradientResult dunsRosMistGradient(const SegmentGradientArgs& s, double coreFloor)
{
    GradientResult r;
    r.pattern = kPatternSegregated;
    const double vm = s.mixtureVelocity;
    const double lambdaL = s.noSlipHoldup;
    const double vsg = vm * (1.0 - lambdaL);
    const double d = s.diameter;
    const double rhoG = s.gasDensity;
    const double rhoL = s.liquidDensity;
    const double sigma = std::max(s.surfaceTension, kLeastSurfaceTension);
    const double muL = s.liquidViscosity;

    double e = s.relativeRoughness > 0.0 ? s.relativeRoughness : 1e-5;
    double core = vsg;
    bool settled = false;
    for (int pass = 1; pass <= kMistPasses; ++pass) {
        r.reynolds = reynoldsNumber(rhoG, core, d, s.gasViscosity);
        const double coreMomentum = rhoG * core * core * d;  // lbm/ft3 (ft/s)^2 ft
        const double weber = 454.0 * rhoG * core * core * e * d / sigma;
        const double viscosityNumber = rhoL > 0.0 && d > 0.0 ? 0.0002048 * muL * muL / (rhoL * sigma * e * d) : 0.0;
        const double product = weber * viscosityNumber;
        double next = kFilmRoughnessLimit;
        if (coreMomentum > 0.0)
            next = product <= 0.005 ? 0.0749 * sigma / coreMomentum
                                    : 0.3713 * sigma * std::pow(product, 0.302) / coreMomentum;
        next = std::min(next, kFilmRoughnessLimit);
        core = vsg / ((1.0 - next) * (1.0 - next));
        if (core < coreFloor)
            core = coreFloor;
        const bool close = std::fabs(next - e) < kMistTolerance;
        e = next;
        if (close) {
            settled = true;
            break;
        }
    }
    r.converged = settled;
    const double f = mistFilmFriction(r.reynolds, e);
    const double noSlipDensity = rhoL * lambdaL + rhoG * (1.0 - lambdaL);
    r.holdup = lambdaL;
    r.friction = frictionGradient(f, rhoG, core, d);
    r.elevation = elevationGradient(noSlipDensity, s.angle, s.memo);
    closeWithKineticEnergy(r, noSlipDensity, vm, core, s.pressure);
    return r;
}

GradientResult blendSlugAndMist(const GradientResult& slug, const GradientResult& mistSide, double ngv, double ls,
                                double lm)
{
    GradientResult r = mistSide;
    // The mist side's kinetic term, from its closed gradients (acceleration = -Ek total).
    const double ek = mistSide.total != 0.0 ? -mistSide.acceleration / mistSide.total : 0.0;
    const double mistElevation = lm > 0.0 ? mistSide.elevation * ngv / lm : mistSide.elevation;
    const double mistTotal = -(mistSide.friction + mistElevation) / (1.0 - ek);
    const double mistAcceleration = -ek * mistTotal;
    const double a = lm > ls ? std::clamp((lm - ngv) / (lm - ls), 0.0, 1.0) : 0.0;
    const double b = 1.0 - a;
    r.friction = a * slug.friction + b * mistSide.friction;
    r.elevation = a * slug.elevation + b * mistElevation;
    r.acceleration = b * mistAcceleration;
    r.total = -(r.friction + r.elevation + r.acceleration);
    r.pattern = kPatternTransition;
    r.converged = slug.converged && mistSide.converged;
    return r;
}

}  // namespace tavik
