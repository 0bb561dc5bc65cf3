// Splits by their table, a split into a well's rate stream, CO2 and liquids removal, and a jumper's
// flows; each network balances after every pass.
#include "tests/engine/network/network_fixture.h"
#include "tests/engine/network/network_invariants.h"

#include "engine/network/removal_nodes.h"
#include "model/util/status_messages.h"

#include <string>

namespace {

class SplitRemovalTest : public NetworkTest {
protected:
    void SplitTable(int level, int node, std::initializer_list<std::pair<float, float>> rows)
    {
        NodeBlock& b = Level(level);
        int i = 0;
        for (auto [years, volume] : rows) {
            b.splitTime[node][i] = years;
            b.splitVolume[node][i] = volume;
            ++i;
        }
        b.splitRows[node] = i;
    }

    // A well of `rate` into a priority split (level 1) whose primary outlet goes to delivery node
    // (2, 0) and second outlet to delivery node (2, 1).
    void PrioritySplit(float rate)
    {
        AddNode(1, 0, NodeSplitPri, 2, 0, 100.0f);
        Level(1).secondOutletLevel[0] = 2;
        Level(1).secondOutletNode[0] = 1;
        AddNode(2, 0, NodeDelivery, 0, 0);
        AddNode(2, 1, NodeDelivery, 0, 0);
        AddWell(1, 0, rate);
    }

    // Jumper node (1, 2) linked to node (1, 0), its near end, with (1, 1) its far end: the tests
    // move gas from (1, 0) to (1, 1) by setting its rate as their jumpers' outflow and inflow.
    void JumperFromNode0ToNode1()
    {
        AddNode(1, 2, NodeJumper, 1, 0);
        Level(1).secondOutletLevel[2] = 1;
        Level(1).secondOutletNode[2] = 1;
    }

    // The record of a liquids plant at (1, 0) that sends its liquids to (receiverLevel,
    // receiverNode): 10 bbl/MMscf from the gas it passes at 1000 Btu/scf, 0.5 MMscf/d of it used.
    void GiveLiquidsPlant(int receiverLevel, int receiverNode)
    {
        LiquidsRemovalData& d = GiveRecord(1, 0, NodeRefrPlant).liquidsRemoval;
        d.receiverLevel = receiverLevel;
        d.receiverNode = receiverNode;
        d.incrementalYield = 10.0f;
        d.passHeatingValue = 1000.0f;
        Level(1).gasUse[0] = 0.5f;
    }

    // The network of the cut-sharing tests below, with a removal node of `kind` at (1, 0).
    void ExpectCutSharedByWhatEachPasses(int kind)
    {
        AddNode(1, 0, kind, 2, 0, 100.0f);
        AddNode(1, 1, NodeGather, 2, 0, 100.0f);
        AddNode(2, 0, NodeGather, 3, 0, 10.0f);
        AddNode(3, 0, NodeDelivery, 0, 0);
        GiveRecord(1, 0, kind);
        const int plantWell = AddWell(1, 0, 5.0f);
        const int otherWell = AddWell(1, 1, 20.0f);
        Pass();
        EXPECT_FALSE(StatusContains("overconstrained"));
        EXPECT_NEAR(WellRate(plantWell), 2.0f, 1e-4);
        EXPECT_NEAR(WellRate(otherWell), 8.0f, 1e-4);
        EXPECT_NEAR(Inlet(2, 0), 10.0f, 1e-4);
        EXPECT_GE(NodeStepCapacity(Level(1), 0), 0.0f);
    }

    bool StatusContains(const std::string& text)
    {
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            if (std::string(g_StatusMessages->line[i]).find(text) != std::string::npos)
                return true;
        }
        return false;
    }
};

// The table diverts 4 MMscf/d; the rest goes on through the primary outlet.
TEST_F(SplitRemovalTest, SplitDivertsByItsTable)
{
    PrioritySplit(10.0f);
    SplitTable(1, 0, {{0.0f, 4.0f}, {10.0f, 4.0f}});
    Pass();
    EXPECT_NEAR(Outlet(1, 0), 6.0f, 1e-5);
    EXPECT_NEAR(Inlet(2, 0), 6.0f, 1e-5);
    EXPECT_NEAR(Inlet(2, 1), 4.0f, 1e-5);
    EXPECT_FLOAT_EQ(Level(2).heatingValue[1], 1000.0f);  // the diverted gas keeps its heating value
    ExpectIdempotentPass();
}

TEST_F(SplitRemovalTest, SplitWithoutTableRowsDivertsNothing)
{
    PrioritySplit(10.0f);
    Pass();
    EXPECT_FLOAT_EQ(Outlet(1, 0), 10.0f);
    EXPECT_FLOAT_EQ(Inlet(2, 1), 0.0f);
}

