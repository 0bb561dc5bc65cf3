// Single-phase traverse steps (dry gas by Cullender & Smith, water only) and the small gas
// and water property routines they share. Oilfield units: psia, deg F, ft, in, Mscf/d, bbl/d.
#pragma once

#include <cstdint>

namespace tavik {

// Result of one single-phase step. The gradients are expressed along the march: the
// traverse forms the end pressure as start + (friction + elevation + acceleration) x step x
// direction for a producer.
struct SinglePhaseStep {
    int32_t status = 0;  // 0 solved, 1 failed (gradients and end pressure 99999.0)
    double friction = 0.0;
    double elevation = 0.0;
    double acceleration = 0.0;
    double endPressure = 0.0;  // psia
};

inline constexpr double kFailedPressure = 99999.0;
inline constexpr double kMaxStepPressure = 25000.0;  // psia: a gas step starting above it fails

// Reynolds number of gas flow: 20011 gg q / (mu d), q MMscf/d, mu cp, d in.
inline constexpr double kGasReynoldsFactor = 20011.0;

// What a step answers when it cannot be solved.
inline SinglePhaseStep failedSinglePhaseStep()
{
    SinglePhaseStep step;
    step.status = 1;
    step.friction = step.elevation = step.acceleration = kFailedPressure;
    step.endPressure = kFailedPressure;
    return step;
}

// Fanning friction factor of the Colebrook equation, solved by Newton's method.
double ColebrookFriction(double reynolds, double relativeRoughness);

// Standing's pseudo-critical temperature (deg R) and pressure (psia) of a natural gas; kind 1
// is the natural-gas form, any other kind the condensate form; impurities in mole percent.
double PseudoCriticalTemperature(double gasGravity, int32_t kind, double n2Percent, double co2Percent,
                                 double h2sPercent);
double PseudoCriticalPressure(double gasGravity, int32_t kind, double n2Percent, double co2Percent, double h2sPercent);

// Gas deviation factor by Dranchuk, Purvis & Robinson (T deg F, p psia, Tpc deg R, Ppc psia).
double ZFactorDPR(double temperatureF, double pressure, double tpc, double ppc);

// Gas viscosity (cp) by Lee, Gonzalez & Eakin.
double GasViscosityLee(double temperatureF, double pressure, double gasGravity, double z);

// Water viscosity (cp) with a pressure correction and a brine factor (salinity in weight percent).
double WaterViscosity(double temperatureF, double pressure, double salinity);

// Cullender-Smith integrand p/(Tz) / (0.001 (p/(Tz))^2 cos + F^2 f); q in MMscf/d (signed),
// d in inches. Writes the Fanning factor used to `frictionFactor`. Answers -1.0 when the
// denominator vanishes, which the step treats as a failure.
double CullenderSmithIntegrand(double rateMMscfd, double temperatureF, double pressure, double gasGravity, double z,
                               double directionCosine, double diameterIn, double relativeRoughness, double frictionTerm,
                               double& frictionFactor);

// One dry-gas step by Cullender & Smith over `stepLength` ft (stepTvd ft of it vertical), from
// `startPressure` at temperature t1 to the far end at t2. Direction +1 solves for the pressure
// deeper along the string, -1 for the pressure shallower (the lower integration limit).
SinglePhaseStep CullenderSmithTraverse(double startPressure, double rateMscfd, double stepTvd, double stepLength,
                                       double diameterFt, double relativeRoughness, double t1, double t2,
                                       double gasGravity, int32_t direction);

// The average temperature and z-factor method over one step (the same inputs as above).
SinglePhaseStep AverageTZGasTraverse(double startPressure, double rateMscfd, double stepTvd, double stepLength,
                                     double diameterFt, double relativeRoughness, double t1, double t2,
                                     double gasGravity);

// One water-only step: hydrostatic head plus Fanning friction over five sub-steps.
SinglePhaseStep WaterOnlyTraverse(double startPressure, double rateBpd, double stepTvd, double stepLength,
                                  double diameterFt, double relativeRoughness, double t1, double t2,
                                  double waterGravity, int32_t direction);

}  // namespace tavik
