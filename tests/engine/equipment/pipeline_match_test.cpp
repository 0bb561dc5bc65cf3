#include "engine/equipment/pipeline_match.h"
#include "engine/pipelines/pipeline_equations.h"
#include "engine/properties/gas_properties.h"
#include "model/store/equipment_defaults.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class PipelineMatchTest : public StoreTest {
protected:
    // The default line (10 in, 10 miles, 80 deg F, gravity 0.565) with the given equation;
    // efficiency 0.92 for the Panhandle equations.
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
    static MatchPoint Point(float rate, float measuredInlet, float outlet = 800.0f)
    {
        MatchPoint point;
        point.rate = rate;
        point.measuredInlet = measuredInlet;
        point.outlet = outlet;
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

// The efficiency and the number of lines that meet a point exactly, against the Panhandle A and B
// equations of python3-fluids 1.0.22 (fluids.compressible.Panhandle_A and Panhandle_B, Menon 2005)
// solved for the flow at efficiency 1 with the line's own z at the outlet: E = Q / Q(E = 1), and
// lines = Q / Q(E = 0.92). Base 520 R and 14.7 psia. The one-psi drops were met to 0.1 psi before,
// which left them some 5% out; a thousandth of the drop leaves a parameter that the squared
// pressures follow to the power 1.85 within 0.06%.
TEST_F(PipelineMatchTest, MeetsTheExactParameterOfThePoint)
{
    // z of the 0.565 gas at 80 deg F and the 800 psia outlet, which both references used.
    const double g = 0.565f;
    ASSERT_NEAR(GasZFactor(540.0, TpcFromGravity(g), 800.0, PpcFromGravity(g), 0.0), 0.900830858, 1e-8);
    struct Case {
        int equation;
        MatchParameter parameter;
        float rate, inlet;
        double exact;
    };
    const Case cases[] = {
        {PipelinePanhandleA, MatchParameter::EfficiencyOrRoughness, 100.0f, 1000.0f, 0.8896787166},
        {PipelinePanhandleA, MatchParameter::LinesInParallel, 100.0f, 1000.0f, 0.9670420832},
        {PipelinePanhandleA, MatchParameter::EfficiencyOrRoughness, 5.0f, 801.0f, 0.8257034326},
        {PipelinePanhandleA, MatchParameter::LinesInParallel, 5.0f, 801.0f, 0.8975037311},
        {PipelinePanhandleA, MatchParameter::LinesInParallel, 10.0f, 801.0f, 1.7950074622},
        {PipelinePanhandleB, MatchParameter::EfficiencyOrRoughness, 100.0f, 1000.0f, 0.8871950486},
        {PipelinePanhandleB, MatchParameter::EfficiencyOrRoughness, 5.0f, 801.0f, 0.7022048259},
        {PipelinePanhandleB, MatchParameter::LinesInParallel, 10.0f, 801.0f, 1.5265322301},
    };
    for (const Case& c : cases) {
        LineData line = Line(c.equation);
        const MatchPoint point = Point(c.rate, c.inlet);
        const MatchResult result = PipelineMatchSolver(line, point, c.parameter);
        SCOPED_TRACE(testing::Message() << "equation " << c.equation << ", parameter " << static_cast<int>(c.parameter)
                                        << ", " << c.inlet << "/800 psi at " << c.rate << " MMscf/d");
        ASSERT_EQ(result.status, MatchStatus::Converged);
        EXPECT_NEAR(MatchParameterValue(line, c.parameter), c.exact, 6e-4 * c.exact);
        EXPECT_NEAR(result.predictedInlet, c.inlet, MatchTolerance(point));
    }
}

// A small drop is met to a thousandth of itself, a large one to 0.1 psi; no drop at all to the
// prediction's own resolution.
TEST_F(PipelineMatchTest, ToleranceFollowsTheDrop)
{
    EXPECT_FLOAT_EQ(MatchTolerance(Point(10.0f, 1000.0f)), 0.1f);
    EXPECT_FLOAT_EQ(MatchTolerance(Point(10.0f, 801.0f)), 0.001f);
    EXPECT_FLOAT_EQ(MatchTolerance(Point(10.0f, 799.0f)), 0.001f);
    const float none = MatchTolerance(Point(10.0f, 800.0f));
    EXPECT_GT(none, 0.0f);
    EXPECT_LT(none, 0.001f);
    EXPECT_NE(800.0f + none, 800.0f);
}

// No pressure drop at 100 MMscf/d: no efficiency a line can have gives it. The drops at the bounds
// are those of the fluids Panhandle A equation solved for the inlet pressure (37,667.9 psi at
// efficiency 0.01, 164.3 at 1).
TEST_F(PipelineMatchTest, NoDropAtARateHasNoEfficiency)
{
    LineData line = Line(PipelinePanhandleA);
    const MatchResult result = PipelineMatchSolver(line, Point(100.0f, 800.0f), MatchParameter::EfficiencyOrRoughness);
    EXPECT_EQ(result.status, MatchStatus::NoFit);
    EXPECT_EQ(line.roughness, 0.92f);
    ShowMatchFailure(result);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "no efficiency between 0.01 and 1 fits: the measured drop is 0.0 psi, the line "
              "gives 37667.9 psi to 164.3 psi at the bounds");
    EXPECT_EQ(ui.boxes()[0].caption, "Solver Failed");
}

