// Line loops inside built networks: the set-up's search for the reconvergence node and its
// rewiring, and the split the line-loop system finds in the flow, pressure and cut-back passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/network/line_loop_node.h"
#include "model/util/simple_exception.h"
#include "model/util/status_messages.h"
#include "tests/engine/network/line_loop_fixture.h"

namespace {

constexpr const char* kPathsText =
    "All paths from a line loop node must reconverge at one node.  No additional paths may enter before reconvergence.";

bool HasSource(const CNode& node, const ISource* source)
{
    const auto& sources = node.Sources();
    return std::find(sources.begin(), sources.end(), source) != sources.end();
}

double SumOfFractions(const CNodeLineLoop& loop)
{
    double sum = 0.0;
    for (const auto& line : loop.Lines())
        sum += line->Fraction();
    return sum;
}

}  // namespace

// L3N0 (loop, fed 50 MMscf/d) -> lines to L2N0 and L2N1 -> both into L1N0 (terminal, 500 psia).
// A's curve is 500 + 2q, B's 520 + q: equal inlet pressures need 500 + 2qA = 520 + (50 - qA),
// so qA = 70/3, qB = 80/3 and Pi = 500 + 140/3.
class TwoLineLoop : public LineLoopNetworkTest {
protected:
    void SetUp() override
    {
        LineLoopNetworkTest::SetUp();
        AddNode(1, 0, NodeGather, 0, 0);
        Level(1).initPrsOut[0] = 500.0f;
        AddNode(2, 0, NodeGather, 1, 0);
        AddNode(2, 1, NodeGather, 1, 0);
        SetStraightCurve(2, 0, 500.0f, 2.0f);
        SetStraightCurve(2, 1, 520.0f, 1.0f);
        AddLineLoop(3, 0, {{2, 0}, {2, 1}});
        std::snprintf(Level(3).name[0], kNameLength, "Loop");
        well = AddWell(3, 0, 50.0f);
    }

    int well = 0;
};

TEST_F(TwoLineLoop, EveryLineStartsAtTheSamePressureAndTheFractionsSumToOne)
{
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        Pass();
        CNodeLineLoop& loop = LoopAt(3, 0);
        ASSERT_TRUE(loop.IsSetUp());
        const double pi = loop.System().GetPressure();
        EXPECT_NEAR(pi, 500.0 + 140.0 / 3.0, 0.05);
        EXPECT_NEAR(Pressure(2, 0), pi, 0.02);
        EXPECT_NEAR(Pressure(2, 1), pi, 0.02);
        EXPECT_NEAR(Pressure(3, 0), pi, 0.02);  // the loop node reads the system's pressure
        EXPECT_NEAR(loop.Lines()[0]->Fraction(), 70.0 / 150.0, 1e-3);
        EXPECT_NEAR(loop.Lines()[1]->Fraction(), 80.0 / 150.0, 1e-3);
        EXPECT_NEAR(SumOfFractions(loop), 1.0, 1e-12);
        EXPECT_NEAR(Inlet(2, 0), 70.0 / 3.0, 0.05);
        EXPECT_NEAR(Inlet(2, 1), 80.0 / 3.0, 0.05);
        // What enters the loop reaches the reconvergence node, and the system's outflow is the
        // collector's total.
        EXPECT_NEAR(Inlet(3, 0), 50.0, 1e-4);
        EXPECT_NEAR(Inlet(1, 0), 50.0, 0.01);
        EXPECT_NEAR(loop.System().Solver().Qo(), loop.System().GetRate(), 0.01);
        EXPECT_TRUE(loop.System().Solver().Converged());
    }
}

