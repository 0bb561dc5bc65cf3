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
// abscissa; for windows too wide for the marks kept on the stack.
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

    // A window of ideg + 1 points (at most the table's); nothing is extrapolated: beyond either
    // end the chart's end value holds. The window's last point is the first one beyond x.
    int first = 0;
    int last = 0;
    flagrPointsRead(xs, x, ideg, *npts, first, last);
    if (first == last)
        return ys[first];

    for (int j = first; j <= last; ++j)
        if (x == xs[j])
            return ys[j];

    // A window point that repeats an earlier abscissa is left out, so no divisor is the gap
    // between two equal abscissae. Marked once for the window, not at every factor.
    constexpr int kMaxWindow = 16;
    const int points = last - first + 1;
    if (points > kMaxWindow)
        return lagrangeWithRepeats(xs, ys, x, first, last);
    bool repeated[kMaxWindow] = {};
    for (int i = 1; i < points; ++i)
        for (int e = 0; e < i && !repeated[i]; ++e)
            repeated[i] = xs[first + e] == xs[first + i];
    double result = 0.0;
    for (int j = 0; j < points; ++j) {
        if (repeated[j])
            continue;
        const double xj = xs[first + j];
        double term = ys[first + j];
        for (int i = 0; i < points; ++i)
            if (i != j && !repeated[i])
                term *= (x - xs[first + i]) / (xj - xs[first + i]);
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
    for (int32_t r = 0; r < nrows; ++r) {
        int32_t status = 0;
        rowValues[r] = flagr(xaxis, grid + static_cast<std::ptrdiff_t>(r) * ncols, x, xdeg, &ncols, &status);
    }
    int32_t status = 0;
    return flagr(yaxis, rowValues.data(), y, ydeg, &nrows, &status);
}

}  // namespace tavik
