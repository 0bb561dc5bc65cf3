// The live rate chart's rows: each step's row holds the rates the step booked, the ones its run
// log rows hold, for wells, nodes and reservoirs alike (a reservoir's rate is summed from its
// wells only when the step is booked).
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/forecast/result_rows.h"
#include "model/store/capacities.h"
#include "model/util/numeric.h"

#include <fstream>
#include <sstream>

namespace {

class ResultRowsTest : public ForecastTest {
protected:
    // Only well `well` charted: series 0 is its gas rate.
    static void chartOneWell(int well)
    {
        for (int w = 0; w < g_WellCount; ++w)
            g_WellBlock->grphData[w] = w == well ? 1 : 0;
        for (int level = 1; level <= g_LevelCount; ++level)
            for (int n = 0; n < g_NodeCounts[level]; ++n)
                g_NodeBlocks[level]->grphNode[n] = 0;
        for (int r = 0; r < g_ReservoirCount; ++r)
            g_ReservoirBlock->grphRes[r] = 0;
    }

    // The example with its start date replaced.
    int openExampleStartingOn(const std::string& date)
    {
        std::ifstream in(ExampleProject("brackwater_field.pro"));
        std::stringstream text;
        text << in.rdbuf();
        std::string project = text.str();
        const std::string key = "DATESTART 01/01/2025";
        const std::size_t at = project.find(key);
        EXPECT_NE(at, std::string::npos);
        project.replace(at, key.size(), "DATESTART " + date);
        return openText(project);
    }
};

TEST_F(ResultRowsTest, EachStepsRowHoldsTheRatesTheStepBooked)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    ASSERT_GT(g_ReservoirCount, 0);
    ASSERT_GT(g_WellCount, 0);
    // One well and every reservoir charted, in the order the rows fill their series.
    for (int w = 0; w < g_WellCount; ++w)
        g_WellBlock->grphData[w] = w == 0 ? 1 : 0;
    for (int level = 1; level <= g_LevelCount; ++level)
        for (int n = 0; n < g_NodeCounts[level]; ++n)
            g_NodeBlocks[level]->grphNode[n] = 0;
    const int reservoirs = std::min(g_ReservoirCount, kResultSeriesCount - 1);
    for (int r = 0; r < g_ReservoirCount; ++r)
        g_ReservoirBlock->grphRes[r] = r < reservoirs ? 1 : 0;

    g_StepUnitDays = MonthStepDays;
    int changed = 0;
    for (int month = 1; month <= 12; ++month) {
        step(g_StepUnitDays);
        const int row = g_ResultRowCount - 1;
        ASSERT_GE(row, 0);
        EXPECT_FLOAT_EQ(g_ResultSeries[0]->gasRate[row], g_WellBlock->gasRate[0]) << "month " << month;
        for (int r = 0; r < reservoirs; ++r) {
            EXPECT_FLOAT_EQ(g_ResultSeries[1 + r]->gasRate[row], g_ReservoirBlock->gasRate[r])
                << "reservoir " << r << ", month " << month;
            if (row > 0 && g_ResultSeries[1 + r]->gasRate[row] != g_ResultSeries[1 + r]->gasRate[row - 1])
                ++changed;
        }
    }
    EXPECT_GT(changed, 0) << "the reservoirs' rates never moved, so the rows could not lag";
}

}  // namespace

namespace {

// A re-solve at the time of the last row (a grid edit, say) leaves the chart showing the state the
// model, the lists and the logs now hold, not the one before the edit; stepping on adds rows after it.
TEST_F(ResultRowsTest, AReSolveReplacesTheRowOfItsTime)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    chartOneWell(0);
    for (int month = 1; month <= 12; ++month)
        step(g_StepUnitDays);
    ASSERT_EQ(g_ResultRowCount, 12);
    const float before = g_ResultSeries[0]->gasRate[11];
    ASSERT_GT(before, 1.0f);
    const float timeOfRow = g_ResultRowSteps->days[11];

    g_WellBlock->rteMaxWell[0] = before / 2.0f;
    step(0.0f);
    ASSERT_NEAR(g_WellBlock->gasRate[0], before / 2.0f, 0.01f) << "the edit must move the well's rate";
    EXPECT_EQ(g_ResultRowCount, 12) << "a re-solve adds no row";
    EXPECT_EQ(g_ResultRowSteps->days[11], timeOfRow);
    EXPECT_FLOAT_EQ(g_ResultSeries[0]->gasRate[11], g_WellBlock->gasRate[0]);

    const float replaced = g_ResultSeries[0]->gasRate[11];
    step(g_StepUnitDays);
    EXPECT_EQ(g_ResultRowCount, 13);
    EXPECT_EQ(g_ResultSeries[0]->gasRate[11], replaced);
    EXPECT_FLOAT_EQ(g_ResultSeries[0]->gasRate[12], g_WellBlock->gasRate[0]);

    // Stepped back to month 12, the row of month 12 stays and a re-solve there replaces it again.
    step(-g_StepUnitDays);
    EXPECT_EQ(g_ResultRowCount, 12);
    g_WellBlock->rteMaxWell[0] = before / 4.0f;
    step(0.0f);
    EXPECT_EQ(g_ResultRowCount, 12);
    EXPECT_FLOAT_EQ(g_ResultSeries[0]->gasRate[11], g_WellBlock->gasRate[0]);
    EXPECT_NEAR(g_ResultSeries[0]->gasRate[11], before / 4.0f, 0.01f);
}

// Monthly steps from the middle of a month: the first step runs to the month's end, and later ones
// fall between whole units of 30.42 days, two of them now and then on one rounded unit. Each step
// keeps its own row, at its own time, with the rates it booked.
TEST_F(ResultRowsTest, EveryStepOfAProjectStartingMidMonthHasItsRow)
{
    ASSERT_EQ(openExampleStartingOn("01/15/2025"), 0);
    chartOneWell(0);
    constexpr int kSteps = 36;
    for (int month = 1; month <= kSteps; ++month) {
        step(g_StepUnitDays);
        ASSERT_EQ(g_ResultRowCount, month);
        EXPECT_EQ(g_ResultRowSteps->days[month - 1], g_CurrentTime);
        EXPECT_FLOAT_EQ(g_ResultSeries[0]->gasRate[month - 1], g_WellBlock->gasRate[0]) << "month " << month;
    }
    int sharedUnits = 0;  // steps whose times round to the unit of the step before
    for (int row = 1; row < kSteps; ++row) {
        EXPECT_GT(g_ResultRowSteps->days[row], g_ResultRowSteps->days[row - 1]);
        if (RoundHalfUp(g_ResultRowSteps->days[row] / g_StepUnitDays)
            == RoundHalfUp(g_ResultRowSteps->days[row - 1] / g_StepUnitDays))
            ++sharedUnits;
    }
    EXPECT_GT(sharedUnits, 0) << "no two steps fell on one unit: the start date shows nothing";
}

}  // namespace
