// Ten years of monthly steps of each example project, headless: the run logs keep their fixed
// rows, the network conserves the wells' gas, the gas produced by the wells is the gas the
// reservoirs lose, limits hold, and a volumetric reservoir follows the gas material balance (p/z
// straight against cumulative).
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/depletion/depletion_fields.h"
#include "tests/engine/network/network_invariants.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr int kMonths = 120;

double SumWellCumulatives()
{
    double sum = 0.0;
    for (int w = 0; w < g_WellCount; ++w)
        sum += g_WellBlock->cumGas[w];
    return sum;
}

double SumReservoirCumulatives()
{
    double sum = 0.0;
    for (int r = 0; r < g_ReservoirCount; ++r)
        sum += g_ReservoirBlock->cumGas[r];
    return sum;
}

// header + blocks x rows of `length`, each row ending in CR LF.
void ExpectFixedRows(const std::string& text, std::size_t header, std::size_t length, std::size_t rows)
{
    ASSERT_EQ(text.size(), header + rows * length);
    for (std::size_t i = 0; i < rows; ++i)
        ASSERT_EQ(text.compare(header + (i + 1) * length - 2, 2, "\r\n"), 0) << "row " << i;
}

class ExampleForecastTest : public ForecastTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExampleForecastTest, TenYearsOfMonthlySteps)
{
    ASSERT_EQ(open(ExampleProject(GetParam())), 0);
    // Automatic development may ask to drill (the recording UI answers Yes, drill them all); any
    // other box is a fault of the example or of the engine.
    auto unexpectedBoxes = [&] {
        std::string shown;
        for (const ShownBox& box : ui.boxes())
            if (box.caption != "Korvane Status")
                shown += box.caption + ": " + box.text + "\n";
        return shown;
    };
    EXPECT_EQ(unexpectedBoxes(), "");
    g_StepUnitDays = MonthStepDays;
    const double wellsAtStart = SumWellCumulatives();
    const double reservoirsAtStart = SumReservoirCumulatives();
    std::vector<double> pressureBefore(g_ReservoirCount);

    for (int month = 1; month <= kMonths; ++month) {
        SCOPED_TRACE(month);
        for (int r = 0; r < g_ReservoirCount; ++r)
            pressureBefore[r] = g_ReservoirBlock->currentPressure[r];
        const double wellsBefore = SumWellCumulatives();
        const double reservoirsBefore = SumReservoirCumulatives();
        step(g_StepUnitDays);

        // The network conserves the wells' gas: what the terminal nodes deliver plus fuel,
        // shrinkage, flare, CO2 removed and gas diverted out of the network.
        double wells = 0.0;
        for (int w = 0; w < g_WellCount; ++w)
            wells += std::fabs(g_WellBlock->gasRate[w]);
        EXPECT_NEAR(NetworkImbalance(g_Network), 0.0, 1e-6 * std::max(1.0, wells));

        // What the wells booked in the step is what left the reservoirs.
        const double produced = SumWellCumulatives() - wellsBefore;
        EXPECT_NEAR(SumReservoirCumulatives() - reservoirsBefore, produced, 1e-3 * std::max(1.0, std::fabs(produced)));
        for (int w = 0; w < g_WellCount; ++w) {
            const float gMax = g_WellBlock->rteMaxWell[w];
            if (gMax >= 0.0f) {
                EXPECT_LE(g_WellBlock->gasRate[w], gMax + 1e-4f) << "well " << w;
            }
            EXPECT_TRUE(std::isfinite(g_WellBlock->gasRate[w]));
        }
        for (int r = 0; r < g_ReservoirCount; ++r) {
            EXPECT_TRUE(std::isfinite(g_ReservoirBlock->currentPressure[r]));
            EXPECT_GE(g_ReservoirBlock->currentPressure[r], 0.0f);
        }
    }
    EXPECT_EQ(unexpectedBoxes(), "");
    EXPECT_NEAR(SumReservoirCumulatives() - reservoirsAtStart, SumWellCumulatives() - wellsAtStart,
                1e-3 * std::max(1.0, SumWellCumulatives() - wellsAtStart));

    // One block of rows for the time-0 solve and one per month, every row at its fixed length.
    const std::size_t blocks = kMonths + 1;
    ExpectFixedRows(log(RunLog::Well), 124, 207, blocks * g_WellCount);
    ExpectFixedRows(log(RunLog::Reservoir), 77, 146, blocks * g_ReservoirCount);
    for (int level = 1; level <= g_LevelCount; ++level)
        if (g_LevelActive[level])
            ExpectFixedRows(log(RunLog::Node, level), 147, 218, blocks * g_NodeCounts[level]);
    int activeLevels = 0;
    while (activeLevels + 1 < kLevelSlots && g_LevelActive[activeLevels + 1])
        ++activeLevels;
    ExpectFixedRows(log(RunLog::Balance), 87, 126, blocks * activeLevels);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleForecastTest, ::testing::Values("minimal.pro", "brackwater_field.pro"));

// A volumetric dry-gas reservoir depletes along the gas material balance: p/z falls on a straight
// line with cumulative production (Havlena and Odeh 1963, with no water influx; any reservoir
// engineering text, e.g. Ahmed, Reservoir Engineering Handbook, ch. 13).
TEST_F(ForecastTest, VolumetricReservoirFollowsTheStraightLineOfPOverZ)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    std::vector<double> cum, pz;
    for (int month = 0; month < 60; ++month) {
        cum.push_back(g_ReservoirBlock->cumGas[0]);
        pz.push_back(ReservoirPz(0));
        step(g_StepUnitDays);
        // The level balance closes: what enters level 1 is what the wells deliver, and the losses
        // are fuel, shrinkage and flare.
        const float* level1 = g_NodeBlocks[1]->levelBalance;
        double wells = 0.0;
        for (int w = 0; w < g_WellCount; ++w)
            wells += g_WellBlock->gasRate[w];
        EXPECT_NEAR(level1[BalanceGasIn], wells, 0.02) << "month " << month;
        EXPECT_NEAR(level1[BalanceTotalLost], level1[BalanceFuel] + level1[BalanceShrinkage] + level1[BalanceFlared],
                    1e-4);
    }
    ASSERT_GT(cum.back(), cum.front() + 1.0) << "the reservoir must have produced";
    const double slope = (pz.back() - pz.front()) / (cum.back() - cum.front());
    EXPECT_LT(slope, 0.0);
    for (std::size_t i = 0; i < cum.size(); ++i)
        EXPECT_NEAR(pz[i], pz.front() + slope * (cum[i] - cum.front()), 0.0025 * pz.front()) << "month " << i;
}

}  // namespace
