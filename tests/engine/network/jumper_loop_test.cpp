// A jumper that sends gas back upstream of its source: the gas goes round the loop, and its CO2,
// oil, water and energy go round with it. With the jumper held at its rate, a few refreshes leave
// every node carrying its share, however much of the gas goes round.
#include "tests/engine/network/network_fixture.h"

#include "model/store/node_type_data.h"

#include <string>

namespace {

class JumperLoopTest : public NetworkTest {
protected:
    // Gather G1 (1, 0) and gather G2 (1, 1) feed P (2, 0), which sends on to sales S (3, 0); the
    // jumper J (1, 2), near end P and far end G2, brings `rate` MMscf/d of P's gas back to G2.
    void BuildLoop(float rate)
    {
        g_ReservoirCount = 2;
        g_ReservoirBlock->btuCont[0] = 1000.0f;
        g_ReservoirBlock->btuCont[1] = 1200.0f;
        AddNode(1, 0, NodeGather, 2, 0);
        AddNode(1, 1, NodeGather, 2, 0);
        AddNode(1, 2, NodeJumper, 2, 0);
        Level(1).secondOutletLevel[2] = 1;
        Level(1).secondOutletNode[2] = 1;
        JumperData& jumper = GiveRecord(1, 2, NodeJumper).jumper;
        jumper.farLevel = 1;
        jumper.farNode = 1;
        jumper.direction = 1;  // near to far: from P back to G2
        jumper.transferRate = rate;
        g_JumperCount = 1;  // as the project reader counts the jumper nodes
        AddNode(2, 0, NodeGather, 3, 0);
        AddNode(3, 0, NodeDelivery, 0, 0);
        const int wet = AddWell(1, 0, 10.0f);
        const int dry = AddWell(1, 1, 10.0f);
        g_WellBlock->firstReservoir[wet] = 0;
        g_WellBlock->firstReservoir[dry] = 1;
        g_WellBlock->co2Rate[wet] = 0.8f;
        g_WellBlock->oilRate[wet] = 100.0f;
        g_WellBlock->waterRate[wet] = 20.0f;
    }

    // Refreshes with the jumper held at `rate`, as the passes that settle a step's jumpers do.
    void HeldPasses(float rate, int passes)
    {
        network.SolveSharesRoundLoops(true);
        for (int pass = 0; pass < passes; ++pass) {
            NodeJumperOutflow(Level(2), 0) = rate;
            NodeJumperInflow(Level(1), 1) = rate;
            Pass();
        }
        network.SolveSharesRoundLoops(false);
    }
};

// Gather G1's well makes 10 MMscf/d with 0.8 of CO2, 100 bbl/d of oil and 20 of water at
// 1000 Btu/scf; gather G2's well makes 10 MMscf/d of dry gas at 1200 Btu/scf. Hand numbers: what
// leaves the loop is the wells' 20 MMscf/d, so P's stream has the field's make-up, 0.04 of CO2,
// 5 bbl of oil, 1 of water per MMscf/d and 1100 Btu/scf, whatever the jumper sends round. G2 sends
// on its well's gas and the jumper's: 10 + rate MMscf/d holding rate x 0.04 of CO2. Taken at the
// shares the refresh before left, the shares would close on these by the part of the gas that
// goes round, rate / (20 + rate), each refresh: 380 MMscf/d round would take hundreds.
TEST_F(JumperLoopTest, GasSentBackUpstreamCarriesItsShareRoundTheLoop)
{
    for (const float rate : {4.0f, 40.0f, 380.0f}) {
        SCOPED_TRACE("jumper " + std::to_string(rate));
        BuildLoop(rate);
        // The first refresh finds the stream, the second the line its shares follow; the third
        // takes the shares at which the stream holds.
        HeldPasses(rate, 3);

        const double round = rate;
        EXPECT_NEAR(Outlet(1, 1), 10.0 + round, 1e-3) << "G2 sends on its well's gas and the jumper's";
        EXPECT_NEAR(Level(1).co2Rate[1], 0.04 * round, 1e-5 * (1.0 + round)) << "CO2 from G2";
        EXPECT_NEAR(Level(1).oilRate[1], 5.0 * round, 1e-4 * (1.0 + round)) << "oil from G2";
        EXPECT_NEAR(Level(1).waterRate[1], round, 1e-4 * (1.0 + round)) << "water from G2";
        EXPECT_NEAR(Level(1).heatingValue[1], (10.0 * 1200.0 + round * 1100.0) / (10.0 + round), 0.05)
            << "heating value from G2";

        EXPECT_NEAR(Outlet(2, 0), 20.0, 1e-3) << "P sends on what the wells make";
        EXPECT_NEAR(Level(3).co2Rate[0], 0.8, 1e-5) << "CO2 at sales";
        EXPECT_NEAR(Level(3).oilRate[0], 100.0, 1e-3) << "oil at sales";
        EXPECT_NEAR(Level(3).waterRate[0], 20.0, 1e-4) << "water at sales";
        EXPECT_NEAR(Level(3).heatingValue[0], 1100.0, 0.05) << "heating value at sales";
        EXPECT_TRUE(network.JumperSharesSettled());
        TearDown();
        SetUp();
    }
}

// Refreshes that move the jumper keep to the shares the refresh before left: a line through two
// refreshes at different rates is no line of one loop.
TEST_F(JumperLoopTest, SharesFollowTheRefreshBeforeWhileTheJumperMoves)
{
    BuildLoop(40.0f);
    for (int pass = 0; pass < 3; ++pass) {
        NodeJumperOutflow(Level(2), 0) = 40.0f;
        NodeJumperInflow(Level(1), 1) = 40.0f;
        Pass();
    }
    // 40 of P's 60 MMscf/d go round: two thirds of the oil's distance to its 5 bbl/MMscf is left
    // after each refresh (the first took none), so the jumper brings G2 40 x 5 x (1 - (2/3)^2)
    // bbl/d at the third, where the held passes bring it 200.
    EXPECT_NEAR(Level(1).oilRate[1], 200.0 * (1.0 - 4.0 / 9.0), 1e-2);
    EXPECT_FALSE(network.JumperSharesSettled());
}

}  // namespace
