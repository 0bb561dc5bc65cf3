// A zero step (Enter with no edit) solves the network again at the same time: what the wells
// give may depend only on the model at that time, so after any month it leaves the wells, the
// reservoirs and their run-log rows as they were. The project's wells are all on the tubing model
// and make condensate; as they deplete, several sit at their loading limit, where a well solved
// dry flows and one solved with its liquids loads up.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/generated_tubing_project.h"
#include "tests/engine/forecast/model_image.h"

#include <string>
#include <vector>

namespace {

constexpr int kMonths = 24;

class ZeroStepResolveTest : public ForecastTest {};

TEST_F(ZeroStepResolveTest, ResolvingAtTheSameTimeLeavesTheWellsAsTheyWere)
{
    ASSERT_EQ(openText(GeneratedTubingProject()), 0);
    g_StepUnitDays = MonthStepDays;
    int shutInSomeMonth = 0;
    for (int month = 1; month <= kMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        step(g_StepUnitDays);
        for (int w = 0; w < g_WellCount; ++w)
            shutInSomeMonth += g_WellBlock->numWells[w] > 0.0f && g_WellBlock->gasRate[w] == 0.0f ? 1 : 0;
        const ModelImage before = ModelImage::Take();
        const std::string wellLog = log(RunLog::Well);
        const std::string reservoirLog = log(RunLog::Reservoir);
        step(0.0f);
        const ModelImage after = ModelImage::Take();
        EXPECT_TRUE(before.sameSection("wells", after));
        EXPECT_TRUE(before.sameSection("reservoirs", after));
        EXPECT_EQ(log(RunLog::Well), wellLog);
        EXPECT_EQ(log(RunLog::Reservoir), reservoirLog);
    }
    EXPECT_GT(shutInSomeMonth, 0) << "some wells stopped flowing, so the comparison tested the loading limit";
}

// A jumper's search starts afresh in every solve, so a re-solve at the same time finds the rate the
// step found, within the solve's tolerance: no node moves by more than it.
TEST_F(ZeroStepResolveTest, ResolvingAJumperProjectMovesNoNodeBeyondTheTolerance)
{
    ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/projects/jumper_between_plant_inlets.pro"), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 1; month <= kMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        step(g_StepUnitDays);
        std::vector<float> before;
        for (int level = 1; level <= 3; ++level)
            for (int n = 0; n < g_NodeCounts[level]; ++n)
                before.push_back(g_NodeBlocks[level]->inletPressure[n]);
        step(0.0f);
        std::size_t i = 0;
        for (int level = 1; level <= 3; ++level)
            for (int n = 0; n < g_NodeCounts[level]; ++n)
                EXPECT_NEAR(g_NodeBlocks[level]->inletPressure[n], before[i++], g_PressureSolveTolerance)
                    << "level " << level << " node " << n;
    }
}

}  // namespace
