// The Ansari mechanistic model (correlation 14).
#include "correlation_invariants.h"

#include "correlations/ansari.h"
#include "correlations/ansari_models.h"
#include "correlations/correlation_dispatch.h"
#include "correlations/friction_factor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

SegmentGradientArgs step(double vsl, double vsg, double angle = 0.0)
{
    StepConditions c;
    c.mixtureVelocity = vsl + vsg;
    c.noSlipHoldup = vsl / (vsl + vsg);
    c.angle = angle;
    SegmentGradientArgs s = makeStep(c);
    s.correlation = 14;
    return s;
}

// A water-air-like fluid in SI for the flow-pattern map: 0.0624 m (2.441 in) vertical tubing.
ansari::Fluid siFluid(double vsl, double vsg)
{
    ansari::Fluid f;
    f.theta = 3.1416 / 2.0;
    f.d = 0.062;
    f.roughness = 1e-4;
    f.p = 7.0e6;
    f.vsl = vsl;
    f.vsg = vsg;
    f.rhoL = 800.0;
    f.rhoG = 60.0;
    f.muL = 2.0e-3;
    f.muG = 1.5e-5;
    f.sigma = 0.02;
    return f;
}

struct PatternCase {
    const char* what;
    double vsl, vsg;   // ft/s
    int32_t pattern;   // the model's own code
    const char* name;  // as the dispatcher names it (bubble shows as "SLUG", dispersed bubble as "LIQ")
};

const PatternCase kPatterns[] = {
    {"bubble: slow liquid, little gas", 0.3, 0.1, 3, "SLUG"},
    {"dispersed bubble: fast liquid", 15.0, 1.0, 5, "LIQ"},
    {"slug: moderate rates", 2.0, 3.0, 4, "SLUG"},
    {"annular: fast gas, some liquid", 0.5, 60.0, 6, "ANNMST"},
    {"mist: fast gas, a trace of liquid", 0.005, 80.0, 6, "ANNMST"},
};

TEST(Ansari, FlowPatternsAndTheirNames)
{
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.what);
        const SegmentGradientArgs s = step(c.vsl, c.vsg);
        const GradientResult r = AnsariGradient(s);
        EXPECT_EQ(r.pattern, c.pattern);
        EXPECT_TRUE(r.converged);
        EXPECT_GT(r.friction, 0.0);
        EXPECT_GT(r.elevation, 0.0);
        EXPECT_GE(r.holdup, s.noSlipHoldup * 0.999);
        EXPECT_LE(r.holdup, 1.0);
        EXPECT_LT(r.total, 0.0);
        SegmentGradientArgs dispatched = s;
        CalcSegmentGradient(dispatched);
        EXPECT_STREQ(dispatched.patternName, c.name);
        EXPECT_STREQ(dispatched.code, "ANSA");
        EXPECT_EQ(dispatched.liquidVelocityNumber, 0.0);
        EXPECT_EQ(dispatched.gasVelocityNumber, 0.0);
    }
}

TEST(Ansari, BubbleHoldupFollowsTheDriftRelation)
{
    // Ansari et al. (1994), SPE Prod. & Fac. 9(2):143, bubble flow: vsg/(1 - HL) = 1.2 vm +
    // 1.53 (g sigma (rhoL - rhoG)/rhoL^2)^0.25 HL^0.5 (Harmathy's rise velocity with the swarm
    // exponent 0.5), solved to 0.001 m/s.
    const SegmentGradientArgs s = step(0.3, 0.1);
    const GradientResult r = AnsariGradient(s);
    ASSERT_EQ(r.pattern, 3);
    const double rhoL = s.liquidDensity * 16.0184, rhoG = s.gasDensity * 16.0184;
    const double vinf = 1.53 * std::pow(9.81 * s.surfaceTension * 0.001 * (rhoL - rhoG) / (rhoL * rhoL), 0.25);
    const double vsg = 0.1 * 0.3048, vm = 0.4 * 0.3048;
    EXPECT_NEAR(vsg / (1.0 - r.holdup), 1.2 * vm + vinf * std::sqrt(r.holdup), 1e-3);
    EXPECT_GT(r.holdup, s.noSlipHoldup);
}

TEST(Ansari, DispersedBubbleHoldupIsTheNoSlipHoldup)
{
    const SegmentGradientArgs s = step(15.0, 1.0);
    const GradientResult r = AnsariGradient(s);
    ASSERT_EQ(r.pattern, 5);
    EXPECT_DOUBLE_EQ(r.holdup, s.noSlipHoldup);
}

