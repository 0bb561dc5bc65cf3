// Minimum lift rate of a gas well.
//  - Turner, Hubbard & Dukler (1969), JPT 21(11):1475: vc = C (rhoW - 0.0031 p)^0.25 /
//    (0.0031 p)^0.5 with C 5.321 (water) and 4.043 (condensate).
//  - Coleman, Clay, McCurdy & Norris (1991), JPT 43(3):329: the same form with 4.434/3.369.
//  - Belfroid, Schiferli, Alberts, Veeken & Biezen (2008), SPE 115567: the inclination
//    factor sin(1.7 theta_h)^0.38 / 0.74.
//  - Film reversal (method 4) and the film model of MinLiftShekhar (method 3).
// The rate is vc A p / (T z) at standard conditions (60 F, 14.7 psia).
#include "field_units.h"
#include "lift/min_lift.h"

#include <cmath>

namespace tavik {
namespace {

constexpr double kAreaFactor = 0.0054541538;  // ft2 per in2 of diameter squared

double turnerVelocity(const MinLiftInputs& in, double rhoL)
{
    const double p = in.pressure;
    const bool water = rhoL > 50.0;
    const double rhoW = water ? 67.0 : 45.0;
    double c = 0.0;
    if (in.method == 0)
        c = water ? 5.321 : 4.043;
    else
        c = water ? 4.434 : 3.369;
    const double gasTerm = 0.0031 * p;
    if (gasTerm > 45.0)
        return 10.0;
    double vc = c * std::pow(rhoW - gasTerm, 0.25) / std::sqrt(gasTerm);
    const double angle = in.method < 2 ? 0.0 : in.angle;
    if (angle > 0.0 && angle < 90.0)
        vc *= std::pow(std::sin((90.0 - angle) * 1.7 * 3.1415926 / 180.0), 0.38) / 0.740767;
    return vc;
}

}  // namespace

MinLiftResult minLiftRate(const MinLiftInputs& in)
{
    MinLiftResult result;
    const double p = in.pressure < 1.0 ? 1.0 : in.pressure;
    if (in.liquidGravity == 0.0 || in.diameter == 0.0 || p > 20000.0)
        return result;
    if (!std::isfinite(p) || !std::isfinite(in.temperature) || !std::isfinite(in.diameter))
        return result;

    MinLiftInputs local = in;
    local.pressure = p;
    const double area = in.diameter * in.diameter * kAreaFactor;
    const double rhoL = 62.4 * in.liquidGravity;

    if (in.method == 4) {
        double sigma = in.surfaceTension < 0.01 ? 46.7 : in.surfaceTension;
        double rhoG = in.gasDensity < 0.001 ? 0.001 : in.gasDensity;
        double k = 1.88 * std::sqrt(rhoG * sigma);
        if (k < 0.01)
            k = 0.01;
        const double cosine = std::cos(in.angle * 3.1415926 / 180.0);
        result.criticalVelocity = (rhoL - rhoG) * 32.185 * cosine * std::pow(in.diameter / 12.0, 1.5) / k;
        const double z = minLiftZFactor(in.temperature, p, in.zNear);
        const double denominator = 1000.0 * field_units::kStandardPressure * z * (in.temperature + 459.67);
        result.rate =
            denominator != 0.0 ? (60.0 + 459.67) * p * area * result.criticalVelocity * 86400.0 / denominator : 0.0;
        return result;
    }

    bool haveVelocity = false;
    if (in.method == 3 && in.vsg * in.vsl > 0.0) {
        double vsg = in.vsg * 0.3048, vsl = in.vsl * 0.3048;
        double rhoLsi = 1000.0 * in.liquidGravity, rhoGsi = in.gasDensity * 16.0185;
        double muL = in.liquidViscosity / 1000.0, muG = in.gasViscosity / 1000.0;
        double d = in.diameter * 0.0254, angle = in.angle, vc = 0.0;
        result.criticalVelocity = MinLiftShekhar(&vsg, &vsl, &rhoLsi, &rhoGsi, &muL, &muG, &d, &angle, &vc) / 0.3048;
        haveVelocity = true;
    }
    if (!haveVelocity)
        result.criticalVelocity = turnerVelocity(local, rhoL);

    const double z = minLiftZFactor(in.temperature, p, in.zNear);
    const double denominator = (in.temperature + 459.67) * z;
    result.rate = denominator > 0.0 ? 3060.0 * p * result.criticalVelocity * area / denominator : 0.0;
    return result;
}

}  // namespace tavik
