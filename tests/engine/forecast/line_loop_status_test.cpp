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

// A loop whose lines cannot start at one pressure stands at the lowest pressure they give, and the
// line-loop node shows that pressure: its sources, and a jumper at it, read the loop's pressure
// there. The node showed instead the inlet pressure the failed solve last tried (medium seed 92's
// L03N006 at 560.7 psia over lines at 357.7 and 783.7, its jumper held against 396.4 psia on the
// other side), and as the trials went, a zero step and a tighter tolerance landed the node 100 psi
// away. Here the example's first line is read from a performance table alone (300 to 400 psia for
// what it carries, whatever stands below it) and its second starts above the 600 psia it delivers
// at: the loop node stood 20 psi above its lines' lowest pressure. Each month, and a zero step
// after it, leave the node at that pressure.
TEST_F(LineLoopStatusTest, ALoopThatCannotBalanceShowsItsPressureAtTheLoopNode)
{
    constexpr int kLoopLevel = 2, kLoopNode = 0;  // LL
    constexpr int kLineLevel = 3;                 // P1 and P2
    constexpr float kBalancePsi = 0.01f;          // the loop solver's own tolerance
    std::ifstream in(std::string(KORVANE_TEST_DATA) + "/projects/line_loop_network.pro");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::size_t p1 = text.find("INITPRSOUT 600", text.find("GRPNAME P1"));
    text.insert(text.find('\n', p1) + 1,
                "PRSOUT 600\nPERFORMANCETAB\nINLETPRS RTEG\n 300.0 10.0\n 350.0 40.0\n 400.0 80.0\n");
    ClearStatusMessages();
    ASSERT_EQ(openText(text), 0);
    g_StepUnitDays = MonthStepDays;
    const NodeBlock& loop = *g_NodeBlocks[kLoopLevel];
    const NodeBlock& lines = *g_NodeBlocks[kLineLevel];
    int failed = 0;
    for (int month = 1; month <= 6; ++month) {
        for (const float days : {g_StepUnitDays, 0.0f}) {
            SCOPED_TRACE("month " + std::to_string(month) + (days == 0.0f ? ", zero step" : ""));
            ClearStatusMessages();
            step(days);
            failed += UnbalancedLinesFrom(0).empty() ? 0 : 1;
            const float lowest = std::min(lines.inletPressure[0], lines.inletPressure[1]);
            EXPECT_NEAR(loop.inletPressure[kLoopNode], lowest, kBalancePsi);
        }
    }
    EXPECT_GT(failed, 0) << "some month could not balance, so the failure was tested";
}
