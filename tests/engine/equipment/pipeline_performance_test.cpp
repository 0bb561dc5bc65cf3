#include "engine/equipment/pipeline_performance.h"
#include "engine/pipelines/cullender_smith.h"
#include "engine/pipelines/pipeline_equations.h"
#include "engine/tables/interpolation.h"
#include "model/util/status_messages.h"
#include "tests/engine/equipment/equipment_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class PipelinePerformanceTest : public EquipmentTest {
protected:
    PipelineData& Pipeline() { return GiveRecord(NodePipeline).pipeline; }
};

// The equipment defaults (Cullender and Smith, outlet pressures 100/150/1500, rates 0.1/5/25):
// eleven curves, 1500 down by 150 to 150 and a last one at the minimum 100, each from the maximum
// rate 25 down to the minimum 0.1, with points where a reading needs them, 15 at most. The typed
// steps stay in the record.
TEST_F(PipelinePerformanceTest, DefaultsGiveElevenCurvesFromTheMaximumToTheMinimumRate)
{
    PipelineData& p = Pipeline();
    BuildPipelinePerformance(kLevel, kNode);
    ASSERT_EQ(CurveCount(), 11);
    EXPECT_EQ(Key(0), 100.0f);
    for (int curve = 1; curve < 11; ++curve)
        EXPECT_EQ(Key(curve), 150.0f * static_cast<float>(curve)) << "keys ascend";
    for (int curve = 0; curve < 11; ++curve) {
        const auto points = Points(curve);
        ASSERT_GE(points.size(), 6u);
        ASSERT_LE(points.size(), 15u);
        EXPECT_FLOAT_EQ(points.front().rate, 25.0f);
        EXPECT_FLOAT_EQ(points.back().rate, 0.1f);
        for (std::size_t j = 1; j < points.size(); ++j)
            EXPECT_GT(points[j - 1].rate, points[j].rate) << "rates descend";
    }
    EXPECT_EQ(p.outletPressureStep, 150.0f);
    EXPECT_EQ(p.rateStep, 5.0f);
}

// Every point is the engine's equation evaluated at the curve's outlet pressure and the point's
// rate, each with its own rate unit and the elevation change as the inlet's depth below the outlet.
TEST_F(PipelinePerformanceTest, PointsAreTheSelectedEquation)
{
    PipelineData& p = Pipeline();
    p.elevationChange = 150.0f;
    p.outletPressureMin = 500.0f;
    p.outletPressureMax = 900.0f;
    p.outletPressureStep = 400.0f;
    struct Case {
        int equation;
        float efficiencyOrRoughness;
    };
    for (const Case& c : {Case{1, 0.92f}, Case{2, 0.88f}, Case{3, 0.0018f}, Case{4, 0.0018f}, Case{5, 0.0018f}}) {
        p.flowEquation = c.equation;
        p.roughness = c.efficiencyOrRoughness;
        BuildPipelinePerformance(kLevel, kNode);
        ASSERT_EQ(CurveCount(), 2) << c.equation;
        for (const CurvePoint& point : Points(CurveAt(900.0f))) {
            float expected = 0.0f;
            const float q = point.rate;
            switch (c.equation) {
            case 1:
                expected = PanhandleAPipeline(900.0f, q, 0, p.length, p.insideDiameter, 80.0f, 0.565f, 0.92f);
                break;
            case 2:
                expected = PanhandleBPipeline(900.0f, q, 0, p.length, p.insideDiameter, 80.0f, 0.565f, 0.88f);
                break;
            case 3:
                expected = static_cast<float>(AGAPipeline(900.0, q, p.length, p.insideDiameter, 0.0018, 80.0, 0.565));
                break;
            default:  // "3 Phase" tables are built by Cullender and Smith too
                expected = static_cast<float>(CullenderSmithPipeline(900.0, q * 1000.0, 150.0, p.length,
                                                                     p.insideDiameter, 0.0018, 80.0, 80.0, 0.565, 0.0));
            }
            EXPECT_FLOAT_EQ(point.inletPressure, expected) << c.equation << " at " << q;
        }
    }
}

// On a level line the inlet pressure lies above the outlet pressure and rises with the rate, for
// every equation.
TEST_F(PipelinePerformanceTest, InletAboveOutletAndRisingWithRate)
{
    PipelineData& p = Pipeline();
    for (int equation = 1; equation <= 4; ++equation) {
        p.flowEquation = equation;
        p.roughness = equation <= 2 ? 0.9f : 0.0018f;
        BuildPipelinePerformance(kLevel, kNode);
        for (int curve = 0; curve < CurveCount(); ++curve) {
            const auto points = Points(curve);
            for (std::size_t j = 0; j < points.size(); ++j) {
                EXPECT_GE(points[j].inletPressure, Key(curve) - 1.0f) << equation;
                if (j > 0) {
                    EXPECT_GT(points[j - 1].inletPressure, points[j].inletPressure) << equation;
                }
            }
        }
    }
}

