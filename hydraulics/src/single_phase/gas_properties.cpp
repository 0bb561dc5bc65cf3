// Gas properties of the single-phase gas traverse.
//  - Pseudo-criticals: Standing (1977), "Volumetric and Phase Behavior of Oil Field
//    Hydrocarbon Systems", with the pure-component criticals of N2, CO2 and H2S.
//  - z-factor: Dranchuk, Purvis & Robinson (1974), "Computer Calculation of Natural Gas
//    Compressibility Factors Using the Standing and Katz Correlation", Inst. of Petroleum
//    Technical Series IP 74-008 (the eight-constant Benedict-Webb-Rubin form).
//  - Viscosity: Lee, Gonzalez & Eakin (1966), JPT 18(8):997.
#include "single_phase/single_phase.h"

#include "field_units.h"

#include <cmath>

namespace tavik {
namespace {

struct Impurities {
    double n2;
    double co2;
    double h2s;
    double sum() const { return n2 + co2 + h2s; }
};

// Hydrocarbon gravity of the gas; capped at 0.8 because the dry-gas method this serves is for
// lean gas (a rich gas gets a low Tpc).
double hydrocarbonGravity(double gg, const Impurities& y)
{
    double g = gg;
    if (y.sum() <= 0.2 && y.sum() < 1.0)
        g = (gg - 0.9672 * y.n2 - 1.5195 * y.co2 - 1.1765 * y.h2s) / (1.0 - y.sum());
    return g > 0.8 ? 0.8 : g;
}

}  // namespace

double PseudoCriticalTemperature(double gasGravity, int32_t kind, double n2Percent, double co2Percent,
                                 double h2sPercent)
{
    const Impurities y{n2Percent / 100.0, co2Percent / 100.0, h2sPercent / 100.0};
    const double g = hydrocarbonGravity(gasGravity, y);
    const double hydrocarbon = kind == 1 ? 187.0 + 330.0 * g - 71.5 * g * g : 168.0 + 325.0 * g - 12.5 * g * g;
    return (1.0 - y.sum()) * hydrocarbon + 227.3 * y.n2 + 547.6 * y.co2 + 672.4 * y.h2s;
}

double PseudoCriticalPressure(double gasGravity, int32_t kind, double n2Percent, double co2Percent, double h2sPercent)
{
    const Impurities y{n2Percent / 100.0, co2Percent / 100.0, h2sPercent / 100.0};
    const double g = hydrocarbonGravity(gasGravity, y);
    const double hydrocarbon = kind == 1 ? 706.0 - 51.7 * g - 11.1 * g * g : 677.0 + 15.0 * g - 37.5 * g * g;
    return (1.0 - y.sum()) * hydrocarbon + 493.0 * y.n2 + 1071.0 * y.co2 + 1306.0 * y.h2s;
}

double ZFactorDPR(double temperatureF, double pressure, double tpc, double ppc)
{
    constexpr double A1 = 0.31506237, A2 = -1.04670990, A3 = -0.57832729, A4 = 0.53530771;
    constexpr double A5 = -0.61232032, A6 = -0.10488813, A7 = 0.68157001, A8 = 0.68446549;
    if (!(tpc > 0.0) || !(ppc > 0.0) || !(pressure > 0.0))
        return 1.0;
    const double tr = (temperatureF + field_units::kRankineOffset) / tpc;
    const double pr = pressure / ppc;
    if (!(tr > 0.0))
        return 1.0;

    const double c1 = A1 + A2 / tr + A3 / (tr * tr * tr);
    const double c2 = A4 + A5 / tr;
    const double c3 = A5 * A6 / tr;
    const double c4 = A7 / (tr * tr * tr);
    auto zOf = [&](double rho) {
        const double r2 = rho * rho;
        return 1.0 + c1 * rho + c2 * r2 + c3 * r2 * r2 * rho + c4 * r2 * (1.0 + A8 * r2) * std::exp(-A8 * r2);
    };
    auto dzOf = [&](double rho) {
        const double r2 = rho * rho;
        const double ex = std::exp(-A8 * r2);
        return c1 + 2.0 * c2 * rho + 5.0 * c3 * r2 * r2
            + c4 * ex * (2.0 * rho + 4.0 * A8 * r2 * rho - 2.0 * A8 * rho * r2 * (1.0 + A8 * r2));
    };

    // Newton on F(rho) = z(rho) - 0.27 pr / (rho tr), from z = 1. Carried to convergence (not a
    // fixed three passes) so that low reduced temperatures also get the converged z.
    double rho = 0.27 * pr / tr;
    double z = 1.0;
    for (int pass = 0; pass < 30; ++pass) {
        const double f = zOf(rho) - 0.27 * pr / (rho * tr);
        const double df = dzOf(rho) + 0.27 * pr / (rho * rho * tr);
        if (!(df != 0.0))
            break;
        double next = rho - f / df;
        if (!(next > 0.0) || !std::isfinite(next))
            next = 0.5 * rho;
        const bool done = std::fabs(next - rho) < 1e-12 * (1.0 + rho);
        rho = next;
        z = 0.27 * pr / (rho * tr);
        if (done)
            break;
    }
    return std::isfinite(z) && z > 0.0 ? z : 1.0;
}

double GasViscosityLee(double temperatureF, double pressure, double gasGravity, double z)
{
    const double tr = temperatureF + 459.67;
    if (!(tr > 0.0) || !(z > 0.0))
        return 0.0;
    const double m = 28.966 * gasGravity;
    const double k = (9.4 + 0.02 * m) * std::pow(tr, 1.5) / (209.0 + 19.0 * m + tr);
    const double x = 3.5 + 986.0 / tr + 0.01 * m;
    const double y = 2.4 - 0.2 * x;
    const double rho = pressure * m / (669.8 * z * tr);  // g/cm3
    const double rhoTerm = rho > 0.0 ? std::pow(rho, y) : 0.0;
    return k * std::pow(2.7182818, x * rhoTerm) / 10000.0;
}

}  // namespace tavik
