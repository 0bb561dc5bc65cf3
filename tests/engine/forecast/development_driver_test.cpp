// The driver around automatic development: the question, the three answers, the re-solve at the
// same time and the rest of the step resumed as one step, one snapshot for it all.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/history/history_records.h"

namespace {

// W1 alone cannot meet the contract's 8 MMscf/d (demand from 0.1 years on); W2 (no wells yet) is
// the one entry of the queue.
std::string ContractProject() { return std::string(KORVANE_TEST_DATA) + "/projects/contract_drilling.pro"; }

class DevelopmentDriverTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        ASSERT_EQ(open(ContractProject()), 0);
        ASSERT_EQ(g_AutoDevelop, 1);
        ASSERT_EQ(g_DevelopQueue.entryCount, 1);
        ASSERT_EQ(g_WellBlock->numWells[1], 0.0f);
        ASSERT_GT(g_WellBlock->gasRate[0], 1.0f) << "W1 produces";
        ASSERT_LT(g_WellBlock->gasRate[0], 8.0f) << "but not the contract";
        useDayUnits();
        ui.clearRecord();
    }
};

struct AnswerCase {
    int answer;
    float wellsOnW2;  // W2's multiplier after the step
    int entriesUsed;  // g_DevelopQueue.nextEntry
    const char* why;
};

TEST_F(DevelopmentDriverTest, EachAnswerToTheDrillingQuestion)
{
    const AnswerCase cases[] = {
        {AnswerYes, 1.0f, 1, "yes drills the entry and every later one without asking"},
        {AnswerNo, 1.0f, 1, "no drills this entry and keeps asking"},
        {AnswerCancel, 0.0f, 1, "cancel closes the queue for the rest of the run"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(open(ContractProject()), 0);
        useDayUnits();
        ui.clearRecord();
        ui.queueAnswer(c.answer);
        step(60.0f);  // the demand rises to 8 within the step
        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].caption, "Korvane Status");
        EXPECT_NE(ui.boxes()[0].text.find("Korvane needs to turn on >>>W2<<< in this time step"), std::string::npos);
        EXPECT_EQ(g_WellBlock->numWells[1], c.wellsOnW2);
        EXPECT_EQ(g_DevelopQueue.nextEntry, c.entriesUsed);
        EXPECT_EQ(g_DrillAll, c.answer == AnswerYes ? 1 : 0);
        // Drilling stops the clock for a re-solve; the rest of the step then runs, so the step
        // always ends where it was asked to.
        EXPECT_NEAR(g_CurrentTime, 60.0f, 1e-3);
        EXPECT_EQ(g_StepBackDepth, 1) << "one snapshot for the whole step";
        step(-1.0f);
        EXPECT_EQ(g_CurrentTime, 0.0f);
        EXPECT_EQ(g_WellBlock->numWells[1], 0.0f) << "the drilled well is undone with its step";
        EXPECT_EQ(g_DevelopQueue.nextEntry, 0) << "and the queue gives the entry again";
    }
}

TEST_F(DevelopmentDriverTest, DrillingIsRecordedInTheHistory)
{
    const int before = g_HistoryCount;
    ui.queueAnswer(AnswerNo);
    step(60.0f);
    ASSERT_EQ(g_HistoryCount, before + 1);
    EXPECT_EQ(std::string(g_HistoryRecords->record[before]).rfind("WELL  2  WL#    1.0 ;W2", 0), 0u)
        << g_HistoryRecords->record[before];
}

TEST_F(DevelopmentDriverTest, ReplayedHistoryDoesNotDrill)
{
    g_ReadingHistoryRecord = 1;
    step(60.0f);
    g_ReadingHistoryRecord = 0;
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(g_WellBlock->numWells[1], 0.0f);
}

}  // namespace
