// Gray, Modified Gray and Duns-Ros-Gray, with the gas-well terms the dispatcher derives; the
// dispatcher's names and codes of every method here; and a downward segment for each.
#include "correlation_invariants.h"

#include "correlations/aziz.h"
#include "correlations/duns_ros.h"
#include "correlations/duns_ros_gray.h"
#include "correlations/gray.h"
#include "correlations/mona.h"
#include "correlations/orkiszewski.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

SegmentGradientArgs gasWellStep(double pressure = 1000.0)
{
    StepConditions c;
    c.pressure = pressure;
    c.noSlipHoldup = 0.01;
    c.mixtureVelocity = 20.0;
    SegmentGradientArgs s = makeStep(c);
    s.api = 57.0;
    s.gasGravity = 0.7;
    s.temperature = 150.0;
    return s;
}

// The fully rough wall law (von Karman; Moody 1944, Trans. ASME 66:671):
// 1/sqrt(f) = 2 log10(3.7 d/k). Gray's 1.325/(ln(d/k) + 1.309)^2 is the same law written with
// natural logarithms; with no liquid the effective roughness is the pipe's own, so the friction
// gradient is f w^2 / (2 g d A^2 rhog) with rhog read back from the head (HL = 0).
TEST(Gray, DryGasFollowsTheFullyRoughLaw)
{
    for (double rate : {1.0, 5.0, 20.0})
        for (double dInches : {1.995, 2.441, 4.0}) {
            SegmentGradientArgs s = gasWellStep();
            s.diameter = dInches / 12.0;
            s.relativeRoughness = 0.0006 / dInches;
            const GradientResult r = GrayGradient(s, {rate, 0.0, 0.0});
            EXPECT_DOUBLE_EQ(r.holdup, 0.0);
            const double rhoG = r.elevation * 144.0;  // vertical step: sin(phi) = 1
            const double d = s.diameter;
            const double area = 0.78539816 * d * d;
            const double w = 0.7 * 0.0763 * (rate + 1e-5) / 0.0864;  // lbm/s
            const double root = 2.0 * std::log10(3.7 / s.relativeRoughness);
            const double f = 1.0 / (root * root);
            const double expected = f * w * w / (2.0 * 32.17 * d * area * area * rhoG) / 144.0;
            EXPECT_NEAR(r.friction / expected, 1.0, 1e-3) << rate << " MMscf/d in " << dInches << " in";
        }
}

TEST(Gray, CondensateDropsOutOnlyBelowTheDewPoint)
{
    // A 57 API condensate (gamma 0.751) at 150 F: the method's dew-point line gives about
    // 3,650 psia. Above it every barrel stays in the gas (no liquid, HL = 0); below it some
    // condenses and the column holds liquid.
    SegmentGradientArgs s = gasWellStep(10000.0);
    EXPECT_DOUBLE_EQ(GrayGradient(s, {3.0, 50.0, 0.0}).holdup, 0.0);
    s.pressure = 2000.0;
    const GradientResult wet = GrayGradient(s, {3.0, 50.0, 0.0});
    EXPECT_GT(wet.holdup, 0.0);
    EXPECT_LT(wet.holdup, 1.0);
    // Water never vaporises: it holds up liquid at any pressure.
    s.pressure = 10000.0;
    EXPECT_GT(GrayGradient(s, {3.0, 0.0, 20.0}).holdup, 0.0);
}

TEST(Gray, HoldupFallsAsTheGasRateRises)
{
    // Gray's holdup (R + exp(-2.314 (N1 (1 + 205/N2))^B))/(R + 1) falls toward the no-slip
    // liquid fraction R/(R + 1) as the velocity group N1 grows with the gas rate.
    SegmentGradientArgs s = gasWellStep();
    double previous = 1.0;
    for (double rate = 0.2; rate <= 40.0; rate *= 1.5) {
        const double hl = GrayGradient(s, {rate, 10.0, 10.0}).holdup;
        EXPECT_LE(hl, previous) << rate;
        previous = hl;
    }
}

TEST(Gray, NoLengthNoGradient)
{
    SegmentGradientArgs s = gasWellStep();
    s.stepLength = 0.0;
    s.stepTvd = 0.0;
    for (auto method : {+[](const SegmentGradientArgs& a) {
                            return GrayGradient(a, {3.0, 20.0, 20.0});
                        },
                        +[](const SegmentGradientArgs& a) {
                            return ModifiedGrayGradient(a, {3.0, 20.0, 20.0});
                        }}) {
        const GradientResult r = method(s);
        EXPECT_DOUBLE_EQ(r.elevation, 0.0);
        EXPECT_DOUBLE_EQ(r.friction, 0.0);
        EXPECT_DOUBLE_EQ(r.acceleration, 0.0);
        EXPECT_TRUE(r.converged);
    }
}