// Rates 20 down by 5 end exactly at 0: no point at 0, the last one at the minimum rate.
TEST_F(PipelinePerformanceTest, RateStepsEndingAtZeroEndAtTheMinimum)
{
    PipelineData& p = Pipeline();
    p.rateMin = 0.5f;
    p.rateMax = 20.0f;
    BuildPipelinePerformance(kLevel, kNode);
    const auto points = Points(0);
    ASSERT_GE(points.size(), 5u);
    EXPECT_EQ(points.front().rate, 20.0f);
    EXPECT_EQ(points.back().rate, 0.5f);
}

// A 1 in line rising 1,000 ft over its 10,000 ft cannot carry the table's top rates (15 to
// 25 MMscf/d) within the traverse's 25,000 psia cap from any of its outlet pressures: those
// traverses do not converge, and what they say names the node and its kind.
TEST_F(PipelinePerformanceTest, ATraverseThatFailsNamesTheLine)
{
    for (const int kind : {NodePipeline, NodeJumper}) {
        NodeTypeData& record = GiveRecord(kind);
        LineData line = kind == NodePipeline ? LineDataOf(record.pipeline) : LineDataOf(record.jumper);
        line.flowEquation = 4;
        line.elevationChange = 1000.0f;
        line.length = 10000.0f;
        line.insideDiameter = 1.0f;
        if (kind == NodePipeline)
            StoreLineData(line, record.pipeline);
        else
            StoreLineData(line, record.jumper);
        std::snprintf(g_NodeBlocks[kLevel]->name[kNode], sizeof g_NodeBlocks[kLevel]->name[kNode], "L01N007");
        ClearStatusMessages();
        BuildPipelinePerformance(kLevel, kNode);
        const std::string prefix =
            std::string("L01N007 ") + (kind == NodePipeline ? "pipeline" : "jumper") + ": the dry gas traverse ";
        ASSERT_GT(g_StatusMessages->count, 0) << kind;
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            const std::string shown = g_StatusMessages->line[i];
            EXPECT_NE(shown.find(" : " + prefix), std::string::npos) << shown;
        }
    }
}

// A jumper's line data sit at other words of its record; its table is built from them.
TEST_F(PipelinePerformanceTest, JumperBuildsFromItsOwnWords)
{
    JumperData& j = GiveRecord(NodeJumper).jumper;
    j.flowEquation = PipelinePanhandleB;
    j.roughness = 0.9f;
    j.outletPressureMin = 400.0f;
    j.outletPressureMax = 600.0f;
    j.outletPressureStep = 200.0f;
    j.rateMin = 1.0f;
    j.rateMax = 11.0f;
    j.rateStep2 = 5.0f;
    BuildPipelinePerformance(kLevel, kNode);
    ASSERT_EQ(CurveCount(), 2);
    const auto points = Points(CurveAt(600.0f));
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[0].rate, 11.0f);
    EXPECT_EQ(points.back().rate, 1.0f);
    EXPECT_FLOAT_EQ(
        points[0].inletPressure,
        PanhandleBPipeline(600.0f, 11.0f, 0, j.length, j.insideDiameter, j.averageTemperature, j.gasGravity, 0.9f));
}

TEST_F(PipelinePerformanceTest, ZeroStepsGiveOneCurveOfOnePoint)
{
    PipelineData& p = Pipeline();
    p.rateMin = p.rateMax = 10.0f;
    p.rateStep = 0.0f;
    p.outletPressureMin = p.outletPressureMax = 700.0f;
    p.outletPressureStep = 0.0f;
    BuildPipelinePerformance(kLevel, kNode);
    ASSERT_EQ(CurveCount(), 1);
    EXPECT_EQ(Points(0).size(), 1u);
}

