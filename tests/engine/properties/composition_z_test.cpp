#include "engine/properties/composition_z.h"
#include "engine/properties/gas_properties.h"
#include "model/composition/gas_composition.h"
#include "model/store/data_store.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

namespace {

class CompositionZTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        ReservoirBlock& b = *g_ReservoirBlock;
        b.temRes[0] = 200.0f;
        b.tableRows[0] = 3;
        b.tablePressure[0][0] = 3000.0f;
        b.tablePressure[0][1] = 2000.0f;
        b.tablePressure[0][2] = 1000.0f;
        b.composition[0] = CompositionRecord{};
        b.composition[0].component[0] = 0.88f;
        b.composition[0].component[1] = 0.10f;
        b.composition[0].component[ComponentCO2] = 0.02f;
        b.zFromTable[0] = 1;
    }
};

// Every row gets the z of the composition's gas (Hall-Yarborough with the CO2 blend) at the
// reservoir temperature; the gravity and heating value come from the composition.
TEST_F(CompositionZTest, CalcGivesEachRowTheGasZ)
{
    CalcCompositionZFactors(0);
    const ReservoirBlock& b = *g_ReservoirBlock;
    EXPECT_EQ(b.zFromTable[0], 0);
    const double g = (0.88 * 16.0425 + 0.10 * 30.0690) / 0.98 / 28.9647;
    EXPECT_NEAR(b.spgGas[0], g, 1e-5);
    EXPECT_NEAR(b.btuCont[0], 0.88 * 1010.0 + 0.10 * 1769.7, 0.01);
    for (int row = 0; row < 3; ++row) {
        const double z =
            GasZFactor(660.0, TpcFromGravity(b.spgGas[0]), b.tablePressure[0][row], PpcFromGravity(b.spgGas[0]), 0.02);
        EXPECT_FLOAT_EQ(b.tableZ[0][row], static_cast<float>(z)) << row;
        EXPECT_GT(b.tableZ[0][row], 0.7f);
        EXPECT_LT(b.tableZ[0][row], 1.0f);
    }
}

TEST_F(CompositionZTest, UserZGivesPOverZ)
{
    const float z[] = {0.9f, 0.0f};
    StoreUserZFactors(0, z, 2);
    const ReservoirBlock& b = *g_ReservoirBlock;
    EXPECT_EQ(b.model[0], ReservoirUsePzCumTab);
    EXPECT_EQ(b.zFromTable[0], 1);
    EXPECT_FLOAT_EQ(b.tablePz[0][0], 3000.0f / 0.9f);
    EXPECT_EQ(b.tableZ[0][1], 0.0f);
}

TEST_F(CompositionZTest, Co2CheckStoresTheGravity)
{
    const Co2Properties co2 = Co2PropertyCheck(0, 150.0f, 2000.0f);
    EXPECT_NEAR(g_ReservoirBlock->spgGas[0], (0.88 * 16.0425 + 0.10 * 30.0690) / 0.98 / 28.9647, 1e-5);
    EXPECT_GT(co2.density, 10.0);  // dense CO2 above its critical pressure
    EXPECT_GT(co2.z, 0.2);
    EXPECT_LT(co2.z, 1.0);
}

}  // namespace
