// Water viscosity of the water-only traverse.
//  - Pure water: 0.02414 x 10^(247.8/(T - 140)) mPa s (T in K) with a linear pressure term
//    in the excess over the saturation pressure.
//  - Saturation pressure: the Keenan-Keyes form as tabulated by W. C. Reynolds (1979),
//    "Thermodynamic Properties in SI".
//  - Brine factor: the product form of Numbere, Brigham & Standing (1977),
//    1 - 0.00187 S^0.5 + 0.000218 S^2.5 + (T^0.5 - 0.0135 T)(0.00276 S - 0.000344 S^1.5).
#include "single_phase/single_phase.h"

#include "field_units.h"

#include <cmath>

namespace tavik {
namespace {

double saturationPressureKpa(double celsius)
{
    static constexpr double a[8] = {-7.419242,   -0.29721,   -0.1155286,  -0.008685635,
                                    0.001094098, 0.00439993, 0.002520658, 0.0005218684};
    const double x = 0.65 - 0.01 * celsius;
    double sum = 0.0;
    for (int i = 7; i >= 0; --i)
        sum = sum * x + a[i];
    const double kelvin = celsius + 273.15;
    return 22088.0 * std::pow(2.7182818, (374.136 - celsius) / kelvin * sum);
}

}  // namespace

double WaterViscosity(double temperatureF, double pressure, double salinity)
{
    const double t = (temperatureF - 32.0) / 9.0 * 5.0;
    const double tk = t + 273.15;
    if (!(tk > 140.0))
        return 0.0;
    // The saturation pressure is brought to atmospheres by 14.7 psia and the pressure to bar by
    // 14.50377377; the small slip between the two is kept.
    const double ps = saturationPressureKpa(t) * 0.1450377377 / field_units::kStandardPressure;
    const double p = pressure / 14.50377377;
    const double mu = 0.02414 * std::pow(10.0, 247.8 / (tk - 140.0)) * (1.0 + (p - ps) * 1.0467e-6 * (tk - 305.0));
    if (salinity == 0.0)
        return mu;
    const double s = salinity > 0.0 ? salinity : 0.0;
    const double tf = temperatureF > 0.0 ? temperatureF : 0.0;
    const double brine = 1.0 - 0.00187 * std::sqrt(s) + 0.000218 * std::pow(s, 2.5)
        + (std::sqrt(tf) - 0.0135 * tf) * (0.00276 * s - 0.000344 * std::pow(s, 1.5));
    return mu * brine;
}

}  // namespace tavik
