// A jumper that sends gas back upstream of its source: the gas goes round the loop, and its CO2,
// oil, water and energy go round with it. One refresh leaves every node carrying its share.
#include "tests/engine/network/network_fixture.h"

#include "engine/forecast/jumper_control.h"
#include "model/store/node_type_data.h"

#include <string>

namespace {

class JumperLoopTest : public NetworkTest {};

// Gather G1's well makes 10 MMscf/d with 0.8 of CO2, 100 bbl/d of oil and 20 of water at
// 1000 Btu/scf; gather G2's well makes 10 MMscf/d of dry gas at 1200 Btu/scf. Both feed P, which
// sends on to sales S; the jumper J (near end P, far end G2) brings `rate` MMscf/d of P's gas
// back to G2. Hand numbers: what leaves the loop is the wells' 20 MMscf/d, so P's stream has the
// field's make-up, 0.04 of CO2, 5 bbl of oil, 1 of water per MMscf/d and 1100 Btu/scf, whatever
// the jumper sends round. G2 sends on its well's gas and the jumper's: 10 + rate MMscf/d holding
// rate x 0.04 of CO2.
TEST_F(JumperLoopTest, GasSentBackUpstreamCarriesItsShareRoundTheLoop)
{
    // A gain of rate / (20 + rate) round the loop: from a sixth to nineteen parts in twenty.
    for (const float rate : {4.0f, 40.0f, 380.0f}) {
        SCOPED_TRACE("jumper " + std::to_string(rate));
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
        NodeJumperOutflow(Level(2), 0) = rate;
        NodeJumperInflow(Level(1), 1) = rate;
        Pass();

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

}  // namespace