TEST_F(SplitRemovalTest, TimeBeyondTheTableDivertsTheLastVolume)
{
    PrioritySplit(10.0f);
    SplitTable(1, 0, {{0.0f, 1.0f}, {1.0f, 3.0f}});
    g_CurrentTime = 3.0f * 365.25f;
    Pass();
    EXPECT_NEAR(Inlet(2, 1), 3.0f, 1e-5);
    EXPECT_NEAR(Outlet(1, 0), 7.0f, 1e-5);
}

// Without a second-outlet level the diverted gas becomes the rate stream of the well that the
// second-outlet node names.
TEST_F(SplitRemovalTest, SplitToAWellWritesItsRateStream)
{
    PrioritySplit(10.0f);
    SplitTable(1, 0, {{0.0f, 2.5f}, {10.0f, 2.5f}});
    const int target = AddWell(0, 0, 0.0f);  // unlinked
    Level(1).secondOutletLevel[0] = 0;
    Level(1).secondOutletNode[0] = target;
    Pass();
    const WellRateTime& stream = g_WellRateTime->well[target];
    EXPECT_EQ(stream.rowCount, 2);
    EXPECT_FLOAT_EQ(stream.time[0], 0.0f);
    EXPECT_FLOAT_EQ(stream.time[1], 500.0f);
    EXPECT_FLOAT_EQ(stream.rate[0], 2.5f);
    EXPECT_FLOAT_EQ(stream.rate[1], 2.5f);
    EXPECT_NEAR(Outlet(1, 0), 7.5f, 1e-5);
}

// Without table rows there is nothing to hand over: the well the second-outlet node names keeps
// its own rate stream, and a second outlet cleared to no well (node -1) is no fault to report.
TEST_F(SplitRemovalTest, SplitToAWellWithoutATableLeavesTheStreamAlone)
{
    PrioritySplit(10.0f);
    WellRateTime& stream = g_WellRateTime->well[0];
    stream.rowCount = 1;
    stream.rate[0] = 3.0f;
    for (int node : {0, -1}) {
        SCOPED_TRACE(node);
        Level(1).secondOutletLevel[0] = 0;
        Level(1).secondOutletNode[0] = node;
        g_NetworkChanged = 1;
        Pass();
        EXPECT_EQ(stream.rowCount, 1);
        EXPECT_FLOAT_EQ(stream.rate[0], 3.0f);
        EXPECT_FLOAT_EQ(Outlet(1, 0), 10.0f);
        EXPECT_FALSE(StatusContains("to take the split gas"));
    }
}

TEST_F(SplitRemovalTest, SplitToAMissingWellIsSkippedWithAMessage)
{
    PrioritySplit(10.0f);
    SplitTable(1, 0, {{0.0f, 2.5f}, {10.0f, 2.5f}});
    std::snprintf(Level(1).name[0], kNameLength, "Splitter");
    Level(1).secondOutletLevel[0] = 0;
    Level(1).secondOutletNode[0] = 299;
    Pass();
    Pass();
    EXPECT_TRUE(StatusContains("Splitter: no well 300 to take the split gas"));
    EXPECT_FLOAT_EQ(Outlet(1, 0), 10.0f) << "the gas no well takes stays in the primary outlet";
    int count = 0;
    for (int i = 0; i < g_StatusMessages->count; ++i)
        count += std::string(g_StatusMessages->line[i]).find("no well 300") != std::string::npos;
    EXPECT_EQ(count, 1);
}

TEST_F(SplitRemovalTest, SplitToAMissingNodeIsSkippedWithAMessage)
{
    PrioritySplit(10.0f);
    SplitTable(1, 0, {{0.0f, 2.5f}, {10.0f, 2.5f}});
    std::snprintf(Level(1).name[0], kNameLength, "Splitter");
    Level(1).secondOutletNode[0] = 7;
    Pass();
    EXPECT_TRUE(StatusContains("Splitter: no node 8 on level 2 to take the split gas"));
    EXPECT_FLOAT_EQ(Outlet(1, 0), 10.0f);
    EXPECT_FLOAT_EQ(Inlet(2, 0), 10.0f);
}

