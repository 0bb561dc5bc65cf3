// The network pass: step capacities by node kind (split curves read as steps or lines, energy
// maxima through the heating value, the downtime cut), the convergence test over the last
// pressure changes, a flow loop reported once per pass, an overconstrained network reported as
// not converged, and the inlet pressure a node's curves give at a rate.
#include "engine/forecast/network_pass.h"

#include "engine/network/evaluation_settings.h"
#include "engine/network/node_fields.h"
#include "engine/network/pressure_search.h"
#include "tests/engine/network/network_fixture.h"

#include <cmath>
#include <string>

namespace {

class NetworkPassTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        g_PressureSolveTolerance = 1.0f;
        g_HoldRateStreamsFlat = 1;
        g_CurrentTime = 0.0f;
    }

    // Node (1, 0) of `type` flowing to the delivery node (2, 0); no wells, so nothing flows and
    // the capacities stay as the pass set them.
    NodeBlock& SingleNode(int type)
    {
        AddNode(2, 0, NodeDelivery, 0, 0);
        AddNode(1, 0, type, 2, 0);
        BuildIfChanged();
        return Level(1);
    }

    void SetSplitCurve(int level, int n, std::initializer_list<float> years, std::initializer_list<float> volumes)
    {
        NodeBlock& b = Level(level);
        int i = 0;
        for (float t : years)
            b.splitTime[n][i++] = t;
        i = 0;
        for (float v : volumes)
            b.splitVolume[n][i++] = v;
        b.splitRows[n] = i;
    }

    float& LastChange(int level, int n) { return g_NodeIterationTable[level][n][kIterationLastChange]; }
};

struct CapacityCase {
    const char* note;
    int type;
    int unit;
    float heatingValue;
    float downtime;
    float shrinkage;
    float maximum;
    float expected;
};

// Without rows a split's curve is 0; the curve cases are below.
TEST_F(NetworkPassTest, CapacityByKindHeatingValueAndDowntime)
{
    const CapacityCase cases[] = {
        {"gas rate maximum", NodeGather, MaximumRate, 1000.0f, 0.0f, 0.0f, 40.0f, 40.0f},
        {"downtime cuts the capacity", NodeGather, MaximumRate, 0.0f, 25.0f, 0.0f, 40.0f, 30.0f},
        {"shrinkage is a loss of the gas, not a capacity cut", NodeGather, MaximumRate, 0.0f, 0.0f, 0.1f, 40.0f, 40.0f},
        {"energy maximum at 1000 BTU/scf", NodeCompressor, MaximumEnergy, 1000.0f, 0.0f, 0.0f, 40.0f, 40.0f},
        {"energy maximum at 500 BTU/scf", NodeGather, MaximumEnergy, 500.0f, 10.0f, 0.0f, 40.0f, 72.0f},
        {"energy maximum without heating value is a rate", NodeGather, MaximumEnergy, 0.0f, 0.0f, 0.0f, 40.0f, 40.0f},
        {"percent maximum without heating value", NodeGather, MaximumGasPercent, 0.0f, 20.0f, 0.0f, 50.0f, 40.0f},
        {"percent maximum with a heating value", NodeGather, MaximumGasPercent, 1000.0f, 0.0f, 0.0f, 50.0f, 50.0f},
        {"CO2 removal takes the common rule", NodeCo2Removal, MaximumRate, 0.0f, 50.0f, 0.0f, 8.0f, 4.0f},
        {"negative heating value is not divided by", NodeGather, MaximumEnergy, -900.0f, 0.0f, 0.0f, 40.0f, 40.0f},
        {"give mode keeps its sign", NodeGather, MaximumRate, 0.0f, 0.0f, 0.0f, -6.0f, -6.0f},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.note);
        NodeBlock& b = SingleNode(c.type);
        b.maximumUnit[0] = c.unit;
        b.heatingValue[0] = c.heatingValue;
        b.downtimePercent[0] = c.downtime;
        b.shrinkage[0] = c.shrinkage;
        b.maximum[0] = c.maximum;
        g_SolveControl.iteration = 1;  // the first pass of a step never settles
        EXPECT_EQ(NetworkPass(network), 0);
        EXPECT_FLOAT_EQ(NodeStepCapacity(b, 0), c.expected);
    }
}

struct SplitCase {
    const char* note;
    int type;
    int holdFlat;
    float days;
    int unit;
    float heatingValue;
    float downtime;
    float expected;
};

