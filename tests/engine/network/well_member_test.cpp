// A well as a source: what it answers from the blocks, and its cut-back (the 0.001 threshold,
// multiplier 0, priority bumps, give-back, the well-rate hooks).
#include "tests/engine/network/network_fixture.h"

#include "model/util/status_messages.h"

#include <string>

namespace {

// Builds one well in slot 0 of the shared blocks, with rate 5 and priority 3, plus reservoir
// yields and shrink for that slot, and checks how the member reads those blocks and how CutBack
// changes them. The static counters are the only state the cut-back hook lambdas can reach.
class WellMemberTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        AddWell(0, 0, 5.0f, 3, 10.0f);
        // Binds the member to slot 0, which AddWell just filled, so every read and write in these
        // tests goes to index 0.
        well.SetWellIndex(0);
        g_ReservoirBlock->c3Yld[0] = 12.0f;
        g_ReservoirBlock->c4Yld[0] = 7.0f;
        g_ReservoirBlock->resShrink[0] = 0.9f;
    }

    // The hook lambdas at 318 capture nothing, so they record into these statics; statics outlive
    // each test, hence the reset at 317.
    static int s_oilUpdates;
    static int s_shareUpdates;
    static float s_shareRate;

    CWell well;
};
int WellMemberTest::s_oilUpdates = 0;
int WellMemberTest::s_shareUpdates = 0;
float WellMemberTest::s_shareRate = 0.0f;

TEST_F(WellMemberTest, AnswersFromItsBlocks)
{
    EXPECT_DOUBLE_EQ(well.GetRate(), 5.0);
    EXPECT_DOUBLE_EQ(well.GetHeatingValue(), 1000.0);
    EXPECT_DOUBLE_EQ(well.GetC3Yield(), 12.0);
    EXPECT_DOUBLE_EQ(well.GetC4Yield(), 7.0);
    EXPECT_NEAR(well.GetResidueFraction(), 0.9, 1e-7);
    EXPECT_EQ(well.GetPriority(), 3);
    EXPECT_DOUBLE_EQ(well.GetOutletPressure(), 0.0);
    EXPECT_TRUE(well.UsesDownstreamPressure());
    EXPECT_FALSE(well.IsSameSource(nullptr));
    EXPECT_DOUBLE_EQ(well.GetMultiplier(), 1.0);
}

TEST_F(WellMemberTest, CuttableRateByMaximumAndSign)
{
    struct Case {
        float maximum, rate, cuttable;
    };
    const Case cases[] = {
        {10.0f, 5.0f, 5.0f}, {10.0f, 0.0f, 0.0f},  {10.0f, -2.0f, 0.0f},  // with a maximum
        {0.0f, 5.0f, 0.0f},  {0.0f, -2.0f, -2.0f}, {-1.0f, 0.0f, 0.0f},   // without: injection only
    };
    for (const Case& c : cases) {
        g_WellBlock->rteMaxWell[0] = c.maximum;
        g_WellBlock->gasRate[0] = c.rate;
        EXPECT_DOUBLE_EQ(well.GetCuttableRate(), c.cuttable) << c.maximum << " " << c.rate;
    }
}

TEST_F(WellMemberTest, CutsBelowTheThresholdAreIgnored)
{
    // Both cuts have magnitude 0.0009, below the 0.001 threshold, so the rate stays 5; a cut of
    // exactly 0.001 applies: 5 to 4.999.
    well.CutBack(0.0009);
    EXPECT_FLOAT_EQ(g_WellBlock->gasRate[0], 5.0f);
    well.CutBack(-0.0009);
    EXPECT_FLOAT_EQ(g_WellBlock->gasRate[0], 5.0f);
    well.CutBack(0.001);
    EXPECT_FLOAT_EQ(g_WellBlock->gasRate[0], 4.999f);
    EXPECT_FLOAT_EQ(g_WellBlock->cutRate[0], 0.001f);
}

// A give-back hands a negative amount: the rate goes back up.
TEST_F(WellMemberTest, NegativeCutRestoresRate)
{
    // Rate 5 minus a cut of -1.5 gives 6.5.
    well.CutBack(-1.5);
    EXPECT_FLOAT_EQ(g_WellBlock->gasRate[0], 6.5f);
}

TEST_F(WellMemberTest, ZeroMultiplierCutsToZero)
{
    // numWells is the multiplier; at 0 the cut leaves rate 0 and records no cut rate.
    g_WellBlock->numWells[0] = 0.0f;
    well.CutBack(0.5);
    EXPECT_FLOAT_EQ(g_WellBlock->gasRate[0], 0.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->cutRate[0], 0.0f);
}

TEST_F(WellMemberTest, PriorityBumpStopsAtNine)
{
    g_WellBlock->rteMinWell[0] = 4.0f;
    // The first cut raises priority 8 to 9; the second leaves it at 9, and the last status line
    // reports it at max.
    g_WellBlock->priorityWell[0] = 8;
    well.CutBack(2.0);
    EXPECT_EQ(g_WellBlock->priorityWell[0], 9);
    well.CutBack(1.0);
    EXPECT_EQ(g_WellBlock->priorityWell[0], 9);
    ASSERT_GE(g_StatusMessages->count, 4);
    EXPECT_NE(std::string(g_StatusMessages->line[g_StatusMessages->count - 1]).find("'s priority is at max"),
              std::string::npos);
}

TEST_F(WellMemberTest, CutUpdatesOilAndSharesThroughTheHooks)
{
    s_oilUpdates = s_shareUpdates = 0;
    SetWellCutBackHooks({[](int) { ++s_oilUpdates; },
                         [](int, float rate) {
                             ++s_shareUpdates;
                             s_shareRate = rate;
                         }});
    // Only this model calls the share hook, with the rate after the cut: 5 - 1 = 4; under
    // WellUseCnData the count stays 1.
    g_WellBlock->deliverabilityModel[0] = WellUseAbBhData;
    well.CutBack(1.0);
    EXPECT_EQ(s_oilUpdates, 1);
    EXPECT_EQ(s_shareUpdates, 1);
    EXPECT_FLOAT_EQ(s_shareRate, 4.0f);
    g_WellBlock->deliverabilityModel[0] = WellUseCnData;
    well.CutBack(1.0);
    EXPECT_EQ(s_shareUpdates, 1);
}

}  // namespace
