// Hagedorn & Brown (1965), "Experimental Study of Pressure Gradients Occurring During
// Continuous Two-Phase Flow in Small-Diameter Vertical Conduits", JPT 17(4):475, in its
// modified form (Brill & Mukherjee, "Multiphase Flow in Wells", SPE Monograph 17, 1999):
//  - Griffith & Wallis (1961) bubble flow when LB = 1.071 - 0.2218 vm^2/d >= 1 - lambdaL,
//    with the slip velocity 0.8 ft/s;
//  - otherwise the holdup from the three Hagedorn-Brown charts (CNL, HL/psi, psi), read by
//    three-point Lagrange interpolation, and never below the no-slip holdup;
//  - friction on the no-slip density with the slip viscosity muL^HL mug^(1-HL).
#include "correlations/hagedorn_brown.h"

#include "correlations/chart_lookup.h"
#include "correlations/griffith_bubble.h"
#include "field_units.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

// Chart of the liquid viscosity number correction: ln NL against ln CNL.
constexpr double kNl[10] = {0.002, 0.005, 0.01, 0.02, 0.03, 0.06, 0.1, 0.15, 0.2, 0.4};
constexpr double kCnl[10] = {0.0019, 0.0022, 0.0024, 0.0028, 0.0033, 0.0047, 0.0064, 0.008, 0.009, 0.0115};
// Holdup chart: ln phi against HL/psi.
constexpr double kPhi[12] = {2e-6, 5e-6, 1e-5, 2e-5, 5e-5, 1e-4, 2e-4, 5e-4, 0.001, 0.002, 0.003, 0.01};
constexpr double kHoldupOverPsi[12] = {0.04, 0.09, 0.15, 0.18, 0.25, 0.34, 0.44, 0.65, 0.82, 0.92, 0.96, 1.0};
// Secondary correction chart: NGv NL^0.38 / ND^2.14 against psi.
constexpr double kSecondaryX[12] = {0.01, 0.02, 0.025, 0.03, 0.035, 0.04, 0.045, 0.05, 0.06, 0.07, 0.08, 0.09};
constexpr double kPsi[12] = {1.0, 1.1, 1.23, 1.4, 1.53, 1.6, 1.65, 1.68, 1.74, 1.78, 1.8, 1.83};

struct LogCharts {
    double lnNl[10];
    double lnCnl[10];
    double lnPhi[12];
    LogCharts()
    {
        for (int i = 0; i < 10; ++i) {
            lnNl[i] = std::log(kNl[i]);
            lnCnl[i] = std::log(kCnl[i]);
        }
        for (int i = 0; i < 12; ++i)
            lnPhi[i] = std::log(kPhi[i]);
    }
};

const LogCharts& charts()
{
    static const LogCharts c;
    return c;
}

double safeLog(double x) { return x > 0.0 ? std::log(x) : -700.0; }

}  // namespace

GradientResult HagedornBrownGradient(const SegmentGradientArgs& s)
{
    GradientResult r;
    const auto [vm, lambdaL, vsl, vsg, d, rhoL, rhoG] = noSlipTerms(s);

    if (!setSinglePhaseHoldup(r, lambdaL)) {
        if (griffithBubbleLimit(vm, d) >= 1.0 - lambdaL) {
            // Bubble flow: slip holdup from the bubble-rise velocity, liquid-phase friction.
            double hl = griffithBubbleHoldup(vm, vsg);
            if (lambdaL > hl)
                hl = lambdaL;
            r.holdup = hl;
            r.pattern = kPatternBubble;
            const double slipDensity = rhoL * hl + rhoG * (1.0 - hl);
            const double vl = hl > 0.0 ? vsl / hl : 0.0;
            r.elevation = elevationGradient(slipDensity, s.angle, s.memo);
            r.reynolds = s.liquidViscosity > 0.0 ? kReynoldsFactor * rhoL * vl * d / s.liquidViscosity : 0.0;
            r.friction = frictionGradient(moodyFriction(r.reynolds, s.relativeRoughness), rhoL, vl, d);
            closeWithKineticTerm(r, 0.0);
            return r;
        }
        // Slug flow: the Hagedorn-Brown holdup charts.
        const LogCharts& c = charts();
        const double cnl = std::exp(chartValue(c.lnNl, c.lnCnl, 10, safeLog(s.liquidViscosityNumber)));
        const double ngv = s.gasVelocityNumber;
        const double nd = s.diameterNumber;
        const double phiDenominator = std::pow(ngv, 0.575) * nd;
        const double phi = phiDenominator > 0.0
            ? s.liquidVelocityNumber * cnl / phiDenominator * std::pow(s.pressure / field_units::kStandardPressure, 0.1)
            : 0.0;
        const double holdupOverPsi = chartValue(c.lnPhi, kHoldupOverPsi, 12, safeLog(phi));
        const double secondary = nd > 0.0 ? ngv * std::pow(s.liquidViscosityNumber, 0.38) / std::pow(nd, 2.14) : 0.0;
        double psi = chartValue(kSecondaryX, kPsi, 12, secondary);
        if (psi < 1.0)
            psi = 1.0;
        double hl = std::clamp(holdupOverPsi * psi, 0.0, 1.0);
        if (lambdaL >= hl)
            hl = lambdaL;
        r.holdup = hl;
        r.pattern = kPatternSlug;
    }

    const double hl = r.holdup;
    const double noSlipDensity = rhoL * lambdaL + rhoG * (1.0 - lambdaL);
    const double slipDensity = rhoL * hl + rhoG * (1.0 - hl);
    double slipViscosity = 0.0;
    if (hl <= 0.0)
        slipViscosity = s.gasViscosity;
    else if (hl >= 1.0)
        slipViscosity = s.liquidViscosity;
    else
        slipViscosity = std::pow(s.liquidViscosity, hl) * std::pow(s.gasViscosity, 1.0 - hl);

    r.reynolds = slipViscosity > 0.0 ? kReynoldsFactor * noSlipDensity * vm * d / slipViscosity : 0.0;
    const double f = moodyFriction(r.reynolds, s.relativeRoughness);
    r.elevation = elevationGradient(slipDensity, s.angle, s.memo);
    r.friction = (slipDensity > 0.0 && d > 0.0)
        ? noSlipDensity * noSlipDensity * f * vm * vm / (kFrictionFactor * d * slipDensity)
        : 0.0;
    const double gasVelocity = hl >= 1.0 ? 0.0 : (1.0 - lambdaL) * vm;
    closeWithKineticEnergy(r, slipDensity, vm, gasVelocity, s.pressure);
    return r;
}

void HagedornBrownRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(HagedornBrownGradient(step), step, call);
}

}  // namespace tavik
