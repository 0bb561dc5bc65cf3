#include "engine/properties/co2_tables.h"

#include <gtest/gtest.h>

namespace {

struct CO2Point {
    double psia, degF, density, viscosity, z;
    double tolerance;  // relative, on density and z; viscosity 2.5 times it
};

// Pure CO2 from the Span-Wagner (1996) equation of state (density, z) and the Fenghour, Wakeham
// and Vesovic (1998) viscosity correlation, evaluated at grid points. (The 200 psia, 60 F point is
// 1.7171 lb/ft3 by the equations; a density of 2.4 there would need z near 0.66.) The two points
// near the critical point were evaluated without the equation's non-analytic terms, which move
// the density there by about 0.13%; the tables include those terms, so these two are held looser.
constexpr CO2Point kReference[] = {
    {100.0, 60.0, 0.8213, 0.014531, 0.96085, 0.0005},  {100.0, 70.0, 0.80372, 0.014800, 0.96333, 0.0005},
    {200.0, 60.0, 1.7171, 0.014631, 0.91915, 0.0005},  {1500.0, 100.0, 42.958, 0.054609, 0.25586, 0.002},
    {3000.0, 150.0, 43.714, 0.057189, 0.46162, 0.002}, {11000.0, 350.0, 47.783, 0.070447, 1.1660, 0.0005},
};

TEST(CO2Tables, GridValuesMatchTheReferenceEquations)
{
    for (const CO2Point& c : kReference) {
        const double T_R = c.degF + 460.0;
        EXPECT_NEAR(CO2Density(T_R, c.psia), c.density, c.tolerance * c.density) << c.psia << " psia " << c.degF;
        EXPECT_NEAR(CO2Viscosity(T_R, c.psia), c.viscosity, 2.5 * c.tolerance * c.viscosity + 1e-6)
            << c.psia << " psia " << c.degF;
        EXPECT_NEAR(CO2ZFactor(T_R, c.psia), c.z, c.tolerance * c.z) << c.psia << " psia " << c.degF;
    }
}

TEST(CO2Tables, DensityAndZAreConsistentEverywhere)
{
    for (int j = 0; j < kCO2Pressures; ++j)
        for (int i = 0; i < kCO2Temperatures; ++i) {
            const double p = 100.0 * (j + 1), T_R = 60.0 + 10.0 * i + 459.67;
            const int k = j * kCO2Temperatures + i;
            const double rho = p * 44.0098 / (kCO2ZFactorTable[k] * 10.7316 * T_R);
            EXPECT_NEAR(kCO2DensityTable[k], rho, 0.0005 * rho + 0.0001) << p << " psia, index " << i;
        }
}

TEST(CO2Tables, OffTheGridAnswersOne)
{
    EXPECT_EQ(CO2Density(520.0 - 1.0, 1000.0), kCO2OffTable);  // 59 F
    EXPECT_EQ(CO2Viscosity(811.0, 1000.0), kCO2OffTable);      // 351 F
    EXPECT_EQ(CO2ZFactor(600.0, 99.0), kCO2OffTable);
    EXPECT_EQ(CO2ZFactor(600.0, 11001.0), kCO2OffTable);
}

TEST(BilinearTable, BlendsTheFourCornersAndHitsGridPoints)
{
    const double xs[] = {0.0, 10.0, 20.0};
    const double ys[] = {0.0, 100.0};
    const double v[] = {1.0, 2.0, 4.0, 11.0, 12.0, 14.0};  // v = x-part + y / 10
    EXPECT_DOUBLE_EQ(BilinearTable(10.0, 100.0, xs, 3, ys, 2, v), 12.0);
    EXPECT_DOUBLE_EQ(BilinearTable(15.0, 50.0, xs, 3, ys, 2, v), 8.0);
    EXPECT_DOUBLE_EQ(BilinearTable(20.0, 0.0, xs, 3, ys, 2, v), 4.0);
    EXPECT_EQ(BilinearTable(5.0, 5.0, xs, 1, ys, 2, v), kCO2OffTable);
}

TEST(CO2Tables, MidCellIsTheMeanOfItsCorners)
{
    const double T_R = 105.0 + 460.0, p = 2050.0;
    const int j = 19, i = 4;  // 2000 psia, 100 F
    const double* t = kCO2DensityTable;
    const double mean = (t[j * 30 + i] + t[j * 30 + i + 1] + t[(j + 1) * 30 + i] + t[(j + 1) * 30 + i + 1]) / 4.0;
    EXPECT_NEAR(CO2Density(T_R, p), mean, 1e-9);
}

}  // namespace
