// Mukherjee & Brill (1985), "Pressure Drop Correlations for Inclined Two-Phase Flow", J. Energy
// Resources Technology 107:549, and "Empirical Equations to Predict Flow Patterns in Two-Phase
// Inclined Flow", Int. J. Multiphase Flow 11:299:
//  - the flow-pattern map in NLv, NGv, NL and the inclination (annular; bubble or slug uphill;
//    stratified or bubble downhill and level, the order of the two tests set by a 30 degree
//    limit);
//  - the holdup fits HL = exp((C1 + C2 s + C3 s^2 + C4 NL^2) NGv^C5 / NLv^C6), one set uphill and
//    level, two downhill;
//  - bubble and slug friction on the slip density, annular friction on the no-slip density with
//    the friction ratio fR(HR) of the paper, both with the Darcy (Moody) factor of `frfact`;
//  - stratified flow by a gas-phase momentum balance on the gas hydraulic diameter, the wetted
//    angle from HL = (delta - sin delta) / 2pi by the accelerated fixed-point iteration.
// The kinetic-energy term is capped at 0.95 as in the common form, and no input is changed
// (NL is held to 8 in the map and to 1 in the uphill fit on local copies). A downhill fit above
// 1 is held to 1.
#include "correlations/mukherjee_brill.h"

#include "correlations/chart_lookup.h"
#include "correlations/fixed_point_acceleration.h"
#include "interpolation/interpolation.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

constexpr double kTwoPi = 6.283186;  // the method's own value of 2 pi

struct HoldupFit {
    double c1, c2, c3, c4, c5, c6;
};

constexpr HoldupFit kUphill{-0.380113, 0.129875, -0.119788, 2.343227, 0.475686, 0.288657};
constexpr HoldupFit kDownhillStratified{-1.330282, 4.808139, 4.171584, 56.262268, 0.079951, 0.504887};
constexpr HoldupFit kDownhillOther{-0.516644, 0.789805, 0.551627, 15.519214, 0.371771, 0.393952};

// Annular friction ratio fR against log10(HR), HR = lambdaL / HL.
constexpr double kLogHoldupRatio[9] = {-3.0, -2.0, -0.699, -0.5229, -0.3979, -0.301, -0.1549, 0.0, 1.0};
constexpr double kFrictionRatio[9] = {1.0, 1.0, 0.98, 1.2, 1.25, 1.3, 1.25, 1.0, 1.0};

double sinFromHorizontal(double thetah) { return std::sin(thetah * kPiCorrelation / 180.0); }

struct StratifiedGradient {
    double friction = 0.0;
    double elevation = 0.0;
    double reynolds = 0.0;
    bool converged = true;
};

StratifiedGradient stratifiedGradient(const SegmentGradientArgs& s, double hl, double thetah)
{
    StratifiedGradient g;
    const double delta = stratifiedWettedAngle(hl, g.converged);
    const double d = s.diameter;
    const double gasDiameter =
        d * (kTwoPi - (delta - std::sin(delta))) / (kTwoPi - delta + 2.0 * std::sin(delta / 2.0));
    const double vsg = s.mixtureVelocity * (1.0 - s.noSlipHoldup);
    const double vg = vsg / (1.0 - hl);
    g.reynolds = s.gasViscosity > 0.0 ? kReynoldsFactor * gasDiameter * vg * s.gasDensity / s.gasViscosity : 0.0;
    const double f = moodyFriction(g.reynolds, s.relativeRoughness);
    g.friction = gasDiameter > 0.0 ? f * vg * vg * s.gasDensity / 64.4 / gasDiameter / 144.0 : 0.0;
    g.elevation = sinFromHorizontal(thetah) * s.gasDensity / 144.0;
    return g;
}

}  // namespace

double stratifiedWettedAngle(double holdup, bool& converged)
{
    FixedPointIteration iteration;
    double delta = 0.001;
    for (int pass = 0; pass < 21 && !iteration.converged(); ++pass)
        AccelerateFixedPoint(delta, kTwoPi * holdup + std::sin(delta), iteration, 0.01);
    converged = iteration.converged();
    // An iterate thrown outside the pipe is no wetted angle.
    if (!(delta >= 0.0 && delta <= kTwoPi)) {
        converged = false;
        delta = std::clamp(std::isfinite(delta) ? delta : kTwoPi * holdup, 0.0, kTwoPi);
    }
    return delta;
}

