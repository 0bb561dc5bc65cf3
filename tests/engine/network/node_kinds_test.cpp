// The node kinds' equipment: performance curves, compressors (units, pressure cap, horsepower),
// pipelines in parallel, and pressures carried from the terminal node back to the wells.
#include "tests/engine/network/network_fixture.h"

#include "engine/network/compressor_node.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

class NodeKindsTest : public NetworkTest {
protected:
    // Well -> compressor (level 1, two curves) -> delivery at 500 psig (level 2).
    void CompressorNetwork(float rate)
    {
        AddNode(1, 0, NodeCompressor, 2, 0);
        AddNode(2, 0, NodeDelivery, 0, 0);
        Level(2).useDnstrmPrs[0] = 0;
        Level(2).initPrsOut[0] = 500.0f;
        SetCurve(1, 0, 0, 400.0f, {0.0f, 20.0f}, {300.0f, 100.0f});
        SetCurve(1, 0, 1, 600.0f, {0.0f, 20.0f}, {500.0f, 300.0f});
        CompressorData& c = GiveRecord(1, 0, NodeCompressor).compressor;
        c.numberInParallel = 1.0f;
        c.inletGravity = 0.65f;
        c.inletTemperature = 100.0f;
        c.adiabaticEfficiency = 0.8f;
        c.polytropicModel = 0;
        AddWell(1, 0, rate);
    }
};

// Pressures come down from the delivery node: the compressor's suction is read from its curves
// at the delivery pressure and stays at or below its discharge; the search settles.
TEST_F(NodeKindsTest, PressuresCarriedDownWithSuctionBelowDischarge)
{
    CompressorNetwork(10.0f);
    for (int pass = 0; pass < 6; ++pass) {
        Pass();
        EXPECT_LE(Pressure(1, 0), Pressure(2, 0)) << "pass " << pass;
    }
    EXPECT_NEAR(Pressure(2, 0), 500.0f, 1.01f);
    EXPECT_NEAR(Pressure(1, 0), 300.0f, 1.01f);
    EXPECT_LE(NodeLastPressureChange(1, 0), g_PressureSolveTolerance);
    EXPECT_LE(NodeLastPressureChange(2, 0), g_PressureSolveTolerance);
    EXPECT_GT(Level(1).horsepowerUsed[0], 0.0f);
    EXPECT_FLOAT_EQ(Level(2).horsepowerUsed[0], 0.0f);
}

TEST_F(NodeKindsTest, CompressorWithoutUnitsPassesTheDownstreamPressure)
{
    CompressorNetwork(10.0f);
    Level(1).record[0]->compressor.numberInParallel = 0.0f;
    Pass();
    Node(1, 0).ComputeInletPressure();
    EXPECT_FLOAT_EQ(Pressure(1, 0), Pressure(2, 0));
}

// At no flow the compressor would sit above its outlet (q - 2 (v - q)); it is capped at q and
// INITPRSOUT takes q.
TEST_F(NodeKindsTest, CompressorAtZeroRateIsCappedAtItsDischarge)
{
    CompressorNetwork(0.0f);
    Pass();
    Node(1, 0).ComputeInletPressure();
    EXPECT_FLOAT_EQ(Pressure(1, 0), Pressure(2, 0));
    EXPECT_FLOAT_EQ(Level(1).initPrsOut[0], Pressure(2, 0));
}

// A node whose curves rise above the outlet sits below it at no flow by twice the rise.
TEST_F(NodeKindsTest, ZeroRateSitsBelowTheOutletByTwiceTheRise)
{
    AddNode(1, 0, NodeGather, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0);
    Level(2).useDnstrmPrs[0] = 0;
    Level(2).initPrsOut[0] = 500.0f;
    Level(1).initPrsOut[0] = 0.0f;
    SetCurve(1, 0, 0, 400.0f, {0.0f, 20.0f}, {450.0f, 600.0f});
    SetCurve(1, 0, 1, 600.0f, {0.0f, 20.0f}, {650.0f, 800.0f});
    AddWell(1, 0, 0.0f);
    Pass();
    NodePressure(Level(2), 0) = 500.0f;
    Node(1, 0).ComputeInletPressure();
    EXPECT_FLOAT_EQ(Pressure(1, 0), 400.0f);  // v = 550 at q = 500
    EXPECT_FLOAT_EQ(Level(1).initPrsOut[0], 500.0f);
}

