// Refreshes that cannot succeed end with their report: an overconstrained network (error 1000
// with its text, and the box where the cut-back finds too little), the cut-back limit, a
// give-back with wells as sources, and directed cycles on every pass.
#include "tests/engine/network/network_fixture.h"

#include "engine/network/evaluation_settings.h"
#include "engine/network/loop_exception.h"
#include "model/util/simple_exception.h"
#include "model/util/status_messages.h"

#include <string>

namespace {

class RefreshFailureTest : public NetworkTest {
protected:
    int StatusCount(const std::string& text)
    {
        int count = 0;
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            if (std::string(g_StatusMessages->line[i]).find(text) != std::string::npos)
                ++count;
        }
        return count;
    }

    void ExpectOverconstrained()
    {
        SetCapacities();
        try {
            network.Refresh();
            ADD_FAILURE() << "the refresh reported success";
        } catch (const CSimpleException& e) {
            EXPECT_STREQ(e.GetError(), "The network is overconstrained.  Increase the maximum rates.");
        }
        // The notice waits for the solve's answer: a later pass may balance within every limit.
        EXPECT_EQ(StatusCount("The network is overconstrained.  Increase the maximum rates."), 0);
        EXPECT_TRUE(ui.boxes().empty());
        SayOverconstrainedNotice();
        SayOverconstrainedNotice();
        EXPECT_EQ(StatusCount("The network is overconstrained.  Increase the maximum rates."), 1);
    }
};

// Wells without a maximum rate cannot be cut: a node over its capacity has nothing to take.
TEST_F(RefreshFailureTest, NothingToCutShowsTheBoxAndThrows1000)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 5.0f);
    AddWell(1, 0, 10.0f, 0, 0.0f);
    BuildIfChanged();
    ExpectOverconstrained();
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, " Not enough available to cut back.  The system is overconstrained.");
    EXPECT_EQ(ui.boxes()[0].caption, "Fatal Error");
    EXPECT_EQ(ui.boxes()[0].style, BoxOk);
}

// Cuts that no source takes (each share below what a well honours) end at the 301st cut-back.
TEST_F(RefreshFailureTest, CutBacksThatChangeNothingEndAtTheLimit)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 0.0f);
    for (int i = 0; i < 40; ++i)
        AddWell(1, 0, 0.0009f);
    BuildIfChanged();
    ExpectOverconstrained();
    EXPECT_EQ(g_CutBackCount, kMaxCutBacksPerRefresh + 1);
    EXPECT_TRUE(ui.boxes().empty());
}

// A give-mode node fed by injectors gives back by restoring their (negative) rates, and ends.
TEST_F(RefreshFailureTest, GiveBackWithInjectorsEnds)
{
    AddNode(1, 0, NodeDelivery, 0, 0, -6.0f);
    const int a = AddWell(1, 0, -5.0f, 0, 0.0f);
    const int b = AddWell(1, 0, -5.0f, 0, 0.0f);
    Pass();
    EXPECT_NEAR(WellRate(a), -3.0f, 1e-4);
    EXPECT_NEAR(WellRate(b), -3.0f, 1e-4);
    EXPECT_NEAR(Inlet(1, 0), -6.0f, 0.02);
}

// An injector of the lower class holding only a trace (-0.0005 MMscf/d, below the smallest change
// a well takes) gets its class's whole share, which it ignores; the class above still gives back
// the rest in the same round. Ended on the trace, the give-back was asked again every round and
// the node was called overconstrained on its last cut-back.
TEST_F(RefreshFailureTest, ATraceInALowerClassLeavesTheGiveBackToTheClassesAbove)
{
    constexpr float kTrace = -0.0005f;
    AddNode(1, 0, NodeDelivery, 0, 0, -6.0f);
    const int trace = AddWell(1, 0, kTrace, 0, 0.0f);
    const int above = AddWell(1, 0, -10.0f, 5, 0.0f);
    ASSERT_NO_THROW(Pass());
    EXPECT_FLOAT_EQ(WellRate(trace), kTrace);
    EXPECT_NEAR(WellRate(above), -6.0f - kTrace, 0.02);
    EXPECT_NEAR(Inlet(1, 0), -6.0f, 0.02);
    EXPECT_LT(g_CutBackCount, 5);
}

// More asked back than the sources can take: 1000 with its text as a status message, no box.
TEST_F(RefreshFailureTest, GiveBackBeyondTheSourcesIsOverconstrained)
{
    AddNode(1, 0, NodeDelivery, 0, 0, -3.0f);
    AddWell(1, 0, -10.0f, 0, 10.0f);  // an injector with a maximum rate: nothing to give
    AddWell(1, 0, -1.0f, 0, 0.0f);    // can take back 1
    BuildIfChanged();
    // An inlet of -11 against a capacity of -3: 8 would have to be given back.
    ExpectOverconstrained();
    EXPECT_TRUE(ui.boxes().empty());
}

// Two nodes that name each other: "Loop detected: B, A, B" with the whole recursion path, on every
// refresh (the cycle is not reachable from any terminal node).
TEST_F(RefreshFailureTest, CycleIsReportedOnEveryRefresh)
{
    AddNode(1, 0, NodeGather, 1, 1);
    AddNode(1, 1, NodeGather, 1, 0);
    std::snprintf(Level(1).name[0], kNameLength, "A");
    std::snprintf(Level(1).name[1], kNameLength, "B");
    AddWell(1, 0, 5.0f);
    BuildIfChanged();
    EXPECT_TRUE(network.TerminalNodes().empty());
    for (int pass = 0; pass < 3; ++pass) {
        SetCapacities();
        try {
            network.Refresh();
            ADD_FAILURE() << "pass " << pass << " reported no loop";
        } catch (const CLoopException& loop) {
            EXPECT_EQ(loop.Text(), "Loop detected: B, A, B") << "pass " << pass;
        }
    }
}

// A cycle behind a terminal node, closed through a split's second outlet.
TEST_F(RefreshFailureTest, CycleThroughASplitBehindATerminal)
{
    AddNode(2, 0, NodeDelivery, 0, 0);
    AddNode(1, 0, NodeSplitPri, 2, 0);
    Level(1).secondOutletLevel[0] = 1;
    Level(1).secondOutletNode[0] = 1;
    AddNode(1, 1, NodeGather, 1, 0);
    AddWell(1, 1, 5.0f);
    BuildIfChanged();
    for (int pass = 0; pass < 2; ++pass) {
        SetCapacities();
        EXPECT_THROW(network.Refresh(), CLoopException) << "pass " << pass;
    }
}

}  // namespace
