// Dukler and Dukler-Eaton pipeline methods, and Chokshi.
#include "correlations/chokshi.h"
#include "correlations/dukler.h"
#include "correlations/dukler_charts.h"

#include "correlation_invariants.h"
#include "correlations/friction_factor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

namespace charts = dukler_charts;

SegmentGradientArgs pipelineStep(double lambdaL, double vm, int32_t correlation, double angle = 90.0)
{
    StepConditions c;
    c.noSlipHoldup = lambdaL;
    c.mixtureVelocity = vm;
    c.diameterInches = 6.0;
    c.angle = angle;
    c.pressure = 800.0;
    SegmentGradientArgs s = makeStep(c);
    s.correlation = correlation;
    return s;
}

// Dukler (1964), AIChE J. 10(1):44, gives the friction ratio chart the closed form
// f/f0 = 1 + y / (1.281 - 0.478 y + 0.444 y^2 - 0.094 y^3 + 0.00843 y^4), y = -ln lambdaL
// (as quoted in Brill & Beggs, "Two-Phase Flow in Pipes"). The digitised chart lies within 7.1 %
// of it at every point (the most at lambdaL 0.6), which a mistyped value would not.
TEST(Dukler, FrictionRatioChartAgreesWithTheClosedForm)
{
    for (int i = 0; i < charts::kFrictionRatioPoints; ++i) {
        const double y = -std::log(charts::kFrictionRatioHoldup[i]);
        const double closed =
            1.0 + y / (1.281 - 0.478 * y + 0.444 * y * y - 0.094 * y * y * y + 0.00843 * y * y * y * y);
        EXPECT_NEAR(charts::kFrictionRatio[i], closed, 0.075 * closed) << charts::kFrictionRatioHoldup[i];
        EXPECT_DOUBLE_EQ(duklerFrictionRatio(charts::kFrictionRatioHoldup[i]), charts::kFrictionRatio[i]);
    }
}

// Flanigan (1958), Oil & Gas J. 56(10):132: the elevation factor curve has the closed form
// E = 1 / (1 + 0.3264 vsg^1.006) (vsg in ft/s). The chart lies within 5.3 % of it (the most at
// 3 ft/s), except at 28 ft/s where the digitised curve reads 13 % above it.
TEST(Dukler, FlaniganChartAgreesWithTheClosedForm)
{
    for (int i = 0; i < charts::kElevationPoints; ++i) {
        const double v = charts::kElevationGasVelocity[i];
        const double closed = 1.0 / (1.0 + 0.3264 * std::pow(v, 1.006));
        const double tolerance = v == 28.0 ? 0.14 : 0.055;
        EXPECT_NEAR(charts::kElevationFactor[i], closed, tolerance * closed) << v;
        EXPECT_DOUBLE_EQ(flaniganElevationFactor(v), charts::kElevationFactor[i]);
    }
}

TEST(Dukler, DigitisedChartsAreMonotone)
{
    // The elevation factor falls with the gas velocity; Eaton's holdup rises with phi; every
    // Dukler holdup curve rises with lambdaL, also between its points.
    for (int i = 1; i < charts::kElevationPoints; ++i)
        EXPECT_LT(charts::kElevationFactor[i], charts::kElevationFactor[i - 1]) << i;
    for (int i = 1; i < charts::kEatonPoints; ++i) {
        EXPECT_GT(charts::kEatonPhi[i], charts::kEatonPhi[i - 1]) << i;
        EXPECT_GT(charts::kEatonHoldup[i], charts::kEatonHoldup[i - 1]) << i;
    }
    for (int c = 0; c < charts::kHoldupColumns; ++c) {
        for (int k = 1; k < charts::kHoldupPoints; ++k) {
            EXPECT_GT(charts::kHoldupLambda[c][k], charts::kHoldupLambda[c][k - 1]) << c << " " << k;
            EXPECT_GT(charts::kHoldup[c][k], charts::kHoldup[c][k - 1]) << c << " " << k;
        }
        double previous = 0.0;
        for (double lnLambda = std::log(1e-6); lnLambda <= 0.0; lnLambda += 0.05) {
            const double hl = DuklerHoldupChart(c, std::exp(lnLambda));
            EXPECT_GE(hl, previous) << c;
            previous = hl;
        }
    }
    double previous = 0.0;
    for (double lnPhi = std::log(1e-4); lnPhi < std::log(200.0); lnPhi += 0.05) {
        const double hl = eatonHoldup(std::exp(lnPhi));
        EXPECT_GE(hl, previous - 1e-9) << std::exp(lnPhi);
        previous = hl;
    }
}

