// Mukherjee-Brill.
#include "correlations/mukherjee_brill.h"

#include "correlation_invariants.h"
#include "correlations/friction_factor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

// The example data set of Brill & Mukherjee, "Multiphase Flow in Wells", SPE Monograph 17 (1999),
// Example 3.2 (vertical, 6 in, vsL 3.97 and vsg 3.86 ft/s, NLv 11.87, NGv 11.54, NL 0.0118).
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

// Mukherjee & Brill (1985), J. Energy Resources Technology 107:549, on the example data set: the
// annular limit NGvSM = 10^(1.400575 - 2.694 NL + 0.521084 NLv^0.329066) is far above NGv and the
// bubble limit NLvBS = 10^(log NGv + 0.94 + 0.074 - 0.855 + 3.695 NL) = 12.8 lies above NLv, so
// the flow is slug; the uphill fit gives
// HL = exp((-0.380113 + 0.129875 - 0.119788 + 2.343227 NL^2) NGv^0.475686 / NLv^0.288657) = 0.560,
// above lambdaL = 0.507, and the friction is on the slip density.
TEST(MukherjeeBrill, ExampleDataSetIsSlugFlow)
{
    const SegmentGradientArgs s = monographExample();
    const GradientResult r = MukherjeeBrillGradient(s);
    EXPECT_EQ(r.pattern, kPatternSlug);
    EXPECT_NEAR(r.holdup, 0.560, 0.001);
    const double rhos = 47.61 * r.holdup + 5.88 * (1.0 - r.holdup);
    EXPECT_NEAR(r.elevation, rhos / 144.0, 1e-6);
    EXPECT_GT(r.friction, 0.0);
    EXPECT_LT(r.friction, 0.02);
    EXPECT_TRUE(r.converged);
}

TEST(MukherjeeBrill, FlowPatternMap)
{
    // Uphill: annular at a high gas velocity number, bubble at a high liquid one, else slug.
    EXPECT_EQ(MukherjeeBrillFlowPattern(1.0, 500.0, 0.01, 90.0), kMukherjeeAnnular);
    EXPECT_EQ(MukherjeeBrillFlowPattern(50.0, 2.0, 0.01, 90.0), kPatternBubble);
    EXPECT_EQ(MukherjeeBrillFlowPattern(2.0, 10.0, 0.01, 90.0), kPatternSlug);
    // Level and downhill: stratified at low liquid velocity numbers.
    EXPECT_EQ(MukherjeeBrillFlowPattern(0.5, 5.0, 0.01, 0.0), kMukherjeeStratified);
    EXPECT_EQ(MukherjeeBrillFlowPattern(0.5, 5.0, 0.01, -10.0), kMukherjeeStratified);
    // NGv exactly at the annular limit is annular.
    const double nlv = 3.0;
    const double limit = std::pow(10.0, 1.400575 - 2.694 * 0.01 + 0.521084 * std::pow(nlv, 0.329066));
    EXPECT_EQ(MukherjeeBrillFlowPattern(nlv, limit, 0.01, 60.0), kMukherjeeAnnular);
    EXPECT_NE(MukherjeeBrillFlowPattern(nlv, limit * 0.999, 0.01, 60.0), kMukherjeeAnnular);
    // NL above 8 counts as 8.
    EXPECT_EQ(MukherjeeBrillFlowPattern(2.0, 10.0, 12.0, 90.0), MukherjeeBrillFlowPattern(2.0, 10.0, 8.0, 90.0));
}

TEST(MukherjeeBrill, SteepDownhillTestsBubbleBeforeStratified)
{
    // A flow that passes both downhill tests is stratified within 30 degrees of level and bubble
    // beyond.
    const double nl = 0.01;
    for (double thetah : {-20.0, -60.0}) {
        const double s = std::sin(thetah * 3.1416 / 180.0);
        for (double nlv : {0.01, 0.05, 0.2})
            for (double ngv : {0.05, 0.2, 1.0}) {
                const double lognlv = std::log10(nlv);
                const double logngv = std::log10(ngv);
                const bool stratified = nlv
                    <= std::pow(10.0,
                                0.321 - 0.017 * ngv - 4.267 * s - 2.972 * nl - 0.033 * logngv * logngv - 3.925 * s * s);
                const bool bubble =
                    ngv <= std::pow(10.0,
                                    0.431 + 1.132 * s - 3.003 * nl - 1.138 * s * lognlv - 0.429 * s * lognlv * lognlv);
                if (!(stratified && bubble))
                    continue;
                EXPECT_EQ(MukherjeeBrillFlowPattern(nlv, ngv, nl, thetah),
                          thetah >= -30.0 ? kMukherjeeStratified : kPatternBubble)
                    << thetah << " " << nlv << " " << ngv;
            }
    }
}

TEST(MukherjeeBrill, HoldupFits)
{
    // Uphill holds NL to 1 and the holdup to 1; the three coefficient sets of the paper.
    EXPECT_EQ(MukherjeeBrillHoldup(kPatternSlug, 5.0, 5.0, 3.0, 45.0),
              MukherjeeBrillHoldup(kPatternSlug, 5.0, 5.0, 1.0, 45.0));
    EXPECT_LE(MukherjeeBrillHoldup(kPatternSlug, 50.0, 0.01, 1.0, 90.0), 1.0);
    const double s = std::sin(-30.0 * 3.1416 / 180.0);
    const double stratified = std::exp((-1.330282 + 4.808139 * s + 4.171584 * s * s + 56.262268 * 0.0001)
                                       * std::pow(4.0, 0.079951) / std::pow(0.8, 0.504887));
    EXPECT_NEAR(MukherjeeBrillHoldup(kMukherjeeStratified, 0.8, 4.0, 0.01, -30.0), stratified, 1e-12);
    const double other = std::exp((-0.516644 + 0.789805 * s + 0.551627 * s * s + 15.519214 * 0.0001)
                                  * std::pow(4.0, 0.371771) / std::pow(0.8, 0.393952));
    EXPECT_NEAR(MukherjeeBrillHoldup(kPatternSlug, 0.8, 4.0, 0.01, -30.0), other, 1e-12);
}

