#include "engine/depletion/step_bookkeeping.h"
#include "engine/forecast/well_rate_pass.h"
#include "engine/network/well_member.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "engine/wells/closed_form_rates.h"
#include "engine/wells/reservoir_curves.h"
#include "engine/wells/well_curve_pressure.h"
#include "model/settings/ini_settings.h"
#include "model/util/status_messages.h"
#include "tests/engine/wells/well_fixture.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// One back-pressure (C and n) well on reservoir 0, linked to node 0 of level 1.
class WellRatePassTest : public WellTest {
protected:
    void SetUp() override
    {
        WellTest::SetUp();
        g_LevelCount = 1;
        g_NodeCounts[1] = 1;
        g_NodeBlocks[1]->inletPressure[0] = 300.0f;
        g_WellBlock->flowToLevel[0] = 1;
        g_WellBlock->flowToNode[0] = 0;
        g_WellBlock->deliverabilityModel[0] = WellUseCnData;
        g_WellBlock->cFactor[0] = 0.001f;
        g_WellBlock->nFactor[0] = 0.8f;
        g_WellBlock->prsSepInit[0] = 700.0f;
        g_WellBlock->dlvMaxWell[0] = 1.0f;
        g_WellBlock->rteMinWell[0] = 0.0f;
        g_ReservoirBlock->currentPressure[0] = 5000.0f;
        g_ReservoirBlock->ogipMmcf[0] = 1000.0f;
        ReservoirRecoverableVolume(0) = 1000.0f;
        g_CurrentWell = -1;
    }

    void TearDown() override
    {
        g_HoldRateStreamsFlat = 0;
        WellTest::TearDown();
    }

public:
    using WellTest::SetLinearPseudoPressure;

    // The back-pressure equation at pr 5000 and pwf 700 with C 0.001 and n 0.8, MMscf/d.
    static double ReferenceRate() { return 0.001 * std::pow(5000.0 * 5000.0 - 700.0 * 700.0, 0.8) / 1000.0; }

    // Deliverability curves rate = 0.001 (pr - key) MMscf/d, keys 200, 600 and 1000 psi, each
    // given at reservoir pressures 1000, 3000 and 5000.
    void SetLinearCurveFamily()
    {
        const float keys[3] = {600.0f, 200.0f, 1000.0f};  // unsorted on purpose
        const float pressures[3] = {1000.0f, 3000.0f, 5000.0f};
        g_WellCurveHead->curveCount[0] = 3;
        for (int k = 0; k < 3; ++k) {
            g_WellCurveHead->psep[0][k] = keys[k];
            g_WellCurveHead->pointCount[0][k] = 3;
            for (int i = 0; i < 3; ++i) {
                g_WellCurvePressures->value[0][k][i] = pressures[i];
                g_WellCurveRates->value[0][k][i] = 0.001f * (pressures[i] - keys[k]);
            }
        }
    }

    // Two reservoir deliverability curves against gas produced (0 and 1000 MMscf): at a tubing
    // pressure of 500 psi 10 falling to 6 MMscf/d, at 1500 psi 6 falling to 2.
    void SetReservoirCurves(int r)
    {
        ResDeliverabilityRecord& record = g_ReservoirBlock->deliverability[r];
        record.curveCount = 2;
        record.key[0] = 1500.0f;
        record.key[1] = 500.0f;
        record.cumulative[0][0] = 0.0f;
        record.cumulative[0][1] = 1000.0f;
        record.pointCount[0] = record.pointCount[1] = 2;
        record.rate[0][0] = 6.0f;
        record.rate[0][1] = 2.0f;
        record.rate[1][0] = 10.0f;
        record.rate[1][1] = 6.0f;
    }

    void SetRateStream(std::initializer_list<std::pair<float, float>> rows)
    {
        WellRateTime& stream = g_WellRateTime->well[0];
        stream.rowCount = 0;
        for (const auto& [months, rate] : rows) {
            stream.time[stream.rowCount] = months;
            stream.rate[stream.rowCount] = rate;
            ++stream.rowCount;
        }
        g_WellBlock->deliverabilityModel[0] = WellUseStreamData;
    }
};

}  // namespace

