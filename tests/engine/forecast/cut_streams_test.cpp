// A cut cuts everything: a well cut back in the network sends the water and CO2 of its new gas
// rate, and a reservoir held to its recoverable volume gives up the oil and water of the gas it
// produced, its wells book them, and the nodes' cumulatives book the gas that reached them.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/reservoirs/liquid_yield.h"
#include "tests/model/files/project_texts.h"

#include <string>

namespace {

// Two wells of 10 MMscf/d on R1 (8 % CO2, `reservoirMore` after its lines), gathered at G (its
// maximum `gatherMaximum`) and delivered at D.
std::string Field(double gatherMaximum, const std::string& reservoirOgip, const std::string& reservoirMore = "")
{
    const std::string well = "ASGNRES R1\nLINKTO G\nRTEMAXWELL 10.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
    return ProjectText(
        {kSourceAndStart, "WELLNAME W1\n" + well, "WELLNAME W2\n" + well,
         "RESNAME R1\nPRSRES 3000\nOGIPMMCF " + reservoirOgip
             + "\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\n"
               "GASHCCOMP 0.92 0 0 0 0 0 0 0 0 0\nGASIMPCOMP 0 0 0.08 0 0 0 0\nOGIPONLY\n"
             + reservoirMore,
         "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP " + std::to_string(gatherMaximum) + "\nLINKTO D\nGATHER\nINITPRSOUT 500\n",
         "GRPLEVEL2\n\nGRPNAME D\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 400\n"});
}

class CutStreamsTest : public ForecastTest {};

// G is capped at 3 MMscf/d: its wells are cut from 20 to 3, and G carries the water and CO2 of
// 3 MMscf/d of their gas (0.24 MMscf/d of CO2 at 8 %), not those of 20.
TEST_F(CutStreamsTest, NodeCappedCarriesTheWaterAndCo2OfItsCap)
{
    ASSERT_EQ(openText(Field(3.0, "5000000")), 0);
    g_StepUnitDays = MonthStepDays;
    step(g_StepUnitDays);
    const NodeBlock& g = *g_NodeBlocks[1];
    ASSERT_NEAR(g.outletRate[0], 3.0, 2e-3) << "G passes its cap";
    EXPECT_NEAR(g_WellBlock->gasRate[0] + g_WellBlock->gasRate[1], 3.0, 2e-3) << "the wells are cut to it";
    EXPECT_NEAR(g.co2Rate[0], 0.08 * 3.0, 1e-3) << "CO2 at G";
    const double waterPerGas = ReservoirWaterYield(0);
    ASSERT_GT(waterPerGas, 0.0);
    EXPECT_NEAR(g.waterRate[0], waterPerGas * 3.0, 1e-3 * waterPerGas * 3.0) << "water at G";
    for (int w = 0; w < 2; ++w) {
        const double gas = g_WellBlock->gasRate[w];
        EXPECT_NEAR(g_WellBlock->co2Rate[w], 0.08 * gas, 1e-4) << g_WellBlock->name[w];
        EXPECT_NEAR(g_WellBlock->waterRate[w], waterPerGas * gas, 1e-3 * waterPerGas * gas + 1e-6)
            << g_WellBlock->name[w];
    }
}

// R1 holds 1,000 MMscf of which half is recoverable; its two wells take 20 MMscf/d, 600 MMscf in
// the first month, so that month's gas is cut to the 500. The reservoir, its wells, the gather and
// the delivery book 500 MMscf and the 5,000 bbl of condensate that 500 MMscf brings at 10 bbl/MMscf.
TEST_F(CutStreamsTest, ReservoirAtItsRecoverableVolumeCutsOilAndNodeCumulatives)
{
    ASSERT_EQ(openText(Field(100.0, "1000", "RECFACT% 50\n")), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < 3; ++month)
        step(g_StepUnitDays);
    const ReservoirBlock& r = *g_ReservoirBlock;
    const WellBlock& w = *g_WellBlock;
    ASSERT_NEAR(r.cumGas[0], 500.0, 0.05) << "R1 is held to its recoverable volume";
    EXPECT_NEAR(w.cumGas[0] + w.cumGas[1], 500.0, 0.05);
    constexpr double kOil = 500.0 * 10.0;
    EXPECT_NEAR(r.cumOil[0], kOil, 1e-4 * kOil) << "R1's condensate";
    EXPECT_NEAR(w.cumOil[0] + w.cumOil[1], kOil, 1e-4 * kOil) << "the wells' condensate";
    EXPECT_NEAR(g_NodeBlocks[1]->cumGas[0], 500.0, 0.05) << "G's cumulative";
    EXPECT_NEAR(g_NodeBlocks[2]->cumGas[0], 500.0, 0.05) << "the delivery's cumulative";
    EXPECT_NEAR(g_NodeBlocks[2]->cumOil[0], kOil, 1e-4 * kOil) << "the delivery's condensate";
}

// W1 draws on the wet zone R1 (5,000 psia, no CO2) and on R2 (3,500 psia, 12 % CO2) and produces
// 70 % of its deliverability. At that rate its bottom-hole pressure stands above R2's pressure for
// the first months, so R2 gives nothing: the well makes no CO2, and its node and the delivery carry
// none (the shares of its full deliverability, scaled down, gave the delivery 0.13 MMscf/d of CO2
// and 30 bbl/d less water than the well made). Later, as R1 depletes, R2 joins in; every month
// the node and the delivery carry the CO2 and water the well makes.
TEST_F(CutStreamsTest, CommingledWellHeldOffItsDeliverabilitySendsTheStreamsOfItsRate)
{
    ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/projects/commingled_well_held_off.pro"), 0);
    g_StepUnitDays = MonthStepDays;
    constexpr int kMonths = 12;
    constexpr int kMonthsWithoutR2 = 4;
    for (int month = 0; month <= kMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        if (month > 0)
            step(g_StepUnitDays);
        const WellBlock& wells = *g_WellBlock;
        const NodeBlock& g = *g_NodeBlocks[1];
        const NodeBlock& s = *g_NodeBlocks[2];
        ASSERT_GT(wells.gasRate[0], 1.0f);
        ASSERT_NEAR(wells.gasRate[0], 0.7f * wells.deliverableRate[0], 1e-3);
        if (month < kMonthsWithoutR2) {
            ASSERT_LE(wells.completion[0].share[1], 0.0f) << "R2 gives nothing at the held rate";
            EXPECT_NEAR(wells.co2Rate[0], 0.0, 1e-6);
        }
        EXPECT_NEAR(g.co2Rate[0], wells.co2Rate[0], 1e-6 + 1e-5 * wells.co2Rate[0]) << "CO2 at G";
        EXPECT_NEAR(s.co2Rate[0], wells.co2Rate[0], 1e-6 + 1e-5 * wells.co2Rate[0]) << "CO2 at the delivery";
        ASSERT_GT(wells.waterRate[0], 0.0f);
        EXPECT_NEAR(g.waterRate[0], wells.waterRate[0], 1e-5 * wells.waterRate[0]) << "water at G";
        EXPECT_NEAR(s.waterRate[0], wells.waterRate[0], 1e-5 * wells.waterRate[0]) << "water at the delivery";
    }
}

}  // namespace