// "Maximum % of CO2 in gas sent to next node" is what the gas sent on holds. By hand: 10 MMscf/d
// at 8 % CO2 (0.8) through a 2 % plant: X taken out leaves (0.8 - X) / (10 - X) = 0.02, so
// X = (0.8 - 0.2) / 0.98 = 0.6122449; 9.3877551 goes on holding 0.1877551 of CO2 (2.0 %), and the
// receiver takes the 0.6122449 removed, once. The field's gas is all accounted for.
TEST_F(SplitRemovalTest, Co2RemovalLeavesAtMostItsPercentageInTheGasSentOn)
{
    AddNode(1, 0, NodeCo2Removal, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0);
    AddNode(2, 1, NodeDelivery, 0, 0);
    Co2RemovalData& r = GiveRecord(1, 0, NodeCo2Removal).co2Removal;
    r.maxCo2Percent = 2.0f;
    r.receiverLevel = 2;
    r.receiverNode = 1;
    Level(1).secondOutletLevel[0] = 2;
    Level(1).secondOutletNode[0] = 1;
    const int w = AddWell(1, 0, 10.0f);
    g_WellBlock->co2Rate[w] = 0.8f;
    Pass();
    constexpr double kRemoved = 0.6 / 0.98;
    EXPECT_NEAR(Inlet(2, 0), 10.0 - kRemoved, 1e-5);
    EXPECT_NEAR(Level(2).co2Rate[0], 0.8 - kRemoved, 1e-5);
    EXPECT_NEAR(100.0 * Level(2).co2Rate[0] / Inlet(2, 0), 2.0, 1e-4);
    EXPECT_NEAR(Inlet(2, 1), kRemoved, 1e-5);
    EXPECT_NEAR(Level(2).co2Rate[1], kRemoved, 1e-5);
    EXPECT_FLOAT_EQ(Level(2).heatingValue[1], 0.0f);
    EXPECT_NEAR(Inlet(2, 0) + Inlet(2, 1), 10.0, 1e-5);
    EXPECT_NEAR(NetworkImbalance(network), 0.0, 1e-5);
    // The getters only read: asking again changes nothing.
    auto& plant = dynamic_cast<CNodeCO2Removal&>(Node(1, 0));
    EXPECT_NEAR(plant.GetRate(), 10.0 - kRemoved, 1e-5);
    EXPECT_NEAR(plant.GetCO2Rate(), 0.8 - kRemoved, 1e-5);
    EXPECT_NEAR(plant.GetRate(), 10.0 - kRemoved, 1e-5);
    ExpectIdempotentPass();
}

// Gas already at or below the plant's percentage passes untouched, CO2 and all; a maximum of 0
// takes all the CO2 out. Here no node receives the CO2 removed.
TEST_F(SplitRemovalTest, Co2AtOrBelowThePercentageIsNotRemoved)
{
    AddNode(1, 0, NodeCo2Removal, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0);
    Co2RemovalData& r = GiveRecord(1, 0, NodeCo2Removal).co2Removal;
    r.maxCo2Percent = 2.0f;
    Level(1).secondOutletLevel[0] = 0;
    const int w = AddWell(1, 0, 10.0f);
    for (const float co2 : {0.1f, 0.2f}) {  // 1 % and exactly 2 %
        g_WellBlock->co2Rate[w] = co2;
        Pass();
        EXPECT_NEAR(Inlet(2, 0), 10.0f, 1e-5) << co2;
        EXPECT_NEAR(Level(2).co2Rate[0], co2, 1e-6) << co2;
        EXPECT_NEAR(dynamic_cast<CNodeCO2Removal&>(Node(1, 0)).RemovedCO2(), 0.0, 1e-6) << co2;
    }
    r.maxCo2Percent = 0.0f;
    g_WellBlock->co2Rate[w] = 0.1f;
    Pass();
    EXPECT_NEAR(Inlet(2, 0), 9.9f, 1e-5);
    EXPECT_NEAR(Level(2).co2Rate[0], 0.0f, 1e-6);
    EXPECT_NEAR(dynamic_cast<CNodeCO2Removal&>(Node(1, 0)).RemovedCO2(), 0.1, 1e-6);
    // Without a node to receive it, the CO2 above the maximum leaves the network; the gas sent
    // on keeps the rest: 8 % to 2 %.
    r.maxCo2Percent = 2.0f;
    g_WellBlock->co2Rate[w] = 0.8f;
    Pass();
    EXPECT_NEAR(Inlet(2, 0), 10.0 - 0.6 / 0.98, 1e-5);
    EXPECT_NEAR(100.0 * Level(2).co2Rate[0] / Inlet(2, 0), 2.0, 1e-4);
}

// A removal node running below its maximum offers a cut from downstream what it passes, not its
// maximum. A plant (maximum 100) passing a 5 MMscf/d well and a gathering node passing a 20
// MMscf/d well feed a node that takes 10: the 15 cut is shared 5 : 20, 3 and 12, leaving the wells
// 2 and 8. Offered its maximum, the plant would take 15 x 100 / 120 = 12.5 of a 5 it does not have,
// and its own cut-back would then ask its well for more than it sends: the network overconstrained.
TEST_F(SplitRemovalTest, Co2RemovalOffersACutNoMoreThanItPasses) { ExpectCutSharedByWhatEachPasses(NodeCo2Removal); }

TEST_F(SplitRemovalTest, LiquidsRemovalOffersACutNoMoreThanItPasses) { ExpectCutSharedByWhatEachPasses(NodeRefrPlant); }