// Back-pressure equation (Rawlins and Schellhardt, USBM Monograph 7, 1936): q = C (pr^2 - pwf^2)^n.
// C = 0.001 Mscf/d/psi^1.6, n = 0.8, pr 5000, pwf 700: 815.6 Mscf/d, 0.8156 MMscf/d.
TEST_F(WellRatePassTest, BackPressureEquationThroughThePass)
{
    EXPECT_NEAR(CalcWellRate(0), 0.8156, 1e-3);
    EXPECT_NEAR(g_WellBlock->gasRate[0], ReferenceRate(), 1e-5);
    EXPECT_NEAR(g_WellBlock->deliverableRate[0], ReferenceRate(), 1e-5);
    EXPECT_EQ(g_WellBlock->status[0], 0);
    EXPECT_EQ(g_CurrentWell, -1);  // the selection never moves
}

TEST_F(WellRatePassTest, EdgeCases)
{
    struct Case {
        const char* what;
        std::function<void(WellRatePassTest&)> set;
        double rate;
    };
    const double dmOverA = 1000.0 * (3000.0 - 1000.0) / 500.0 / 1000.0;  // MMscf/d
    const std::vector<Case> cases = {
        {"Mult 0 produces nothing", [](WellRatePassTest&) { g_WellBlock->numWells[0] = 0.0f; }, 0.0},
        {"C and n with n = 0", [](WellRatePassTest&) { g_WellBlock->nFactor[0] = 0.0f; }, 0.0},
        {"back pressure above the reservoir", [](WellRatePassTest&) { g_WellBlock->prsSepInit[0] = 5200.0f; }, 0.0},
        {"back pressure at the reservoir", [](WellRatePassTest&) { g_WellBlock->prsSepInit[0] = 5000.0f; }, 0.0},
        {"A and B with B = 0: dm / A",
         [](WellRatePassTest& t) {
             t.SetLinearPseudoPressure(0, 1000.0f);
             g_ReservoirBlock->currentPressure[0] = 3000.0f;
             g_WellBlock->deliverabilityModel[0] = WellUseAbData;
             g_WellBlock->aFactor[0] = 500.0f;
             g_WellBlock->bFactor[0] = 0.0f;
             g_WellBlock->prsSepInit[0] = 1000.0f;
         },
         dmOverA},
        {"rate stream inside its table, by lines",
         [](WellRatePassTest& t) {
             t.SetRateStream({{0.0f, 10.0f}, {12.0f, 6.0f}});
             g_CurrentTime = 6.0f * 30.42f;
             g_HoldRateStreamsFlat = 0;
         },
         8.0},
        {"rate stream after its table, by lines",
         [](WellRatePassTest& t) {
             t.SetRateStream({{0.0f, 10.0f}, {12.0f, 6.0f}});
             g_CurrentTime = 13.0f * 30.42f;
             g_HoldRateStreamsFlat = 0;
         },
         0.0},
        {"rate stream after its table, held flat",
         [](WellRatePassTest& t) {
             t.SetRateStream({{0.0f, 10.0f}, {12.0f, 6.0f}});
             g_CurrentTime = 13.0f * 30.42f;
             g_HoldRateStreamsFlat = 1;
         },
         0.0},
        {"negative FTP below the node: the node's pressure",
         [](WellRatePassTest&) {
             g_WellBlock->prsSepInit[0] = -400.0f;
             g_NodeBlocks[1]->inletPressure[0] = 700.0f;
         },
         ReferenceRate()},
        {"negative FTP above the node: |FTP|",
         [](WellRatePassTest&) {
             g_WellBlock->prsSepInit[0] = -700.0f;
             g_NodeBlocks[1]->inletPressure[0] = 300.0f;
         },
         ReferenceRate()},
        {"pressure mode 1: the node's pressure",
         [](WellRatePassTest&) {
             g_WellBlock->useDnstrmPrs[0] = 1;
             g_WellBlock->prsSepInit[0] = 4000.0f;
             g_NodeBlocks[1]->inletPressure[0] = 700.0f;
         },
         ReferenceRate()},
        {"a model the engine does not know keeps the last deliverability",
         [](WellRatePassTest&) {
             g_WellBlock->deliverabilityModel[0] = 12;
             g_WellBlock->deliverableRate[0] = 1.25f;
         },
         1.25},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        g_WellBlock->completion[0].share[0] = 777.0f;
        c.set(*this);
        EXPECT_NEAR(CalcWellRate(0), c.rate, 1e-4 * (1.0 + c.rate)) << c.what;
        EXPECT_NEAR(g_WellBlock->gasRate[0], c.rate, 1e-4 * (1.0 + c.rate)) << c.what;
        EXPECT_TRUE(std::isfinite(g_WellBlock->gasRate[0])) << c.what;
        if (g_WellBlock->numWells[0] == 0.0f) {
            EXPECT_EQ(g_WellBlock->completion[0].share[0], 0.0f) << c.what;  // shares set for a zero rate
            EXPECT_EQ(g_WellBlock->oilRate[0], 0.0f) << c.what;
        }
    }
}

