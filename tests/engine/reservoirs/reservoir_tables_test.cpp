#include "engine/forecast/engine_store_hooks.h"
#include "engine/properties/gas_properties.h"
#include "engine/properties/reservoir_gas_tables.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "model/files/project_reader.h"
#include "model/files/project_writer.h"
#include "tests/model/store/store_fixture.h"
#include "tests/platform/temp_folder.h"

#include <cmath>

namespace {

class ReservoirTablesTest : public StoreTest {
protected:
    ReservoirBlock& b() { return *g_ReservoirBlock; }
    double Z(int r, double p)
    {
        return GasZFactor(b().temRes[r] + 460.0, TpcFromGravity(b().spgGas[r]), p, PpcFromGravity(b().spgGas[r]),
                          ReservoirCO2Fraction(r));
    }
};

// The default reservoir (5000 psig, 250 F, gravity 0.565, 50,000 MMscf): the straight line of the
// gas material balance with the pore expansion, Gp = G (1 - (p/z)(1 - ce (pi - p)) / (p/z)_i), over
// 8 rows to 14.7 psia. Rows computed with the same z method: (pressure, uncorrected p/z).
TEST_F(ReservoirTablesTest, GasInPlaceOnlyBuildsTheEightRowLine)
{
    SetupReservoirTables(0);
    ASSERT_EQ(b().tableRows[0], kLineTableRows);
    const double expected[8][2] = {
        {5000.0, 4816.7}, {4285.7, 4277.0}, {3571.4, 3669.1}, {2857.1, 2993.2},
        {2142.9, 2261.1}, {1428.6, 1497.9}, {714.3, 735.0},   {14.7, 15.15},
    };
    const double ce = (0.25 * 4.5 + 3.5) / 0.75e6;
    for (int i = 0; i < 8; ++i) {
        const double p = b().tablePressure[0][i];
        EXPECT_NEAR(p, expected[i][0], 0.1) << i;
        const double cumulative =
            i < 7 ? 50000.0 * (1.0 - expected[i][1] * (1.0 - ce * (5000.0 - expected[i][0])) / 4816.7) : 50000.0;
        EXPECT_NEAR(b().tableCumGas[0][i], cumulative, 0.001 * cumulative + 1.0) << i;
        // The stored p/z carries the compressibility correction (the last row's 15.15 is the
        // corrected 14.7 at z = 1).
        const double uncorrected = b().tablePz[0][i] / (i < 7 ? PoreCompressibilityFactor(5000.0, p) : 1.0);
        EXPECT_NEAR(uncorrected, expected[i][1], 0.001 * expected[i][1]) << i;
    }
    EXPECT_EQ(b().tableZ[0][7], 1.0f);
    EXPECT_EQ(b().tableCumGas[0][7], b().ogipMmcf[0]);
}

TEST_F(ReservoirTablesTest, CompressibilityFactorFromTheIniSettings)
{
    // Sw 0.25, cw 4.5e-6, cf 3.5e-6 per psi: 1 + 1000 x (0.25 x 4.5 + 3.5) / 0.75 / 1e6.
    EXPECT_NEAR(PoreCompressibilityFactor(5000.0, 4000.0), 1.0 + 1000.0 * 4.625 / 0.75e6, 1e-12);
    EXPECT_EQ(PoreCompressibilityFactor(3000.0, 3000.0), 1.0);
}

TEST_F(ReservoirTablesTest, SuppliedZColumnIsLeftAsGiven)
{
    b().zFromTable[0] = 1;
    for (int i = 0; i < 8; ++i) {
        b().tableZ[0][i] = 0.9f;
        b().tablePz[0][i] = 5000.0f - 600.0f * i;
    }
    SetupReservoirTables(0);
    EXPECT_EQ(b().tableZ[0][3], 0.9f);
    EXPECT_EQ(b().tablePz[0][0], 5000.0f);
    EXPECT_EQ(b().tablePz[0][7], 5000.0f - 4200.0f);  // the last row keeps the user's value
    // Cumulatives from the user's p/z on the corrected material-balance line.
    const double p3 = 5000.0 - 3.0 * 5000.0 / 7.0;
    EXPECT_NEAR(b().tableCumGas[0][3],
                50000.0 * (1.0 - 3200.0 * (1.0 - EffectiveCompressibility() * (5000.0 - p3)) / 5000.0), 1.0);
}

TEST_F(ReservoirTablesTest, PressureCumulativeTableComputesZAndRaisesGasInPlace)
{
    b().model[0] = ReservoirUsePCumTab;
    b().tableRows[0] = 3;
    // Given in ascending pressure order: the rows must come out sorted, each column with its row.
    const float p[] = {1000.0f, 3000.0f, 5000.0f};
    const float cum[] = {60000.0f, 20000.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        b().tablePressure[0][i] = p[i];
        b().tableCumGas[0][i] = cum[i];
        b().tableZ[0][i] = 0.5f;  // ignored: this model always computes z
    }
    SetupReservoirTables(0);
    EXPECT_EQ(b().ogipMmcf[0], 60000.0f);
    const float sortedP[] = {5000.0f, 3000.0f, 1000.0f};
    const float sortedCum[] = {0.0f, 20000.0f, 60000.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b().tablePressure[0][i], sortedP[i]);
        EXPECT_EQ(b().tableCumGas[0][i], sortedCum[i]);
        EXPECT_NEAR(b().tableZ[0][i], Z(0, sortedP[i]), 1e-5);
        EXPECT_NEAR(b().tablePz[0][i], PoreCompressibilityFactor(1000.0, sortedP[i]) * sortedP[i] / Z(0, sortedP[i]),
                    0.01);
    }
}