TEST(Ansari, MapFollowsThePublishedBoundaries)
{
    // Taitel, Barnea & Dukler (1980), AIChE J. 26(3):345: annular flow above
    // vsg = 3.1 (g sigma (rhoL - rhoG))^0.25 / rhoG^0.5, and bubble flow below
    // vsg = 0.25 U + 0.333 vsL with U = 1.53 (g sigma (rhoL - rhoG)/rhoL^2)^0.25.
    const ansari::Fluid base = siFluid(0.01, 0.01);
    const double annular = 3.1 * std::pow(9.81 * base.sigma * (base.rhoL - base.rhoG), 0.25) / std::sqrt(base.rhoG);
    int32_t pattern = 0;
    ASSERT_EQ(ansari::AnsariFlowPattern(siFluid(0.01, annular * 1.02), pattern), ansari::kSuccess);
    EXPECT_EQ(pattern, ansari::kAnnular);
    ASSERT_EQ(ansari::AnsariFlowPattern(siFluid(0.01, annular * 0.98), pattern), ansari::kSuccess);
    EXPECT_NE(pattern, ansari::kAnnular);

    const double vsl = 0.05;
    const double u = 1.53 * std::pow(9.81 * base.sigma * (base.rhoL - base.rhoG) / (base.rhoL * base.rhoL), 0.25);
    const double bubbleSlug = 0.25 * u + 0.333 * vsl;
    ASSERT_EQ(ansari::AnsariFlowPattern(siFluid(vsl, bubbleSlug * 0.97), pattern), ansari::kSuccess);
    EXPECT_EQ(pattern, ansari::kBubble);
    ASSERT_EQ(ansari::AnsariFlowPattern(siFluid(vsl, bubbleSlug * 1.03), pattern), ansari::kSuccess);
    EXPECT_EQ(pattern, ansari::kSlug);
}

TEST(Ansari, DispersedBubbleBoundaryStopsAtThePackingLimit)
{
    // Barnea (1986), Int. J. Multiphase Flow 12(5):733: above a gas fraction of 0.52 bubbles
    // cannot stay dispersed, however fast the liquid; between the 0.52 boundary's gas velocity
    // and the annular one the boundary is vsL = vsg (1 - 0.52)/0.52.
    auto fluid = [](double vsl, double vsg) {
        ansari::Fluid f = siFluid(vsl, vsg);
        f.rhoG = 10.0;  // a light gas keeps annular flow away (vsg about 3.4 m/s)
        return f;
    };
    double vsl52 = 0.0, vsg52 = 0.0;
    ASSERT_EQ(ansari::AnsariDispersedBubbleBoundary(fluid(1.0, 0.2), 0.52, vsl52, vsg52), ansari::kSuccess);
    EXPECT_NEAR(vsg52 / (vsl52 + vsg52), 0.52, 1e-12);
    const double vsg = vsg52 * 1.1;
    int32_t pattern = 0;
    ASSERT_EQ(ansari::AnsariFlowPattern(fluid(vsg * 0.48 / 0.52 * 1.05, vsg), pattern), ansari::kSuccess);
    EXPECT_EQ(pattern, ansari::kDispersedBubble);
    ASSERT_EQ(ansari::AnsariFlowPattern(fluid(vsg * 0.48 / 0.52 * 0.95, vsg), pattern), ansari::kSuccess);
    EXPECT_EQ(pattern, ansari::kSlug);
}

TEST(Ansari, BubbleFrictionIsZigrangSylvester)
{
    // Zigrang & Sylvester (1982), AIChE J. 28(3):514, their explicit Colebrook form, against the
    // open `fluids` package (Debian python3-fluids 1.0.22, fluids.friction.Zigrang_Sylvester_1):
    // 0.018646892425980794 at Re 1e5 and relative roughness 1e-4, 0.03245937081148444 at
    // (1e4, 1e-3), 0.019944084655984344 at (1e6, 1e-3). Laminar: 64/Re.
    EXPECT_NEAR(ansari::zigrangSylvesterFriction(1.0e5, 1.0e-4), 0.018646892425980794, 1e-12);
    EXPECT_NEAR(ansari::zigrangSylvesterFriction(1.0e4, 1.0e-3), 0.03245937081148444, 1e-12);
    EXPECT_NEAR(ansari::zigrangSylvesterFriction(1.0e6, 1.0e-3), 0.019944084655984344, 1e-12);
    EXPECT_DOUBLE_EQ(ansari::zigrangSylvesterFriction(1500.0, 1.0e-4), 64.0 / 1500.0);
    // Within 1.5 % of Colebrook's equation over the turbulent range (its error is largest, about
    // 1 %, in smooth pipe).
    for (double re : {1.0e4, 1.0e5, 1.0e6, 1.0e7})
        for (double e : {0.0, 1.0e-5, 1.0e-3}) {
            double f = 0.02;
            for (int i = 0; i < 100; ++i) {
                const double x = -2.0 * std::log10(e / 3.7 + 2.51 / (re * std::sqrt(f)));
                f = 1.0 / (x * x);
            }
            EXPECT_NEAR(ansari::zigrangSylvesterFriction(re, e), f, 0.015 * f) << re << " " << e;
        }
}

