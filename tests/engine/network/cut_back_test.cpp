// Cut-back by priority class: class 0 is cut first, shares within a class follow the cuttable
// rates, capacities hold within 0.02, and the tolerance edges.
#include "tests/engine/network/network_fixture.h"

#include "model/util/status_messages.h"

#include <string>

namespace {

class CutBackTest : public NetworkTest {
protected:
    bool StatusContains(const std::string& text)
    {
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            if (std::string(g_StatusMessages->line[i]).find(text) != std::string::npos)
                return true;
        }
        return false;
    }
};

// Cap 15 with class-0 wells at 6 and 4 and a class-1 well at 10: the class-0 wells are cut by 3
// and 2 (in proportion to their rates); the class-1 well is untouched.
TEST_F(CutBackTest, LowestClassIsCutFirstInProportion)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 15.0f);
    const int a = AddWell(1, 0, 6.0f, 0);
    const int b = AddWell(1, 0, 4.0f, 0);
    const int c = AddWell(1, 0, 10.0f, 1);
    Pass();
    EXPECT_NEAR(WellRate(a), 3.0f, 1e-5);
    EXPECT_NEAR(WellRate(b), 2.0f, 1e-5);
    EXPECT_FLOAT_EQ(WellRate(c), 10.0f);
    EXPECT_NEAR(Outlet(1, 0), 15.0f, 0.02);
    EXPECT_NEAR(g_WellBlock->cutRate[a], 3.0f, 1e-5);
}

// The next class is only cut once the lower one has nothing left.
TEST_F(CutBackTest, NextClassCutOnlyWhenLowerClassIsEmpty)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 8.0f);
    const int a = AddWell(1, 0, 6.0f, 0);
    const int b = AddWell(1, 0, 4.0f, 0);
    const int c = AddWell(1, 0, 10.0f, 1);
    Pass();
    EXPECT_NEAR(WellRate(a), 0.0f, 1e-5);
    EXPECT_NEAR(WellRate(b), 0.0f, 1e-5);
    EXPECT_NEAR(WellRate(c), 8.0f, 1e-5);
}

// A cut at a downstream node reaches the wells through the upstream node's outlet: the node of
// priority 0 gives before the node of priority 1, and each node cuts its own wells.
TEST_F(CutBackTest, CutPassesUpstreamThroughNodeOutlets)
{
    AddNode(1, 0, NodeGather, 2, 0, 1000.0f, 0);
    AddNode(1, 1, NodeGather, 2, 0, 1000.0f, 1);
    AddNode(2, 0, NodeDelivery, 0, 0, 14.0f);
    const int a = AddWell(1, 0, 5.0f);
    const int b = AddWell(1, 0, 3.0f);
    const int c = AddWell(1, 1, 10.0f);
    Pass();
    EXPECT_NEAR(Inlet(2, 0), 14.0f, 0.02);
    EXPECT_NEAR(Outlet(1, 0), 4.0f, 0.02);
    EXPECT_NEAR(WellRate(a) + WellRate(b), 4.0f, 0.02);
    EXPECT_NEAR(WellRate(a) / WellRate(b), 5.0f / 3.0f, 1e-3);
    EXPECT_FLOAT_EQ(WellRate(c), 10.0f);
    // The cut node keeps its new outlet as its capacity for the rest of the step.
    EXPECT_NEAR(NodeStepCapacity(Level(1), 0), 4.0f, 0.02);
}

// A cut at a delivery reaches two gathers of one class. Gather B carries 12 MMscf/d, but 10 of
// them are a well without a maximum rate, which no cut takes: B can give 2, gather A all its 5.
// A cut of 3 spread by the outlets alone (5:12) asks B for 2.118, more than it has to give, and
// the network is refused as overconstrained. By hand: B gives its 2, A the other 1.
TEST_F(CutBackTest, NodeGivesNoMoreThanItsOwnSourcesCanBeCut)
{
    AddNode(1, 0, NodeGather, 2, 0, 1000.0f, 0);
    AddNode(1, 1, NodeGather, 2, 0, 1000.0f, 0);
    AddNode(2, 0, NodeDelivery, 0, 0, 14.0f);
    const int a = AddWell(1, 0, 5.0f);
    const int held = AddWell(1, 1, 10.0f, 0, 0.0f);
    const int b = AddWell(1, 1, 2.0f);
    Pass();
    Pass();
    EXPECT_NEAR(WellRate(a), 4.0f, 0.02);
    EXPECT_NEAR(WellRate(b), 0.0f, 0.02);
    EXPECT_FLOAT_EQ(WellRate(held), 10.0f);
    EXPECT_NEAR(Inlet(2, 0), 14.0f, 0.02);
}

