// A run recorded as a history (steps as the toolbar records them, grid edits as the grids record
// them), saved, read back on a fresh start and replayed to its end gives the same run logs.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/forms/node_form.h"
#include "model/edit/deletion.h"
#include "model/edit/diagram_copies.h"
#include "model/files/project_writer.h"
#include "model/history/grid_edits.h"
#include "model/history/history_file.h"
#include "model/history/history_player.h"
#include "model/history/history_records.h"
#include "model/history/shape_records.h"
#include "model/listings/toolbar_texts.h"
#include "model/settings/development_form.h"
#include "model/util/text_utils.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

class HistoryReplayTest : public ForecastTest {
protected:
    // A forward step as the toolbar takes it: the step, then its DATE record when the clock moved,
    // after the changes the step took in and before the records it wrote itself (the wells its
    // development drilled).
    void toolbarStep(float days)
    {
        const float before = g_CurrentTime;
        step(days);
        g_StepLength = 0.0f;
        if (g_CurrentTime != before) {
            UpdateCurrentDate(g_CurrentTime);
            InsertHistoryRecord(FirstHistoryRecordOfRun(), DateRecordText(g_CurrentDateText, g_CurrentTime));
        }
    }

    // A grid edit is applied, recorded and solved at the same time.
    void editWell(int well, int column, float value)
    {
        g_CurrentWell = well;
        ASSERT_TRUE(SetWellValueAndRecord(column, value));
        step(0.0f);
    }

    // A fresh start: a new project, a fresh run, the history read (and with it its project).
    void readHistory()
    {
        NewProjectData();
        ResetRunState();
        ClearStepBack();
        ASSERT_EQ(readhist(0.0f), 0);
    }

    static void playToEnd()
    {
        HistoryPlayer::instance().continueToEnd();
        HistoryPlayer::instance().done();
    }

    struct Logs {
        std::string wells, reservoirs, nodes1, nodes2;
    };
    Logs logs() const
    {
        return {log(RunLog::Well), log(RunLog::Reservoir), log(RunLog::Node, 1), log(RunLog::Node, 2)};
    }
};

TEST_F(HistoryReplayTest, AReplayedHistoryGivesTheRecordedLogs)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    for (int month = 0; month < 3; ++month)
        toolbarStep(g_StepUnitDays);
    editWell(0, 4, 3.5f);  // the well's maximum rate ("W1 MAX")
    for (int month = 0; month < 3; ++month)
        toolbarStep(g_StepUnitDays);
    editWell(0, 6, 2.0f);  // two wells of the entry ("W1 WELLMULT#")
    for (int month = 0; month < 3; ++month)
        toolbarStep(g_StepUnitDays);
    const Logs recorded = logs();
    ASSERT_GE(g_HistoryCount, 11);
    g_HistoryPath = folder.path() + "run.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    ASSERT_NO_FATAL_FAILURE(readHistory());
    EXPECT_EQ(g_WellBlock->numWells[0], 1.0f);
    playToEnd();

    const Logs replayed = logs();
    EXPECT_EQ(g_WellBlock->numWells[0], 2.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 3.5f);
    EXPECT_EQ(replayed.wells, recorded.wells);
    EXPECT_EQ(replayed.reservoirs, recorded.reservoirs);
    EXPECT_EQ(replayed.nodes1, recorded.nodes1);
    EXPECT_EQ(replayed.nodes2, recorded.nodes2);
}

// An edit made after a step, then a step undone: the history keeps the edit (the state stepped
// back to holds it) and drops the undone step, so its replay reproduces the state returned to.
TEST_F(HistoryReplayTest, AHistoryCutByAStepBackReplaysToTheStateReturnedTo)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    toolbarStep(g_StepUnitDays);
    editWell(0, 4, 3.5f);
    toolbarStep(g_StepUnitDays);
    step(-1.0f);
    const Logs returnedTo = logs();
    const float time = g_CurrentTime;
    g_HistoryPath = folder.path() + "cut.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    ASSERT_NO_FATAL_FAILURE(readHistory());
    playToEnd();
    EXPECT_EQ(g_CurrentTime, time);
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], 3.5f);
    EXPECT_EQ(logs().wells, returnedTo.wells);
    EXPECT_EQ(logs().reservoirs, returnedTo.reservoirs);
}

