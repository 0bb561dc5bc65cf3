#include "engine/tables/lift_tables.h"
#include "model/util/status_messages.h"
#include "tests/model/store/store_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A gas-rate table whose pressures are linear in the four axes, so every one-axis interpolation
// and extension has an exact answer: p = 1000 + 2 q + 30 ogr + 5 wgr + 1.5 thp.
double Linear(double q, double ogr, double wgr, double thp)
{
    return 1000.0 + 2.0 * q + 30.0 * ogr + 5.0 * wgr + 1.5 * thp;
}

std::unique_ptr<VfpTable> GasTable()
{
    auto t = std::make_unique<VfpTable>();
    *t = VfpTable{};
    t->rateKind = 1;
    t->countQgas = 4;
    t->countOgr = 3;
    t->countWgr = 2;
    t->countThp = 3;
    const double q[] = {100, 200, 400, 800}, ogr[] = {0, 1, 4}, wgr[] = {0, 10}, thp[] = {100, 300, 600};
    std::copy(q, q + 4, t->qgas);
    std::copy(ogr, ogr + 3, t->ogr);
    std::copy(wgr, wgr + 2, t->wgr);
    std::copy(thp, thp + 3, t->thp);
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < 4; ++c)
                for (int d = 0; d < 3; ++d)
                    t->pressure[a][b][c][d] = Linear(q[c], ogr[a], wgr[b], thp[d]);
    return t;
}

// The same values as a liquid-rate table: QLIQ, GLR, WCUT, THP.
std::unique_ptr<VfpTable> LiquidTable()
{
    auto t = GasTable();
    t->rateKind = 0;
    t->countQliq = t->countQgas;
    t->countGlr = t->countOgr;
    t->countWcut = t->countWgr;
    std::copy(t->qgas, t->qgas + 4, t->qliq);
    std::copy(t->ogr, t->ogr + 3, t->glr);
    std::copy(t->wgr, t->wgr + 2, t->wcut);
    t->countQgas = t->countOgr = t->countWgr = 0;
    return t;
}