TEST(Co2ToRemove, TakesOnlyWhatExceedsTheMaximum)
{
    const struct {
        double gas, co2, maxFraction, removed;
    } cases[] = {
        {10.0, 0.8, 0.02, 0.6 / 0.98},                         // 8 % to 2 %
        {10.0, 0.2, 0.02, 0.0},                                // at the maximum
        {10.0, 0.1, 0.02, 0.0},                                // below it
        {10.0, 3.0, 0.0, 3.0},                                 // a maximum of 0: all of it
        {10.0, 3.0, 1.0, 0.0},                                 // a maximum of all the gas: none
        {0.0, 0.0, 0.02, 0.0},                                 // no gas
        {10.0, 5.0, 0.5, 0.0},         {10.0, 6.0, 0.5, 2.0},  // 4 of 8 left
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Co2ToRemove(c.gas, c.co2, c.maxFraction), c.removed, 1e-12) << c.gas << " " << c.co2;
}

// A liquids plant takes its GASUSE; its liquids are offered at the second outlet.
TEST_F(SplitRemovalTest, LiquidsRemovalSendsItsLiquidsToTheReceiver)
{
    AddNode(1, 0, NodeRefrPlant, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0);
    AddNode(2, 1, NodeDelivery, 0, 0);
    GiveLiquidsPlant(2, 1);
    const int w = AddWell(1, 0, 10.0f);
    g_WellBlock->oilRate[w] = 20.0f;
    Pass();
    EXPECT_NEAR(Inlet(2, 0), 9.5f, 1e-5);
    EXPECT_FLOAT_EQ(Inlet(2, 1), 0.0f);
    auto& plant = dynamic_cast<CNodeLiquidRemoval&>(Node(1, 0));
    EXPECT_NEAR(plant.Extra().GetOilRate(), 9.5f * 10.0f + 20.0f, 1e-3);
    EXPECT_FLOAT_EQ(Level(1).oilRate[0], 0.0f);
    // The receiver takes the liquids though no gas comes with them; the gas goes on without.
    EXPECT_NEAR(Level(2).oilRate[1], 9.5f * 10.0f + 20.0f, 1e-3);
    EXPECT_FLOAT_EQ(Level(2).oilRate[0], 0.0f);
    const FieldLiquids oil = FieldLiquidsOf(network, Liquid::Oil);
    EXPECT_NEAR(oil.made, 95.0, 1e-3);
    EXPECT_NEAR(oil.Imbalance(), 0.0, 1e-3);
}

// A plant whose jumper takes all the gas it passes keeps, in floats, a few millionths of an
// MMscf/d below none at its outlet. The node that receives the plant's liquids sends them on with
// that sliver of gas flowing back, and the delivery below takes them: the well's 20 bbl/d (the
// plant makes its liquids of the gas its outlet sends on, none here) reach the delivery, and none
// leaves the field.
TEST_F(SplitRemovalTest, LiquidsSentOnWithASliverOfGasFlowingBackReachTheDelivery)
{
    AddNode(1, 0, NodeRefrPlant, 2, 0);
    AddNode(1, 1, NodeGather, 2, 1);
    JumperFromNode0ToNode1();
    AddNode(2, 0, NodeGather, 3, 0);
    AddNode(2, 1, NodeDelivery, 0, 0);
    AddNode(3, 0, NodeDelivery, 0, 0);
    GiveLiquidsPlant(2, 0);
    const int w = AddWell(1, 0, 10.0f);
    g_WellBlock->oilRate[w] = 20.0f;
    // The plant passes 9.5 MMscf/d; the jumper takes that and four millionths more.
    const float sliver = 4.0e-6f;
    NodeJumperOutflow(Level(1), 0) = 9.5f + sliver;
    NodeJumperInflow(Level(1), 1) = 9.5f + sliver;
    Pass();
    ASSERT_LT(Outlet(1, 0), 0.0f);
    ASSERT_LT(Outlet(2, 0), 0.0f);
    EXPECT_NEAR(Level(2).oilRate[0], 20.0, 1e-3);
    EXPECT_NEAR(Level(3).oilRate[0], 20.0, 1e-3) << "the delivery takes the plant's liquids";
    const FieldLiquids oil = FieldLiquidsOf(network, Liquid::Oil);
    EXPECT_NEAR(oil.Imbalance(), 0.0, 1e-3);
}

// A gather whose own wells send a trickle of gas with much oil (81.4 bbl/d in 0.0015 MMscf/d)
// and whose jumper brings 9.8 MMscf/d of dry gas holds both in one float at its outlet. Taking the
// jumper's gas back out to find what the gather passed leaves the trickle to the rounding of 9.8:
// read as the share of the oil kept, that rounding made or lost up to 0.03 bbl/d. The gather loses
// no gas, so it sends on all its oil and no more, whatever the trickle.
TEST_F(SplitRemovalTest, AGatherWhoseJumperBringsMuchMoreGasThanItsOwnKeepsItsOilWhole)
{
    for (const float trickle : {0.001485f, 0.0011f, 0.0023f, 0.00071f}) {
        SCOPED_TRACE(trickle);
        NetworkTest::TearDown();
        NetworkTest::SetUp();
        AddNode(1, 0, NodeGather, 2, 0);
        AddNode(1, 1, NodeGather, 2, 1);
        JumperFromNode0ToNode1();
        AddNode(2, 0, NodeDelivery, 0, 0);
        AddNode(2, 1, NodeDelivery, 0, 0);
        constexpr float kJumperRate = 9.817539f;
        AddWell(1, 0, kJumperRate);
        const int oily = AddWell(1, 1, trickle);
        g_WellBlock->oilRate[oily] = 81.4f;
        NodeJumperOutflow(Level(1), 0) = kJumperRate;
        NodeJumperInflow(Level(1), 1) = kJumperRate;
        Pass();
        EXPECT_NEAR(Level(1).oilRate[1], 81.4, 1e-4);
        EXPECT_NEAR(Level(2).oilRate[1], 81.4, 1e-4);
    }
}

