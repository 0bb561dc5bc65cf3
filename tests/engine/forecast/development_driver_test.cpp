// The driver around automatic development: the question, the three answers, the re-solve at the
// same time and the rest of the step resumed as one step, one snapshot for it all.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/forecast/run_forecast.h"
#include "engine/invariants/step_invariants.h"

#include "model/commands/restart_file.h"
#include "model/files/project_writer.h"
#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/store/object_lookup.h"
#include "model/util/status_messages.h"

#include <fstream>
#include <iterator>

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
    ASSERT_EQ(g_HistoryCount, before + 2);
    EXPECT_EQ(std::string(g_HistoryRecords->record[before]).rfind("WELL  2  WL#    1.0 ;W2", 0), 0u)
        << g_HistoryRecords->record[before];
    // The queue's position after it, with the answer ("no": keep asking), for a replay to go on from.
    EXPECT_EQ(std::string(g_HistoryRecords->record[before + 1]), "DEVQUEUE 1 0");
}

TEST_F(DevelopmentDriverTest, ReplayedHistoryDoesNotDrill)
{
    g_ReadingHistoryRecord = 1;
    step(60.0f);
    g_ReadingHistoryRecord = 0;
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(g_WellBlock->numWells[1], 0.0f);
}

// The maximum the file gives node `name` in `text`: the number on its RTEMAXGRP line.
float SavedMaximum(const std::string& text, const std::string& name)
{
    std::size_t node = text.find("GRPNAME");
    while (node != std::string::npos
           && text.substr(text.find_first_not_of(" \t", node + 7), name.size() + 2) != name + "\r\n")
        node = text.find("GRPNAME", node + 1);
    const std::size_t line = node == std::string::npos ? node : text.find("RTEMAXGRP", node);
    if (node == std::string::npos || line == std::string::npos)
        return -1.0f;
    return std::stof(text.substr(text.find_first_of("0123456789", line)));
}

// A contract node whose maximum lies below the demand runs with the demand as its maximum, from
// the opening on: the save wrote the raised maximum, so the user's own limit was lost from the
// file. A save writes the user's limit whatever the run raised it to; a restart file, which goes
// on with the run, writes the raised one; a maximum typed by hand is the user's own again.
using ContractMaximumTest = ForecastTest;