// A p-cum table read from a project gets its z and p/z when the reader has the reservoir set up:
// p/z x (1 + (p1 - p)(Sw cw + cf) / (1 - Sw) / 1e6), the pore-compressibility correction of the
// water and rock (Ramagost and Farshad, SPE 10125, 1981).
TEST_F(ReservoirTablesTest, PressureTableReadFromAProjectGetsItsPzAtSetUp)
{
    InstallEngineStoreHooks();
    g_InitialWaterSaturation = 0.2f;
    g_WaterCompressibility = 3.0f;
    g_RockCompressibility = 5.0f;
    TempFolder folder;
    folder.write("project.pro",
                 "SOURCE Korvane\r\nRESNAME A\r\nPRSRES 3000\r\nYIELD 1\r\nPCUMTAB\r\nP CUM\r\n 3000 0\r\n"
                 " 1500 10\r\n");
    g_ProjectPath = folder.path() + "project.pro";
    ASSERT_EQ(ReadProjectFile(0), 0);
    ASSERT_EQ(b().tableRows[0], 2);
    const double pressures[] = {3000.0, 1500.0};
    for (int i = 0; i < 2; ++i) {
        const double p = pressures[i];
        EXPECT_EQ(b().tablePressure[0][i], p);
        EXPECT_NEAR(b().tableZ[0][i], Z(0, p), 1e-6);
        EXPECT_NEAR(b().tablePz[0][i], p / Z(0, p) * (1.0 + (3000.0 - p) * (0.2 * 3.0 + 5.0) / 0.8 / 1e6), 1e-3);
    }
}

TEST_F(ReservoirTablesTest, PressureCumulativeTableSetsThePressureOfGasProducedBeforeTheStart)
{
    b().model[0] = ReservoirUsePCumTab;
    b().tableRows[0] = 2;
    b().tablePressure[0][0] = 5000.0f;
    b().tableCumGas[0][0] = 0.0f;
    b().tablePressure[0][1] = 1000.0f;
    b().tableCumGas[0][1] = 40000.0f;
    b().cumGasToDate[0] = 10000.0f;
    SetupReservoirTables(0);
    EXPECT_NEAR(b().currentPressure[0], 4000.0f, 0.01f);
}

