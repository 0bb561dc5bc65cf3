#include "engine/bridge/bottom_hole_pressure.h"
#include "engine/pipelines/cullender_smith.h"
#include "engine/reservoirs/liquid_yield.h"
#include "engine/tables/interpolation.h"
#include "engine/wells/inflow_work.h"
#include "engine/wells/nodal_solve.h"
#include "engine/wells/well_deliverability.h"
#include "tests/engine/bridge/direct_traverse.h"
#include "tests/engine/wells/well_fixture.h"

#include <cmath>

namespace {

class NodalSolveTest : public WellTest {
protected:
    double InflowAt(double rate)
    {
        return Interpolate(CombinedRates(), CombinedPressures(), static_cast<float>(rate), kInflowPoints, 0, 0);
    }

    // The dry-gas tubing pressure of well 0 at `rate` Mscf/d.
    double DryTubingAt(double rate, double wellhead)
    {
        const WellTubing t = WellTubingOf(0);
        return CullenderSmithPipeline(wellhead, rate, t.tvd, t.md, t.id, t.rough, t.wellheadTemperature,
                                      t.reservoirTemperature, t.gasGravity, t.co2Fraction);
    }
};

}  // namespace

// A dry-gas tubing well: the rate where the Cullender-Smith tubing pressure meets the inflow
// table, within the solve's 2% on pressure.
TEST_F(NodalSolveTest, DryGasWellMeetsItsInflowTable)
{
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_CurrentWell = -1;  // the user's selection
    g_CurrentReservoir = 1;
    const float rate = SolveCommingledWellRate(0);
    EXPECT_EQ(g_CurrentWell, -1);  // a solve never moves the selection
    EXPECT_EQ(g_CurrentReservoir, 1);
    EXPECT_GT(ui.callCountStartingWith("frameProgress"), 0);  // the frame's progress bar moves
    EXPECT_EQ(ui.callCountStartingWith("progressFraction"), 0) << "a status dialog's bar counts other work";
    ASSERT_GT(rate, 0.0f);
    EXPECT_LT(rate, CombinedRates()[24]);
    const double tubing = DryTubingAt(rate, 500.0);
    EXPECT_NEAR(InflowAt(rate), tubing, 0.02 * tubing);
    EXPECT_NEAR(g_WellBlock->flowingBhp[0], tubing, 0.02 * tubing);
    // One connection carries the whole rate.
    EXPECT_NEAR(g_WellBlock->completion[0].share[0], rate, 0.03f * rate);

    int status = 0;  // through the model dispatch, in MMscf/d
    EXPECT_NEAR(WellDeliverability(0, &status), rate / 1000.0f, 1e-3f * rate / 1000.0f);
}

// A higher wellhead pressure never gives a higher rate.
TEST_F(NodalSolveTest, RateFallsAsTheWellheadPressureRises)
{
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    float previous = 1e30f;
    for (float ftp : {200.0f, 800.0f, 1400.0f, 2000.0f}) {
        g_WellBlock->prsSepInit[0] = ftp;
        const float rate = SolveCommingledWellRate(0);
        EXPECT_LE(rate, previous * 1.02f) << ftp;
        previous = rate;
    }
}

// Two connections commingled: the shares of the connections add up to the well's rate.
TEST_F(NodalSolveTest, CommingledSharesAddUpToTheRate)
{
    AddConnection(0, 1, 1);
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    const float rate = SolveCommingledWellRate(0);
    ASSERT_GT(rate, 0.0f);
    const WellCompletion& c = g_WellBlock->completion[0];
    EXPECT_GT(c.share[0], c.share[1]);  // the stronger zone gives more
    EXPECT_NEAR(c.share[0] + c.share[1], rate, 0.03f * rate);
}

