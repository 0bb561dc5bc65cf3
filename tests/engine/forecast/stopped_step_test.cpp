// A long forward step shows its progress (units done of units asked) and may be stopped at the end
// of a unit: a 12-month step stopped after 5 months leaves exactly what a 5-month step leaves, and
// is undone as that step is.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/model_image.h"

#include "engine/forecast/step_progress.h"
#include "model/history/history_records.h"
#include "model/history/history_replay.h"
#include "model/util/status_messages.h"

namespace {

struct Outcome {
    ModelImage model;
    std::string logs;  // the five run logs, one after another
    float time = 0.0f;
    int stepNumber = 0;
    int stepBackDepth = 0;
};

class StoppedStepTest : public ForecastTest {
protected:
    Outcome capture() const
    {
        Outcome o;
        o.model = ModelImage::Take();
        o.logs = log(RunLog::Well) + "|" + log(RunLog::Node, 1) + "|" + log(RunLog::Node, 2) + "|"
            + log(RunLog::Reservoir) + "|" + log(RunLog::Balance);
        o.time = g_CurrentTime;
        o.stepNumber = g_StepNumber;
        o.stepBackDepth = g_StepBackDepth;
        return o;
    }

    // The run: logs, clock, step number and the step-back stack's depth.
    static void expectSameRun(const Outcome& a, const Outcome& b)
    {
        EXPECT_TRUE(a.logs == b.logs) << "the run logs differ";
        EXPECT_EQ(a.time, b.time);
        EXPECT_EQ(a.stepNumber, b.stepNumber);
        EXPECT_EQ(a.stepBackDepth, b.stepBackDepth);
    }

    // The run and every block and record of the model.
    static void expectSame(const Outcome& a, const Outcome& b)
    {
        expectSameRun(a, b);
        EXPECT_EQ(a.model.firstDifference(b.model), "");
    }

    std::string lastStatusLine() const
    {
        const int count = g_StatusMessages->count;
        return count > 0 ? std::string(g_StatusMessages->line[count - 1]) : std::string();
    }
};

TEST_F(StoppedStepTest, AStepStoppedAfterFiveMonthsIsAFiveMonthStep)
{
    for (const char* example : {"minimal.pro", "brackwater_field.pro"}) {
        SCOPED_TRACE(example);
        ASSERT_EQ(open(ExampleProject(example)), 0);
        step(g_StepUnitDays);  // a step before, so that the stopped one is not the first
        const Outcome before = capture();

        ui.clearRecord();
        ui.abortAtCheck = ui.progressChecks() + 5;  // Abort pressed during the fifth month
        step(12 * g_StepUnitDays);
        ui.abortAtCheck = 0;
        const Outcome stopped = capture();
        EXPECT_TRUE(lastStatusLine().ends_with(" : Step stopped by the user after 5 of 12 months")) << lastStatusLine();
        EXPECT_EQ(ui.callCount("progressBegin Forecast step: 0 of 12 months done | Korvane Status"), 1);
        EXPECT_EQ(ui.callCount("progressText Forecast step: 5 of 12 months done | Korvane Status"), 1);
        EXPECT_EQ(ui.callCountStartingWith("progressText Forecast step: 6 "), 0) << "no month after the abort";
        EXPECT_EQ(ui.callCount("progressEnd"), 1);

        // Undone, the stopped step leaves the run as it was before it, and the toolbar step becomes
        // the length that ran. (An undone state is compared by its run: the jumpers' scratch state
        // in the snapshot is the one each solve starts by resetting.)
        step(-g_StepUnitDays);
        const Outcome stoppedUndone = capture();
        expectSameRun(stoppedUndone, before);
        EXPECT_NEAR(g_ToolbarStep, 5 * g_StepUnitDays, 1e-3);

        // The same five months asked for as such: the same model, logs and clock, undone alike.
        step(5 * g_StepUnitDays);
        {
            SCOPED_TRACE("five months against the stopped step");
            expectSame(capture(), stopped);
        }
        step(-g_StepUnitDays);
        {
            SCOPED_TRACE("five months undone against the stopped step undone");
            expectSameRun(capture(), stoppedUndone);
        }
        EXPECT_NEAR(g_ToolbarStep, 5 * g_StepUnitDays, 1e-3);
    }
}

TEST_F(StoppedStepTest, AbortIsAskedBetweenUnitsOnlyAndNotForShortOrReplayedSteps)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    const int checks = ui.progressChecks();
    const int wholeFractions = ui.callCount("progressFraction 1.000");  // the open's own, at its end
    step(12 * g_StepUnitDays);
    EXPECT_EQ(ui.progressChecks() - checks, 11);  // after each month but the last
    EXPECT_EQ(ui.callCount("progressText Forecast step: 12 of 12 months done | Korvane Status"), 1);
    EXPECT_EQ(ui.callCount("progressFraction 1.000") - wholeFractions, 1);

    // An abort pressed as the last month ends comes too late: the step is whole.
    ui.clearRecord();
    const float start = g_CurrentTime;
    ui.abortAtCheck = ui.progressChecks() + 3;
    step(3 * g_StepUnitDays);
    ui.abortAtCheck = 0;
    EXPECT_GT(g_CurrentTime - start, 3 * 28.0f);
    EXPECT_EQ(ui.callCountStartingWith("progressText Forecast step: 3 of 3"), 1);

    // One month, a re-solve and a history replay's step show nothing and cannot be stopped.
    ui.clearRecord();
    const int before = ui.progressChecks();
    step(g_StepUnitDays);
    step(0.0f);
    g_ReplayingHistoryStep = true;
    step(6 * g_StepUnitDays);
    g_ReplayingHistoryStep = false;
    EXPECT_EQ(ui.callCountStartingWith("progress"), 0);
    EXPECT_EQ(ui.progressChecks(), before);

    // A history record replayed: its six months run whole, whatever the user presses.
    const float reached = g_CurrentTime;
    ui.abortAtCheck = ui.progressChecks() + 1;
    EXPECT_EQ(ExecuteHistoryRecord("DTIME 6"), 0);
    ui.abortAtCheck = 0;
    EXPECT_GT(g_CurrentTime - reached, 5 * 28.0f);
    EXPECT_EQ(ui.callCountStartingWith("progress"), 0);
    EXPECT_FALSE(g_ReplayingHistoryStep);
}

TEST(StepProgressText, NamesTheStepUnit)
{
    EXPECT_EQ(StepProgressText(3, 120, 0), "Forecast step: 3 of 120 months done");
    EXPECT_EQ(StepProgressText(1, 10, 1), "Forecast step: 1 of 10 days done");
    EXPECT_EQ(StepStoppedText(2, 48, 2), "Step stopped by the user after 2 of 48 hours");
    EXPECT_EQ(StepStoppedText(2, 90, 3), "Step stopped by the user after 2 of 90 minutes");
}

}  // namespace
