// Liquid-loading limit by a film model (Shekhar, Kelkar, Hearn & Hain 2017, "Improved
// Prediction of Liquid Loading in Gas Wells", SPE Production & Operations, after Barnea
// 1986): the film thickness that satisfies the film momentum balance, capped at Barnea's
// bridging limit 0.0641 (4(d - d^2) = 0.24), then the gas velocity whose interfacial shear
// holds that film. SI units throughout.
#include "lift/min_lift.h"

#include <cmath>

namespace {

constexpr double kG = 9.8;
constexpr double kPi = 3.141526;  // the model's own value of pi (harmless)
constexpr double kFilmLimit = 0.0641;

}  // namespace

extern "C" double MinLiftShekhar(double* vsgIn, double* vslIn, double* rhoLIn, double* rhoGIn, double* muLIn,
                                 double* muGIn, double* diameterIn, double* angleIn, double* criticalVelocity)
{
    auto value = [](const double* p) { return p ? *p : 0.0; };
    const double vsl = value(vslIn), rhoL = value(rhoLIn), rhoG = value(rhoGIn), muL = value(muLIn);
    const double D = value(diameterIn), theta = value(angleIn);
    (void)vsgIn;
    (void)muGIn;
    double vc = 0.0;
    auto finish = [&](double v) {
        if (!std::isfinite(v))
            v = 0.0;
        if (criticalVelocity)
            *criticalVelocity = v;
        return v;
    };
    if (!(theta < 90.0) || !(D > 0.0) || !(muL > 0.0) || !(rhoL > 0.0))
        return finish(0.0);

    const double reL = rhoL * vsl * D / muL;
    const double c = reL >= 2100.0 ? 0.046 : 16.0;
    const double n = reL >= 2100.0 ? 0.2 : 1.0;
    const double cosine = std::cos(theta * kPi / 180.0);
    const double weight = (rhoL - rhoG) * kG * D * cosine;
    const double shear = (c / 16.0) * rhoL * std::pow(rhoL * D / muL, -n) * std::pow(vsl, 2.0 - n);

    // Film thickness (fraction of D), Newton from 1e-5 with a numerical derivative.
    auto residual = [&](double d) {
        const double a = d - d * d;
        const double b = (1.0 - 2.0 * d) * (1.0 - 2.0 * d);
        return weight * b - 2.0 * a - shear * (a + b) / (a * a * a);
    };
    double d = 1e-5;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const double h = 1e-9 + 1e-6 * d;
        const double f = residual(d);
        const double df = (residual(d + h) - residual(d - h)) / (2.0 * h);
        if (!(df != 0.0) || !std::isfinite(df))
            break;
        const double next = d - f / df;
        const double change = std::fabs(next - d);
        d = next;
        if (!(d > 0.0 && d <= kFilmLimit) || 4.0 * (d - d * d) / 0.48 > 0.5) {
            d = kFilmLimit;
            break;
        }
        if (change <= 1e-9)
            break;
    }

    const double de = 0.5 * d * (std::exp(-0.088 * theta) + 1.0);
    const double fi = 0.005 * (1.0 + 340.0 * (1.0 + cosine) * de);
    const double core = (1.0 - 2.0 * de);
    const double film = de - de * de;
    const double right = weight * film * core
        + (c / 32.0) * rhoL * std::pow(rhoL * D / muL, -n) * std::pow(vsl, 2.0 - n) * core / (film * film);
    // Critical gas velocity: the positive root of 0.5 fi rhoG vc^2 / (1 - 2de)^4 = right.
    const double coefficient = 0.5 * fi * rhoG / std::pow(core, 4.0);
    vc = coefficient > 0.0 && right > 0.0 ? std::sqrt(right / coefficient) : 0.0;
    return finish(vc);
}
