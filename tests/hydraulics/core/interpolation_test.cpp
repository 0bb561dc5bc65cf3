#include "error_report_capture.h"
#include "interpolation/interpolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

double cubic(double x) { return 0.5 * x * x * x - 2.0 * x * x + 3.0 * x - 7.0; }

}  // namespace

// Lagrange interpolation of degree k reproduces every polynomial of degree k or less.
TEST(Flagr, ReproducesPolynomialsOfItsDegreeExactly)
{
    struct Case {
        int32_t degree;
        double (*f)(double);
    };
    const Case cases[] = {
        {1, [](double x) { return 4.0 - 3.0 * x; }},
        {2, [](double x) { return 1.0 + x - 0.25 * x * x; }},
        {3, cubic},
    };
    const std::vector<double> ascending{-3.0, -1.5, 0.0, 0.7, 2.0, 3.5, 5.0, 8.0};
    for (const Case& c : cases) {
        for (bool descending : {false, true}) {
            std::vector<double> xs = ascending;
            if (descending)
                xs.assign(ascending.rbegin(), ascending.rend());
            std::vector<double> ys;
            for (double x : xs)
                ys.push_back(c.f(x));
            const int32_t n = static_cast<int32_t>(xs.size());
            for (double x = -2.9; x < 7.9; x += 0.37) {
                int32_t status = -1;
                const double v = tavik::flagr(xs.data(), ys.data(), x, c.degree, &n, &status);
                EXPECT_EQ(status, 0);
                EXPECT_NEAR(v, c.f(x), 1e-11 * (1.0 + std::fabs(c.f(x))))
                    << "degree " << c.degree << " descending " << descending << " x " << x;
            }
        }
    }
}

TEST(Flagr, HitsNodesExactlyAndHoldsTheEndValuesOutside)
{
    const double xs[] = {1.0, 2.0, 4.0, 8.0};
    const double ys[] = {10.0, 20.0, 15.0, 5.0};
    const int32_t n = 4;
    int32_t status = 0;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tavik::flagr(xs, ys, xs[i], 2, &n, &status), ys[i]);
    EXPECT_EQ(tavik::flagr(xs, ys, 0.5, 2, &n, &status), 10.0);
    EXPECT_EQ(tavik::flagr(xs, ys, 9.0, 2, &n, &status), 5.0);
    const double down[] = {8.0, 4.0, 2.0, 1.0};
    EXPECT_EQ(tavik::flagr(down, ys, 9.0, 2, &n, &status), 10.0);
    EXPECT_EQ(tavik::flagr(down, ys, 0.5, 2, &n, &status), 5.0);
}

TEST(Flagr, IllegalDegreeOrCountIsReportedWithStatusOne)
{
    ErrorReportCapture report;
    const double xs[] = {1.0, 2.0, 3.0};
    const double ys[] = {1.0, 4.0, 9.0};
    {
        OpenErrorReport open;
        int32_t status = 0;
        const int32_t three = 3;
        const int32_t two = 2;
        EXPECT_EQ(tavik::flagr(xs, ys, 1.5, 0, &three, &status), 0.0);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(tavik::flagr(xs, ys, 1.5, 1, &two, &status), 0.0);
        EXPECT_EQ(status, 1);
    }
    EXPECT_EQ(report.text(),
              "message 1, /0:Illegal value input for IDEG in flagr()\r\n"
              "message 2, /0:Illegal value input for NPTS in flagr()\r\n");
}

TEST(Flagr, DegreeAboveTheTableIsLoweredInsteadOfReadingBeforeIt)
{
    const double xs[] = {0.0, 1.0, 2.0};
    const double ys[] = {1.0, 2.0, 5.0};  // 1 + x^2
    const int32_t n = 3;
    int32_t status = 0;
    EXPECT_NEAR(tavik::flagr(xs, ys, 1.5, 6, &n, &status), 3.25, 1e-12);
    EXPECT_EQ(status, 0);
}

TEST(Flagr, RepeatedAbscissaeNeverDivideByZero)
{
    const double xs[] = {0.0, 1.0, 1.0, 2.0, 3.0};
    const double ys[] = {1.0, 3.0, 3.0, 5.0, 7.0};  // 1 + 2x
    const int32_t n = 5;
    for (double x : {0.5, 1.2, 1.7, 2.5}) {
        int32_t status = 0;
        EXPECT_NEAR(tavik::flagr(xs, ys, x, 2, &n, &status), 1.0 + 2.0 * x, 1e-12) << x;
    }
}

