#include "engine/pipelines/cullender_smith.h"
#include "engine/reservoirs/liquid_yield.h"
#include "engine/tables/interpolation.h"
#include "engine/wells/inflow_work.h"
#include "engine/wells/radial_inflow.h"
#include "engine/wells/well_deliverability.h"
#include "tests/engine/wells/well_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

class ReverseProblemsTest : public WellTest {
protected:
    double TraverseDown(double wellhead, double rate)
    {
        const WellCompletion& c = g_WellBlock->completion[0];
        return CullenderSmithPipeline(wellhead, rate, c.tbgTvd, c.tbgMd, c.tbgId, c.tbgRough, c.tbgWht, 200.0, 0.65,
                                      0.0);
    }
};

}  // namespace

// The wellhead pressure for a rate, carried back down the tubing, is the inflow table's pressure
// at that rate.
TEST_F(ReverseProblemsTest, WellheadPressureAtRateIsTheInverseOfTheTubing)
{
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    const float wellhead = WellheadPressureAtRate(0, 2.0f);
    ASSERT_GT(wellhead, 0.0f);
    const double bottom = Interpolate(ConnectionRates(0), ConnectionPressures(0), 2000.0f, kInflowPoints, 0, 0);
    EXPECT_NEAR(TraverseDown(wellhead, 2000.0), bottom, 0.01 * bottom);
}

TEST_F(ReverseProblemsTest, BackPressureForRateSetsTheSharesOfTheRate)
{
    AddConnection(0, 1, 1);
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_WellBlock->numWells[0] = 2.0f;
    const float wellhead = BackPressureForRate(0, 4.0f);  // 2 MMscf/d from each of the two wells
    ASSERT_GT(wellhead, 0.0f);
    const double bottom = Interpolate(CombinedRates(), CombinedPressures(), 2000.0f, kInflowPoints, 0, 0);
    EXPECT_NEAR(TraverseDown(wellhead, 2000.0), bottom, 0.01 * bottom);
    const WellCompletion& c = g_WellBlock->completion[0];
    EXPECT_NEAR(c.share[0] + c.share[1], 4000.0f, 1.0f);
    EXPECT_GT(c.share[0], c.share[1]);
}

// A held or cut-back well needs only its shares: they, the inflow tables and the bottom-hole
// pressure are those of the back pressure's, without carrying the pressure up the tubing.
TEST_F(ReverseProblemsTest, SetSharesForRateSetsWhatBackPressureForRateSets)
{
    AddConnection(0, 1, 1);
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_WellBlock->numWells[0] = 2.0f;
    BackPressureForRate(0, 4.0f);
    const WellCompletion withWellhead = g_WellBlock->completion[0];
    const WellInflowWork tables = *g_WellInflowWork;
    g_WellBlock->completion[0].share[0] = g_WellBlock->completion[0].share[1] = 0.0f;
    std::fill_n(g_WellInflowWork->value, kWellInflowWorkWords, 0.0f);

    const float bottom = SetSharesForRate(0, 4.0f);
    EXPECT_EQ(bottom, Interpolate(CombinedRates(), CombinedPressures(), 2000.0f, kInflowPoints, 0, 0));
    EXPECT_EQ(std::memcmp(&g_WellBlock->completion[0], &withWellhead, sizeof withWellhead), 0);
    EXPECT_EQ(std::memcmp(g_WellInflowWork, &tables, sizeof tables), 0);
}

TEST(LiquidYield, ByYieldMode)
{
    // The store is not needed for the water content; the yields read the reservoir block.
    EXPECT_EQ(GasWaterContent(1.0f, 100.0f), 0.0f);
    EXPECT_EQ(GasWaterContent(30000.0f, 100.0f), 0.0f);
    EXPECT_EQ(GasWaterContent(1000.0f, 5.0f), 0.0f);
    EXPECT_EQ(GasWaterContent(1000.0f, 600.0f), 0.0f);
    const double w = 127.1e-44 * std::pow(1000.0, -1.1996) * std::pow(560.0, 16.64) / 350.0;
    EXPECT_NEAR(GasWaterContent(1000.0f, 100.0f), w, 1e-4 * w);
    EXPECT_FLOAT_EQ(GasWaterContent(2.0f, 500.0f), 49000.0f / 350.0f);  // capped
}

using LiquidYieldTest = WellTest;

TEST_F(LiquidYieldTest, YieldTableAndWellRates)
{
    ReservoirBlock& r = *g_ReservoirBlock;
    r.yieldMode[0] = 0;
    EXPECT_EQ(ReservoirLiquidYield(2000.0f, 0), 0.0f);
    r.yieldMode[0] = 1;
    r.yieldValue[0][0] = 30.0f;
    EXPECT_EQ(ReservoirLiquidYield(2000.0f, 0), 30.0f);
    r.yieldMode[0] = 2;
    r.yieldRows[0] = 2;
    r.yieldPressure[0][0] = 1000.0f;
    r.yieldPressure[0][1] = 3000.0f;
    r.yieldValue[0][1] = 50.0f;
    EXPECT_NEAR(ReservoirLiquidYield(2000.0f, 0), 40.0f, 1e-4f);
    r.yieldMode[0] = -1;
    EXPECT_EQ(ReservoirLiquidYield(2000.0f, 0), 0.0f);

    r.yieldMode[0] = 1;
    r.wgrRows[0] = 0;
    UpdateWellLiquidRates(0, 2.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->gasRate[0], 2.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->oilRate[0], 60.0f);
    EXPECT_NEAR(g_WellBlock->waterRate[0], 2.0f * GasWaterContent(3000.0f, 200.0f), 1e-4f);
    r.c3Yld[0] = 4.0f;  // NGL yields take the place of the condensate yield
    r.c4Yld[0] = 6.0f;
    UpdateWellLiquidRates(0, 2.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->oilRate[0], 20.0f);
}

// A well-test well on two zones (3,000 and 2,000 psi) held to 0.5 MMscf/d: the table of its first
// zone alone puts the bottom-hole pressure at 2,978 psi, where the first zone gives 60 Mscf/d and the
// second takes in 1,943, and scaled to the rate from there the first gave 1,251. The zones share
// the rate at the one pressure at which they together give it; the pressure returned, which the
// tubing is read from, stays the table's.
TEST_F(ReverseProblemsTest, BottomHoleModelZonesShareTheRateAtTheirCommonPressure)
{
    AddConnection(0, 1, 1);
    g_WellBlock->deliverabilityModel[0] = WellUseWellTestData;
    g_WellBlock->aFactor[0] = 300.0f;
    g_WellBlock->bFactor[0] = 5.0f;
    const float common = ZonesPressureForRate(0, 500.0f);
    const WellCompletion& c = g_WellBlock->completion[0];
    const float first = c.share[0], second = c.share[1];
    EXPECT_NEAR(first + second, 500.0f, 0.5f);
    EXPECT_GT(common, 2000.0f);
    EXPECT_LT(common, 3000.0f);

    const float bottom = SetSharesForRate(0, 0.5f);
    EXPECT_EQ(bottom, Interpolate(CombinedRates(), CombinedPressures(), 500.0f, kInflowPoints, 0, 0));
    EXPECT_GT(bottom, common);
    EXPECT_NEAR(c.share[0], first, 0.5f);
    EXPECT_NEAR(c.share[1], second, 0.5f);
    EXPECT_LT(c.share[1], 0.0f);  // above its own pressure the second zone still takes gas in
    EXPECT_FLOAT_EQ(c.share[0] + c.share[1], 500.0f);
}