// SPLITTAB rows: 10 from year 0, 20 from year 1, 30 from year 2; the maximum is 100. A priority
// split keeps the curve's volume out of its maximum; a split passes its maximum as any node does,
// by rate or by energy and cut by its downtime, whatever its curve diverts.
TEST_F(NetworkPassTest, SplitCapacityFromItsMaximumAndTimeCurve)
{
    const SplitCase cases[] = {
        {"held flat inside a row", NodeSplitPri, 1, 182.625f, MaximumRate, 0.0f, 0.0f, 90.0f},
        {"held flat on a row's time takes that row", NodeSplitPri, 1, 365.25f, MaximumRate, 0.0f, 0.0f, 80.0f},
        {"interpolated inside a row", NodeSplitPri, 0, 182.625f, MaximumRate, 0.0f, 0.0f, 85.0f},
        {"past the last row the last value", NodeSplitPri, 0, 4.0f * 365.25f, MaximumRate, 0.0f, 0.0f, 70.0f},
        {"split: its maximum", NodeSplit, 1, 182.625f, MaximumRate, 0.0f, 0.0f, 100.0f},
        {"split: past the last row still its maximum", NodeSplit, 0, 4.0f * 365.25f, MaximumRate, 0.0f, 0.0f, 100.0f},
        {"split: energy kind at 1000 BTU/scf", NodeSplit, 1, 182.625f, MaximumEnergy, 1000.0f, 0.0f, 100.0f},
        {"split: energy kind at 500 BTU/scf with downtime", NodeSplit, 1, 182.625f, MaximumEnergy, 500.0f, 10.0f,
         180.0f},
        {"split: energy kind without heating value", NodeSplit, 1, 182.625f, MaximumEnergy, 0.0f, 0.0f, 100.0f},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.note);
        NodeBlock& b = SingleNode(c.type);
        SetSplitCurve(1, 0, {0.0f, 1.0f, 2.0f}, {10.0f, 20.0f, 30.0f});
        b.maximum[0] = 100.0f;
        b.maximumUnit[0] = c.unit;
        b.heatingValue[0] = c.heatingValue;
        b.downtimePercent[0] = c.downtime;
        g_HoldRateStreamsFlat = c.holdFlat;
        g_CurrentTime = c.days;
        g_SolveControl.iteration = 1;
        EXPECT_EQ(NetworkPass(network), 0);
        EXPECT_FLOAT_EQ(NodeStepCapacity(b, 0), c.expected);
    }
}

TEST_F(NetworkPassTest, HeldFlatSplitRecordsTheRowUsed)
{
    NodeBlock& b = SingleNode(NodeSplitPri);
    SetSplitCurve(1, 0, {0.0f, 1.0f, 2.0f}, {10.0f, 20.0f, 30.0f});
    g_CurrentTime = 1.5f * 365.25f;
    NetworkPass(network);
    EXPECT_FLOAT_EQ(NodeSplitRowUsed(b, 0), 1.0f);
}

struct ConvergenceCase {
    const char* note;
    float changeLevel1;
    float changeLevel2;
    float changeLevel3;  // level 3 holds nodes only when `level2Empty` is false
    bool level2Empty;
    int expected;
};

// No wells: the refresh solves no pressure, so the last changes stay as set here.
TEST_F(NetworkPassTest, ConvergesWhenEveryLastChangeIsWithinTolerance)
{
    const ConvergenceCase cases[] = {
        {"all within", 0.5f, -0.9f, 0.2f, false, 0},
        {"at the tolerance is within", 1.0f, 1.0f, -1.0f, false, 0},
        {"one above on level 3", 0.5f, 0.5f, 1.5f, false, 1},
        {"a negative change counts by its size", -3.0f, 0.0f, 0.0f, false, 1},
        {"a level without nodes ends the test", 0.5f, 0.0f, 7.0f, true, 0},
        {"a change that is not a number has not settled", 0.0f, NAN, 0.0f, false, 1},
    };
    for (const ConvergenceCase& c : cases) {
        SCOPED_TRACE(c.note);
        g_SolveControl.iteration = 1;
        AddNode(1, 0, NodeGather, 2, 0);
        AddNode(2, 0, NodeDelivery, 0, 0);
        AddNode(3, 0, NodeDelivery, 0, 0);
        AddNode(3, 1, NodeGather, 3, 0);
        if (c.level2Empty) {
            g_NodeCounts[2] = 0;
            Level(1).flowToLevel[0] = 3;
        }
        BuildIfChanged();
        LastChange(1, 0) = c.changeLevel1;
        LastChange(2, 0) = c.changeLevel2;
        LastChange(3, 1) = c.changeLevel3;
        EXPECT_EQ(NetworkPass(network), c.expected);
        // The first pass of a step tried the pressures of the step before: never settled.
        g_SolveControl.iteration = 0;
        EXPECT_EQ(NetworkPass(network), 1);
        g_NodeCounts[1] = g_NodeCounts[2] = g_NodeCounts[3] = 0;
        for (int level = 1; level <= 3; ++level)
            for (int n = 0; n < 2; ++n)
                LastChange(level, n) = 0.0f;
    }
}

