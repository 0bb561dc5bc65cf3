#include "engine/properties/gas_properties.h"
#include "engine/wells/inflow_tables.h"
#include "engine/wells/inflow_work.h"
#include "engine/wells/radial_inflow.h"
#include "tests/engine/wells/well_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

using InflowTablesTest = WellTest;

// Fills connection k of the work block with a straight-line table q = slope (pRes - p) on 25
// pressures from pRes down to 0.
void LinearConnection(int k, float pRes, float slope)
{
    for (int i = 0; i < kInflowPoints; ++i) {
        ConnectionPressures(k)[i] = pRes - i * pRes / 24.0f;
        ConnectionRates(k)[i] = slope * (pRes - ConnectionPressures(k)[i]);
    }
}

}  // namespace

// Pseudo-steady radial flow on pressure squared (Lee and Wattenbarger, Gas Reservoir Engineering,
// 1996, eq. for q in Mscf/d with 1/1422 = 0.000703): q = kh (pr^2 - pw^2) / (1422 T z mu ln(0.472 re/rw)).
TEST_F(InflowTablesTest, PressureSquaredEquationByHand)
{
    ReservoirIprRecord ipr{};
    DefaultIprRecord(ipr);  // k 3 md, h 20 ft, re 1890 ft, rw 0.354 ft, skin 0
    InflowReservoir reservoir{3000.0f, 200.0f, 0.65f, 0.02f, 0};
    const float pressures[2] = {1000.0f, 3500.0f};
    float rates[2];
    RadialInflowSquared(ipr, reservoir, 1.0f, rates, pressures, 2);
    const double mean = 2000.0;
    const double z = GasZFactor(660.0, TpcFromGravity(0.65), mean, PpcFromGravity(0.65), 0.0);
    const double mu = GasViscosity(200.0, mean, 0.65, z, 0.0);
    const double expected =
        3.0 * 20.0 * (3000.0 * 3000.0 - 1000.0 * 1000.0) / (1422.0 * 660.0 * z * mu * std::log(0.472 * 1890.0 / 0.354));
    EXPECT_NEAR(rates[0], expected, 2e-3 * expected);
    EXPECT_LT(rates[1], 0.0f);  // above the reservoir pressure: injection

    ipr.permeability = 0.0f;  // no flow capacity: every rate 0
    RadialInflowSquared(ipr, reservoir, 1.0f, rates, pressures, 2);
    EXPECT_EQ(rates[0], 0.0f);
    EXPECT_EQ(rates[1], 0.0f);
}

// Pseudo-pressure form with a Ramey D factor (Jones, Blount and Glaze, SPE 6133, 1976):
// L q + D q^2 = c dm with L = ln(0.472 re/rw) + s and c = kh / (1424 T).
TEST_F(InflowTablesTest, PseudoPressureWithDFactorByHand)
{
    SetLinearPseudoPressure(0, 1.0e5f);
    ReservoirIprRecord ipr{};
    DefaultIprRecord(ipr);
    ipr.dFact = 0.001f;
    ipr.skin = 2.0f;
    InflowReservoir reservoir{3000.0f, 200.0f, 0.65f, 0.02f, 0};
    float rates[kInflowPoints];
    float pressures[kInflowPoints];
    RadialInflowPseudoPressure(ipr, reservoir, 1.0f, rates, pressures, kInflowPoints, false);
    EXPECT_FLOAT_EQ(pressures[0], 3000.0f);
    EXPECT_EQ(rates[0], 0.0f);
    EXPECT_EQ(pressures[24], 0.0f);
    const double l = std::log(0.472 * 1890.0 / 0.354) + 2.0;
    const double c = 60.0 / (1424.0 * 660.0);
    for (int i : {6, 12, 24}) {
        const double dm = 1.0e5 * (3000.0 - pressures[i]);
        const double q = rates[i];
        EXPECT_NEAR(l * q + 0.001 * q * q, c * dm, 1e-3 * c * dm) << i;
    }
    // A given pressure above the reservoir's: the same flow, into the reservoir.
    float p = 3000.0f + 1500.0f;
    float q = 0.0f;
    RadialInflowPseudoPressure(ipr, reservoir, 1.0f, &q, &p, 1, true);
    EXPECT_NEAR(q, -rates[12], 1e-3f * rates[12]);
}

// Without a D factor the non-Darcy term comes from beta = 2.6e10 / k^1.2 (Firoozabadi and Katz,
// JPT 31(2), 1979): a q + B q^2 = dm with a = 1424 T L / kh, B = 3.166e-12 beta g T / (mu rw h^2).
TEST_F(InflowTablesTest, PseudoPressureWithBetaByHand)
{
    SetLinearPseudoPressure(0, 1.0e5f);
    ReservoirIprRecord ipr{};
    DefaultIprRecord(ipr);
    InflowReservoir reservoir{3000.0f, 200.0f, 0.65f, 0.02f, 0};
    float rates[kInflowPoints];
    float pressures[kInflowPoints];
    RadialInflowPseudoPressure(ipr, reservoir, 1.0f, rates, pressures, kInflowPoints, false);
    const double a = 1424.0 * 660.0 * std::log(0.472 * 1890.0 / 0.354) / 60.0;
    const double b = 3.166e-12 * (2.6e10 / std::pow(3.0, 1.2)) * 0.65 * 660.0 / 0.02 / 0.354 / 400.0;
    const double q = rates[24];  // the open-flow rate
    EXPECT_NEAR(a * q + b * q * q, 3.0e8, 1e-3 * 3.0e8);
}