// A negative computed pressure is reported and not used; tables stop extrapolating for the run,
// and the user's DontExtrapolate setting is not changed.
TEST_F(NodeKindsTest, NegativePressureIsReportedAndNotUsed)
{
    AddNode(1, 0, NodeGather, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0);
    Level(2).useDnstrmPrs[0] = 0;
    Level(2).initPrsOut[0] = 100.0f;
    Level(1).initPrsOut[0] = 0.0f;
    std::snprintf(Level(1).name[0], kNameLength, "Riser");
    SetCurve(1, 0, 0, 50.0f, {0.0f, 20.0f}, {250.0f, 600.0f});
    SetCurve(1, 0, 1, 150.0f, {0.0f, 20.0f}, {350.0f, 800.0f});
    AddWell(1, 0, 0.0f);
    Pass();
    NodePressure(Level(2), 0) = 100.0f;
    NodePressure(Level(1), 0) = 321.0f;
    Node(1, 0).ComputeInletPressure();  // v = 300 at q = 100: 100 - 400 < 0
    EXPECT_FLOAT_EQ(Pressure(1, 0), 321.0f);
    EXPECT_EQ(TableNoExtrapolate(), 1);
    EXPECT_EQ(g_DontExtrapolate, 0);
    bool reported = false;
    for (int i = 0; i < g_StatusMessages->count; ++i)
        reported |= std::string(g_StatusMessages->line[i]).find("Negative pressure computed at node Riser")
            != std::string::npos;
    EXPECT_TRUE(reported);
}

// Lines in parallel share the rate: two lines at 10 MMscf/d read the curve at 5, in the squares
// of rate and pressure: sqrt(500^2 + (5/20)^2 (700^2 - 500^2)) = 514.78.
TEST_F(NodeKindsTest, PipelineReadsItsCurveAtTheRatePerLine)
{
    AddNode(1, 0, NodePipeline, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0);
    SetCurve(1, 0, 0, 300.0f, {0.0f, 20.0f}, {500.0f, 700.0f});
    GiveRecord(1, 0, NodePipeline).pipeline.numberInParallel = 2.0f;
    AddWell(1, 0, 10.0f);
    Pass();
    Node(1, 0).ComputeInletPressure();
    EXPECT_NEAR(Pressure(1, 0), std::sqrt(500.0f * 500.0f + 0.0625f * (700.0f * 700.0f - 500.0f * 500.0f)), 1e-3f);
}

// A node without curves (or with IGNOREDP) takes its downstream pressure when it uses it, else
// its own INITPRSOUT.
TEST_F(NodeKindsTest, NodeWithoutCurvesTakesItsOutletPressure)
{
    AddNode(1, 0, NodeGather, 2, 0);
    AddNode(1, 1, NodeGather, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0);
    Level(1).useDnstrmPrs[1] = 0;
    Level(1).initPrsOut[1] = 700.0f;
    AddWell(1, 0, 3.0f);
    AddWell(1, 1, 3.0f);
    Pass();
    NodePressure(Level(2), 0) = 480.0f;
    Node(1, 0).ComputeInletPressure();
    Node(1, 1).ComputeInletPressure();
    EXPECT_FLOAT_EQ(Pressure(1, 0), 480.0f);
    EXPECT_FLOAT_EQ(Pressure(1, 1), 700.0f);
}

// Horsepower against the GPSA Engineering Data Book rule of thumb (about 22 hp per MMscf/d per
// unit of compression ratio): 10 MMscf/d, ratio 2, gravity 0.65, 100 F, 80 % efficiency.
TEST_F(NodeKindsTest, HorsepowerNearTheRuleOfThumb)
{
    const double hp = CompressorHorsepower(10.0, 0.65, 100.0, 2.0, false, 0.8);
    EXPECT_NEAR(hp, 440.0, 44.0);
    // With an efficiency of 1 the two forms agree.
    EXPECT_NEAR(CompressorHorsepower(10.0, 0.65, 100.0, 2.0, true, 1.0),
                CompressorHorsepower(10.0, 0.65, 100.0, 2.0, false, 1.0), 1e-9);
    EXPECT_EQ(CompressorHorsepower(10.0, 0.65, 100.0, 2.0, false, 0.0), 0.0);
    // A ratio of 1 or less needs no compression: no horsepower, never a negative one.
    for (const double ratio : {-1.0, 0.0, 0.5, 0.99, 1.0})
        for (const bool polytropic : {false, true})
            EXPECT_EQ(CompressorHorsepower(10.0, 0.65, 100.0, ratio, polytropic, 0.8), 0.0) << ratio;
    EXPECT_GT(CompressorHorsepower(10.0, 0.65, 100.0, 1.01, false, 0.8), 0.0);
    // No gas, or an outlet a rounding below zero (seed 2800's station after a cut): no horsepower.
    for (const double rate : {0.0, -3.2e-6})
        for (const bool polytropic : {false, true})
            EXPECT_EQ(CompressorHorsepower(rate, 0.65, 100.0, 2.0, polytropic, 0.8), 0.0) << rate;
}

