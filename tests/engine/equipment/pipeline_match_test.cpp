#include "engine/equipment/pipeline_match.h"
#include "engine/pipelines/pipeline_equations.h"
#include "model/store/equipment_defaults.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PipelineMatchTest : public StoreTest {
protected:
    // The default line with the given equation; efficiency 0.92 for the Panhandle equations.
    static LineData Line(int equation)
    {
        LineData line = LineDataOf(g_PipelineDefaults);
        line.flowEquation = equation;
        if (equation <= PipelinePanhandleB)
            line.roughness = 0.92f;
        return line;
    }
    // A match point whose measured inlet pressure the line itself gives, at a rate that loads the
    // line enough for 0.1 psi to pin its parameters closely.
    static MatchPoint PointMadeBy(const LineData& line)
    {
        MatchPoint point;
        point.rate = 60.0f;
        point.measuredInlet = PipelineInletPressure(line, point.rate, point.outlet, point.liquidYield);
        return point;
    }
};

// A pressure made with a Panhandle A line of efficiency 0.92 is matched from 0.85 back to 0.92.
TEST_F(PipelineMatchTest, RecoversTheEfficiencyThatMadeThePressure)
{
    const MatchPoint point = PointMadeBy(Line(PipelinePanhandleA));
    LineData line = Line(PipelinePanhandleA);
    line.roughness = 0.85f;
    const MatchResult result = PipelineMatchSolver(line, point, MatchParameter::EfficiencyOrRoughness);
    ASSERT_EQ(result.status, MatchStatus::Converged);
    EXPECT_NEAR(line.roughness, 0.92f, 0.002f);
    EXPECT_NEAR(result.predictedInlet, point.measuredInlet, kMatchTolerance);
    EXPECT_NEAR(result.errorPercent, 0.0f, 0.01f);
}

// Every parameter that the Cullender and Smith equation uses is recovered from a start 20% off.
TEST_F(PipelineMatchTest, RecoversEachParameterOfACullenderSmithLine)
{
    LineData truth = Line(PipelineCullenderSmith);
    truth.elevationChange = 300.0f;
    const MatchPoint point = PointMadeBy(truth);
    for (MatchParameter parameter :
         {MatchParameter::LinesInParallel, MatchParameter::InsideDiameter, MatchParameter::Length,
          MatchParameter::ElevationChange, MatchParameter::Temperature, MatchParameter::Gravity}) {
        LineData line = truth;
        const float wanted = MatchParameterValue(truth, parameter);
        SetMatchParameterValue(line, parameter, 0.8f * wanted);
        const MatchResult result = PipelineMatchSolver(line, point, parameter);
        ASSERT_EQ(result.status, MatchStatus::Converged) << static_cast<int>(parameter);
        EXPECT_NEAR(result.predictedInlet, point.measuredInlet, kMatchTolerance);
        EXPECT_NEAR(MatchParameterValue(line, parameter), wanted, 0.02f * std::fabs(wanted))
            << static_cast<int>(parameter);
    }
}

// The Panhandle equations ignore the elevation change: the first trial predicts what the start
// did, the user is told, and the value goes back to where it started.
TEST_F(PipelineMatchTest, ParameterTheEquationIgnoresIsNotSensitive)
{
    LineData line = Line(PipelinePanhandleB);
    MatchPoint point = PointMadeBy(line);
    point.measuredInlet += 25.0f;
    line.elevationChange = 40.0f;
    const MatchResult result = PipelineMatchSolver(line, point, MatchParameter::ElevationChange);
    EXPECT_EQ(result.status, MatchStatus::NotSensitive);
    EXPECT_EQ(line.elevationChange, 40.0f);
    ShowMatchFailure(result);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "Pressure is not sensitive to this parameter.  Confirm the Model uses this parameter");
    EXPECT_EQ(ui.boxes()[0].caption, "Solver Failed");
}

// A measured inlet pressure below the outlet pressure cannot be reached by a flowing line.
TEST_F(PipelineMatchTest, UnreachablePressureFailsAndRestoresTheStart)
{
    LineData line = Line(PipelinePanhandleA);
    MatchPoint point;
    point.measuredInlet = 700.0f;
    const MatchResult result = PipelineMatchSolver(line, point, MatchParameter::LinesInParallel);
    EXPECT_NE(result.status, MatchStatus::Converged);
    EXPECT_EQ(line.numberInParallel, 1.0f);
}

TEST_F(PipelineMatchTest, NoMeasuredPressureAsksForBetterStartValues)
{
    LineData line = Line(PipelineAga);
    MatchPoint point;
    point.measuredInlet = 0.0f;
    EXPECT_EQ(PipelineMatchSolver(line, point, MatchParameter::Length).status, MatchStatus::NoMeasuredPressure);
    EXPECT_EQ(PredictMatchPoint(line, point).status, MatchStatus::NoMeasuredPressure);
    ShowMatchFailure(PredictMatchPoint(line, point));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "Please try to start with test Parametersthat are closer to the predicted Parameters ");
    EXPECT_EQ(ui.boxes()[0].caption, "Solver Failed");
}

TEST_F(PipelineMatchTest, PredictionErrorIsAPercentOfTheMeasuredPressure)
{
    const LineData line = Line(PipelineAga);
    MatchPoint point = PointMadeBy(line);
    const float predicted = point.measuredInlet;
    point.measuredInlet = predicted / 1.05f;
    const MatchResult result = PredictMatchPoint(line, point);
    EXPECT_EQ(result.status, MatchStatus::Converged);
    EXPECT_FLOAT_EQ(result.predictedInlet, predicted);
    EXPECT_NEAR(result.errorPercent, 5.0f, 1e-3f);
}

// The first trial: the parameter plus its first step, or minus half of it when the measured
// pressure lies below the predicted one (length +100 or -50 ft; lines in parallel -0.05 or +0.025).
TEST_F(PipelineMatchTest, FirstTrial)
{
    EXPECT_FLOAT_EQ(MatchFirstTrial(52800.0f, MatchParameter::Length, 1100.0f, 1000.0f), 52900.0f);
    EXPECT_FLOAT_EQ(MatchFirstTrial(52800.0f, MatchParameter::Length, 900.0f, 1000.0f), 52750.0f);
    EXPECT_FLOAT_EQ(MatchFirstTrial(1.0f, MatchParameter::LinesInParallel, 900.0f, 1000.0f), 1.025f);
    EXPECT_FLOAT_EQ(MatchFirstTrial(1.0f, MatchParameter::LinesInParallel, 1100.0f, 1000.0f), 0.95f);
}

TEST(MatchPoint, StartsAtTheUtilitysValues)
{
    const MatchPoint point;
    EXPECT_EQ(point.rate, 10.0f);
    EXPECT_EQ(point.measuredInlet, 1000.0f);
    EXPECT_EQ(point.outlet, 800.0f);
    EXPECT_EQ(point.liquidYield, 3.0f);
}

}  // namespace