// A well making liquids: its tubing goes through the hydraulics library. At the solved rate the
// bottom-hole pressure equals a traverse filled by hand at that state (liquid as bbl/MMscf).
TEST_F(NodalSolveTest, LiquidWellMatchesADirectTraverse)
{
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_ReservoirBlock->yieldMode[0] = 1;
    g_ReservoirBlock->yieldValue[0][0] = 20.0f;  // bbl/MMscf
    const float rate = SolveCommingledWellRate(0);
    ASSERT_GT(rate, 0.0f);
    UpdateWellLiquidRates(0, rate / 1000.0f);
    const double oil = g_WellBlock->oilRate[0];
    const double water = g_WellBlock->waterRate[0];
    ASSERT_GT(oil, 0.0);
    const WellTubing tubing = WellTubingOf(0);
    const double direct =
        DirectTraverse(500.0, rate, (oil + water) / (rate / 1000.0), 100.0 * water / (oil + water), tubing);
    ASSERT_LT(direct, 99999.0);
    EXPECT_NEAR(g_WellBlock->flowingBhp[0], direct, 0.02 * direct);
    EXPECT_NEAR(InflowAt(rate), direct, 0.02 * direct);
}

TEST_F(NodalSolveTest, LiftTableWellMeetsItsInflowTable)
{
    LinearLiftTable();
    g_WellBlock->deliverabilityModel[0] = WellUseIprVfpFile;
    const float rate = SolveCommingledWellRate(0);
    ASSERT_GT(rate, 0.0f);
    const double outflow = 1500.0 + 0.05 * rate;
    EXPECT_NEAR(InflowAt(rate), outflow, 0.02 * outflow);
}

TEST_F(NodalSolveTest, LiftTablePressureIsScaledToTheTubingDepth)
{
    VfpTable& table = LinearLiftTable();
    WellTubing tubing = WellTubingOf(0);
    int status = 0;
    EXPECT_NEAR(BottomHolePressure(0, tubing, 500.0, 10000.0, 0.0, 0.0, &status), 2000.0, 1e-6);
    table.datum = 4000.0;  // tubing twice as deep as the table's datum
    EXPECT_NEAR(BottomHolePressure(0, tubing, 500.0, 10000.0, 0.0, 0.0, &status), 4000.0, 1e-6);
    table.datum = 0.0;  // no datum: the table's pressure as it stands
    EXPECT_NEAR(BottomHolePressure(0, tubing, 500.0, 10000.0, 0.0, 0.0, &status), 2000.0, 1e-6);
    table.countThp = 0;  // an empty axis: the well cannot flow
    const double p = BottomHolePressure(0, tubing, 500.0, 10000.0, 0.0, 0.0, &status);
    EXPECT_EQ(p, kLoadedWellPressure);
    EXPECT_EQ(status, 0);
}

// An injection well (maximum rate below 0) at a wellhead pressure that pushes gas in: a negative
// rate where the tubing's bottom pressure meets the injection table.
TEST_F(NodalSolveTest, InjectorPushesGasIntoTheReservoir)
{
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_WellBlock->rteMaxWell[0] = -20.0f;
    g_ReservoirBlock->currentPressure[0] = 1500.0f;
    g_WellBlock->prsSepInit[0] = 2500.0f;
    int status = 0;
    const float rate = WellDeliverability(0, &status) * 1000.0f;
    ASSERT_LT(rate, 0.0f);
    const double tubing = DryTubingAt(rate, 2500.0);
    EXPECT_NEAR(InflowAt(rate), tubing, 0.02 * tubing);
}

