// Water-only step: hydrostatic head 0.433 sgw psi/ft plus Fanning friction in drilling units,
//   dp = f rho v^2 L / (25.8 d),  v = 0.01191677 q / d^2,  Re = 928 rho v d / mu,
// with rho in lbm/gal, v ft/s, d in, q bbl/d, over five sub-steps so that the viscosity
// follows the temperature along the step.
#include "single_phase/single_phase.h"

#include "field_units.h"

#include <cmath>

namespace tavik {

SinglePhaseStep WaterOnlyTraverse(double startPressure, double rateBpd, double stepTvd, double stepLength,
                                  double diameterFt, double relativeRoughness, double t1, double t2,
                                  double waterGravity, int32_t direction)
{
    SinglePhaseStep step;
    const double start =
        startPressure < field_units::kStandardPressure ? field_units::kStandardPressure : startPressure;
    const double sign = rateBpd > 0.0 ? 1.0 : -1.0;
    const double rate = std::fabs(rateBpd);
    const double d = 12.0 * diameterFt;
    const double rho = waterGravity * 8.33;
    const double head = 0.433 * waterGravity;

    if (!(diameterFt > 0.0) || stepLength == 0.0 || (rate == 0.0 && stepTvd == 0.0)) {
        step.endPressure = start;
        return step;
    }

    double increase = 0.0;
    if (rate == 0.0) {
        increase = head * stepTvd;
    } else {
        const double sense = direction < 0 ? -1.0 : 1.0;
        const double velocity = 0.01191677 * rate / (d * d);
        double t = t1;
        double p = start;
        for (int sub = 0; sub < 5; ++sub) {
            const double mu = WaterViscosity(t, p, 0.0);
            const double reynolds = mu > 0.0 ? 928.0 * d * velocity * rho / mu : 0.0;
            const double f = ColebrookFriction(reynolds, relativeRoughness);
            const double piece =
                head * stepTvd / 5.0 + 0.0387596 * f * (stepLength / 5.0) * rho * sign * velocity * velocity / d;
            increase += piece;
            t += (t2 - t1) / 5.0;
            p += sense * piece;
            if (p < field_units::kStandardPressure)
                p = field_units::kStandardPressure;
        }
    }
    double end = start + increase;
    if (end < field_units::kStandardPressure)
        end = field_units::kStandardPressure;
    step.endPressure = end;
    step.elevation = head * stepTvd / stepLength;
    step.friction = (end - start - head * stepTvd) / stepLength;
    return step;
}

}  // namespace tavik
