// Bilinear lookup in the caller's PVT tables.
#include "interpolation/interpolation.h"

#include "library_state.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

// The upper index of the interval that holds v: 1 below the axis, n - 1 above it.
int bracket(const double* axis, int n, double v)
{
    if (v < axis[0])
        return 1;
    if (v > axis[n - 1])
        return n - 1;
    for (int i = 1; i < n; ++i)
        if (axis[i] >= v)
            return i;
    return n - 1;
}

// Weight of the lower point; 0 when the two abscissae are equal.
double lowerWeight(double lower, double upper, double v)
{
    const double gap = upper - lower;
    return gap == 0.0 ? 0.0 : (upper - v) / gap;
}

}  // namespace

double terp2DIncrRC(double x, double y, const double* xaxis, int32_t nx, int32_t xstride, const double* yaxis,
                    int32_t ny, int32_t ystride, const double* grid)
{
    if (!grid || nx < 1 || ny < 1 || nx > xstride || ny > ystride)
        return 0.0;
    if (nx == 1 && ny == 1)
        return grid[0];
    if ((nx > 1 && (!xaxis || !std::isfinite(x))) || (ny > 1 && (!yaxis || !std::isfinite(y))))
        return 0.0;

    auto g = [&](int i, int j) { return grid[static_cast<std::ptrdiff_t>(j) * xstride + i]; };

    // One axis with a single entry: linear along the other, extended beyond its ends.
    if (nx == 1) {
        const int j = bracket(yaxis, ny, y);
        const double w = lowerWeight(yaxis[j - 1], yaxis[j], y);
        return g(0, j) + w * (g(0, j - 1) - g(0, j));
    }
    if (ny == 1) {
        const int i = bracket(xaxis, nx, x);
        const double w = lowerWeight(xaxis[i - 1], xaxis[i], x);
        return g(i - 1, 0) + (1.0 - w) * (g(i, 0) - g(i - 1, 0));
    }

    // Bilinear, holding the edge value beyond the ends.
    const int i = bracket(xaxis, nx, x);
    const int j = bracket(yaxis, ny, y);
    const double wx = std::clamp(lowerWeight(xaxis[i - 1], xaxis[i], x), 0.0, 1.0);
    const double wy = std::clamp(lowerWeight(yaxis[j - 1], yaxis[j], y), 0.0, 1.0);
    const double a = g(i - 1, j - 1) + (1.0 - wx) * (g(i, j - 1) - g(i - 1, j - 1));
    const double b = g(i - 1, j) + (1.0 - wx) * (g(i, j) - g(i - 1, j));
    return b + wy * (a - b);
}

bool pvtTableUsable(const PvtTable& table)
{
    const int nT = table.temperatureCount;
    const int nP = table.pressureCount;
    if (nT < 1 || nT > TAVIK_PVT_TEMPERATURES || nP < 1 || nP > TAVIK_PVT_PRESSURES)
        return false;
    auto increasing = [](const double* axis, int n) {
        for (int i = 0; i < n; ++i)
            if (!std::isfinite(axis[i]) || (i > 0 && axis[i] <= axis[i - 1]))
                return false;
        return true;
    };
    return increasing(table.temperature, nT) && increasing(table.pressure, nP);
}

double lookUpPvtTable(const PvtTable& table, double pressure, double temperature)
{
    return tavik::terp2DIncrRC(pressure, temperature, table.pressure, table.pressureCount, TAVIK_PVT_PRESSURES,
                               table.temperature, table.temperatureCount, TAVIK_PVT_TEMPERATURES, &table.value[0][0]);
}

}  // namespace tavik

extern "C" TAVIK_API double terp2DIncrRC(double x, double y, const double* xaxis, int32_t nx, int32_t xstride,
                                         const double* yaxis, int32_t ny, int32_t ystride, const double* grid)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return tavik::terp2DIncrRC(x, y, xaxis, nx, xstride, yaxis, ny, ystride, grid);
}
