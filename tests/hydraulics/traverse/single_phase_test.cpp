// Single-phase gas and water steps and their property routines.
#include "single_phase/single_phase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

// Fanning Colebrook factors: Colebrook (1939) solved exactly, i.e. the Moody-chart values
// divided by 4 (Moody 1944, Trans. ASME 66:671): smooth pipe at Re 1e5 gives Darcy 0.0180,
// e = 1e-4 gives 0.018514 (fluids.friction.Colebrook(1e5, 1e-4) = 0.018514).
TEST(ColebrookFriction, MatchesTheColebrookEquation)
{
    struct Case {
        double re, e, fanning, tolerance;
    };
    const Case cases[] = {
        {1e5, 1e-4, 0.0046285, 2e-6},    {1e5, 0.0, 0.0180 / 4.0, 2e-5},   {1e6, 0.0, 0.01165 / 4.0, 2e-5},
        {1e6, 1e-3, 0.0199 / 4.0, 3e-5}, {1e8, 1e-4, 0.01198 / 4.0, 3e-5},
    };
    for (const Case& c : cases) {
        const double f = ColebrookFriction(c.re, c.e);
        EXPECT_NEAR(f, c.fanning, c.tolerance) << "Re " << c.re << " e " << c.e;
        // The answer satisfies the equation it solves.
        EXPECT_NEAR(1.0 / std::sqrt(f), -4.0 * std::log10(c.e / 3.7 + 1.255 / (c.re * std::sqrt(f))), 1e-3);
    }
    EXPECT_DOUBLE_EQ(ColebrookFriction(1000.0, 1e-4), 0.016);  // laminar 16/Re
    EXPECT_DOUBLE_EQ(ColebrookFriction(0.0, 1e-4), 0.0);
}

// Lee, Gonzalez & Eakin (1966), JPT 18(8):997; worked example in Lee & Wattenbarger, "Gas
// Reservoir Engineering" (SPE 1996): gas gravity 0.72, 2,000 psia, 140 F, z 0.78 gives
// 0.0173 cp.
TEST(GasViscosityLee, TextbookExample) { EXPECT_NEAR(GasViscosityLee(140.0, 2000.0, 0.72, 0.78), 0.0173, 0.00006); }

// Dranchuk, Purvis & Robinson (1974) fit the Standing-Katz chart (Standing & Katz 1942, Trans.
// AIME 146:140); at Tr 1.5, pr 2.0 the converged fit gives 0.8215 where the chart reads about 0.82.
TEST(ZFactorDPR, StandingKatzChart)
{
    const double tpc = 400.0, ppc = 700.0;
    EXPECT_NEAR(ZFactorDPR(1.5 * tpc - 460.0, 2.0 * ppc, tpc, ppc), 0.8215, 0.001);
    // Low pressure tends to the ideal gas; no pressure gives exactly 1.
    EXPECT_NEAR(ZFactorDPR(1.5 * tpc - 460.0, 7.0, tpc, ppc), 1.0, 0.002);
    EXPECT_DOUBLE_EQ(ZFactorDPR(100.0, 0.0, tpc, ppc), 1.0);
}

TEST(PseudoCriticals, StandingNaturalGas)
{
    // Standing (1977): Tpc = 187 + 330 g - 71.5 g^2, Ppc = 706 - 51.7 g - 11.1 g^2.
    EXPECT_NEAR(PseudoCriticalTemperature(0.65, 1, 0, 0, 0), 187 + 330 * 0.65 - 71.5 * 0.65 * 0.65, 1e-9);
    EXPECT_NEAR(PseudoCriticalPressure(0.65, 1, 0, 0, 0), 706 - 51.7 * 0.65 - 11.1 * 0.65 * 0.65, 1e-9);
    // Hydrocarbon gravity is capped at 0.8 for this dry-gas method.
    EXPECT_DOUBLE_EQ(PseudoCriticalTemperature(0.9, 1, 0, 0, 0), PseudoCriticalTemperature(0.8, 1, 0, 0, 0));
    // Pure CO2 takes its own critical point (547.6 R, 1071 psia).
    EXPECT_NEAR(PseudoCriticalTemperature(1.52, 1, 0, 100, 0), 547.6, 1e-9);
}

// Pure water at 20 C and one atmosphere: 1.0016 mPa s (IAPWS 2008 viscosity release, table of
// the NIST webbook); the correlation gives 1.0017.
TEST(WaterViscosity, PureWaterAtRoomTemperature)
{
    EXPECT_NEAR(WaterViscosity(68.0, 14.7, 0.0), 1.0016, 0.002);
    // Salinity 0 is exactly the pure-water value; brine is more viscous.
    EXPECT_GT(WaterViscosity(68.0, 14.7, 10.0), WaterViscosity(68.0, 14.7, 0.0));
}