// Points no value of the parameter fits, each answered with the bounds tried, the parameter back
// at its start: AGA's failure value (9999 psi) taken for a prediction, roughnesses of several
// inches in a 12 in line, a line made to flow downhill onto the traverse's floor, a measured
// pressure below the outlet.
TEST_F(PipelineMatchTest, PointsNoValueFits)
{
    struct Case {
        int equation;
        MatchParameter parameter;
        float rate, inlet;
        const char* reasonStart;
    };
    const Case cases[] = {
        {PipelineAga, MatchParameter::EfficiencyOrRoughness, 100.0f, 9999.0f,
         "no roughness between 0.00001 and 0.6 in fits: the measured drop is 9199.0 psi, the line gives "},
        {PipelineAga, MatchParameter::EfficiencyOrRoughness, 100.0f, 5000.0f,
         "no roughness between 0.00001 and 0.6 in fits: the measured drop is 4200.0 psi, the line gives "},
        {PipelineAga, MatchParameter::EfficiencyOrRoughness, 100.0f, 3000.0f,
         "no roughness between 0.00001 and 0.6 in fits: the measured drop is 2200.0 psi, the line gives "},
        {PipelineAga, MatchParameter::EfficiencyOrRoughness, 100.0f, 800.0f,
         "no roughness between 0.00001 and 0.6 in fits: the measured drop is 0.0 psi, the line gives "},
        {PipelinePanhandleB, MatchParameter::EfficiencyOrRoughness, 100.0f, 801.0f,
         "no efficiency between 0.01 and 1 fits: the measured drop is 1.0 psi, the line gives "},
        {PipelineCullenderSmith, MatchParameter::ElevationChange, 10.0f, 800.0f,
         "no elevation change between -52800 and 52800 ft fits: the measured drop is 0.0 psi, the line gives no "
         "pressure to "},
        {PipelinePanhandleA, MatchParameter::LinesInParallel, 10.0f, 700.0f,
         "no number of lines in parallel between 0.01 and 100 fits: the measured drop is -100.0 psi, the line gives "},
    };
    for (const Case& c : cases) {
        LineData line = Line(c.equation);
        if (c.equation == PipelineAga)
            line.insideDiameter = 12.0f;
        const LineData start = line;
        const MatchResult result = PipelineMatchSolver(line, Point(c.rate, c.inlet), c.parameter);
        SCOPED_TRACE(c.reasonStart);
        EXPECT_EQ(result.status, MatchStatus::NoFit);
        EXPECT_EQ(MatchParameterValue(line, c.parameter), MatchParameterValue(start, c.parameter));
        EXPECT_EQ(MatchFailureText(result).rfind(c.reasonStart, 0), 0u) << MatchFailureText(result);
        EXPECT_NE(MatchFailureText(result).find("at the bounds"), std::string::npos);
    }
}

