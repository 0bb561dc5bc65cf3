// Where a line loop's lines run before they meet, as the blocks link them, and which second
// outlets would join them there.
#include "model/store/line_loop_paths.h"

#include "model/store/node_type_data.h"
#include "tests/model/store/store_fixture.h"

#include <algorithm>
#include <optional>

namespace {

// LL (1,0) sends its gas into lines to A (2,0) and B (2,1); A runs on through A2 (3,0), B through
// B2 (3,1), and both meet at M (4,0), which sends on to OUT (5,0). S (1,1) stands outside the loop.
class LineLoopPathsTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        g_LevelCount = 5;
        AddNode(1, 0, NodeLineLoop, 0, 0);
        AddNode(1, 1, NodeSplit, 5, 0);
        AddNode(2, 0, NodeGather, 3, 0);
        AddNode(2, 1, NodeGather, 3, 1);
        AddNode(3, 0, NodeGather, 4, 0);
        AddNode(3, 1, NodeGather, 4, 0);
        AddNode(4, 0, NodeGather, 5, 0);
        AddNode(5, 0, NodeDelivery, 0, 0);
        g_CurrentLevel = 1;
        g_CurrentNode = 0;
        LineLoopData& loop = AllocNodeTypeData(NodeLineLoop)->lineLoop;
        loop.branchLevel[0] = 2;
        loop.branchNode[0] = 0;
        loop.branchLevel[1] = 2;
        loop.branchNode[1] = 1;
        loop.branchCount = 2;
    }

    static void AddNode(int level, int node, int type, int toLevel, int toNode)
    {
        ASSERT_TRUE(EnsureLevelAllocated(level));
        g_NodeCounts[level] = std::max(g_NodeCounts[level], node + 1);
        DefaultNode(level, node);
        NodeBlock& b = *g_NodeBlocks[level];
        b.nodeType[node] = type;
        b.flowToLevel[node] = toLevel;
        b.flowToNode[node] = toNode;
    }
};

constexpr NodePlace kLoop{1, 0}, kOutside{1, 1}, kA{2, 0}, kB{2, 1}, kA2{3, 0}, kB2{3, 1}, kMeeting{4, 0}, kOut{5, 0};

}  // namespace

TEST_F(LineLoopPathsTest, GasFromOutsideJoinsTheLinesOnlyBeforeTheyMeet)
{
    const LineLoopLines loops;
    for (const NodePlace to : {kA, kB, kA2, kB2})
        EXPECT_EQ(loops.joinedBy(kOutside, to), kLoop) << to.level << "/" << to.node;
    for (const NodePlace to : {kMeeting, kOut, kLoop})
        EXPECT_EQ(loops.joinedBy(kOutside, to), std::nullopt) << to.level << "/" << to.node;
    // Gas the loop carries already may cross from one line to the other.
    EXPECT_EQ(loops.joinedBy(kA, kB2), std::nullopt);
    EXPECT_EQ(loops.joinedBy(kB2, kA2), std::nullopt);
}

// The lines meet where they first run together: B2 sent on to OUT moves the meeting there, and M
// then lies on A's line before it.
TEST_F(LineLoopPathsTest, TheMeetingNodeIsWhereTheLinesFirstRunTogether)
{
    g_NodeBlocks[3]->flowToLevel[1] = 5;
    g_NodeBlocks[3]->flowToNode[1] = 0;
    EXPECT_EQ(LineLoopLines().joinedBy(kOutside, kMeeting), kLoop);
    EXPECT_EQ(LineLoopLines().joinedBy(kOutside, kOut), std::nullopt);
}

// A jumper on a line sends its gas on through its far end alone.
TEST_F(LineLoopPathsTest, AJumperOnALineFollowsItsFarEnd)
{
    NodeBlock& two = *g_NodeBlocks[2];
    two.nodeType[0] = NodeJumper;
    two.secondOutletLevel[0] = 3;
    two.secondOutletNode[0] = 1;  // A -> B2, never A2
    const LineLoopLines loops;
    EXPECT_EQ(loops.joinedBy(kOutside, kA2), std::nullopt);
    EXPECT_EQ(loops.joinedBy(kOutside, kB2), std::nullopt);  // where the lines now meet
    EXPECT_EQ(loops.joinedBy(kOutside, kA), kLoop);
}

// Lines that never meet again: only their first nodes are known to be the loop's.
TEST_F(LineLoopPathsTest, LinesThatNeverMeetKeepTheirFirstNodes)
{
    g_NodeBlocks[3]->flowToLevel[1] = 0;  // B2 ends there
    const LineLoopLines loops;
    EXPECT_EQ(loops.joinedBy(kOutside, kA), kLoop);
    EXPECT_EQ(loops.joinedBy(kOutside, kB), kLoop);
    EXPECT_EQ(loops.joinedBy(kOutside, kA2), std::nullopt);
}