TEST(Gray, DownhillStepHasNegativeHeadAndNoNegativeAcceleration)
{
    SegmentGradientArgs s = gasWellStep();
    s.stepTvd = -s.stepLength;
    const GradientResult r = GrayGradient(s, {3.0, 20.0, 20.0});
    EXPECT_LT(r.elevation, 0.0);
    EXPECT_GT(r.friction, 0.0);
    EXPECT_GE(r.acceleration, 0.0);
}

TEST(ModifiedGray, GasHeavierThanLiquidStaysFinite)
{
    // A liquid lighter than the gas turns Gray's velocity group negative; the modified form
    // takes the same guards as the unmodified one, so the holdup is the no-slip end and finite.
    SegmentGradientArgs s = gasWellStep(12000.0);
    s.spgw = 0.01;
    for (auto method : {+[](const SegmentGradientArgs& a) {
                            return GrayGradient(a, {3.0, 0.0, 50.0});
                        },
                        +[](const SegmentGradientArgs& a) {
                            return ModifiedGrayGradient(a, {3.0, 0.0, 50.0});
                        }}) {
        const GradientResult r = method(s);
        EXPECT_TRUE(std::isfinite(r.total) && std::isfinite(r.holdup));
        EXPECT_GE(r.holdup, 0.0);
        EXPECT_LE(r.holdup, 1.0);
    }
}

TEST(ModifiedGray, SameAsGrayWhereTheFormsAgree)
{
    // With a positive gas rate and a friction term above 1 the two forms give the same answer.
    const SegmentGradientArgs s = gasWellStep();
    const GradientResult a = GrayGradient(s, {3.0, 20.0, 20.0});
    const GradientResult b = ModifiedGrayGradient(s, {3.0, 20.0, 20.0});
    EXPECT_DOUBLE_EQ(a.holdup, b.holdup);
    EXPECT_DOUBLE_EQ(a.total, b.total);
}

// Duns-Ros-Gray: Gray below NGv = 84 NLv^0.75, no-slip mist from there up.
TEST(DunsRosGray, GrayBelowTheMistBoundaryMistFromIt)
{
    SegmentGradientArgs s = gasWellStep();
    s.liquidVelocityNumber = 1.0;
    const GasWellRates rates{3.0, 20.0, 20.0};
    s.gasVelocityNumber = 83.9;
    const GradientResult gray = DunsRosGrayGradient(s, rates);
    const GradientResult reference = GrayGradient(s, rates);
    EXPECT_DOUBLE_EQ(gray.total, reference.total);
    EXPECT_DOUBLE_EQ(gray.holdup, reference.holdup);

    s.gasVelocityNumber = 84.0;  // exactly on the boundary: mist
    const GradientResult mist = DunsRosGrayGradient(s, rates);
    EXPECT_EQ(mist.pattern, kPatternSegregated);
    EXPECT_DOUBLE_EQ(mist.holdup, s.noSlipHoldup);
    const double rhoNs = 0.99 * s.gasDensity + 0.01 * s.liquidDensity;
    EXPECT_NEAR(mist.elevation, rhoNs / 144.0, 1e-12);
    EXPECT_GT(mist.acceleration, 0.0);
}

TEST(DunsRosGray, KineticTermsOfMistAndGas)
{
    // Mist: Ek = rhons vm vsg / (4636.8 p) held at 0.95 with the flag.
    SegmentGradientArgs mist = gasWellStep(5.0);
    mist.noSlipHoldup = 0.1;
    mist.mixtureVelocity = 100.0;
    mist.liquidVelocityNumber = 1.0;
    mist.gasVelocityNumber = 500.0;
    const GradientResult capped = DunsRosGrayGradient(mist, {3.0, 20.0, 20.0});
    EXPECT_TRUE(capped.kineticCap);
    EXPECT_NEAR(capped.total, -(capped.elevation + capped.friction) / 0.05, 1e-9);

    // All gas: Ek = rhog vsg^2 / (4636.8 p) stands uncapped below 1 and is held at 0.95 from 1.
    // (The fixture gas is 0.00345 lbm/ft3 per psia, so Ek = 7.44e-7 vsg^2 at any pressure.)
    auto gasAt = [](double vsg) {
        StepConditions c;
        c.noSlipHoldup = 0.0;
        c.mixtureVelocity = vsg;
        return DunsRosGrayGradient(makeStep(c), {3.0, 0.0, 0.0});
    };
    const double vsg = 1141.0;
    const GradientResult fast = gasAt(vsg);
    const double ek = 0.00345 * 1000.0 * vsg * vsg / (4636.8 * 1000.0);
    ASSERT_GT(ek, 0.95);
    ASSERT_LT(ek, 1.0);
    EXPECT_FALSE(fast.kineticCap);
    EXPECT_NEAR(-fast.acceleration / fast.total, ek, 1e-12);
    const GradientResult faster = gasAt(1300.0);
    EXPECT_TRUE(faster.kineticCap);
    EXPECT_NEAR(-faster.acceleration / faster.total, 0.95, 1e-12);
}

