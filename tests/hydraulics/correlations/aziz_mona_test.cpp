// Aziz, Govier & Fogarasi's method and the two-parameter slip model.
#include "correlation_invariants.h"

#include "../core/error_report_capture.h"

#include "correlations/aziz.h"
#include "correlations/mona.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

SegmentGradientArgs step(double lambdaL, double vm)
{
    StepConditions c;
    c.noSlipHoldup = lambdaL;
    c.mixtureVelocity = vm;
    return makeStep(c);
}

// Aziz et al. (1972, JCPT 11(3):38): with the liquid rate held, a rising gas rate moves the
// state across the map from bubble through slug and the transition to annular mist.
TEST(Aziz, MapFromBubbleToMistAsTheGasRateRises)
{
    const double vsl = 0.5;  // ft/s: NY about 0.9
    int32_t previous = kPatternBubble;
    int seen[7] = {};
    for (double vsg = 0.01; vsg < 400.0; vsg *= 1.05) {
        const SegmentGradientArgs s = step(vsl / (vsl + vsg), vsl + vsg);
        const AzizMap map = AzizFlowPattern(s);
        ASSERT_GE(map.pattern, previous) << vsg;  // bubble 3, slug 4, mist 5 ... transition 6
        if (map.pattern != kPatternTransition)
            previous = map.pattern == kPatternSegregated ? 5 : map.pattern;
        ++seen[map.pattern];
        if (map.pattern == kPatternTransition) {
            EXPECT_GT(map.nx, map.n2);
            EXPECT_LE(map.nx, map.n3);
        }
    }
    EXPECT_GT(seen[kPatternBubble], 0);
    EXPECT_GT(seen[kPatternSlug], 0);
    EXPECT_GT(seen[kPatternTransition], 0);
    EXPECT_GT(seen[kPatternSegregated], 0);
}

TEST(Aziz, OnlyAnnularMistCarriesTheKineticTerm)
{
    const double vsl = 0.5;
    for (double vsg = 0.1; vsg < 400.0; vsg *= 1.1) {
        const SegmentGradientArgs s = step(vsl / (vsl + vsg), vsl + vsg);
        const GradientResult r = AzizGradient(s);
        if (r.pattern == kPatternSegregated)
            EXPECT_GT(r.acceleration, 0.0) << vsg;
        else
            EXPECT_DOUBLE_EQ(r.acceleration, 0.0) << vsg;
        EXPECT_NEAR(r.total, -(r.friction + r.elevation + r.acceleration), 1e-12);
    }
}

TEST(Aziz, FlowPatternBoundaries)
{
    // NY above 4: slug up to NX 26.5 inclusive, mist above.
    const SegmentGradientArgs s = step(0.5, 40.0);
    const AzizMap map = AzizFlowPattern(s);
    ASSERT_GT(map.ny, 4.0);
    const double scale = 26.5 / map.nx;  // NX is proportional to vsg at a fixed gas density
    SegmentGradientArgs edge = s;
    const double vsl = 20.0;
    edge.mixtureVelocity = vsl + 20.0 * scale;
    edge.noSlipHoldup = vsl / edge.mixtureVelocity;
    const AzizMap atEdge = AzizFlowPattern(edge);
    EXPECT_NEAR(atEdge.nx, 26.5, 1e-9);
    EXPECT_EQ(AzizFlowPattern(edge).pattern, atEdge.nx > 26.5 ? kPatternSegregated : kPatternSlug);
    edge.mixtureVelocity = vsl + 20.0 * scale * 1.001;
    edge.noSlipHoldup = vsl / edge.mixtureVelocity;
    EXPECT_EQ(AzizFlowPattern(edge).pattern, kPatternSegregated);
    edge.mixtureVelocity = vsl + 20.0 * scale * 0.999;
    edge.noSlipHoldup = vsl / edge.mixtureVelocity;
    EXPECT_EQ(AzizFlowPattern(edge).pattern, kPatternSlug);
}