TEST_F(WellRatePassTest, MaximumAndMinimumRatesHoldTheWell)
{
    const double q = ReferenceRate();
    struct Case {
        float mult, gmax, minimum;
        double rate;
        int status;
    } cases[] = {
        {1.0f, 0.5f, 0.0f, 0.5, 0},                                  // capped at GMax
        {2.0f, 5.0f, 0.0f, 2.0 * q, 0},                              // GMax applies to the whole entry
        {2.0f, 1.0f, 0.0f, 1.0, 0},     {2.0f, 5.0f, 0.9f, 0.0, 2},  // per well 0.8156 is below 0.9: shut, status 2
        {2.0f, 5.0f, 0.8f, 2.0 * q, 0},                              // the minimum is per well of the entry
        {1.0f, 0.5f, 0.6f, 0.0, 2},                                  // the cap itself falls below the minimum
    };
    for (const Case& c : cases) {
        g_WellBlock->numWells[0] = c.mult;
        g_WellBlock->rteMaxWell[0] = c.gmax;
        g_WellBlock->rteMinWell[0] = c.minimum;
        EXPECT_NEAR(CalcWellRate(0), c.rate, 1e-5) << c.mult << " " << c.gmax << " " << c.minimum;
        EXPECT_EQ(g_WellBlock->status[0], c.status) << c.mult << " " << c.gmax << " " << c.minimum;
    }
}

TEST_F(WellRatePassTest, InjectorIsHeldAtItsNegativeMaximum)
{
    SetRateStream({{0.0f, 10.0f}, {120.0f, 10.0f}});
    g_WellBlock->rteMaxWell[0] = -4.0f;  // an injector: the stream's rate is injected, at most 4
    g_WellBlock->prsSepInit[0] = 1000.0f;
    EXPECT_NEAR(CalcWellRate(0), -4.0, 1e-6);
    g_WellBlock->rteMaxWell[0] = -20.0f;
    EXPECT_NEAR(CalcWellRate(0), -10.0, 1e-5);
}

// The decline of the rate by gas produced, the multiplier with its sign rule and the delivered
// fraction all act together: the fraction scales the declined rate, it does not replace it.
TEST_F(WellRatePassTest, DeclineMultiplierAndDeliveredFractionCompound)
{
    DeclineRecord& decline = g_WellBlock->decline[0];
    g_WellBlock->declineSwitch[0] = 1;
    decline.rowCount = 2;
    decline.volume[0] = 0.0f;
    decline.volume[1] = 1.0f;
    decline.depth[0] = 0.0f;
    decline.depth[1] = 0.5f;
    g_ReservoirBlock->cumGas[0] = 400.0f;  // 40 % of OGIP produced: the rate deflated by 20 %
    g_WellBlock->numWells[0] = 2.0f;
    g_WellBlock->dlvMaxWell[0] = 0.5f;
    const double q = ReferenceRate();
    EXPECT_NEAR(CalcWellRate(0), q * 0.8 * 2.0 * 0.5, 1e-5);
    EXPECT_NEAR(g_WellBlock->deliverableRate[0], q, 1e-5);  // the deliverability stays per well, undeclined

    // A negative multiplier counts the wells and keeps the well producing.
    g_WellBlock->numWells[0] = -2.0f;
    g_WellBlock->rteMinWell[0] = -1.0e6f;
    EXPECT_NEAR(CalcWellRate(0), q * 0.8 * 2.0 * 0.5, 1e-5);

    // Without its decline switch the table is not read.
    g_WellBlock->numWells[0] = 1.0f;
    g_WellBlock->declineSwitch[0] = 0;
    EXPECT_NEAR(CalcWellRate(0), q * 0.5, 1e-5);
}

