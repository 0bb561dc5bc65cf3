// A two-parameter slip model: the in-situ gas velocity is a1 times the in-situ liquid velocity
// plus a2 ft/s, vsg/(1 - HL) = a1 vsL/HL + a2, so HL is the root in [0, 1] of
// a2 HL^2 + (a1 vsL + vsg - a2) HL - a1 vsL = 0. The flow pattern is only reported, from the
// Beggs & Brill (1973, JPT 25(5):607) map with the revised boundaries of Brill & Beggs,
// "Two-Phase Flow in Pipes" (1977). Friction on the no-slip density with the Darcy (Moody)
// factor at a holdup-weighted viscosity.
#include "correlations/mona.h"

#include "correlations/chart_lookup.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kGravity = 32.17;  // ft/s2, in the Froude number

// The Beggs-Brill pattern of a two-phase step, for the report only.
int32_t reportedPattern(double lambdaL, double froude)
{
    if (lambdaL > 0.99999)
        return kPatternLiquid;
    if (lambdaL < 1e-5)
        return kPatternGas;
    const double l1 = 316.0 * std::pow(lambdaL, 0.302);
    if (lambdaL < 0.01)
        return froude >= l1 ? kPatternBubble : kPatternSegregated;
    const double l2 = 0.0009252 * std::pow(lambdaL, -2.46842);
    const double l3 = 0.1 * std::pow(lambdaL, -1.45155);
    const double l4 = 0.5 * std::pow(lambdaL, -6.738);
    const double distributed = lambdaL > 0.4 ? l4 : l1;
    if (froude >= distributed)
        return kPatternBubble;
    if (froude >= l3)
        return kPatternSlug;
    if (froude >= l2)
        return kPatternTransition;
    return kPatternSegregated;
}

}  // namespace

GradientResult MonaGradient(const SegmentGradientArgs& s)
{
    GradientResult r;
    const auto [vm, lambdaL, vsl, vsg, d, rhoL, rhoG] = noSlipTerms(s);
    const double a1 = s.a1;
    const double a2 = s.a2;
    const double noSlipDensity = rhoL * lambdaL + rhoG * (1.0 - lambdaL);

    double hl = 0.0;
    if (std::fabs(a2) < 0.001) {
        // A constant slip ratio.
        const double denominator = a1 * vsl + vsg;
        hl = denominator != 0.0 ? a1 * vsl / denominator : lambdaL;
    } else if (vsl >= 0.0001) {
        const double b = a1 * vsl + vsg - a2;
        const double discriminant = std::max(0.0, b * b + 4.0 * a1 * a2 * vsl);
        hl = std::sqrt(discriminant) / (2.0 * a2) - b / (2.0 * a2);
        r.pattern = reportedPattern(lambdaL, d > 0.0 ? vm * vm / (kGravity * d) : 0.0);
    } else if (vsl > 0.0) {
        // The root the quadratic tends to as the liquid rate vanishes: a standing liquid
        // column when the gas moves slower than a2, none otherwise.
        hl = std::max(0.0, 1.0 - vsg / a2);
    }
    hl = std::clamp(hl, 0.0, 1.0);
    r.holdup = hl;

    const double viscosity = s.liquidViscosity * hl + s.gasViscosity * (1.0 - hl);
    r.reynolds = viscosity != 0.0 ? kReynoldsFactor * noSlipDensity * vm * d / viscosity : 0.0;
    if (r.reynolds < 0.0)
        r.reynolds = 0.01;
    const double f = moodyFriction(r.reynolds, s.relativeRoughness);
    const double slipDensity = rhoL * hl + rhoG * (1.0 - hl);
    r.elevation = elevationGradient(slipDensity, s.angle, s.memo);
    r.friction = frictionGradient(f, noSlipDensity, vm, d);
    closeWithKineticEnergy(r, slipDensity, vm, vsg, s.pressure);
    return r;
}

void MonaRoutine(SegmentGradientArgs& step, CorrelationCall& call) { publishGradient(MonaGradient(step), step, call); }

}  // namespace tavik