// A jumper's gas leaves its source node's outlet and joins the destination's; the jumper's own
// second outlet carries nothing, so the gas is not counted twice.
TEST_F(SplitRemovalTest, JumperMovesGasBetweenNodesOnce)
{
    AddNode(1, 0, NodeGather, 2, 0);
    AddNode(1, 1, NodeGather, 2, 1);
    JumperFromNode0ToNode1();
    AddNode(2, 0, NodeDelivery, 0, 0);
    AddNode(2, 1, NodeDelivery, 0, 0);
    AddWell(1, 0, 10.0f);
    AddWell(1, 1, 4.0f);
    NodeJumperOutflow(Level(1), 0) = 3.0f;
    NodeJumperInflow(Level(1), 1) = 3.0f;
    Pass();
    EXPECT_FLOAT_EQ(Outlet(1, 0), 7.0f);
    EXPECT_FLOAT_EQ(Outlet(1, 1), 7.0f);
    EXPECT_FLOAT_EQ(Inlet(2, 0) + Inlet(2, 1), 14.0f);
    EXPECT_FLOAT_EQ(Inlet(1, 1), 4.0f);
}

// A split diverts no more than it has: a table volume above the gas that reaches it goes to the
// second outlet only as far as there is gas, and the rest goes on through the primary outlet.
TEST_F(SplitRemovalTest, DivertsNoMoreThanItHas)
{
    struct Case {
        int type;
        float well;
        float table;
        float primary;
        float second;
    };
    const Case cases[] = {
        {NodeSplit, 2.0f, 3.0f, 0.0f, 2.0f},    {NodeSplit, 4.0f, 5.0f, 0.0f, 4.0f},
        {NodeSplit, 8.0f, 3.0f, 5.0f, 3.0f},    {NodeSplitPri, 2.0f, 3.0f, 0.0f, 2.0f},
        {NodeSplitPri, 8.0f, 3.0f, 5.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " well " + std::to_string(c.well) + " table " + std::to_string(c.table));
        g_WellCount = 0;
        PrioritySplit(c.well);
        Level(1).nodeType[0] = c.type;
        SplitTable(1, 0, {{0.0f, c.table}, {10.0f, c.table}});
        Pass();
        Pass();
        EXPECT_NEAR(Inlet(2, 0), c.primary, 1e-5);
        EXPECT_NEAR(Inlet(2, 1), c.second, 1e-5);
    }
}

// A split (SPLIT) passes at most its maximum, as any node; its table's volume leaves by the second
// outlet and the rest flows on by the primary outlet. A priority split (SPLITPRI) keeps the table's
// volume out of its maximum, so a priority split whose maximum is the table's volume more gives
// the same flows. By hand, wells of 14.42 MMscf/d and a table of 4.0:
// - maximum 100: nothing cut; 4.0 diverted, 10.42 on;
// - maximum 12: the wells cut to 12; 4.0 diverted, 8.0 on;
// - maximum 3, below the table: the wells cut to 3, all of it diverted, the primary empty;
// - maximum 100 and a delivery node of 5 on the primary: the wells cut to 9; 4.0 diverted, 5.0 on.
TEST_F(SplitRemovalTest, SplitPassesTheRestOfItsGasOnAsThePrioritySplitDoes)
{
    struct Case {
        float maximum;
        float primaryDelivery;
        float wells;
        float primary;
        float second;
    };
    const Case cases[] = {
        {100.0f, 1000.0f, 14.42f, 10.42f, 4.0f},
        {12.0f, 1000.0f, 12.0f, 8.0f, 4.0f},
        {3.0f, 1000.0f, 3.0f, 0.0f, 3.0f},
        {100.0f, 5.0f, 9.0f, 5.0f, 4.0f},
    };
    for (const Case& c : cases) {
        for (const int type : {NodeSplit, NodeSplitPri}) {
            SCOPED_TRACE("maximum " + std::to_string(c.maximum) + " delivery " + std::to_string(c.primaryDelivery)
                         + (type == NodeSplit ? " SPLIT" : " SPLITPRI"));
            g_WellCount = 0;
            g_NodeCounts[1] = g_NodeCounts[2] = 0;
            AddNode(1, 0, type, 2, 0, type == NodeSplit ? c.maximum : c.maximum + 4.0f);
            Level(1).secondOutletLevel[0] = 2;
            Level(1).secondOutletNode[0] = 1;
            AddNode(2, 0, NodeDelivery, 0, 0, c.primaryDelivery);
            AddNode(2, 1, NodeDelivery, 0, 0);
            const int w0 = AddWell(1, 0, 7.21f);
            const int w1 = AddWell(1, 0, 7.21f);
            SplitTable(1, 0, {{0.0f, 4.0f}, {10.0f, 4.0f}});
            g_NetworkChanged = 1;
            for (int pass = 0; pass < 3; ++pass)
                Pass();
            EXPECT_NEAR(WellRate(w0) + WellRate(w1), c.wells, 2e-3f);
            EXPECT_NEAR(Inlet(2, 0), c.primary, 2e-3f);
            EXPECT_NEAR(Inlet(2, 1), c.second, 2e-3f);
            EXPECT_NEAR(NetworkImbalance(network), 0.0, 1e-4);
        }
    }
}

