// Aziz, Govier & Fogarasi (1972), "Pressure Drop in Wells Producing Oil and Gas", J. Can. Pet.
// Tech. 11(3):38, as set out in Brill & Mukherjee, "Multiphase Flow in Wells", SPE Monograph 17
// (1999):
//  - the flow-pattern map in NX = vsg (rhog/0.0806)^(1/3) K and NY = vsL K,
//    K = (0.162 rhoL / (62.4 sigma))^(1/4) (sigma in lbm/s^2);
//  - bubble flow with the bubble-rise velocity 1.41 (sigma g drho/rhoL^2)^(1/4) + 1.25 vm;
//  - slug flow with the Wallis bubble-rise coefficient and a slug unit of bubble and liquid slug;
//  - annular mist with the Duns-Ros film roughness; a linear blend in NX across the transition.
// The friction factors are Darcy (Moody) factors: each term is f rho v^2 / (2 g d).
#include "correlations/aziz.h"

#include "correlations/chart_lookup.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kGravity = 32.2;
constexpr double kLbmPerS2PerDynePerCm = 0.0022046;

// What the density sub-model hands the friction sub-model.
struct AzizDensity {
    double gasFraction = 0.0;      // eg
    double density = 0.0;          // rhom, lbm/ft3
    double bubbleLength = 0.0;     // Lb, ft
    double slugLength = 0.0;       // Ls, ft
    double slugBodyDensity = 0.0;  // rhoLS, lbm/ft3
    bool defined = true;           // false: the bubble-rise terms have no real value
};

AzizDensity azizDensity(const SegmentGradientArgs& s, const AzizMap& map, double sigma)
{
    AzizDensity out;
    const double vm = s.mixtureVelocity;
    const double vsg = vm * (1.0 - s.noSlipHoldup);
    const double d = s.diameter;
    const double rhoL = s.liquidDensity;
    const double rhoG = s.gasDensity;
    const double drho = rhoL - rhoG;
    const int32_t pattern = map.pattern;

    if (pattern == kPatternLiquid) {
        out.density = rhoL;
        return out;
    }
    if (pattern == kPatternGas) {
        out.density = rhoG;
        out.gasFraction = 1.0;
        return out;
    }
    // Bubble and slug flow rest on a bubble that rises through a heavier liquid; without one
    // the no-slip mixture stands in.
    if ((pattern == kPatternBubble || pattern == kPatternSlug || pattern == kPatternTransition)
        && !(drho > 0.0 && rhoL > 0.0 && d > 0.0 && sigma > 0.0 && s.liquidViscosity > 0.0)) {
        out.defined = false;
        out.gasFraction = vm > 0.0 ? vsg / vm : 0.0;
        out.density = out.gasFraction * rhoG + (1.0 - out.gasFraction) * rhoL;
        out.slugBodyDensity = out.density;
        out.slugLength = 10.0 * d;
        return out;
    }
    if (pattern == kPatternBubble) {
        const double rise = 1.41 * std::pow(sigma * kGravity * drho / (rhoL * rhoL), 0.25) + 1.25 * vm;
        out.gasFraction = vsg / rise;
        out.density = out.gasFraction * rhoG + (1.0 - out.gasFraction) * rhoL;
        return out;
    }
    double slugDensity = 0.0;
    if (pattern == kPatternSlug || pattern == kPatternTransition) {
        const double viscosityNumber =
            kReynoldsFactor * std::sqrt(d * d * d * kGravity * drho * rhoL) / s.liquidViscosity;
        const double eotvos = kGravity * drho * d * d / sigma;
        double m = 10.0;
        if (viscosityNumber <= 18.0)
            m = 25.0;
        else if (viscosityNumber <= 250.0)
            m = 69.0 * std::pow(viscosityNumber, -0.35);
        const double a = -0.01 * viscosityNumber / 0.345;
        const double b = (3.37 - eotvos) / m;
        const double first = a >= -10.0 ? 1.0 - std::exp(a) : 1.0;
        const double second = b >= -10.0 ? 1.0 - std::exp(b) : 1.0;
        // Below an Eotvos number of 3.37 surface tension holds the bubble: it does not rise.
        const double c = std::max(0.0, 0.345 * first * second);
        const double rise = c * std::sqrt(kGravity * d * drho / rhoL) + 1.2 * vm;
        const double eg = vsg / rise;
        const double eg18 = std::pow(eg, 1.8);
        out.gasFraction = eg;
        out.bubbleLength = d * (7.5 * (eg18 - eg) - 0.526) / (eg - 0.913);
        out.slugLength = 10.0 * d;
        out.slugBodyDensity = eg18 * rhoG + (1.0 - eg18) * rhoL;
        slugDensity =
            (rhoG * out.bubbleLength + out.slugBodyDensity * out.slugLength) / (out.bubbleLength + out.slugLength);
        out.density = slugDensity;
    }
    if (pattern == kPatternSegregated || pattern == kPatternTransition) {
        const double eg = vsg > 0.0 ? 1.0 / ((vm - vsg) / vsg + 1.0) : 0.0;
        const double mistDensity = eg * rhoG + (1.0 - eg) * rhoL;
        out.gasFraction = eg;
        out.density = mistDensity;
        if (pattern == kPatternTransition)
            out.density = ((map.n3 - map.nx) * slugDensity + (map.nx - map.n2) * mistDensity) / (map.n3 - map.n2);
    }
    return out;
}

// The friction term in lbf/ft2 per ft, and the Reynolds number that stands last.
struct AzizFriction {
    double term = 0.0;
    double reynolds = 0.0;
};

