// The contract node's shortfall against the demand schedule.
#include "tests/engine/development/development_fixture.h"

#include <initializer_list>

namespace {

struct ShortfallCase {
    const char* note;
    float demand;        // flat schedule, MMscf/d
    float gasRate;       // the contract node's GRte
    float delivered;     // its GDel
    float maximum;       // its GMax before
    int atDelivery;      // g_DemandAtDelivery
    double shortfall;    // expected
    float maximumAfter;  // expected GMax
};

class ShortfallTest : public DevelopmentTest {
protected:
    void SetUp() override
    {
        DevelopmentTest::SetUp();
        AddNode(1, 0, "Sales", 0, 0, 100.0f);
        g_ContractLevel = 1;
        g_ContractNode = 0;
    }

    void Schedule(std::initializer_list<float> years, std::initializer_list<float> rates)
    {
        int i = 0;
        for (float y : years)
            g_DemandCurve.years[i++] = y;
        i = 0;
        for (float r : rates)
            g_DemandCurve.rate[i++] = r;
        g_DemandCurve.rowCount = i;
    }
};

TEST_F(ShortfallTest, CountsFromOneTenthOfAMillion)
{
    const ShortfallCase cases[] = {
        {"0.05 short counts as none", 10.0f, 9.95f, 9.95f, 100.0f, 0, 0.0, 100.0f},
        {"0.1 short is reported", 10.0f, 9.9f, 9.9f, 100.0f, 0, 0.1, 100.0f},
        {"0.1 short although 4.9 is held a little above 4.9", 5.0f, 4.9f, 4.9f, 100.0f, 0, 0.1, 100.0f},
        {"plenty short", 10.0f, 6.0f, 6.0f, 100.0f, 0, 4.0, 100.0f},
        {"delivered gas above the demand: none", 10.0f, 6.0f, 10.5f, 100.0f, 0, 0.0, 100.0f},
        {"at delivery: measured by the delivered gas", 10.0f, 9.5f, 8.0f, 100.0f, 1, 2.0, 100.0f},
        {"a maximum at or below the demand is raised to it", 10.0f, 5.0f, 5.0f, 5.0f, 0, 5.0, 10.0f},
        {"equal maximum also raised (stays)", 10.0f, 5.0f, 5.0f, 10.0f, 0, 5.0, 10.0f},
        {"at delivery the maximum stays", 10.0f, 5.0f, 5.0f, 5.0f, 1, 5.0, 5.0f},
        {"producing more than asked", 10.0f, 12.0f, 9.0f, 100.0f, 0, 0.0, 100.0f},
    };
    for (const ShortfallCase& c : cases) {
        SCOPED_TRACE(c.note);
        Schedule({0.0f, 10.0f}, {c.demand, c.demand});
        NodeBlock& b = *g_NodeBlocks[1];
        b.outletRate[0] = c.gasRate;
        b.deliveredGas[0] = c.delivered;
        b.maximum[0] = c.maximum;
        g_DemandAtDelivery = c.atDelivery;
        EXPECT_NEAR(CalcShortfall(), c.shortfall, 1e-5);
        EXPECT_FLOAT_EQ(b.maximum[0], c.maximumAfter);
    }
}

TEST_F(ShortfallTest, DemandReadAtTheElapsedYears)
{
    Schedule({0.0f, 2.0f}, {10.0f, 20.0f});
    g_NodeBlocks[1]->outletRate[0] = 12.0f;
    g_CurrentTime = 365.25f;  // one year: demand 15
    EXPECT_NEAR(CalcShortfall(), 3.0, 1e-5);
}

TEST_F(ShortfallTest, NoScheduleOrNoContractNodeOwesNothing)
{
    g_NodeBlocks[1]->outletRate[0] = 0.0f;
    g_DemandCurve.rowCount = 0;
    EXPECT_EQ(CalcShortfall(), 0.0);
    Schedule({0.0f, 1.0f}, {10.0f, 10.0f});
    g_ContractNode = 5;  // no such node
    EXPECT_EQ(CalcShortfall(), 0.0);
    g_ContractLevel = 0;
    g_ContractNode = 0;
    EXPECT_EQ(CalcShortfall(), 0.0);
}

}  // namespace
