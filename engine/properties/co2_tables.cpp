#include "engine/properties/co2_tables.h"

#include "model/util/field_units.h"

#include <algorithm>
#include <array>

namespace {

struct Co2Axes {
    std::array<double, kCO2Temperatures> temperature{};
    std::array<double, kCO2Pressures> pressure{};
    Co2Axes()
    {
        for (int i = 0; i < kCO2Temperatures; ++i)
            temperature[i] = 60.0 + 10.0 * i;
        for (int j = 0; j < kCO2Pressures; ++j)
            pressure[j] = 100.0 * (j + 1);
    }
};

const Co2Axes& Axes()
{
    static const Co2Axes axes;
    return axes;
}

double Lookup(const double* table, double T_R, double p)
{
    const double T = T_R - kRankineOffset;
    if (!(p >= 100.0 && p <= 11000.0 && T >= 60.0 && T <= 350.0))
        return kCO2OffTable;
    const Co2Axes& axes = Axes();
    return BilinearTable(T, p, axes.temperature.data(), kCO2Temperatures, axes.pressure.data(), kCO2Pressures, table);
}

// The bracket index (upper point) along one axis and the fraction from the lower point.
void Bracket(double x, const double* axis, int n, int& index, double& fraction)
{
    index = n - 1;
    for (int i = 1; i <= n - 2; ++i) {
        if (x < axis[i]) {
            index = i;
            break;
        }
    }
    const double span = axis[index] - axis[index - 1];
    fraction = span != 0.0 ? (x - axis[index - 1]) / span : 0.0;
}

}  // namespace

double BilinearTable(double x, double y, const double* xAxis, int nx, const double* yAxis, int ny, const double* values)
{
    if (nx < 2 || ny < 2 || !xAxis || !yAxis || !values)
        return kCO2OffTable;
    int i = 0, j = 0;
    double fx = 0.0, fy = 0.0;
    Bracket(x, xAxis, nx, i, fx);
    Bracket(y, yAxis, ny, j, fy);
    const int last = nx * ny - 1;
    auto at = [&](int xi, int yj) { return values[std::min(yj * nx + xi, last)]; };
    const double lower = at(i - 1, j - 1) + fx * (at(i, j - 1) - at(i - 1, j - 1));
    const double upper = at(i - 1, j) + fx * (at(i, j) - at(i - 1, j));
    return lower + fy * (upper - lower);
}

double CO2Density(double T_R, double p) { return Lookup(kCO2DensityTable, T_R, p); }

double CO2Viscosity(double T_R, double p) { return Lookup(kCO2ViscosityTable, T_R, p); }

double CO2ZFactor(double T_R, double p) { return Lookup(kCO2ZFactorTable, T_R, p); }
