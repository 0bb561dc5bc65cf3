// The Stoisits mechanistic model (correlation 11) and its helpers.
#include "correlation_invariants.h"

#include "correlations/correlation_dispatch.h"
#include "correlations/fixed_point_acceleration.h"
#include "correlations/friction_factor.h"
#include "correlations/power_law_friction.h"
#include "correlations/stoisits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace tavik {
namespace {

// A 35 API oil with 0.7 gas at 1,000 psia in 2.441 in tubing (the shared step of the checks).
SegmentGradientArgs step(double vsl, double vsg, double angle = 0.0, double diameterInches = 2.441)
{
    StepConditions c;
    c.mixtureVelocity = vsl + vsg;
    c.noSlipHoldup = vsl / (vsl + vsg);
    c.angle = angle;
    c.diameterInches = diameterInches;
    SegmentGradientArgs s = makeStep(c);
    s.correlation = 11;
    return s;
}

struct PatternCase {
    const char* what;
    double vsl, vsg;  // ft/s
    int32_t pattern;
    const char* name;  // as the dispatcher names it
};

// Vertical flow in 2.441 in tubing: Barnea's (1986) map places these well inside each region.
const PatternCase kPatterns[] = {
    {"dispersed bubble: much liquid, fast", 15.0, 1.0, 3, "DISTR"},
    {"slug: moderate rates", 2.0, 3.0, 4, "SLUG"},
    {"annular: fast gas, some liquid", 0.5, 60.0, 5, "SEGR"},
    {"mist: fast gas, a trace of liquid", 0.005, 80.0, 5, "SEGR"},
};

TEST(Stoisits, FlowPatternsAndTheirNames)
{
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.what);
        const SegmentGradientArgs s = step(c.vsl, c.vsg);
        const GradientResult r = DPMECH(s);
        EXPECT_EQ(r.pattern, c.pattern);
        EXPECT_TRUE(r.converged);
        EXPECT_GT(r.friction, 0.0);
        EXPECT_GT(r.elevation, 0.0);
        EXPECT_GE(r.holdup, s.noSlipHoldup * 0.999);  // upward flow: the liquid lags, never leads
        EXPECT_LE(r.holdup, 1.0);
        SegmentGradientArgs dispatched = s;
        CalcSegmentGradient(dispatched);
        EXPECT_STREQ(dispatched.patternName, c.name);
        EXPECT_STREQ(dispatched.code, "STOI");
    }
}

TEST(Stoisits, DispersedBubbleIsTheNoSlipGradient)
{
    const SegmentGradientArgs s = step(15.0, 1.0);
    const GradientResult r = DPMECH(s);
    ASSERT_EQ(r.pattern, 3);
    const double rhon = s.liquidDensity * s.noSlipHoldup + s.gasDensity * (1.0 - s.noSlipHoldup);
    EXPECT_DOUBLE_EQ(r.holdup, s.noSlipHoldup);
    EXPECT_NEAR(r.elevation, rhon * std::cos(0.0) / 144.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.acceleration, 0.0);
    EXPECT_DOUBLE_EQ(r.total, -(r.elevation + r.friction));
    EXPECT_FALSE(r.kineticCap);
}

TEST(Stoisits, MistCarriesItsLiquidInTheCore)
{
    // At this gas velocity Wallis' entrainment is complete: nearly no film, the holdup near the
    // no-slip value, the head near that of the mixture.
    const SegmentGradientArgs s = step(0.005, 80.0);
    const GradientResult r = DPMECH(s);
    ASSERT_EQ(r.pattern, 5);
    EXPECT_LT(r.holdup, 0.01);
    EXPECT_GT(r.friction, r.elevation);
}

TEST(Stoisits, SixtyDegreesFromVerticalTakesTheBeggsBrillHoldup)
{
    // Below 60 degrees the slug-unit model, from 60 on the Beggs-Brill holdup: the two differ.
    const GradientResult mechanistic = DPMECH(step(2.0, 3.0, 59.999));
    const GradientResult empirical = DPMECH(step(2.0, 3.0, 60.0));
    EXPECT_EQ(mechanistic.pattern, 4);
    EXPECT_EQ(empirical.pattern, 4);
    EXPECT_GT(std::fabs(mechanistic.holdup - empirical.holdup), 0.01);
}

