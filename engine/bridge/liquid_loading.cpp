// Turner, Hubbard and Dukler (1969), "Analysis and prediction of minimum flow rate for the
// continuous removal of liquids from gas wells", JPT 21(11): droplet model, q_c = 3.06 p v A / (T z)
// MMscf/d. Coefficients without the 20% adjustment as used by Coleman et al. (1991), JPT 43(3);
// deviation factor of Belfroid et al. (2008), SPE 115567.
#include "engine/bridge/liquid_loading.h"

#include "engine/properties/gas_properties.h"
#include "model/util/field_units.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

double CriticalVelocity(double pressure, double liquidGravity, bool adjusted)
{
    const double rhoGas = 0.0031 * pressure;
    const bool water = liquidGravity * 62.4 >= 62.4;
    const double liquidDensity = water ? 67.0 : 45.0;
    if (rhoGas > 45.0 || !(rhoGas > 0.0) || rhoGas >= liquidDensity)
        return 10.0;
    const double c = water ? (adjusted ? 5.321 : 4.434) : (adjusted ? 4.043 : 3.369);
    return c * std::pow(liquidDensity - rhoGas, 0.25) / std::sqrt(rhoGas);
}

double UnloadingZFactor(double temperature, double pressure, double gasGravity)
{
    const double tpr = (temperature + kRankineOffset) / TpcFromGravity(gasGravity);
    const double ppr = pressure / PpcFromGravity(gasGravity);
    if (!(tpr > 0.0) || !std::isfinite(ppr))
        return 1.0;
    // A solve that fails, or a z that is not a positive number, counts as the ideal gas.
    const ZFactorSolve solve = SolveHallYarborough(tpr, ppr);
    return solve.converged && solve.z > 0.0 && std::isfinite(solve.z) ? solve.z : 1.0;
}

double CriticalUnloadingRate(double pressure, double temperature, double id, double liquidGravity, double gasGravity,
                             double angle, bool adjusted)
{
    if (pressure > 15000.0 || id == 0.0 || liquidGravity == 0.0)
        return 0.0;
    if (!(pressure >= 1.0))
        pressure = 1.0;
    double velocity = CriticalVelocity(pressure, liquidGravity, adjusted);
    if (angle > 0.0 && angle < 90.0)
        velocity *= std::pow(std::sin(1.7 * (90.0 - angle) * kPi / 180.0), 0.38) / 0.740767;
    const double temperatureR = temperature + 459.67;
    if (!(temperatureR > 0.0))
        return 0.0;
    const double z = UnloadingZFactor(temperature, pressure, gasGravity);
    const double area = 0.0054541538 * id * id;  // ft2
    const double q = 3060.0 * pressure * velocity * area / (temperatureR * z);
    return std::isfinite(q) ? q : 0.0;
}