// The same through a node that burns 10 % of its gas: B passes on 10.8 of its 12 MMscf/d and can
// give 2 x 0.9 = 1.8 of them, A passes its 6. The delivery's cut of 16.8 - 13.8 = 3 by the outlets
// (6:10.8) asks B for 1.93. By hand: B gives its 1.8 (outlet 9.0), A the other 1.2 (well 4.8).
TEST_F(CutBackTest, NodeLimitCountsItsFuel)
{
    AddNode(1, 0, NodeGather, 2, 0, 1000.0f, 0);
    AddNode(1, 1, NodeGather, 2, 0, 1000.0f, 0);
    AddNode(2, 0, NodeDelivery, 0, 0, 13.8f);
    Level(1).varFuel[1] = 0.1f;
    const int a = AddWell(1, 0, 6.0f);
    const int held = AddWell(1, 1, 10.0f, 0, 0.0f);
    const int b = AddWell(1, 1, 2.0f);
    Pass();
    Pass();
    EXPECT_NEAR(WellRate(b), 0.0f, 0.02);
    EXPECT_FLOAT_EQ(WellRate(held), 10.0f);
    EXPECT_NEAR(Outlet(1, 1), 9.0f, 0.02);
    EXPECT_NEAR(WellRate(a), 4.8f, 0.03);
    EXPECT_NEAR(Inlet(2, 0), 13.8f, 0.03);
}

// Capacities along three levels with fuel: every node ends at or under its capacity (checked by
// the invariants of each pass), and the terminal within 0.02 of it.
TEST_F(CutBackTest, CapacitiesHoldAlongTheNetwork)
{
    AddNode(1, 0, NodeGather, 2, 0, 9.0f, 2);
    AddNode(1, 1, NodeGather, 2, 0, 30.0f, 1);
    AddNode(1, 2, NodeGather, 2, 1, 30.0f, 0);
    AddNode(2, 0, NodeCompressor, 3, 0, 25.0f, 0);
    AddNode(2, 1, NodeGather, 3, 0, 1000.0f, 3);
    AddNode(3, 0, NodeDelivery, 0, 0, 28.0f);
    Level(2).gasUse[0] = 0.3f;
    Level(2).varFuel[0] = 0.02f;
    Level(1).shrinkage[1] = 0.01f;
    for (int i = 0; i < 4; ++i) {
        AddWell(1, 0, 3.0f, i % 3);
        AddWell(1, 1, 4.0f, i % 2);
        AddWell(1, 2, 5.0f, 0);
    }
    Pass();
    Pass();
    EXPECT_LE(Outlet(1, 0), 9.0f + 0.02f);
    EXPECT_LE(Outlet(3, 0), 28.0f + 0.02f);
    EXPECT_NEAR(Outlet(3, 0), 28.0f, 0.02);
    ExpectIdempotentPass();
}

// An excess of exactly 0.02 is a fine cut: it is cut, not kept as the node's last excess, and the
// node sums its sources again so that its inlet is what they now send.
TEST_F(CutBackTest, ExcessOfExactlyTheToleranceIsCutAndSummedAgain)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 0.0f);  // a maximum of exactly 0 is cut mode
    const int a = AddWell(1, 0, 0.02f);
    Pass();
    EXPECT_EQ(g_CutBackCount, 1);
    EXPECT_FLOAT_EQ(WellRate(a), 0.0f);
    EXPECT_FLOAT_EQ(Inlet(1, 0), 0.0f);
    EXPECT_FLOAT_EQ(Outlet(1, 0), 0.0f);
    EXPECT_FLOAT_EQ(NodeLastExcess(Level(1), 0), 0.0f);
}