int32_t MukherjeeBrillFlowPattern(double nlv, double ngv, double nl, double thetah)
{
    nl = std::min(nl, 8.0);
    const double s = sinFromHorizontal(thetah);
    const double annular = std::pow(10.0, 1.400575 - 2.694 * nl + 0.521084 * std::pow(nlv, 0.329066));
    if (ngv >= annular)
        return kMukherjeeAnnular;
    const double logNgv = std::log10(ngv);
    if (thetah > 0.0) {
        const double bubble = std::pow(10.0, logNgv + 0.94 + 0.074 * s - 0.855 * s * s + 3.695 * nl);
        return nlv > bubble ? kPatternBubble : kPatternSlug;
    }
    const double logNlv = std::log10(nlv);
    const bool stratified =
        nlv <= std::pow(10.0, 0.321 - 0.017 * ngv - 4.267 * s - 2.972 * nl - 0.033 * logNgv * logNgv - 3.925 * s * s);
    const bool bubble =
        ngv <= std::pow(10.0, 0.431 + 1.132 * s - 3.003 * nl - 1.138 * s * logNlv - 0.429 * s * logNlv * logNlv);
    if (std::fabs(thetah) <= 30.0) {
        if (stratified)
            return kMukherjeeStratified;
        if (bubble)
            return kPatternBubble;
    } else {
        if (bubble)
            return kPatternBubble;
        if (stratified)
            return kMukherjeeStratified;
    }
    return kPatternSlug;
}

double MukherjeeBrillHoldup(int32_t pattern, double nlv, double ngv, double nl, double thetah)
{
    const bool uphill = thetah >= 0.0;
    const HoldupFit& c = uphill ? kUphill : pattern == kMukherjeeStratified ? kDownhillStratified : kDownhillOther;
    if (uphill)
        nl = std::min(nl, 1.0);
    const double s = sinFromHorizontal(thetah);
    const double hl =
        std::exp((c.c1 + c.c2 * s + c.c3 * s * s + c.c4 * nl * nl) * std::pow(ngv, c.c5) / std::pow(nlv, c.c6));
    return std::min(hl, 1.0);
}

GradientResult MukherjeeBrillGradient(const SegmentGradientArgs& s)
{
    GradientResult r;
    const double vm = s.mixtureVelocity;
    const double lambdaL = s.noSlipHoldup;
    const double thetah = 90.0 - s.angle;
    const double d = s.diameter;

    r.holdup = std::clamp(lambdaL, 0.0, 1.0);
    r.pattern = kMukherjeeAnnular;
    if (lambdaL > 0.9999)
        r.pattern = kPatternLiquid;
    else if (lambdaL < 0.0001)
        r.pattern = kPatternGas;

    if (r.pattern == kMukherjeeAnnular) {
        const double nlv = s.liquidVelocityNumber;
        const double ngv = s.gasVelocityNumber;
        const double nl = s.liquidViscosityNumber;
        r.pattern = MukherjeeBrillFlowPattern(nlv, ngv, nl, thetah);
        const double hl = MukherjeeBrillHoldup(r.pattern, nlv, ngv, nl, thetah);
        if (std::isfinite(hl))
            r.holdup = hl;  // without flow the fit has no value: no slip
        if (thetah >= 0.0 && lambdaL > r.holdup)
            r.holdup = lambdaL;
        // A stratified layer needs a gas space; a full pipe takes the common form below.
        if (r.pattern == kMukherjeeStratified && r.holdup < 0.999999) {
            const StratifiedGradient g = stratifiedGradient(s, r.holdup, thetah);
            r.friction = g.friction;
            r.elevation = g.elevation;
            r.reynolds = g.reynolds;
            r.converged = g.converged;
            closeWithKineticTerm(r, 0.0);
            return r;
        }
    }

    const double hl = r.holdup;
    const double vsg = vm - vm * lambdaL;
    const double noSlipDensity = s.liquidDensity * lambdaL + s.gasDensity * (1.0 - lambdaL);
    const double slipDensity = s.liquidDensity * hl + s.gasDensity * (1.0 - hl);
    const double noSlipViscosity = s.liquidViscosity * lambdaL + s.gasViscosity * (1.0 - lambdaL);
    r.reynolds = noSlipViscosity > 0.0 ? kReynoldsFactor * d * noSlipDensity * vm / noSlipViscosity : 0.0;
    const double fn = moodyFriction(r.reynolds, s.relativeRoughness);
    if (d > 0.0) {
        if (r.pattern == kMukherjeeAnnular && hl < 0.6) {
            const int32_t points = 9;
            int32_t status = 0;
            const double ratio = hl > 0.0 ? lambdaL / hl : 1.0;
            const double fr = flagr(kLogHoldupRatio, kFrictionRatio, std::log10(ratio), 1, &points, &status);
            r.friction = fr * fn * vm * vm * noSlipDensity / (64.4 * d) / 144.0;
        } else {
            r.friction = vm * vm * slipDensity * fn / (64.4 * d) / 144.0;
        }
    }
    r.elevation = sinFromHorizontal(thetah) * slipDensity / 144.0;
    closeWithKineticEnergy(r, slipDensity, vm, vsg, s.pressure);
    return r;
}

void MukherjeeBrillRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(MukherjeeBrillGradient(step), step, call);
}

}  // namespace tavik
