// The common gradient form of the empirical correlations (after Hagedorn & Brown 1965,
// JPT 17(4):475, the form on which the later empirical correlations build).
#include "correlations/gradient.h"

#include "correlations/gradient_memo.h"
#include "report/error_report.h"

#include <cmath>
#include <cstdio>

namespace tavik {

NoSlipTerms noSlipTerms(const SegmentGradientArgs& step)
{
    NoSlipTerms t;
    t.vm = step.mixtureVelocity;
    t.lambdaL = step.noSlipHoldup;
    t.vsl = t.vm * t.lambdaL;
    t.vsg = t.vm - t.vsl;
    t.d = step.diameter;
    t.rhoL = step.liquidDensity;
    t.rhoG = step.gasDensity;
    return t;
}

bool setSinglePhaseHoldup(GradientResult& result, double lambdaL)
{
    if (lambdaL >= 1.0) {
        result.holdup = 1.0;
        result.pattern = kPatternLiquid;
        return true;
    }
    if (lambdaL <= 0.0) {
        result.holdup = 0.0;
        result.pattern = kPatternGas;
        return true;
    }
    return false;
}

double elevationGradient(double density, double angleDegrees, GradientMemo* memo)
{
    const double theta = angleDegrees * kPiCorrelation / 180.0;
    return density * repeatCos(memo ? &memo->elevationCosine : nullptr, theta) / 144.0;
}

double frictionGradient(double moodyFactor, double density, double velocity, double diameterFt)
{
    if (diameterFt <= 0.0)
        return 0.0;
    return moodyFactor * density * velocity * velocity / (kFrictionFactor * diameterFt);
}

void closeWithKineticTerm(GradientResult& result, double ek)
{
    result.total = -(result.elevation + result.friction) / (1.0 - ek);
    result.acceleration = -result.total * ek;
}

void closeWithKineticEnergy(GradientResult& result, double slipDensity, double mixtureVelocity, double gasVelocity,
                            double pressure)
{
    double ek = pressure > 0.0 ? slipDensity * mixtureVelocity * gasVelocity / (kKineticFactor * pressure) : 10.0;
    result.kineticCap = false;
    if (ek > kKineticCap) {
        result.kineticCap = true;
        ek = kKineticCap;
    }
    closeWithKineticTerm(result, ek);
}

void publishGradient(const GradientResult& result, SegmentGradientArgs& step, CorrelationCall& call)
{
    const bool finite = std::isfinite(result.holdup) && std::isfinite(result.reynolds) && std::isfinite(result.friction)
        && std::isfinite(result.elevation) && std::isfinite(result.acceleration);
    if (!finite || !result.converged) {
        char line[96];
        std::snprintf(line, sizeof line, " CORRELATION %d %s AT %.1f PSIA !\r\n", static_cast<int>(step.correlation),
                      finite ? "DID NOT CONVERGE" : "GAVE NO FINITE GRADIENT", step.pressure);
        WriteErrorString(line);
    }
    if (!finite) {
        call.failed = true;
        step.holdup = step.noSlipHoldup;
        step.reynolds = step.frictionGradient = step.elevationGradient = step.accelerationGradient = 0.0;
        call.pattern = result.pattern;
        return;
    }
    step.holdup = result.holdup;
    step.reynolds = result.reynolds;
    step.frictionGradient = result.friction;
    step.elevationGradient = result.elevation;
    step.accelerationGradient = result.acceleration;
    call.pattern = result.pattern;
}

}  // namespace tavik