TEST(Flagr, NotANumberIsRefused)
{
    ErrorReportCapture report;
    const double xs[] = {0.0, 1.0, 2.0};
    const double ys[] = {1.0, 2.0, 5.0};
    const int32_t n = 3;
    int32_t status = 0;
    OpenErrorReport open;
    EXPECT_FALSE(std::isnan(tavik::flagr(xs, ys, std::nan(""), 2, &n, &status)));
    EXPECT_EQ(status, 1);
}

TEST(TwoWayLagrange, ReproducesAPolynomialSurfaceOfItsDegrees)
{
    auto f = [](double x, double y) { return 1.0 + 2.0 * x - y + 0.5 * x * y + x * x - 0.3 * y * y; };
    const double xaxis[] = {0.0, 1.0, 2.5, 4.0, 6.0};
    const double yaxis[] = {10.0, 8.0, 5.0, 1.0};  // descending rows work too
    double grid[4 * 5];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            grid[r * 5 + c] = f(xaxis[c], yaxis[r]);
    for (double x : {0.4, 1.9, 3.3, 5.5})
        for (double y : {9.0, 6.1, 2.2}) {
            EXPECT_NEAR(tavik::TwoWayLagrange(xaxis, yaxis, grid, 5, 4, 2, 2, x, y), f(x, y), 1e-10);
            const int32_t ncols = 5, nrows = 4;
            const int16_t deg = 2;
            EXPECT_EQ(tavik::flagr2D(xaxis, yaxis, grid, &ncols, &nrows, &deg, &deg, &x, &y),
                      tavik::TwoWayLagrange(xaxis, yaxis, grid, 5, 4, 2, 2, x, y));
        }
}

// Bilinear interpolation reproduces f = a + bx + cy + dxy exactly inside the table.
TEST(Terp2DIncrRC, IsExactForBilinearSurfacesAndHoldsTheEdges)
{
    auto f = [](double x, double y) { return 3.0 + 0.5 * x - 2.0 * y + 0.01 * x * y; };
    const double xaxis[] = {100.0, 500.0, 1000.0, 3000.0};
    const double yaxis[] = {60.0, 150.0, 250.0};
    const int32_t xstride = 6;  // more room than entries, as in the PVT tables
    std::vector<double> grid(6 * 4, -1.0);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            grid[j * xstride + i] = f(xaxis[i], yaxis[j]);
    for (double x : {100.0, 420.0, 999.0, 2500.0})
        for (double y : {60.0, 75.0, 200.0, 250.0})
            EXPECT_NEAR(tavik::terp2DIncrRC(x, y, xaxis, 4, xstride, yaxis, 3, 4, grid.data()), f(x, y), 1e-9);
    // Beyond the ends the edge value holds.
    EXPECT_NEAR(tavik::terp2DIncrRC(5000.0, 300.0, xaxis, 4, xstride, yaxis, 3, 4, grid.data()), f(3000.0, 250.0),
                1e-9);
    EXPECT_NEAR(tavik::terp2DIncrRC(0.0, 0.0, xaxis, 4, xstride, yaxis, 3, 4, grid.data()), f(100.0, 60.0), 1e-9);
}

TEST(Terp2DIncrRC, SingleAxisTablesExtendLinearly)
{
    const double axis[] = {100.0, 200.0};
    const double one[] = {0.0};
    const double column[] = {1.0, 2.0};  // nx = 1: the values run along y, stride 1
    EXPECT_NEAR(tavik::terp2DIncrRC(7.0, 300.0, one, 1, 1, axis, 2, 2, column), 3.0, 1e-12);
    EXPECT_NEAR(tavik::terp2DIncrRC(300.0, 7.0, axis, 2, 2, one, 1, 1, column), 3.0, 1e-12);
    EXPECT_NEAR(tavik::terp2DIncrRC(150.0, 7.0, axis, 2, 2, one, 1, 1, column), 1.5, 1e-12);
    EXPECT_EQ(tavik::terp2DIncrRC(1.0, 2.0, one, 1, 1, one, 1, 1, column), 1.0);
}

