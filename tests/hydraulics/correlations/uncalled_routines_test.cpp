// The flow-model routines that no correlation number calls: one check each.
#include "correlations/film_model.h"
#include "correlations/fitting_loss.h"
#include "correlations/gas_viscosity_chart.h"
#include "correlations/layer_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

// Water and air in a vertical 0.05 m pipe at a few bar.
FilmModelFluid waterAir(double inclination = 90.0)
{
    FilmModelFluid f;
    f.vsl = 0.01;
    f.vsg = 10.0;
    f.rhoL = 1000.0;
    f.rhoG = 5.0;
    f.muL = 1.0e-3;
    f.muG = 1.8e-5;
    f.sigma = 0.072;
    f.d = 0.05;
    f.inclination = inclination;
    f.thresholdAngle = 10.0;
    f.option = 2;
    return f;
}

TEST(FilmModel, FormulasOfTheModel)
{
    EXPECT_DOUBLE_EQ(FilmWallShear(0.005, 2.0, -3.0), -0.045);
    EXPECT_DOUBLE_EQ(FilmInterfacialFactor(0.01), 0.2);
    EXPECT_DOUBLE_EQ(FilmFanningFactor(1000.0), 0.016);
    EXPECT_NEAR(FilmFanningFactor(1.0e5), 0.046 * std::pow(1.0e5, -0.2), 1e-15);
    EXPECT_DOUBLE_EQ(FilmFixedInterfacialFactor(), 0.01422);
    EXPECT_DOUBLE_EQ(FilmRatio(4.0, 3.0, 1.0, 2.0, 1.5), 4.0);
    EXPECT_DOUBLE_EQ(FilmProductRatio(2.0, 3.0, 4.0, 6.0), 4.0);
    EXPECT_DOUBLE_EQ(FilmDensityRatio(1.0, 1.0, 1.0, 1.0, 1.0, 40.0, 140.0), 1.2);
    // Level limit at 60 degrees: (0.4612 x 0.5 v / sqrt(g a b) r1/(r1 - r2) + 0.0052) a.
    const double expected =
        (0.4612 * std::cos(60.0 * kFilmPi / 180.0) * 0.5 / std::sqrt(kFilmGravity * 0.05 * 0.1) * 1000.0 / 995.0
         + 0.0052)
        * 0.05;
    EXPECT_NEAR(LevelLimit(1000.0, 5.0, 0.5, 0.05, 60.0, 0.1), expected, 1e-15);
    // Entrainment: Wallis' form, 0 below its onset.
    FilmModelFluid f = waterAir();
    const double phi = 1.0e4 * f.vsg * f.muG / f.sigma * std::sqrt(f.rhoG / f.rhoL);
    EXPECT_NEAR(FilmEntrainment(f), 1.0 - std::exp(-0.125 * (phi - 1.5)), 1e-15);
    f.vsg = 0.1;
    EXPECT_EQ(FilmEntrainment(f), 0.0);
}

TEST(FilmModel, ResidualIsTheFilmCoreMomentumBalance)
{
    // R = -A_f A_c [tau_f S_f / A_f - tau_i S_i (1/A_f + 1/A_c) + (rhoL - rho_c) g sin(theta)],
    // for a vertical film of h = 0.03 (the level limit is 0 in a vertical pipe).
    const FilmModelFluid f = waterAir();
    const double h = 0.03;
    const double e = FilmEntrainment(f);
    const double area = kFilmPi / 4.0 * f.d * f.d;
    const double m = f.d / 2.0 - h * f.d;
    const double ac = kFilmPi * m * m, af = area - ac;
    const double vf = f.vsl * (1.0 - e) * area / af, vc = (f.vsl * e + f.vsg) * area / ac;
    const double rhoC = e * f.rhoL + (1.0 - e) * f.rhoG, muC = e * f.muL + (1.0 - e) * f.muG;
    const double tauF =
        FilmWallShear(FilmFanningFactor(f.rhoL * vf * (4.0 * af / (kFilmPi * f.d)) / f.muL), f.rhoL, vf);
    const double tauI = FilmWallShear(FilmInterfacialFactor(h), rhoC, vc - vf);
    (void)muC;
    const double si = 2.0 * kFilmPi * m;
    const double balance = -af * ac
        * (tauF * kFilmPi * f.d / af - tauI * si * (1.0 / af + 1.0 / ac)
           + (f.rhoL - rhoC) * kFilmGravity * std::sin(90.0 * kFilmPi / 180.0));
    EXPECT_NEAR(FilmModelResidual(f, h, 2.0), balance, 1e-9 * std::fabs(balance));
    EXPECT_NEAR(FilmModelResidual(f, h, 1.0), std::cbrt(balance), 1e-9);
    EXPECT_NEAR(FilmModelResidual(f, h, 4.0), tauI / ((f.rhoL - f.rhoG) * kFilmGravity * f.d), 1e-12);
    EXPECT_EQ(FilmModelResidual(f, h, 7.0), 0.0);
}

