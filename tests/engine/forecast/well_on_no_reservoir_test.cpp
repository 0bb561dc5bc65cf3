// A well on no reservoir (a bare ASGNRES line) whose model needs no completion of its own (curves,
// C and n) still produces at the rate its model gives, but it depletes no reservoir: the
// reservoir's cumulative is its own wells' cumulative alone, and the well log shows the well on
// no reservoir.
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

TEST_F(WellOnNoReservoirTest, ProducesButDepletesNoReservoir)
{
    const struct {
        const char* why;
        const char* model;
    } cases[] = {
        {"C and n", "USECNDATA\nCFACTOR 0.4\nNFACTOR 0.8\n"},
        {"deliverability curves", "DELIVERTAB\nPRSWELLDLV RTEG\n 3500.0 6.0\n 2500.0 4.0\n 600.0 0.0\nUSEDELIVDATA\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(openText(Field(c.model)), 0);
        ASSERT_EQ(g_WellCount, 2);
        ASSERT_EQ(g_WellBlock->completion[1].zone[0], -1) << "W2 is on no reservoir";
        EXPECT_GT(g_WellBlock->gasRate[1], 0.0f) << "its model still gives it a rate";
        EXPECT_NEAR(g_ReservoirBlock->gasRate[0], g_WellBlock->gasRate[0], 1e-6);

        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < 12; ++month)
            step(g_StepUnitDays);
        EXPECT_GT(g_WellBlock->cumGas[1], 0.0f);
        EXPECT_NEAR(g_ReservoirBlock->cumGas[0], g_WellBlock->cumGas[0], 1e-5 * g_WellBlock->cumGas[0])
            << "R1 gives up W1's gas alone";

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
