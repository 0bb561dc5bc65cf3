// The Status window tells a user that a line loop could not be balanced only when it could not:
// the example's loop LL1 balances on open and at every month of a ten-year forecast, so no such
// line may be posted.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/util/status_messages.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kMonths = 120;
constexpr const char* kUnbalanced = "could not be balanced";

// The lines of the Status window from `first` on that say a loop could not be balanced.
std::string UnbalancedLinesFrom(int first)
{
    std::string found;
    for (int i = first; i < g_StatusMessages->count; ++i)
        if (std::string(g_StatusMessages->line[i]).find(kUnbalanced) != std::string::npos)
            found += std::string(g_StatusMessages->line[i]) + "\n";
    return found;
}

class LineLoopStatusTest : public ForecastTest {};

}  // namespace

TEST_F(LineLoopStatusTest, TheExampleLoopBalancesOnOpenAndForTenYears)
{
    ClearStatusMessages();
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    EXPECT_EQ(UnbalancedLinesFrom(0), "") << "on open";
    g_StepUnitDays = MonthStepDays;
    for (int month = 1; month <= kMonths; ++month) {
        // The ring drops its oldest lines when full: look at each month's own lines.
        ClearStatusMessages();
        step(g_StepUnitDays);
        EXPECT_EQ(UnbalancedLinesFrom(0), "") << "month " << month;
    }
}

// A loop one of whose lines has no units (0 lines in parallel: it drops nothing) balances only
// where the other line carries next to nothing. Where it cannot, the loop node stands at the
// pressure its lines give, the bypass's, never at 1 psi, so the well feeding it sees a real back
// pressure; and a month that fails says so once.
TEST_F(LineLoopStatusTest, ALoopThatCannotBalanceKeepsItsLinesPressureAndSaysSoEachStep)
{
    std::ifstream in(std::string(KORVANE_TEST_DATA) + "/projects/line_loop_network.pro");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The second line without units, and both lines on their downstream node's pressure.
    const std::size_t data = text.find("PIPEDATA", text.find("GRPNAME P2"));
    const std::size_t units = text.rfind("1.0", text.find('\n', data));
    text.replace(units, 3, "0.0");
    for (std::size_t at; (at = text.find("INITPRSOUT 600")) != std::string::npos;)
        text.replace(at, 14, "USEDNSTRMPRS");
    ClearStatusMessages();
    ASSERT_EQ(openText(text), 0);
    g_StepUnitDays = MonthStepDays;
    const NodeBlock& loopLevel = *g_NodeBlocks[2];
    const NodeBlock& reconvergence = *g_NodeBlocks[4];
    int failed = 0;
    for (int month = 1; month <= 24; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        ClearStatusMessages();
        step(g_StepUnitDays);
        EXPECT_GE(loopLevel.inletPressure[0], reconvergence.inletPressure[0] - g_PressureSolveTolerance);
        const std::string said = UnbalancedLinesFrom(0);
        const auto lines = std::count(said.begin(), said.end(), '\n');
        EXPECT_LE(lines, 1) << said;
        failed += static_cast<int>(lines);
    }
    EXPECT_GT(failed, 0) << "some month could not balance, so the failure was tested";
}