// A compressor whose one curve puts its suction above its discharge passes the gas without
// compressing it: it uses no horsepower, and lowers no total it is summed into.
TEST_F(NodeKindsTest, SuctionAboveDischargeUsesNoHorsepower)
{
    CompressorNetwork(10.0f);
    ResetNodeCurves(1, 0);
    SetCurve(1, 0, 0, 500.0f, {0.0f, 20.0f}, {700.0f, 650.0f});
    Pass();
    ASSERT_GT(Pressure(1, 0), Pressure(2, 0));
    EXPECT_EQ(Level(1).horsepowerUsed[0], 0.0f);
    EXPECT_EQ(Node(1, 0).GetHorsepower(), 0.0);
}

// A recycle table of two rows, each a time in steps and a volume, on compressor `c` of level 1.
void GiveRecycleTable(CompressorData& c, std::pair<float, float> first, std::pair<float, float> second)
{
    c.recycleFlag = 1;
    c.level = 1;
    c.recycleRows = 2;
    c.recycleTime[0] = first.first;
    c.recycleVolume[0] = first.second;
    c.recycleTime[1] = second.first;
    c.recycleVolume[1] = second.second;
}

// Recycled gas adds to the compressor's rate per unit; its recycle entry follows RECYCLETAB.
TEST_F(NodeKindsTest, RecycleFromTheTable)
{
    CompressorNetwork(10.0f);
    GiveRecycleTable(Level(1).record[0]->compressor, {0.0f, 2.0f}, {10.0f, 2.0f});
    Pass();
    EXPECT_FLOAT_EQ(Level(1).recycle[0], 2.0f);
    EXPECT_DOUBLE_EQ(Node(1, 0).PerUnitRate(10.0), 12.0);
}

// A recycle table read past its last row goes on along its last two rows, but a falling line
// recycles no less than no gas: generated small seed 308's L02N003 (0.094 at 0, 0.050 at 3 steps)
// went on to -0.258 MMscf/d two years on, which took gas off the rate its units compress.
TEST_F(NodeKindsTest, RecyclePastItsTableIsNeverBelowNone)
{
    struct Case {
        float steps;
        float recycle;
    };
    // 0.094 at step 0 and 0.050 at step 3: the line reaches 0 at step 6.41.
    const Case cases[] = {{0.0f, 0.094f}, {3.0f, 0.050f}, {6.0f, 0.006f}, {12.0f, 0.0f}, {24.0f, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.steps);
        CompressorNetwork(10.0f);
        GiveRecycleTable(Level(1).record[0]->compressor, {0.0f, 0.094f}, {3.0f, 0.050f});
        g_CurrentTime = k.steps * g_StepUnitDays;
        Pass();
        EXPECT_NEAR(Level(1).recycle[0], k.recycle, 1e-5);
    }
    g_CurrentTime = 0.0f;
}

// A line carries no gas backwards. A jumper at a line's node that takes a hair more than the node
// kept leaves the line's outlet below zero until the next pass corrects it; traversed at that
// negative rate, generated small seed 55's three-phase line (25.097 in, 17597 ft, 83 ft up, to a
// delivery at 791.4 psia) answered 814.7 psia at -0.067 MMscf/d, 99999 at -13.1, and 821.8 or
// 824.2 at -0.000 where its no-flow answer is 832.5: the wells took the failure value and were
// shut in, and the tolerance of the solve decided which of those pressures the step landed on.
TEST_F(NodeKindsTest, ThreePhaseLineBelowNoFlowAnswersItsNoFlowPressure)
{
    AddNode(1, 0, NodePipeline, 2, 0);
    AddNode(2, 0, NodeDelivery, 0, 0);
    Level(1).useDnstrmPrs[0] = 0;
    Level(1).initPrsOut[0] = 791.4f;
    PipelineData& line = GiveRecord(1, 0, NodePipeline).pipeline;
    line.flowEquation = 5;  // the three-phase traverse
    line.insideDiameter = 25.097f;
    line.length = 17597.0f;
    line.elevationChange = 83.0f;
    line.roughness = 0.0006f;
    line.averageTemperature = 98.0f;
    line.gasGravity = 0.633f;
    line.numberInParallel = 1.0f;
    line.twoPhaseCorrelation = 2;
    AddWell(1, 0, 10.0f);
    Pass();

    const auto pressureAt = [&](float outletRate) {
        Level(1).outletRate[0] = outletRate;
        Node(1, 0).ComputeInletPressure();
        return Pressure(1, 0);
    };
    const float noFlow = pressureAt(0.0f);
    ASSERT_GE(noFlow, 791.4f);
    ASSERT_LT(noFlow, 99999.0f);
    // The outlets a jumper's overdraw left: the whole source taken twice over, a pass's decline of
    // its wells, and float rounding of the node's sums.
    for (const float outletRate : {-13.096f, -0.067f, -1.0e-5f}) {
        SCOPED_TRACE(outletRate);
        EXPECT_FLOAT_EQ(pressureAt(outletRate), noFlow);
    }
    // And the line's answer runs on from no flow without a jump.
    EXPECT_NEAR(pressureAt(0.067f), noFlow, 1.0f);
}

}  // namespace