// The shipped example, whose opening drills wells and whose CO2 removal takes CO2 out of the gas
// on its way to the sales node: the replay's rows of every level, the time-0 rows with their CO2
// rates among them, are the live run's.
TEST_F(HistoryReplayTest, TheExamplesReplayGivesEveryLevelsRowsFromTimeZeroOn)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    for (int month = 0; month < 2; ++month)
        toolbarStep(g_StepUnitDays);
    std::vector<std::string> recorded;
    for (int level = 1; level <= g_LevelCount; ++level)
        recorded.push_back(log(RunLog::Node, level));
    const std::string wells = log(RunLog::Well);
    g_HistoryPath = folder.path() + "example.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    ASSERT_NO_FATAL_FAILURE(readHistory());
    playToEnd();
    EXPECT_EQ(log(RunLog::Well), wells);
    for (int level = 1; level <= g_LevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(log(RunLog::Node, level), recorded[static_cast<std::size_t>(level - 1)]);
    }
}

// A node and a well added between steps, as the diagram adds them (the node then solved at once,
// the well taken in by the next step), and a well moved onto the new node without a grid: a
// replay in a fresh store reproduces them all and reaches the run's every number.
TEST_F(HistoryReplayTest, WellsAndNodesAddedBetweenStepsAreReplayed)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    for (int month = 0; month < 2; ++month)
        toolbarStep(g_StepUnitDays);

    const DiagramItem node = AddDefaultNode(0.5f, 0.5f);
    ASSERT_TRUE(node.found());
    NodeBlock& level1 = *g_NodeBlocks[1];
    std::snprintf(level1.name[node.index], kNameLength, "N1B");
    level1.flowToLevel[node.index] = 2;
    level1.flowToNode[node.index] = 0;
    level1.maximum[node.index] = 3.0f;  // holds back its wells' gas
    level1.initPrsOut[node.index] = 450.0f;
    step(0.0f);  // the diagram's solve after an edit
    toolbarStep(g_StepUnitDays);

    const DiagramItem well = DuplicateItem({ItemWell, 0, 0}, 0.3f, 0.3f);
    ASSERT_TRUE(well.found());
    g_WellBlock->flowToLevel[well.index] = 1;
    g_WellBlock->flowToNode[well.index] = node.index;
    g_WellBlock->rteMaxWell[well.index] = 4.0f;
    g_WellBlock->flowToNode[0] = node.index;  // W1 too, by no grid
    for (int month = 0; month < 2; ++month)
        toolbarStep(g_StepUnitDays);
    ASSERT_GT(g_WellBlock->cumGas[well.index], 0.0f);

    const Logs recorded = logs();
    const std::vector<float> cumulatives(g_WellBlock->cumGas, g_WellBlock->cumGas + g_WellCount);
    const std::vector<float> nodeCumulatives(level1.cumGas, level1.cumGas + g_NodeCounts[1]);
    const float reservoirPressure = g_ReservoirBlock->currentPressure[0];
    g_HistoryPath = folder.path() + "added.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    // A fresh store: nothing of the run is left but the history file and the project.
    CloseRunLogs();
    ReleaseDataStore();
    AllocateDataStore();
    NewProjectData();
    ResetRunState();
    ClearStepBack();
    ui.clearRecord();
    g_HistoryPath = folder.path() + "added.hst";
    ASSERT_EQ(readhist(0.0f), 0) << (ui.boxes().empty() ? "" : ui.boxes().front().text);
    EXPECT_TRUE(ui.boxes().empty()) << "every change is reproduced: nothing to say at the start";
    playToEnd();

    ASSERT_EQ(g_WellCount, 2);
    ASSERT_EQ(g_NodeCounts[1], 2);
    EXPECT_EQ(FieldText(g_WellBlock->name[1]), "W1cpy");
    EXPECT_EQ(FieldText(g_NodeBlocks[1]->name[1]), "N1B");
    EXPECT_EQ(g_WellBlock->flowToNode[0], 1);
    for (int w = 0; w < g_WellCount; ++w)
        EXPECT_EQ(g_WellBlock->cumGas[w], cumulatives[static_cast<std::size_t>(w)]) << "well " << w + 1;
    for (int n = 0; n < g_NodeCounts[1]; ++n)
        EXPECT_EQ(g_NodeBlocks[1]->cumGas[n], nodeCumulatives[static_cast<std::size_t>(n)]) << "node " << n + 1;
    EXPECT_EQ(g_ReservoirBlock->currentPressure[0], reservoirPressure);
    const Logs replayed = logs();
    EXPECT_EQ(replayed.wells, recorded.wells);
    EXPECT_EQ(replayed.reservoirs, recorded.reservoirs);
    EXPECT_EQ(replayed.nodes1, recorded.nodes1);
    EXPECT_EQ(replayed.nodes2, recorded.nodes2);
}

