// Traverses that write to the hydraulics library's error report are told of in the Status window:
// one line after each step, with how many there were and where their detail is, and none when
// every traverse ran cleanly.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "engine/bridge/traverse_problems.h"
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

TEST_F(ReportedTraversesTest, CleanTraversesSayNothing)
{
    ASSERT_EQ(openText(TubingProject(1)), 0);
    ClearStatusMessages();
    g_StepUnitDays = MonthStepDays;
    step(3 * g_StepUnitDays);
    EXPECT_EQ(LinesHolding("did not converge or met a problem"), 0) << StatusLines();
}
