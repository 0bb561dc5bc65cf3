// The back pressure of a tubing well held below its deliverability: the wellhead pressure at which
// its tubing, traversed as the well's solve traverses it, lifts the rate it was given from the
// bottom-hole pressure its inflow gives at that rate.
#include "engine/reservoirs/liquid_yield.h"
#include "engine/tables/interpolation.h"
#include "engine/wells/inflow_tables.h"
#include "engine/wells/inflow_work.h"
#include "engine/wells/nodal_solve.h"
#include "engine/wells/well_deliverability.h"
#include "tests/engine/bridge/direct_traverse.h"
#include "tests/engine/wells/well_fixture.h"

#include <cmath>

namespace {

constexpr float kSolveWellhead = 500.0f;  // psia, the fixture's FTP

class HeldBackPressureTest : public WellTest {
protected:
    void SetUp() override
    {
        WellTest::SetUp();
        g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
        g_WellBlock->completion[0].tbg2pMethod = 3;
    }

    // Condensate `yield` and a water-gas ratio table of `waterRatio` throughout, bbl/MMscf.
    void SetLiquids(float yield, float waterRatio)
    {
        g_ReservoirBlock->yieldMode[0] = yield > 0.0f ? 1 : 0;
        g_ReservoirBlock->yieldValue[0][0] = yield;
        g_ReservoirBlock->wgrRows[0] = 2;
        g_ReservoirBlock->wgrRecovery[0][0] = 0.0f;
        g_ReservoirBlock->wgrRecovery[0][1] = 100.0f;
        g_ReservoirBlock->wgrRatio[0][0] = waterRatio;
        g_ReservoirBlock->wgrRatio[0][1] = waterRatio;
        g_ReservoirBlock->percentRecovered[0] = 0.0f;
    }

    // The bottom-hole pressure the well's inflow gives at `rate` Mscf/d (its table as the last
    // read built it).
    static double InflowAt(double rate)
    {
        return Interpolate(CombinedRates(), CombinedPressures(), static_cast<float>(rate), kInflowPoints, 0, 0);
    }
};

}  // namespace

// Held at a part of the rate its solve gives at the FTP, the well reports the wellhead pressure
// from which the library's traverse with its correlation and its condensate and water, filled by
// hand, needs the inflow's bottom-hole pressure at that rate. The dry-gas traverse run up the
// tubing reads another pressure: the gas alone is lighter, and at high rates it races where the
// mixture does not.
TEST_F(HeldBackPressureTest, ReadsTheWellheadPressureItsSolveLiftsTheRateFrom)
{
    if (!TraverseAvailable())
        GTEST_SKIP() << "no pressure traverse in this build";
    struct Case {
        const char* fluid;
        float condensate;  // bbl/MMscf
        float water;       // bbl/MMscf, beside the vapour
        float heldPart;    // of the rate the solve gives at the FTP
    };
    const Case cases[] = {
        {"condensate and water, held to half", 40.0f, 5.0f, 0.5f},
        {"condensate and water, held a little", 40.0f, 5.0f, 0.9f},
        {"rich condensate, held hard", 120.0f, 0.0f, 0.3f},
        {"lean condensate, much water", 5.0f, 30.0f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fluid);
        SetLiquids(c.condensate, c.water);
        const float solved = SolveCommingledWellRate(0);  // Mscf/d
        ASSERT_GT(solved, 0.0f);
        const float held = c.heldPart * solved / 1000.0f;  // MMscf/d

        const float reported = BackPressureForRate(0, held);
        ASSERT_TRUE(std::isfinite(reported));
        const double bottomHole = InflowAt(held * 1000.0f);
        // Held back, the well flows against more than the FTP it would flow freely against.
        EXPECT_GT(reported, kSolveWellhead);
        EXPECT_LT(reported, bottomHole);

        const WellLiquids liquids = WellLiquidRatesAt(0, held);
        const double liquid = liquids.oil + liquids.water;
        ASSERT_GT(liquid, 0.0);
        const double direct =
            DirectTraverse(reported, held * 1000.0f, liquid / held, 100.0 * liquids.water / liquid, WellTubingOf(0));
        EXPECT_NEAR(direct, bottomHole, 1.0) << "reported " << reported << " psia at " << held << " MMscf/d";
    }
}

// A rate the tubing cannot lift with its liquids from the inflow's bottom-hole pressure at any
// wellhead pressure leaves nothing to read: the well keeps the pressure it flows against.
TEST_F(HeldBackPressureTest, ARateTheTubingCannotLiftReadsNothing)
{
    if (!TraverseAvailable())
        GTEST_SKIP() << "no pressure traverse in this build";
    SetLiquids(40.0f, 5.0f);
    BuildWellInflow(0);
    const float nearOpenFlow = 0.98f * CombinedRates()[kInflowPoints - 1] / 1000.0f;
    EXPECT_TRUE(std::isnan(BackPressureForRate(0, nearOpenFlow)));
}

// A well with a gas-rate lift table of bottom-hole pressure = 1000 + THP + 0.05 q (psia, Mscf/d)
// at its tubing's depth is read off that table: the wellhead pressure is the inflow's bottom-hole
// pressure less 1000 + 0.05 q, where the table's wellhead axis spans it.
TEST_F(HeldBackPressureTest, ALiftTableWellIsReadOffItsTable)
{
    const VfpTable& table = LinearLiftTable(20000.0, 2500.0);
    g_WellBlock->deliverabilityModel[0] = WellUseIprVfpFile;
    for (const float held : {0.25f, 0.5f, 1.0f}) {  // MMscf/d
        SCOPED_TRACE(held);
        const float reported = BackPressureForRate(0, held);
        const double expected = InflowAt(held * 1000.0f) - 1000.0 - 0.05 * held * 1000.0;
        ASSERT_GT(expected, table.thp[0]);
        EXPECT_NEAR(reported, expected, 0.05);
    }
}
