// Water viscosity and thermal conductivity (IAPS 1985 formulations on IF97 densities).
// The releases' successors publish check values at given (T, density): the IAPWS Formulation 2008
// for the Viscosity of Ordinary Water Substance (IAPWS R12-08, table 4) and the IAPWS Formulation
// 2011 for the Thermal Conductivity of Ordinary Water Substance (IAPWS R15-11, table 4). The 1985
// equations agree with them within about 1 % away from the critical point, which is the band
// used here.
#include "water/if97.h"

#include <gtest/gtest.h>

namespace {

TEST(Iaps85Transport, ViscosityWithinOnePercentOfTheNewerReleaseTable)
{
    struct Case {
        double T, rho, microPaS;
    };
    // IAPWS R12-08 table 4 (its 1200 kg/m3 point lies outside the 1985 range and is left out).
    const Case cases[] = {
        {298.15, 998, 889.735100}, {373.15, 1000, 307.883622}, {433.15, 1, 14.538324},   {433.15, 1000, 217.685358},
        {873.15, 1, 32.619287},    {873.15, 100, 35.802262},   {873.15, 600, 77.430195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.rho << " kg/m3");
        EXPECT_NEAR(iaps85Viscosity(c.T, c.rho) * 1e6, c.microPaS, 0.01 * c.microPaS);
    }
}

TEST(Iaps85Transport, ViscosityOfLiquidWaterByTemperatureAndPressure)
{
    // Liquid water at 373.15 K and 10 bar: 281.8 uPa s in IAPWS R12-08 on IAPWS-95 densities.
    EXPECT_NEAR(if97ViscosityTP(373.15, 10) * 1e6, 281.8, 1.5);
    // 298.15 K and 1 bar: 890.0 uPa s.
    EXPECT_NEAR(if97ViscosityTP(298.15, 1) * 1e6, 890.0, 4.0);
    EXPECT_EQ(if97ViscosityTP(273.0, 10), -1.0);
    EXPECT_EQ(if97ViscosityTP(300.0, 0.0), -1.0);
    EXPECT_EQ(if97ViscosityTP(300.0, 1000.5), -1.0);
}

TEST(Iaps85Transport, ConductivityWithinOnePercentOfTheNewerReleaseTable)
{
    // IAPWS R15-11 table 4: 298.15 K at 0 and 998 kg/m3, 873.15 K at 0 kg/m3 (mW/(m K)). Far from
    // the critical point the enhancement term is negligible, so the derivatives do not matter.
    EXPECT_NEAR(iaps85Conductivity(298.15, 1e-9, 0.0, 0.0) * 1e3, 18.4341883, 0.184);
    EXPECT_NEAR(iaps85Conductivity(873.15, 1e-9, 0.0, 0.0) * 1e3, 79.1034659, 0.791);
    const double rho = 998.0;
    EXPECT_NEAR(iaps85Conductivity(298.15, rho, 0.0, 0.0) * 1e3, 607.712868, 6.08);
    // By state: liquid at 298.15 K and 1 bar, steam at 873.15 K and 1 bar.
    EXPECT_NEAR(if97ConductivityTP(298.15, 1) * 1e3, 607.0, 6.0);
    EXPECT_NEAR(if97ConductivityTP(873.15, 1) * 1e3, 79.5, 1.0);
}

TEST(Iaps85Transport, ConductivityEnhancementMattersOnlyNearTheCriticalPoint)
{
    // At 650 K and 230 bar (383 kg/m3) the enhancement about doubles the conductivity; at 650 K
    // and 600 bar (662 kg/m3) it adds a few per cent.
    const auto enhancement = [](double T, double p) {
        const double rho = if97DensityTP(T, p);
        return if97ConductivityTP(T, p) / iaps85Conductivity(T, rho, 0.0, 0.0);
    };
    EXPECT_GT(enhancement(650.0, 230.0), 1.5);
    EXPECT_LT(enhancement(650.0, 600.0), 1.1);
    EXPECT_LT(enhancement(300.0, 10.0), 1.001);
}

}  // namespace