TEST(Stoisits, DownwardSegment)
{
    // 30 degrees below the horizontal: the head is negative, the holdup in range.
    const SegmentGradientArgs s = step(2.0, 3.0, 120.0);
    const GradientResult r = DPMECH(s);
    EXPECT_LT(r.elevation, 0.0);
    EXPECT_GT(r.friction, 0.0);
    EXPECT_GT(r.holdup, 0.0);
    EXPECT_LE(r.holdup, 1.0);
    EXPECT_TRUE(std::isfinite(r.total));
}

TEST(Stoisits, EmulsionOptionUsesThePowerLawFriction)
{
    SegmentGradientArgs s = step(3.0, 0.0);  // all liquid: the tail's friction alone
    s.noSlipHoldup = 1.0;
    const GradientResult newtonian = DPMECH(s);
    s.specialPvtOptions = 31;
    s.wcut = 30.0;  // n 1.755, K 0.02188: a thickening emulsion
    const double a1 = s.a1, a2 = s.a2;
    const GradientResult emulsion = DPMECH(s);
    EXPECT_NE(emulsion.friction, newtonian.friction);
    EXPECT_DOUBLE_EQ(emulsion.elevation, newtonian.elevation);
    double n = 0.0, k = 0.0;
    EmulsionRheology(30.0, n, k);
    const PowerLawFrictionResult f =
        PowerLawFriction(s.liquidDensity, s.mixtureVelocity, s.diameter, s.relativeRoughness, n, k);
    EXPECT_NEAR(emulsion.friction, 4.0 * f.fanning * s.liquidDensity * 9.0 / (9273.6 * s.diameter), 1e-12);
    EXPECT_DOUBLE_EQ(emulsion.reynolds, f.reynolds);
    // The rheology stays local: the step's a1 and a2 are as they were.
    EXPECT_EQ(s.a1, a1);
    EXPECT_EQ(s.a2, a2);
}

TEST(Stoisits, EmulsionRheologyTable)
{
    struct Case {
        double cut, n, k;
    } cases[] = {
        {0.0, 1.0, 0.015},      {22.99, 1.0, 0.015},     {23.0, 0.5853, 4.501e-9}, {27.0, 1.17015, 0.01094000225},
        {30.0, 1.755, 0.02188}, {36.0, 2.66, 0.0001186}, {80.0, 2.66, 0.0001186},
    };
    for (const Case& c : cases) {
        double n = 0.0, k = 0.0;
        EmulsionRheology(c.cut, n, k);
        EXPECT_NEAR(n, c.n, 1e-9 + 1e-6 * c.n) << c.cut;
        EXPECT_NEAR(k, c.k, 1e-6 * c.k + 1e-12) << c.cut;
    }
}

TEST(Stoisits, PowerLawFrictionOfANewtonianLiquid)
{
    // n = 1: Metzner-Reed's Re is the ordinary one (K a viscosity in lbm/(ft s)), laminar flow
    // gives 16/Re, and the smooth-pipe turbulent factor is Nikuradse's: Darcy 0.0180 at Re 1e5
    // (Moody 1944, Trans. ASME 66:671, smooth-pipe curve), so Fanning 0.0045.
    const PowerLawFrictionResult laminar = PowerLawFriction(50.0, 0.1, 0.2, 0.0, 1.0, 0.01);
    EXPECT_NEAR(laminar.reynolds, 50.0 * 0.1 * 0.2 / 0.01, 1e-9);
    EXPECT_NEAR(laminar.fanning, 16.0 / 100.0, 1e-12);
    const double k = 50.0 * 10.0 * 0.2 / 1.0e5;
    const PowerLawFrictionResult turbulent = PowerLawFriction(50.0, 10.0, 0.2, 0.0, 1.0, k);
    EXPECT_NEAR(turbulent.reynolds, 1.0e5, 1e-6);
    EXPECT_NEAR(turbulent.fanning, 0.0045, 0.0045 * 0.02);
}

