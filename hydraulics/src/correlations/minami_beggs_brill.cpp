// Beggs & Brill (see beggs_brill.cpp) for wet-gas pipelines: single-phase only beyond 0.99999
// and 1e-5, and an exactly level pipe (90 degrees from vertical) takes its holdup from
// Minami & Brill (1987), "Liquid Holdup in Wet-Gas Pipelines", SPE Production Engineering
// 2(1):36, in place of the Beggs-Brill horizontal holdup:
//  - X = lambdaL^0.8945 ND^0.0796 / NLv^0.4076;
//  - X > 0.15: HL = 1 - exp(-((ln phi + 9.21) / 8.7115)^4.3374) with
//    phi = 1.84 NLv^0.575 (p/14.7)^0.05 NL^0.1 / (NGv ND^0.0277), no slip when phi < 1e-4 (and
//    up to phi = exp(-9.21), where the curve starts);
//  - otherwise HL = 65.22 X^4 - 11.497 X^2 + 3.698 X - 0.00952, no slip when X < 0.0026.
// Neither form is raised to lambdaL. Friction as Beggs-Brill (Darcy factor).
#include "correlations/minami_beggs_brill.h"

#include "correlations/beggs_brill.h"
#include "field_units.h"

#include <cmath>

namespace tavik {

double minamiBrillHoldup(const SegmentGradientArgs& s, bool& noSlip)
{
    noSlip = false;
    const double lambdaL = s.noSlipHoldup;
    const double nlv = s.liquidVelocityNumber;
    const double nd = s.diameterNumber;
    const double x = std::pow(lambdaL, 0.8945) * std::pow(nd, 0.0796) / std::pow(nlv, 0.4076);
    if (!std::isfinite(x)) {
        // No liquid velocity number (no flow): nothing to slip.
        noSlip = true;
        return lambdaL;
    }
    if (x > 0.15) {
        const double phi = 1.84 * std::pow(nlv, 0.575) * std::pow(s.pressure / field_units::kStandardPressure, 0.05)
            * std::pow(s.liquidViscosityNumber, 0.1) / (s.gasVelocityNumber * std::pow(nd, 0.0277));
        // ln(1e-4) is -9.2103: just above phi 1e-4 the base is still negative and its power not a
        // number, so the no-slip limit reaches up to where the curve starts from 0.
        const double base = std::log(phi) + 9.21;
        if (!(phi >= 0.0001) || !(base > 0.0)) {  // also a phi that is not a number
            noSlip = true;
            return lambdaL;
        }
        return 1.0 - std::exp(-std::pow(base / 8.7115, 4.3374));
    }
    if (x < 0.0026) {
        noSlip = true;
        return lambdaL;
    }
    return 65.22 * x * x * x * x - 11.497 * x * x + 3.698 * x - 0.00952;
}

GradientResult MinamiBeggsBrillGradient(const SegmentGradientArgs& s)
{
    BeggsBrillVariant variant;
    variant.liquidLimit = 0.99999;
    variant.gasLimit = 1e-5;
    variant.levelHoldup = &minamiBrillHoldup;
    return beggsBrillFamilyGradient(s, variant);
}

void MinamiBeggsBrillRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(MinamiBeggsBrillGradient(step), step, call);
}

}  // namespace tavik