TEST(Terp2DIncrRC, CountsOutOfRangeGiveZeroAndEqualAbscissaeNoNaN)
{
    const double axis[] = {1.0, 1.0, 2.0};
    const double grid[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(tavik::terp2DIncrRC(1.0, 1.0, axis, 0, 3, axis, 3, 3, grid), 0.0);
    EXPECT_EQ(tavik::terp2DIncrRC(1.0, 1.0, axis, 4, 3, axis, 3, 3, grid), 0.0);
    EXPECT_EQ(tavik::terp2DIncrRC(1.0, 1.0, axis, 3, 3, axis, -1, 3, grid), 0.0);
    EXPECT_EQ(::terp2DIncrRC(1.0, 1.0, axis, 3, 3, axis, 3, 3, nullptr), 0.0);
    EXPECT_TRUE(std::isfinite(tavik::terp2DIncrRC(1.0, 1.0, axis, 3, 3, axis, 3, 3, grid)));
    EXPECT_TRUE(std::isfinite(tavik::terp2DIncrRC(1.0, 7.0, axis, 3, 3, axis, 1, 1, grid)));
}

// The table layout of the PVT block: row = temperature, value (i, j) at i * 50 + j.
TEST(PvtTableLookup, ReadsTheBlockLayoutWithItsOwnStrides)
{
    PvtTable table{};
    table.temperatureCount = 3;
    table.pressureCount = 4;
    const double temperatures[] = {100.0, 150.0, 200.0};
    const double pressures[] = {500.0, 1000.0, 2000.0, 4000.0};
    auto f = [](double p, double t) { return 0.8 + 1e-4 * p - 1e-3 * t + 1e-7 * p * t; };
    for (int i = 0; i < 3; ++i) {
        table.temperature[i] = temperatures[i];
        for (int j = 0; j < 4; ++j) {
            table.pressure[j] = pressures[j];
            table.value[i][j] = f(pressures[j], temperatures[i]);
        }
    }
    ASSERT_TRUE(tavik::pvtTableUsable(table));
    EXPECT_NEAR(tavik::lookUpPvtTable(table, 1500.0, 130.0), f(1500.0, 130.0), 1e-12);
    EXPECT_NEAR(tavik::lookUpPvtTable(table, 3000.0, 190.0), f(3000.0, 190.0), 1e-12);

    PvtTable bad = table;
    bad.pressureCount = 51;
    EXPECT_FALSE(tavik::pvtTableUsable(bad));
    bad = table;
    bad.temperatureCount = 0;
    EXPECT_FALSE(tavik::pvtTableUsable(bad));
    bad = table;
    bad.pressure[2] = bad.pressure[1];
    EXPECT_FALSE(tavik::pvtTableUsable(bad));
    bad = table;
    bad.temperature[1] = std::nan("");
    EXPECT_FALSE(tavik::pvtTableUsable(bad));
}

TEST(InterpTable1D, EmptyAndSinglePointTables)
{
    const double xs[] = {5.0};
    const double ys[] = {7.0};
    int16_t status = 0;
    EXPECT_EQ(tavik::interpTable1D(xs, ys, 1.0, 0, &status), -9.0);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(tavik::interpTable1D(xs, ys, 1.0, 1, &status), 7.0);
    EXPECT_EQ(status, 2);
}

TEST(InterpTable1D, LinearAtTheEndsQuadraticInsideInBothDirections)
{
    const std::vector<double> up{0.0, 1.0, 2.0, 3.0, 4.0};
    auto square = [](double x) { return x * x; };
    struct Case {
        double x, expected;
        int16_t status;
    };
    const Case cases[] = {
        {0.5, 0.5, 0},                   // first interval: the chord through (0, 0) and (1, 1)
        {3.5, 12.5, 0},                  // last interval: the chord through (3, 9) and (4, 16)
        {1.5, 2.25, 0},                  // inside: three-point Lagrange, exact for x^2
        {2.5, 6.25, 0},  {2.0, 4.0, 0},  // a node
        {5.0, 23.0, 1},                  // beyond the end: extrapolated along the last chord
        {-1.0, -1.0, 1},
    };
    for (bool descending : {false, true}) {
        std::vector<double> xs = up;
        if (descending)
            xs.assign(up.rbegin(), up.rend());
        std::vector<double> ys;
        for (double x : xs)
            ys.push_back(square(x));
        for (const Case& c : cases) {
            int16_t status = -5;
            EXPECT_NEAR(tavik::interpTable1D(xs.data(), ys.data(), c.x, 5, &status), c.expected, 1e-12)
                << c.x << (descending ? " descending" : "");
            EXPECT_EQ(status, c.status) << c.x;
        }
    }
}

TEST(InterpTable1D, RepeatedAbscissaeGiveAFiniteAnswer)
{
    const double xs[] = {0.0, 1.0, 1.0, 1.0, 4.0};
    const double ys[] = {0.0, 1.0, 1.0, 1.0, 16.0};
    int16_t status = 0;
    for (double x : {0.5, 1.0, 1.5, 3.0})
        EXPECT_TRUE(std::isfinite(tavik::interpTable1D(xs, ys, x, 5, &status))) << x;
    const double two[] = {2.0, 2.0};
    EXPECT_EQ(tavik::interpTable1D(two, ys, 3.0, 2, &status), 0.0);
}

TEST(InterpTable1DClamp, ClampHoldsTheNearerEndInsteadOfExtrapolating)
{
    const double xs[] = {0.0, 1.0, 2.0, 3.0};
    const double ys[] = {5.0, 6.0, 8.0, 11.0};
    int32_t status = 0;
    EXPECT_EQ(tavik::interpTable1DClamp(xs, ys, 9.0, 4, 1, &status), 11.0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(tavik::interpTable1DClamp(xs, ys, -9.0, 4, 1, &status), 5.0);
    EXPECT_NEAR(tavik::interpTable1DClamp(xs, ys, 4.0, 4, 0, &status), 14.0, 1e-12);
    EXPECT_NEAR(tavik::interpTableLagrange(xs, ys, 4.0, 4), 11.0, 1e-12);
    EXPECT_NEAR(tavik::interpTableLagrange(xs, ys, 1.5, 4), tavik::lagrange3(0, 1, 2, 5, 6, 8, 1.5), 1e-12);
    EXPECT_EQ(tavik::interpTableLagrange(xs, ys, 1.5, 0), 0.0);
}

TEST(Lagrange3, EqualAbscissaeGiveTheMean)
{
    EXPECT_EQ(tavik::lagrange3(1.0, 1.0, 2.0, 3.0, 6.0, 9.0, 1.5), 6.0);
    EXPECT_NEAR(tavik::lagrange3(0.0, 1.0, 2.0, 0.0, 1.0, 4.0, 3.0), 9.0, 1e-12);
}

TEST(InterpCumulative, WalksTheSegmentsAndExtendsBeyondThem)
{
    const double md[] = {100.0, 200.0, 300.0};
    const double tvd[] = {100.0, 100.0, 150.0};
    EXPECT_EQ(tavik::interpCumulative(250.0, 0, md, tvd), 250.0);
    EXPECT_NEAR(tavik::interpCumulative(50.0, 3, md, tvd), 50.0, 1e-12);
    EXPECT_NEAR(tavik::interpCumulative(250.0, 3, md, tvd), 175.0, 1e-12);
    EXPECT_NEAR(tavik::interpCumulative(600.0, 3, md, tvd), 350.0, 1e-12);
    EXPECT_NEAR(tavik::interpCumulative(900.0, 3, md, tvd), 500.0, 1e-12);
    const double flat[] = {100.0, 0.0};
    const double rise[] = {80.0, 20.0};
    EXPECT_NEAR(tavik::interpCumulative(150.0, 2, flat, rise), 80.0, 1e-12)
        << "a segment of no length gives the value at its start";
}

// The look-up with running sums summed once gives, bit for bit, what the look-up summing them
// every call gives: at segment ends, inside segments, before the start, past the end, in a
// segment of no length and for a depth that is not a number.
TEST(InterpCumulative, RunningSumsSummedOnceGiveTheSameTvd)
{
    const double md[] = {0.1, 333.3, 0.0, 41.7, 1000.0 / 3.0, 0.7};
    const double tvd[] = {0.1, 300.1, 0.0, 12.3, 99.9, -0.2};
    constexpr int n = 6;
    double sx[n];
    double sy[n];
    double x = 0.0;
    double y = 0.0;
    for (int i = 0; i < n; ++i) {
        sx[i] = x += md[i];
        sy[i] = y += tvd[i];
    }
    std::vector<double> depths = {-5.0, 0.0, 0.05, 0.1, NAN, 2000.0};
    for (int i = 0; i < n; ++i)
        for (double d : {sx[i], std::nextafter(sx[i], 0.0), std::nextafter(sx[i], 1e9), sx[i] - 0.3 * md[i]})
            depths.push_back(d);
    for (int k = 1; k <= n; ++k)
        for (double depth : depths) {
            const double summed = tavik::interpCumulative(depth, k, md, tvd);
            const double kept = tavik::interpCumulativeSums(depth, k, md, tvd, sx, sy);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(summed), std::bit_cast<std::uint64_t>(kept))
                << k << " segments at " << depth << ": " << summed << " and " << kept;
        }
}

namespace {

// The Lagrange sum of flagr's window written out point by point, each factor worked out where it
// is used: what a window read once must reproduce bit for bit.
double lagrangeSum(const double* xs, const double* ys, double x, int32_t degree, int32_t n)
{
    int first = 0;
    int last = 0;
    tavik::flagrPointsRead(xs, x, degree, n, first, last);
    if (first == last)
        return ys[first];
    for (int j = first; j <= last; ++j)
        if (x == xs[j])
            return ys[j];
    const auto repeats = [&](int i) {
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

// A window read once answers, for every chart of the same abscissae, the Lagrange sum written out
// point by point, bit for bit, and so does flagr: ascending and descending axes, a repeated abscissa, x on a point,
// between points and beyond either end, degrees 1 to 3. A wider window is left to flagr itself.
TEST(LagrangeWindow, SharedByChartsOfOneAxisGivesFlagrsAnswers)
{
    const std::vector<std::vector<double>> axes = {{80.0, 160.0, 220.0, 340.0},
                                                   {14.7, 200.0, 1000.0, 3000.0, 10000.0},
                                                   {5.0, 3.0, 2.5, 1.0, -2.0},
                                                   {1.0, 2.0, 2.0, 3.5, 4.0, 7.0}};
    const std::vector<std::vector<double>> charts = {{0.0, 2.2, 10.3, 20.7, 36.9, -1.5, 0.3},
                                                     {1e-3, -0.0, 7.4, 1e5, 31.0, 2.0, 9.0}};
    for (const auto& xs : axes) {
        const int32_t n = static_cast<int32_t>(xs.size());
        std::vector<double> probes = {xs.front() - 10.0, xs.back() + 10.0};
        for (int i = 0; i < n; ++i) {
            probes.push_back(xs[i]);
            if (i + 1 < n)
                probes.push_back(xs[i] + 0.37 * (xs[i + 1] - xs[i]));
        }
        for (int32_t degree = 1; degree <= 5; ++degree)
            for (double x : probes) {
                tavik::LagrangeWindow window;
                const bool usable = tavik::lagrangeWindowOf(xs.data(), x, degree, n, window);
                // A degree above the table's n - 1 is taken as n - 1.
                EXPECT_EQ(usable, std::min(degree, n - 1) <= 3 || window.onPoint >= 0) << degree << " at " << x;
                if (!usable)
                    continue;
                for (const auto& ys : charts) {
                    const std::uint64_t sum =
                        std::bit_cast<std::uint64_t>(lagrangeSum(xs.data(), ys.data(), x, degree, n));
                    int32_t status = 0;
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(tavik::lagrangeWindowValue(window, ys.data())), sum)
                        << "degree " << degree << " at " << x;
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(tavik::flagr(xs.data(), ys.data(), x, degree, &n, &status)),
                              sum)
                        << "degree " << degree << " at " << x;
                }
            }
    }
    tavik::LagrangeWindow window;
    const double xs[] = {1.0, 2.0, 3.0};
    EXPECT_FALSE(tavik::lagrangeWindowOf(xs, NAN, 2, 3, window)) << "flagr refuses it, with its line";
    EXPECT_FALSE(tavik::lagrangeWindowOf(xs, 1.5, 0, 3, window));
}

// The two-way look-up reads its rows through one window; its answer is the Lagrange sum along
// each row and then across the row results.
TEST(LagrangeWindow, TwoWayLookUpIsFlagrAlongAndAcross)
{
    const double xaxis[] = {10.0, 100.0, 1000.0, 10000.0, 100000.0};
    const double yaxis[] = {0.001, 0.01, 0.1};
    const double grid[] = {0.75, 0.8, 0.86, 0.93, 1.0, 0.6, 0.66, 0.72, 0.8, 0.9, 0.41, 0.47, 0.55, 0.63, 0.72};
    const int32_t ncols = 5;
    const int32_t nrows = 3;
    for (double x : {5.0, 10.0, 47.0, 1000.0, 31622.0, 2e5})
        for (double y : {0.0005, 0.004, 0.01, 0.07}) {
            double rows[3];
            for (int r = 0; r < 3; ++r)
                rows[r] = lagrangeSum(xaxis, grid + 5 * r, x, 2, ncols);
            const double expected = lagrangeSum(yaxis, rows, y, 2, nrows);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(tavik::TwoWayLagrange(xaxis, yaxis, grid, 5, 3, 2, 2, x, y)),
                      std::bit_cast<std::uint64_t>(expected))
                << x << " " << y;
        }
}
