// Duns & Ros (1963), "Vertical Flow of Gas and Liquid Mixtures in Wells", Proc. 6th World
// Petroleum Congress, Section II, Paper 22-PD10, in the form set out in Brill & Mukherjee,
// "Multiphase Flow in Wells", SPE Monograph 17 (1999):
//  - regions by the gas velocity number: bubble up to LB = L1 + L2 NLv, slug up to
//    LS = 50 + 36 NLv, transition up to LM = 75 + 84 NLv^0.75, mist above;
//  - in bubble and slug flow the slip velocity from the dimensionless slip factor S,
//    vs = S / (1.938 (rhoL/sigma)^0.25), and the liquid-phase friction f1 f2 / f3 on vsL vm;
//  - mist with the film roughness (the core velocity never below 0.0001 ft/s), and a linear
//    blend across the transition.
// f1 is the Darcy (Moody) factor; the gradients divide by 2 g_c 144.
#include "correlations/duns_ros.h"

#include "correlations/chart_lookup.h"
#include "correlations/duns_ros_charts.h"
#include "correlations/duns_ros_regions.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kLeastCoreVelocity = 0.0001;  // ft/s
// Ros' velocity numbers are 1.938 v (rhoL/sigma)^0.25 in field units; a slip factor S is one.
constexpr double kVelocityNumberFactor = 1.938;

// Bubble and slug flow with the slip factor S.
GradientResult slipFlow(const SegmentGradientArgs& s, double slipFactor, int32_t pattern)
{
    GradientResult r;
    r.pattern = pattern;
    const auto [vm, lambdaL, vsl, vsg, d, rhoL, rhoG] = noSlipTerms(s);

    r.reynolds = s.liquidViscosity > 0.0 ? kReynoldsFactor * rhoL * vsl * d / s.liquidViscosity : 0.0;
    const double f1 = moodyFriction(r.reynolds, s.relativeRoughness);
    const double gasLiquidRatio = vsl > 0.0 ? vsg / vsl : 0.0;
    const double f2 = dunsRosF2(f1 * gasLiquidRatio * std::pow(s.diameterNumber, 0.666));
    const double f3 = 1.0 + f1 * std::sqrt(gasLiquidRatio / 50.0);
    const double f = f1 * f2 / f3;
    r.friction = d > 0.0 ? f * rhoL * vsl * vm / (kFrictionFactor * d) : 0.0;

    // Holdup from the slip velocity; a slip factor of zero or below means no slip.
    double hl = lambdaL;
    if (slipFactor > 0.0 && rhoL > 0.0 && s.surfaceTension > 0.0) {
        const double vs = slipFactor / (kVelocityNumberFactor * std::pow(rhoL / s.surfaceTension, 0.25));
        hl = (vs - vm + std::sqrt((vm - vs) * (vm - vs) + 4.0 * vs * vsl)) / (2.0 * vs);
    }
    hl = std::clamp(std::max(hl, lambdaL), 0.0, 1.0);
    r.holdup = hl;
    r.elevation = elevationGradient(rhoL * hl + rhoG * (1.0 - hl), s.angle, s.memo);
    closeWithKineticTerm(r, 0.0);
    return r;
}

}  // namespace

GradientResult DunsRosGradient(const SegmentGradientArgs& s)
{
    const double lambdaL = s.noSlipHoldup;
    if (lambdaL > 0.99999)
        return singlePhaseLiquidGradient(s);
    if (lambdaL < 1e-5)
        return singlePhaseGasGradient(s);

    const double nlv = s.liquidVelocityNumber;
    const double ngv = s.gasVelocityNumber;
    const double nd = s.diameterNumber;
    const double ls = 50.0 + 36.0 * nlv;
    const double lm = 75.0 + 84.0 * std::pow(nlv, 0.75);
    const DunsRosAbscissa ndAxis = dunsRosDiameterAbscissa(nd);
    const double lb = dunsRosL1(ndAxis) + dunsRosL2(ndAxis) * nlv;

    if (ngv <= lb) {
        const DunsRosAbscissa nl = dunsRosViscosityAbscissa(s.liquidViscosityNumber);
        const double f3 =
            dunsRosFactor(DunsRosFactor::F3, nl) - (nd > 0.0 ? dunsRosFactor(DunsRosFactor::F4, nl) / nd : 0.0);
        const double ratio = ngv / (1.0 + nlv);
        const double slip =
            dunsRosFactor(DunsRosFactor::F1, nl) + dunsRosFactor(DunsRosFactor::F2, nl) * nlv + f3 * ratio * ratio;
        return slipFlow(s, slip, kPatternBubble);
    }
    if (ngv > lm)
        return dunsRosMistGradient(s, kLeastCoreVelocity);

    const DunsRosAbscissa nl = dunsRosViscosityAbscissa(s.liquidViscosityNumber);
    const double f6 = 0.029 * nd + dunsRosFactor(DunsRosFactor::F6, nl);
    const double denominator = 1.0 + dunsRosFactor(DunsRosFactor::F7, nl) * nlv;
    const double slip =
        (1.0 + dunsRosFactor(DunsRosFactor::F5, nl)) * (std::pow(ngv, 0.982) + f6) / (denominator * denominator);
    const GradientResult slug = slipFlow(s, slip, kPatternSlug);
    if (ngv <= ls)
        return slug;
    return blendSlugAndMist(slug, dunsRosMistGradient(s, kLeastCoreVelocity), ngv, ls, lm);
}

void DunsRosRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(DunsRosGradient(step), step, call);
}

}  // namespace tavik
