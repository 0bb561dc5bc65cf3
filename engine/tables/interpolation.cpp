#include "engine/tables/interpolation.h"

#include "model/store/setting_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

double Line(double xa, double xb, double ya, double yb, double x0)
{
    if (xb == xa)
        return ya;
    return ya + (yb - ya) * (x0 - xa) / (xb - xa);
}

}  // namespace

float LagrangeQuadratic(double x1, double x2, double x3, double y1, double y2, double y3, double x0)
{
    if (x1 == x2 || x1 == x3 || x2 == x3) {
        if (x1 != x2)
            return static_cast<float>(Line(x1, x2, y1, y2, x0));
        if (x1 != x3)
            return static_cast<float>(Line(x1, x3, y1, y3, x0));
        return static_cast<float>(y1);
    }
    const double l1 = (x0 - x2) * (x0 - x3) / ((x1 - x2) * (x1 - x3));
    const double l2 = (x0 - x1) * (x0 - x3) / ((x2 - x1) * (x2 - x3));
    const double l3 = (x0 - x1) * (x0 - x2) / ((x3 - x1) * (x3 - x2));
    return static_cast<float>(y1 * l1 + y2 * l2 + y3 * l3);
}

float Interpolate(const float* x, const float* y, float x0, int n, int noExtrapolate, int direction, int* status)
{
    int ignored = 0;
    int& st = status ? *status : ignored;
    st = InterpolateInside;
    if (n <= 0 || !x || !y) {
        st = InterpolateEmpty;
        return kInterpolateNoData;
    }
    if (n == 1) {
        st = InterpolateSinglePoint;
        return y[0];
    }
    const bool ascending = direction > 0 || (direction == 0 && x[1] > x[0]);
    // Work on s x, which ascends whichever way the table runs.
    const double s = ascending ? 1.0 : -1.0;
    const double q = s * x0;
    if (n == 2 && x[1] == x[0])
        return y[0];
    if (q < s * x[0] || q > s * x[n - 1]) {
        st = InterpolateOutside;
        const bool below = q < s * x[0];
        if (noExtrapolate != 0)
            return below ? y[0] : y[n - 1];
        const int a = below ? 0 : n - 2;
        return static_cast<float>(Line(x[a], x[a + 1], y[a], y[a + 1], x0));
    }
    // Bisection for the pair lo, hi = lo + 1 with s x[lo] <= q <= s x[hi].
    int lo = 0, hi = n - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (s * x[mid] <= q)
            lo = mid;
        else
            hi = mid;
    }
    if (x[lo] == x0)
        return y[lo];
    if (x[hi] == x0)
        return y[hi];
    if (g_UseSecondOrderInterpolation == 1 && hi + 1 < n && x[lo] != x[hi] && x[hi] != x[hi + 1] && x[lo] != x[hi + 1])
        return LagrangeQuadratic(x[lo], x[hi], x[hi + 1], y[lo], y[hi], y[hi + 1], x0);
    return static_cast<float>(Line(x[lo], x[hi], y[lo], y[hi], x0));
}

void ResampleTable(const float* x, const float* y, float xNew[kResampledPoints], float yNew[kResampledPoints], int* n)
{
    const int count = *n;
    *n = kResampledPoints;
    if (count < 3) {
        for (int k = 0; k < kResampledPoints; ++k)
            yNew[k] = Interpolate(x, y, xNew[k], count, 0, 0);
        return;
    }
    const double s = x[1] >= x[0] ? 1.0 : -1.0;
    for (int k = 0; k < kResampledPoints; ++k) {
        int i = count - 1;
        for (int j = 0; j < count; ++j) {
            if (s * (x[j] - xNew[k]) >= 0.0) {
                i = j;
                break;
            }
        }
        if (x[i] == xNew[k]) {
            yNew[k] = y[i];
            continue;
        }
        i = std::max(i, 2);
        yNew[k] = LagrangeQuadratic(x[i - 2], x[i - 1], x[i], y[i - 2], y[i - 1], y[i], xNew[k]);
    }
}

double ClampValue(double x, double low, double high)
{
    if (x < low)
        return low;
    if (x > high)
        return high;
    return x;
}

float StepLookup(const float* x, const float* y, float x0, int n, int* index)
{
    int ignored = 0;
    int& at = index ? *index : ignored;
    at = 0;
    if (n <= 0 || !x || !y)
        return kInterpolateNoData;
    if (n == 1)
        return y[0];
    const double s = x[1] - x[0] >= 0.0 ? 1.0 : -1.0;
    const double q = s * x0;
    if (q >= s * x[n - 1]) {
        at = n - 1;
        return y[n - 1];
    }
    if (q < s * x[1])
        return y[0];
    for (int i = 1; i < n; ++i) {
        if (q < s * x[i]) {
            at = i - 1;
            return y[i - 1];
        }
    }
    return 0.0f;  // a table that never brackets the query (not ordered)
}

float InterpolateInSquares(const float* x, const float* y, float x0, int n, int noExtrapolate, int direction,
                           int* status)
{
    if (n <= 0)
        return Interpolate(x, y, x0, n, noExtrapolate, direction, status);
    // Curves hold a few points: those stay on the stack.
    constexpr int kOnStack = 32;
    std::array<float, kOnStack> xStack;
    std::array<float, kOnStack> yStack;
    std::vector<float> xHeap;
    std::vector<float> yHeap;
    float* x2 = xStack.data();
    float* y2 = yStack.data();
    if (n > kOnStack) {
        xHeap.resize(static_cast<std::size_t>(n));
        yHeap.resize(static_cast<std::size_t>(n));
        x2 = xHeap.data();
        y2 = yHeap.data();
    }
    for (int i = 0; i < n; ++i) {
        const float xi = std::max(x[i], 0.0f);
        const float yi = std::max(y[i], 0.0f);
        x2[i] = xi * xi;
        y2[i] = yi * yi;
    }
    const float at = std::max(x0, 0.0f);
    const float square = Interpolate(x2, y2, at * at, n, noExtrapolate, direction, status);
    return std::sqrt(std::max(square, 0.0f));
}