// A connection without flow capacity must not keep the previous well's table.
TEST_F(InflowTablesTest, ConnectionWithoutCapacityClearsItsTable)
{
    float rates[kInflowPoints];
    float pressures[kInflowPoints];
    std::fill_n(rates, kInflowPoints, 77.0f);
    ReservoirIprRecord ipr{};
    DefaultIprRecord(ipr);
    ipr.thickness = 0.0f;
    RadialInflowPseudoPressure(ipr, InflowReservoir{3000.0f, 200.0f, 0.65f, 0.02f, 0}, 1.0f, rates, pressures,
                               kInflowPoints, false);
    EXPECT_TRUE(std::all_of(rates, rates + kInflowPoints, [](float q) { return q == 0.0f; }));
}

// C and n at the bottom hole: the table is the back-pressure equation x 1000 on pressures from the
// reservoir pressure down to 0.
TEST_F(InflowTablesTest, BottomHoleBackPressureTable)
{
    g_WellBlock->deliverabilityModel[0] = WellUseCnBhData;
    g_WellBlock->cFactor[0] = 0.002f;
    g_WellBlock->nFactor[0] = 0.9f;
    BuildWellInflow(0);
    EXPECT_FLOAT_EQ(CombinedPressures()[0], 3000.0f);
    EXPECT_EQ(CombinedRates()[0], 0.0f);
    EXPECT_NEAR(CombinedPressures()[24], 0.0f, 1e-3f);
    const double open = 0.002 * std::pow(9.0e6, 0.9);
    EXPECT_NEAR(CombinedRates()[24], open, 1e-4 * open);
    const double p12 = CombinedPressures()[12];
    EXPECT_NEAR(CombinedRates()[12], 0.002 * std::pow(9.0e6 - p12 * p12, 0.9), 1e-3 * open);
}

// Two connections at 3000 and 2000 psi, q = 10 (3000 - p) and q = 5 (2000 - p): above 2000 psi the
// second takes gas (cross-flow), so the well's table starts where 40000 - 15 p = 0, p = 2666.7,
// and is 40000 Mscf/d at p = 0.
TEST_F(InflowTablesTest, TwoConnectionsCombineAndStartAtTheirZeroRate)
{
    LinearConnection(0, 2000.0f, 5.0f);
    LinearConnection(1, 3000.0f, 10.0f);
    float p[kInflowPoints];
    float q[kInflowPoints];
    CombineInflowTables(2, p, q);
    EXPECT_NEAR(p[0], 2666.67f, 0.5f);
    EXPECT_NEAR(q[0], 0.0f, 5.0f);
    EXPECT_NEAR(p[24], 0.0f, 1e-2f);
    EXPECT_NEAR(q[24], 40000.0f, 5.0f);
    for (int i = 0; i < kInflowPoints; ++i)
        EXPECT_NEAR(q[i], 40000.0f - 15.0f * p[i], 5.0f) << i;
}

TEST_F(InflowTablesTest, ProductionTablesOfTwoReservoirsThroughTheWell)
{
    AddConnection(0, 1, 1);
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    BuildWellInflow(0);
    // Both connection tables run from their own reservoir pressure down to 0.
    EXPECT_FLOAT_EQ(ConnectionPressures(0)[0], 3000.0f);
    EXPECT_FLOAT_EQ(ConnectionPressures(1)[0], 2000.0f);
    // The well's table starts between the two reservoir pressures at zero rate and delivers more
    // than either reservoir alone at p = 0.
    EXPECT_GT(CombinedPressures()[0], 2000.0f);
    EXPECT_LT(CombinedPressures()[0], 3000.0f);
    EXPECT_NEAR(CombinedRates()[0], 0.0f, 0.01f * CombinedRates()[24]);
    EXPECT_GT(CombinedRates()[24], ConnectionRates(0)[24]);
    for (int i = 1; i < kInflowPoints; ++i)
        EXPECT_GT(CombinedRates()[i], CombinedRates()[i - 1]) << i;
}

// An injector's tables (every rate at or below zero) keep their axis: the combined injection
// table of two zones is the sum of the two.
TEST_F(InflowTablesTest, InjectionTablesOfTwoZonesAreSummed)
{
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < kInflowPoints; ++i) {
            ConnectionPressures(k)[i] = 6000.0f - i * 125.0f;
            ConnectionRates(k)[i] = -(k + 1.0f) * (24 - i) * 100.0f;
        }
    float p[kInflowPoints];
    float q[kInflowPoints];
    CombineInflowTables(2, p, q);
    EXPECT_FLOAT_EQ(p[0], 6000.0f);
    EXPECT_NEAR(q[0], -7200.0f, 1.0f);
    EXPECT_NEAR(q[24], 0.0f, 1.0f);
}

TEST_F(InflowTablesTest, SingleWellInjectionTableRunsFromTwiceTheInitialPressure)
{
    g_ReservoirBlock->currentPressure[0] = 2500.0f;
    BuildSingleWellInflow(0, 800.0f);
    EXPECT_FLOAT_EQ(CombinedPressures()[0], 6000.0f);
    EXPECT_NEAR(CombinedPressures()[24], 2500.0f, 1e-2f);
    EXPECT_LT(CombinedRates()[0], 0.0f);
    EXPECT_NEAR(CombinedRates()[24], 0.0f, 1e-2f);
}
