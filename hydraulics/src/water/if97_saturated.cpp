// Saturated liquid and saturated vapour properties of IF97, by temperature and by pressure.
// Below 623.15 K the two phases come from regions 1 and 2 on the saturation line; above it both
// come from region 3, the vapour found just below the saturation pressure so that the density
// iteration starts on the vapour side.
#include "water/if97.h"
#include "water/if97_equations.h"
#include "water/if97_state.h"

using namespace if97;

namespace {

constexpr double kPressureNudge = 1e-5;  // bar

enum class Phase { Liquid, Vapour };

// A property at (T, p) from region 1 (liquid) or region 2 (vapour).
double gibbsPhaseProperty(If97Property what, Phase phase, double T, double p)
{
    const bool liquid = phase == Phase::Liquid;
    if (what == If97Property::Viscosity || what == If97Property::Conductivity) {
        const StateDerivatives s = liquid ? gibbsStateDerivatives(region1Gibbs(T, p), T, 165.3)
                                          : gibbsStateDerivatives(region2Gibbs(T, p), T, 10.0);
        if (what == If97Property::Viscosity)
            return iaps85Viscosity(T, s.rho);
        return iaps85Conductivity(T, s.rho, s.dpdT, s.drhodp);
    }
    return liquid ? if97Region1Property(what, T, p) : if97Region2Property(what, T, p);
}

// A property at (T, p) from the region 3 density found at that pressure.
double region3PhaseProperty(If97Property what, double T, double p)
{
    const double rho = if97Region3Density(T, p);
    if (rho <= 0.0)
        return rho;
    if (what == If97Property::Viscosity)
        return iaps85Viscosity(T, rho);
    if (what == If97Property::Conductivity) {
        const StateDerivatives s = helmholtzStateDerivatives(T, rho);
        return iaps85Conductivity(T, rho, s.dpdT, s.drhodp);
    }
    return if97Region3Property(what, T, rho);
}

double saturatedByT(If97Property what, Phase phase, double T)
{
    if (T >= kLowestTemperature && T <= kRegion13Temperature)
        return gibbsPhaseProperty(what, phase, T, if97SatPressure(T));
    if (T > kRegion13Temperature && T <= kCriticalTemperature) {
        const double ps = if97SatPressure(T);
        return region3PhaseProperty(what, T, phase == Phase::Liquid ? ps : ps - kPressureNudge);
    }
    return -1.0;
}

double saturatedByP(If97Property what, Phase phase, double p)
{
    const double pLow = if97SatPressure(kLowestTemperature);
    const double p13 = if97SatPressure(kRegion13Temperature);
    if (p >= pLow && p <= p13)
        return gibbsPhaseProperty(what, phase, if97SatTemperature(p), p);
    if (p > p13 && p <= kCriticalPressure) {
        const double T = if97SatTemperature(p);
        return region3PhaseProperty(what, T, phase == Phase::Liquid ? p + kPressureNudge : p - kPressureNudge);
    }
    return -1.0;
}

}  // namespace

double if97SatLiquidByT(If97Property what, double T) { return saturatedByT(what, Phase::Liquid, T); }

double if97SatVapourByT(If97Property what, double T) { return saturatedByT(what, Phase::Vapour, T); }

double if97SatLiquidByP(If97Property what, double p) { return saturatedByP(what, Phase::Liquid, p); }

double if97SatVapourByP(If97Property what, double p) { return saturatedByP(what, Phase::Vapour, p); }