TEST(Aziz, MistFilmRoughnessIsContinuous)
{
    // The Duns-Ros film roughness in Aziz' units: 34 sigma/(rhog d vsg^2) up to W = 0.005 and
    // 168.4 sigma W^0.302 /(rhog d vsg^2) above; 168.4 = 0.3713/0.0022046 meets the first branch
    // at W = 0.005 (0.005^0.302 = 0.2019 and 168.4 x 0.2019 = 34.0). Find the gas velocity of
    // W = 0.005 in mist flow and compare the friction just either side.
    SegmentGradientArgs s = step(0.01, 100.0);
    s.liquidViscosity = 1.0;
    const double sigma = s.surfaceTension * 0.0022046;
    const double vsg = std::sqrt(0.005 * s.liquidDensity / (4.52e-7 * s.gasDensity)) * sigma / s.liquidViscosity;
    auto at = [&](double v) {
        SegmentGradientArgs t = s;
        const double vsl = 0.05;
        t.mixtureVelocity = v + vsl;
        t.noSlipHoldup = vsl / t.mixtureVelocity;
        return AzizGradient(t);
    };
    const GradientResult below = at(vsg * (1.0 - 1e-9));
    const GradientResult above = at(vsg * (1.0 + 1e-9));
    ASSERT_EQ(below.pattern, kPatternSegregated);
    ASSERT_EQ(above.pattern, kPatternSegregated);
    const double e = 34.0 * sigma / (s.gasDensity * s.diameter * vsg * vsg);
    ASSERT_GT(e, 0.001);  // inside the roughness limits, where the branches matter
    ASSERT_LT(e, 0.5);
    // 168.4 x 0.005^0.302 = 34.005: the branches meet to 0.015 % in e (174.8 would leave a
    // 3.8 % step in e, about 1 % in the friction).
    EXPECT_NEAR(above.friction / below.friction, 1.0, 2e-4);
}

TEST(Aziz, GasHeavierThanLiquidFallsBackToNoSlip)
{
    // The bubble-rise terms need a liquid heavier than the gas; without it the step takes the
    // no-slip mixture and says it did not converge.
    SegmentGradientArgs s = step(0.9, 1.0);
    s.gasDensity = 60.0;
    ASSERT_EQ(AzizFlowPattern(s).pattern, kPatternSlug);
    const GradientResult r = AzizGradient(s);
    EXPECT_FALSE(r.converged);
    EXPECT_NEAR(r.holdup, 0.9, 1e-12);
    EXPECT_NEAR(r.elevation, (0.9 * s.liquidDensity + 0.1 * 60.0) / 144.0, 1e-9);
    EXPECT_TRUE(std::isfinite(r.total));
}

TEST(Aziz, FallbackIsReportedByTheDispatcher)
{
    // A step that fell back to its last values carries converged = false; the dispatcher turns
    // that into a numbered line of the error report and still hands on the finite gradients.
    ErrorReportCapture capture;
    OpenErrorReport report;
    SegmentGradientArgs s = step(0.9, 1.0);
    s.gasDensity = 60.0;
    s.correlation = 4;
    CalcSegmentGradient(s);
    EXPECT_NE(capture.text().find("message 1, /0 CORRELATION 4 DID NOT CONVERGE"), std::string::npos) << capture.text();
    EXPECT_NEAR(s.holdup, 0.9, 1e-12);
    EXPECT_TRUE(std::isfinite(s.elevationGradient));
}

// The slip model: gas velocity = a1 x liquid velocity + a2.
TEST(Mona, NoSlipWithUnitRatioAndNoDrift)
{
    for (double lambda : {0.05, 0.3, 0.7, 0.95}) {
        SegmentGradientArgs s = step(lambda, 6.0);
        s.a1 = 1.0;
        s.a2 = 0.0;
        EXPECT_NEAR(MonaGradient(s).holdup, lambda, 1e-12) << lambda;
    }
}