TEST(WaterOnlyTraverse, ZeroRateGivesTheHydrostaticHead)
{
    const SinglePhaseStep s = WaterOnlyTraverse(100.0, 0.0, 1000.0, 1000.0, 2.441 / 12, 0.0007, 80, 100, 1.0, 1);
    EXPECT_DOUBLE_EQ(s.endPressure, 100.0 + 433.0);
    EXPECT_DOUBLE_EQ(s.elevation, 0.433);
    EXPECT_NEAR(s.friction, 0.0, 1e-12);
}

// Darcy-Weisbach by hand: 1,000 bbl/d of water in 2.441 in tubing over 1,000 ft, roughness
// 0.0018 in, is 3.22 psi of friction (f Darcy 0.0244 at Re 3.8e4).
TEST(WaterOnlyTraverse, FrictionMatchesDarcyWeisbach)
{
    const SinglePhaseStep s =
        WaterOnlyTraverse(1000.0, 1000.0, 0.0, 1000.0, 2.441 / 12, 0.0018 / 2.441, 68, 68, 1.0, 1);
    EXPECT_NEAR(s.friction * 1000.0, 3.22, 0.08);
    EXPECT_DOUBLE_EQ(s.elevation, 0.0);
}

TEST(CullenderSmithTraverse, StaticColumnMatchesTheBarometricFormula)
{
    // No flow: p2 = p1 exp(0.01875 gg H / (z T)) with z and T at the column's mean.
    const double gg = 0.65, h = 8000.0;
    const SinglePhaseStep s = CullenderSmithTraverse(1000.0, 0.0, h, h, 2.441 / 12, 0.0006 / 2.441, 100, 200, gg, 1);
    ASSERT_EQ(s.status, 0);
    const double tpc = PseudoCriticalTemperature(gg, 1, 0, 0, 0), ppc = PseudoCriticalPressure(gg, 1, 0, 0, 0);
    double p2 = 1100.0;
    for (int i = 0; i < 20; ++i) {
        const double z = ZFactorDPR(150.0, 0.5 * (1000.0 + p2), tpc, ppc);
        p2 = 1000.0 * std::exp(0.01875 * gg * h / (z * 610.0));
    }
    EXPECT_NEAR(s.endPressure, p2, 0.003 * p2);
    EXPECT_GT(s.friction, 0.0);
}

TEST(CullenderSmithTraverse, UpwardStepInvertsTheDownwardStep)
{
    for (double rate : {1000.0, 5000.0, 10000.0}) {
        const SinglePhaseStep down =
            CullenderSmithTraverse(1000.0, rate, 8000, 8000, 2.441 / 12, 0.0006 / 2.441, 100, 200, 0.65, 1);
        ASSERT_EQ(down.status, 0);
        const SinglePhaseStep up =
            CullenderSmithTraverse(down.endPressure, rate, 8000, 8000, 2.441 / 12, 0.0006 / 2.441, 200, 100, 0.65, -1);
        ASSERT_EQ(up.status, 0);
        EXPECT_NEAR(up.endPressure, 1000.0, 2.0) << "rate " << rate;
        // Both express the gradient as the pressure increase downward.
        EXPECT_NEAR(up.friction, down.friction, 0.002 * down.friction);
    }
}

TEST(CullenderSmithTraverse, AgreesWithTheAverageTzMethodOverAShortStep)
{
    const SinglePhaseStep cs =
        CullenderSmithTraverse(1500.0, 3000.0, 1000, 1000, 2.441 / 12, 0.0006 / 2.441, 150, 160, 0.7, 1);
    const SinglePhaseStep tz =
        AverageTZGasTraverse(1500.0, 3000.0, 1000, 1000, 2.441 / 12, 0.0006 / 2.441, 150, 160, 0.7);
    ASSERT_EQ(cs.status, 0);
    ASSERT_EQ(tz.status, 0);
    EXPECT_NEAR(cs.endPressure - 1500.0, tz.endPressure - 1500.0, 0.05 * (tz.endPressure - 1500.0));
}

TEST(CullenderSmithTraverse, BadInputFailsCleanly)
{
    const SinglePhaseStep high = CullenderSmithTraverse(25001.0, 1000, 100, 100, 0.2, 1e-4, 100, 100, 0.65, 1);
    EXPECT_EQ(high.status, 1);
    EXPECT_DOUBLE_EQ(high.endPressure, kFailedPressure);
    EXPECT_EQ(CullenderSmithTraverse(1000.0, 1000, 100, 100, 0.0, 1e-4, 100, 100, 0.65, 1).status, 1);
    const SinglePhaseStep none = CullenderSmithTraverse(1000.0, 1000, 100, 0.0, 0.2, 1e-4, 100, 100, 0.65, 1);
    EXPECT_EQ(none.status, 0);
    EXPECT_DOUBLE_EQ(none.endPressure, 1000.0);
    // A horizontal step with no flow changes nothing.
    const SinglePhaseStep flat = CullenderSmithTraverse(1000.0, 0.0, 0.0, 100, 0.2, 1e-4, 100, 100, 0.65, 1);
    EXPECT_EQ(flat.status, 0);
    EXPECT_DOUBLE_EQ(flat.endPressure, 1000.0);
}

}  // namespace
}  // namespace tavik