TEST_F(WellRatePassTest, CorruptLinksAreRepairedAndAnUnlinkedWellIsLeftOut)
{
    g_ReservoirCount = 2;
    struct Case {
        int reservoir, level, node;
        int wantReservoir, wantLevel, wantNode;
        bool produces;
    } cases[] = {
        // A reservoir past the count, or none, is no reservoir to produce from: the well is left on
        // none and produces nothing (no stand-in reservoir's pressure gives it a rate).
        {7, 1, 0, kNoReservoir, 1, 0, false},
        {-3, 1, 0, kNoReservoir, 1, 0, false},
        {kNoReservoir, 1, 0, kNoReservoir, 1, 0, false},
        {0, -1, 0, 0, 1, 0, true},  // a level below 0
        {0, 25, 0, 0, 1, 0, true},  // a level past the last one
        {0, 2, 0, 0, 1, 0, true},   // a level past the allocated ones
        {0, 1, 5, 0, 1, 0, true},   // a node past the level's count
        {0, 1, -2, 0, 1, 0, true},
    };
    g_LevelsAllocated = 1;  // only level 1 counts as allocated for these cases
    for (const Case& c : cases) {
        g_WellBlock->firstReservoir[0] = c.reservoir;
        g_WellBlock->flowToLevel[0] = c.level;
        g_WellBlock->flowToNode[0] = c.node;
        EXPECT_NEAR(CalcWellRate(0), c.produces ? ReferenceRate() : 0.0, 1e-5)
            << c.reservoir << " " << c.level << " " << c.node;
        EXPECT_EQ(g_WellBlock->firstReservoir[0], c.wantReservoir);
        EXPECT_EQ(g_WellBlock->flowToLevel[0], c.wantLevel);
        EXPECT_EQ(g_WellBlock->flowToNode[0], c.wantNode);
    }

    // "<none>" (level 0, node 0) is unlinked: no rate, no shares, and the link stays as it is.
    g_WellBlock->flowToLevel[0] = 0;
    g_WellBlock->flowToNode[0] = 0;
    g_WellBlock->completion[0].share[0] = 500.0f;
    EXPECT_EQ(CalcWellRate(0), 0.0);
    EXPECT_EQ(g_WellBlock->gasRate[0], 0.0f);
    EXPECT_EQ(g_WellBlock->completion[0].share[0], 0.0f);
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 0);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 0);
}

TEST_F(WellRatePassTest, AllWellsInOrder)
{
    g_WellCount = 2;
    g_WellBlock->flowToLevel[1] = 1;
    g_WellBlock->flowToNode[1] = 0;
    g_WellBlock->firstReservoir[1] = 0;
    g_WellBlock->completion[1].zone[0] = -1;
    g_WellBlock->deliverabilityModel[1] = WellUseCnData;
    g_WellBlock->cFactor[1] = 0.002f;
    g_WellBlock->nFactor[1] = 0.8f;
    g_WellBlock->prsSepInit[1] = 700.0f;
    g_WellBlock->useDnstrmPrs[1] = 0;
    g_WellBlock->numWells[1] = 1.0f;
    g_WellBlock->dlvMaxWell[1] = 1.0f;
    g_WellBlock->rteMaxWell[1] = 50.0f;
    EXPECT_EQ(CalcWellRates(), 0);
    EXPECT_NEAR(g_WellBlock->gasRate[0], ReferenceRate(), 1e-5);
    EXPECT_NEAR(g_WellBlock->gasRate[1], 2.0 * ReferenceRate(), 1e-5);
}

