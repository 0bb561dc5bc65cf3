// The percentage limits of the nodes feeding one downstream node.
#include "tests/engine/development/development_fixture.h"

#include <vector>

namespace {

class NodeLimitsTest : public DevelopmentTest {
protected:
    void SetUp() override
    {
        DevelopmentTest::SetUp();
        AddNode(2, 0, "U0", 0, 0);
        AddNode(2, 1, "U1", 0, 0);
    }
};

TEST_F(NodeLimitsTest, PercentagesUnderOneNodeAddUpTo100)
{
    const struct {
        const char* note;
        std::vector<float> before;
        std::vector<float> after;
        bool warned;
    } cases[] = {
        {"short of 100: the largest takes the rest", {30, 50}, {30, 70}, false},
        {"above 100: the largest gives up the excess", {80, 40}, {60, 40}, false},
        {"a tie goes to the first", {60, 60}, {40, 60}, false},
        {"the excess not below the largest: all scaled back", {100, 100}, {50, 50}, true},
        {"exactly 100 stays", {25, 75}, {25, 75}, false},
        {"one node", {40}, {100}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        ui.clearRecord();
        g_NodeCounts[1] = 0;
        for (std::size_t i = 0; i < c.before.size(); ++i)
            AddPercentNode(static_cast<int>(i), 0, c.before[i]);
        EXPECT_EQ(CheckNodeLimits(), 1);
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_FLOAT_EQ(Maximum(1, static_cast<int>(i)), c.after[i]) << "node " << i;
        if (c.warned) {
            ASSERT_EQ(ui.boxes().size(), 1u);
            EXPECT_EQ(ui.boxes()[0].text, "total is more than the biggest node\nscaling back all nodes");
            EXPECT_EQ(ui.boxes()[0].caption, "Warning");
        } else {
            EXPECT_TRUE(ui.boxes().empty());
        }
    }
}

TEST_F(NodeLimitsTest, MixedUnitsStopTheForecast)
{
    AddPercentNode(0, 0, 40);
    AddNode(1, 1, "Rate", 2, 0, 25.0f, MaximumRate);
    AddPercentNode(2, 0, 20);
    EXPECT_EQ(CheckNodeLimits(), 0);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "All Nodes connecting to the same upstream node must have consistent\nGmax Units.  "
              "Please reset to all either % or Max Rate");
    EXPECT_EQ(ui.boxes()[0].caption, "Warning");
    EXPECT_FLOAT_EQ(Maximum(1, 0), 40.0f) << "nothing balanced";
    EXPECT_FLOAT_EQ(Maximum(1, 2), 20.0f);
}

TEST_F(NodeLimitsTest, RateAndEnergyNodesAreLeftAlone)
{
    AddNode(1, 0, "Rate", 2, 0, 30.0f, MaximumRate);
    AddNode(1, 1, "Energy", 2, 0, 50.0f, MaximumEnergy);
    AddPercentNode(2, 1, 100);
    EXPECT_EQ(CheckNodeLimits(), 1);
    EXPECT_FLOAT_EQ(Maximum(1, 0), 30.0f);
    EXPECT_FLOAT_EQ(Maximum(1, 1), 50.0f);
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(NodeLimitsTest, OneDownstreamNodePerLevelAndCall)
{
    AddPercentNode(0, 0, 30);
    AddPercentNode(1, 0, 50);
    AddPercentNode(2, 1, 20);
    AddPercentNode(3, 1, 20);
    EXPECT_EQ(CheckNodeLimits(), 1);
    EXPECT_FLOAT_EQ(Maximum(1, 1), 70.0f);
    EXPECT_FLOAT_EQ(Maximum(1, 2), 20.0f) << "U1's feeders wait for the next call";
    EXPECT_EQ(CheckNodeLimits(), 1);
    EXPECT_FLOAT_EQ(Maximum(1, 2), 80.0f);
    EXPECT_FLOAT_EQ(Maximum(1, 3), 20.0f);
}

TEST_F(NodeLimitsTest, EveryLevelIsChecked)
{
    AddNode(3, 0, "T", 0, 0);
    g_NodeBlocks[2]->maximumUnit[0] = MaximumGasPercent;
    g_NodeBlocks[2]->flowToLevel[0] = 3;
    g_NodeBlocks[2]->maximum[0] = 30;
    g_NodeBlocks[2]->maximumUnit[1] = MaximumGasPercent;
    g_NodeBlocks[2]->flowToLevel[1] = 3;
    g_NodeBlocks[2]->maximum[1] = 50;
    AddPercentNode(0, 0, 90);
    EXPECT_EQ(CheckNodeLimits(), 1);
    EXPECT_FLOAT_EQ(Maximum(1, 0), 100.0f);
    EXPECT_FLOAT_EQ(Maximum(2, 1), 70.0f);
}

}  // namespace
