// A reservoir that produced before the start date (CUMGASTODATE) opens in the state that gas left
// it, on every reservoir model: its pressure on its own p/z line or table, its remaining gas and
// recovery of all the gas produced since discovery, and the rows read at that recovery. Each step
// then goes on from there. The expected figures are worked by hand from each model's line or table.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/depletion/depletion_fields.h"
#include "engine/reservoirs/liquid_yield.h"
#include "model/store/setting_values.h"

#include <string>

namespace {

// One well on one reservoir, through a gathering node to a delivery point, with room for all the
// well gives.
std::string Project(const std::string& reservoir, const std::string& wellExtra = "")
{
    return "SOURCE Korvane\nDATESTART 01/01/2024\n\n"
           "WELLNAME W1\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 100.0\nPSEP 300.0\n"
           "DELIVERTAB\nPRSWELLDLV RTEG\n 3500.0 20.0\n 2000.0 12.0\n 1000.0 5.0\n 300.0 0.0\nUSEDELIVDATA\n"
        + wellExtra + "\nRESNAME R1\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\n" + reservoir
        + "\nGRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 500\nLINKTO N2\nGATHER\nINITPRSOUT 300\n\n"
          "GRPLEVEL2\nGRPNAME N2\nRTEMAXGRP 500\nLINKTO\nDELIVERY\nINITPRSOUT 250\n\nEND\n";
}

class GasToDateTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        // The rock and connate water kept still: the p/z lines are the plain material balance,
        // p/z = (p/z)i (1 - Gp/G), which the figures below are worked from.
        g_RockCompressibility = 0.0f;
        g_WaterCompressibility = 0.0f;
    }
};

// The tank of 3,000 psia and 50,000 MMscf at 200 F (gravity 0.65: z about 0.90 at 3,000 psia,
// p/z 3,330) with 20,000 MMscf produced: on its p/z line p/z is 0.6 of the initial, about 2,000,
// where z is about 0.89: about 1,790 psia, and 40 % of the gas is produced.
struct ModelCase {
    const char* name;
    std::string reservoir;
    float pressure;   // psia at the start date
    float tolerance;  // psi: the table's rows between which the pressure is read
    float recovered;  // percent of the gas in place
};

TEST_F(GasToDateTest, EveryModelOpensAtItsPressureForTheGasProducedToDate)
{
    const ModelCase cases[] = {
        {"p/z line from the gas in place", "PRSRES 3000\nOGIPMMCF 50000\nCUMGASTODATE 20000\nOGIPONLY\n", 1790.0f,
         25.0f, 40.0f},
        // An abandonment at 14.7 psia recovers all but 0.44 % of the gas: 49,780 recoverable is
        // the same 50,000 in place and the same line.
        {"p/z line from the recoverable gas",
         "PRSRES 3000\nRGIPMMCF 49780\nPRSABANDON 14.7\nCUMGASTODATE 20000\nRGIP\n", 1790.0f, 25.0f, 40.0f},
        // 10,000 MMscf lies half way between the rows of 3,000 and 2,000 psia in p/z: p/z 2,780
        // (z 0.90 and 0.87 there), where the rows give about 2,480 psia.
        {"pressure against cumulative",
         "PRSRES 3000\nOGIPMMCF 50000\nCUMGASTODATE 10000\nPCUMTAB\nPRESSURE CUMGAS\n"
         " 3000.0 0.0\n 2000.0 20000.0\n 1000.0 40000.0\nUSEPCUMTAB\n",
         2480.0f, 30.0f, 20.0f},
        // The user's p/z column: 3,000/0.909 = 3,300 and 1,950/0.886 = 2,201; 10,000 MMscf is
        // half way in p/z and so half way in pressure: 2,475 psia.
        {"p/z against cumulative",
         "PRSRES 3000\nOGIPMMCF 50000\nCUMGASTODATE 10000\nPZCUMTAB\nP/Z CUMGAS P Z\n"
         " 3300.3 0.0 3000.0 0.909\n 2200.9 20000.0 1950.0 0.886\n 1100.0 40000.0 1000.0 0.909\nUSEPZCUMTAB\n",
         2475.0f, 1.0f, 20.0f},
        // Langmuir: the adsorbed fraction p/(p + 600) falls from 0.6 at 900 psia in proportion to
        // the gas produced: a third of it gives 0.4, at 400 psia (401.6 between the table's rows
        // of 385.7 and 514.3 psia).
        {"coal bed", "PRSRES 900\nOGIPMMCF 30000\nCUMGASTODATE 10000\nPLANG 600\nVLANG 450\nSPGCOAL 0.57\nOGIPONLY\n",
         401.6f, 1.0f, 100.0f / 3.0f},
        // Deliverability curves give the rates; the pressure follows the p/z line of the curves'
        // gas (their last cumulative, 50,000), as on the first case.
        {"deliverability curves",
         "PRSRES 3000\nCUMGASTODATE 20000\nPRESFTP 300.0\nRESDELIVTAB\n  CUMGAS RATE\n 0.0 40.0\n 25000.0 20.0\n"
         " 50000.0 0.0\nRESDELIV\n",
         1790.0f, 25.0f, 40.0f},
        // An aquifer that gives (almost) no water leaves the volumetric balance: p/z 0.6 of the
        // initial, 2,000, about 1,775 psia.
        {"water influx", "PRSRES 3000\nOGIPMMCF 50000\nCUMGASTODATE 20000\nWICONPOT 0.000001\nOGIPONLY\n", 1780.0f,
         25.0f, 40.0f},
        // The hydrate model's balance is p = Pi (1 - Gp/G): 3,000 x 0.6.
        {"hydrate",
         "PRSRES 3000\nOGIPMMCF 50000\nCUMGASTODATE 20000\n"
         "HYDRATEDATA 1 8000 8100 9000 5 50 2000 30 1e+07 0.001 2e-05\nOGIPONLY\n",
         1800.0f, 0.5f, 40.0f},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(openText(Project(c.reservoir)), 0);
        const ReservoirBlock& b = *g_ReservoirBlock;
        EXPECT_NEAR(b.currentPressure[0], c.pressure, c.tolerance);
        EXPECT_NEAR(b.percentRecovered[0], c.recovered, 0.05f);
        EXPECT_NEAR(b.remainingGas[0], b.ogipMmcf[0] - b.cumGasToDate[0], 1.0f);
        const float opened = b.currentPressure[0];
        // The recovery is booked before the month's pressure (and a hydrate layer's release) is.
        const double inPlace = ReservoirGasInPlace(b, 0);

        // A month on, the reservoir goes on down from there, and its recovery counts the month's
        // gas on top of the gas to date.
        step(g_StepUnitDays);
        ASSERT_GT(b.cumGas[0], 0.0f);
        // (A hydrate layer gives gas as the pressure falls below its own, and holds it up.)
        EXPECT_NEAR(b.currentPressure[0], opened, 100.0f);
        if (b.hydrateValue[0] == 0.0f) {
            EXPECT_LT(b.currentPressure[0], opened);
        }
        EXPECT_NEAR(b.percentRecovered[0], (b.cumGasToDate[0] + b.cumGas[0]) / inPlace * 100.0, 0.05);
    }
}