TEST_F(WellRatePassTest, WateredOutWellDeliversNothing)
{
    WaterInfluxRecord& influx = g_ReservoirBlock->waterInflux[0];
    influx.rowCount = 2;
    g_WellBlock->wellDepth[0] = 6000.0f;
    influx.currentContact = 5900.0f;  // the water stands above the bottom of the well
    EXPECT_EQ(CalcWellRate(0), 0.0);
    EXPECT_EQ(g_WellBlock->deliverableRate[0], 0.0f);
    influx.currentContact = 6100.0f;
    EXPECT_NEAR(CalcWellRate(0), ReferenceRate(), 1e-5);
}

TEST_F(WellRatePassTest, DepletedZoneHoldsTheWellWithStatusThree)
{
    g_ReservoirCount = 2;
    AddConnection(0, 1, 1);
    ReservoirRecoverableVolume(1) = 100.0f;
    g_ReservoirBlock->cumGas[1] = 98.0f;
    EXPECT_NEAR(CalcWellRate(0), ReferenceRate(), 1e-5);
    EXPECT_EQ(g_WellBlock->status[0], 0);
    g_ReservoirBlock->cumGas[1] = 99.2f;  // within 1 MMscf of its recoverable gas
    EXPECT_NEAR(CalcWellRate(0), ReferenceRate(), 1e-5);
    EXPECT_EQ(g_WellBlock->status[0], 3);
}

// A well that falls below its minimum rate and recompletes produces in the same pass from its new
// reservoir: q = C (pr^2 - pwf^2)^n there, never 0 for the step the recompletion starts.
TEST_F(WellRatePassTest, RecompletedWellProducesFromItsNewReservoirAtOnce)
{
    struct Case {
        const char* note;
        float targetPressure;
        double rate;
        int status;
    } cases[] = {
        // At 5000 psi the new reservoir gives the reference rate, 0.8156 MMscf/d, above the minimum.
        {"the new reservoir holds the minimum", 5000.0f, ReferenceRate(), 0},
        // At 1000 psi: 0.001 (1000^2 - 700^2)^0.8 / 1000 = 0.0368 MMscf/d, below 0.5 again: the well
        // is shut in there, and recompletes no further.
        {"the new reservoir falls short too", 1000.0f, 0.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::snprintf(g_ReservoirBlock->name[0], kNameLength, "%s", "OLD");
        std::snprintf(g_ReservoirBlock->name[1], kNameLength, "%s", "NEW");
        std::snprintf(g_WellBlock->recompleteTo[0], kNameLength, "%s", "NEW");
        g_WellBlock->firstReservoir[0] = 0;
        g_WellBlock->completion[0].zone[0] = 0;
        g_WellBlock->numWells[0] = 1.0f;
        g_WellBlock->cumGas[0] = 100.0f;
        g_WellBlock->rteMinWell[0] = 0.5f;
        // The old reservoir at 800 psi: 0.001 (800^2 - 700^2)^0.8 / 1000 = 0.0138 MMscf/d.
        g_ReservoirBlock->currentPressure[0] = 800.0f;
        g_ReservoirBlock->currentPressure[1] = c.targetPressure;
        ReservoirRecoverableVolume(1) = 1000.0f;

        EXPECT_NEAR(CalcWellRate(0), c.rate, 1e-5);
        EXPECT_NEAR(g_WellBlock->gasRate[0], c.rate, 1e-5);
        EXPECT_EQ(g_WellBlock->status[0], c.status);
        EXPECT_EQ(g_WellBlock->firstReservoir[0], 1) << "completed in NEW";
        EXPECT_EQ(g_WellBlock->completion[0].zone[0], 1);
        EXPECT_EQ(g_WellBlock->recompleteTo[0][0], '\0') << "recompleted once";
        EXPECT_FLOAT_EQ(g_WellBlock->numWells[0], 1.0f);
    }
    // The hand numbers of the comments.
    EXPECT_NEAR(0.001 * std::pow(1000.0 * 1000.0 - 700.0 * 700.0, 0.8) / 1000.0, 0.0368, 1e-4);
    EXPECT_NEAR(0.001 * std::pow(800.0 * 800.0 - 700.0 * 700.0, 0.8) / 1000.0, 0.0138, 1e-4);
}

// The node's down time takes its share of the well's rate (DOWNTIME%, a percentage); its
// SHRINKAGE, a fraction of the gas the node takes in, is the node's own loss and not the well's.
TEST_F(WellRatePassTest, NodeDownTimeAndOilRate)
{
    g_NodeBlocks[1]->downtimePercent[0] = 25.0f;
    g_NodeBlocks[1]->shrinkage[0] = 0.1f;
    g_ReservoirBlock->c3Yld[0] = 2.0f;
    g_ReservoirBlock->c4Yld[0] = 1.0f;
    const double rate = 0.75 * ReferenceRate();
    EXPECT_NEAR(CalcWellRate(0), rate, 1e-5);
    EXPECT_NEAR(g_WellBlock->oilRate[0], rate * 3.0, 1e-4);

    g_WellBlock->rteMaxWell[0] = 0.0f;  // no maximum: the oil rate is left alone
    g_WellBlock->oilRate[0] = 42.0f;
    CalcWellRate(0);
    EXPECT_EQ(g_WellBlock->oilRate[0], 42.0f);

    g_WellBlock->gasRate[0] = -1.0f;  // an injection rate carries no oil
    UpdateWellOilRate(0);
    EXPECT_EQ(g_WellBlock->oilRate[0], 0.0f);
}

TEST_F(WellRatePassTest, ReservoirCurvesDecideTheRateAndLeaveTheWellsModel)
{
    SetReservoirCurves(0);
    g_ReservoirBlock->currentPressure[0] = 3000.0f;
    g_ReservoirBlock->cumGas[0] = 500.0f;  // 8 at 500 psi, 4 at 1500 psi
    g_WellBlock->prsSepInit[0] = 1000.0f;
    EXPECT_NEAR(CalcWellRate(0), 6.0, 1e-5);
    EXPECT_EQ(g_WellBlock->deliverabilityModel[0], WellUseCnData);  // the stored model is kept

    int status = -5;
    EXPECT_NEAR(ReservoirDeliverabilityRate(1000.0f, 0, &status), 6.0f, 1e-5f);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReservoirDeliverabilityRate(3000.0f, 0, &status), 0.0f);
    EXPECT_EQ(status, 2);
    g_ReservoirBlock->deliverability[0].curveCount = 1;  // one curve: its value at the gas produced
    EXPECT_NEAR(ReservoirDeliverabilityRate(1000.0f, 0, &status), 4.0f, 1e-5f);
    EXPECT_EQ(ReservoirDeliverabilityRate(1000.0f, 57, nullptr), 0.0f);
}

