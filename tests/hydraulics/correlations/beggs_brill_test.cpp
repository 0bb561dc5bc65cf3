// Beggs-Brill and Minami-Beggs-Brill.
#include "correlations/beggs_brill.h"
#include "correlations/minami_beggs_brill.h"

#include "correlation_invariants.h"
#include "correlations/friction_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace tavik {
namespace {

// The example data set of Brill & Mukherjee, "Multiphase Flow in Wells", SPE Monograph 17 (1999),
// Example 3.2: vsL 3.97 and vsg 3.86 ft/s in 6 in vertical tubing, rhoL 47.61 and rhog 5.88
// lbm/ft3, muL 0.97 and mug 0.016 cp, sigma 8.41 dyn/cm, roughness 0.00006 ft, p 1,700 psia,
// NLv 11.87, NGv 11.54, ND 143.8, NL 0.0118.
SegmentGradientArgs monographExample()
{
    SegmentGradientArgs s;
    s.angle = 0.0;
    s.diameter = 0.5;
    s.relativeRoughness = 0.00006 / 0.5;
    s.pressure = 1700.0;
    s.mixtureVelocity = 3.97 + 3.86;
    s.noSlipHoldup = 3.97 / (3.97 + 3.86);
    s.gasDensity = 5.88;
    s.liquidDensity = 47.61;
    s.gasViscosity = 0.016;
    s.liquidViscosity = 0.97;
    s.liquidVelocityNumber = 11.87;
    s.gasVelocityNumber = 11.54;
    s.diameterNumber = 143.8;
    s.liquidViscosityNumber = 0.0118;
    s.surfaceTension = 8.41;
    return s;
}

// Beggs & Brill (1973), JPT 25(5):607, worked on the example data set with the revised
// boundaries: NFr = vm^2/(32.2 d) = 3.808 lies between L3 = 0.268 and L1 = 257.4, so the flow is
// intermittent; C < 0 gives psi = 1, HL = 0.845 lambdaL^0.5351 / NFr^0.0173 = 0.574;
// y = lambdaL/HL^2 gives S = 0.372, and with fn 0.0155 the friction is 0.00804 psi/ft, the head
// 0.2072 psi/ft and the total 0.2153 psi/ft. (`fluids.two_phase.Beggs_Brill` of C. Bell gives
// 0.215266 psi/ft on the same data; the comparison script checks it.)
TEST(BeggsBrill, MonographExampleIsIntermittent)
{
    const GradientResult r = BeggsBrillGradient(monographExample());
    EXPECT_EQ(r.pattern, kPatternSlug);
    EXPECT_NEAR(r.holdup, 0.574, 0.0005);
    EXPECT_NEAR(r.friction, 0.00804, 0.00005);
    EXPECT_NEAR(r.elevation, 0.2072, 0.0001);
    EXPECT_NEAR(-r.total, 0.21526, 0.0001);
    EXPECT_TRUE(r.converged);
    const double re = 1488.0 * (47.61 * 0.507 + 5.88 * 0.493) * 7.83 * 0.5 / (0.97 * 0.507 + 0.016 * 0.493);
    EXPECT_NEAR(r.reynolds, re, 0.002 * re);
}

// A step at a chosen Froude number NFr = vm^2 / (32.2 d) with d = 0.2 ft.
SegmentGradientArgs atFroude(double lambdaL, double froude, double angle = 90.0)
{
    StepConditions c;
    c.noSlipHoldup = lambdaL;
    c.mixtureVelocity = std::sqrt(froude * 32.2 * 0.2);
    c.diameterInches = 2.4;
    c.angle = angle;
    return makeStep(c);
}

double l2(double lambdaL) { return 0.0009252 * std::pow(lambdaL, -2.46842); }
double l3(double lambdaL) { return 0.1 * std::pow(lambdaL, -1.45155); }

TEST(BeggsBrill, PatternBoundaries)
{
    const double lambdaL = 0.2;
    struct Case {
        double froude;
        int pattern;
    };
    const Case cases[] = {
        {0.5 * l2(lambdaL), kPatternSegregated},
        {l2(lambdaL), kPatternTransition},  // NFr exactly L2 starts the transition
        {0.5 * (l2(lambdaL) + l3(lambdaL)), kPatternTransition},
        {l3(lambdaL), kPatternSlug},  // exactly L3 is intermittent
        {100.0, kPatternSlug},
        {316.0 * std::pow(lambdaL, 0.302), kPatternBubble},  // exactly L1 (lambdaL <= 0.4) is distributed
    };
    for (const Case& c : cases) {
        const GradientResult r = BeggsBrillGradient(atFroude(lambdaL, c.froude));
        EXPECT_EQ(r.pattern, c.pattern) << c.froude;
    }
    // Above lambdaL 0.4 the distributed limit is L4 = 0.5 lambdaL^-6.738.
    EXPECT_EQ(BeggsBrillGradient(atFroude(0.5, 40.0)).pattern, kPatternSlug);
    EXPECT_EQ(BeggsBrillGradient(atFroude(0.5, 0.5 * std::pow(0.5, -6.738))).pattern, kPatternBubble);
}

TEST(BeggsBrill, SinglePhaseCutOffs)
{
    // lambdaL exactly 0.99 and exactly 0.01 are two-phase; beyond them one phase at no slip.
    EXPECT_NE(BeggsBrillGradient(atFroude(0.99, 1.0, 0.0)).pattern, kPatternLiquid);
    EXPECT_NE(BeggsBrillGradient(atFroude(0.01, 1.0, 0.0)).pattern, kPatternGas);
    const GradientResult liquid = BeggsBrillGradient(atFroude(0.995, 1.0, 0.0));
    EXPECT_EQ(liquid.pattern, kPatternLiquid);
    EXPECT_DOUBLE_EQ(liquid.holdup, 0.995);
    const GradientResult gas = BeggsBrillGradient(atFroude(0.005, 1.0, 0.0));
    EXPECT_EQ(gas.pattern, kPatternGas);
    EXPECT_DOUBLE_EQ(gas.holdup, 0.005);
}

TEST(BeggsBrill, TransitionBlendsSegregatedAndIntermittent)
{
    const double lambdaL = 0.2;
    const double froude = 0.25 * l2(lambdaL) + 0.75 * l3(lambdaL);
    const double a = (l3(lambdaL) - froude) / (l3(lambdaL) - l2(lambdaL));
    const double segregated = 0.98 * std::pow(lambdaL, 0.4846) / std::pow(froude, 0.0868);
    const double intermittent = 0.845 * std::pow(lambdaL, 0.5351) / std::pow(froude, 0.0173);
    const GradientResult r = BeggsBrillGradient(atFroude(lambdaL, froude));  // level: no correction
    EXPECT_EQ(r.pattern, kPatternTransition);
    EXPECT_NEAR(r.holdup, a * segregated + (1.0 - a) * intermittent, 1e-12);
}

TEST(BeggsBrill, InclinationCorrection)
{
    // Uphill segregated flow at 45 degrees: C = (1 - lambdaL) ln(0.011 lambdaL^-3.768 NLv^3.539
    // NFr^-1.614), psi = 1 + C (sin 1.8t - 0.333 sin^3 1.8t).
    const double lambdaL = 0.2;
    const double froude = 0.5 * l2(lambdaL);
    const SegmentGradientArgs up = atFroude(lambdaL, froude, 45.0);
    const double horizontal = 0.98 * std::pow(lambdaL, 0.4846) / std::pow(froude, 0.0868);
    const double c = std::max(0.0,
                              0.8
                                  * std::log(0.011 * std::pow(lambdaL, -3.768)
                                             * std::pow(up.liquidVelocityNumber, 3.539) * std::pow(froude, -1.614)));
    const double s = std::sin(1.8 * 45.0 * 3.1416 / 180.0);
    const double expected = std::min(1.0, horizontal * (1.0 + c * (s - 0.333 * s * s * s)));
    EXPECT_NEAR(BeggsBrillGradient(up).holdup, expected, 1e-12);

    // The holdup-correction switch: 0.918 uphill, 0.541 downhill, nothing on a level pipe.
    SegmentGradientArgs corrected = up;
    corrected.holdupCorrection = 1;
    EXPECT_NEAR(BeggsBrillGradient(corrected).holdup, 0.918 * BeggsBrillGradient(up).holdup, 1e-12);
    SegmentGradientArgs down = atFroude(lambdaL, froude, 135.0);
    SegmentGradientArgs downCorrected = down;
    downCorrected.holdupCorrection = 1;
    EXPECT_NEAR(BeggsBrillGradient(downCorrected).holdup, 0.541 * BeggsBrillGradient(down).holdup, 1e-12);
    SegmentGradientArgs level = atFroude(lambdaL, froude, 90.0);
    SegmentGradientArgs levelCorrected = level;
    levelCorrected.holdupCorrection = 1;
    EXPECT_DOUBLE_EQ(BeggsBrillGradient(levelCorrected).holdup, BeggsBrillGradient(level).holdup);
}

TEST(BeggsBrill, SlowLevelFlowHoldsNoMoreThanThePipe)
{
    // a lambdaL^b / NFr^c passes 1 at low Froude numbers.
    const GradientResult r = BeggsBrillGradient(atFroude(0.5, 1e-4));
    EXPECT_LE(r.holdup, 1.0);
    EXPECT_DOUBLE_EQ(r.holdup, 1.0);
}

TEST(BeggsBrill, DownhillHoldupOfZeroBecomesTinyAndTheFrictionStaysFinite)
{
    // 50 degrees downhill, little liquid, slow: C is large, psi = 1 + C (sin 1.8t - 0.333 sin^3
    // 1.8t) falls below 0 and is held at 0, so HL would be 0; it becomes 1e-5 and the friction
    // ratio y = lambdaL / HL^2 stays finite.
    const GradientResult r = BeggsBrillGradient(atFroude(0.02, 0.01, 140.0));
    EXPECT_EQ(r.pattern, kPatternSegregated);
    EXPECT_DOUBLE_EQ(r.holdup, 1e-5);
    EXPECT_TRUE(std::isfinite(r.friction));
    EXPECT_GT(r.friction, 0.0);
    EXPECT_LT(r.elevation, 0.0);
}

TEST(BeggsBrill, DispatchNamesThePipelinePatterns)
{
    struct Case {
        double lambdaL, froude;
        const char* name;
    };
    const Case cases[] = {
        {0.2, 1e-4, "SEGR"},   {0.2, 0.5, "TRANS"}, {0.2, 50.0, "SLUG"},
        {0.2, 400.0, "DISTR"}, {1.0, 1.0, "LIQ"},   {0.0, 1.0, "ANNMST"},
    };
    for (int32_t number : {5, 101})
        for (const Case& c : cases) {
            SegmentGradientArgs s = atFroude(c.lambdaL, c.froude);
            s.correlation = number;
            CalcSegmentGradient(s);
            EXPECT_STREQ(s.patternName, c.name) << number << " " << c.froude;
            EXPECT_STREQ(s.code, number == 5 ? "BGBR" : "BgBr");
        }
}

// Minami & Brill (1987), SPE Production Engineering 2(1):36: on an exactly level pipe the
// holdup is theirs, in place of the Beggs-Brill horizontal holdup.
TEST(MinamiBeggsBrill, LevelPipeTakesTheMinamiBrillHoldup)
{
    const SegmentGradientArgs level = atFroude(0.2, 0.5 * l2(0.2), 90.0);
    bool noSlip = false;
    const double minami = minamiBrillHoldup(level, noSlip);
    ASSERT_FALSE(noSlip);
    EXPECT_DOUBLE_EQ(MinamiBeggsBrillGradient(level).holdup, minami);
    EXPECT_NE(MinamiBeggsBrillGradient(level).holdup, BeggsBrillGradient(level).holdup);
    // 89.999 degrees is inclined: the Beggs-Brill holdup with its correction.
    SegmentGradientArgs inclined = level;
    inclined.angle = 89.999;
    EXPECT_DOUBLE_EQ(MinamiBeggsBrillGradient(inclined).holdup, BeggsBrillGradient(inclined).holdup);
}

TEST(MinamiBeggsBrill, HoldupForms)
{
    // X = lambdaL^0.8945 ND^0.0796 / NLv^0.4076 picks the form.
    SegmentGradientArgs s = atFroude(0.2, 0.01, 90.0);
    auto x = [](const SegmentGradientArgs& a) {
        return std::pow(a.noSlipHoldup, 0.8945) * std::pow(a.diameterNumber, 0.0796)
            / std::pow(a.liquidVelocityNumber, 0.4076);
    };
    // Choose NLv so that X is exactly 0.15: the polynomial.
    s.liquidVelocityNumber = std::pow(std::pow(0.2, 0.8945) * std::pow(s.diameterNumber, 0.0796) / 0.15, 1.0 / 0.4076);
    ASSERT_NEAR(x(s), 0.15, 1e-12);
    bool noSlip = false;
    const double xs = x(s);
    EXPECT_NEAR(minamiBrillHoldup(s, noSlip), 65.22 * std::pow(xs, 4) - 11.497 * xs * xs + 3.698 * xs - 0.00952, 1e-12);
    EXPECT_FALSE(noSlip);
    // X below 0.0026: no slip.
    s.liquidVelocityNumber = 1e9;
    EXPECT_DOUBLE_EQ(minamiBrillHoldup(s, noSlip), 0.2);
    EXPECT_TRUE(noSlip);
    // X above 0.15: the exponential form in phi.
    s.liquidVelocityNumber = 0.5;
    ASSERT_GT(x(s), 0.15);
    const double phi = 1.84 * std::pow(0.5, 0.575) * std::pow(s.pressure / 14.7, 0.05)
        * std::pow(s.liquidViscosityNumber, 0.1) / (s.gasVelocityNumber * std::pow(s.diameterNumber, 0.0277));
    ASSERT_GE(phi, 1e-4);
    EXPECT_NEAR(minamiBrillHoldup(s, noSlip), 1.0 - std::exp(-std::pow((std::log(phi) + 9.21) / 8.7115, 4.3374)),
                1e-12);
    // phi below 1e-4: no slip.
    const double ngvAtPhi = s.gasVelocityNumber;
    s.gasVelocityNumber = 1e9;
    EXPECT_DOUBLE_EQ(minamiBrillHoldup(s, noSlip), 0.2);
    EXPECT_TRUE(noSlip);
    // phi exactly 1e-4 takes the exponential form, whose base ln phi + 9.21 is still negative
    // there (ln 1e-4 = -9.2103): no slip, not a power of a negative number.
    s.gasVelocityNumber = ngvAtPhi * phi / 1e-4;
    const double atLimit = minamiBrillHoldup(s, noSlip);
    EXPECT_TRUE(std::isfinite(atLimit));
    EXPECT_DOUBLE_EQ(atLimit, 0.2);
}

TEST(MinamiBeggsBrill, HoldupCurvesRiseMonotonically)
{
    // The polynomial runs from about 0 at X 0.0026 to 0.32 at X 0.15, and the exponential form
    // rises with phi from 0 at phi 1e-4 towards 1.
    double previous = -1.0;
    for (double x = 0.0026; x <= 0.15; x += 0.0005) {
        const double hl = 65.22 * std::pow(x, 4) - 11.497 * x * x + 3.698 * x - 0.00952;
        EXPECT_GT(hl, previous) << x;
        previous = hl;
    }
    EXPECT_NEAR(previous, 0.32, 0.005);
    previous = -1.0;
    for (double lnPhi = -9.21; lnPhi < std::log(1e4); lnPhi += 0.25) {
        const double hl = 1.0 - std::exp(-std::pow((lnPhi + 9.21) / 8.7115, 4.3374));
        EXPECT_GE(hl, previous);
        EXPECT_LE(hl, 1.0);
        previous = hl;
    }
}

TEST(MinamiBeggsBrill, NarrowerSinglePhaseCutOffsAndTheSecondForm)
{
    const SegmentGradientArgs wet = atFroude(0.005, 10.0, 60.0);
    EXPECT_EQ(BeggsBrillGradient(wet).pattern, kPatternGas);
    EXPECT_NE(MinamiBeggsBrillGradient(wet).pattern, kPatternGas);
    EXPECT_EQ(MinamiBeggsBrillGradient(atFroude(0.999995, 1.0, 60.0)).pattern, kPatternLiquid);
    EXPECT_NE(MinamiBeggsBrillGradient(atFroude(0.99999, 1.0, 60.0)).pattern, kPatternLiquid);
    EXPECT_NE(MinamiBeggsBrillGradient(atFroude(1e-5, 1.0, 60.0)).pattern, kPatternGas);

    // 104 and 105 give the same answers; 105 has no code.
    SegmentGradientArgs a = atFroude(0.2, 0.5, 90.0);
    SegmentGradientArgs b = a;
    a.correlation = 104;
    b.correlation = 105;
    CalcSegmentGradient(a);
    CalcSegmentGradient(b);
    EXPECT_EQ(a.holdup, b.holdup);
    EXPECT_EQ(a.frictionGradient, b.frictionGradient);
    EXPECT_EQ(a.elevationGradient, b.elevationGradient);
    EXPECT_STREQ(a.patternName, b.patternName);
    EXPECT_STREQ(a.code, "MnBB");
    EXPECT_STREQ(b.code, "");
}

}  // namespace
}  // namespace tavik
