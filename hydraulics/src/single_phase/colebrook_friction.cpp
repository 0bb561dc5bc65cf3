// Colebrook (1939), J. Inst. Civil Eng. 11:133, in its Fanning form
//   1/sqrt(f) = -4 log10(e/3.7 + 1.255/(Re sqrt(f))),
// solved by Newton's method on x = 1/sqrt(f) from the fully rough value
//   1/sqrt(f0) = 4 log10(1/e) + 2.28 (Nikuradse).
#include "single_phase/single_phase.h"

#include <cmath>

namespace tavik {

double ColebrookFriction(double reynolds, double relativeRoughness)
{
    if (!(reynolds > 0.0))
        return 0.0;
    // Below transition the flow is laminar; Colebrook does not hold there.
    if (reynolds <= 2000.0)
        return 16.0 / reynolds;

    const double e = relativeRoughness > 0.0 ? relativeRoughness : 0.0;
    double x = e > 0.0 ? 1.73716 * std::log(1.0 / e) + 2.28 : 10.0;
    if (!(x > 1.0))
        x = 1.0;
    constexpr double kLog10e = 0.43429448190325182;
    double f = 1.0 / (x * x);
    for (int pass = 0; pass < 50; ++pass) {
        const double inner = e / 3.7 + 1.255 * x / reynolds;
        const double g = x + 4.0 * std::log10(inner);
        const double dg = 1.0 + 4.0 * kLog10e * (1.255 / reynolds) / inner;
        double next = x - g / dg;
        if (!(next > 0.0))
            next = 0.5 * x;
        const double fNext = 1.0 / (next * next);
        const bool done = std::fabs(fNext - f) < 5e-5 * fNext;
        x = next;
        f = fNext;
        if (done)
            break;
    }
    return f;
}

}  // namespace tavik
