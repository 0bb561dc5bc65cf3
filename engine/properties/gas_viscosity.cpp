#include "engine/properties/gas_properties.h"

#include "engine/properties/co2_tables.h"
#include "model/util/field_units.h"

#include <algorithm>
#include <cmath>

double LeeGonzalezViscosity(double T_F, double p, double g, double z)
{
    g = std::min(g, 1.1);
    const double M = 28.966 * g;
    const double T = T_F + 459.67;
    if (!(T > 0.0))
        return 0.0;  // no absolute temperature: no viscosity (callers floor it)
    if (!(z > 0.0))
        z = 1.0;
    const double K = (9.4 + 0.02 * M) * std::pow(T, 1.5) / (209.0 + 19.0 * M + T);
    const double X = 3.5 + 986.0 / T + 0.01 * M;
    const double Y = 2.4 - 0.2 * X;
    const double rho = std::max(0.0, p * M / (669.8 * z * T));  // g/cm3
    return K * std::exp(X * std::pow(rho, Y)) / 10000.0;
}

double GasViscosity(double T_F, double p, double g, double z, double yCO2)
{
    if (p > 15000.0)
        return 0.1;
    const double muHydrocarbon = LeeGonzalezViscosity(T_F, p, g, z);
    if (yCO2 > 0.0 && p <= 10000.0) {
        const double muCO2 = CO2Viscosity(T_F + kRankineOffset, p);
        if (muCO2 != kCO2OffTable)
            return (1.0 - yCO2) * muHydrocarbon + yCO2 * muCO2;
    }
    return muHydrocarbon;
}

double GasFVF(double T_F, double p, double g)
{
    if (!(p > 0.0))
        return 0.0;
    const double z = GasZFactor(T_F + kRankineOffset, TpcFromGravity(g), p, PpcFromGravity(g), 0.0);
    return 5.0385 * z * (T_F + 459.6) / p;
}
