// Dry-gas step by the average temperature and z-factor method (Katz et al. 1959, as given in
// Lee & Wattenbarger, "Gas Reservoir Engineering", SPE Textbook Series 5, 1996):
//   p2^2 = e^s p1^2 + 25 gg q^2 T z (4f) (e^s - 1) L / (s d^5),  s = 0.0375 gg dZ / (T z),
// with the Fanning factor f (q MMscf/d, d in, T deg R).
#include "single_phase/single_phase.h"

#include "field_units.h"

#include <cmath>

namespace tavik {

SinglePhaseStep AverageTZGasTraverse(double startPressure, double rateMscfd, double stepTvd, double stepLength,
                                     double diameterFt, double relativeRoughness, double t1, double t2,
                                     double gasGravity)
{
    const double p1 = startPressure < field_units::kStandardPressure ? field_units::kStandardPressure : startPressure;
    if (!(p1 < kMaxStepPressure) || !(diameterFt > 0.0))
        return failedSinglePhaseStep();

    SinglePhaseStep step;
    if (stepLength == 0.0 || (rateMscfd == 0.0 && stepTvd == 0.0)) {
        step.endPressure = p1;
        return step;
    }

    const double q = std::fabs(rateMscfd) / 1000.0;
    const double sign = rateMscfd >= 0.0 ? 1.0 : -1.0;
    const double d = 12.0 * diameterFt;
    const double tpc = PseudoCriticalTemperature(gasGravity, 1, 0.0, 0.0, 0.0);
    const double ppc = PseudoCriticalPressure(gasGravity, 1, 0.0, 0.0, 0.0);
    const double tm = 0.5 * (t1 + t2);

    double p2 = p1 + 100.0;
    for (int iteration = 1; iteration <= 10; ++iteration) {
        const double pm = 0.5 * (p1 + p2);
        const double zm = ZFactorDPR(tm, pm, tpc, ppc);
        const double mu = GasViscosityLee(tm, pm, gasGravity, zm);
        const double reynolds = mu > 0.0 ? kGasReynoldsFactor * gasGravity * q / (mu * d) : 0.0;
        const double f = ColebrookFriction(reynolds, relativeRoughness);
        const double s = 0.0375 * gasGravity * stepTvd / ((tm + field_units::kRankineOffset) * zm);
        const double es = std::exp(s);
        // (e^s - 1)/s tends to 1 for a horizontal step.
        const double lengthFactor = std::fabs(s) > 1e-12 ? (es - 1.0) / s : 1.0;
        const double p2Squared = es * p1 * p1
            + sign * 25.0 * gasGravity * q * q * (tm + field_units::kRankineOffset) * zm * 4.0 * f * lengthFactor
                * stepLength / std::pow(d, 5.0);
        double next = p2Squared < 0.0 ? field_units::kStandardPressure : std::sqrt(p2Squared);
        const bool settled = p2Squared < 0.0 || std::fabs(next - p2) <= 1.0;
        p2 = next;
        if (settled) {
            step.endPressure = p2;
            step.friction = (p2 - p1) / stepLength;
            return step;
        }
    }
    return failedSinglePhaseStep();
}

}  // namespace tavik
