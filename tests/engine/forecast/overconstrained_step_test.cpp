// A step whose network cannot be balanced within its limits (the cut-back runs out of gas to cut:
// "overconstrained") is not booked: the clock, the blocks, the run logs and the step-back stack
// stay as they were, and the Status window says the step did not run and why. A long step whose
// later month cannot be solved ends after the months that could, as a step of those months.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/model_image.h"
#include "tests/model/files/project_texts.h"

#include "engine/invariants/step_invariants.h"
#include "model/util/status_messages.h"

#include <string>

namespace {

std::string Well(const std::string& name)
{
    return "WELLNAME " + name
        + "\nASGNRES R1\nLINKTO S\nRTEMAXWELL 10.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
}

// W1 and W2 (10 MMscf/d each) feed the split S; S sends its first outlet through X to the delivery
// D, limited to 8 MMscf/d, and diverts `diverted` (SPLITTAB rows) straight into D by its second
// outlet. A diversion of 19 leaves X 1 to cut, where D must shed 12: no pass can balance it.
std::string SplitIntoDelivery(const std::string& diverted)
{
    return ProjectText({kSourceAndStart, Well("W1"), Well("W2"), kReservoirR1,
                        "GRPLEVEL1\nGRPNAME S\nRTEMAXGRP 100\nLINKTO X\nSPLIT 3 0\nSPLITTAB\nTIME DIVERTEDVOLUME\n"
                            + diverted + "INITPRSOUT 500\n",
                        "GRPLEVEL2\nGRPNAME X\nRTEMAXGRP 100\nLINKTO D\nGATHER\nINITPRSOUT 450\n",
                        "GRPLEVEL3\nGRPNAME D\nRTEMAXGRP 8\nLINKTO\nDELIVERY\nINITPRSOUT 400\n"});
}

constexpr const char* kAlwaysOverconstrained = " 0.0 19.0\n 24.0 19.0\n";
// 2 MMscf/d diverted for the first quarter of a year, 19 from the fourth month on.
constexpr const char* kOverconstrainedFromMonthFour = " 0.0 2.0\n 0.26 2.0\n 0.27 19.0\n 24.0 19.0\n";

struct Outcome {
    ModelImage model;
    std::string logs;
    float time = 0.0f;
    int stepNumber = 0;
    int stepBackDepth = 0;
};

class OverconstrainedStepTest : public ForecastTest {
protected:
    Outcome capture() const
    {
        Outcome o;
        o.model = ModelImage::Take();
        o.logs = log(RunLog::Well) + "|" + log(RunLog::Node, 1) + "|" + log(RunLog::Node, 2) + "|"
            + log(RunLog::Node, 3) + "|" + log(RunLog::Reservoir) + "|" + log(RunLog::Balance);
        o.time = g_CurrentTime;
        o.stepNumber = g_StepNumber;
        o.stepBackDepth = g_StepBackDepth;
        return o;
    }

    static void expectSame(const Outcome& a, const Outcome& b)
    {
        EXPECT_TRUE(a.logs == b.logs) << "the run logs differ";
        EXPECT_EQ(a.time, b.time);
        EXPECT_EQ(a.stepNumber, b.stepNumber);
        EXPECT_EQ(a.stepBackDepth, b.stepBackDepth);
        EXPECT_EQ(a.model.firstDifference(b.model), "");
    }

    // The network as its members report it, node by node: every balance holds.
    static std::string flowFailures()
    {
        InvariantFailures failures;
        CheckFlowInvariants("", failures);
        std::string text;
        for (const InvariantFailure& f : failures)
            text += f.Text() + "\n";
        return text;
    }

