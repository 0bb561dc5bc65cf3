// 1-D interpolation of survey and depth-profile columns: linear in the end intervals, quadratic
// (three-point Lagrange) inside.
#include "interpolation/interpolation.h"

#include <algorithm>
#include <cmath>

namespace tavik {

double lagrange3(double x1, double x2, double x3, double y1, double y2, double y3, double x)
{
    if (x1 == x2 || x1 == x3 || x2 == x3)
        return (y1 + y2 + y3) / 3.0;
    return y1 * (x - x2) * (x - x3) / ((x1 - x2) * (x1 - x3)) + y2 * (x - x1) * (x - x3) / ((x2 - x1) * (x2 - x3))
        + y3 * (x - x1) * (x - x2) / ((x3 - x1) * (x3 - x2));
}

namespace {

// The one algorithm behind interpTable1D and interpTable1DClamp. `strictDirection`: the table is
// descending only when xs[1] < xs[0] (interpTable1D); otherwise when xs[1] <= xs[0].
double interpolate(const double* xs, const double* ys, double x, int32_t n, bool clamp, bool strictDirection,
                   int32_t& status)
{
    status = 0;
    if (n <= 0 || !xs || !ys) {
        status = -1;
        return -9.0;
    }
    if (n == 1) {
        status = 2;
        return ys[0];
    }
    if (std::isnan(x)) {
        status = 1;
        return ys[0];
    }

    // Linear through points a and b; beyond both of them it extrapolates (status 1), or with
    // `clamp` answers the ordinate of the nearer point.
    auto linear = [&](int a, int b) {
        if (xs[a] == xs[b])
            return ys[a];
        if (x < std::min(xs[a], xs[b]) || x > std::max(xs[a], xs[b])) {
            status = 1;
            if (clamp)
                return std::fabs(x - xs[a]) <= std::fabs(x - xs[b]) ? ys[a] : ys[b];
        }
        return ys[a] + (x - xs[a]) * (ys[b] - ys[a]) / (xs[b] - xs[a]);
    };
    if (n == 2)
        return linear(0, 1);

    const bool descending = strictDirection ? xs[1] < xs[0] : xs[1] - xs[0] <= 0.0;
    const double direction = descending ? -1.0 : 1.0;
    if ((x - xs[n - 2]) * direction > 0.0)
        return linear(n - 2, n - 1);
    if ((x - xs[1]) * direction < 0.0)
        return linear(0, 1);

    int lo = 0;
    int hi = n - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (x == xs[mid - 1])
            return ys[mid - 1];
        if ((x - xs[mid - 1]) * direction < 0.0)
            hi = mid;
        else
            lo = mid;
    }
    // A table out of order can leave the bisection at its first point; keep the three points
    // inside the table.
    lo = std::clamp(lo, 1, n - 2);
    const int a = lo - 1;
    const int b = lo;
    const int c = lo + 1;
    if (xs[a] == xs[b] || xs[a] == xs[c] || xs[b] == xs[c])
        return linear(a, b);
    return lagrange3(xs[a], xs[b], xs[c], ys[a], ys[b], ys[c], x);
}

}  // namespace

double interpTable1D(const double* xs, const double* ys, double x, int32_t n, int16_t* status)
{
    int32_t flag = 0;
    const double result = interpolate(xs, ys, x, n, false, true, flag);
    if (status)
        *status = static_cast<int16_t>(flag);
    return result;
}

double interpTable1DClamp(const double* xs, const double* ys, double x, int32_t n, int32_t clamp, int32_t* status)
{
    int32_t flag = 0;
    const double result = interpolate(xs, ys, x, n, clamp != 0, false, flag);
    if (status)
        *status = flag;
    return result;
}

double interpTableLagrange(const double* xs, const double* ys, double x, int32_t n)
{
    if (n <= 0 || !xs || !ys)
        return 0.0;
    int32_t status = 0;
    return interpTable1DClamp(xs, ys, x, n, 1, &status);
}

double interpCumulative(double x, int32_t n, const double* dx, const double* dy)
{
    if (n <= 0 || !dx || !dy)
        return x;
    double sx = 0.0;
    double sy = 0.0;
    int i = 0;
    for (; i < n; ++i) {
        sx += dx[i];
        sy += dy[i];
        if (!(x > sx))
            break;
    }
    i = std::min(i, n - 1);
    if (dx[i] == 0.0)
        return sy - dy[i];
    return sy - (sx - x) * dy[i] / dx[i];
}

double interpCumulativeSums(double x, int32_t n, const double* dx, const double* dy, const double* sx, const double* sy)
{
    if (n <= 0 || !dx || !dy || !sx || !sy)
        return x;
    // The first sum x does not pass (the last one if it passes all): with no dx negative the sums
    // never fall, so those x passes come first. A NaN passes none.
    const int i = static_cast<int>(std::partition_point(sx, sx + (n - 1), [x](double s) { return x > s; }) - sx);
    if (dx[i] == 0.0)
        return sy[i] - dy[i];
    return sy[i] - (sx[i] - x) * dy[i] / dx[i];
}

}  // namespace tavik
