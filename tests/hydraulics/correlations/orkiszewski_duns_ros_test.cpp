// Orkiszewski and Duns-Ros: flow regions, their boundaries, the shared mist and transition,
// and the digitised charts.
#include "correlation_invariants.h"

#include "correlations/duns_ros.h"
#include "correlations/duns_ros_charts.h"
#include "correlations/duns_ros_regions.h"
#include "correlations/friction_factor.h"
#include "correlations/orkiszewski.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

// A two-phase step whose velocity numbers are set directly (the step's other values stay those
// of the shared fixture fluid).
SegmentGradientArgs stepWithNumbers(double nlv, double ngv, double lambdaL = 0.2, double vm = 20.0)
{
    StepConditions c;
    c.noSlipHoldup = lambdaL;
    c.mixtureVelocity = vm;
    SegmentGradientArgs s = makeStep(c);
    s.liquidVelocityNumber = nlv;
    s.gasVelocityNumber = ngv;
    return s;
}

double orkiszewskiSlugLimit(double nlv) { return 50.0 + 36.0 * nlv; }
double mistLimit(double nlv) { return 75.0 + 84.0 * std::pow(nlv, 0.75); }

// Orkiszewski (1967, JPT 19(6):829): bubble below the Griffith boundary, slug below
// LS = 50 + 36 NLv, transition from LS to LM = 75 + 84 NLv^0.75 inclusive, mist above.
TEST(Orkiszewski, RegionsByGasVelocityNumber)
{
    const double nlv = 2.0;
    const double ls = orkiszewskiSlugLimit(nlv);
    const double lm = mistLimit(nlv);
    struct Case {
        double ngv;
        int32_t pattern;
        const char* name;  // the dispatcher's name of the code
    } cases[] = {
        {0.5 * ls, kPatternSlug, "SLUG"},
        {ls, kPatternTransition, "TRANS"},
        {0.5 * (ls + lm), kPatternTransition, "TRANS"},
        {lm, kPatternTransition, "TRANS"},
        {1.01 * lm, kPatternSegregated, "SEGR"},
    };
    for (const Case& c : cases) {
        const GradientResult r = OrkiszewskiGradient(stepWithNumbers(nlv, c.ngv));
        EXPECT_EQ(r.pattern, c.pattern) << c.ngv;
        EXPECT_STREQ(flowPatternName(r.pattern), c.name) << c.ngv;
        EXPECT_TRUE(r.converged) << c.ngv;
    }
}

TEST(Orkiszewski, SinglePhaseCutOffsAreStrict)
{
    StepConditions c;
    c.noSlipHoldup = 0.99999;
    EXPECT_NE(OrkiszewskiGradient(makeStep(c)).pattern, kPatternLiquid);
    c.noSlipHoldup = 0.999991;
    EXPECT_EQ(OrkiszewskiGradient(makeStep(c)).pattern, kPatternLiquid);
    c.noSlipHoldup = 1e-5;
    EXPECT_NE(OrkiszewskiGradient(makeStep(c)).pattern, kPatternGas);
    c.noSlipHoldup = 0.99e-5;
    EXPECT_EQ(OrkiszewskiGradient(makeStep(c)).pattern, kPatternGas);
}

TEST(Orkiszewski, GriffithBubbleFlowAtLowGasFraction)
{
    // LB = 1.071 - 0.2218 vm^2/d: 1.071 - 0.2218 * 4 / 0.2034 = 0.707 at vm 2 ft/s in 2.441 in
    // tubing, so a gas fraction of 0.1 is bubble flow with HL at least lambdaL.
    StepConditions c;
    c.noSlipHoldup = 0.9;
    c.mixtureVelocity = 2.0;
    const GradientResult r = OrkiszewskiGradient(makeStep(c));
    EXPECT_EQ(r.pattern, kPatternBubble);
    EXPECT_GE(r.holdup, 0.9);
    EXPECT_LE(r.holdup, 1.0);
    EXPECT_DOUBLE_EQ(r.acceleration, 0.0);
    EXPECT_GT(r.reynolds, 0.0);
}