    static std::string lastStatusLine()
    {
        const int count = g_StatusMessages->count;
        return count > 0 ? std::string(g_StatusMessages->line[count - 1]) : std::string();
    }
};

// Forward steps of one and of twelve months and a re-solve at the same time: each leaves the
// state as it was and says why.
TEST_F(OverconstrainedStepTest, AStepThatCannotBeBalancedIsNotBooked)
{
    ASSERT_EQ(openText(SplitIntoDelivery(kAlwaysOverconstrained)), 0);
    const struct {
        float months;
        const char* said;
    } cases[] = {
        {1.0f, "The step did not run: the network is overconstrained (increase the maximum rates)"},
        {12.0f, "The step did not run: the network is overconstrained (increase the maximum rates)"},
        {0.0f, "The network was not solved: the network is overconstrained (increase the maximum rates)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.months);
        const Outcome before = capture();
        ClearStatusMessages();
        step(c.months * g_StepUnitDays);
        expectSame(capture(), before);
        EXPECT_TRUE(lastStatusLine().ends_with(c.said)) << lastStatusLine();
    }
    EXPECT_EQ(g_CurrentTime, 0.0f);
    EXPECT_EQ(g_StepBackDepth, 0);
}

// Every refresh of the step's solve meets the overconstrained network again: the Status window
// says it once for the step, naming the node that could not cut back enough.
TEST_F(OverconstrainedStepTest, SaysItOnceAStepNamingTheNode)
{
    ASSERT_EQ(openText(SplitIntoDelivery(kAlwaysOverconstrained)), 0);
    for (int repeat = 0; repeat < 2; ++repeat) {
        SCOPED_TRACE(repeat);
        ClearStatusMessages();
        step(g_StepUnitDays);
        int said = 0;
        std::string line;
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            const std::string text = g_StatusMessages->line[i];
            if (text.find("The network is overconstrained.") != std::string::npos) {
                ++said;
                line = text;
            }
        }
        EXPECT_EQ(said, 1);
        EXPECT_TRUE(line.ends_with("(at X)") || line.ends_with("(at D)")) << line;
    }
}

// An opening solve that cannot balance the network books none of the flows its stopped refresh
// left (X received 19 MMscf/d and sent none on): the blocks stand as the project was read, with
// nothing flowing, and the Status window says the network was not solved and why.
TEST_F(OverconstrainedStepTest, AnOpeningThatCannotBeBalancedLeavesTheProjectAsRead)
{
    ClearStatusMessages();
    ASSERT_EQ(openText(SplitIntoDelivery(kAlwaysOverconstrained)), 0);
    for (int w = 0; w < g_WellCount; ++w)
        EXPECT_EQ(g_WellBlock->gasRate[w], 0.0f) << w;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(g_NodeBlocks[level]->inletRate[0], 0.0f);
        EXPECT_EQ(g_NodeBlocks[level]->outletRate[0], 0.0f);
    }
    bool said = false;
    for (int i = 0; i < g_StatusMessages->count; ++i)
        said = said
            || std::string(g_StatusMessages->line[i])
                   .ends_with("The network was not solved: the network is overconstrained (increase the maximum "
                              "rates)");
    EXPECT_TRUE(said);
}

// The fourth month of a twelve-month step cannot be balanced: the step ends after three months,
// leaving what a three-month step leaves, and is undone as that step is.
TEST_F(OverconstrainedStepTest, ALongStepEndsAfterTheMonthsThatCouldBeSolved)
{
    ASSERT_EQ(openText(SplitIntoDelivery(kOverconstrainedFromMonthFour)), 0);
    const Outcome start = capture();
    step(3 * g_StepUnitDays);
    const Outcome threeMonths = capture();
    EXPECT_GT(g_CurrentTime, 3 * 28.0f);
    EXPECT_LE(g_NodeBlocks[3]->inletRate[0], 8.0f + 1e-3f) << "D within its limit while it can be balanced";

    ASSERT_EQ(openText(SplitIntoDelivery(kOverconstrainedFromMonthFour)), 0);
    expectSame(capture(), start);
    ClearStatusMessages();
    step(12 * g_StepUnitDays);
    expectSame(capture(), threeMonths);
    EXPECT_EQ(flowFailures(), "") << "the nodes report the three months, not the refused fourth";
    EXPECT_TRUE(lastStatusLine().ends_with("The step stopped after 3 of 12 months: the network is overconstrained "
                                           "(increase the maximum rates)"))
        << lastStatusLine();

    step(-g_StepUnitDays);
    EXPECT_NEAR(g_ToolbarStep, 3 * g_StepUnitDays, 1e-3);
    const Outcome undone = capture();
    EXPECT_TRUE(undone.logs == start.logs);
    EXPECT_EQ(undone.time, start.time);
}

// A month that cannot be balanced after three that could: the network's nodes report the state
// the step started from, the second outlet of S its 2 MMscf/d, not the 19 the refused passes tried,
// and the next step from there meets the same refusal.
TEST_F(OverconstrainedStepTest, ARefusedStepLeavesTheNetworkReportingTheStateBefore)
{
    ASSERT_EQ(openText(SplitIntoDelivery(kOverconstrainedFromMonthFour)), 0);
    step(3 * g_StepUnitDays);
    const Outcome threeMonths = capture();
    ASSERT_EQ(flowFailures(), "");
    for (int repeat = 0; repeat < 2; ++repeat) {
        SCOPED_TRACE(repeat);
        step(g_StepUnitDays);
        expectSame(capture(), threeMonths);
        EXPECT_EQ(flowFailures(), "");
    }
}

}  // namespace