TEST(MukherjeeBrill, WettedAngleSolvesTheSegmentArea)
{
    // HL = (delta - sin delta) / 2pi: a half-full pipe is wetted over half its wall (delta = pi).
    for (double hl : {0.05, 0.2, 0.5, 0.8, 0.95}) {
        bool converged = false;
        const double delta = stratifiedWettedAngle(hl, converged);
        EXPECT_TRUE(converged) << hl;
        EXPECT_NEAR((delta - std::sin(delta)) / 6.283186, hl, 0.01) << hl;
    }
    bool converged = false;
    EXPECT_NEAR(stratifiedWettedAngle(0.5, converged), 3.1416, 0.01);
}

TEST(MukherjeeBrill, StratifiedFlowIsAGasMomentumBalance)
{
    StepConditions c;
    c.noSlipHoldup = 0.02;
    c.mixtureVelocity = 3.0;
    c.diameterInches = 6.0;
    c.angle = 95.0;  // 5 degrees downhill
    const SegmentGradientArgs s = makeStep(c);
    const GradientResult r = MukherjeeBrillGradient(s);
    ASSERT_EQ(r.pattern, kMukherjeeStratified);
    EXPECT_EQ(r.acceleration, 0.0);
    EXPECT_NEAR(r.elevation, std::sin(-5.0 * 3.1416 / 180.0) * s.gasDensity / 144.0, 1e-12);
    EXPECT_NEAR(r.total, -(r.elevation + r.friction), 1e-15);
    // Through the dispatcher stratified flow has its own code, named by neither table.
    SegmentGradientArgs step = s;
    step.correlation = 102;
    CalcSegmentGradient(step);
    EXPECT_STREQ(step.patternName, "");
    EXPECT_STREQ(step.code, "MkBr");
}

TEST(MukherjeeBrill, AnnularFrictionRatio)
{
    // Annular flow with HL below 0.6 takes the friction ratio fR(HR), HR = lambdaL/HL, of the
    // paper's table (HR 0.01 -> 1.00, 0.2 -> 0.98, 0.3 -> 1.20, 0.4 -> 1.25, 0.5 -> 1.30,
    // 0.7 -> 1.25, 1 -> 1.00, 10 -> 1.00; linear in log10 HR) on the no-slip density.
    StepConditions c;
    c.noSlipHoldup = 0.01;
    c.mixtureVelocity = 150.0;
    c.angle = 0.0;
    const SegmentGradientArgs s = makeStep(c);
    const GradientResult r = MukherjeeBrillGradient(s);
    ASSERT_EQ(r.pattern, kMukherjeeAnnular);
    ASSERT_LT(r.holdup, 0.6);
    const double x[] = {-3.0, -2.0, -0.699, -0.5229, -0.3979, -0.301, -0.1549, 0.0, 1.0};
    const double y[] = {1.0, 1.0, 0.98, 1.2, 1.25, 1.3, 1.25, 1.0, 1.0};
    const double hr = std::log10(0.01 / r.holdup);
    double fr = 1.0;
    for (int i = 0; i < 8; ++i)
        if (hr >= x[i] && hr <= x[i + 1])
            fr = y[i] + (hr - x[i]) / (x[i + 1] - x[i]) * (y[i + 1] - y[i]);
    EXPECT_NE(fr, 1.0);
    const double rhon = s.liquidDensity * 0.01 + s.gasDensity * 0.99;
    const double mun = s.liquidViscosity * 0.01 + s.gasViscosity * 0.99;
    const double fn = frfact(1488.0 * s.diameter * rhon * 150.0 / mun, s.relativeRoughness);
    EXPECT_NEAR(r.friction, fr * fn * 150.0 * 150.0 * rhon / (64.4 * s.diameter) / 144.0, 1e-9 * r.friction);
}

TEST(MukherjeeBrill, KineticTermIsCappedAndTheTotalWritten)
{
    SegmentGradientArgs s = monographExample();
    s.pressure = 0.1;
    const GradientResult r = MukherjeeBrillGradient(s);
    EXPECT_TRUE(r.kineticCap);
    EXPECT_NEAR(r.total, -(r.elevation + r.friction) / 0.05, 1e-9);
    EXPECT_NEAR(r.acceleration, -0.95 * r.total, 1e-9);
}

TEST(MukherjeeBrill, SinglePhaseCutOffsAndNames)
{
    SegmentGradientArgs s = monographExample();
    s.noSlipHoldup = 0.9999;  // exactly the cut-off: two-phase
    EXPECT_NE(MukherjeeBrillGradient(s).pattern, kPatternLiquid);
    s.noSlipHoldup = 0.0001;
    EXPECT_NE(MukherjeeBrillGradient(s).pattern, kPatternGas);
    s.noSlipHoldup = 0.99995;
    EXPECT_EQ(MukherjeeBrillGradient(s).pattern, kPatternLiquid);
    s.noSlipHoldup = 0.00005;
    EXPECT_EQ(MukherjeeBrillGradient(s).pattern, kPatternGas);

    SegmentGradientArgs step = monographExample();
    step.correlation = 6;
    CalcSegmentGradient(step);
    EXPECT_STREQ(step.code, "MKBR");
    EXPECT_NE(step.patternName[0], '\0');
}

}  // namespace
}  // namespace tavik