// The blend is continuous at both ends: at LS it is the slug answer, at LM the mist answer.
TEST(OrkiszewskiAndDunsRos, TransitionMeetsSlugAndMistAtItsEnds)
{
    using Method = GradientResult (*)(const SegmentGradientArgs&);
    struct Case {
        Method method;
        double slugSideLimit;  // the last NGv of slug flow
    };
    const double nlv = 2.0;
    const Case cases[] = {{&OrkiszewskiGradient, orkiszewskiSlugLimit(nlv)},
                          {&DunsRosGradient, orkiszewskiSlugLimit(nlv)}};
    const double lm = mistLimit(nlv);
    for (const Case& c : cases) {
        // Duns-Ros' slug region ends at LS inclusive, Orkiszewski's just below it.
        const GradientResult slug = c.method(stepWithNumbers(nlv, c.slugSideLimit * (1.0 - 1e-12)));
        const GradientResult start = c.method(stepWithNumbers(nlv, c.slugSideLimit * (1.0 + 1e-12)));
        EXPECT_EQ(start.pattern, kPatternTransition);
        EXPECT_NEAR(start.friction, slug.friction, 1e-9);
        EXPECT_NEAR(start.elevation, slug.elevation, 1e-9);
        EXPECT_NEAR(start.total, slug.total, 1e-9);

        const GradientResult end = c.method(stepWithNumbers(nlv, lm));
        const GradientResult mist = c.method(stepWithNumbers(nlv, lm * (1.0 + 1e-12)));
        EXPECT_EQ(end.pattern, kPatternTransition);
        EXPECT_EQ(mist.pattern, kPatternSegregated);
        EXPECT_NEAR(end.friction, mist.friction, 1e-9);
        EXPECT_NEAR(end.elevation, mist.elevation, 1e-9);
        EXPECT_NEAR(end.total, mist.total, 1e-9);
    }
}

TEST(OrkiszewskiAndDunsRos, ShareTheMistRegion)
{
    const SegmentGradientArgs s = stepWithNumbers(2.0, 2.0 * mistLimit(2.0));
    const GradientResult a = OrkiszewskiGradient(s);
    const GradientResult b = DunsRosGradient(s);
    EXPECT_EQ(a.pattern, kPatternSegregated);
    EXPECT_DOUBLE_EQ(a.friction, b.friction);
    EXPECT_DOUBLE_EQ(a.elevation, b.elevation);
    EXPECT_DOUBLE_EQ(a.holdup, s.noSlipHoldup);  // mist carries the liquid at no slip
    EXPECT_GT(a.acceleration, 0.0);              // only mist carries a kinetic term
}

TEST(DunsRosMist, ASmoothPipeStartsTheFilmAtOneInAHundredThousand)
{
    SegmentGradientArgs smooth = stepWithNumbers(2.0, 400.0);
    smooth.relativeRoughness = 0.0;
    SegmentGradientArgs start = smooth;
    start.relativeRoughness = 1e-5;
    const GradientResult a = dunsRosMistGradient(smooth, 0.0);
    const GradientResult b = dunsRosMistGradient(start, 0.0);
    EXPECT_DOUBLE_EQ(a.friction, b.friction);
    EXPECT_DOUBLE_EQ(a.total, b.total);
}

TEST(DunsRosMist, CoreVelocityFloor)
{
    // A core velocity of 1e-6 ft/s is raised to 1e-4 ft/s after the first update, so the
    // Reynolds number is the floor's.
    StepConditions c;
    c.noSlipHoldup = 0.99;
    c.mixtureVelocity = 1e-4;
    const SegmentGradientArgs s = makeStep(c);
    const GradientResult floored = dunsRosMistGradient(s, 0.0001);
    EXPECT_NEAR(floored.reynolds, 1488.0 * s.gasDensity * 0.0001 * s.diameter / s.gasViscosity, 1e-12);
    EXPECT_GT(floored.friction, dunsRosMistGradient(s, 0.0).friction);
}

TEST(DunsRosMist, FilmFrictionFromFivePercentUp)
{
    // Duns & Ros' rough-film law from e = 0.05 up, the Moody factor below; the two meet within
    // 3 % at 0.05 (the fully rough Moody factor there is 1/3.74^2 = 0.0715).
    const double e = 0.05;
    const double rough = 4.0 * std::log10(0.27 * e);
    EXPECT_DOUBLE_EQ(mistFilmFriction(1e6, e), 4.0 * (1.0 / (rough * rough) + 0.067 * std::pow(e, 1.73)));
    EXPECT_NEAR(mistFilmFriction(1e6, e) / (1.0 / (3.74 * 3.74)), 1.0, 0.03);
    EXPECT_DOUBLE_EQ(mistFilmFriction(1e6, 0.0499), frfact(1e6, 0.0499));
}