// Through the dispatcher: codes, the gas-well terms, and the names of the patterns.
TEST(GroupADispatch, CodesAndGasWellOutputs)
{
    ::setenv("TAVIK_ERROR_REPORT", "", 1);
    struct Case {
        int32_t number;
        const char* code;
    } cases[] = {{2, "ORKI"}, {3, "DUNS"}, {4, "AZIZ"}, {7, "GRAY"}, {8, "MONA"}, {9, "MDGR"}, {10, "DNRG"}};
    for (const Case& c : cases) {
        SegmentGradientArgs s = gasWellStep();
        s.correlation = c.number;
        EXPECT_EQ(CalcSegmentGradient(s), GradientStatus::Computed) << c.number;
        EXPECT_STREQ(s.code, c.code);
        EXPECT_TRUE(std::isfinite(s.frictionGradient) && std::isfinite(s.elevationGradient)) << c.number;
    }

    // Gray with an oil-well record: 1000 bbl/d at 400 scf/bbl is 0.4 MMscf/d with 2,000 bbl/MMscf
    // of condensate and 500 of water; the dispatcher reports Re 1e7 and "SEGR".
    SegmentGradientArgs oil = gasWellStep();
    oil.correlation = 7;
    const GradientResult direct = GrayGradient(oil);
    CalcSegmentGradient(oil);
    EXPECT_DOUBLE_EQ(oil.holdup, direct.holdup);
    EXPECT_DOUBLE_EQ(oil.frictionGradient, direct.friction);
    EXPECT_DOUBLE_EQ(oil.reynolds, 1.0e7);
    EXPECT_STREQ(oil.patternName, "SEGR");
    // A dry gas well (no liquid) is reported as "ANNMST".
    SegmentGradientArgs dry = gasWellStep();
    dry.correlation = 9;
    dry.primaryPhase = 1;
    dry.gas = 3000.0;
    dry.liquid = 0.0;
    CalcSegmentGradient(dry);
    EXPECT_STREQ(dry.patternName, "ANNMST");
}

TEST(GroupADispatch, PatternNames)
{
    ::setenv("TAVIK_ERROR_REPORT", "", 1);
    struct Case {
        int32_t number;
        double lambdaL, vm;
        const char* name;
    } cases[] = {
        {2, 1.0, 5.0, "LIQ"},    {2, 0.0, 5.0, "ANNMST"},  {2, 0.9, 2.0, "DISTR"},  // Griffith bubble
        {3, 1.0, 5.0, "LIQ"},    {3, 0.0, 5.0, "ANNMST"},  {4, 1.0, 5.0, "LIQ"},
        {4, 0.0, 5.0, "ANNMST"}, {4, 0.01, 100.0, "SEGR"},  // annular mist
        {8, 0.3, 0.25, "SEGR"},  {8, 0.3, 5.0, "SLUG"},
    };
    for (const Case& c : cases) {
        StepConditions conditions;
        conditions.noSlipHoldup = c.lambdaL;
        conditions.mixtureVelocity = c.vm;
        SegmentGradientArgs s = makeStep(conditions);
        s.correlation = c.number;
        CalcSegmentGradient(s);
        EXPECT_STREQ(s.patternName, c.name) << c.number << " at " << c.lambdaL << ", " << c.vm;
    }
}

// A downward segment (180 degrees from vertical): the head changes sign, the friction does not.
TEST(GroupA, DownwardSegment)
{
    using Method = GradientResult (*)(const SegmentGradientArgs&);
    const Method methods[] = {&OrkiszewskiGradient,
                              &DunsRosGradient,
                              &AzizGradient,
                              &MonaGradient,
                              [](const SegmentGradientArgs& s) { return GrayGradient(s); },
                              [](const SegmentGradientArgs& s) { return DunsRosGrayGradient(s); }};
    for (Method m : methods)
        for (double lambda : {0.05, 0.5, 0.95}) {
            StepConditions c;
            c.noSlipHoldup = lambda;
            c.mixtureVelocity = 5.0;
            const GradientResult up = m(makeStep(c));
            c.angle = 180.0;
            const GradientResult down = m(makeStep(c));
            EXPECT_NEAR(down.elevation, -up.elevation, 1e-6 * std::fabs(up.elevation)) << lambda;
            EXPECT_NEAR(down.friction, up.friction, 1e-9) << lambda;
            EXPECT_LT(down.elevation, 0.0);
        }
}

}  // namespace
}  // namespace tavik