// A well deleted between steps cannot be reproduced by the records: the replay says so at its
// start, with the well's name, and goes on with what it can reproduce.
TEST_F(HistoryReplayTest, AReplaySaysAtItsStartWhichChangesItWillNotReproduce)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    const DiagramItem copy = DuplicateItem({ItemWell, 0, 0}, 0.3f, 0.3f);
    ASSERT_TRUE(copy.found());
    toolbarStep(g_StepUnitDays);
    ASSERT_TRUE(DeleteWellAt(copy.index, false));
    toolbarStep(g_StepUnitDays);
    g_HistoryPath = folder.path() + "deleted.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    ui.clearRecord();
    ASSERT_NO_FATAL_FAILURE(readHistory());
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "This history will not reproduce these changes made between steps:\nwell W1cpy deleted or renamed");
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane History");
    playToEnd();
    EXPECT_EQ(g_WellCount, 2) << "the addition is reproduced, the deletion is not";
}

// A step undone leaves a history that replays to the state on screen: the undone step's records
// and the edits made after it go, the edits the state returned to holds stay, whether a re-solve
// recorded them at once or the undone step took them in. Without a step back, an edit the next
// step takes in is replayed before that step, as the run took it.
TEST_F(HistoryReplayTest, AHistoryReplaysToTheStateOnScreenAfterEditsAndAStepBack)
{
    struct Case {
        const char* name;
        bool editBeforeSecondStep;  // else after it
        bool resolveAfterEdit;      // else the next step (or the step back) comes first
        bool stepBack;
    };
    const Case cases[] = {
        {"edit re-solved, its next step undone", true, true, true},
        {"edit taken in by the step undone", true, false, true},
        {"edit re-solved after the step undone", false, true, true},
        {"edit after the step undone, not solved", false, false, true},
        {"edit taken in by the next step", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStepBack();
        ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
        const auto edit = [&] {
            // The well's maximum, as a data form stores it: the history takes it from the model.
            g_WellBlock->rteMaxWell[0] = 3.5f;
            if (c.resolveAfterEdit)
                step(0.0f);
        };
        for (int month = 0; month < 3; ++month)
            toolbarStep(g_StepUnitDays);
        if (c.editBeforeSecondStep)
            edit();
        toolbarStep(2.0f * g_StepUnitDays);
        if (!c.editBeforeSecondStep)
            edit();
        if (c.stepBack)
            step(-1.0f);
        g_StepLength = 0.0f;
        const float time = g_CurrentTime;
        const float maximum = g_WellBlock->rteMaxWell[0];
        const float cumulative = g_WellBlock->cumGas[0];
        g_HistoryPath = folder.path() + "stepped_back.hst";
        ASSERT_EQ(WriteHistoryFile(), 0);
        // The run goes on from the state on screen; so does the replay, and the rows of the time
        // returned to are written again from that state in both.
        step(g_StepUnitDays);
        const Logs live = logs();

        ASSERT_NO_FATAL_FAILURE(readHistory());
        playToEnd();
        EXPECT_EQ(g_CurrentTime, time);
        EXPECT_EQ(g_WellBlock->rteMaxWell[0], maximum);
        EXPECT_EQ(g_WellBlock->cumGas[0], cumulative);
        step(g_StepUnitDays);
        EXPECT_EQ(logs().wells, live.wells);
        EXPECT_EQ(logs().reservoirs, live.reservoirs);
        EXPECT_EQ(logs().nodes1, live.nodes1);
    }
}

// The automatic development's data changed between steps come back with the replay, where the
// history said it would not reproduce them: the replay's own drilling is left to the records of the
// wells drilled, and the data are those the run that goes on after it develops with.
TEST_F(HistoryReplayTest, TheDevelopmentsDataChangedBetweenStepsComeBackWithTheReplay)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    toolbarStep(g_StepUnitDays);
    DevelopmentForm form = CurrentDevelopmentForm();
    ASSERT_TRUE(form.autoDevelop);
    ASSERT_GE(form.demandRows.size(), 2u);
    form.demandRows[1].second = "275";
    ASSERT_GE(form.queue.entryCount, 2);
    std::swap(form.queue.name[0], form.queue.name[1]);
    std::swap(form.queue.nameCount[0], form.queue.nameCount[1]);
    ASSERT_TRUE(StoreDevelopmentForm(form));
    toolbarStep(g_StepUnitDays);
    const std::vector<std::byte> live = DevelopmentFormData();
    g_HistoryPath = folder.path() + "development.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);
    ASSERT_EQ(UnreproducedChanges(g_HistoryCount), std::vector<std::string>{});
    const Logs liveLogs = logs();

    ASSERT_NO_FATAL_FAILURE(readHistory());
    playToEnd();
    EXPECT_EQ(DevelopmentFormData(), live);
    EXPECT_EQ(logs().wells, liveLogs.wells);
    EXPECT_EQ(logs().nodes1, liveLogs.nodes1);
}