// The example's EAST: CUMGASTODATE 12,000 is a row of its own table, at 3,900 psia.
TEST_F(GasToDateTest, TheExamplesEastOpensOnItsTableRow)
{
    RestoreSettingDefaults();
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    int east = -1;
    for (int r = 0; r < g_ReservoirCount; ++r)
        if (std::string(g_ReservoirBlock->name[r]) == "EAST")
            east = r;
    ASSERT_GE(east, 0);
    EXPECT_NEAR(g_ReservoirBlock->currentPressure[east], 3900.0f, 0.5f);
    EXPECT_NEAR(g_ReservoirBlock->percentRecovered[east], 12000.0f / 90000.0f * 100.0f, 0.01f);
}

// A reservoir with deliverability curves gives its wells the rate the curves hold at the gas
// produced since discovery: 10,000 MMscf is half way from 40 to 20 MMscf/d.
TEST_F(GasToDateTest, DeliverabilityCurvesAreReadAtTheGasSinceDiscovery)
{
    ASSERT_EQ(openText(Project("PRSRES 3000\nOGIPMMCF 50000\nCUMGASTODATE 10000\nPRESFTP 300.0\nRESDELIVTAB\n"
                               "  CUMGAS RATE\n 0.0 40.0\n 20000.0 20.0\n 40000.0 0.0\nRESDELIV\n")),
              0);
    EXPECT_NEAR(g_WellBlock->deliverableRate[0], 30.0f, 0.01f);
    EXPECT_NEAR(g_ReservoirBlock->percentRecovered[0], 25.0f, 0.05f);
}

// The water-gas ratio is read at the recovery of all the gas produced: 40 % of the gas in place is
// the table's second row, 5 bbl/MMscf (a run's own recovery, 0, would read 2).
TEST_F(GasToDateTest, TheWaterGasRatioIsReadAtTheRecoverySinceDiscovery)
{
    ASSERT_EQ(openText(Project("PRSRES 3000\nOGIPMMCF 50000\nCUMGASTODATE 20000\nWGRRECTAB\nREC WGRBPMM\n"
                               " 0.0 2.0\n 40.0 5.0\n 80.0 20.0\nOGIPONLY\n")),
              0);
    EXPECT_NEAR(ReservoirTableValue(0), 5.0f, 0.001f);
}

// The recoverable volume counts the gas produced before the start date: a reservoir with 70 % of
// its gas recoverable and 69 % produced gives only the 1 % left.
TEST_F(GasToDateTest, TheRecoverableVolumeCountsTheGasToDate)
{
    ASSERT_EQ(openText(Project("PRSRES 3000\nOGIPMMCF 50000\nRECFACT% 70\nCUMGASTODATE 34500\nOGIPONLY\n")), 0);
    for (int month = 0; month < 12; ++month)
        step(g_StepUnitDays);
    EXPECT_NEAR(g_ReservoirBlock->cumGas[0], 500.0f, 0.5f);
    EXPECT_NEAR(g_ReservoirBlock->percentRecovered[0], 70.0f, 0.01f);
}

}  // namespace
