// Lift-gas mixing: the gas of an injection point joins the formation gas above that point.
// The mixture's gravity and CO2 fraction are the rate-weighted means of the two sources and
// stay between them; the lift gas is never negative.
#include "traverse/rate_split.h"

#include "traverse/record_options.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

double between(double value, double a, double b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

void refreshGasMass(PhaseSplit& split, double gasGravity)
{
    split.gasMass = kGasMassFactor * split.gasRate * gasGravity;
    split.totalMass = split.gasMass + split.oilMass + split.waterMass;
    split.totalMassPerHour = split.totalMass * 3600.0;
    split.QgMSCFPD = split.gasRate / 1000.0;
}

}  // namespace

LiftMix MixInjectedGas(const LiftMixInputs& in, double gas, double liquid, double gorCopy, double liftValue,
                       PhaseSplit& split)
{
    if (in.primaryPhase == TAVIK_GAS_PRODUCER)
        return MixInjectedGasForGasWell(in, gas, liquid, gorCopy, liftValue, split);

    LiftMix mix;
    mix.gasGravity = in.spgg;
    mix.co2Fraction = in.gasCo2;
    mix.gas = gas;
    mix.liquid = liquid;
    const bool ratios = in.liftAsRates != kLiftGasAsRates;
    if ((ratios && liftValue == 0.0 && split.liquidRate <= 0.0)
        || (liftValue == 0.0 && split.liquidRate == 0.0 && split.glr <= 0.0))
        return mix;

    const double formation = split.glr * split.liquidRate;
    double total = 0.0;
    if (!ratios) {
        mix.liftGas = std::max(0.0, liftValue * 1000.0);
        total = formation + mix.liftGas;
        if (total > 0.0) {
            mix.gasGravity = (in.spgg * formation + in.glgrav * mix.liftGas) / total;
            mix.co2Fraction = (in.gasCo2 * formation + in.liftCo2 * mix.liftGas) / total;
        }
    } else {
        total = std::fabs(liftValue) * split.liquidRate;
        if (total < 1.0)
            total = 1.0;
        // A lift ratio below the formation ratio adds no gas: the mixture is formation gas.
        if (total < formation)
            total = formation;
        const double x = formation / total;
        mix.gasGravity = split.liquidRate > 0.0 ? in.spgg * x + (1.0 - x) * in.glgrav : in.glgrav;
        mix.liftGas = total - formation;
        mix.co2Fraction = in.gasCo2 * x + (1.0 - x) * in.liftCo2;
    }
    mix.gasGravity = between(mix.gasGravity, in.spgg, in.glgrav);
    mix.co2Fraction = between(mix.co2Fraction, in.gasCo2, in.liftCo2);

    // The mixture's ratios follow the total gas.
    split.gasRate = total;
    if (split.liquidRate > 0.0)
        split.glr = total / split.liquidRate;
    split.gor = (in.waterCut >= 100.0 || split.oilRate <= 0.0) ? 0.0 : total / split.oilRate;
    if (split.flowType == kLiquidOnly && total > 0.0)
        split.flowType = kGasAndLiquid;
    mix.gas = split.gor;
    refreshGasMass(split, mix.gasGravity);
    return mix;
}

LiftMix MixInjectedGasForGasWell(const LiftMixInputs& in, double gas, double liquid, double gorCopy, double liftValue,
                                 PhaseSplit& split)
{
    LiftMix mix;
    mix.gasGravity = in.spgg;
    mix.co2Fraction = in.gasCo2;
    mix.gas = gas;
    mix.liquid = liquid;
    const double formation = gas * 1000.0;
    const double liquidRate = formation * liquid / 1e6;
    if (liftValue == 0.0 && gorCopy == 0.0 && split.glr == 0.0)
        return mix;

    double total = formation;
    if (in.liftAsRates != 0) {
        mix.liftGas = std::max(0.0, liftValue * 1000.0);
        total = formation + mix.liftGas;
        if (total > 0.0)
            mix.gasGravity = (in.spgg * formation + in.glgrav * mix.liftGas) / total;
        // The lifted flow carries the total gas and the liquid ratio that keeps the liquid rate.
        mix.gas = total / 1000.0;
        mix.liquid = mix.gas > 0.0 ? liquidRate / mix.gas * 1000.0 : 0.0;
        split.gasRate = total;
    } else {
        total = std::fabs(liftValue) * split.liquidRate;
        if (liftValue > 0.0 && liftValue > gorCopy)
            mix.gasGravity = (in.spgg * gorCopy + (liftValue - gorCopy) * in.glgrav) / liftValue;
        else
            mix.gasGravity = in.glgrav;
        mix.liftGas = std::max(0.0, total - formation);
    }
    mix.gasGravity = between(mix.gasGravity, in.spgg, in.glgrav);
    split.gasMass = kGasMassFactor * total * mix.gasGravity;
    split.totalMass = split.gasMass + split.oilMass + split.waterMass;
    split.totalMassPerHour = split.totalMass * 3600.0;
    return mix;
}

}  // namespace tavik