// The back pressure at which the reservoir's curves give a rate is read off the line the
// deliverability reads forwards. At 500 MMscf produced the curves give 8 MMscf/d at 500 psi and 4
// at 1500: q = 10 - 0.004 p, carried on past both tubing pressures and 0 from 2500 psi up.
TEST_F(WellRatePassTest, ReservoirCurvePressureAtRateInvertsTheDeliverability)
{
    SetReservoirCurves(0);
    g_ReservoirBlock->cumGas[0] = 500.0f;
    const struct {
        float pr, rate, pressure;
    } cases[] = {
        {3000.0f, 6.0f, 1000.0f},  // between the curves
        {3000.0f, 9.0f, 250.0f},   // below the lowest tubing pressure
        {3000.0f, 2.5f, 1875.0f},  // above the highest
        {3000.0f, 11.0f, 0.0f},    // more than the curves give at any back pressure: their most
        {3000.0f, 0.0f, 3000.0f},  // no rate: no drawdown
        {1600.0f, 1.0f, 1600.0f},  // the curves give 3.6 up to the reservoir pressure: no drawdown
        {1600.0f, 5.0f, 1250.0f},
    };
    for (const auto& c : cases) {
        g_ReservoirBlock->currentPressure[0] = c.pr;
        const float p = ReservoirCurvePressureAtRate(0, c.rate);
        EXPECT_NEAR(p, c.pressure, 0.01f) << c.pr << " " << c.rate;
        int status = 0;
        if (c.pressure > 0.0f && c.pressure < c.pr) {
            EXPECT_NEAR(ReservoirDeliverabilityRate(p, 0, &status), c.rate, 1e-4f) << c.rate;
        }
    }
    // Nothing to read: one curve's rate holds at every back pressure; no curves; no reservoir.
    g_ReservoirBlock->deliverability[0].curveCount = 1;
    EXPECT_TRUE(std::isnan(ReservoirCurvePressureAtRate(0, 4.0f)));
    g_ReservoirBlock->deliverability[0].curveCount = 0;
    EXPECT_TRUE(std::isnan(ReservoirCurvePressureAtRate(0, 4.0f)));
    EXPECT_TRUE(std::isnan(ReservoirCurvePressureAtRate(57, 4.0f)));
}