TEST(Stoisits, FilmFractionSolvesBarneasBalance)
{
    // Barnea (1986): the film fraction satisfies F(alphaL) = Y. A search that hands the iterate
    // back as its own image stops at its 0.01 start; the root lies elsewhere.
    struct Case {
        double x2, y;
    } cases[] = {{1.0e-4, 50.0}, {1.0e-3, 100.0}, {1.0e-2, 20.0}, {1.0e-5, 150.0}};
    for (const Case& c : cases) {
        ASSERT_GE(StoisitsFilmBalance(0.24, c.x2), c.y);
        double alpha = 0.0;
        ASSERT_TRUE(StoisitsFilmFraction(c.x2, c.y, alpha));
        EXPECT_GT(alpha, 0.0);
        EXPECT_LT(alpha, 0.24);
        // Within the 0.001 relative tolerance of alphaL, F crosses Y.
        EXPECT_LE(StoisitsFilmBalance(alpha * (1.0 - 0.001), c.x2), c.y) << c.x2;
        EXPECT_GE(StoisitsFilmBalance(alpha * (1.0 + 0.001), c.x2), c.y) << c.x2;
        EXPECT_GT(std::fabs(alpha - 0.01), 0.001) << c.x2;
    }
}

TEST(Stoisits, StepBracketSearchHalvesAtEachReversal)
{
    // Search h with 4 (h - h^2) = 0.19 (h = 0.05): the film search of the annular branch.
    double h = 0.001, step = 0.05;
    int32_t up = 1, down = 1;
    int passes = 0;
    while (std::fabs(4.0 * (h - h * h) - 0.19) >= 1e-6 && passes < 200) {
        StepBracketSearch(h, step, 0.19, 4.0 * (h - h * h), up, down);
        ++passes;
    }
    EXPECT_NEAR(h, 0.05, 1e-6);
    EXPECT_LT(passes, 200);
    EXPECT_LT(step, 1e-5);
    // Equal value and target leave everything as it was.
    double x = 0.3, s = 0.1;
    StepBracketSearch(x, s, 1.0, 1.0, up, down);
    EXPECT_EQ(x, 0.3);
    EXPECT_EQ(s, 0.1);
}

TEST(FixedPointAcceleration, IdentityConvergesOnTheSecondCall)
{
    FixedPointIteration it;
    double x = 0.7;
    AccelerateFixedPoint(x, x, it, 1e-6);
    EXPECT_FALSE(it.converged());
    AccelerateFixedPoint(x, x, it, 1e-6);
    EXPECT_TRUE(it.converged());
    EXPECT_EQ(x, 0.7);
}

TEST(FixedPointAcceleration, SolvesXEqualsCosX)
{
    // The fixed point of cos, 0.7390851332151607 (the Dottie number), which plain substitution
    // reaches to 1e-9 only after about 50 passes.
    FixedPointIteration it;
    double x = 1.0;
    int passes = 0;
    while (!it.converged() && passes < 50) {
        AccelerateFixedPoint(x, std::cos(x), it, 1e-10);
        ++passes;
    }
    EXPECT_TRUE(it.converged());
    EXPECT_LT(passes, 10);
    EXPECT_NEAR(x, 0.7390851332151607, 1e-9);
}

TEST(FixedPointAcceleration, TwoIterationsDoNotDisturbEachOther)
{
    FixedPointIteration a, b;
    double x = 1.0, y = 2.0;
    for (int pass = 0; pass < 20; ++pass) {
        if (!a.converged())
            AccelerateFixedPoint(x, std::cos(x), a, 1e-10);
        if (!b.converged())
            AccelerateFixedPoint(y, 0.5 * (y + 2.0 / y), b, 1e-10);  // sqrt 2
    }
    EXPECT_NEAR(x, 0.7390851332151607, 1e-9);
    EXPECT_NEAR(y, std::sqrt(2.0), 1e-9);
}

}  // namespace
}  // namespace tavik
