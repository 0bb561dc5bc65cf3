#include "engine/wells/rate_split.h"

#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

namespace {

class RateSplitTest : public StoreTest {
protected:
    void Connect(int well, std::initializer_list<int> reservoirs, std::initializer_list<float> shares)
    {
        WellCompletion& completion = g_WellBlock->completion[well];
        for (int k = 0; k < kMaxWellZones; ++k) {
            completion.zone[k] = -1;
            completion.share[k] = 0.0f;
        }
        int k = 0;
        for (int r : reservoirs)
            completion.zone[k++] = r;
        k = 0;
        for (float s : shares)
            completion.share[k++] = s;
    }
};

}  // namespace

TEST_F(RateSplitTest, OneConnectionTakesTheWholeRate)
{
    Connect(0, {0}, {123.0f});
    SetWellReservoirShares(0, 2.5f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].share[0], 2500.0f);
}

TEST_F(RateSplitTest, SeveralConnectionsKeepTheirProportions)
{
    Connect(0, {0, 1, 2}, {1000.0f, 3000.0f, 0.0f});
    SetWellReservoirShares(0, 2.0f);
    const WellCompletion& c = g_WellBlock->completion[0];
    EXPECT_FLOAT_EQ(c.share[0], 500.0f);
    EXPECT_FLOAT_EQ(c.share[1], 1500.0f);
    EXPECT_FLOAT_EQ(c.share[2], 0.0f);
    EXPECT_FLOAT_EQ(SumWellShares(0), 2.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->gasRate[0], 2.0f);
}

TEST_F(RateSplitTest, SharesSummingToZeroStayUnchanged)
{
    Connect(0, {0, 1}, {500.0f, -500.0f});
    SetWellReservoirShares(0, 2.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].share[0], 500.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].share[1], -500.0f);
}

// A commingled well held to 9.911 MMscf/d at a bottom-hole pressure between its zones' pressures:
// two zones give gas, two take it in, and the four sum to 2.93 Mscf/d. Scaled by that sum, every
// share grew 3,383-fold (14.3 MMMscf/d from the first zone, 8.5 taken into the second); the zones
// taking gas in keep their shares and the two giving it take the rest in proportion.
TEST_F(RateSplitTest, CrossflowSharesStayAndTheProducingZonesTakeTheRest)
{
    Connect(0, {0, 1, 2, 3}, {4228.14f, -2519.01f, -2033.88f, 327.68f});
    SetWellReservoirShares(0, 9.911f);
    const WellCompletion& c = g_WellBlock->completion[0];
    const double scale = (9911.0 + 2519.01 + 2033.88) / (4228.14 + 327.68);
    EXPECT_NEAR(c.share[0], 4228.14 * scale, 0.05);
    EXPECT_FLOAT_EQ(c.share[1], -2519.01f);
    EXPECT_FLOAT_EQ(c.share[2], -2033.88f);
    EXPECT_NEAR(c.share[3], 327.68 * scale, 0.05);
    EXPECT_NEAR(SumWellShares(0), 9.911, 1e-4);
}

// An injector's shares sum below zero: the difference is spread evenly.
TEST_F(RateSplitTest, NegativeSumSpreadsTheDifferenceEvenly)
{
    Connect(0, {0, 1}, {-1000.0f, -3000.0f});
    SetWellReservoirShares(0, -6.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].share[0], -2000.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].share[1], -4000.0f);
}

TEST_F(RateSplitTest, ScalingByWellAndByReservoir)
{
    g_WellCount = 2;
    Connect(0, {0, 1}, {100.0f, 200.0f});
    Connect(1, {1}, {400.0f});
    g_WellBlock->completion[1].share[1] = 7.0f;  // a stale value past the end of the list
    ScaleReservoirShares(1, 0.5f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].share[0], 100.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].share[1], 100.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[1].share[0], 200.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[1].share[1], 0.0f);
    ScaleWellShares(0, 0.0f);
    EXPECT_FLOAT_EQ(SumWellShares(0), 0.0f);
}

TEST_F(RateSplitTest, WellWithoutConnectionsSumsToZero)
{
    Connect(0, {}, {});
    g_WellBlock->gasRate[0] = 9.0f;
    EXPECT_FLOAT_EQ(SumWellShares(0), 0.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->gasRate[0], 0.0f);
    SetWellReservoirShares(0, 3.0f);  // nothing to set
    EXPECT_FLOAT_EQ(SumWellShares(0), 0.0f);
}