TEST_F(CutBackTest, ExcessWithinTheFineToleranceIsIgnored)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 10.0f);
    const int a = AddWell(1, 0, 10.0005f);
    Pass();
    EXPECT_EQ(g_CutBackCount, 0);
    EXPECT_FLOAT_EQ(WellRate(a), 10.0005f);
    EXPECT_FLOAT_EQ(NodeLastExcess(Level(1), 0), 0.0f);
}

// A cut whose remainder falls below 0.02 after a class stops there: the next class is not touched.
TEST_F(CutBackTest, RemainderBelowToleranceStopsBeforeTheNextClass)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 10.0f);
    const int a = AddWell(1, 0, 3.0f, 0);
    const int b = AddWell(1, 0, 7.01f, 5);
    Pass();
    EXPECT_NEAR(WellRate(a), 2.99f, 1e-5);
    EXPECT_FLOAT_EQ(WellRate(b), 7.01f);
}

// A class holding only a trace of gas (a well at 0.0005 MMscf/d, below the smallest cut a well
// takes) gets the whole of its share, which the well ignores; the class above still takes the
// rest of the cut in the same round. Ended on the trace, the cut was asked again every round,
// found the same trace, and the node was called overconstrained on its 301st cut-back (medium
// seed 5031's L02N003, asked for 0.74 MMscf/d round after round with a source of priority 5
// able to give 94).
TEST_F(CutBackTest, ATraceInALowerClassLeavesTheCutToTheClassesAbove)
{
    constexpr float kTrace = 0.0005f;
    AddNode(1, 0, NodeDelivery, 0, 0, 10.0f);
    const int trace = AddWell(1, 0, kTrace, 0);
    const int above = AddWell(1, 0, 15.0f, 5);
    ASSERT_NO_THROW(Pass());
    EXPECT_FLOAT_EQ(WellRate(trace), kTrace);
    EXPECT_NEAR(WellRate(above), 10.0f - kTrace, 0.02);
    EXPECT_NEAR(Inlet(1, 0), 10.0f, 0.02);
    EXPECT_LT(g_CutBackCount, 5);
}

// Wells cut below their minimum rate have their priority raised (up to 9) to keep them on line.
// A gather whose jumper sends a hair more than its wells give in this pass (the jumper's rate was
// set on the gas of the pass before) has an outlet a hair below zero. A cut downstream of it takes
// the other gather's gas and leaves it as it is: its wells still give their 8 MMscf/d to the
// jumper. Once, the cut's share of that hair set the gather's capacity to its negative outlet, as
// for gas flowing back, and the gather shut in all its wells.
TEST_F(CutBackTest, AGatherWhoseJumperSendsAHairMoreThanItHasKeepsItsWells)
{
    constexpr float kHair = 2e-5f;
    AddNode(1, 0, NodeGather, 2, 0);
    AddNode(1, 1, NodeGather, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0, 9.0f);
    AddNode(2, 1, NodeDelivery, 0, 0);
    const int a1 = AddWell(1, 0, 5.0f);
    const int a2 = AddWell(1, 0, 3.0f);
    const int b = AddWell(1, 1, 10.0f);
    BuildIfChanged();
    NodeJumperOutflow(Level(1), 0) = 8.0f + kHair;
    NodeJumperInflow(Level(2), 1) = 8.0f + kHair;
    Pass();
    EXPECT_FLOAT_EQ(WellRate(a1), 5.0f);
    EXPECT_FLOAT_EQ(WellRate(a2), 3.0f);
    EXPECT_NEAR(WellRate(b), 9.0f, 0.02);
    EXPECT_NEAR(Inlet(2, 0), 9.0f, 0.02);
}

TEST_F(CutBackTest, WellsCutBelowTheirMinimumAreBumped)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 4.0f);
    const int a = AddWell(1, 0, 5.0f, 0);
    const int b = AddWell(1, 0, 5.0f, 0);
    g_WellBlock->rteMinWell[a] = 3.0f;
    g_WellBlock->rteMinWell[b] = 1.0f;
    Pass();
    EXPECT_EQ(g_WellBlock->priorityWell[a], 1);
    EXPECT_EQ(g_WellBlock->priorityWell[b], 0);
    EXPECT_TRUE(StatusContains("is being restricted below its minimum rate of 3"));
    EXPECT_TRUE(StatusContains("'s priority has been bumped to attempt to keep it on line"));
}

}  // namespace