// W1 alone meets the first demand; the queue drills W2 when the demand reaches 8 MMscf/d and W3
// when it reaches 13 (half a year in). Every drilled well is answered "drill all".
std::string TwoEntryDrillingProject()
{
    std::string wells;
    for (const char* name : {"W1", "W2", "W3"})
        wells += std::string("WELLNAME ") + name + "\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\nPSEP 500.0\n"
            + (name[1] == '1' ? "" : "NUMWELLS 0.00\n") + "USECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n\n";
    return "SOURCE Korvane\nDATESTART 01/01/2024\n\n" + wells
        + "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n\n"
          "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\nGATHER\nINITPRSOUT 500\n\n"
          "GRPLEVEL2\nGRPNAME N2\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 400\n\n"
          "AUTODRILL N2\nDRILLINGORDER W2\nDRILLINGORDER W3\nDEMANDTAB\nELAPSEDYEARS\tGASDEMANDMMSCFPD\n"
          " 0.0 3.0\n 0.1 8.0\n 0.4 8.0\n 0.5 13.0\n 10.0 13.0\n\nEND\n";
}

// A run replayed from its history and stepped on develops as the live run stepped on does: the
// replay leaves the drilling queue where the run had it (the next entry, and the "drill all"
// answer), so the step after it drills the queue's next entry and not its first one again.
TEST_F(HistoryReplayTest, AReplayedRunSteppedOnDrillsTheQueuesNextEntry)
{
    constexpr int kRecordedMonths = 3;  // W2 drilled, W3 not yet
    constexpr int kFurtherMonths = 5;
    ASSERT_EQ(openText(TwoEntryDrillingProject()), 0);
    ui.queueAnswer(AnswerYes);
    for (int month = 0; month < kRecordedMonths; ++month)
        toolbarStep(g_StepUnitDays);
    ASSERT_EQ(g_WellBlock->numWells[1], 1.0f) << "W2 drilled in the recorded months";
    ASSERT_EQ(g_WellBlock->numWells[2], 0.0f);
    g_HistoryPath = folder.path() + "drilled.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);
    for (int month = 0; month < kFurtherMonths; ++month)
        toolbarStep(g_StepUnitDays);
    const std::vector<float> liveWells(g_WellBlock->numWells, g_WellBlock->numWells + g_WellCount);
    ASSERT_EQ(liveWells, (std::vector<float>{1.0f, 1.0f, 1.0f})) << "the live run drilled W3 next";
    const Logs live = logs();

    ASSERT_NO_FATAL_FAILURE(readHistory());
    playToEnd();
    EXPECT_EQ(g_DevelopQueue.nextEntry, 1);
    EXPECT_EQ(g_DrillAll, 1);
    for (int month = 0; month < kFurtherMonths; ++month)
        toolbarStep(g_StepUnitDays);
    EXPECT_EQ(std::vector<float>(g_WellBlock->numWells, g_WellBlock->numWells + g_WellCount), liveWells);
    EXPECT_EQ(logs().wells, live.wells);
    EXPECT_EQ(logs().nodes1, live.nodes1);
    EXPECT_EQ(logs().reservoirs, live.reservoirs);
}