// Duns & Ros (1963): bubble up to LB = L1 + L2 NLv inclusive, slug up to LS inclusive,
// transition up to LM inclusive, mist above.
TEST(DunsRos, RegionsByGasVelocityNumber)
{
    const double nlv = 2.0;
    SegmentGradientArgs probe = stepWithNumbers(nlv, 1.0);
    const double lb = dunsRosL1(probe.diameterNumber) + dunsRosL2(probe.diameterNumber) * nlv;
    const double ls = orkiszewskiSlugLimit(nlv);
    const double lm = mistLimit(nlv);
    struct Case {
        double ngv;
        int32_t pattern;
    } cases[] = {
        {0.5 * lb, kPatternBubble},      {lb, kPatternBubble},     {1.01 * lb, kPatternSlug},       {ls, kPatternSlug},
        {1.01 * ls, kPatternTransition}, {lm, kPatternTransition}, {1.01 * lm, kPatternSegregated},
    };
    for (const Case& c : cases) {
        const GradientResult r = DunsRosGradient(stepWithNumbers(nlv, c.ngv));
        EXPECT_EQ(r.pattern, c.pattern) << c.ngv;
        EXPECT_GE(r.holdup, probe.noSlipHoldup) << c.ngv;
        EXPECT_LE(r.holdup, 1.0) << c.ngv;
    }
}

TEST(DunsRos, SlipHoldupSolvesTheSlipLaw)
{
    // HL is the root of vs = vsg/(1 - HL) - vsL/HL, with vs = S / (1.938 (rhoL/sigma)^0.25):
    // recover S from the holdup and compare with the slug-region formula at the chart values.
    const SegmentGradientArgs s = stepWithNumbers(1.0, 30.0, 0.3, 6.0);
    const GradientResult r = DunsRosGradient(s);
    ASSERT_EQ(r.pattern, kPatternSlug);
    const double vsl = 0.3 * 6.0, vsg = 6.0 - vsl;
    const double vs = vsg / (1.0 - r.holdup) - vsl / r.holdup;
    const double nl = s.liquidViscosityNumber;
    const double f6 = 0.029 * s.diameterNumber + dunsRosFactor(DunsRosFactor::F6, nl);
    const double d7 = 1.0 + dunsRosFactor(DunsRosFactor::F7, nl) * 1.0;
    const double slip = (1.0 + dunsRosFactor(DunsRosFactor::F5, nl)) * (std::pow(30.0, 0.982) + f6) / (d7 * d7);
    EXPECT_NEAR(vs, slip / (1.938 * std::pow(s.liquidDensity / s.surfaceTension, 0.25)), 1e-9);
}

TEST(DunsRos, NoSlipWhenTheSlipFactorIsNotPositive)
{
    // Bubble flow at NGv = LB with NL 0.02 (F1 1.3, F2 0.27, F3 1.9, F4 36) and NLv 0.05:
    // S = F1 + F2 NLv + (F3 - F4/ND) (NGv/(1 + NLv))^2. At ND 100 the slip factor is positive
    // and the holdup exceeds lambdaL; at ND 10 (below the chart: L1 2.0, L2 0.55)
    // F3 - F4/ND = -1.7 and S = -5.0, which has no slip velocity: HL = lambdaL.
    SegmentGradientArgs s = stepWithNumbers(0.05, 0.0, 0.4, 2.0);
    s.liquidViscosityNumber = 0.02;
    s.diameterNumber = 100.0;
    s.gasVelocityNumber = dunsRosL1(100.0) + dunsRosL2(100.0) * 0.05;
    const GradientResult slip = DunsRosGradient(s);
    EXPECT_EQ(slip.pattern, kPatternBubble);
    EXPECT_GT(slip.holdup, 0.4);
    s.diameterNumber = 10.0;
    s.gasVelocityNumber = 2.0 + 0.55 * 0.05;
    const GradientResult noSlip = DunsRosGradient(s);
    EXPECT_EQ(noSlip.pattern, kPatternBubble);
    EXPECT_DOUBLE_EQ(noSlip.holdup, 0.4);
    EXPECT_TRUE(std::isfinite(noSlip.total));
}

