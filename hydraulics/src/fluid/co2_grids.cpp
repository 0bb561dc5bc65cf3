// Lookup in the built-in carbon-dioxide grids.
#include "fluid/co2_grids.h"

namespace {

constexpr double kPressureStep = 100.0;    // psia, from 100
constexpr double kTemperatureStep = 10.0;  // F, from 60

double pressureAxis(int j) { return kPressureStep * (j + 1); }

double temperatureAxis(int i) { return 60.0 + kTemperatureStep * i; }

// The bracket along one axis: the first index k from 1 whose axis value exceeds the argument, at
// most count - 1, and the fraction of the way from k - 1 to k. The axis rises by `step`: the
// search starts a little below where the value lies, once the axis is checked to be no higher
// than the value just before the start (so no index skipped could have been the first).
template <typename Axis>
void bracket(Axis axis, double step, int count, double value, int& k, double& fraction)
{
    k = 1;
    const int below = static_cast<int>((value - axis(0)) / step) - 1;
    if (below > 1 && below < count - 1 && !(axis(below - 1) > value))
        k = below;
    while (k < count - 1 && !(axis(k) > value))
        ++k;
    fraction = (value - axis(k - 1)) / (axis(k) - axis(k - 1));
}

}  // namespace

Co2GridPoint co2GridPointOf(double temperatureF, double pressurePsia)
{
    Co2GridPoint point;
    point.inside = pressurePsia >= 100.0 && pressurePsia <= 11000.0 && temperatureF >= 60.0 && temperatureF <= 350.0;
    if (!point.inside)
        return point;
    bracket(pressureAxis, kPressureStep, kCo2Pressures, pressurePsia, point.j, point.fp);
    bracket(temperatureAxis, kTemperatureStep, kCo2Temperatures, temperatureF, point.i, point.ft);
    return point;
}

double co2GridLookup(const double* grid, double temperatureF, double pressurePsia)
{
    return co2GridValue(grid, co2GridPointOf(temperatureF, pressurePsia));
}

double co2GridValue(const double* grid, const Co2GridPoint& point)
{
    if (!point.inside)
        return 1.0;
    const int j = point.j;
    const int i = point.i;
    const double fp = point.fp;
    const double ft = point.ft;
    const auto at = [grid](int jj, int ii) {
        if (jj > kCo2Pressures - 1)
            jj = kCo2Pressures - 1;
        if (ii > kCo2Temperatures - 1)
            ii = kCo2Temperatures - 1;
        return grid[jj * kCo2Temperatures + ii];
    };
    // Temperature first on both pressure rows, then pressure.
    const double lower = at(j - 1, i - 1) + ft * (at(j - 1, i) - at(j - 1, i - 1));
    const double upper = at(j, i - 1) + ft * (at(j, i) - at(j, i - 1));
    return lower + fp * (upper - lower);
}