TEST(Dukler, EatonChartEnds)
{
    // Below phi 0.001 the holdup is 3 phi, continuous with the chart's first point (0.003); above
    // 100 it is 1.
    EXPECT_DOUBLE_EQ(eatonHoldup(0.0005), 0.0015);
    EXPECT_NEAR(eatonHoldup(0.001), 0.003, 1e-12);
    EXPECT_NEAR(eatonHoldup(0.0010001), 0.003, 1e-5);
    EXPECT_DOUBLE_EQ(eatonHoldup(150.0), 1.0);
    EXPECT_NEAR(eatonHoldup(0.5), 0.59, 1e-12);  // on a chart point
}

TEST(Dukler, ReynoldsColumns)
{
    // Re at or below 100 reads column 1, at or above 1e7 column 11, exactly 2500 column 4 alone;
    // between columns the holdup is linear in ln Re.
    EXPECT_DOUBLE_EQ(duklerHoldupAtReynolds(100.0, 0.05), DuklerHoldupChart(0, 0.05));
    EXPECT_DOUBLE_EQ(duklerHoldupAtReynolds(50.0, 0.05), DuklerHoldupChart(0, 0.05));
    EXPECT_DOUBLE_EQ(duklerHoldupAtReynolds(1e7, 0.05), DuklerHoldupChart(10, 0.05));
    EXPECT_DOUBLE_EQ(duklerHoldupAtReynolds(2500.0, 0.05), DuklerHoldupChart(3, 0.05));
    const double re = std::sqrt(2500.0 * 5000.0);
    EXPECT_NEAR(duklerHoldupAtReynolds(re, 0.05), 0.5 * (DuklerHoldupChart(3, 0.05) + DuklerHoldupChart(4, 0.05)),
                1e-12);
    // Point values and log-log interpolation within a column.
    EXPECT_DOUBLE_EQ(DuklerHoldupChart(3, 0.025), 0.275);
    EXPECT_NEAR(DuklerHoldupChart(0, std::sqrt(0.01 * 0.02)), std::sqrt(0.57 * 0.6), 1e-12);
}

TEST(Dukler, TwoPhaseGradient)
{
    const SegmentGradientArgs s = pipelineStep(0.1, 8.0, 100, 60.0);
    const GradientResult r = DuklerGradient(s);
    EXPECT_EQ(r.pattern, kPatternBubble);
    EXPECT_TRUE(r.converged);
    EXPECT_GE(r.holdup, 0.1);
    // The holdup is a fixed point of the chart at its own Reynolds number.
    const double rhok = 0.01 * s.liquidDensity / r.holdup + 0.81 * s.gasDensity / (1.0 - r.holdup);
    const double mun = s.liquidViscosity * 0.1 + s.gasViscosity * 0.9;
    EXPECT_NEAR(duklerHoldupAtReynolds(1488.0 * s.diameter * 8.0 * rhok / mun, 0.1), r.holdup, 0.0011);
    // Friction f0 R rhok vm^2 / (2 g_c 144 d) with Dukler's f0 = 4 (0.0014 + 0.125 Re^-0.32).
    const double f0 = 4.0 * (0.0014 + 0.125 / std::pow(r.reynolds, 0.32));
    EXPECT_NEAR(r.friction, f0 * duklerFrictionRatio(0.1) * rhok * 64.0 / (64.4 * 144.0 * s.diameter),
                0.01 * r.friction);
    // Flanigan's head, no acceleration.
    const double vsg = 8.0 * 0.9;
    EXPECT_NEAR(r.elevation, std::cos(60.0 * 3.1416 / 180.0) * s.liquidDensity * flaniganElevationFactor(vsg) / 144.0,
                1e-12);
    EXPECT_EQ(r.acceleration, 0.0);
    EXPECT_FALSE(r.kineticCap);
    EXPECT_NEAR(r.total, -(r.friction + r.elevation), 1e-15);
}

TEST(Dukler, FallingLineRecoversNoHead)
{
    // Flanigan: where the line falls (cos theta < 0) the two-phase head is 0, not negative.
    for (int32_t number : {100, 103}) {
        const GradientResult falling = DuklerGradient(pipelineStep(0.1, 8.0, number, 120.0));
        EXPECT_EQ(falling.elevation, 0.0) << number;
        EXPECT_GT(DuklerGradient(pipelineStep(0.1, 8.0, number, 60.0)).elevation, 0.0) << number;
    }
}

TEST(Dukler, EatonHoldupForCorrelation103)
{
    const SegmentGradientArgs s = pipelineStep(0.1, 8.0, 103);
    const double phi = std::pow(s.liquidVelocityNumber, 0.575)
        / (std::pow(s.diameterNumber, 0.0277) * s.gasVelocityNumber) * std::pow(s.pressure / 14.7, 0.05)
        * std::pow(s.liquidViscosityNumber / 0.00226, 0.1);
    const DuklerHoldupResult h = DuklerHoldup(s, 103);
    EXPECT_NEAR(h.holdup, std::max(eatonHoldup(phi), 0.1), 1e-12);
    EXPECT_NEAR(h.density, 0.01 * s.liquidDensity / h.holdup + 0.81 * s.gasDensity / (1.0 - h.holdup), 1e-9);
}