// A line's table, read as the network reads it (in the squares of rate and pressure), gives the
// drop of the line's equation within 1 % at every rate from its minimum to its maximum. A table
// whose typed steps already fill its fifteen points over 80 MMscf/d gives up steps where the
// reading needs them less, and is held to 2 % from 1 MMscf/d. (Cullender and Smith's equation
// itself steps by about 1 psi near 6.9 MMscf/d in this line, where its friction factor changes
// form: no table read along lines follows a step, so it is left out here.)
TEST_F(PipelinePerformanceTest, ReadingsFollowTheEquationWithinOnePercentOfTheDrop)
{
    PipelineData& p = Pipeline();
    p.outletPressureMin = 500.0f;
    p.outletPressureMax = 900.0f;
    p.outletPressureStep = 400.0f;
    p.insideDiameter = 6.065f;
    struct Case {
        int equation;
        float minimum, step, maximum;
        float from;   // the lowest rate checked
        float share;  // of the drop
    };
    const Case cases[] = {
        {PipelineAga, 0.1f, 5.0f, 25.0f, 0.1f, 0.01f},        {PipelineAga, 0.0f, 5.0f, 80.0f, 0.05f, 0.01f},
        {PipelineAga, 1.0f, 2.0f, 11.0f, 1.0f, 0.01f},        {PipelinePanhandleA, 0.1f, 5.0f, 25.0f, 0.1f, 0.01f},
        {PipelinePanhandleA, 1.0f, 2.0f, 11.0f, 1.0f, 0.01f}, {PipelinePanhandleA, 0.0f, 5.0f, 80.0f, 1.0f, 0.02f},
        {PipelinePanhandleB, 0.1f, 5.0f, 25.0f, 0.1f, 0.01f}, {PipelinePanhandleB, 1.0f, 2.0f, 11.0f, 1.0f, 0.01f},
        {PipelinePanhandleB, 0.0f, 5.0f, 80.0f, 1.0f, 0.02f},
    };
    for (const Case& c : cases) {
        p.flowEquation = c.equation;
        p.roughness = c.equation == PipelineAga ? 0.0006f : 0.92f;
        p.rateMin = c.minimum;
        p.rateStep = c.step;
        p.rateMax = c.maximum;
        BuildPipelinePerformance(kLevel, kNode);
        const int curve = CurveAt(900.0f);
        ASSERT_GE(curve, 0);
        std::vector<float> rates;
        std::vector<float> pressures;
        for (const CurvePoint& point : Points(curve)) {
            rates.push_back(point.rate);
            pressures.push_back(point.inletPressure);
        }
        const LineData line = LineDataOf(p);
        for (int i = 0; i <= 60; ++i) {
            const float q = c.from * std::pow(c.maximum / c.from, static_cast<float>(i) / 60.0f);
            const float reading =
                InterpolateInSquares(rates.data(), pressures.data(), q, static_cast<int>(rates.size()), 0, 0);
            const float exact = TableInletPressure(line, 900.0f, q);
            EXPECT_NEAR(reading - 900.0f, exact - 900.0f, c.share * (exact - 900.0f) + 0.01f)
                << "equation " << c.equation << " at " << q << " MMscf/d, rates " << c.minimum << "/" << c.step << "/"
                << c.maximum;
        }
    }
}

// The matching model splits the rate over the lines in parallel; the table does not.
TEST_F(PipelinePerformanceTest, InletPressureSplitsTheRateOverTheLines)
{
    LineData line = LineDataOf(Pipeline());
    line.flowEquation = PipelineAga;
    const float single = PipelineInletPressure(line, 10.0f, 800.0f, 0.0f);
    line.numberInParallel = 2.0f;
    EXPECT_FLOAT_EQ(PipelineInletPressure(line, 20.0f, 800.0f, 0.0f), single);
    EXPECT_FLOAT_EQ(TableInletPressure(line, 800.0f, 10.0f), single);
}

// The jumper's `rateStep` is a word of its settling state, not its line's rate step: storing line
// data writes the line's words and leaves the state words as they were, and reads back the same.
TEST(LineDataTest, StoringIntoAJumperKeepsItsStateWords)
{
    JumperData j{};
    j.rateStep = 0.25f;
    j.transferRate = 3.0f;
    j.switchState = 1;
    LineData line{};
    line.flowEquation = PipelineAga;
    line.twoPhaseCorrelation = 2;
    line.numberInParallel = 2.0f;
    line.rateMin = 1.0f;
    line.rateStep = 4.0f;
    line.rateMax = 21.0f;
    line.outletPressureMin = 100.0f;
    line.outletPressureStep = 50.0f;
    line.outletPressureMax = 900.0f;
    line.insideDiameter = 6.065f;
    line.length = 5280.0f;
    line.elevationChange = -40.0f;
    line.roughness = 0.0006f;
    line.averageTemperature = 80.0f;
    line.gasGravity = 0.65f;
    StoreLineData(line, j);
    EXPECT_EQ(j.rateStep2, 4.0f);
    EXPECT_EQ(j.rateStep, 0.25f);
    EXPECT_EQ(j.transferRate, 3.0f);
    EXPECT_EQ(j.switchState, 1);
    const LineData back = LineDataOf(j);
    EXPECT_EQ(std::memcmp(&back, &line, sizeof line), 0) << "every line word reads back";

    PipelineData p{};
    StoreLineData(line, p);
    EXPECT_EQ(p.rateStep, 4.0f);
    const LineData fromPipeline = LineDataOf(p);
    EXPECT_EQ(std::memcmp(&fromPipeline, &line, sizeof line), 0);
}

}  // namespace