// A tubing well whose reservoir's curves decide its rate, held below them by the network, flows
// against the back pressure the curves give at its rate. Its own bottom-hole C and n inflow (C
// 0.001, n 0.8: 0.30 MMscf/d at no back pressure from 3000 psi) reaches no bottom-hole pressure
// for the 4 MMscf/d it was given: read off that, the well came up its tubing from the 1.0 psia
// floor, could not flow and kept its 1000 psi tubing pressure, saying so at every step.
TEST_F(WellRatePassTest, AWellHeldBelowItsReservoirsCurvesIsReadOffThem)
{
    SetReservoirCurves(0);
    g_ReservoirBlock->cumGas[0] = 500.0f;
    std::snprintf(g_WellBlock->name[0], sizeof g_WellBlock->name[0], "W003");
    g_WellBlock->deliverabilityModel[0] = WellUseCnBhData;
    g_WellBlock->prsSepInit[0] = 1000.0f;
    EXPECT_NEAR(CalcWellRate(0), 6.0, 1e-5);
    ASSERT_NEAR(g_WellBlock->deliverableRate[0], 6.0f, 1e-5f);
    g_WellBlock->gasRate[0] = 4.0f;
    ClearStatusMessages();
    UpdateWellBackPressures();
    EXPECT_NEAR(g_WellBlock->backPressure[0], 1500.0f, 0.01f);
    EXPECT_EQ(g_StatusMessages->count, 0);
    // Its one zone takes the rate it was given.
    EXPECT_NEAR(g_WellBlock->completion[0].share[0], 4000.0f, 0.01f);

    // Read off the curves, a back pressure below the tubing pressure is raised to it.
    g_WellBlock->prsSepInit[0] = 1600.0f;
    UpdateWellBackPressures();
    EXPECT_EQ(g_WellBlock->backPressure[0], 1600.0f);
}

TEST_F(WellRatePassTest, WellCurvePressureAtRateInvertsTheCurves)
{
    SetLinearCurveFamily();
    g_WellBlock->deliverabilityModel[0] = WellUseDelivData;
    const struct {
        float pwf, pr;
    } points[] = {{300.0f, 4000.0f}, {800.0f, 2500.0f}, {500.0f, 1500.0f}, {950.0f, 4800.0f}};
    for (const auto& p : points) {
        int status = 0;
        const float q = EvalWellCurves(p.pwf, p.pr, 0, &status);
        ASSERT_NEAR(q, 0.001f * (p.pr - p.pwf), 1e-4f);
        EXPECT_NEAR(WellCurvePressureAtRate(0, p.pr, q), p.pwf, 0.5f) << p.pwf << " " << p.pr;
        EXPECT_NEAR(InvertWellCurves(0, q, p.pr), p.pwf, 0.5f) << p.pwf << " " << p.pr;
    }
    // Below the rate at the highest key: back up the straight line the rate falls on to nothing at
    // no drawdown (4 MMscf/d at 1,000 psia, 0 at 5,000), the very reading the rate takes forwards.
    EXPECT_NEAR(WellCurvePressureAtRate(0, 5000.0f, 0.1f), 4900.0f, 0.5f);
    int backStatus = 0;
    EXPECT_NEAR(EvalWellCurves(WellCurvePressureAtRate(0, 5000.0f, 0.1f), 5000.0f, 0, &backStatus), 0.1f, 1e-3f);
    EXPECT_EQ(WellCurvePressureAtRate(0, 5000.0f, 0.0f), 5000.0f);
    // Above the rate at the lowest key: that key's tubing pressure, never above pr.
    EXPECT_NEAR(WellCurvePressureAtRate(0, 1000.0f, 3.5f), 200.0f, 1e-3f);
    EXPECT_LE(WellCurvePressureAtRate(0, 150.0f, 0.0f), 150.0f);
    EXPECT_LE(InvertWellCurves(0, 0.0f, 150.0f), 150.0f);
    g_WellCurveHead->curveCount[0] = 0;
    EXPECT_EQ(WellCurvePressureAtRate(0, 3000.0f, 1.0f), 0.0f);
}