// The digitised Duns-Ros charts read their end values outside their range.
TEST(DunsRosCharts, EndValuesOutsideTheirRange)
{
    EXPECT_DOUBLE_EQ(dunsRosL1(500.0), 1.0);
    EXPECT_DOUBLE_EQ(dunsRosL2(500.0), 1.1);
    EXPECT_DOUBLE_EQ(dunsRosL1(5.0), 2.0);
    EXPECT_NEAR(dunsRosFactor(DunsRosFactor::F1, 0.001), 1.25, 1e-12);
    EXPECT_NEAR(dunsRosFactor(DunsRosFactor::F4, 0.001), -5.0, 1e-12);
    EXPECT_NEAR(dunsRosFactor(DunsRosFactor::F7, 10.0), 0.024, 1e-12);
    EXPECT_NEAR(dunsRosF2(1e-5), 1.0, 1e-12);
    EXPECT_NEAR(dunsRosF2(1e4), 0.208, 1e-12);
}

// The digitised points of the curves that are monotone in the published figures keep their
// order. (Between the points the three-point Lagrange reading may overshoot a flat stretch by a
// few parts in ten thousand, as on L2 between ND 70 and 80; the points themselves are the data.)
TEST(DunsRosCharts, PublishedMonotoneCurvesKeepTheirOrder)
{
    const double nlPoints[] = {0.003, 0.005, 0.007, 0.01, 0.015, 0.02, 0.03, 0.05, 0.08, 0.1, 0.15, 0.3, 0.5, 0.8, 1.5};
    const double ndPoints[] = {20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 100.0, 150.0, 200.0};
    struct Curve {
        const char* name;
        double (*value)(double);
        bool overNl;
        int sense;  // +1 rising, -1 falling (never strictly against it)
    } curves[] = {
        {"F3", [](double nl) { return dunsRosFactor(DunsRosFactor::F3, nl); }, true, +1},
        {"F4", [](double nl) { return dunsRosFactor(DunsRosFactor::F4, nl); }, true, +1},
        {"F7", [](double nl) { return dunsRosFactor(DunsRosFactor::F7, nl); }, true, -1},
        {"L1", &dunsRosL1, false, -1},
        {"L2", &dunsRosL2, false, +1},
    };
    for (const Curve& c : curves) {
        const double* xs = c.overNl ? nlPoints : ndPoints;
        const int n = c.overNl ? 15 : 11;
        for (int i = 1; i < n; ++i)
            EXPECT_GE(c.sense * (c.value(xs[i]) - c.value(xs[i - 1])), -1e-12) << c.name << " at " << xs[i];
    }
}

TEST(GriffithWallisChart, PointsAndTheirOrder)
{
    // The chart's own points: C falls with the bubble Reynolds number and rises with the liquid
    // Reynolds number (Griffith & Wallis 1961, J. Heat Transfer 83:307).
    EXPECT_NEAR(griffithWallisCoefficient(3000.0, 2900.0), 1.5, 1e-12);
    EXPECT_NEAR(griffithWallisCoefficient(8000.0, 6000.0), 1.165, 1e-12);
    EXPECT_NEAR(griffithWallisCoefficient(5000.0, 0.0), 1.0, 1e-12);
    const double bubbleRe[] = {3000.0, 4000.0, 5000.0, 6000.0, 8000.0};
    const double liquidRe[] = {0.0, 2900.0, 6000.0};
    for (double l : liquidRe)
        for (int i = 1; i < 5; ++i)
            EXPECT_LE(griffithWallisCoefficient(bubbleRe[i], l), griffithWallisCoefficient(bubbleRe[i - 1], l));
    for (double b : bubbleRe)
        for (int i = 1; i < 3; ++i)
            EXPECT_GE(griffithWallisCoefficient(b, liquidRe[i]), griffithWallisCoefficient(b, liquidRe[i - 1]));
    // Beyond the chart the end rows and columns hold.
    EXPECT_NEAR(griffithWallisCoefficient(20000.0, 9000.0), 1.165, 1e-12);
}

}  // namespace
}  // namespace tavik