TEST_F(TwoLineLoop, TheSetUpPutsTheSystemInTheLoopsPlace)
{
    Build();
    CNodeLineLoop& loop = LoopAt(3, 0);
    CNodeLLSystem& system = loop.System();
    CNode* reconvergence = network.NodeAt(1, 0);
    auto* a = dynamic_cast<CNodeOutlet*>(network.NodeAt(2, 0));
    auto* b = dynamic_cast<CNodeOutlet*>(network.NodeAt(2, 1));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const CWell* w = network.Wells()[0];

    // upstream sources -> system -> (feeder) -> line-loop node -> lines -> loop -> collector
    EXPECT_TRUE(HasSource(system, w));
    EXPECT_EQ(w->Owner(), &system);
    ASSERT_EQ(loop.Sources().size(), 1u);
    EXPECT_EQ(loop.Sources()[0], &system.Feeder());
    EXPECT_EQ(system.Feeder().Owner(), &loop);
    EXPECT_EQ(loop.Lines()[0]->Owner(), a);
    EXPECT_EQ(loop.Lines()[1]->Owner(), b);
    ASSERT_EQ(system.Collector().Sources().size(), 2u);
    EXPECT_TRUE(HasSource(system.Collector(), a));
    EXPECT_TRUE(HasSource(system.Collector(), b));
    EXPECT_EQ(a->Owner(), &system.Collector());
    EXPECT_EQ(b->Owner(), &system.Collector());
    // system -> reconvergence node, which no longer sees the loop's nodes
    ASSERT_EQ(reconvergence->Sources().size(), 1u);
    EXPECT_EQ(reconvergence->Sources()[0], static_cast<ISource*>(&system));
    EXPECT_EQ(system.Owner(), reconvergence);
    // The loop solver sets the pressures inside the loop; the reconvergence node searches its own.
    EXPECT_FALSE(loop.PressureSearch());
    EXPECT_FALSE(a->PressureSearch());
    EXPECT_FALSE(b->PressureSearch());
    EXPECT_TRUE(reconvergence->PressureSearch());
    EXPECT_EQ(system.GetName(), "Loop system");
    EXPECT_EQ(system.Solver().PathCount(), 1);
    EXPECT_DOUBLE_EQ(loop.Lines()[0]->Fraction(), 0.5);
}

// The reconvergence node cuts the loop's outflow from 50 to 30: the system solves for the inflow
// that delivers 30, the well is cut by what the inflow fell, and the loop is balanced again at 30
// (qA = (20 + 30) / 3).
TEST_F(TwoLineLoop, ACutAtReconvergenceReachesTheSourcesUpstreamOfTheLoop)
{
    Level(1).maximum[0] = 30.0f;
    Pass();
    CNodeLineLoop& loop = LoopAt(3, 0);
    EXPECT_NEAR(Inlet(1, 0), 30.0, 0.03);
    EXPECT_NEAR(g_WellBlock->gasRate[well], 30.0, 0.03);
    EXPECT_NEAR(Inlet(3, 0), g_WellBlock->gasRate[well], 1e-4);
    EXPECT_NEAR(loop.Lines()[0]->Fraction(), 50.0 / 90.0, 2e-3);
    EXPECT_NEAR(Pressure(2, 0), Pressure(2, 1), 0.05);
    EXPECT_NEAR(SumOfFractions(loop), 1.0, 1e-12);
}

// Line A starts at 1000 psia whatever it carries, and B reaches 570 psia with all the gas: no
// split balances the loop, and no last step finishes a balance. The passes go on with the last
// balanced split and say so once, however many solves fail.
TEST_F(TwoLineLoop, ALoopThatCannotBalanceIsReported)
{
    SetStraightCurve(2, 0, 1000.0f, 0.0f);
    ClearStatusMessages();
    for (int pass = 0; pass < 3; ++pass)
        Pass();
    CNodeLineLoop& loop = LoopAt(3, 0);
    EXPECT_FALSE(loop.System().Solver().Converged());
    EXPECT_DOUBLE_EQ(loop.Lines()[0]->Fraction(), 0.5);
    EXPECT_DOUBLE_EQ(loop.Lines()[1]->Fraction(), 0.5);
    EXPECT_NEAR(Inlet(1, 0), 50.0, 0.01);
    int reported = 0;
    for (int i = 0; i < g_StatusMessages->count; ++i)
        if (std::strstr(g_StatusMessages->line[i], "Loop system: the lines of the loop could not be balanced"))
            ++reported;
    EXPECT_EQ(reported, 1);
}

