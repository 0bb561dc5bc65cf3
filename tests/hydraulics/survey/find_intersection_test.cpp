// Crossing of two curves given by points.
#include "tavik.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Used as a curve count, to check that a count that is not a number is refused.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Curve {
    std::vector<double> x, y;
};

// Tabulates f from `from` to `to` inclusive. The 1e-12 slack keeps the last point when repeated
// addition of `step` lands a hair above `to`; sin from 0 to 10 in steps of 0.25 gives 41 points.
Curve sample(const std::function<double(double)>& f, double from, double to, double step)
{
    Curve c;
    for (double x = from; x <= to + 1e-12; x += step) {
        c.x.push_back(x);
        c.y.push_back(f(x));
    }
    return c;
}

struct Result {
    // Sentinels that show whether FindIntersection wrote each output: a crossing must leave code
    // at 7, and no crossing sets it to 4.
    double x = -1.0, y = -1.0, code = 7.0;  // code: what the caller set
};

// With the counts given (as doubles, as the caller passes them).
Result cross(Curve a, Curve b, double na, double nb)
{
    Result r;
    // The curves are taken by value and zero-padded to 100 entries, so any count up to 100 reads
    // inside the vectors. The 1e12 case depends on this.
    a.x.resize(100);
    a.y.resize(100);
    b.x.resize(100);
    b.y.resize(100);
    // Counts, coordinates and the code all pass by pointer. The return value is expected to be 0.0
    // in every case.
    EXPECT_EQ(FindIntersection(a.x.data(), a.y.data(), &na, b.x.data(), b.y.data(), &nb, &r.x, &r.y, &r.code), 0.0);
    return r;
}

Result cross(const Curve& a, const Curve& b)
{
    // The counts are the true sample sizes, taken before the padding.
    return cross(a, b, static_cast<double>(a.x.size()), static_cast<double>(b.x.size()));
}

TEST(FindIntersection, TwoStraightLinesCrossExactly)
{
    struct Case {
        double a1, b1, a2, b2;  // y = a + b x
        double step1, step2;
        const char* why;
    };
    const Case cases[] = {
        {1.0, 2.0, 16.0, -1.0, 1.0, 2.5, "at x = 5, y = 11, on a shared abscissa grid"},
        {0.3, 1.7, 12.9, -0.6, 0.7, 1.3, "at x = 5.478..., between the points of both"},
        {100.0, -3.0, 20.0, 4.0, 0.9, 0.4, "falling and rising"},
        {-5.5, 1.0, 5.5, -1.0, 1.0, 0.75, "mirror images about y = 0: the mean ordinate is 0"},
    };
    for (const Case& c : cases) {
        // Both curves are straight, so any interpolation between points is exact and a 1e-9
        // tolerance holds even when the crossing lies between grid points.
        const Curve one = sample([&](double x) { return c.a1 + c.b1 * x; }, 0.0, 20.0, c.step1);
        const Curve two = sample([&](double x) { return c.a2 + c.b2 * x; }, 0.0, 20.0, c.step2);
        // Solving a1 + b1 x = a2 + b2 x gives x = (a2 - a1) / (b1 - b2); in the first case (16 -
        // 1) / (2 + 1) = 5 and y = 1 + 2 * 5 = 11.
        const double x = (c.a2 - c.a1) / (c.b1 - c.b2);
        const Result r = cross(one, two);
        EXPECT_NEAR(r.x, x, 1e-9) << c.why;
        EXPECT_NEAR(r.y, c.a1 + c.b1 * x, 1e-9) << c.why;
        EXPECT_EQ(r.code, 7.0) << "a crossing leaves the code as the caller set it";
    }
}

TEST(FindIntersection, CurvedCrossingIsSolvedOnQuadratics)
{
    // x^2 = 2x + 2 at x = 1 + sqrt(3); a parabola is its own quadratic through any three points.
    const Curve parabola = sample([](double x) { return x * x; }, 0.0, 8.0, 1.0);
    const Curve line = sample([](double x) { return 2.0 * x + 2.0; }, 0.0, 8.0, 1.0);
    const Result r = cross(parabola, line);
    // About 2.732, between the samples at 2 and 3, so y is near 7.464.
    const double x = 1.0 + std::sqrt(3.0);
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, x * x, 1e-2);
}

