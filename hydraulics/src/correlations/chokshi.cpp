// Chokshi's holdup correlation (after R. N. Chokshi, University of Tulsa, 1994): one power-law fit
//   HL = 1.5 NLv^0.066 lambdaL^0.33 (p/14.7)^0.11 / (NGv^0.18 NL^0.01 ND^0.28),
// held to [lambdaL, 1], with the head on the slip density and a Hagedorn-Brown type friction
// term rhon^2 / rhos on the Darcy (Moody) factor of `frfact` with 2 g_c = 64.4. The kinetic-energy
// term and the sign of the total follow the common form. NL is floored at 1e-6, so a fluid
// without a viscosity number does not divide by zero.
#include "correlations/chokshi.h"

#include "correlations/chart_lookup.h"
#include "field_units.h"

#include <algorithm>
#include <cmath>

namespace tavik {

GradientResult ChokshiGradient(const SegmentGradientArgs& s)
{
    GradientResult r;
    const auto [vm, lambdaL, vsl, vsg, d, rhoL, rhoG] = noSlipTerms(s);
    if (!setSinglePhaseHoldup(r, lambdaL)) {
        r.pattern = kPatternSlug;
        const double nl = std::max(s.liquidViscosityNumber, 1e-6);
        double hl = 1.5 * std::pow(s.liquidVelocityNumber, 0.066) * std::pow(lambdaL, 0.33)
            * std::pow(s.pressure / field_units::kStandardPressure, 0.11)
            / (std::pow(s.gasVelocityNumber, 0.18) * std::pow(nl, 0.01) * std::pow(s.diameterNumber, 0.28));
        if (std::isnan(hl))
            hl = lambdaL;  // no flow: no slip
        hl = std::min(hl, 1.0);
        r.holdup = std::max(hl, lambdaL);
    }
    const double hl = r.holdup;
    const double noSlipDensity = rhoL * lambdaL + rhoG * (1.0 - lambdaL);
    const double slipDensity = rhoL * hl + rhoG * (1.0 - hl);
    const double slipViscosity = s.liquidViscosity * hl + s.gasViscosity * (1.0 - hl);
    r.reynolds = slipViscosity > 0.0 ? kReynoldsFactor * slipDensity * vm * d / slipViscosity : 0.0;
    const double f = moodyFriction(r.reynolds, s.relativeRoughness);
    r.elevation = std::sin((90.0 - s.angle) * kPiCorrelation / 180.0) * slipDensity / 144.0;
    r.friction = (d > 0.0 && slipDensity > 0.0)
        ? f * noSlipDensity * noSlipDensity * vm * vm / (2.0 * 32.2 * d * slipDensity * 144.0)
        : 0.0;
    closeWithKineticEnergy(r, slipDensity, vm, (1.0 - lambdaL) * vm, s.pressure);
    return r;
}

void ChokshiRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(ChokshiGradient(step), step, call);
}

}  // namespace tavik