// A loop balanced by an earlier solve that no split balances now: within a solve the lines go back
// to the split balanced before, but once the balances are forgotten (as every solve of a forecast
// begins) to the even split a network built afresh falls back to. A run opened from a restart
// file, whose loops start afresh, then reaches what the run it continues reached.
TEST_F(TwoLineLoop, AForgottenBalanceFallsBackAsANetworkBuiltAfreshDoes)
{
    Pass();
    CNodeLineLoop& loop = LoopAt(3, 0);
    ASSERT_TRUE(loop.System().Solver().Converged());
    ASSERT_NEAR(loop.Lines()[0]->Fraction(), 70.0 / 150.0, 1e-3);

    // Line A now starts at 1000 psia whatever it carries, and B reaches 570 psia with all the gas.
    SetStraightCurve(2, 0, 1000.0f, 0.0f);
    Pass();
    EXPECT_FALSE(loop.System().Solver().Converged());
    EXPECT_NEAR(loop.Lines()[0]->Fraction(), 70.0 / 150.0, 1e-3);

    network.ForgetLineLoopBalances();
    Pass();
    EXPECT_FALSE(loop.System().Solver().Converged());
    EXPECT_DOUBLE_EQ(loop.Lines()[0]->Fraction(), 0.5);
    EXPECT_DOUBLE_EQ(loop.Lines()[1]->Fraction(), 0.5);
    const float loopPressure = Pressure(3, 0);
    const float lineB = Inlet(2, 1);
    // B at half the gas holds the loop's inlet down: 520 + 25 psia.
    EXPECT_NEAR(loopPressure, 545.0f, 0.05f);

    g_NetworkChanged = 1;
    Pass();
    CNodeLineLoop& rebuilt = LoopAt(3, 0);
    EXPECT_DOUBLE_EQ(rebuilt.Lines()[0]->Fraction(), 0.5);
    EXPECT_EQ(Pressure(3, 0), loopPressure);
    EXPECT_EQ(Inlet(2, 1), lineB);
}

