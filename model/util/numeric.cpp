#include "model/util/numeric.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>

namespace {

std::atomic<long> g_negativeLogArguments{0};

double Magnitude(double x)
{
    if (x < 0.0) {
        g_negativeLogArguments.fetch_add(1, std::memory_order_relaxed);
        return -x;
    }
    return x;
}

}  // namespace

int RoundHalfUp(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    double whole = std::trunc(x);
    int result = static_cast<int>(whole);
    if (x - whole >= 0.5 && result < INT_MAX)
        ++result;
    return result;
}

float FloorValue(float x) { return std::floor(x); }

bool FitLine(const float* x, const float* y, int n, float& intercept, float& slope)
{
    // The sums are kept in double: in float, n Sxx - Sx^2 loses most of its digits for x values
    // in the thousands.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
        sxx += static_cast<double>(x[i]) * x[i];
        sxy += static_cast<double>(x[i]) * y[i];
    }
    double d = n * sxx - sx * sx;
    bool distinct = false;
    for (int i = 1; i < n && !distinct; ++i)
        distinct = x[i] != x[0];
    if (n < 2 || !distinct || !(d > 0.0)) {
        slope = 0.0f;
        intercept = n > 0 ? static_cast<float>(sy / n) : 0.0f;
        return false;
    }
    intercept = static_cast<float>((sy * sxx - sx * sxy) / d);
    slope = static_cast<float>((n * sxy - sy * sx) / d);
    return true;
}

float InterpolateTable(const float* x, const float* y, int n, float at)
{
    if (n <= 0)
        return 0.0f;
    if (n == 1)
        return y[0];
    int lo = 0;
    int hi = n - 1;
    if (at <= x[0]) {
        hi = 1;
    } else if (at >= x[n - 1]) {
        lo = n - 2;
    } else {
        while (hi - lo > 1) {
            int mid = (lo + hi) / 2;
            if (at >= x[mid])
                lo = mid;
            else
                hi = mid;
        }
    }
    if (at == x[lo])
        return y[lo];
    if (at == x[hi])
        return y[hi];
    if (x[hi] == x[lo])
        return y[lo];
    return y[lo] + (y[hi] - y[lo]) * (at - x[lo]) / (x[hi] - x[lo]);
}

double Factorial(int n, int step)
{
    if (step < 1)
        step = 1;
    double product = 1.0;
    for (long long k = 1; k <= n && std::isfinite(product); k += step)
        product *= static_cast<double>(k);
    return product;
}

double ErrorFunction(double x) { return std::erf(x); }

double ComplementaryErrorFunction(double x) { return std::erfc(x); }

double LogAbs(double x) { return std::log(Magnitude(x)); }

double Log10Abs(double x) { return std::log10(Magnitude(x)); }

long NegativeLogArguments() { return g_negativeLogArguments.load(std::memory_order_relaxed); }

long long CountLoopsFor(int ms)
{
    constexpr long long kMaxRounds = 2000000000LL;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms > 0 ? ms : 0);
    volatile double work = 1.0;  // kept, so the rounds are not optimised away
    long long rounds = 0;
    while (rounds < kMaxRounds && std::chrono::steady_clock::now() < end) {
        work = work * 1.0000001;
        ++rounds;
    }
    return rounds;
}