// The store gives the status-message ring that the look-up writes to.
class LiftTableTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        ClearStatusMessages();
    }
    static int MessageCount() { return g_StatusMessages ? g_StatusMessages->count : 0; }
    static bool HasMessage(const std::string& text)
    {
        for (int i = 0; i < MessageCount(); ++i)
            if (std::string(g_StatusMessages->line[i]).find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(LiftTableTest, GridHitsAndLinearDataAreExact)
{
    auto t = GasTable();
    EXPECT_DOUBLE_EQ(LiftTableLookup(200, 1, 10, 300, *t, 0), Linear(200, 1, 10, 300));
    // Between grid values on one axis, then on all four at once (linear data: the additive
    // corrections are exact).
    EXPECT_DOUBLE_EQ(LiftTableLookup(300, 1, 10, 300, *t, 0), Linear(300, 1, 10, 300));
    EXPECT_NEAR(LiftTableLookup(250, 2.5, 3, 450, *t, 0), Linear(250, 2.5, 3, 450), 1e-9);
}

TEST_F(LiftTableTest, OnlyOneAxisOffGridIsTheStraightLineAlongIt)
{
    auto t = GasTable();
    t->pressure[1][0][2][1] += 50.0;  // bend the surface at q 400 so the line is not the plane
    const double lower = t->pressure[1][0][1][1], upper = t->pressure[1][0][2][1];
    EXPECT_DOUBLE_EQ(LiftTableLookup(300, 1, 0, 300, *t, 0), (lower + upper) / 2.0);
}

TEST_F(LiftTableTest, BelowTheFirstValueExtendsTheFirstSegment)
{
    auto t = GasTable();
    EXPECT_NEAR(LiftTableLookup(50, 1, 10, 300, *t, 0), Linear(50, 1, 10, 300), 1e-9);
    EXPECT_NEAR(LiftTableLookup(200, 1, 10, 0, *t, 0), Linear(200, 1, 10, 0), 1e-9);
    EXPECT_EQ(MessageCount(), 0);
}

TEST_F(LiftTableTest, AboveTheLastValueExtendsTheLastSegmentUpToOneInterval)
{
    auto t = GasTable();
    EXPECT_NEAR(LiftTableLookup(1000, 1, 10, 300, *t, 0), Linear(1000, 1, 10, 300), 1e-9);
    EXPECT_NEAR(LiftTableLookup(200, 1, 10, 800, *t, 0), Linear(200, 1, 10, 800), 1e-9);
}

// The look-up says nothing itself (a solve queries the table at many trial rates); the query's
// messages are there for the rate the solve settles on.
TEST_F(LiftTableTest, FarAboveTheTableIsHeldAtOneIntervalWithAMessage)
{
    auto t = GasTable();
    // 2000 is three intervals of 400 past 800: held at 1200.
    EXPECT_NEAR(LiftTableLookup(2000, 1, 10, 300, *t, 0), Linear(1200, 1, 10, 300), 1e-9);
    EXPECT_EQ(MessageCount(), 0);
    EXPECT_EQ(LiftTableQueryWarnings(2000, 1, 10, 300, *t),
              std::vector<std::string>{"A rate (2000) was just requested way outside the table boundaries"});
    // One interval past the last value is no message.
    EXPECT_TRUE(LiftTableQueryWarnings(1200, 1, 10, 300, *t).empty());
}

TEST_F(LiftTableTest, DontExtrapolateHoldsEveryAxisToItsEnds)
{
    auto t = GasTable();
    EXPECT_NEAR(LiftTableLookup(1000, 1, 10, 50, *t, 1), Linear(800, 1, 10, 100), 1e-9);
}

TEST_F(LiftTableTest, InjectionAnswersTheQueriedThp)
{
    auto t = GasTable();
    EXPECT_EQ(LiftTableLookup(-200, 1, 10, 321, *t, 0), 321.0);
}

TEST_F(LiftTableTest, EmptyAxisIsNoData)
{
    auto t = GasTable();
    t->countOgr = 0;
    EXPECT_EQ(LiftTableLookup(200, 1, 10, 300, *t, 0), kLiftTableNoData);
    t->countOgr = 11;
    EXPECT_EQ(LiftTableLookup(200, 1, 10, 300, *t, 0), kLiftTableNoData);
}

TEST_F(LiftTableTest, SingleValueAxisContributesNothing)
{
    auto t = GasTable();
    t->countWgr = 1;
    EXPECT_NEAR(LiftTableLookup(300, 1, 7, 300, *t, 0), Linear(300, 1, 0, 300), 1e-9);
}

TEST_F(LiftTableTest, LiquidTableReadsItsOwnAxes)
{
    auto t = LiquidTable();
    EXPECT_NEAR(LiquidLiftTableLookup(250, 2.5, 3, 450, *t, 0), Linear(250, 2.5, 3, 450), 1e-9);
    EXPECT_EQ(LiftTableLookup(250, 2.5, 3, 450, *t, 0), kLiftTableNoData);  // no gas axes
}

TEST_F(LiftTableTest, LiquidTableCapsItsExtensionWithoutAMessage)
{
    auto t = LiquidTable();
    // 0.5 interval past 800 is inside the cap; 3 intervals past are held at 1.1 intervals.
    EXPECT_NEAR(LiquidLiftTableLookup(1000, 1, 10, 300, *t, 0), Linear(1000, 1, 10, 300), 1e-9);
    EXPECT_NEAR(LiquidLiftTableLookup(2000, 1, 10, 300, *t, 0), Linear(800 + 1.1 * 400, 1, 10, 300), 1e-9);
    EXPECT_EQ(MessageCount(), 0);
}

TEST_F(LiftTableTest, LiquidTableWithDontExtrapolateGivesTheFirstGridValueBelow)
{
    auto t = LiquidTable();
    EXPECT_DOUBLE_EQ(LiquidLiftTableLookup(10, 1, 10, 300, *t, 1), t->pressure[1][1][0][1]);
}

}  // namespace