// The refusal names the loop node, its lines and what breaks the rule, so that the user knows
// where to look in a network of thousands of nodes.
TEST_F(LineLoopNetworkTest, ALoopThatDoesNotReconvergeIsRefusedNamingWhere)
{
    struct Case {
        const char* note;
        void (*build)(LineLoopNetworkTest&);
        const char* detail;
    };
    constexpr const char* kLoop = "Line loop L3N0 (level 3), lines to L2N0 and L2N1: ";
    // Each network: loop L3N0 with lines to L2N0 and L2N1.
    const Case cases[] = {
        {"a well joins a line inside the loop",
         [](LineLoopNetworkTest& t) {
             t.AddNode(1, 0, NodeGather, 0, 0);
             t.AddNode(2, 0, NodeGather, 1, 0);
             t.AddNode(2, 1, NodeGather, 1, 0);
             t.AddLineLoop(3, 0, {{2, 0}, {2, 1}});
             t.AddWell(3, 0, 10.0f);
             t.AddWell(2, 0, 5.0f);
         },
         "L2N0 also takes gas from a well before the lines meet."},
        {"another node's outlet joins a line",
         [](LineLoopNetworkTest& t) {
             t.AddNode(1, 0, NodeGather, 0, 0);
             t.AddNode(2, 0, NodeGather, 1, 0);
             t.AddNode(2, 1, NodeGather, 1, 0);
             t.AddNode(3, 1, NodeGather, 2, 1);
             t.AddLineLoop(3, 0, {{2, 0}, {2, 1}});
         },
         "L2N1 also takes gas from L3N1 before the lines meet."},
        {"a split's second outlet joins a line",
         [](LineLoopNetworkTest& t) {
             t.AddNode(1, 0, NodeGather, 0, 0);
             t.AddNode(2, 0, NodeGather, 1, 0);
             t.AddNode(2, 1, NodeGather, 1, 0);
             t.AddNode(3, 1, NodeSplit, 1, 0);
             t.Level(3).secondOutletLevel[1] = 2;
             t.Level(3).secondOutletNode[1] = 1;
             t.AddLineLoop(3, 0, {{2, 0}, {2, 1}});
         },
         "L2N1 also takes gas from L3N1 before the lines meet."},
        {"the lines end at two terminal nodes",
         [](LineLoopNetworkTest& t) {
             t.AddNode(1, 0, NodeGather, 0, 0);
             t.AddNode(1, 1, NodeGather, 0, 0);
             t.AddNode(2, 0, NodeGather, 1, 0);
             t.AddNode(2, 1, NodeGather, 1, 1);
             t.AddLineLoop(3, 0, {{2, 0}, {2, 1}});
         },
         "the line through L1N0 ends there, before the lines meet."},
        {"a line's first node is terminal",
         [](LineLoopNetworkTest& t) {
             t.AddNode(1, 0, NodeGather, 0, 0);
             t.AddNode(2, 0, NodeGather, 0, 0);
             t.AddNode(2, 1, NodeGather, 1, 0);
             t.AddLineLoop(3, 0, {{2, 0}, {2, 1}});
         },
         "the line through L2N0 ends there, before the lines meet."},
        {"a line runs back into the loop node",
         [](LineLoopNetworkTest& t) {
             t.AddNode(1, 0, NodeGather, 0, 0);
             t.AddNode(2, 0, NodeGather, 3, 0);
             t.AddNode(2, 1, NodeGather, 1, 0);
             t.AddLineLoop(3, 0, {{2, 0}, {2, 1}});
         },
         "the gas of L2N0 runs back into the loop at L3N0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        for (int level = 0; level < kLevelSlots; ++level)
            g_NodeCounts[level] = 0;
        g_WellCount = 0;
        c.build(*this);
        NameNodesByPlace();
        const std::string detail = std::string(kLoop) + c.detail;
        try {
            network.Build();
            ADD_FAILURE() << "the build accepted the loop";
        } catch (const CSimpleException& e) {
            EXPECT_EQ(e.Detail(), detail);
            EXPECT_EQ(std::string(e.GetError()), std::string(kPathsText) + "\n\n" + detail);
        }
        EXPECT_EQ(g_NetworkChanged, 1);  // the next step builds again
    }
}

TEST_F(LineLoopNetworkTest, ALineNamingTheLoopNodeItselfIsRefused)
{
    AddNode(1, 0, NodeGather, 0, 0);
    AddNode(2, 1, NodeGather, 1, 0);
    AddLineLoop(3, 0, {{3, 0}, {2, 1}});
    NameNodesByPlace();
    try {
        network.Build();
        ADD_FAILURE() << "the build accepted the loop";
    } catch (const CSimpleException& e) {
        EXPECT_EQ(e.Detail(),
                  "Line loop L3N0 (level 3), lines to L3N0 and L2N1: a line runs from the loop node back "
                  "into itself.");
    }
}

// With one line the first node is the reconvergence node: no paths, all the gas on the line.
TEST_F(LineLoopNetworkTest, OneLineRunsIntoItsFirstNode)
{
    AddNode(1, 0, NodeGather, 0, 0);
    Level(1).initPrsOut[0] = 400.0f;
    AddNode(2, 0, NodeGather, 1, 0);
    SetStraightCurve(2, 0, 450.0f, 1.0f);
    AddLineLoop(3, 0, {{2, 0}});
    AddWell(3, 0, 20.0f);
    Pass();
    CNodeLineLoop& loop = LoopAt(3, 0);
    CNode* first = network.NodeAt(2, 0);
    ASSERT_TRUE(loop.IsSetUp());
    EXPECT_EQ(loop.System().Solver().PathCount(), 0);
    EXPECT_EQ(loop.System().Owner(), first);
    EXPECT_EQ(loop.Lines()[0]->Owner(), &loop.System().Collector());
    EXPECT_TRUE(first->PressureSearch());
    EXPECT_DOUBLE_EQ(loop.Lines()[0]->Fraction(), 1.0);
    EXPECT_NEAR(Inlet(2, 0), 20.0, 0.01);
    EXPECT_NEAR(Inlet(1, 0), 20.0, 0.01);
    // The line starts at the reconvergence node, so the loop's pressure is that node's.
    EXPECT_NEAR(loop.System().GetPressure(), Pressure(2, 0), 0.02);
    EXPECT_TRUE(loop.System().Solver().Converged());
}

// Two lines naming one first node: it is the reconvergence node at once. Every split starts both
// lines at that node's pressure, so the loop is balanced as it stands and nothing is reported.
TEST_F(LineLoopNetworkTest, TwoLinesWithOneFirstNodeReconvergeThere)
{
    AddNode(1, 0, NodeGather, 0, 0);
    AddNode(2, 0, NodeGather, 1, 0);
    AddLineLoop(3, 0, {{2, 0}, {2, 0}});
    AddWell(3, 0, 20.0f);
    ClearStatusMessages();
    Pass();
    CNodeLineLoop& loop = LoopAt(3, 0);
    EXPECT_EQ(loop.System().Owner(), network.NodeAt(2, 0));
    EXPECT_EQ(loop.System().Collector().Sources().size(), 2u);
    EXPECT_TRUE(loop.System().Solver().Converged());
    EXPECT_NEAR(SumOfFractions(loop), 1.0, 1e-12);
    EXPECT_NEAR(Inlet(2, 0), 20.0, 0.01);
    EXPECT_EQ(g_StatusMessages->count, 0);
}

// A loop node without lines is a terminal node with nothing to set up; a branch count beyond the
// ten slots reads only the ten.
TEST_F(LineLoopNetworkTest, BranchCountsOutsideTheSlotsAreHeldToThem)
{
    AddNode(1, 0, NodeGather, 0, 0);
    AddNode(2, 0, NodeGather, 1, 0);
    AddNode(2, 1, NodeGather, 1, 0);
    LineLoopData& many = AddLineLoop(3, 0, {{2, 0}, {2, 1}}, 25);
    for (int i = 2; i < kLineLoopBranches; ++i)
        many.branchLevel[i] = 0;  // unused slots name no node
    AddLineLoop(3, 1, {{2, 0}}, 0);
    AddLineLoop(3, 2, {{2, 0}}, -3);
    AddWell(3, 0, 5.0f);
    Pass();
    EXPECT_NEAR(Inlet(1, 0), 5.0, 0.01);
    EXPECT_EQ(LoopAt(3, 0).Lines().size(), 2u);
    EXPECT_TRUE(LoopAt(3, 0).IsSetUp());
    for (int n : {1, 2}) {
        EXPECT_TRUE(LoopAt(3, n).Lines().empty());
        EXPECT_FALSE(LoopAt(3, n).IsSetUp());
        const auto& terminals = network.TerminalNodes();
        EXPECT_NE(std::find(terminals.begin(), terminals.end(), network.NodeAt(3, n)), terminals.end());
    }
}

TEST_F(LineLoopNetworkTest, TheSystemsNameIsCutToItsField)
{
    AddNode(1, 0, NodeGather, 0, 0);
    AddNode(2, 0, NodeGather, 1, 0);
    AddLineLoop(3, 0, {{2, 0}});
    std::memset(Level(3).name[0], 'N', kNameLength - 1);
    Level(3).name[0][kNameLength - 1] = '\0';
    Build();
    const std::string name = LoopAt(3, 0).System().GetName();
    EXPECT_EQ(name.size(), 31u);
    EXPECT_EQ(name, std::string(31, 'N'));
}

// A jumper that takes gas from a line-loop node: the loop's set-up hands the node's sources, the
// jumper's link among them, to the loop's system, yet the gas still leaves the loop node and takes
// its share of the node's CO2 and oil. Hand numbers: a well of 50 MMscf/d with 1.0 of CO2 and
// 100 bbl/d of oil into the loop; the jumper moves 10 of the 50 to a delivery node, so that node
// receives 0.2 of CO2 and 20 bbl/d, and the lines carry the other 40 with 0.8 and 80.
TEST_F(TwoLineLoop, AJumperFromTheLoopNodeTakesItsShareOfTheStream)
{
    AddNode(1, 1, NodeDelivery, 0, 0);
    AddNode(3, 1, NodeJumper, 1, 1);
    Level(3).secondOutletLevel[1] = 3;
    Level(3).secondOutletNode[1] = 0;
    g_CurrentLevel = 3;
    g_CurrentNode = 1;
    NodeTypeData* record = AllocNodeTypeData(NodeJumper);
    ASSERT_NE(record, nullptr);
    record->jumper.farLevel = 3;
    record->jumper.farNode = 0;
    record->jumper.direction = 0;  // from the far end, the loop node, to the near end
    record->jumper.transferRate = 10.0f;
    g_JumperCount = 1;  // as reading the node counts it
    g_WellBlock->co2Rate[well] = 1.0f;
    g_WellBlock->oilRate[well] = 100.0f;
    // The shares a jumper takes are those its source's stream had at the pass before.
    for (int pass = 0; pass < 2; ++pass) {
        NodeJumperOutflow(Level(3), 0) = 10.0f;
        NodeJumperInflow(Level(1), 1) = 10.0f;
        Pass();
    }
    EXPECT_NEAR(Outlet(1, 1), 10.0, 1e-4);
    EXPECT_NEAR(Level(1).co2Rate[1], 0.2, 1e-5);
    EXPECT_NEAR(Level(1).oilRate[1], 20.0, 1e-3);
    EXPECT_NEAR(Inlet(1, 0), 40.0, 0.01);
    EXPECT_NEAR(Level(1).co2Rate[0], 0.8, 1e-4);
    EXPECT_NEAR(Level(1).oilRate[0], 80.0, 1e-2);
    EXPECT_NEAR(FieldCo2Of(network).Imbalance(), 0.0, 1e-4);
    EXPECT_NEAR(FieldLiquidsOf(network, Liquid::Oil).Imbalance(), 0.0, 1e-2);
}