TEST(FindIntersection, SeveralCrossingsGiveTheLargestAbscissa)
{
    const Curve wave = sample([](double x) { return std::sin(x); }, 0.0, 10.0, 0.25);
    const Curve zero = sample([](double) { return 0.0; }, 0.0, 10.0, 0.25);
    const Result r = cross(wave, zero);
    // sin also equals zero at x = 0, where the curves touch, yet the answer expected is the
    // largest crossing.
    EXPECT_NEAR(r.x, 3.0 * M_PI, 1e-3);  // crossings at pi, 2 pi and 3 pi
}

TEST(FindIntersection, CurvesThatMeetAtAPointOrAtTheEnd)
{
    const Curve one = sample([](double x) { return x; }, 0.0, 10.0, 1.0);
    // x = 8 - 0.6 x at x = 5, an integer, so both curves have a sample there and their difference
    // is exactly zero.
    const Curve two = sample([](double x) { return 8.0 - x * 0.6; }, 0.0, 10.0, 1.0);
    const Result r = cross(one, two);
    EXPECT_NEAR(r.x, 5.0, 1e-12);  // d = 0 exactly at a point
    EXPECT_NEAR(r.y, 5.0, 1e-12);

    // x = 20 - x only at x = 10, the final sample of both curves.
    const Curve three = sample([](double x) { return 20.0 - x; }, 0.0, 10.0, 1.0);
    const Result end = cross(one, three);
    EXPECT_NEAR(end.x, 10.0, 1e-12);  // they meet at the last abscissa
    EXPECT_NEAR(end.y, 10.0, 1e-12);
}

TEST(FindIntersection, NoCrossingAnswersZeroAndCodeFour)
{
    const Curve low = sample([](double x) { return x; }, 0.0, 10.0, 1.0);
    const Curve high = sample([](double x) { return x + 5.0; }, 0.0, 10.0, 0.5);
    const Result r = cross(low, high);
    EXPECT_EQ(r.x, 0.0);
    EXPECT_EQ(r.y, 0.0);
    EXPECT_EQ(r.code, 4.0);
}

TEST(FindIntersection, BadCountsAndMissingArrays)
{
    const Curve one = sample([](double x) { return x; }, 0.0, 10.0, 1.0);
    // These lines cross at (5, 5), so a found crossing has x nonzero.
    const Curve two = sample([](double x) { return 10.0 - x; }, 0.0, 10.0, 1.0);
    struct Case {
        double n1, n2;
        int crosses;  // 1 yes, 0 no, -1 either (only no failure matters)
        const char* why;
    };
    const Case cases[] = {
        {0.0, 11.0, 0, "an empty curve"},
        {-4.0, 11.0, 0, "a negative count"},
        {kNaN, 11.0, 0, "a count that is not a number"},
        {1e12, 11.0, -1, "a count beyond 100 reads 100 points, zeros past the curve"},
        {11.9, 11.0, 1, "counts are truncated"},
        {1.0, 11.0, 1, "a one-point curve is level"},
    };
    for (const Case& c : cases) {
        const Result r = cross(one, two, c.n1, c.n2);
        if (c.crosses >= 0) {
            // A crossing is told by a nonzero x, since no crossing writes x = 0 and these curves
            // do not meet at x = 0.
            EXPECT_EQ(r.x != 0.0, c.crosses == 1) << c.why;
        }
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y)) << c.why;
    }
    double n = 5.0, x = -1.0, y = -1.0, code = 0.0;
    // Missing arrays with a positive count are answered as no crossing. With every pointer
    // missing, the call still returns 0.
    EXPECT_EQ(FindIntersection(nullptr, nullptr, &n, nullptr, nullptr, &n, &x, &y, &code), 0.0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(code, 4.0);
    EXPECT_EQ(FindIntersection(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0.0);
}

}  // namespace
