// Dry-gas step by Cullender & Smith (1956), "Practical Solution of Gas-Flow Equations for
// Wells and Pipelines with Large Temperature Gradients", Trans. AIME 207:281. The form is
//   integral of [p/(Tz)] / [0.001 (p/(Tz))^2 cos(theta) + F^2 f] dp = 18.75 gg L,
// F^2 = 2.6665 q^2 / d^5 with the Fanning factor f (q MMscf/d, d in), integrated by
// Simpson's three-eighths rule over the step and solved for the unknown pressure by a
// Newton-type update on that limit.
#include "single_phase/single_phase.h"

#include "field_units.h"

#include <cmath>

namespace tavik {
namespace {

enum class Attempt { Converged, NotConverged, Failed };

struct AttemptResult {
    Attempt outcome = Attempt::Failed;
    double endPressure = 0.0;
};

// One attempt at the step's end pressure with a given rate.
AttemptResult solveStep(double start, double rateMscfd, double stepTvd, double stepLength, double diameterFt,
                        double relativeRoughness, double t1, double t2, double gasGravity, int32_t direction)
{
    const double tpc = PseudoCriticalTemperature(gasGravity, 1, 0.0, 0.0, 0.0);
    const double ppc = PseudoCriticalPressure(gasGravity, 1, 0.0, 0.0, 0.0);
    const double q = rateMscfd / 1000.0;
    const double d = 12.0 * diameterFt;
    const double cosine = stepTvd / stepLength;
    const double rhs = 18.75 * gasGravity * stepLength;
    double frictionTerm = 2.6665 * q * q / std::pow(d, 5.0);
    if (q < 0.0)
        frictionTerm = -frictionTerm;

    auto integrand = [&](double p, double t) {
        const double z = ZFactorDPR(t, p, tpc, ppc);
        double f = 0.0;
        return CullenderSmithIntegrand(q, t, p, gasGravity, z, cosine, d, relativeRoughness, frictionTerm, f);
    };

    // Marching down the unknown is the upper limit of the integral, marching up the lower one.
    const double sense = direction < 0 ? -1.0 : 1.0;
    double guess = start + sense * 100.0;
    if (guess < field_units::kStandardPressure)
        guess = field_units::kStandardPressure;
    double previousChange = 10000.0;
    for (int iteration = 1; iteration <= 10; ++iteration) {
        if (guess > kMaxStepPressure)
            return {Attempt::Failed, 0.0};
        static constexpr double kWeights[4] = {0.125, 0.375, 0.375, 0.125};
        double average = 0.0;
        double atGuess = 0.0;
        for (int i = 0; i < 4; ++i) {
            const double p = start + (guess - start) * i / 3.0;
            const double t = t1 + (t2 - t1) * i / 3.0;
            const double value = integrand(p, t);
            if (value == -1.0)
                return {Attempt::Failed, 0.0};
            average += kWeights[i] * value;
            if (i == 3)
                atGuess = value;
        }
        const double integral = sense * (guess - start) * average;
        if (!(atGuess != 0.0) || !std::isfinite(average))
            return {Attempt::Failed, 0.0};
        double next = guess + sense * (rhs - integral) / atGuess;
        if (!std::isfinite(next))
            return {Attempt::Failed, 0.0};
        if (next < field_units::kStandardPressure)
            next = field_units::kStandardPressure;
        const double change = std::fabs(next - guess) / guess;
        if (change > previousChange)
            return {Attempt::NotConverged, next};
        guess = next;
        if (change < 0.001)
            return {Attempt::Converged, guess};
        previousChange = change;
    }
    return {Attempt::Failed, 0.0};
}

}  // namespace

double CullenderSmithIntegrand(double rateMMscfd, double temperatureF, double pressure, double gasGravity, double z,
                               double directionCosine, double diameterIn, double relativeRoughness, double frictionTerm,
                               double& frictionFactor)
{
    // At zero rate only the head term remains: the integrand tends to 1000 T z / (p cos).
    frictionFactor = 0.0;
    if (rateMMscfd != 0.0) {
        double mu = GasViscosityLee(temperatureF, pressure, gasGravity, z);
        if (mu == 0.0)
            mu = 0.02;
        const double reynolds = kGasReynoldsFactor * gasGravity * std::fabs(rateMMscfd) / (mu * diameterIn);
        frictionFactor = ColebrookFriction(reynolds, relativeRoughness);
    }
    const double x = pressure / ((temperatureF + field_units::kRankineOffset) * z);
    const double denominator = 0.001 * x * x * directionCosine + frictionTerm * frictionFactor;
    if (!(std::fabs(denominator) >= 1e-10))
        return -1.0;
    return x / denominator;
}

SinglePhaseStep CullenderSmithTraverse(double startPressure, double rateMscfd, double stepTvd, double stepLength,
                                       double diameterFt, double relativeRoughness, double t1, double t2,
                                       double gasGravity, int32_t direction)
{
    double start = startPressure < field_units::kStandardPressure ? field_units::kStandardPressure : startPressure;
    if (!(start <= kMaxStepPressure) || !(diameterFt > 0.0))
        return failedSinglePhaseStep();

    SinglePhaseStep step;
    if (stepLength == 0.0 || (rateMscfd == 0.0 && stepTvd == 0.0)) {
        step.endPressure = start;
        return step;
    }

    // A second attempt at 90 % of the rate (a local copy: the caller's rate stays as it is).
    double rate = rateMscfd;
    for (int attempt = 0; attempt < 2; ++attempt, rate *= 0.9) {
        const AttemptResult result =
            solveStep(start, rate, stepTvd, stepLength, diameterFt, relativeRoughness, t1, t2, gasGravity, direction);
        if (result.outcome == Attempt::Failed)
            return failedSinglePhaseStep();
        if (result.outcome == Attempt::Converged) {
            step.endPressure = result.endPressure;
            const double sense = direction < 0 ? -1.0 : 1.0;
            step.friction = sense * (result.endPressure - start) / stepLength;
            return step;
        }
    }
    return failedSinglePhaseStep();
}

}  // namespace tavik
