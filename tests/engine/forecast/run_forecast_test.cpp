// The step driver: the initial solve on open, sub-steps, the step-back stack and the run logs
// that go with it.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "engine/network/solve_control.h"
#include "model/util/status_messages.h"

namespace {

std::size_t WellBlocks(const std::string& log, int wells)
{
    return (log.size() - kWellHeader) / (kWellRow * static_cast<std::size_t>(wells));
}

TEST_F(ForecastTest, OpeningAProjectRunsTheInitialSolveOnce)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    EXPECT_EQ(g_InitialSolveDone, 1);
    EXPECT_EQ(g_CurrentTime, 0.0f);
    // The open solves twice: the re-solve settles the initial solve and writes the time-0 rows;
    // a zero step after that writes none.
    EXPECT_EQ(log(RunLog::Well).size(), kWellHeader + kWellRow);
    step(0.0f);
    EXPECT_EQ(log(RunLog::Well).size(), kWellHeader + kWellRow);
    EXPECT_EQ(g_StepBackDepth, 0);
}

// The initial solve alone writes no rows: they are written from the state the next call settles
// on, which is the state a step straight after the initial solve starts from.
TEST_F(ForecastTest, TimeZeroRowsWaitForTheStateTheForecastGoesOnFrom)
{
    g_ProjectPath = ExampleProject("minimal.pro");
    ASSERT_EQ(ReadProjectFile(0), 0);
    useDayUnits();
    step(0.0f);
    EXPECT_EQ(g_InitialSolveDone, 1);
    EXPECT_EQ(log(RunLog::Well).size(), kWellHeader);
    step(1.0f);
    const std::string well = log(RunLog::Well);
    ASSERT_EQ(well.size(), kWellHeader + 2 * kWellRow);
    EXPECT_EQ(well.substr(kWellHeader, 9), "    0.000") << "the time-0 block, written once";
    EXPECT_EQ(well.substr(kWellHeader + kWellRow, 9), "    1.000") << "and the block of the time stepped to";
    step(-1.0f);
    EXPECT_EQ(log(RunLog::Well).size(), kWellHeader + kWellRow) << "the time-0 rows stay when the step is undone";
}

struct SubStepCase {
    float units;       // the step asked for, in step units (days here)
    int subSteps;      // g_SubStepCount
    float timeAfter;   // days
    std::size_t rows;  // well-log blocks written by the step
    const char* why;
};

TEST_F(ForecastTest, StepsSplitIntoSubStepsOfTheStepUnit)
{
    const SubStepCase cases[] = {
        {1.0f, 1, 1.0f, 1, "one unit, one sub-step"},
        {2.4f, 2, 2.4f, 2, "2.4 units round to 2 sub-steps of 1.2"},
        {2.5f, 3, 2.5f, 3, "2.5 units round half up to 3"},
        {0.4f, 1, 0.0f, 0, "below half a unit: one zero sub-step, the clock stays"},
    };
    for (const SubStepCase& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
        useDayUnits();
        const std::size_t before = WellBlocks(log(RunLog::Well), g_WellCount);
        step(c.units);
        EXPECT_EQ(g_SubStepCount, static_cast<float>(c.subSteps));
        EXPECT_NEAR(g_CurrentTime, c.timeAfter, 1e-5);
        EXPECT_EQ(WellBlocks(log(RunLog::Well), g_WellCount) - before, c.rows);
        EXPECT_EQ(g_StepBackDepth, 1);     // pushed and counted even when the clock did not move
        EXPECT_EQ(g_StepLength, c.units);  // the length asked for is given back
        step(-1.0f);
        EXPECT_EQ(g_CurrentTime, 0.0f) << "a step back returns to the exact time it left";
        EXPECT_EQ(WellBlocks(log(RunLog::Well), g_WellCount), before);
    }
}

TEST_F(ForecastTest, StepBackBeyondTheStackChangesNothing)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    useDayUnits();
    for (int i = 0; i < 9; ++i)
        step(10.0f);
    EXPECT_EQ(g_StepBackDepth, kStepBackDepth);
    for (int i = 0; i < 8; ++i)
        step(-1.0f);
    EXPECT_EQ(g_StepBackDepth, 0);
    EXPECT_NEAR(g_CurrentTime, 10.0f, 1e-4);  // the oldest snapshot kept: the start of step 2
    const std::string logs = log(RunLog::Well);
    const float cum = g_ReservoirBlock->cumGas[0];
    step(-1.0f);  // nothing left to undo
    EXPECT_NEAR(g_CurrentTime, 10.0f, 1e-4);
    EXPECT_EQ(g_ReservoirBlock->cumGas[0], cum);
    EXPECT_EQ(log(RunLog::Well), logs);
}

}  // namespace

namespace {

// W1 into A; A and B gather into the delivery node SALES.
std::string TwoGatherProject()
{
    return ProjectText({kSourceAndStart, WithLines(kWellW1, {"LINKTO A"}) + WithLines(kReservoirR1, {"OGIPMMCF 20000"}),
                        R"(GRPLEVEL1
GRPNAME A
RTEMAXGRP 100
LINKTO SALES
GATHER
INITPRSOUT 500
GRPNAME B
RTEMAXGRP 100
LINKTO SALES
GATHER
INITPRSOUT 500
)",
                        WithLines(kDeliveryN2, {"GRPNAME SALES"})});
}

}  // namespace

// A fault that every pass of the solve meets (here a flow loop, A into B into A) is shown once in
// a step of twelve monthly sub-steps, and once again in the next step.
TEST_F(ForecastTest, AFaultOfEveryPassIsShownOncePerStep)
{
    ASSERT_EQ(openText(TwoGatherProject()), 0);
    ASSERT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;
    NodeBlock& level1 = *g_NodeBlocks[1];
    level1.flowToLevel[0] = 1;
    level1.flowToNode[0] = 1;
    level1.flowToLevel[1] = 1;
    level1.flowToNode[1] = 0;
    g_NetworkChanged = 1;
    g_StepUnitDays = MonthStepDays;

    const auto loopBoxes = [this] {
        int count = 0;
        for (const auto& box : ui.boxes())
            count += box.text.rfind("Loop detected", 0) == 0 ? 1 : 0;
        return count;
    };
    step(12.0f * g_StepUnitDays);
    EXPECT_EQ(loopBoxes(), 1);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Error");
    step(g_StepUnitDays);
    EXPECT_EQ(loopBoxes(), 2) << "the next step tells it again";
}

// A pass that finds a flow loop never balances the nodes in it: A and B receive their wells' gas
// and send nothing on. The step is not booked: the clock stays, and the Status window says why.
TEST_F(ForecastTest, AStepWhosePassesFindAFlowLoopIsNotBooked)
{
    ASSERT_EQ(openText(TwoGatherProject()), 0);
    NodeBlock& level1 = *g_NodeBlocks[1];
    level1.flowToLevel[0] = 1;
    level1.flowToNode[0] = 1;
    level1.flowToLevel[1] = 1;
    level1.flowToNode[1] = 0;
    g_NetworkChanged = 1;
    g_StepUnitDays = MonthStepDays;
    const float before = g_CurrentTime;
    ClearStatusMessages();
    step(g_StepUnitDays);
    EXPECT_EQ(g_CurrentTime, before);
    const int count = g_StatusMessages->count;
    ASSERT_GT(count, 0);
    EXPECT_TRUE(std::string(g_StatusMessages->line[count - 1])
                    .ends_with("The step did not run: the network's links make a flow loop"))
        << g_StatusMessages->line[count - 1];
}
