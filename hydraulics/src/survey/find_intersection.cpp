// Curve crossing: both curves are resampled on one merged list of abscissae, the last sign change
// of their difference is found, and the crossing in that interval is solved on straight lines or,
// where both curves bend smoothly, on the quadratics through three neighbouring points.
#include "survey/find_intersection.h"

#include "library_state.h"
#include "results/results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tavik {

namespace {

constexpr int kMaxCurvePoints = 100;
constexpr double kMergeSpacing = 0.1;      // abscissae closer than this are one point
constexpr double kNewtonTolerance = 1e-4;  // relative to the mean ordinate
constexpr int kNewtonPasses = 19;

struct Curve {
    std::array<double, kMaxCurvePoints> x{};
    std::array<double, kMaxCurvePoints> y{};
    int n = 0;

    Curve(const double* xs, const double* ys, int count) : n(xs && ys ? std::clamp(count, 0, kMaxCurvePoints) : 0)
    {
        std::copy_n(xs ? xs : x.data(), n, x.begin());
        std::copy_n(ys ? ys : y.data(), n, y.begin());
    }

    // Linear along the curve, extended from its first or last segment beyond its ends.
    double at(double v) const
    {
        if (n == 0)
            return 0.0;
        if (n == 1)
            return y[0];
        const double* upper = std::upper_bound(x.data() + 1, x.data() + n - 1, v);
        const int s = static_cast<int>(upper - x.data()) - 1;
        if (x[s + 1] == x[s])
            return y[s];
        return y[s] + (v - x[s]) * (y[s + 1] - y[s]) / (x[s + 1] - x[s]);
    }
};

// The quadratic through three points, with its slope.
struct Quadratic {
    double x1, x2, x3, y1, y2, y3;

    double value(double x) const
    {
        return y1 * (x - x2) * (x - x3) / ((x1 - x2) * (x1 - x3)) + y2 * (x - x1) * (x - x3) / ((x2 - x1) * (x2 - x3))
            + y3 * (x - x1) * (x - x2) / ((x3 - x1) * (x3 - x2));
    }
    double slope(double x) const
    {
        return y1 * (2.0 * x - x2 - x3) / ((x1 - x2) * (x1 - x3)) + y2 * (2.0 * x - x1 - x3) / ((x2 - x1) * (x2 - x3))
            + y3 * (2.0 * x - x1 - x2) / ((x3 - x1) * (x3 - x2));
    }
};

std::vector<double> mergedAbscissae(const Curve& a, const Curve& b)
{
    std::vector<double> all(a.x.begin(), a.x.begin() + a.n);
    all.insert(all.end(), b.x.begin(), b.x.begin() + b.n);
    all.erase(std::remove_if(all.begin(), all.end(), [](double v) { return std::isnan(v); }), all.end());
    std::sort(all.begin(), all.end());
    std::vector<double> merged;
    for (double v : all)
        if (merged.empty() || v - merged.back() > kMergeSpacing)
            merged.push_back(v);
    return merged;
}

}  // namespace

Crossing findIntersection(const double* x1, const double* y1, int n1, const double* x2, const double* y2, int n2)
{
    const Curve c1(x1, y1, n1);
    const Curve c2(x2, y2, n2);
    const std::vector<double> x = mergedAbscissae(c1, c2);
    const int m = static_cast<int>(x.size());
    if (c1.n == 0 || c2.n == 0 || m < 2)
        return {};
    std::vector<double> v1(m), v2(m), d(m);
    for (int i = 0; i < m; ++i) {
        v1[i] = c1.at(x[i]);
        v2[i] = c2.at(x[i]);
        d[i] = v1[i] - v2[i];
    }

    // Curves that meet at the last point cross there.
    if (d[m - 1] == 0.0)
        return {x[m - 1], v2[m - 1]};
    int i = m - 1;
    for (; i >= 1; --i) {
        if (d[i - 1] == 0.0)
            return {x[i - 1], v2[i - 1]};
        if (d[i] / d[i - 1] < 0.0)
            break;
    }
    if (i < 1)
        return {};

    // On straight lines through points i - 1 and i.
    const double linearX = x[i - 1] - (x[i] - x[i - 1]) * d[i - 1] / (d[i] - d[i - 1]);
    const Crossing linear{linearX, v1[i - 1] + (linearX - x[i - 1]) * (v1[i] - v1[i - 1]) / (x[i] - x[i - 1])};
    const bool flatStep =
        i == m - 1 || v1[i - 1] == v1[i] || v1[i] == v1[i + 1] || v2[i - 1] == v2[i] || v2[i] == v2[i + 1];
    if (flatStep)
        return linear;

    const Quadratic q1{x[i - 1], x[i], x[i + 1], v1[i - 1], v1[i], v1[i + 1]};
    const Quadratic q2{x[i - 1], x[i], x[i + 1], v2[i - 1], v2[i], v2[i + 1]};
    // The mean ordinate scales the stop test; curves about zero are measured by their size.
    double scale = std::fabs((v1[i - 1] + v1[i] + v1[i + 1] + v2[i - 1] + v2[i] + v2[i + 1]) / 6.0);
    if (scale == 0.0)
        scale = (std::fabs(v1[i - 1]) + std::fabs(v1[i]) + std::fabs(v1[i + 1]) + std::fabs(v2[i - 1])
                 + std::fabs(v2[i]) + std::fabs(v2[i + 1]))
            / 6.0;
    double xc = (x[i - 1] + x[i + 1]) / 2.0;
    for (int pass = 0; pass < kNewtonPasses; ++pass) {
        const double difference = q1.value(xc) - q2.value(xc);
        if (std::fabs(difference) <= kNewtonTolerance * scale)
            break;
        const double slope = q1.slope(xc) - q2.slope(xc);
        if (slope == 0.0)
            break;
        xc -= difference / slope;
    }
    // A Newton step that ran away from the three points falls back on the straight lines.
    if (!std::isfinite(xc) || xc < x[i - 1] || xc > x[i + 1])
        return linear;
    return {xc, q1.value(xc)};
}

}  // namespace tavik

extern "C" TAVIK_API double FindIntersection(double* x1, double* y1, double* count1, double* x2, double* y2,
                                             double* count2, double* xOut, double* yOut, double* code)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    const int n1 = count1 ? tavik::truncateToInt32(*count1) : 0;
    const int n2 = count2 ? tavik::truncateToInt32(*count2) : 0;
    const tavik::Crossing crossing = tavik::findIntersection(x1, y1, n1, x2, y2, n2);
    if (xOut)
        *xOut = crossing.x;
    if (yOut)
        *yOut = crossing.x == 0.0 ? 0.0 : crossing.y;
    if (code && crossing.x == 0.0)
        *code = 4.0;
    return 0.0;
}
