#include "engine/properties/co2_tables.h"
#include "engine/properties/gas_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Ahmed, Reservoir Engineering Handbook (Gulf, 2001), worked example of the Lee-Gonzalez-Eakin
// method: 140 F, 2000 psia, gravity 0.72, z 0.78 gives 0.0173 cp.
TEST(LeeGonzalezViscosity, ReproducesAhmedExample)
{
    EXPECT_NEAR(LeeGonzalezViscosity(140.0, 2000.0, 0.72, 0.78), 0.0173, 0.0001);
}

TEST(LeeGonzalezViscosity, GravityAbove11IsCapped)
{
    EXPECT_EQ(LeeGonzalezViscosity(150.0, 3000.0, 1.3, 0.8), LeeGonzalezViscosity(150.0, 3000.0, 1.1, 0.8));
}

TEST(LeeGonzalezViscosity, BadInputGivesFiniteValues)
{
    // No pressure: the dilute-gas viscosity. A z of -1 (a failed solve elsewhere) is taken as 1.
    const double dilute = LeeGonzalezViscosity(150.0, 0.0, 0.7, 0.9);
    EXPECT_GT(dilute, 0.0);
    EXPECT_EQ(LeeGonzalezViscosity(150.0, -50.0, 0.7, 0.9), dilute);
    EXPECT_EQ(LeeGonzalezViscosity(150.0, 2000.0, 0.7, -1.0), LeeGonzalezViscosity(150.0, 2000.0, 0.7, 1.0));
    EXPECT_EQ(LeeGonzalezViscosity(-500.0, 2000.0, 0.7, 0.9), 0.0);
}

TEST(GasViscosity, AboveFifteenThousandPsiIsOneTenthCentipoise)
{
    EXPECT_EQ(GasViscosity(200.0, 15001.0, 0.7, 1.2, 0.0), 0.1);
}

TEST(GasViscosity, BlendsCO2UpToTenThousandPsi)
{
    const double y = 0.25;
    const double muHc = LeeGonzalezViscosity(150.0, 3000.0, 0.7, 0.85);
    EXPECT_NEAR(GasViscosity(150.0, 3000.0, 0.7, 0.85, y), (1.0 - y) * muHc + y * CO2Viscosity(610.0, 3000.0), 1e-12);
    EXPECT_EQ(GasViscosity(150.0, 10500.0, 0.7, 1.1, y), LeeGonzalezViscosity(150.0, 10500.0, 0.7, 1.1));
}

// The usual form Bg = 0.02827 z T / p ft3/scf is 5.035 z T / p bbl/Mscf (Craft and Hawkins,
// Applied Petroleum Reservoir Engineering).
TEST(GasFVF, AgreesWithTheStandardForm)
{
    const double T_F = 200.0, p = 3000.0, g = 0.65;
    const double z = GasZFactor(T_F + 460.0, TpcFromGravity(g), p, PpcFromGravity(g), 0.0);
    EXPECT_NEAR(GasFVF(T_F, p, g), 5.035 * z * (T_F + 460.0) / p, 0.002 * GasFVF(T_F, p, g));
}

TEST(GasFVF, NoPressureHasNoVolumeFactor)
{
    EXPECT_EQ(GasFVF(200.0, 0.0, 0.65), 0.0);
    EXPECT_EQ(GasFVF(200.0, -10.0, 0.65), 0.0);
}

}  // namespace