// Every pressure-driven model: the rate never rises as the node's pressure rises, and it is 0 once
// the back pressure reaches the reservoir's pressure.
TEST_F(WellRatePassTest, RatesNeverRiseWithBackPressure)
{
    struct Model {
        const char* name;
        std::function<void(WellRatePassTest&)> set;
        float pr;
    };
    const std::vector<Model> models = {
        {"C and n", [](WellRatePassTest&) {}, 5000.0f},
        {"A and B",
         [](WellRatePassTest& t) {
             t.SetLinearPseudoPressure(0, 1000.0f);
             g_WellBlock->deliverabilityModel[0] = WellUseAbData;
             g_WellBlock->aFactor[0] = 500.0f;
             g_WellBlock->bFactor[0] = 0.02f;
         },
         3000.0f},
        {"well curves",
         [](WellRatePassTest& t) {
             t.SetLinearCurveFamily();
             g_WellBlock->deliverabilityModel[0] = WellUseDelivData;
         },
         4000.0f},
        {"reservoir curves", [](WellRatePassTest& t) { t.SetReservoirCurves(0); }, 3000.0f},
    };
    for (const Model& m : models) {
        TearDown();
        SetUp();
        m.set(*this);
        g_ReservoirBlock->currentPressure[0] = m.pr;
        g_WellBlock->useDnstrmPrs[0] = 1;
        double last = 1.0e30;
        for (float p = 0.0f; p <= m.pr + 500.0f; p += 100.0f) {
            g_NodeBlocks[1]->inletPressure[0] = p;
            const double rate = CalcWellRate(0);
            EXPECT_LE(rate, last + 1e-6) << m.name << " at " << p;
            EXPECT_GE(rate, 0.0) << m.name << " at " << p;
            if (p >= m.pr) {
                EXPECT_EQ(rate, 0.0) << m.name << " at " << p;
            }
            last = rate;
        }
    }
}

TEST_F(WellRatePassTest, CutBackOfTheNetworkReachesTheWellsShares)
{
    SetWellCutBackHooks({});
    CalcWellRates();
    const WellCutBackHooks installed = SetWellCutBackHooks({});
    EXPECT_EQ(installed.applyWellCutBackShares, &ApplyWellCutBackShares);
    EXPECT_EQ(installed.updateWellOilRate, &UpdateWellOilRate);

    // A tubing well cut to 2 MMscf/d: its one connection carries all of it.
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_WellBlock->completion[0].share[0] = 5000.0f;
    ApplyWellCutBackShares(0, 2.0f);
    EXPECT_NEAR(g_WellBlock->completion[0].share[0], 2000.0f, 1e-3f);
    ApplyWellCutBackShares(-1, 2.0f);  // no well: nothing happens
}

// A tubing well through the whole pass: its rate comes from the nodal solve, its one connection's
// share follows the rate, and the selection stays where the user left it.
TEST_F(WellRatePassTest, TubingWellSharesFollowItsRate)
{
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_ReservoirBlock->currentPressure[0] = 3000.0f;
    g_WellBlock->prsSepInit[0] = 500.0f;
    g_CurrentWell = -1;
    const double rate = CalcWellRate(0);
    EXPECT_GT(rate, 0.0);
    EXPECT_NEAR(g_WellBlock->completion[0].share[0], rate * 1000.0, 1e-2 * rate * 1000.0);
    EXPECT_EQ(g_CurrentWell, -1);

    g_WellBlock->rteMaxWell[0] = static_cast<float>(rate / 2.0);  // held at its maximum
    EXPECT_NEAR(CalcWellRate(0), rate / 2.0, 1e-5);
    EXPECT_NEAR(g_WellBlock->completion[0].share[0], rate * 500.0, 1e-2 * rate * 500.0);
}