// W1 sends its gas through the SPLIT node S (maximum 2.5 MMscf/d, nothing diverted) to the
// delivery D; S is the contract node, and the demand (3, then 4 MMscf/d from a quarter year on)
// lies above its maximum. W1 meets it: W2, the drilling order's one entry, is never drilled.
std::string SplitContractProject()
{
    return "SOURCE Korvane\nDATESTART 01/01/2024\n\n"
           "WELLNAME W1\nASGNRES R1\nLINKTO S\nRTEMAXWELL 10.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n\n"
           "WELLNAME W2\nASGNRES R1\nLINKTO S\nRTEMAXWELL 10.0\nPSEP 500.0\nNUMWELLS 0.00\nUSECNDATA\nCFACTOR 0.5\n"
           "NFACTOR 0.8\n\n"
           "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n\n"
           "GRPLEVEL1\nGRPNAME S\nRTEMAXGRP 2.5\nLINKTO X\nSPLIT 3 0\nSPLITTAB\nTIME DIVERTEDVOLUME\n"
           " 0.0 0.0\n 24.0 0.0\nINITPRSOUT 500\n\n"
           "GRPLEVEL2\nGRPNAME X\nRTEMAXGRP 100\nLINKTO D\nGATHER\nINITPRSOUT 450\n\n"
           "GRPLEVEL3\nGRPNAME D\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 400\n\n"
           "AUTODRILL S\nDRILLINGORDER W2\nDEMANDTAB\nELAPSEDYEARS\tGASDEMANDMMSCFPD\n 0.0 3.0\n 0.25 4.0\n 10.0 "
           "4.0\n\nEND\n";
}

// The development raises a SPLIT contract node's maximum to the demand as any other's, and the
// history records each raise: the replay reaches the run's maximum and its rates, with nothing
// said to be left unreproduced.
TEST_F(HistoryReplayTest, ARaisedMaximumOfASplitContractNodeIsReplayed)
{
    ASSERT_EQ(openText(SplitContractProject()), 0);
    ASSERT_EQ(g_NodeBlocks[1]->nodeType[0], NodeSplit);
    for (int month = 0; month < 6; ++month)
        toolbarStep(g_StepUnitDays);
    const float raised = g_NodeBlocks[1]->maximum[0];
    EXPECT_EQ(raised, 4.0f);
    EXPECT_EQ(g_NodeBlocks[1]->maximumOwn[0], 2.5f);
    EXPECT_EQ(UnreproducedChanges(g_HistoryCount), std::vector<std::string>{});
    const Logs live = logs();
    const std::string delivery = log(RunLog::Node, 3);
    g_HistoryPath = folder.path() + "split.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    ASSERT_NO_FATAL_FAILURE(readHistory());
    playToEnd();
    EXPECT_EQ(g_NodeBlocks[1]->maximum[0], raised);
    EXPECT_EQ(g_NodeBlocks[1]->maximumRaised[0], 1);
    EXPECT_EQ(g_NodeBlocks[1]->maximumOwn[0], 2.5f) << "the user's own maximum, for a save";
    EXPECT_EQ(logs().wells, live.wells);
    EXPECT_EQ(logs().nodes1, live.nodes1);
    EXPECT_EQ(log(RunLog::Node, 3), delivery);
}

// W1 feeds a line loop of two 30-inch lines to the sales node, the contract node, whose demand of
// 30 MMscf/d W1 alone cannot meet: the opening drills W2, W3 and W4 one at a time, solving again
// after each. The lines are so wide that they lose almost nothing: every split of the loop's gas
// starts them within the loop's tolerance of one pressure, and the split found depends on the one
// the loop started from.
std::string WideLoopDrillingProject()
{
    std::string wells;
    for (const char* name : {"W1", "W2", "W3", "W4"})
        wells += std::string("WELLNAME ") + name + "\nASGNRES R1\nLINKTO G\nRTEMAXWELL 20.0\nPSEP 900.0\n"
            + (name[1] == '1' ? "" : "NUMWELLS 0.00\n") + "USECNDATA\nCFACTOR 0.02\nNFACTOR 0.8\n\n";
    std::string lines;
    for (const char* line : {"P1  3  30.000    23699", "P2  3  30.000     8391"})
        lines += std::string("GRPNAME ") + std::string(line, 2) + "\nRTEMAXGRP 500\nLINKTO M\nPIPELINE\nPIPEDATA"
            + std::string(line + 2) + " 0 0.00060 80 0.650 500.0 50.0 900.0 0.000 5.000 80.000 1.0 0\nUSEDNSTRMPRS\n\n";
    return "SOURCE Korvane\nDATESTART 01/01/2024\n\n" + wells
        + "RESNAME R1\nPRSRES 3000\nOGIPMMCF 600000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n\n"
          "GRPLEVEL1\nGRPNAME G\nRTEMAXGRP 500\nLINKTO LL\nGATHER\nINITPRSOUT 1000\n\n"
          "GRPLEVEL2\nGRPNAME LL\nRTEMAXGRP 500\nLINKTO P1\nLINELOOP\nBRANCHTO P1\nBRANCHTO P2\nUSEDNSTRMPRS\n\n"
          "GRPLEVEL3\n"
        + lines
        + "GRPLEVEL4\nGRPNAME M\nRTEMAXGRP 500\nLINKTO SALES\nGATHER\nINITPRSOUT 500\n\n"
          "GRPLEVEL5\nGRPNAME SALES\nRTEMAXGRP 500\nLINKTO\nDELIVERY\nINITPRSOUT 400\n\n"
          "AUTODRILL SALES\nDRILLINGORDER W2\nDRILLINGORDER W3\nDRILLINGORDER W4\nDEMANDTAB\n"
          "ELAPSEDYEARS\tGASDEMANDMMSCFPD\n 0.0 30.0\n 10.0 30.0\n\nEND\n";
}

