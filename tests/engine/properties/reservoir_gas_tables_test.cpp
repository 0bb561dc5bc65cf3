#include "engine/properties/gas_properties.h"
#include "engine/properties/reservoir_gas_tables.h"
#include "tests/model/store/store_fixture.h"

#include <cmath>

namespace {

class ReservoirGasTablesTest : public StoreTest {};

// m(p) by the trapezoid rule on a fine grid, as an independent check of the Simpson table.
double PseudoPressure(double pGauge, double T_F, double g)
{
    const int steps = 4000;
    const double h = pGauge / steps;
    auto f = [&](double P) {
        const double z = GasZFactor(T_F + 460.0, TpcFromGravity(g), P, PpcFromGravity(g), 0.0);
        return 2.0 * P / (z * GasViscosity(T_F, P, g, z, 0.0));
    };
    double sum = 0.0;
    for (int k = 0; k < steps; ++k)
        sum += (f(14.7 + k * h) + f(14.7 + (k + 1) * h)) * h / 2.0;
    return sum;
}

TEST_F(ReservoirGasTablesTest, BuildsTwentyFivePointsOfPseudoPressure)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.prsRes[3] = 4000.0f;
    b.temRes[3] = 220.0f;
    b.spgGas[3] = 0.65f;
    BuildReservoirGasTables(3);
    ASSERT_EQ(GasTablePointCount(3), 25);
    const float* p = GasTablePressures(3);
    const float* m = GasTablePseudoPressures(3);
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(m[0], 0.0f);
    EXPECT_FLOAT_EQ(p[24], 24.0f * 4000.0f / 25.0f);  // one step short of PRSRES
    for (int i = 1; i < 25; ++i)
        EXPECT_GT(m[i], m[i - 1]);
    EXPECT_NEAR(m[24], PseudoPressure(p[24], 220.0, 0.65), 1e-4 * m[24]);
    EXPECT_NEAR(m[10], PseudoPressure(p[10], 220.0, 0.65), 1e-4 * m[10]);
}

TEST_F(ReservoirGasTablesTest, StoresInitialZAndViscosityAndCapsGravity)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.spgGas[1] = 1.3f;
    BuildReservoirGasTables(1);
    EXPECT_EQ(b.spgGas[1], 1.2f);
    const double z = GasZFactor(b.temRes[1] + 460.0, TpcFromGravity(1.2f), b.prsRes[1], PpcFromGravity(1.2f), 0.0);
    EXPECT_FLOAT_EQ(ReservoirInitialZ(1), static_cast<float>(z));
    EXPECT_FLOAT_EQ(ReservoirInitialGasViscosity(1),
                    static_cast<float>(GasViscosity(b.temRes[1], b.prsRes[1], 1.2f, z, 0.0)));
}

TEST_F(ReservoirGasTablesTest, NonPositiveInitialPressureGivesAFlatFiniteTable)
{
    g_ReservoirBlock->prsRes[2] = -100.0f;
    BuildReservoirGasTables(2);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(GasTablePressures(2)[i], 0.0f);
        EXPECT_EQ(GasTablePseudoPressures(2)[i], 0.0f);
    }
    EXPECT_TRUE(std::isfinite(ReservoirInitialZ(2)) && ReservoirInitialZ(2) > 0.0f);
}

TEST_F(ReservoirGasTablesTest, ReservoirOutsideTheStoreIsIgnored)
{
    BuildReservoirGasTables(-1);
    BuildReservoirGasTables(kMaxReservoirs);
    SUCCEED();
}

}  // namespace