AzizFriction azizFriction(const SegmentGradientArgs& s, const AzizMap& map, const AzizDensity& density, double sigma)
{
    AzizFriction out;
    const double vm = s.mixtureVelocity;
    const double vsg = vm * (1.0 - s.noSlipHoldup);
    const double d = s.diameter;
    const double rhoL = s.liquidDensity;
    const double rhoG = s.gasDensity;
    const int32_t pattern = map.pattern;
    if (d <= 0.0)
        return out;
    auto reynolds = [&](double rho, double v, double mu) {
        return mu > 0.0 ? kReynoldsFactor * rho * v * d / mu : 0.0;
    };

    if (pattern == kPatternGas) {
        out.reynolds = reynolds(rhoG, vsg, s.gasViscosity);
        out.term = moodyFriction(out.reynolds, s.relativeRoughness) * rhoG * vsg * vsg / (2.0 * kGravity * d);
        return out;
    }
    if (pattern == kPatternLiquid || pattern == kPatternBubble) {
        out.reynolds = reynolds(rhoL, vm, s.liquidViscosity);
        out.term = 0.5 * moodyFriction(out.reynolds, s.relativeRoughness) * vm * vm * density.density / (kGravity * d);
        return out;
    }
    double slugTerm = 0.0;
    if (pattern == kPatternSlug || pattern == kPatternTransition) {
        out.reynolds = reynolds(rhoL, vm, s.liquidViscosity);
        const double unit = density.bubbleLength + density.slugLength;
        const double liquidShare = unit > 0.0 ? density.slugLength / unit : 1.0;
        slugTerm = 0.5 * moodyFriction(out.reynolds, s.relativeRoughness) * vm * vm * density.slugBodyDensity
            * liquidShare / (kGravity * d);
        out.term = slugTerm;
    }
    if (pattern == kPatternSegregated || pattern == kPatternTransition) {
        out.reynolds = reynolds(rhoG, vsg, s.gasViscosity);
        // Duns-Ros film roughness with sigma in lbm/s^2: 0.3713 and 0.0749 become 168.4 and 34,
        // which meet at W = 0.005.
        const double coreMomentum = rhoG * d * vsg * vsg;
        const double w =
            rhoL > 0.0 && sigma > 0.0 ? std::pow(vsg * s.liquidViscosity / sigma, 2.0) * 4.52e-7 * rhoG / rhoL : 0.0;
        double e = 0.5;
        if (coreMomentum > 0.0)
            e = w > 0.005 ? 168.4 * sigma * std::pow(w, 0.302) / coreMomentum : 34.0 * sigma / coreMomentum;
        e = std::clamp(e, 0.001, 0.5);
        const double mistTerm = 0.5 * moodyFriction(out.reynolds, e) * rhoG * vsg * vsg / (kGravity * d);
        out.term = mistTerm;
        if (pattern == kPatternTransition)
            out.term = ((map.n3 - map.nx) * slugTerm + (map.nx - map.n2) * mistTerm) / (map.n3 - map.n2);
    }
    return out;
}

}  // namespace

AzizMap AzizFlowPattern(const SegmentGradientArgs& s)
{
    AzizMap map;
    const double lambdaL = s.noSlipHoldup;
    if (lambdaL > 0.99999) {
        map.pattern = kPatternLiquid;
        return map;
    }
    if (lambdaL < 1e-5) {
        map.pattern = kPatternGas;
        return map;
    }
    const double sigma = s.surfaceTension * kLbmPerS2PerDynePerCm;
    const double vsl = s.mixtureVelocity * lambdaL;
    const double vsg = s.mixtureVelocity - vsl;
    const double k =
        sigma > 0.0 && s.liquidDensity > 0.0 ? std::pow(s.liquidDensity * 0.162 / (62.4 * sigma), 0.25) : 0.0;
    map.ny = k * vsl;
    map.nx = k * vsg * std::pow(std::max(s.gasDensity, 0.0) / 0.0806, 0.333333333);
    map.n1 = 0.51 * std::pow(100.0 * map.ny, 0.172);
    if (map.nx <= map.n1) {
        map.pattern = kPatternBubble;
    } else if (map.ny <= 4.0) {
        map.n2 = 8.6 + map.ny / 0.263;
        map.n3 = 70.0 * std::pow(100.0 * map.ny, -0.152);
        if (map.nx <= map.n2)
            map.pattern = kPatternSlug;
        else if (map.nx > map.n3)
            map.pattern = kPatternSegregated;
        else
            map.pattern = kPatternTransition;
    } else {
        map.pattern = map.nx > 26.5 ? kPatternSegregated : kPatternSlug;
    }
    return map;
}

GradientResult AzizGradient(const SegmentGradientArgs& s)
{
    GradientResult r;
    const double sigma = s.surfaceTension * kLbmPerS2PerDynePerCm;
    const double vm = s.mixtureVelocity;
    const double vsg = vm * (1.0 - s.noSlipHoldup);
    const AzizMap map = AzizFlowPattern(s);
    const AzizDensity density = azizDensity(s, map, sigma);
    const AzizFriction friction = azizFriction(s, map, density, sigma);

    r.pattern = map.pattern;
    r.converged = density.defined;
    r.holdup = std::clamp(1.0 - density.gasFraction, 0.0, 1.0);
    r.reynolds = friction.reynolds;
    r.elevation = elevationGradient(density.density, s.angle, s.memo);
    r.friction = friction.term / 144.0;
    if (map.pattern == kPatternSegregated)
        closeWithKineticEnergy(r, density.density, vm, vsg, s.pressure);
    else
        closeWithKineticTerm(r, 0.0);
    return r;
}

void AzizRoutine(SegmentGradientArgs& step, CorrelationCall& call) { publishGradient(AzizGradient(step), step, call); }

}  // namespace tavik
