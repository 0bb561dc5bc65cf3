// A well on no reservoir (a bare ASGNRES line, a name the read refused, an index past the
// project's reservoirs) produces nothing, whatever its model: no reservoir's pressure stands in for
// one it does not have, so no gas comes from nowhere. The reservoir's cumulative is its own wells'
// cumulative, and the well log shows the well on no reservoir.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include <sstream>
#include <vector>

namespace {

constexpr int kReservoirColumn = 6;  // "Rsv" in the well log's columns

// W1 is on R1 (reservoir 0); W2 is on none, with the model `model`.
std::string Field(const char* model)
{
    return ProjectText({kSourceAndStart, kWellW1,
                        std::string("WELLNAME W2\nASGNRES\nLINKTO N1\nRTEMAXWELL 3.0\nPSEP 500.0\n") + model,
                        kReservoirR1, kGatherN1, kDeliveryN2});
}

// The tab-separated column `column` of a log row, without its padding.
std::string Column(const std::string& row, int column)
{
    std::istringstream in(row);
    std::string field;
    for (int k = 0; k <= column; ++k)
        std::getline(in, field, '\t');
    return field.substr(field.find_first_not_of(' '));
}

class WellOnNoReservoirTest : public ForecastTest {};

TEST_F(WellOnNoReservoirTest, ProducesNothing)
{
    const struct {
        const char* why;
        const char* model;
        int reservoir;  // W2's reservoir after the read; kNoReservoir as the read leaves it
    } cases[] = {
        {"C and n", "USECNDATA\nCFACTOR 0.4\nNFACTOR 0.8\n", kNoReservoir},
        {"deliverability curves", "DELIVERTAB\nPRSWELLDLV RTEG\n 3500.0 6.0\n 2500.0 4.0\n 600.0 0.0\nUSEDELIVDATA\n",
         kNoReservoir},
        // An imported well whose reservoir index lies past the reservoirs the project holds.
        {"reservoir past the project's", "USECNDATA\nCFACTOR 0.4\nNFACTOR 0.8\n", kMaxReservoirs + 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(openText(Field(c.model)), 0);
        ASSERT_EQ(g_WellCount, 2);
        ASSERT_EQ(g_WellBlock->completion[1].zone[0], -1) << "W2 is on no reservoir";
        g_WellBlock->firstReservoir[1] = c.reservoir;
        g_StepUnitDays = MonthStepDays;
        step(g_StepUnitDays);
        EXPECT_EQ(g_WellBlock->gasRate[1], 0.0f) << "W2 has no reservoir to produce from";
        EXPECT_EQ(g_WellBlock->oilRate[1], 0.0f);
        EXPECT_EQ(g_WellBlock->waterRate[1], 0.0f);
        EXPECT_GT(g_WellBlock->gasRate[0], 0.0f) << "W1 produces from R1";

        for (int month = 1; month < 12; ++month)
            step(g_StepUnitDays);
        EXPECT_EQ(g_WellBlock->cumGas[1], 0.0f);
        EXPECT_NEAR(g_ReservoirBlock->cumGas[0], g_WellBlock->cumGas[0], 1e-5 * g_WellBlock->cumGas[0])
            << "R1 gives up W1's gas alone";
        // What the delivery received is what R1 gave up: no gas from nowhere.
        EXPECT_NEAR(g_NodeBlocks[2]->cumGas[0], g_ReservoirBlock->cumGas[0], 1e-4 * g_ReservoirBlock->cumGas[0]);

        // The last block of the well log: W1 on reservoir 1 (counted from 1), W2 on none (0).
        const std::string wells = log(RunLog::Well);
        ASSERT_GE(wells.size(), kWellHeader + 2 * kWellRow);
        const std::size_t last = wells.size() - 2 * kWellRow;
        EXPECT_EQ(Column(wells.substr(last, kWellRow), kReservoirColumn), "1");
        EXPECT_EQ(Column(wells.substr(last + kWellRow, kWellRow), kReservoirColumn), "0");
        CloseRunLogs();
    }
}

}  // namespace
