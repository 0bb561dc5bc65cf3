// The refresh marks and evaluates the network through a flat list of the nodes upstream of the
// terminals. The list is found again whenever the graph's shape changes, so no edit can leave a
// stale one; from every state of the nodes it marks them as the walk through the sources would,
// and it evaluates them as the walk would: the same blocks, and the same states when a cut-back
// finds the network overconstrained.
#include "tests/engine/network/network_fixture.h"

#include "engine/network/upstream_order.h"
#include "model/util/simple_exception.h"

#include <vector>

namespace {

class UpstreamOrderTest : public NetworkTest {
protected:
    // Two trees: delivery (2,0) <- gather (1,0) <- well, and delivery (2,1) <- split (1,1) <- well,
    // the split's second outlet feeding gather (1,2), which flows to (2,0).
    void TwoTrees()
    {
        AddNode(2, 0, NodeDelivery, 0, 0);
        AddNode(2, 1, NodeDelivery, 0, 0);
        AddNode(1, 0, NodeGather, 2, 0);
        AddNode(1, 1, NodeSplitPri, 2, 1);
        Level(1).secondOutletLevel[1] = 1;
        Level(1).secondOutletNode[1] = 2;
        AddNode(1, 2, NodeGather, 2, 0);
        AddWell(1, 0, 5.0f);
        AddWell(1, 1, 7.0f);
        BuildIfChanged();
    }

    std::vector<CNode*> Nodes()
    {
        std::vector<CNode*> nodes;
        for (int level = 1; level <= 2; ++level)
            for (int n = 0; n < g_NodeCounts[level]; ++n)
                nodes.push_back(network.NodeAt(level, n));
        return nodes;
    }

    static std::vector<int> States(const std::vector<CNode*>& nodes)
    {
        std::vector<int> states;
        for (const CNode* node : nodes)
            states.push_back(node->GetState());
        return states;
    }

    // A refresh as the walks through the sources make it, node by node from each terminal.
    void WalkedRefresh()
    {
        g_CutBackCount = 0;
        g_RefreshCount += 1;
        for (CNode* terminal : network.TerminalNodes())
            terminal->MarkDirty();
        for (CNode* terminal : network.TerminalNodes())
            terminal->EvaluateFlow();
        for (const auto& member : network.Members())
            member->EvaluateFlow();
        for (CWell* well : network.Wells())
            well->MarkOwnerDownstreamDirty();
        for (CWell* well : network.Wells())
            well->EvaluateOwnerDownstream();
    }

    struct Outcome {
        std::vector<unsigned char> blocks;
        std::vector<int> states;
        bool overconstrained = false;
        bool operator==(const Outcome&) const = default;
    };

    // Two refreshes from the blocks and node states as they stand, `walked` or by the network.
    Outcome Refreshes(bool walked)
    {
        Outcome outcome;
        for (int pass = 0; pass < 2; ++pass) {
            SetCapacities();
            try {
                walked ? WalkedRefresh() : network.Refresh();
            } catch (const CSimpleException&) {
                outcome.overconstrained = true;
            }
            const std::vector<int> states = States(Nodes());
            outcome.states.insert(outcome.states.end(), states.begin(), states.end());
        }
        outcome.blocks = Snapshot();
        return outcome;
    }