// A split that burns fuel or shrinks its gas, a little over its maximum, behind a gathering node,
// is cut back once: its capacity is reckoned at the inlet as every node's is, so its balance after
// the cut finds no excess. By hand, wells of 14.42 MMscf/d cut to the maximum of 14.2 (a priority
// split's 18.2 less its table of 4), and of those 14.2: 4.0 diverted, the rest less the losses
// on. Shrinkage of 2.5 % loses 0.355, fuel of 0.5 loses 0.5, both 0.855. Before, a capacity set
// to the outlet put the losses over it at each balance after a cut smaller than them, which cut
// again, until the refresh ran out of cut-backs and called the network overconstrained.
TEST_F(SplitRemovalTest, SplitWithLossesOverItsMaximumIsCutOnce)
{
    struct Case {
        float shrinkage;
        float gasUse;
        float primary;
    };
    const Case cases[] = {{0.025f, 0.0f, 9.845f}, {0.0f, 0.5f, 9.7f}, {0.025f, 0.5f, 9.345f}};
    for (const Case& c : cases) {
        for (const int type : {NodeSplit, NodeSplitPri}) {
            SCOPED_TRACE("shrinkage " + std::to_string(c.shrinkage) + " fuel " + std::to_string(c.gasUse)
                         + (type == NodeSplit ? " SPLIT" : " SPLITPRI"));
            g_WellCount = 0;
            g_NodeCounts[1] = g_NodeCounts[2] = g_NodeCounts[3] = 0;
            ClearStatusMessages();
            AddNode(1, 0, NodeGather, 2, 0);
            AddNode(2, 0, type, 3, 0, type == NodeSplit ? 14.2f : 18.2f);
            Level(2).secondOutletLevel[0] = 3;
            Level(2).secondOutletNode[0] = 1;
            Level(2).shrinkage[0] = c.shrinkage;
            Level(2).gasUse[0] = c.gasUse;
            AddNode(3, 0, NodeDelivery, 0, 0);
            AddNode(3, 1, NodeDelivery, 0, 0);
            const int w0 = AddWell(1, 0, 7.21f);
            const int w1 = AddWell(1, 0, 7.21f);
            SplitTable(2, 0, {{0.0f, 4.0f}, {10.0f, 4.0f}});
            g_NetworkChanged = 1;
            for (int pass = 0; pass < 3; ++pass)
                ASSERT_NO_THROW(Pass());
            EXPECT_FALSE(StatusContains("overconstrained"));
            EXPECT_NEAR(WellRate(w0) + WellRate(w1), 14.2f, 2e-3f);
            EXPECT_NEAR(Inlet(3, 0), c.primary, 2e-3f);
            EXPECT_NEAR(Inlet(3, 1), 4.0f, 2e-3f);
        }
    }
}

// The liquids follow their gas through both outlets: 10 MMscf/d with 50 bbl/d of oil and 20 of
// water, 4 of it diverted, sends 20 and 8 with it and 30 and 12 on.
TEST_F(SplitRemovalTest, LiquidsFollowTheirGasThroughBothOutlets)
{
    for (const int type : {NodeSplit, NodeSplitPri}) {
        SCOPED_TRACE(type);
        g_WellCount = 0;
        PrioritySplit(10.0f);
        Level(1).nodeType[0] = type;
        g_NetworkChanged = 1;
        g_WellBlock->oilRate[0] = 50.0f;
        g_WellBlock->waterRate[0] = 20.0f;
        SplitTable(1, 0, {{0.0f, 4.0f}, {10.0f, 4.0f}});
        Pass();
        EXPECT_NEAR(Level(2).oilRate[0], 30.0f, 1e-4);
        EXPECT_NEAR(Level(2).waterRate[0], 12.0f, 1e-4);
        EXPECT_NEAR(Level(2).oilRate[1], 20.0f, 1e-4);
        EXPECT_NEAR(Level(2).waterRate[1], 8.0f, 1e-4);
        for (const Liquid liquid : {Liquid::Oil, Liquid::Water})
            EXPECT_NEAR(FieldLiquidsOf(network, liquid).Imbalance(), 0.0, 1e-4);
    }
}

