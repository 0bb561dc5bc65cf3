#include "engine/depletion/cumulatives.h"
#include "engine/depletion/step_bookkeeping.h"
#include "engine/logs/log_rows.h"
#include "engine/network/node_fields.h"
#include "engine/reservoirs/liquid_yield.h"
#include "tests/engine/depletion/depletion_fixture.h"

#include <cmath>
#include <cstring>

namespace {

class BookkeepingTest : public DepletionTest {};

// A reservoir reaching its recoverable volume within a sub-step: its wells are cut to the gas
// that is left (a commingled well through its shares, a single-zone well through its rate), the
// connection shares then close, and from then on the reservoir stays at its recoverable volume.
TEST_F(BookkeepingTest, RecoveryLimitHoldsReservoirAtItsRecoverableVolume)
{
    ReservoirRecoverableVolume(0) = 100.0f;
    res().cumGas[0] = 90.0f;
    const int tubing = AddWell(WellUseTbgData, 12.0f, {0}, {12000.0f});
    const int curves = AddWell(WellUseCnData, 8.0f, {0});
    const int other = AddWell(WellUseCnData, 5.0f, {1});
    UpdateReservoirRates();
    ASSERT_FLOAT_EQ(res().gasRate[0], 20.0f);

    EXPECT_EQ(CheckReservoirRecoveryLimits(g_StepLength), 1);
    EXPECT_FLOAT_EQ(res().cumGas[0], 100.0f);
    EXPECT_FLOAT_EQ(res().gasRate[0], 10.0f);
    EXPECT_FLOAT_EQ(wells().gasRate[tubing], 6.0f);
    EXPECT_FLOAT_EQ(wells().gasRate[curves], 4.0f);
    EXPECT_EQ(wells().completion[tubing].share[0], 0.0f);
    EXPECT_FLOAT_EQ(res().cumGas[1], 5.0f);
    EXPECT_FLOAT_EQ(res().percentRecovered[0], 100.0f / 50000.0f * 100.0f);

    // The wells book what the reservoir booked.
    AccumulateWellCumulatives(g_StepLength);
    EXPECT_FLOAT_EQ(wells().cumGas[tubing] + wells().cumGas[curves], 10.0f);
    EXPECT_FLOAT_EQ(wells().cumGas[other], 5.0f);

    for (int step = 0; step < 3; ++step) {
        UpdateReservoirRates();
        CheckReservoirRecoveryLimits(g_StepLength);
        EXPECT_FLOAT_EQ(res().cumGas[0], 100.0f) << step;
        EXPECT_EQ(res().gasRate[0], 0.0f) << step;
    }
    EXPECT_FLOAT_EQ(res().cumGas[1], 20.0f);
}

// A well of a model that is not commingled books its whole rate to its first reservoir, whatever
// further reservoirs it lists: a later one reaching its recoverable volume leaves its rate alone,
// so that what the wells book is still what the reservoirs lose. By hand: reservoir 0 has 10
// MMscf left and its well 20 MMscf/d over one day, so it is cut to 10; the well listing
// reservoirs 1 and 0 keeps its 6 MMscf/d, all of it from reservoir 1.
TEST_F(BookkeepingTest, RecoveryLimitCutsOnlyTheWellsThatBookToTheReservoir)
{
    ReservoirRecoverableVolume(0) = 100.0f;
    res().cumGas[0] = 90.0f;
    const int onLimited = AddWell(WellUseCnData, 20.0f, {0});
    const int listingIt = AddWell(WellUseCnData, 6.0f, {1, 0});
    UpdateReservoirRates();
    ASSERT_FLOAT_EQ(res().gasRate[0], 20.0f);
    ASSERT_FLOAT_EQ(res().gasRate[1], 6.0f);

    EXPECT_EQ(CheckReservoirRecoveryLimits(g_StepLength), 1);
    EXPECT_FLOAT_EQ(wells().gasRate[onLimited], 10.0f);
    EXPECT_FLOAT_EQ(wells().gasRate[listingIt], 6.0f);
    AccumulateWellCumulatives(g_StepLength);
    EXPECT_FLOAT_EQ(res().cumGas[0] - 90.0f, wells().cumGas[onLimited]);
    EXPECT_FLOAT_EQ(res().cumGas[1], wells().cumGas[listingIt]);
    EXPECT_FLOAT_EQ(res().cumGas[1], 6.0f);
}

// The gas a hydrate layer releases joins the gas in place the reservoir's remaining gas, recovery,
// log and water-gas ratio are read from, while OGIPMMCF keeps what the file gave. By hand: 100,000
// MMscf in place and 9,014 released make 109,014; after 75,093 produced, 33,921 remain and
// 75,093 / 109,014 = 68.88 % is recovered (against 24,907 and 75.09 % on OGIPMMCF alone), and a
// water-gas ratio table of 0 bbl/MMscf at 0 % and 10 at 100 % gives 6.888 bbl/MMscf there.
TEST_F(BookkeepingTest, HydrateGasJoinsTheGasInPlace)
{
    res().ogipMmcf[0] = 100000.0f;
    ReservoirRecoverableVolume(0) = 109014.0f;
    HydrateGasReleased(res().hydrate[0]) = 9014.0;
    res().wgrRows[0] = 2;
    res().wgrRecovery[0][0] = 0.0f;
    res().wgrRatio[0][0] = 0.0f;
    res().wgrRecovery[0][1] = 100.0f;
    res().wgrRatio[0][1] = 10.0f;
    res().gasRate[0] = 75093.0f;  // over one day

    CheckReservoirRecoveryLimits(g_StepLength);
    EXPECT_FLOAT_EQ(res().cumGas[0], 75093.0f);
    EXPECT_NEAR(res().remainingGas[0], 33921.0f, 0.01f);
    EXPECT_NEAR(res().percentRecovered[0], 68.884, 0.001);
    EXPECT_EQ(res().ogipMmcf[0], 100000.0f);
    EXPECT_NEAR(ReservoirTableValue(0), 6.8884, 1e-4);

    std::string row;
    AppendReservoirLogRow(row, 0, 30.0, "01/31/2026");
    EXPECT_NE(row.find("\t  109014\t"), std::string::npos) << row;
    EXPECT_EQ(row.find("100000"), std::string::npos) << row;
}

// The limit check of reservoir 0 in its edge cases; reservoir 1 produces 5 MMscf/d beside it and
// must be booked whatever happens to reservoir 0.
TEST_F(BookkeepingTest, RecoveryLimitEdges)
{
    struct Case {
        const char* name;
        float recoverable, cumulative, rate;
        float cumulativeAfter, rateAfter;
        int limited;
    };
    const Case cases[] = {
        {"below the limit", 100.0f, 50.0f, 20.0f, 70.0f, 20.0f, 0},
        {"reaches the limit", 100.0f, 90.0f, 20.0f, 100.0f, 10.0f, 1},
        {"exactly at the limit", 100.0f, 80.0f, 20.0f, 100.0f, 20.0f, 0},
        // Past the limit already (an edit, a hydrate reservoir's gas in place moving back): held
        // where it is, never taken back by a negative allowance.
        {"past the limit", 100.0f, 120.0f, 20.0f, 120.0f, 0.0f, 1},
        // No gas in the sub-step: nothing to scale, and the other reservoirs are still booked.
        {"past the limit without gas", 100.0f, 120.0f, 0.0f, 120.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReservoirRecoverableVolume(0) = c.recoverable;
        res().cumGas[0] = c.cumulative;
        res().gasRate[0] = c.rate;
        res().cumGas[1] = 0.0f;
        res().gasRate[1] = 5.0f;
        res().oilRate[1] = 2.0f;
        res().cumOil[1] = 0.0f;
        EXPECT_EQ(CheckReservoirRecoveryLimits(g_StepLength), c.limited);
        EXPECT_FLOAT_EQ(res().cumGas[0], c.cumulativeAfter);
        EXPECT_FLOAT_EQ(res().gasRate[0], c.rateAfter);
        EXPECT_FLOAT_EQ(res().remainingGas[0], 50000.0f - c.cumulativeAfter);
        EXPECT_FLOAT_EQ(res().cumGas[1], 5.0f);
        EXPECT_FLOAT_EQ(res().cumOil[1], 2.0f);
    }

    res().ogipMmcf[1] = 0.0f;
    CheckReservoirRecoveryLimits(g_StepLength);
    EXPECT_EQ(res().percentRecovered[1], 0.0f);
}

// An injector adds to its reservoir's gas rate and injection sum but to none of its liquids; a
// reservoir taking gas in is never held to its recoverable volume, and its yields are diluted by
// the gas injected.
TEST_F(BookkeepingTest, InjectionIsNeverHeldAndDilutesTheYields)
{
    res().yieldMode[0] = 2;
    res().yieldRows[0] = 2;
    res().yieldPressure[0][0] = 5000.0f;
    res().yieldPressure[0][1] = 1000.0f;
    res().yieldValue[0][0] = 20.0f;
    res().yieldValue[0][1] = 10.0f;
    AddWell(WellUseCnData, -10.0f, {0});
    UpdateReservoirRates();
    EXPECT_FLOAT_EQ(res().gasRate[0], -10.0f);
    EXPECT_FLOAT_EQ(ReservoirInjectionSum(0), -10.0f);
    EXPECT_EQ(res().oilRate[0], 0.0f);
    EXPECT_EQ(res().waterRate[0], 0.0f);

    const int producer = AddWell(WellUseCnData, 30.0f, {0});
    wells().oilRate[producer] = 3.0f;
    UpdateReservoirRates();
    ASSERT_FLOAT_EQ(res().gasRate[0], 20.0f);
    ReservoirRecoverableVolume(0) = 100.0f;
    res().cumGas[0] = 95.0f;
    EXPECT_EQ(CheckReservoirRecoveryLimits(g_StepLength), 0);
    EXPECT_FLOAT_EQ(res().cumGas[0], 115.0f);
    const double remaining = 50000.0 - 115.0;
    const double factor = remaining / (remaining + 10.0);
    EXPECT_FLOAT_EQ(res().yieldValue[0][0], static_cast<float>(20.0 * factor));
    EXPECT_FLOAT_EQ(res().yieldValue[0][1], static_cast<float>(10.0 * factor));
}

// Gas crossing into a zone of a producing commingled well is no injection: the reservoir its
// other wells draw down is still held to its recoverable volume.
TEST_F(BookkeepingTest, CrossflowIntoAZoneIsNoInjection)
{
    // A tubing well on reservoirs 0 and 1 making 10 MMscf/d: 12 from reservoir 1, of which 2 cross
    // into reservoir 0; and a well making 30 from reservoir 0.
    AddWell(WellUseTbgData, 10.0f, {0, 1}, {-2000.0f, 12000.0f});
    const int producer = AddWell(WellUseCnData, 30.0f, {0});
    UpdateReservoirRates();
    ASSERT_FLOAT_EQ(res().gasRate[0], 28.0f);
    EXPECT_EQ(ReservoirInjectionSum(0), 0.0f);

    ReservoirRecoverableVolume(0) = 100.0f;
    res().cumGas[0] = 95.0f;
    EXPECT_EQ(CheckReservoirRecoveryLimits(g_StepLength), 1);
    EXPECT_FLOAT_EQ(res().cumGas[0], 100.0f);
    EXPECT_FLOAT_EQ(wells().gasRate[producer], 30.0f * 5.0f / 28.0f);
}

TEST_F(BookkeepingTest, WellCumulativeLimit)
{
    struct Case {
        float cumulative, limit, rate;
        float cumulativeAfter, rateAfter;
    };
    const Case cases[] = {
        {95.0f, 100.0f, 10.0f, 100.0f, 0.0f},  // passes its limit: ends exactly at it, shut
        {50.0f, 100.0f, 10.0f, 60.0f, 10.0f},
        {90.0f, 100.0f, 10.0f, 100.0f, 10.0f},  // reaches it exactly: still producing
    };
    for (const Case& c : cases) {
        g_WellCount = 0;
        const int w = AddWell(WellUseCnData, c.rate, {0});
        wells().cumGas[w] = c.cumulative;
        wells().oilRate[w] = 1.0f;
        wells().energyRate[w] = 500.0f;
        WellEnergyCumulative(w) = 0.0f;
        WellCumulativeLimit(w) = c.limit;
        g_StepLength = 1.0f;
        AccumulateWellCumulatives(g_StepLength);
        EXPECT_FLOAT_EQ(wells().cumGas[w], c.cumulativeAfter) << c.cumulative;
        EXPECT_FLOAT_EQ(wells().gasRate[w], c.rateAfter) << c.cumulative;
        EXPECT_FLOAT_EQ(wells().oilRate[w], c.rateAfter == 0.0f ? 0.0f : 1.0f) << c.cumulative;
        EXPECT_FLOAT_EQ(WellEnergyCumulative(w), 500.0f) << c.cumulative;
    }
}

// A commingled well producing 10 MMscf/d from zone 0 (5 % CO2) while 4 cross-flow into zone 1
// (20 % CO2, 1,100 Btu/scf): the gas leaving by the wellhead, 6, is zone 0's gas, and so is the
// gas flowing into zone 1. The well carries 5 % of 6 in CO2, never less than none, and zone 0's
// energy; booking zone 1's CO2 on the cross-flow would give 0.5 - 0.8 = -0.3.
TEST_F(BookkeepingTest, CrossFlowCarriesTheWellboresGasNotTheReceivingZones)
{
    res().composition[0].component[12] = 0.05f;  // CO2
    res().composition[1].component[12] = 0.20f;
    res().btuCont[1] = 1100.0f;
    g_CompositionsOn = 1;
    const int w = AddWell(WellUseTbgData, 6.0f, {0, 1}, {10000.0f, -4000.0f}, 1.0f);
    UpdateWellStreams(w);
    EXPECT_NEAR(wells().co2Rate[w], 0.05f * 6.0f, 1e-5f);
    EXPECT_NEAR(wells().energyRate[w], 1000.0f * 6.0f, 1e-2f);
}

// A commingled well standing for 3 wells, producing 9 MMscf/d from two zones by its shares: each
// reservoir gets its share once (the shares already add up to the entry's rate), and each zone's
// condensate ratio is its own liquid over its own gas.
TEST_F(BookkeepingTest, CommingledWellBooksEachZoneByItsShare)
{
    res().yieldMode[0] = res().yieldMode[1] = 1;
    res().yieldValue[0][0] = 10.0f;
    res().yieldValue[1][0] = 50.0f;
    res().btuCont[1] = 1100.0f;
    res().composition[0].component[0] = 0.9f;
    res().composition[1].component[0] = 0.6f;
    res().composition[1].component[12] = 0.05f;  // CO2
    g_CompositionsOn = 1;
    const int w = AddWell(WellUseTbgData, 9.0f, {0, 1}, {6000.0f, 3000.0f}, 3.0f);

    UpdateReservoirRates();
    EXPECT_FLOAT_EQ(res().gasRate[0], 6.0f);
    EXPECT_FLOAT_EQ(res().gasRate[1], 3.0f);
    EXPECT_FLOAT_EQ(res().oilRate[0], 60.0f);
    EXPECT_FLOAT_EQ(res().oilRate[1], 150.0f);
    const float water = GasWaterContent(5000.0f, 250.0f);
    ASSERT_GT(water, 0.0f);
    EXPECT_FLOAT_EQ(res().waterRate[1], water * 3.0f);

    UpdateWellStreams(w);
    EXPECT_FLOAT_EQ(WellLiquidRate(w), 210.0f);
    EXPECT_FLOAT_EQ(ReservoirCondensateRatio(0), 10.0f);
    EXPECT_FLOAT_EQ(ReservoirCondensateRatio(1), 50.0f);
    EXPECT_FLOAT_EQ(wells().energyRate[w], 1000.0f * 6.0f + 1100.0f * 3.0f);
    EXPECT_FLOAT_EQ(wells().co2Rate[w], 0.05f * 3.0f);
    EXPECT_FLOAT_EQ(wells().waterRate[w], water * 9.0f);
    EXPECT_FLOAT_EQ(wells().composition[w].component[0], (0.9f * 6.0f + 0.6f * 3.0f) / 9.0f);

    // A single-zone well takes its reservoir's gas as it is; with no multiplier it has no streams.
    const int single = AddWell(WellUseCnData, 4.0f, {1});
    UpdateWellStreams(single);
    EXPECT_FLOAT_EQ(wells().energyRate[single], 4400.0f);
    EXPECT_FLOAT_EQ(wells().co2Rate[single], 0.2f);
    EXPECT_FLOAT_EQ(ReservoirCondensateRatio(1), 50.0f);
    EXPECT_FLOAT_EQ(wells().composition[single].component[0], 0.6f);
    wells().numWells[single] = 0.0f;
    UpdateWellStreams(single);
    EXPECT_EQ(wells().energyRate[single], 0.0f);
    EXPECT_EQ(WellLiquidRate(single), 0.0f);
}

class NetworkBookkeepingTest : public BookkeepingTest {
protected:
    void SetUp() override
    {
        BookkeepingTest::SetUp();
        for (int level = 1; level <= 2; ++level) {
            EnsureLevelAllocated(level);
            g_LevelActive[level] = 1;
        }
        g_NodeCounts[1] = 3;
        g_NodeCounts[2] = 1;
        for (int n = 0; n < 3; ++n) {
            DefaultNode(1, n);
            g_NodeBlocks[1]->flowToLevel[n] = 2;
            g_NodeBlocks[1]->flowToNode[n] = 0;
        }
        DefaultNode(2, 0);
    }
    NodeBlock& level(int l) { return *g_NodeBlocks[l]; }
};

// The balance log's identities: lost = fuel + shrinkage + flared and leaving = in - lost, each
// loss as the node's evaluation booked it (GASUSE 1 and SHRINKAGE 0.02 at every node): the first
// flares 0.3 of its 10 and burns and shrinks only the 9.7 it passes, the second burns all its 0.5
// and has nothing left to shrink, the third has no gas in and burns nothing.
TEST_F(NetworkBookkeepingTest, LevelBalanceIdentities)
{
    NodeBlock& b = level(1);
    const float inlet[] = {10.0f, 0.5f, -2.0f};
    const float heating[] = {1000.0f, 1100.0f, 900.0f};
    const float fuel[] = {1.0f, 0.5f, 0.0f};
    const float shrunk[] = {0.02f * 9.7f, 0.0f, 0.02f * -2.0f};
    for (int n = 0; n < 3; ++n) {
        b.inletRate[n] = inlet[n];
        b.gasUse[n] = 1.0f;
        b.shrinkage[n] = 0.02f;
        b.heatingValue[n] = heating[n];
        b.oilRate[n] = static_cast<float>(n + 1);
        NodeFlared(b, n) = n == 0 ? 0.3f : 0.0f;
        NodeFuelBurnt(b, n) = fuel[n];
        NodeShrunk(b, n) = shrunk[n];
    }
    g_LevelActive[2] = 0;
    level(2).levelBalance[BalanceGasIn] = 7.0f;

    SumLevelBalances();
    const float* t = b.levelBalance;
    EXPECT_FLOAT_EQ(t[BalanceGasIn], 8.5f);
    EXPECT_FLOAT_EQ(t[BalanceFuel], 1.5f);
    EXPECT_FLOAT_EQ(t[BalanceShrinkage], 0.154f);
    EXPECT_FLOAT_EQ(t[BalanceFlared], 0.3f);
    EXPECT_FLOAT_EQ(t[BalanceTotalLost], t[BalanceFuel] + t[BalanceShrinkage] + t[BalanceFlared]);
    EXPECT_NEAR(t[BalanceGasIn] - t[BalanceTotalLost], 8.5 - 1.954, 1e-5);
    EXPECT_FLOAT_EQ(t[BalanceEnergyOut], (10000.0f + 550.0f - 1800.0f) / 1000.0f);
    EXPECT_FLOAT_EQ(t[BalanceLiquidOut], 6.0f);
    EXPECT_EQ(level(2).levelBalance[BalanceGasIn], 7.0f);  // an inactive level is left alone
}

TEST_F(NetworkBookkeepingTest, BackPressures)
{
    level(1).inletPressure[0] = 800.0f;
    const int atDeliverability = AddWell(WellUseCnData, 10.0f, {0}, {}, 2.0f);
    wells().deliverableRate[atDeliverability] = 5.0f;
    const int nodePressure = AddWell(WellUseCnData, 5.0f, {0});
    wells().deliverableRate[nodePressure] = 5.0f;
    const int cut = AddWell(WellUseCnData, 4.0f, {0});
    wells().deliverableRate[cut] = 5.0f;
    for (int w = 0; w < 3; ++w) {
        wells().prsSepInit[w] = 500.0f;
        wells().useDnstrmPrs[w] = w == nodePressure ? 1 : 0;
        wells().flowToLevel[w] = 1;
        wells().flowToNode[w] = 0;
    }
    UpdateWellBackPressures();
    EXPECT_EQ(wells().backPressure[atDeliverability], 500.0f);
    EXPECT_EQ(wells().backPressure[nodePressure], 800.0f);
    // A cut-back well flows against the pressure its curves give at its rate: never below its
    // tubing pressure, never above its reservoir's.
    EXPECT_GE(wells().backPressure[cut], 500.0f);
    EXPECT_LE(wells().backPressure[cut], 5000.0f);
}

// The roll-up of a pass sums again only what the wells passed since its last roll-up changed:
// the reservoirs' rates come out bit for bit as a full roll-up makes them, a well passed without
// a roll-up of its own (not commingled) included, and a roll-up at a well already passed looks at
// every well.
TEST_F(BookkeepingTest, PassRollUpMatchesAFullOne)
{
    res().yieldMode[1] = 1;
    res().yieldValue[1][0] = 20.0f;
    const int first = AddWell(WellUseTbgData, 9.0f, {0, 1}, {6000.0f, 3000.0f});
    const int curves = AddWell(WellUseCnData, 5.0f, {0});
    const int second = AddWell(WellUseTbgData, 4.0f, {1}, {4000.0f});
    const int third = AddWell(WellUseTbgData, 7.0f, {0}, {7000.0f});

    struct Rates {
        float gas[2], oil[2], water[2], injection[2];
    };
    const auto rates = [this] {
        Rates r;
        for (int k = 0; k < 2; ++k) {
            r.gas[k] = res().gasRate[k];
            r.oil[k] = res().oilRate[k];
            r.water[k] = res().waterRate[k];
            r.injection[k] = ReservoirInjectionSum(k);
        }
        return r;
    };
    const auto expectFull = [&](const char* when) {
        SCOPED_TRACE(when);
        const Rates rolled = rates();
        UpdateReservoirRates();
        const Rates full = rates();
        EXPECT_EQ(std::memcmp(&rolled, &full, sizeof rolled), 0);
    };

    ReservoirRollUp rollUp;
    rollUp.Update(first);
    expectFull("the first roll-up");
    wells().gasRate[curves] = 2.5f;
    wells().completion[second].share[0] = 1500.0f;
    wells().gasRate[second] = 1.5f;
    rollUp.Update(second);
    expectFull("after a well without a roll-up of its own");
    wells().completion[third].share[0] = -2000.0f;
    wells().gasRate[third] = -2.0f;
    rollUp.Update(third);
    expectFull("after an injecting well");
    // A new pass with the same roll-up: the well it starts at is not the only one to look at.
    wells().completion[second].share[0] = 3000.0f;
    wells().gasRate[second] = 3.0f;
    rollUp.Update(first);
    expectFull("at a well already passed");
}

}  // namespace
