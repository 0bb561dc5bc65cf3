// A gas-well hybrid of Gray (1974, API RP 14B) and Duns & Ros (1963, 6th World Petroleum
// Congress): Gray's holdup and friction where the gas velocity number lies below 84 NLv^0.75
// (the Duns-Ros mist boundary without its constant 75, so the Gray region ends a little sooner),
// and above it mist flow as a no-slip mixture with the gas phase's Darcy friction and a kinetic
// term capped at 0.95.
#include "correlations/duns_ros_gray.h"

#include "correlations/duns_ros_regions.h"

#include <cmath>

namespace tavik {

GradientResult DunsRosGrayGradient(const SegmentGradientArgs& s, const GasWellRates& rates)
{
    const double lambdaL = s.noSlipHoldup;
    if (lambdaL >= 0.99999)
        return singlePhaseLiquidGradient(s);
    if (lambdaL <= 1e-5)
        return singlePhaseGasGradient(s);
    if (s.gasVelocityNumber < 84.0 * std::pow(s.liquidVelocityNumber, 0.75))
        return GrayGradient(s, rates);

    // Mist: the gas phase's friction under a no-slip column.
    GradientResult gas = singlePhaseGasGradient(s);
    GradientResult r;
    r.pattern = kPatternSegregated;
    r.holdup = lambdaL;
    r.reynolds = gas.reynolds;
    r.friction = gas.friction;
    const double noSlipDensity = (1.0 - lambdaL) * s.gasDensity + lambdaL * s.liquidDensity;
    r.elevation = elevationGradient(noSlipDensity, s.angle, s.memo);
    closeWithKineticEnergy(r, noSlipDensity, s.mixtureVelocity, s.mixtureVelocity * (1.0 - lambdaL), s.pressure);
    return r;
}

GradientResult DunsRosGrayGradient(const SegmentGradientArgs& s) { return DunsRosGrayGradient(s, gasWellRatesOf(s)); }

void DunsRosGrayRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(DunsRosGrayGradient(step, {call.gasRateMMscfd, call.condensateTerm, call.waterTerm}), step, call);
}

}  // namespace tavik