    static void SetStates(const std::vector<CNode*>& nodes, unsigned markedBits)
    {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            nodes[i]->SetState((markedBits >> i) & 1u ? CNode::Marked : CNode::Evaluated);
    }
};

// From every mix of marked and evaluated nodes, marking through the list leaves the states the
// walk leaves (the walk stops at a marked node, and so reaches less from some of them).
TEST_F(UpstreamOrderTest, MarksAsTheWalkDoesFromEveryState)
{
    TwoTrees();
    const std::vector<CNode*> nodes = Nodes();
    ASSERT_EQ(nodes.size(), 5u);
    const std::vector<CNode*> terminals = network.TerminalNodes();
    ASSERT_EQ(terminals.size(), 2u);
    UpstreamOrder marks;
    for (unsigned bits = 0; bits < (1u << nodes.size()); ++bits) {
        SetStates(nodes, bits);
        for (CNode* terminal : terminals)
            terminal->MarkDirty();
        const std::vector<int> walked = States(nodes);
        SetStates(nodes, bits);
        marks.MarkFrom(terminals);
        EXPECT_EQ(States(nodes), walked) << "marked before: " << bits;
    }
}

// A source added after the list was found (a shape the list never saw) is marked with the rest.
TEST_F(UpstreamOrderTest, SourceAddedSinceTheListWasFoundIsMarked)
{
    TwoTrees();
    const std::vector<CNode*> nodes = Nodes();
    CNode* terminal = network.NodeAt(2, 1);
    CNode* gather = network.NodeAt(1, 0);  // of the other tree
    UpstreamOrder marks;
    SetStates(nodes, 0);
    marks.MarkFrom({terminal});
    EXPECT_EQ(gather->GetState(), CNode::Evaluated);

    terminal->AddSource(dynamic_cast<ISource*>(gather));
    SetStates(nodes, 0);
    marks.MarkFrom({terminal});
    EXPECT_EQ(gather->GetState(), CNode::Marked);
}

// A node moved to the other tree between refreshes, the network built again in place: the blocks
// come out as a network built afresh from the same blocks leaves them.
TEST_F(UpstreamOrderTest, ShapeEditBetweenRefreshesGivesWhatAFreshNetworkGives)
{
    TwoTrees();
    Pass();
    Pass();
    Level(1).flowToNode[0] = 1;  // gather (1,0) now flows to delivery (2,1)
    Level(2).maximum[1] = 9.0f;  // which cuts it back
    g_NetworkChanged = 1;
    const std::vector<unsigned char> before = Snapshot();
    const int iteration = g_SolveControl.iteration;
    Pass();
    Pass();
    const std::vector<unsigned char> edited = Snapshot();

    Restore(before);
    g_SolveControl.iteration = iteration;
    {
        CNetwork fresh;
        fresh.Build();
        for (int pass = 0; pass < 2; ++pass) {
            SetCapacities();
            fresh.Refresh();
            g_SolveControl.iteration += 1;
        }
    }
    EXPECT_TRUE(Snapshot() == edited) << "the network built in place gave other blocks";
}

// Networks that refresh plainly, that cut back through a split's second outlet, and that are
// overconstrained below a terminal: the network's refreshes leave the blocks and the node states
// the walks leave.
TEST_F(UpstreamOrderTest, EvaluatesAsTheWalkDoes)
{
    struct Case {
        const char* what;
        float terminalMaximum;  // of delivery (2,0)
        float gatherMaximum;    // of gather (1,0)
        float wellMaximum;      // 0: a well that cannot be cut
    };
    const Case cases[] = {
        {"within every maximum", 1000.0f, 1000.0f, 100.0f},
        {"cut back at the terminal", 4.0f, 1000.0f, 100.0f},
        {"cut back below and at the terminal", 4.0f, 3.0f, 100.0f},
        {"overconstrained below the terminal", 1000.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_WellCount = 0;
        std::fill(std::begin(g_NodeCounts), std::end(g_NodeCounts), 0);
        TwoTrees();
        Pass();  // every node evaluated: the refreshes below start as a step's do
        Level(2).maximum[0] = c.terminalMaximum;
        Level(1).maximum[0] = c.gatherMaximum;
        for (int w = 0; w < g_WellCount; ++w)
            g_WellBlock->rteMaxWell[w] = c.wellMaximum;
        const std::vector<unsigned char> before = Snapshot();
        const std::vector<int> statesBefore = States(Nodes());
        const int refreshes = g_RefreshCount;

        const Outcome walked = Refreshes(true);
        Restore(before);
        for (std::size_t i = 0; i < Nodes().size(); ++i)
            Nodes()[i]->SetState(statesBefore[i]);
        g_RefreshCount = refreshes;
        const Outcome flat = Refreshes(false);
        EXPECT_EQ(flat.overconstrained, walked.overconstrained);
        EXPECT_EQ(flat.states, walked.states);
        EXPECT_TRUE(flat.blocks == walked.blocks) << "the blocks differ";
    }
}

}  // namespace
