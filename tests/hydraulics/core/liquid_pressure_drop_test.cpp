#include "correlations/friction_factor.h"
#include "single_phase/liquid_pressure_drop.h"
#include "tavik.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// SI conversions, for checks made independently of the library's oilfield constants.
constexpr double kM3PerBbl = 0.158987294928;
constexpr double kMPerIn = 0.0254;
constexpr double kMPerFt = 0.3048;
constexpr double kPaPerPsi = 6894.757293168;
constexpr double kWaterDensity = 999.0;  // kg/m3 at 60 F, specific gravity 1

}  // namespace

// Darcy-Weisbach, dp = f (L/D) rho v^2 / 2, worked in SI for 1,000 bbl/d of water through
// 1,000 ft of 2.441 in tubing (roughness 0.0018 in): Re about 37,800, dp about 3.22 psi.
TEST(LiquidPressureDrop, TurbulentPipeIsDarcyWeisbach)
{
    const double q = 1000.0, d = 2.441, l = 1000.0, mu = 1.0, sg = 1.0, rough = 0.0018;
    const double dp = tavik::DPLiquid(0.0, q, d, 0.0, l, mu, sg, rough, 0.0);

    const double qSI = q * kM3PerBbl / 86400.0;
    const double dSI = d * kMPerIn;
    const double v = qSI / (M_PI * dSI * dSI / 4.0);
    const double rho = sg * kWaterDensity;
    const double re = rho * v * dSI / (mu * 1e-3);
    EXPECT_NEAR(re, 92.2 * q * sg / (d * mu), 0.01 * re) << "the oilfield Reynolds number";
    const double f = tavik::frfact(re, rough / d);
    const double dpSI = f * (l * kMPerFt / dSI) * rho * v * v / 2.0 / kPaPerPsi;
    EXPECT_NEAR(dp, dpSI, 0.01 * dpSI);
    EXPECT_NEAR(dp, 3.22, 0.02);
}

// Hagen-Poiseuille, dp = 128 mu L q / (pi D^4): 100 bbl/d of 20 cp oil, about 0.449 psi.
TEST(LiquidPressureDrop, LaminarPipeIsHagenPoiseuille)
{
    const double q = 100.0, d = 2.441, l = 1000.0, mu = 20.0;
    const double dp = tavik::DPLiquid(0.0, q, d, 0.0, l, mu, 1.0, 0.0018, 0.0);
    const double dSI = d * kMPerIn;
    const double dpSI = 128.0 * mu * 1e-3 * l * kMPerFt * (q * kM3PerBbl / 86400.0) / (M_PI * std::pow(dSI, 4));
    EXPECT_NEAR(dp, dpSI / kPaPerPsi, 0.005 * dp);
    EXPECT_NEAR(dp, 0.449, 0.002);
}

TEST(LiquidPressureDrop, AnnulusWithoutInnerPipeIsThePipeInLaminarFlow)
{
    const double pipe = tavik::DPLiquid(0.0, 50.0, 4.0, 0.0, 500.0, 30.0, 0.9, 0.0018, 0.0);
    const double annulus = tavik::DPLiquid(1.0, 50.0, 4.0, 0.0, 500.0, 30.0, 0.9, 0.0018, 0.0);
    EXPECT_NEAR(annulus, pipe, 1e-12);
    // A narrower gap costs more pressure.
    EXPECT_GT(tavik::DPLiquid(1.0, 50.0, 4.0, 2.875, 500.0, 30.0, 0.9, 0.0018, 0.0), pipe);
    EXPECT_GT(tavik::DPLiquid(1.0, 3000.0, 4.0, 2.875, 500.0, 1.0, 1.0, 0.0018, 0.0), 0.0);
}

TEST(LiquidPressureDrop, ReversedFlowReversesTheDrop)
{
    for (double q : {100.0, 5000.0})
        EXPECT_DOUBLE_EQ(tavik::DPLiquid(0.0, -q, 2.441, 0.0, 1000.0, 1.0, 1.0, 0.0018, 0.0),
                         -tavik::DPLiquid(0.0, q, 2.441, 0.0, 1000.0, 1.0, 1.0, 0.0018, 0.0));
}

TEST(LiquidPressureDrop, ImpossibleGeometryOrFluidGivesTheFailureValue)
{
    struct Case {
        double annulus, q, big, small, mu;
        const char* why;
    };
    const Case cases[] = {
        {0, 100, 0.0, 0, 1, "no diameter"},
        {0, 100, -2.0, 0, 1, "negative diameter"},
        {0, 100, 2.441, 0, 0.0, "no viscosity"},
        {1, 100, 4.0, 4.0, 1, "inner pipe fills the annulus"},
        {1, 100, 4.0, 5.0, 1, "inner pipe larger than the outer"},
        {0, std::nan(""), 2.441, 0, 1, "rate not a number"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tavik::DPLiquid(c.annulus, c.q, c.big, c.small, 1000.0, c.mu, 1.0, 0.0018, 0.0), TAVIK_FAILED_ANSWER)
            << c.why;
    const double one = 1.0;
    EXPECT_EQ(::DPLiquid(&one, &one, &one, &one, &one, &one, &one, nullptr, &one), TAVIK_FAILED_ANSWER);
}