// A split whose gas stops (its well shut in) stops diverting: the second-outlet node does not keep
// receiving the last pass's diverted gas.
TEST_F(SplitRemovalTest, ASplitWithoutGasDivertsNothing)
{
    PrioritySplit(10.0f);
    SplitTable(1, 0, {{0.0f, 4.0f}, {10.0f, 4.0f}});
    Pass();
    EXPECT_NEAR(Inlet(2, 1), 4.0f, 1e-5);
    g_WellBlock->gasRate[0] = 0.0f;
    Pass();
    EXPECT_FLOAT_EQ(Inlet(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(Inlet(2, 0), 0.0f);
}

// Oil and CO2 per MMscf/d of the wells of the test below, by well: a cut moves them with the gas.
constexpr float kOilYields[] = {0.0f, 50.0f, 0.0f};
constexpr float kCo2Fractions[] = {0.0f, 0.1f, 0.0f};
void OilAtItsYield(int w) { g_WellBlock->oilRate[w] = g_WellBlock->gasRate[w] * kOilYields[w]; }
void Co2AtItsFraction(int w) { g_WellBlock->co2Rate[w] = g_WellBlock->gasRate[w] * kCo2Fractions[w]; }

// A split cut back through its primary outlet after its second outlet's node has summed it: the
// diverted gas is the same, but its share of the liquids and CO2 is not, and the node it feeds
// must take the new share. Hand numbers: wells A 5 (dry) into a gather, B 10 (50 bbl and 0.1 CO2
// per MMscf, class 0) and C 10 (dry, class 1) into a split that diverts 8 to the gather's node;
// the delivery takes 21 of 25 and cuts the split's side (class 0) by 4, which cuts B to 6. The
// split then passes 16 carrying 300 bbl and 0.6 CO2: the diverted 8 carry half, 150 bbl and 0.3,
// not the 200 and 0.4 of the 20 it had before the cut.
TEST_F(SplitRemovalTest, ASplitCutBackAfterItsSecondOutletWasSummedSendsItsNewShare)
{
    SetWellCutBackHooks({&OilAtItsYield, nullptr, &Co2AtItsFraction});
    AddNode(1, 0, NodeGather, 2, 0);
    AddNode(1, 1, NodeSplitPri, 2, 1, 100.0f);
    Level(1).secondOutletLevel[1] = 2;
    Level(1).secondOutletNode[1] = 0;
    SplitTable(1, 1, {{0.0f, 8.0f}, {10.0f, 8.0f}});
    AddNode(2, 0, NodeTransfer, 3, 0, 1000.0f, 5);
    AddNode(2, 1, NodeGather, 3, 0, 1000.0f, 0);
    AddNode(3, 0, NodeDelivery, 0, 0, 21.0f);
    AddWell(1, 0, 5.0f);
    const int oily = AddWell(1, 1, 10.0f, 0);
    AddWell(1, 1, 10.0f, 1);
    for (int w = 0; w < g_WellCount; ++w) {
        OilAtItsYield(w);
        Co2AtItsFraction(w);
    }
    Pass();
    EXPECT_NEAR(WellRate(oily), 6.0f, 1e-4);
    EXPECT_NEAR(Inlet(2, 0), 13.0f, 1e-4);
    EXPECT_NEAR(Level(2).oilRate[0], 150.0f, 1e-2);
    EXPECT_NEAR(Level(2).co2Rate[0], 0.3f, 1e-5);
    EXPECT_NEAR(Level(3).oilRate[0], 300.0f, 1e-2);
    EXPECT_NEAR(Level(3).co2Rate[0], 0.6f, 1e-5);
    EXPECT_NEAR(FieldLiquidsOf(network, Liquid::Oil).Imbalance(), 0.0, 1e-2);
    EXPECT_NEAR(FieldCo2Of(network).Imbalance(), 0.0, 1e-5);
}

// Every well's gas holds 8 % CO2, whatever its rate: a cut moves the CO2 with the gas.
constexpr float kEightPercent = 0.08f;
void Co2AtEightPercent(int w) { g_WellBlock->co2Rate[w] = g_WellBlock->gasRate[w] * kEightPercent; }

// A limit below a CO2 plant cuts the gas the plant sends on, and the plant cuts its sources to
// what sends that on. By hand: wells of 6 and 4 MMscf/d at 8 % CO2 are gathered into a 2 % plant
// that feeds a delivery node taking 8. Each MMscf/d treated sends (1 - 0.08) / (1 - 0.02) =
// 0.9387755 on, so the plant treats 8 / 0.9387755 = 8.5217391: the wells are cut to 5.1130435 and
// 3.4086957, the CO2 removed is 0.5217391 and the 8 sent on hold 0.16 of CO2 (2 %). Taking the cut
// off the gas it treats, the plant cut its sources to 8 treated and sent only 7.5102041 on. With
// a receiver the removed CO2 goes there and the plant's outlet is the gas sent on; without one it
// leaves the network and the outlet is the gas treated.
TEST_F(SplitRemovalTest, ACutBelowACo2PlantReachesWhatThePlantSendsOnAndRemoves)
{
    constexpr double kTreated = 8.0 * 0.98 / 0.92;
    constexpr double kRemoved = kTreated - 8.0;
    for (const bool receiver : {true, false}) {
        SCOPED_TRACE(receiver ? "with a receiver" : "without a receiver");
        network.Build();
        for (int level = 0; level < kLevelSlots; ++level)
            g_NodeCounts[level] = 0;
        g_WellCount = 0;
        SetWellCutBackHooks({nullptr, nullptr, &Co2AtEightPercent});
        AddNode(1, 0, NodeGather, 2, 0);
        AddNode(2, 0, NodeCo2Removal, 3, 0);
        AddNode(3, 0, NodeDelivery, 0, 0, 8.0f);
        AddNode(3, 1, NodeDelivery, 0, 0);
        Co2RemovalData& r = GiveRecord(2, 0, NodeCo2Removal).co2Removal;
        r.maxCo2Percent = 2.0f;
        r.receiverLevel = receiver ? 3 : 0;
        r.receiverNode = 1;
        Level(2).secondOutletLevel[0] = receiver ? 3 : 0;
        Level(2).secondOutletNode[0] = 1;
        const int a = AddWell(1, 0, 6.0f);
        const int b = AddWell(1, 0, 4.0f);
        Co2AtEightPercent(a);
        Co2AtEightPercent(b);
        Pass();
        EXPECT_FALSE(StatusContains("overconstrained"));
        EXPECT_NEAR(WellRate(a), 0.6 * kTreated, 1e-3);
        EXPECT_NEAR(WellRate(b), 0.4 * kTreated, 1e-3);
        EXPECT_NEAR(Inlet(2, 0), kTreated, 1e-3);
        auto& plant = dynamic_cast<CNodeCO2Removal&>(Node(2, 0));
        EXPECT_NEAR(plant.GetRate(), 8.0, 1e-3);
        EXPECT_NEAR(plant.RemovedCO2(), kRemoved, 1e-3);
        EXPECT_NEAR(plant.GetCO2Rate(), 0.16, 1e-4);
        EXPECT_NEAR(Outlet(2, 0), receiver ? 8.0 : kTreated, 1e-3);
        EXPECT_NEAR(Inlet(3, 0), 8.0, 1e-3);
        EXPECT_NEAR(Level(3).co2Rate[0], 0.16, 1e-4);
        EXPECT_NEAR(Inlet(3, 1), receiver ? kRemoved : 0.0, 1e-3);
        EXPECT_NEAR(FieldCo2Of(network).Imbalance(), 0.0, 1e-4);
    }
}

// A cut within the fine tolerance asks the node below for no further round: the plant still
// reports the cut at once, so the node that cut it sums what the plant now sends on. By hand: one
// 10 MMscf/d well at 8 % into the 2 % plant passes 9.3877551 on; a delivery taking 9.38 cuts 0.0077551
// (above the fine tolerance of 0.001, within the coarse one of 0.02). The plant then treats
// 9.38 / 0.9387755 = 9.9917391 and removes 0.6117391.
TEST_F(SplitRemovalTest, ACo2PlantReportsAFineCutAtOnce)
{
    SetWellCutBackHooks({nullptr, nullptr, &Co2AtEightPercent});
    AddNode(1, 0, NodeCo2Removal, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0, 9.38f);
    AddNode(2, 1, NodeDelivery, 0, 0);
    Co2RemovalData& r = GiveRecord(1, 0, NodeCo2Removal).co2Removal;
    r.maxCo2Percent = 2.0f;
    r.receiverLevel = 2;
    r.receiverNode = 1;
    Level(1).secondOutletLevel[0] = 2;
    Level(1).secondOutletNode[0] = 1;
    const int w = AddWell(1, 0, 10.0f);
    Co2AtEightPercent(w);
    Pass();
    constexpr double kTreated = 9.38 * 0.98 / 0.92;
    auto& plant = dynamic_cast<CNodeCO2Removal&>(Node(1, 0));
    EXPECT_NEAR(WellRate(w), kTreated, 1e-4);
    EXPECT_NEAR(plant.GetRate(), 9.38, 1e-4);
    EXPECT_NEAR(plant.RemovedCO2(), kTreated - 9.38, 1e-4);
    EXPECT_NEAR(Inlet(2, 0), 9.38, 1e-4);
    EXPECT_NEAR(Inlet(2, 1), kTreated - 9.38, 1e-4);
    // The refresh's first inlet less the CO2 removed, taken off once.
    EXPECT_NEAR(NodeFirstInlet(Level(1), 0), 10.0 - 0.6 / 0.98, 1e-4);
    EXPECT_NEAR(NetworkImbalance(network), 0.0, 1e-4);
}

}  // namespace