TEST(FilmModel, GradientBalancesTheFilmOrRefusesAnImpossibleOne)
{
    const FilmModelFluid f = waterAir();
    const double value = FilmModelGradient(f, 0.02);
    EXPECT_GT(value, 0.0);
    EXPECT_TRUE(std::isfinite(value));
    // Inclined at 30 degrees, a film thinner than the level limit cannot stand.
    const FilmModelFluid inclined = waterAir(30.0);
    EXPECT_GT(LevelLimit(inclined.rhoL, inclined.rhoG, inclined.vsl, inclined.d, 30.0, 0.0005), 0.0005 * inclined.d);
    EXPECT_EQ(FilmModelGradient(inclined, 0.0005), 0.0);
}

TEST(FilmModel, SearchFindsTheLeastValue)
{
    const FilmModelFluid f = waterAir();
    const double least = FilmModelSearch(f);
    EXPECT_GT(least, 0.0);
    for (double h : {0.005, 0.02, 0.05, 0.1, 0.2, 0.35})
        EXPECT_LE(least, FilmModelGradient(f, h) * (1.0 + 1e-3)) << h;
    // Downward: one evaluation at h = 0.065.
    const FilmModelFluid down = waterAir(-30.0);
    EXPECT_EQ(FilmModelSearch(down), FilmModelGradient(down, 0.065));
}

TEST(LayerGeometry, HalfFullPipe)
{
    const LayerGeometry g = LiquidLayerGeometry(0.5, 0.1);
    const double area = kFilmPi / 4.0 * 0.01;
    EXPECT_NEAR(g.gasArea, area / 2.0, 1e-9);
    EXPECT_NEAR(g.liquidArea, area / 2.0, 1e-9);
    EXPECT_NEAR(g.interfaceChord, 0.1, 1e-12);
    EXPECT_NEAR(g.gasWallPerimeter, kFilmPi * 0.1 / 2.0, 1e-7);
    EXPECT_NEAR(g.liquidWallPerimeter, kFilmPi * 0.1 / 2.0, 1e-7);
    const LayerGeometry low = LiquidLayerGeometry(0.1, 0.1);
    EXPECT_LT(low.liquidArea, low.gasArea);
    EXPECT_NEAR(low.liquidArea + low.gasArea, area, 1e-12);
}

TEST(LayerGeometry, WettedWallAngleOfAHalfFullPipeIsPi)
{
    // delta - sin(delta) = 2 pi HL has the root pi at HL = 0.5.
    EXPECT_NEAR(WettedWallAngle(1000.0, 5.0, 0.1, 0.5, 1.0, 0.5), kFilmPi, 0.003);
    const double small = WettedWallAngle(1000.0, 5.0, 0.1, 0.5, 1.0, 0.05);
    EXPECT_NEAR(small - std::sin(small), 2.0 * kFilmPi * 0.05, 0.01);
}

TEST(GasViscosityChart, OneAtmosphereValueAndPressureRise)
{
    // At pseudo-reduced pressure 0 the chart ratio is 1: the one-atmosphere viscosity, within 2 %
    // of Standing's fit of the Carr-Kobayashi-Burrows chart (Standing 1977, Volumetric and Phase
    // Behavior of Oil Field Hydrocarbon Systems): mu1 = (1.709e-5 - 2.062e-6 g) T + 8.188e-3
    // - 6.15e-3 log10 g, 0.01227 cp for g 0.7 at 200 F.
    double corrections[6] = {1, 1, 1, 1, 1, 1};
    const double mu1 = GasViscosityChart(0.0, 200.0, 0.7, corrections);
    EXPECT_NEAR(mu1, 0.01227, 0.02 * 0.01227);
    for (double c : corrections)
        EXPECT_EQ(c, 0.0);
    // Compressed gas is more viscous.
    EXPECT_GT(GasViscosityChart(3000.0, 200.0, 0.7), 1.2 * mu1);
    EXPECT_TRUE(std::isfinite(GasViscosityChart(20000.0, 60.0, 0.9)));
}

TEST(FittingLoss, CoefficientSizeFactorsAndBounds)
{
    const double k[2] = {0.5, 1.2};
    const double v = (10.0 + 20.0 + 30.0) / 2.0 / 3.0;
    EXPECT_NEAR(FittingLoss(k, 2, 2, 100.0, 10.0, 20.0, 30.0, 3.0, 2.0, 0), 0.000108 * 1.2 * 2.0 * v * v, 1e-15);
    EXPECT_NEAR(FittingLoss(k, 2, 1, 500.0, 10.0, 20.0, 30.0, 3.0, 2.0, 2), 0.000108 * 1.5 * 2.0 * v * v, 1e-15);
    EXPECT_NEAR(FittingLoss(k, 2, 1, 501.0, 10.0, 20.0, 30.0, 3.0, 2.0, 2), 0.000108 * 2.0 * 2.0 * v * v, 1e-15);
    EXPECT_NEAR(FittingLoss(k, 2, 1, 1000.0, 10.0, 20.0, 30.0, 3.0, 2.0, 2), 0.000108 * 2.5 * 2.0 * v * v, 1e-15);
    EXPECT_EQ(FittingLoss(k, 2, 3, 100.0, 10.0, 20.0, 30.0, 3.0, 2.0, 0), 0.0);  // past the table
    EXPECT_EQ(FittingLoss(k, 2, 0, 100.0, 10.0, 20.0, 30.0, 3.0, 2.0, 0), 0.0);
}

}  // namespace
}  // namespace tavik