TEST_F(NodalSolveTest, WellsThatCannotFlowGiveZeroNeverNaN)
{
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_WellBlock->numWells[0] = 0.0f;
    EXPECT_EQ(SolveCommingledWellRate(0), 0.0f);
    g_WellBlock->numWells[0] = 1.0f;

    struct Case {
        float reservoirPressure, ftp, tubingId;
        const char* why;
    } cases[] = {
        {0.0f, 500.0f, 2.441f, "a depleted reservoir"},
        {-100.0f, 500.0f, 2.441f, "a negative reservoir pressure"},
        {3000.0f, 0.0f, 2.441f, "a zero wellhead pressure (taken as 1 psi)"},
        {3000.0f, -50.0f, 2.441f, "a negative wellhead pressure"},
        {3000.0f, 500.0f, 0.0f, "no tubing diameter"},
        {3000.0f, 5000.0f, 2.441f, "a wellhead pressure above the reservoir's"},
    };
    for (const Case& c : cases) {
        g_ReservoirBlock->currentPressure[0] = c.reservoirPressure;
        g_WellBlock->prsSepInit[0] = c.ftp;
        g_WellBlock->completion[0].tbgId = c.tubingId;
        const float rate = SolveCommingledWellRate(0);
        EXPECT_TRUE(std::isfinite(rate)) << c.why;
        EXPECT_GE(rate, 0.0f) << c.why;
        EXPECT_TRUE(std::isfinite(g_WellBlock->flowingBhp[0])) << c.why;
        if (c.reservoirPressure <= 0.0f || c.ftp >= 5000.0f) {
            EXPECT_LT(rate, 1.0f) << c.why;
        }
    }
}

// An injector into two zones: its combined injection table keeps its axis (every rate is at or
// below zero), so the well injects more than into its stronger zone alone.
TEST_F(NodalSolveTest, InjectorIntoTwoZones)
{
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_WellBlock->rteMaxWell[0] = -20.0f;
    g_WellBlock->prsSepInit[0] = 2500.0f;
    g_ReservoirBlock->currentPressure[0] = 1500.0f;
    const float alone = SolveWellRate(0);
    AddConnection(0, 1, 1);
    g_ReservoirBlock->currentPressure[1] = 1500.0f;
    const float both = SolveWellRate(0);
    ASSERT_LT(alone, 0.0f);
    EXPECT_LT(both, alone);
    const double tubing = DryTubingAt(both, 2500.0);
    EXPECT_NEAR(InflowAt(both), tubing, 0.02 * tubing);
}

// Where the last solve left the well (its deliverability, from which a search used to start, its
// bottom-hole pressure, and the liquid it booked) takes no part in the answer: a search started
// above the crossing used to give back its own starting rate, one started below stopped wherever
// its 2 % were first met, and a condensate well that had booked no liquid (it had not flowed) was
// solved dry.
TEST_F(NodalSolveTest, TheAnswerDoesNotDependOnWhereTheLastSolveLeftTheWell)
{
    struct Fluid {
        const char* name;
        float liquidYield;  // bbl/MMscf; 0: a dry well
    };
    for (const Fluid fluid : {Fluid{"dry gas", 0.0f}, Fluid{"gas with condensate", 40.0f}}) {
        SCOPED_TRACE(fluid.name);
        g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
        g_ReservoirBlock->yieldMode[0] = fluid.liquidYield > 0.0f ? 1 : 0;
        g_ReservoirBlock->yieldValue[0][0] = fluid.liquidYield;
        g_WellBlock->deliverableRate[0] = 0.0f;
        const float rate = SolveCommingledWellRate(0);
        ASSERT_GT(rate, 0.0f);
        const float bottomHole = g_WellBlock->flowingBhp[0];
        for (const float start : {0.1f, 0.8f, 1.0f, 1.5f, 3.0f})
            for (const float lastBottomHole : {0.0f, 5000.0f})
                for (const float lastLiquid : {0.0f, 25.0f}) {
                    SCOPED_TRACE(testing::Message() << "start " << start << " x the rate, bottom-hole "
                                                    << lastBottomHole << ", liquid booked " << lastLiquid);
                    g_WellBlock->deliverableRate[0] = start * rate / 1000.0f;
                    g_WellBlock->flowingBhp[0] = lastBottomHole;
                    g_WellBlock->workValue[0] = lastLiquid;
                    EXPECT_EQ(SolveCommingledWellRate(0), rate);
                    EXPECT_EQ(g_WellBlock->flowingBhp[0], bottomHole);
                }
    }
}
