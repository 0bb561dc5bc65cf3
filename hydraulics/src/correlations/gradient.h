// The gradient every flow correlation returns, and the common gradient form.
//
// A correlation is a pure function `GradientResult f(const SegmentGradientArgs&)`: it reads the
// fluid state of one traverse step at its mean pressure and temperature (the dispatcher's step
// record) and answers the three gradient components with the holdup, the Reynolds number and a
// flow-pattern code. Nothing is written back into the step, and a result starts from known
// values, so a correlation that gives up early never leaves a stale gradient behind. A small
// routine per correlation hands the result to the dispatcher (`publishGradient`).
#pragma once

#include "correlations/correlation_dispatch.h"

#include <cstdint>

namespace tavik {

// Flow-pattern codes shared by the correlations (the dispatcher names them).
enum FlowPattern : int32_t {
    kPatternLiquid = 1,
    kPatternGas = 2,
    kPatternBubble = 3,
    kPatternSlug = 4,
    kPatternSegregated = 5,
    kPatternTransition = 6,
};

struct GradientResult {
    double holdup = 0.0;
    double reynolds = 0.0;
    double friction = 0.0;      // psi/ft, positive magnitude
    double elevation = 0.0;     // psi/ft, positive upward
    double acceleration = 0.0;  // psi/ft, positive magnitude
    double total = 0.0;         // psi/ft, negative in the flow direction
    int32_t pattern = kPatternLiquid;
    bool kineticCap = false;  // the kinetic-energy term was capped at 0.95
    bool converged = true;    // false: the correlation fell back to its last iterate
};

// The constants every empirical correlation shares.
inline constexpr double kPiCorrelation = 3.1416;   // the correlations' own value of pi
inline constexpr double kReynoldsFactor = 1488.0;  // lbm/ft3 * ft/s * ft / cp
inline constexpr double kFrictionFactor = 9273.6;  // 2 g_c * 144: Darcy friction in psi/ft
inline constexpr double kKineticFactor = 4636.8;   // g_c * 144
inline constexpr double kKineticCap = 0.95;

// The no-slip terms a two-phase correlation starts from, under the short names its papers use.
struct NoSlipTerms {
    double vm;       // mixture velocity, ft/s
    double lambdaL;  // no-slip liquid holdup
    double vsl;      // superficial liquid velocity vm lambdaL, ft/s
    double vsg;      // superficial gas velocity vm - vsl, ft/s
    double d;        // flow diameter, ft
    double rhoL;     // liquid density, lbm/ft3
    double rhoG;     // gas density, lbm/ft3
};

// The step's no-slip terms, to be bound by name: `const auto [vm, lambdaL, vsl, vsg, d, rhoL, rhoG]`.
NoSlipTerms noSlipTerms(const SegmentGradientArgs& step);

// A step that is all liquid (lambdaL >= 1) or all gas (lambdaL <= 0) gets its holdup and pattern
// here and the answer true; a two-phase step is left to the correlation's own holdup.
bool setSinglePhaseHoldup(GradientResult& result, double lambdaL);

// Elevation gradient (psi/ft) of a column of the given density at an inclination in degrees.
double elevationGradient(double density, double angleDegrees, GradientMemo* memo = nullptr);

// Darcy friction gradient (psi/ft): f * rho * v^2 / (9273.6 d).
double frictionGradient(double moodyFactor, double density, double velocity, double diameterFt);

// Closes a result by the common form: caps the kinetic-energy term Ek = rhos vm vsg /
// (4636.8 p) at 0.95 (setting the flag), then total = -(elevation + friction)/(1 - Ek) and
// acceleration = -total Ek. A pressure of zero or below takes Ek = 10 (and so the cap).
void closeWithKineticEnergy(GradientResult& result, double slipDensity, double mixtureVelocity, double gasVelocity,
                            double pressure);

// Closes a result with a given kinetic-energy term, without the cap test.
void closeWithKineticTerm(GradientResult& result, double ek);

// Hands a result to the dispatcher: the step's outputs and the call's pattern. A result that
// fell back to its last iterate, or that is not finite, is reported as a numbered line of the
// error report naming the correlation; a non-finite one is replaced by zero gradients and marks
// the call failed, so that the traverse does not march on a gradient the correlation never gave.
void publishGradient(const GradientResult& result, SegmentGradientArgs& step, CorrelationCall& call);

}  // namespace tavik