TEST_F(ReservoirTablesTest, PzCumulativeTableUsesTheUsersColumns)
{
    b().model[0] = ReservoirUsePzCumTab;
    b().tableRows[0] = 2;
    b().tablePressure[0][0] = 4000.0f;
    b().tableZ[0][0] = 0.8f;
    b().tablePressure[0][1] = 1000.0f;
    b().tableZ[0][1] = 0.0f;  // no z: the pressure stands for p/z rather than a division by 0
    SetupReservoirTables(0);
    EXPECT_FLOAT_EQ(b().tablePz[0][0], 5000.0f);
    EXPECT_FLOAT_EQ(b().tablePz[0][1], 1000.0f);
}

TEST_F(ReservoirTablesTest, RecoverableGasGivesGasInPlace)
{
    b().model[0] = ReservoirRgip;
    b().rgipMmcf[0] = 30000.0f;
    b().prsAbandon[0] = 1000.0f;
    SetupReservoirTables(0);
    // The corrected material-balance line reaches the abandonment pressure at the recoverable gas:
    // G = RGIP (p/z)0 / ((p/z)0 - (p/z)ab (1 - ce (p0 - pab))).
    const double pz0 = 5000.0 / Z(0, 5000.0), pzAb = 1000.0 / Z(0, 1000.0);
    EXPECT_NEAR(b().ogipMmcf[0], 30000.0 * pz0 / (pz0 - pzAb * (1.0 - EffectiveCompressibility() * 4000.0)), 1.0);
    EXPECT_EQ(b().tableRows[0], kLineTableRows);
    EXPECT_EQ(b().tableCumGas[0][7], b().ogipMmcf[0]);
}

// A recoverable-gas reservoir without an abandonment pressure (the read warns that both are
// needed) forecasts on its RGIPMMCF as gas in place; its save reads back with that gas, and saves
// the same text again. A file that gives such a reservoir's gas by OGIPMMCF keeps it.
TEST_F(ReservoirTablesTest, RecoverableGasWithoutAbandonmentPressureReadsBackWithItsGas)
{
    InstallEngineStoreHooks();
    TempFolder folder;
    const std::string head = "SOURCE Korvane\r\nRESNAME A\r\nPRSRES 3000\r\n";
    const std::string tail = "TEMRES 200\r\nSPGGAS 0.65\r\nYIELD 1\r\nRGIP\r\n";
    g_ProjectPath = folder.path() + "project.pro";
    folder.write("project.pro", head + "RGIPMMCF 40000\r\n" + tail);
    ASSERT_EQ(ReadProjectFile(0), 0);
    ASSERT_EQ(g_ReservoirCount, 1);
    EXPECT_EQ(b().model[0], ReservoirRgip);
    EXPECT_EQ(b().ogipMmcf[0], 40000.0f);
    const std::string saved = ComposeProjectText();
    EXPECT_NE(saved.find("RGIPMMCF"), std::string::npos) << saved;

    folder.write("project.pro", saved);
    NewProjectData();
    ASSERT_EQ(ReadProjectFile(0), 0);
    EXPECT_EQ(b().model[0], ReservoirRgip);
    EXPECT_EQ(b().ogipMmcf[0], 40000.0f);
    EXPECT_EQ(b().tableCumGas[0][kLineTableRows - 1], 40000.0f);
    EXPECT_EQ(ComposeProjectText(), saved);

    folder.write("project.pro", head + "OGIPMMCF 40000\r\n" + tail);
    NewProjectData();
    ASSERT_EQ(ReadProjectFile(0), 0);
    EXPECT_EQ(b().ogipMmcf[0], 40000.0f);
}

TEST_F(ReservoirTablesTest, LangmuirFormOverridesTheModel)
{
    b().model[0] = ReservoirUsePCumTab;
    b().pLang[0] = 1000.0f;
    SetupReservoirTables(0);
    ASSERT_EQ(b().tableRows[0], kLineTableRows);
    const double f0 = 5000.0 / 6000.0;
    for (int i = 1; i < 7; ++i) {
        const double p = 5000.0 - i * 5000.0 / 7.0;
        EXPECT_NEAR(b().tableCumGas[0][i], 50000.0 * (1.0 - p / (p + 1000.0) / f0), 1.0) << i;
    }
    EXPECT_EQ(b().tablePressure[0][7], 0.0f);
    EXPECT_EQ(b().tableCumGas[0][7], 50000.0f);
}

