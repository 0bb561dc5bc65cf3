// Traverses that write to the hydraulics library's error report are told of in the Status window:
// one line after each step, with how many there were and where their detail is, and none when
// every traverse ran cleanly.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "engine/bridge/reuse_switch.h"
#include "engine/bridge/traverse_problems.h"
#include "engine/forecast/well_rate_pass.h"
#include "model/util/status_messages.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The minimal project with its well on a tubing model using `correlation`.
std::string TubingProject(int correlation)
{
    std::ifstream in(ExampleProject("minimal.pro"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string deliverability = "USEDELIVDATA\r\n";
    const std::size_t at = text.find(deliverability);
    EXPECT_NE(at, std::string::npos);
    text.replace(at, deliverability.size(), CrLf(TubingModel(correlation)));
    return text;
}

std::string StatusLines()
{
    std::string lines;
    for (int i = 0; i < g_StatusMessages->count; ++i)
        lines += std::string(g_StatusMessages->line[i]) + "\n";
    return lines;
}

int LinesHolding(const std::string& part)
{
    int count = 0;
    for (int i = 0; i < g_StatusMessages->count; ++i)
        count += std::string(g_StatusMessages->line[i]).find(part) != std::string::npos ? 1 : 0;
    return count;
}

class ReportedTraversesTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        // The report is written where the program writes it, whatever the test run asks of it.
        if (const char* named = std::getenv("TAVIK_ERROR_REPORT"))
            m_reportName = named;
        unsetenv("TAVIK_ERROR_REPORT");
    }
    void TearDown() override
    {
        if (m_reportName)
            setenv("TAVIK_ERROR_REPORT", m_reportName->c_str(), 1);
        ForecastTest::TearDown();
    }

private:
    std::optional<std::string> m_reportName;
};

}  // namespace

// Method 0 is no correlation the library holds: every traverse of the well says so in the report,
// and the month says how many did (the library then refuses the well's traverses as failures, so
// the months after may run none). A project read gives no well method 0 (the read gives it the
// default), so the well is given it after the read.
TEST_F(ReportedTraversesTest, EachStepSaysHowManyTraversesReportedAndWhere)
{
    ASSERT_EQ(openText(TubingProject(12)), 0);
    g_WellBlock->completion[0].tbg2pMethod = 0;
    ClearStatusMessages();
    g_StepUnitDays = MonthStepDays;
    step(3 * g_StepUnitDays);
    const std::string where = ": see tavik_errors.txt in the working directory";
    EXPECT_GE(LinesHolding("did not converge or met a problem in this step" + where), 1) << StatusLines();
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "tavik_errors.txt"));
    for (int i = 0; i < g_StatusMessages->count; ++i) {
        const int count = std::atoi(g_StatusMessages->line[i] + 13);  // after "MM/DD/YYYY : "
        EXPECT_GT(count, 0) << g_StatusMessages->line[i];
    }
    EXPECT_EQ(TakeReportedTraverseCount(), 0);  // each line took its count
}

// The count in a step's line: the number at the start of the line that tells of the traverses.
int CountSaid()
{
    for (int i = 0; i < g_StatusMessages->count; ++i) {
        const std::string line = g_StatusMessages->line[i];
        if (line.find("did not converge or met a problem") != std::string::npos)
            return std::atoi(line.c_str() + 13);  // after "MM/DD/YYYY : "
    }
    return 0;
}

// The step's solve tries its well at the node pressures of several passes before it settles, and
// every traverse of the method-0 well writes to the report. The line counts the traverses of the
// solve that is booked: those its last pass takes, as one more pass at the booked state takes
// them again, each once. Kept answers change nothing: with every traverse run afresh the count is
// the same, where counting the runs told of every trial pass's traverses and of each repeat.
TEST_F(ReportedTraversesTest, TheCountIsOfTheBookedSolveAlone)
{
    int said[2] = {0, 0};
    for (const bool kept : {true, false}) {
        SetKeptAnswersUsed(kept);
        ASSERT_EQ(openText(TubingProject(12)), 0);
        g_WellBlock->completion[0].tbg2pMethod = 0;
        ClearStatusMessages();
        g_StepUnitDays = MonthStepDays;
        step(g_StepUnitDays);
        said[kept ? 0 : 1] = CountSaid();
        ASSERT_GT(said[kept ? 0 : 1], 0) << StatusLines();
        // One more pass at the booked state, outside any step: every traverse runs.
        CalcWellRates();
        EXPECT_EQ(TakeReportedTraverseCount(), said[kept ? 0 : 1]) << (kept ? "kept answers" : "afresh");
    }
    SetKeptAnswersUsed(true);
    EXPECT_EQ(said[0], said[1]);
}

TEST_F(ReportedTraversesTest, CleanTraversesSayNothing)
{
    ASSERT_EQ(openText(TubingProject(1)), 0);
    ClearStatusMessages();
    g_StepUnitDays = MonthStepDays;
    step(3 * g_StepUnitDays);
    EXPECT_EQ(LinesHolding("did not converge or met a problem"), 0) << StatusLines();
}