// A small network with wells settles within a few passes of the step's iteration loop.
TEST_F(NetworkPassTest, WellNetworkSettlesAndClearsTheCuts)
{
    AddNode(2, 0, NodeDelivery, 0, 0);
    Level(2).useDnstrmPrs[0] = 0;
    Level(2).initPrsOut[0] = 500.0f;
    AddNode(1, 0, NodeGather, 2, 0);
    const int w = AddWell(1, 0, 10.0f);
    BuildIfChanged();
    g_WellBlock->cutRate[w] = 3.0f;
    int result = 1;
    for (int pass = 0; pass < 10 && result != 0; ++pass) {
        result = NetworkPass(network);
        g_SolveControl.iteration += 1;
    }
    EXPECT_EQ(result, 0);
    EXPECT_FLOAT_EQ(g_WellBlock->cutRate[w], 0.0f);
    EXPECT_FLOAT_EQ(Inlet(2, 0), 10.0f);
    EXPECT_NEAR(Pressure(1, 0), 500.0f, 5.0f);
    EXPECT_TRUE(ui.boxes().empty());
}

// Wells of 6 and 4 MMscf/d into a gathering node that takes 8: the pass cuts them by 1.2 and 0.8.
// Passes held on the wells refresh on the cut rates and find nothing more to cut; the step books
// those rates, so the cuts that made them stay on its books, once, however many held passes run,
// and the node is still offered the 10 the wells could give.
TEST_F(NetworkPassTest, PassesHeldOnTheWellsKeepTheCutsThatMadeTheirRates)
{
    constexpr float kRoom = 8.0f;
    constexpr float kTolerance = 1e-4f;
    AddNode(2, 0, NodeDelivery, 0, 0);
    Level(2).useDnstrmPrs[0] = 0;
    Level(2).initPrsOut[0] = 500.0f;
    AddNode(1, 0, NodeGather, 2, 0, kRoom);
    const int a = AddWell(1, 0, 6.0f);
    const int b = AddWell(1, 0, 4.0f);
    BuildIfChanged();
    NetworkPass(network);
    ASSERT_NEAR(g_WellBlock->cutRate[a], 1.2f, kTolerance);
    ASSERT_NEAR(g_WellBlock->cutRate[b], 0.8f, kTolerance);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        g_SolveControl.iteration += 1;
        NetworkPassHoldingWellsAndJumpers(network);
        EXPECT_NEAR(g_WellBlock->gasRate[a], 4.8f, kTolerance);
        EXPECT_NEAR(g_WellBlock->gasRate[b], 3.2f, kTolerance);
        EXPECT_NEAR(g_WellBlock->cutRate[a], 1.2f, kTolerance);
        EXPECT_NEAR(g_WellBlock->cutRate[b], 0.8f, kTolerance);
        EXPECT_NEAR(Inlet(2, 0), kRoom, kTolerance);
        EXPECT_NEAR(NodeFirstInlet(Level(1), 0), 10.0f, kTolerance);
    }
}

TEST_F(NetworkPassTest, FlowLoopIsShownAndReturnsMinusOneOnEveryPass)
{
    AddNode(1, 0, NodeGather, 1, 1);
    AddNode(1, 1, NodeGather, 1, 0);
    std::snprintf(Level(1).name[0], kNameLength, "A");
    std::snprintf(Level(1).name[1], kNameLength, "B");
    AddWell(1, 0, 5.0f);
    BuildIfChanged();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ui.clearRecord();
        EXPECT_EQ(NetworkPass(network), -1);
        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].text, "Loop detected: B, A, B");
        EXPECT_EQ(ui.boxes()[0].caption, "Korvane Error");
        EXPECT_EQ(ui.boxes()[0].style, BoxOk);
    }
}