TEST_F(ReservoirTablesTest, WaterInfluxPoreVolumeAndContact)
{
    WaterInfluxRecord& influx = b().waterInflux[0];
    influx.rowCount = 2;
    influx.depth[0] = 8000.0f;
    influx.depth[1] = 8300.0f;
    SetupReservoirTables(0);
    EXPECT_EQ(influx.initialContact, 8300.0f);
    EXPECT_EQ(influx.currentContact, 8300.0f);
    const double expansion = (5000.0 / 14.7) * (250.0 + 460.0) / 520.0 / b().tableZ[0][0];
    EXPECT_NEAR(influx.gasPoreVolume, 50000.0e6 / 5.615 / expansion, 1e-5 * influx.gasPoreVolume);
}

TEST_F(ReservoirTablesTest, RecoverableVolume)
{
    b().recFactPercent[0] = 80.0f;
    SetupReservoirTables(0);
    EXPECT_FLOAT_EQ(ReservoirRecoverableVolume(0), 40000.0f);
    b().wiConPot[0] = 5.0f;
    b().recFactPercent[0] = 100.0f;
    b().waterInflux[0].sweepEff = 50.0f;
    b().waterInflux[0].trappedGas = 20.0f;
    SetupReservoirTables(0);
    EXPECT_FLOAT_EQ(ReservoirRecoverableVolume(0), 50000.0f - 50000.0f * 0.5f * 0.2f);
}

// Rows left from another model (or a new reservoir's defaults) are not the reservoir's: its
// pressure follows its own p/z line, from its pressure to its gas in place.
TEST_F(ReservoirTablesTest, DeliverabilityModelFollowsItsOwnLine)
{
    b().model[0] = ReservoirResDeliv;
    b().tableRows[0] = 2;
    b().tablePressure[0][0] = 100.0f;
    b().tablePressure[0][1] = 200.0f;
    SetupReservoirTables(0);
    ASSERT_EQ(b().tableRows[0], kLineTableRows);
    EXPECT_EQ(b().tablePressure[0][0], 5000.0f);
    EXPECT_EQ(b().tableCumGas[0][kLineTableRows - 1], 50000.0f);
    EXPECT_FLOAT_EQ(ReservoirRecoverableVolume(0), 50000.0f);
}

TEST_F(ReservoirTablesTest, DoesNotMoveTheSelection)
{
    g_CurrentReservoir = 4;
    SetupReservoirTables(2);
    EXPECT_EQ(g_CurrentReservoir, 4);
    SetupReservoirTables(-1);
    SetupReservoirTables(kMaxReservoirs);
}

TEST_F(ReservoirTablesTest, BadValuesStayFinite)
{
    b().prsRes[0] = 0.0f;
    b().temRes[0] = -500.0f;
    SetupReservoirTables(0);
    for (int i = 0; i < b().tableRows[0]; ++i) {
        EXPECT_TRUE(std::isfinite(b().tablePz[0][i])) << i;
        EXPECT_TRUE(std::isfinite(b().tableCumGas[0][i])) << i;
    }
}

TEST_F(ReservoirTablesTest, HooksBuildTablesForNewReservoirsAndOnReset)
{
    InstallEngineStoreHooks();
    NewProjectData();
    EXPECT_EQ(b().tableRows[5], kLineTableRows);
    g_ReservoirBlock->prsRes[0] = 3000.0f;
    ResetRunState();
    EXPECT_EQ(GasTablePointCount(0), 25);
    EXPECT_FLOAT_EQ(GasTablePressures(0)[1], 3000.0f / 25.0f);
}

}  // namespace