// The opening solves again from the opened state after each well it drills, the loop's split as
// it opened included: the replay, which takes the drilled wells in before its one opening solve,
// reaches the same split, the lines' time-0 rows and the cumulatives that follow from them.
TEST_F(HistoryReplayTest, AnOpeningThatDrillsReplaysToTheSameLineLoopSplit)
{
    ASSERT_EQ(openText(WideLoopDrillingProject()), 0);
    for (int month = 0; month < 2; ++month)
        toolbarStep(g_StepUnitDays);
    ASSERT_EQ(g_WellBlock->numWells[3], 1.0f) << "the opening drilled the queue to its end";
    const std::string lines = log(RunLog::Node, 3);
    const std::string wells = log(RunLog::Well);
    g_HistoryPath = folder.path() + "wide_loop.hst";
    ASSERT_EQ(WriteHistoryFile(), 0);

    ASSERT_NO_FATAL_FAILURE(readHistory());
    playToEnd();
    EXPECT_EQ(log(RunLog::Node, 3), lines);
    EXPECT_EQ(log(RunLog::Well), wells);
}

// The first line where two texts part, both versions (a whole project text is too long to show).
std::string FirstDifferentLine(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t start = at == 0 ? 0 : a.rfind('\n', at - 1) + 1;
    const auto line = [&](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
    return "\"" + line(a) + "\" against \"" + line(b) + "\"";
}

// The user takes the contract node's maximum above its own between steps, in the node dialog
// (the next step takes it in) or in the grid (solved at once), while the development, which
// records its own raises of that maximum in the same words, runs. The replay keeps the typed
// maximum as the node's own, as the live run did, and a save after the replay writes what the
// live run's save writes.
TEST_F(HistoryReplayTest, AContractMaximumTypedBetweenStepsIsReplayedAsTyped)
{
    struct Case {
        const char* name;
        bool grid;
    };
    for (const Case& c : {Case{"node dialog", false}, Case{"grid", true}}) {
        SCOPED_TRACE(c.name);
        ClearStepBack();
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
        ASSERT_EQ(g_AutoDevelop, 1);
        const int level = g_ContractLevel;
        const int node = g_ContractNode;
        for (int month = 0; month < 2; ++month)
            toolbarStep(g_StepUnitDays);
        const float typed = g_NodeBlocks[level]->maximum[node] + 10.0f;
        if (c.grid) {
            ASSERT_TRUE(SetNodeValueAndRecord(level, node, NodeColumnMaximum, node, typed));
            step(0.0f);
        } else {
            NodeForm form = LoadNodeForm(level, node, 0);
            form.maximum = typed;
            ASSERT_EQ(StoreNodeForm(form, NodeFormEnd::Close).refusals, std::vector<std::string>{});
        }
        for (int month = 0; month < 2; ++month)
            toolbarStep(g_StepUnitDays);
        ASSERT_EQ(g_NodeBlocks[level]->maximum[node], typed);
        const std::string liveSave = ComposeProjectText();
        const Logs live = logs();
        g_HistoryPath = folder.path() + "typed.hst";
        ASSERT_EQ(WriteHistoryFile(), 0);

        ASSERT_NO_FATAL_FAILURE(readHistory());
        playToEnd();
        EXPECT_EQ(g_NodeBlocks[level]->maximum[node], typed);
        EXPECT_EQ(g_NodeBlocks[level]->maximumRaised[node], 0);
        const std::string replayedSave = ComposeProjectText();
        EXPECT_TRUE(replayedSave == liveSave) << FirstDifferentLine(replayedSave, liveSave);
        EXPECT_EQ(logs().wells, live.wells);
        EXPECT_EQ(logs().nodes1, live.nodes1);
        EXPECT_EQ(logs().nodes2, live.nodes2);
    }
}

}  // namespace