// Gas flowing with no measured drop: each parameter that only eases the friction (more lines, a
// wider bore, a shorter line) nears no drop without reaching it, and no value fits, however close
// its prediction comes to the measured pressure; the line keeps its values.
TEST_F(PipelineMatchTest, NoLineFitsFlowWithoutADrop)
{
    for (const int equation : {PipelinePanhandleA, PipelineAga, PipelineCullenderSmith}) {
        for (const MatchParameter parameter :
             {MatchParameter::LinesInParallel, MatchParameter::InsideDiameter, MatchParameter::Length}) {
            SCOPED_TRACE(std::to_string(equation) + " " + MatchParameterName(Line(equation), parameter));
            LineData line = Line(equation);
            const LineData start = line;
            const MatchResult result = PipelineMatchSolver(line, Point(10.0f, 800.0f), parameter);
            EXPECT_EQ(result.status, MatchStatus::NoFit);
            EXPECT_EQ(MatchParameterValue(line, parameter), MatchParameterValue(start, parameter));
            const std::string text = MatchFailureText(result);
            EXPECT_EQ(text.rfind("no ", 0), 0u) << text;
            EXPECT_NE(text.find("fits: the measured drop is 0.0 psi"), std::string::npos) << text;
        }
    }
    // A measured drop the pressures can hold is matched as before: a Cullender and Smith line of
    // 10 in carries 10 MMscf/d over 10 miles with a drop of a few psi.
    LineData line = Line(PipelineCullenderSmith);
    const MatchPoint point = Point(10.0f, PipelineInletPressure(line, 10.0f, 800.0f, 3.0f));
    ASSERT_GT(point.measuredInlet - point.outlet, 0.5f);
    line.insideDiameter = 9.0f;
    EXPECT_EQ(PipelineMatchSolver(line, point, MatchParameter::InsideDiameter).status, MatchStatus::Converged);
    EXPECT_NEAR(line.insideDiameter, 10.0f, 0.05f);
}

// The Panhandle equations ignore the elevation change: no value moves the prediction, the user is
// told, and the value goes back to where it started.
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

// A point without a measured pressure, an outlet pressure or a forward rate is refused, by the
// search and by the prediction, with what is missing.
TEST_F(PipelineMatchTest, PointsWithoutTheirNumbersAreRefused)
{
    struct Case {
        MatchPoint point;
        MatchStatus status;
        const char* text;
    };
    const char* noMeasured = "There is no measured inlet pressure to match: type the inlet pressure measured at the "
                             "match rate, a number above 0 psi";
    const char* negativeRate = "A negative rate cannot be matched: type the rate that flows from the inlet to the "
                               "outlet, 0 MMscf/d or more";
    const char* noOutlet = "There is no outlet pressure: type the outlet pressure measured at the match rate, a "
                           "number of 0 psi or more";
    const Case cases[] = {
        {Point(10.0f, 0.0f), MatchStatus::NoMeasuredPressure, noMeasured},
        {Point(10.0f, -5.0f), MatchStatus::NoMeasuredPressure, noMeasured},
        {Point(10.0f, kNaN), MatchStatus::NoMeasuredPressure, noMeasured},
        {Point(-10.0f, 1000.0f), MatchStatus::NegativeRate, negativeRate},
        {Point(kNaN, 1000.0f), MatchStatus::NegativeRate, negativeRate},
        {Point(10.0f, 1000.0f, kNaN), MatchStatus::NoOutletPressure, noOutlet},
        {Point(10.0f, 1000.0f, -1.0f), MatchStatus::NoOutletPressure, noOutlet},
    };
    for (const Case& c : cases) {
        for (int equation : {PipelinePanhandleA, PipelineAga, PipelineCullenderSmith}) {
            LineData line = Line(equation);
            const float length = line.length;
            const MatchResult match = PipelineMatchSolver(line, c.point, MatchParameter::Length);
            EXPECT_EQ(match.status, c.status) << c.text;
            EXPECT_EQ(line.length, length);
            EXPECT_EQ(MatchFailureText(match), c.text);
            EXPECT_EQ(PredictMatchPoint(line, c.point).status, c.status) << c.text;
        }
    }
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

// A roughness of more than 3.7 bores puts AGA's transmission factor below 0: the equation answers
// its failure value, which is no prediction.
TEST_F(PipelineMatchTest, TheEquationsFailureValueIsNoPrediction)
{
    LineData line = Line(PipelineAga);
    line.roughness = 40.0f;
    const MatchPoint point = Point(10.0f, 1000.0f);
    ASSERT_EQ(PipelineInletPressure(line, point.rate, point.outlet, point.liquidYield),
              static_cast<float>(kAgaFailure));
    const MatchResult result = PredictMatchPoint(line, point);
    EXPECT_EQ(result.status, MatchStatus::NoPrediction);
    EXPECT_EQ(MatchFailureText(result), "The line's flow equation gives no pressure at this rate and outlet pressure");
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