TEST_F(ContractMaximumTest, ASaveWritesTheUsersMaximumAndARestartTheRaisedOne)
{
    std::ifstream in(ContractProject(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string own = "GRPNAME N2\nRTEMAXGRP 100\n";
    ASSERT_NE(text.find(own), std::string::npos);
    text.replace(text.find(own), own.size(), "GRPNAME N2\nRTEMAXGRP 2.5\n");
    ASSERT_EQ(openText(text), 0);
    const ObjectRef n2 = LookupObject("N2", ObjectNode);
    ASSERT_EQ(n2.kind, ObjectNode);
    float& maximum = g_NodeBlocks[n2.level]->maximum[n2.index];
    EXPECT_EQ(maximum, 3.0f) << "the opening's demand";
    EXPECT_EQ(SavedMaximum(ComposeProjectText(), "N2"), 2.5f);
    EXPECT_EQ(SavedMaximum(ComposeRestartProjectText(), "N2"), 3.0f);
    EXPECT_EQ(SavedMaximum(ComposeProjectText(), "N2"), 2.5f) << "the restart file leaves the run as it was";

    useDayUnits();
    ui.queueAnswer(AnswerCancel);
    step(60.0f);
    EXPECT_GT(maximum, 3.0f) << "the demand raised further";
    EXPECT_EQ(SavedMaximum(ComposeProjectText(), "N2"), 2.5f);

    ASSERT_TRUE(SetNodeValueAndRecord(n2.level, n2.index, NodeColumnMaximum, n2.index, 9.0f));
    EXPECT_EQ(SavedMaximum(ComposeProjectText(), "N2"), 9.0f);
}

// Once the run has used up its drilling queue (the entry drilled, or the queue closed by the
// answer), the demand raises the contract node's maximum no more, however it climbs. The restart
// file goes on with the maximum the run had: its own opening must not raise it to the demand of
// the new start date.
TEST_F(ContractMaximumTest, ARestartAfterTheQueueIsUsedUpKeepsTheRunsMaximum)
{
    std::ifstream in(ContractProject(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string own = "GRPNAME N2\nRTEMAXGRP 100\n";
    const std::string flat = " 10.0 8.0\n";
    ASSERT_NE(text.find(own), std::string::npos);
    ASSERT_NE(text.find(flat), std::string::npos);
    text.replace(text.find(own), own.size(), "GRPNAME N2\nRTEMAXGRP 2.5\n");  // below every demand
    text.replace(text.find(flat), flat.size(), " 1.0 17.0\n");                // climbing on to 17
    for (const int answer : {AnswerYes, AnswerCancel}) {
        SCOPED_TRACE(answer == AnswerYes ? "the entry drilled" : "the queue closed");
        ASSERT_EQ(openText(text), 0);
        useDayUnits();
        ui.queueAnswer(answer);
        step(60.0f);
        ASSERT_EQ(g_DevelopQueue.nextEntry, g_DevelopQueue.entryCount);
        step(60.0f);
        const ObjectRef n2 = LookupObject("N2", ObjectNode);
        ASSERT_EQ(n2.kind, ObjectNode);
        const float runMaximum = g_NodeBlocks[n2.level]->maximum[n2.index];
        // Raised to the demand until the shortfall asked for W2, and not since: the demand is
        // above 10 at 120 days.
        ASSERT_GT(runMaximum, 3.0f);
        ASSERT_LT(runMaximum, 10.0f);

        ASSERT_EQ(openText(ComposeRestartProjectText()), 0);
        const ObjectRef reopened = LookupObject("N2", ObjectNode);
        ASSERT_EQ(reopened.kind, ObjectNode);
        EXPECT_EQ(g_NodeBlocks[reopened.level]->maximum[reopened.index], runMaximum);
    }
}

// W2, the queue's entry, sends all its gas by the split S straight into the contract node N3,
// past X, where nothing can be cut: with W2 drilled N3 receives 10 MMscf/d that no cut brings
// within its 8, and the re-solve is overconstrained. W1 alone (5 MMscf/d) solves.
constexpr const char* kDrillingOverconstrains = R"(SOURCE Korvane
DATESTART 01/01/2024

WELLNAME W1
ASGNRES R1
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
USECNDATA
CFACTOR 0.5
NFACTOR 0.8

WELLNAME W2
ASGNRES R1
LINKTO S
RTEMAXWELL 10.0
PSEP 500.0
NUMWELLS 0.00
USECNDATA
CFACTOR 0.5
NFACTOR 0.8

RESNAME R1
PRSRES 3000
OGIPMMCF 50000
TEMRES 200
SPGGAS 0.65
YIELD 10
OGIPONLY

GRPLEVEL1
GRPNAME N1
RTEMAXGRP 100
LINKTO N3
GATHER
INITPRSOUT 500

GRPNAME S
RTEMAXGRP 100
LINKTO X
SPLIT 3 0
SPLITTAB
TIME DIVERTEDVOLUME
 0.0 19.0
 24.0 19.0
INITPRSOUT 500

GRPLEVEL2
GRPNAME X
RTEMAXGRP 100
LINKTO N3
GATHER
INITPRSOUT 450

GRPLEVEL3
GRPNAME N3
RTEMAXGRP 8
LINKTO
DELIVERY
INITPRSOUT 400

AUTODRILL N3
DRILLINGORDER W2
DEMANDTAB
ELAPSEDYEARS	GASDEMANDMMSCFPD
 0.0 3.0
 0.1 8.0
 10.0 8.0

END
)";

// What a refused solve after a drilling leaves: the state solved before it, W1 flowing and W2 not
// drilled, no drilling record in the history since `history`, the Status window saying the wells
// were not kept, and every balance closed.
void ExpectTheStateBeforeTheDrilling(int history)
{
    EXPECT_EQ(g_WellBlock->numWells[1], 0.0f) << "the drilled well is not kept";
    EXPECT_EQ(g_WellBlock->gasRate[1], 0.0f);
    EXPECT_GT(g_WellBlock->gasRate[0], 4.0f) << "W1 flows as solved before the drilling";
    for (int i = history; i < g_HistoryCount; ++i)
        EXPECT_EQ(std::string(g_HistoryRecords->record[i]).find("WL#"), std::string::npos)
            << g_HistoryRecords->record[i];
    bool said = false;
    for (int i = 0; i < g_StatusMessages->count; ++i)
        said = said || std::string(g_StatusMessages->line[i]).find(kDrilledWellsNotKept) != std::string::npos;
    EXPECT_TRUE(said);
    InvariantFailures failures;
    CheckFlowInvariants("", failures);
    for (const InvariantFailure& f : failures)
        ADD_FAILURE() << f.Text();
}

// The re-solve with the well just drilled cannot be balanced: the step books the state solved
// before the drilling, without the well or its records, says so, and the next step asks again.
TEST_F(DevelopmentDriverTest, ARefusedResolveAfterDrillingKeepsTheStateBeforeIt)
{
    ASSERT_EQ(openText(kDrillingOverconstrains), 0);
    useDayUnits();
    ASSERT_GT(g_WellBlock->gasRate[0], 4.0f) << "W1 alone solves";
    for (int repeat = 0; repeat < 2; ++repeat) {
        SCOPED_TRACE(repeat);
        const float start = g_CurrentTime;
        const int history = g_HistoryCount;
        ui.clearRecord();
        ui.queueAnswer(AnswerNo);
        ClearStatusMessages();
        step(60.0f);
        int asked = 0;
        for (const auto& box : ui.boxes())
            asked += box.text.find("Korvane needs to turn on >>>W2<<<") != std::string::npos ? 1 : 0;
        EXPECT_EQ(asked, 1) << "the question is asked once in the step, and again in the next";
        EXPECT_NEAR(g_CurrentTime, start + 60.0f, 1e-3) << "the step before the drilling is booked";
        EXPECT_EQ(g_DevelopQueue.nextEntry, 0) << "the entry stays for the next step";
        ExpectTheStateBeforeTheDrilling(history);
    }
}

}  // namespace

namespace {

// The opening's own re-solve may drill, and then solves the opening again with the well: when
// that solve is refused, the opening keeps the state solved before the drilling, as a step does,
// not the drilled well. Here the demand rises to 8 MMscf/d between the initial solve (3 MMscf/d,
// which W1 meets) and the re-solve that settles the opening, so the re-solve drills W2, which
// overconstrains N3.
TEST_F(DevelopmentDriverTest, ARefusedOpeningAfterItsResolveDrilledKeepsTheStateBeforeIt)
{
    folder.write("overconstrains.pro", kDrillingOverconstrains);
    NewProjectData();
    ResetRunState();
    ClearStepBack();
    g_NetworkChanged = 1;
    g_ProjectPath = folder.path() + "overconstrains.pro";
    ASSERT_EQ(ReadProjectFile(0), 0);
    g_StepLength = 0.0f;
    RunForecast();  // the initial solve
    ASSERT_EQ(g_WellBlock->numWells[1], 0.0f) << "W1 meets the opening's demand";
    ASSERT_GT(g_DemandCurve.rowCount, 0);
    g_DemandCurve.rate[0] = 8.0f;
    const int history = g_HistoryCount;
    ui.clearRecord();
    ui.queueAnswer(AnswerYes);
    ClearStatusMessages();
    RunForecast();  // the re-solve that settles the opening
    EXPECT_EQ(g_DevelopQueue.nextEntry, 0) << "the entry stays for the first step";
    ExpectTheStateBeforeTheDrilling(history);
}

}  // namespace