TEST(Dukler, SinglePhaseBranchesAndNames)
{
    // lambdaL exactly 0.99999 and exactly 1e-5 are two-phase.
    EXPECT_EQ(DuklerGradient(pipelineStep(0.99999, 3.0, 100)).pattern, kPatternBubble);
    EXPECT_EQ(DuklerGradient(pipelineStep(1e-5, 3.0, 100)).pattern, kPatternBubble);
    struct Case {
        double lambdaL;
        const char* name;
    };
    for (int32_t number : {100, 103})
        for (const Case& c : {Case{1.0, "LIQ"}, Case{0.0, "ANNMST"}, Case{0.3, "DISTR"}}) {
            SegmentGradientArgs s = pipelineStep(c.lambdaL, 5.0, number);
            CalcSegmentGradient(s);
            EXPECT_STREQ(s.patternName, c.name) << number;
            EXPECT_STREQ(s.code, number == 100 ? "Dklr" : "DkEt");
        }
}

// Chokshi's fit HL = 1.5 NLv^0.066 lambdaL^0.33 (p/14.7)^0.11 / (NGv^0.18 NL^0.01 ND^0.28).
TEST(Chokshi, HoldupFitHeldBetweenNoSlipAndOne)
{
    StepConditions c;
    c.noSlipHoldup = 0.3;
    c.mixtureVelocity = 5.0;
    c.angle = 30.0;
    const SegmentGradientArgs s = makeStep(c);
    const double fit = 1.5 * std::pow(s.liquidVelocityNumber, 0.066) * std::pow(0.3, 0.33)
        * std::pow(s.pressure / 14.7, 0.11)
        / (std::pow(s.gasVelocityNumber, 0.18) * std::pow(s.liquidViscosityNumber, 0.01)
           * std::pow(s.diameterNumber, 0.28));
    const GradientResult r = ChokshiGradient(s);
    EXPECT_EQ(r.pattern, kPatternSlug);
    EXPECT_NEAR(r.holdup, std::clamp(fit, 0.3, 1.0), 1e-12);
    // Friction rhon^2 / rhos on the slip-viscosity Reynolds number; head on the slip density.
    const double hl = r.holdup;
    const double rhon = s.liquidDensity * 0.3 + s.gasDensity * 0.7;
    const double rhos = s.liquidDensity * hl + s.gasDensity * (1.0 - hl);
    const double re = 1488.0 * rhos * 5.0 * s.diameter / (s.liquidViscosity * hl + s.gasViscosity * (1.0 - hl));
    EXPECT_NEAR(r.reynolds, re, 1e-9 * re);
    EXPECT_NEAR(r.friction, frfact(re, s.relativeRoughness) * rhon * rhon * 25.0 / (64.4 * s.diameter * rhos * 144.0),
                1e-12);
    EXPECT_NEAR(r.elevation, std::sin(60.0 * 3.1416 / 180.0) * rhos / 144.0, 1e-12);
    // The total points against the flow, as in every other method.
    EXPECT_LT(r.total, 0.0);

    // A fit above 1 is cut to 1; one below lambdaL is raised to it.
    SegmentGradientArgs slow = s;
    slow.gasVelocityNumber = 1e-6;
    EXPECT_DOUBLE_EQ(ChokshiGradient(slow).holdup, 1.0);
    SegmentGradientArgs fast = s;
    fast.gasVelocityNumber = 1e8;
    EXPECT_DOUBLE_EQ(ChokshiGradient(fast).holdup, 0.3);
    // No viscosity number: no division by zero.
    SegmentGradientArgs inviscid = s;
    inviscid.liquidViscosityNumber = 0.0;
    EXPECT_TRUE(std::isfinite(ChokshiGradient(inviscid).holdup));
}

TEST(Chokshi, PhasesAndName)
{
    StepConditions c;
    c.noSlipHoldup = 1.0;
    EXPECT_EQ(ChokshiGradient(makeStep(c)).pattern, kPatternLiquid);
    c.noSlipHoldup = 0.0;
    EXPECT_EQ(ChokshiGradient(makeStep(c)).pattern, kPatternGas);
    c.noSlipHoldup = 0.4;
    SegmentGradientArgs s = makeStep(c);
    s.correlation = 16;
    CalcSegmentGradient(s);
    EXPECT_STREQ(s.code, "CSHI");
    EXPECT_STREQ(s.patternName, "SLUG");
}

}  // namespace
}  // namespace tavik