TEST(Ansari, DownwardSegmentTakesTheHomogeneousGradient)
{
    // The model covers upward flow; downward flow keeps its liquid head (no-slip mixture).
    const SegmentGradientArgs s = step(2.0, 3.0, 120.0);
    const GradientResult r = AnsariGradient(s);
    EXPECT_EQ(r.pattern, 5);
    EXPECT_TRUE(r.converged);
    EXPECT_DOUBLE_EQ(r.holdup, s.noSlipHoldup);
    const double rhon = s.liquidDensity * s.noSlipHoldup + s.gasDensity * (1.0 - s.noSlipHoldup);
    EXPECT_NEAR(r.elevation, rhon * std::cos(120.0 * 3.1416 / 180.0) / 144.0, 1e-9);
    EXPECT_LT(r.elevation, 0.0);
    EXPECT_GT(r.friction, 0.0);
}

TEST(Ansari, GasDenserThanLiquidIsTakenAsLiquidTenKilogramsHeavier)
{
    SegmentGradientArgs s = step(2.0, 3.0);
    s.gasDensity = s.liquidDensity + 1.0;
    const GradientResult r = AnsariGradient(s);
    EXPECT_TRUE(std::isfinite(r.total));
    EXPECT_GE(r.holdup, 0.0);
    EXPECT_LE(r.holdup, 1.0);
    EXPECT_GT(r.elevation, 0.0);
}

TEST(Ansari, RootSafeFindsABracketedRootAndRefusesAnUnbracketedOne)
{
    // Mode 1 at vm 1 m/s, vsg 0.3 m/s, rise velocity 0.2 m/s.
    ansari::ResidualInputs in;
    in.vm = 1.0;
    in.vsg = 0.3;
    in.vinf = 0.2;
    double root = 0.0;
    ASSERT_EQ(ansari::AnsariRootSafe(ansari::ResidualMode::BubbleHoldup, 0.7, 0.999, 1e-9, in, root), ansari::kSuccess);
    EXPECT_NEAR(0.3 / (1.0 - root), 1.2 + 0.2 * std::sqrt(root), 1e-8);
    EXPECT_EQ(ansari::AnsariRootSafe(ansari::ResidualMode::BubbleHoldup, 0.8, 0.9, 1e-9, in, root), ansari::kFailure);
}

TEST(Ansari, ResidualDerivativesAreTheSlopes)
{
    // Each mode's analytic derivative against a central difference.
    ansari::ResidualInputs in;
    in.vm = 2.0;
    in.vsl = 0.8;
    in.vsg = 1.2;
    in.vinf = 0.2;
    in.vTB = 2.9;
    in.aLS = 0.2;
    in.vGLS = 2.6;
    in.d = 0.062;
    in.filmTerm = 2.0e-3 / (740.0 * 9.81);
    in.xm = 0.05;
    in.ym = 3.0;
    in.z = 300.0;
    struct Case {
        ansari::ResidualMode mode;
        double x;
    } cases[] = {{ansari::ResidualMode::BubbleHoldup, 0.6},
                 {ansari::ResidualMode::TaylorBubble, 0.8},
                 {ansari::ResidualMode::SlugFilm, 0.004},
                 {ansari::ResidualMode::AnnularFilm, 0.05},
                 {ansari::ResidualMode::AnnularStability, 0.05}};
    for (const Case& c : cases) {
        double f = 0.0, df = 0.0, fp = 0.0, fm = 0.0, unused = 0.0;
        const double h = c.x * 1e-6;
        ansari::AnsariResidual(c.mode, c.x, in, f, df);
        ansari::AnsariResidual(c.mode, c.x + h, in, fp, unused);
        ansari::AnsariResidual(c.mode, c.x - h, in, fm, unused);
        EXPECT_NEAR(df, (fp - fm) / (2.0 * h), 1e-5 * std::fabs(df) + 1e-9) << static_cast<int>(c.mode);
    }
}

}  // namespace
}  // namespace tavik
