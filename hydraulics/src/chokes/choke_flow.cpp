// Flow quantities of a choke throat: the no-slip gas fraction and the gas nozzle equation
//   q = C d^2 Pin / sqrt(gg T z) sqrt(k/(k-1) (r^(2/k) - r^((k+1)/k))),
// C = 27.611 x 0.82 x 520 / 14.7 (discharge coefficient 0.82), the usual 974.6 Cd form of
// Beggs, "Production Optimization Using Nodal Analysis" (OGCI 1991).
#include "chokes/restriction.h"
#include "field_units.h"

#include <cmath>

namespace tavik {

double chokeGasRate(double diameterIn, double pin, double ratio, double gasGravity, double temperatureR, double z)
{
    constexpr double kC = 800.90683;
    const double k = kChokeK;
    const double product = gasGravity * temperatureR * z;
    if (!(product > 0.0) || !(ratio > 0.0))
        return 0.0;
    const double expansion = k / (k - 1.0) * (std::pow(ratio, 2.0 / k) - std::pow(ratio, (k + 1.0) / k));
    if (!(expansion > 0.0))
        return 0.0;
    return kC * diameterIn * diameterIn * pin / std::sqrt(product) * std::sqrt(expansion);
}

double calcChokeGasFraction(double P, double T, double Qo, double Qw, double Qg, double Bo, double Bw,
                            double gasGravity, double oilGravity, double area)
{
    const double z = chokeZFactor(T - field_units::kRankineOffset, P, gasGravity);
    const double api = 141.5 / oilGravity - 131.5;
    const double rs = chokeSolutionGor(P, T - field_units::kRankineOffset, gasGravity, api, 1000.0 * Qg / Qo) / 1000.0;
    const double bg = (field_units::kStandardPressure / P) * z * T / 520.0;
    const double qo = Qo * 5.615 * Bo / 86400.0;
    const double qw = Qw * 5.615 * Bw / 86400.0;
    const double qg = (Qg - Qo * rs) * 1000.0 * bg / 86400.0;
    const double gas = qg / area;
    const double total = gas + (qo + qw) / area;
    return total != 0.0 ? gas / total : 0.0;
}

}  // namespace tavik