TEST(Mona, HoldupSatisfiesTheSlipLaw)
{
    for (double lambda : {0.01, 0.1, 0.4, 0.8})
        for (double vm : {0.5, 3.0, 20.0})
            for (double a1 : {1.0, 1.119276, 1.5})
                for (double a2 : {0.27937, 1.0, 3.0}) {
                    SegmentGradientArgs s = step(lambda, vm);
                    s.a1 = a1;
                    s.a2 = a2;
                    const GradientResult r = MonaGradient(s);
                    const double vsl = lambda * vm, vsg = vm - vsl;
                    ASSERT_GT(r.holdup, 0.0);
                    ASSERT_LT(r.holdup, 1.0);
                    EXPECT_NEAR(vsg / (1.0 - r.holdup), a1 * vsl / r.holdup + a2, 1e-9 * (vm + a2));
                }
}

TEST(Mona, SlipRatioBelowAThousandthOfAFootPerSecondQuadraticAbove)
{
    SegmentGradientArgs s = step(0.2, 5.0);
    s.a1 = 1.5;
    s.a2 = 0.0009999;
    const GradientResult ratio = MonaGradient(s);
    EXPECT_NEAR(ratio.holdup, 1.5 * 1.0 / (1.5 * 1.0 + 4.0), 1e-12);
    EXPECT_EQ(ratio.pattern, kPatternLiquid);  // only the quadratic reports a pattern
    s.a2 = 0.0010001;
    const GradientResult quadratic = MonaGradient(s);
    EXPECT_NEAR(quadratic.holdup, ratio.holdup, 1e-4);
    EXPECT_NE(quadratic.pattern, kPatternLiquid);
}

TEST(Mona, VanishingLiquidRateGivesTheQuadraticsLimit)
{
    // As vsL goes to 0 the root tends to max(0, 1 - vsg/a2): a gas faster than a2 carries no
    // liquid column (with the record's default a2 = 0.27937 and vsg 10 ft/s the unclamped
    // 1 - vsg/a2 would be -34.8); a slower one holds one.
    SegmentGradientArgs fast = step(0.000005, 10.0);
    fast.a2 = 0.27937;
    const GradientResult dry = MonaGradient(fast);
    EXPECT_DOUBLE_EQ(dry.holdup, 0.0);
    EXPECT_GT(dry.elevation, 0.0);
    SegmentGradientArgs slow = step(0.0005, 0.1);
    slow.a2 = 0.27937;
    const double vsg = 0.1 * (1.0 - 0.0005);
    EXPECT_NEAR(MonaGradient(slow).holdup, 1.0 - vsg / 0.27937, 1e-12);
    // And the quadratic at a liquid velocity just above 0.0001 ft/s is close to that limit.
    SegmentGradientArgs above = step(0.0011, 0.1);
    above.a2 = 0.27937;
    EXPECT_NEAR(MonaGradient(above).holdup, 1.0 - 0.1 * (1.0 - 0.0011) / 0.27937, 0.01);
}

TEST(Mona, ReportsTheBeggsBrillPattern)
{
    // Beggs & Brill (1973) map, revised boundaries: at lambdaL 0.3, L1 = 316 x 0.3^0.302 = 219.6,
    // L2 = 0.0009252 x 0.3^-2.46842 = 0.0182, L3 = 0.1 x 0.3^-1.45155 = 0.575. NFr = vm^2/(32.17 d).
    const double d = 2.441 / 12.0;
    struct Case {
        double froude;
        int32_t pattern;
    } cases[] = {{0.01, kPatternSegregated}, {0.1, kPatternTransition}, {1.0, kPatternSlug}, {300.0, kPatternBubble}};
    for (const Case& c : cases) {
        const double vm = std::sqrt(c.froude * 32.17 * d);
        SegmentGradientArgs s = step(0.3, vm);
        EXPECT_EQ(MonaGradient(s).pattern, c.pattern) << c.froude;
    }
}

}  // namespace
}  // namespace tavik