// The pass reports "not converged" and shows nothing: the cut-back's box waits for the solve's
// answer (a later pass may balance) and comes once with a refusal.
TEST_F(NetworkPassTest, OverconstrainedNetworkIsNotConverged)
{
    AddNode(1, 0, NodeDelivery, 0, 0, 5.0f);
    AddWell(1, 0, 10.0f, 0, 0.0f);
    BuildIfChanged();
    EXPECT_EQ(NetworkPass(network), 1);
    EXPECT_TRUE(ui.boxes().empty());
    SayOverconstrainedNotice();
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Fatal Error");
}

// NodeCurvePressure: node (1, 0) of `type` flows to (2, 0), whose pressure is 300.
struct CurvePressureCase {
    const char* note;
    int type;
    int ignoreDp;
    int tied;
    float initPrsOut;
    int curves;  // 0, 1 (key 400) or 2 (keys 200 and 400)
    float rate;
    float expectedInlet;
    float expectedDrop;
};

TEST_F(NetworkPassTest, NodeCurvePressureAtARate)
{
    const CurvePressureCase cases[] = {
        {"drop ignored: the node's own pressure", NodeGather, 1, 1, 0.0f, 1, 5.0f, 321.0f, 0.0f},
        {"idle compressor stands at its own outlet", NodeCompressor, 0, 0, 450.0f, 1, 0.0f, 450.0f, 0.0f},
        {"idle pipeline tied to its downstream node", NodePipeline, 0, 1, 450.0f, 1, 0.0f, 300.0f, 0.0f},
        {"no curves: no drop", NodeGather, 0, 1, 0.0f, 0, 5.0f, 300.0f, 0.0f},
        {"one curve read at the rate", NodeGather, 0, 1, 0.0f, 1, 5.0f, 350.0f, 50.0f},
        {"one curve, own outlet pressure", NodeGather, 0, 0, 320.0f, 1, 5.0f, 350.0f, 30.0f},
        {"two curves read across at the outlet", NodeGather, 0, 1, 0.0f, 2, 5.0f, 275.0f, -25.0f},
        {"compressor inlet capped at its outlet", NodeCompressor, 0, 0, 250.0f, 2, 10.0f, 250.0f, 0.0f},
        {"pipeline inlet raised to its outlet", NodePipeline, 0, 0, 460.0f, 2, 0.5f, 460.0f, 0.0f},
    };
    for (const CurvePressureCase& c : cases) {
        SCOPED_TRACE(c.note);
        AddNode(2, 0, NodeDelivery, 0, 0);
        AddNode(1, 0, c.type, 2, 0);
        NodeBlock& b = Level(1);
        NodePressure(Level(2), 0) = 300.0f;
        NodePressure(b, 0) = 321.0f;
        g_NodeCurveMain[1]->curveCount[0] = 0;
        // Curve at outlet 400: 300 psi at no flow, 400 at 10 MMscf/d; at outlet 200: 100 and 300.
        if (c.curves >= 1)
            SetCurve(1, 0, 0, 400.0f, {0.0f, 10.0f}, {300.0f, 400.0f});
        if (c.curves == 2)
            SetCurve(1, 0, 1, 200.0f, {0.0f, 10.0f}, {100.0f, 300.0f});
        b.ignoreDp[0] = c.ignoreDp;
        b.useDnstrmPrs[0] = c.tied;
        b.initPrsOut[0] = c.initPrsOut;
        float drop = -1.0f;
        EXPECT_FLOAT_EQ(NodeCurvePressure(1, 0, c.rate, &drop), c.expectedInlet);
        EXPECT_FLOAT_EQ(drop, c.expectedDrop);
    }
}

TEST_F(NetworkPassTest, NodeCurvePressureOfNoNodeIsZero)
{
    float drop = 5.0f;
    EXPECT_FLOAT_EQ(NodeCurvePressure(7, 3, 1.0f, &drop), 0.0f);
    EXPECT_FLOAT_EQ(drop, 0.0f);
    EXPECT_FLOAT_EQ(NodeCurvePressure(0, 0, 1.0f, nullptr), 0.0f);
}

}  // namespace
