// Lagrange interpolation in digitised charts (the holdup, flow-pattern and fluid-property charts).
#include "interpolation/interpolation.h"

#include "report/error_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tavik {

namespace {

// The Lagrange sum over window first..last, leaving out a point that repeats an earlier
// abscissa; for windows wider than a LagrangeWindow holds.
double lagrangeWithRepeats(const double* xs, const double* ys, double x, int first, int last)
{
    auto repeats = [&](int i) {
        for (int e = first; e < i; ++e)
            if (xs[e] == xs[i])
                return true;
        return false;
    };
    double result = 0.0;
    for (int j = first; j <= last; ++j) {
        if (repeats(j))
            continue;
        double term = ys[j];
        for (int i = first; i <= last; ++i)
            if (i != j && !repeats(i))
                term *= (x - xs[i]) / (xs[j] - xs[i]);
        result += term;
    }
    return result;
}

}  // namespace

bool flagrPointsRead(const double* xs, double x, int32_t ideg, int32_t npts, int& first, int& last)
{
    if (ideg < 1 || npts < 3 || !xs || std::isnan(x))
        return false;
    const int n = std::abs(npts);
    const int degree = std::min<int>(ideg, n - 1);
    const bool descending = xs[1] <= xs[0];
    if (descending ? x >= xs[0] : x <= xs[0]) {
        first = last = 0;
        return true;
    }
    if (descending ? x <= xs[n - 1] : x >= xs[n - 1]) {
        first = last = n - 1;
        return true;
    }
    int k = degree + 1;
    while (k <= n && (descending ? x <= xs[k - 1] : xs[k - 1] <= x))
        ++k;
    k = std::min(k, n);
    first = k - degree - 1;
    last = k - 1;
    return true;
}

double flagr(const double* xs, const double* ys, double x, int32_t ideg, const int32_t* npts, int32_t* status)
{
    int32_t ignored = 0;
    int32_t& flag = status ? *status : ignored;
    flag = 0;
    if (ideg < 1) {
        WriteErrorString(":Illegal value input for IDEG in flagr()\r\n");
        flag = 1;
    }
    if (!npts || *npts < 3) {
        WriteErrorString(":Illegal value input for NPTS in flagr()\r\n");
        flag = 1;
    }
    if (flag || !xs || !ys)
        return flag = 1, 0.0;
    if (std::isnan(x)) {
        WriteErrorString(":Illegal value input for X in flagr()\r\n");
        return flag = 1, 0.0;
    }

    LagrangeWindow window;
    if (lagrangeWindowOf(xs, x, ideg, *npts, window))
        return lagrangeWindowValue(window, ys);
    int first = 0;
    int last = 0;
    flagrPointsRead(xs, x, ideg, *npts, first, last);
    return lagrangeWithRepeats(xs, ys, x, first, last);
}

bool lagrangeWindowOf(const double* xs, double x, int32_t ideg, int32_t npts, LagrangeWindow& window)
{
    // A window of ideg + 1 points (at most the table's); nothing is extrapolated: beyond either
    // end the chart's end value holds. The window's last point is the first one beyond x.
    int first = 0;
    int last = 0;
    if (!flagrPointsRead(xs, x, ideg, npts, first, last))
        return false;
    window.first = first;
    window.points = last - first + 1;
    window.onPoint = -1;
    if (first == last) {
        window.onPoint = first;
        return true;
    }
    for (int j = first; j <= last; ++j)
        if (x == xs[j]) {
            window.onPoint = j;
            return true;
        }
    if (window.points > LagrangeWindow::kMaxPoints)
        return false;

    // A window point that repeats an earlier abscissa is left out, so no divisor is the gap
    // between two equal abscissae.
    const int points = window.points;
    for (int i = 0; i < points; ++i) {
        window.repeated[i] = false;
        for (int e = 0; e < i && !window.repeated[i]; ++e)
            window.repeated[i] = xs[first + e] == xs[first + i];
    }
    for (int j = 0; j < points; ++j)
        for (int i = 0; i < points; ++i)
            if (i != j && !window.repeated[i] && !window.repeated[j])
                window.factor[j][i] = (x - xs[first + i]) / (xs[first + j] - xs[first + i]);
    return true;
}

double lagrangeWindowValue(const LagrangeWindow& window, const double* ys)
{
    if (window.onPoint >= 0)
        return ys[window.onPoint];
    double result = 0.0;
    for (int j = 0; j < window.points; ++j) {
        if (window.repeated[j])
            continue;
        double term = ys[window.first + j];
        for (int i = 0; i < window.points; ++i)
            if (i != j && !window.repeated[i])
                term *= window.factor[j][i];
        result += term;
    }
    return result;
}

double TwoWayLagrange(const double* xaxis, const double* yaxis, const double* grid, int32_t ncols, int32_t nrows,
                      int16_t xdeg, int16_t ydeg, double x, double y)
{
    if (!grid || nrows < 1) {
        WriteErrorString(":Illegal value input for NPTS in flagr()\r\n");
        return 0.0;
    }
    std::vector<double> rowValues(static_cast<std::size_t>(nrows));
    // Every row shares the abscissae and x: one window serves them all.
    LagrangeWindow window;
    if (lagrangeWindowOf(xaxis, x, xdeg, ncols, window)) {
        for (int32_t r = 0; r < nrows; ++r)
            rowValues[r] = lagrangeWindowValue(window, grid + static_cast<std::ptrdiff_t>(r) * ncols);
        int32_t status = 0;
        return flagr(yaxis, rowValues.data(), y, ydeg, &nrows, &status);
    }
    for (int32_t r = 0; r < nrows; ++r) {
        int32_t status = 0;
        rowValues[r] = flagr(xaxis, grid + static_cast<std::ptrdiff_t>(r) * ncols, x, xdeg, &ncols, &status);
    }
    int32_t status = 0;
    return flagr(yaxis, rowValues.data(), y, ydeg, &nrows, &status);
}

}  // namespace tavik
