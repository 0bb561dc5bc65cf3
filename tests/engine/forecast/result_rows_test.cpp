// The live rate chart's rows: each step's row holds the rates the step booked, the ones its run
// log rows hold, for wells, nodes and reservoirs alike (a reservoir's rate is summed from its
// wells only when the step is booked).
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/forecast/result_rows.h"
#include "model/store/capacities.h"

namespace {

class ResultRowsTest : public ForecastTest {};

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
