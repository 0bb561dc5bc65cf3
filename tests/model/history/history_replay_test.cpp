// Replaying records: the fields each record changes and the step the forecast is run with.
#include "tests/model/history/history_fixture.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

// Each case pairs one record with a check on the store after it runs. The checks capture the
// blocks by reference, so they read the state that record left rather than a copy taken before it.
struct ReplayCase {
    const char* record;
    std::function<bool()> applied;
    std::optional<float> step;  // the forecast's g_StepLength; nothing: no forecast
};

// The cases run in order on one store, so each sees what came before it. WELL 1 L 1 puts W1 back
// on N1 after W1 LINK N2 moved it to node index 1, and WELL 1 R 1 puts it back on R1 after W1
// RESVR R2 R1. The second WELL 2 WL# record asks for the 4 the first one already set, so it must
// not run the forecast.
TEST_F(HistoryTest, RecordsChangeTheirFieldAndSolveAgain)
{
    WellBlock& w = *g_WellBlock;
    NodeBlock& l1 = *g_NodeBlocks[1];
    NodeBlock& l2 = *g_NodeBlocks[2];
    // Level 2's count is raised before the node is added, so FS at index 1 counts among level 2's
    // nodes and N1 LINK FS and FS SPLITVOL have a target.
    g_NodeCounts[2] = 2;
    addNode(2, 1, "FS", NodeSplitPri, 3, 0);
    const ReplayCase cases[] = {
        {"W1 MAX  12.500", [&] { return w.rteMaxWell[0] == 12.5f; }, 0.0f},
        {"W2 PRIORITY  14", [&] { return w.priorityWell[1] == 9; }, 0.0f},
        {"W1 FTP       1", [&] { return w.prsSepInit[0] == 1.0f && w.useDnstrmPrs[0] == 2; }, 0.0f},
        {"W1 DMX  0.2500", [&] { return w.dlvMaxWell[0] == 0.25f; }, 0.0f},
        {"W1 G 0.5", [&] { return w.rteMinWell[0] == 0.5f; }, 0.0f},
        {"W1 CandN   0.002     0.7", [&] { return w.cFactor[0] == 0.002f && w.nFactor[0] == 0.7f; }, 0.0f},
        {"W1 LINK N2", [&] { return w.flowToLevel[0] == 1 && w.flowToNode[0] == 1 && g_NetworkChanged; }, 0.0f},
        {"W1 RESVR R2 R1",
         [&] {
             // R2 is named first, so the first reservoir is index 1 and the zones run 1, 0, then
             // -1 to end the list.
             const WellCompletion& c = w.completion[0];
             // The IPRs follow the order named: R2's permeability, 10 × (1 + 1) = 20, comes first,
             // then R1's 10.
             return w.firstReservoir[0] == 1 && c.zone[0] == 1 && c.zone[1] == 0 && c.zone[2] == -1
                 && w.ipr[0][0].permeability == 20.0f && w.ipr[0][1].permeability == 10.0f;
         },
         0.0f},
        {"WELL 2 WL#  4.0000",
         [&] { return w.numWells[1] == 4.0f && StatusHas("W2 was just modified to a multiplier of 4"); }, 0.0f},
        {"WELL  2  WL#    4.0 ; automatic", [&] { return w.numWells[1] == 4.0f; }, std::nullopt},  // unchanged
        {"WELL 1 L 1", [&] { return w.flowToLevel[0] == 1 && w.flowToNode[0] == 0; }, 0.0f},
        {"WELL 1 R 1", [&] { return w.firstReservoir[0] == 0 && w.completion[0].zone[0] == 0; }, 0.0f},
        {"N1 OUTP     0", [&] { return l1.initPrsOut[0] == 0.0f && l1.useDnstrmPrs[0] == 1; }, 0.0f},
        {"N1 PRIORITY   3", [&] { return l1.priorityGrp[0] == 3; }, 0.0f},
        {"N1 FUEL   0.300", [&] { return l1.gasUse[0] == 0.3f; }, 0.0f},
        {"N1 MAX  40.000", [&] { return l1.maximum[0] == 40.0f; }, 0.0f},
        {"N1 DWNTME   2.000", [&] { return l1.downtimePercent[0] == 2.0f; }, 0.0f},
        {"N1 LINK FS", [&] { return l1.flowToLevel[0] == 2 && l1.flowToNode[0] == 1; }, 0.0f},
        {"N2 ITEMS   2.000", [&] { return l1.record[1]->compressor.numberInParallel == 2.0f; }, 0.0f},
        {"LV2 1 I 3", [&] { return l2.record[0]->pipeline.numberInParallel == 3.0f; }, 0.0f},
        {"LV1 1 L 1", [&] { return l1.flowToLevel[0] == 2 && l1.flowToNode[0] == 0; }, 0.0f},
        {"FS SPLITVOL   6.000",
         [&] {
             // The splitter's table ends with two rows, the second at time 100, and both rows hold
             // the volume 6.
             return l2.record[1]->splitter.value6 == 6.0f && l2.splitRows[1] == 2 && l2.splitTime[1][1] == 100.0f
                 && l2.splitVolume[1][0] == 6.0f && l2.splitVolume[1][1] == 6.0f;
         },
         0.0f},
        {"RESOLVE", [] { return true; }, 0.0f},
        // The header's stamp: the read solved time 0 already, as Open does.
        {"Recorded 01/01/24 : 10:00:00", [] { return true; }, std::nullopt},
    };
    // The same checks follow every record: its return code, its field check, the forecast step it
    // ran with (or no run), and the reading flag cleared afterwards.
    for (const ReplayCase& c : cases) {
        ForecastSteps().clear();
        // The flag is cleared here, so W1 LINK N2's check only passes if that record itself sets
        // it.
        g_NetworkChanged = 0;
        // The step is set to 99 before each record, so a recorded step of 0 shows the record set
        // the step itself rather than leaving an earlier value.
        g_StepLength = 99.0f;
        EXPECT_EQ(ExecuteHistoryRecord(c.record), 0);
        EXPECT_TRUE(c.applied()) << c.record;
        if (c.step) {
            ASSERT_EQ(ForecastSteps().size(), 1u) << c.record;
            EXPECT_EQ(ForecastSteps()[0], *c.step) << c.record;
        } else {
            EXPECT_TRUE(ForecastSteps().empty()) << c.record;
        }
        // The flag must be back to 0 after every record, whether or not it solved.
        EXPECT_EQ(g_ReadingHistoryRecord, 0) << c.record;
    }
    // None of these records may raise a message box.
    EXPECT_TRUE(ui.boxes().empty());
}

// N1 is the contract node, its own maximum 10. The development records each raise of it to the
// demand in the words a typed maximum has; a maximum the user set says so in its comment and
// becomes the node's own, the one a save writes. A record without the comment reads as histories
// written before it always read.
TEST_F(HistoryTest, AContractMaximumSetByTheUserIsReplayedAsTheNodesOwn)
{
    // One row per record: the development setting it runs under, the maximum after it, whether the
    // maximum is marked raised, the own maximum kept, and whether it solved.
    struct Case {
        const char* record;
        int autoDevelop;
        float maximum;
        int raised;
        float own;  // kept for the save while raised
        bool solved;
    };
    // Only a record above the own maximum of 10, with development on and no "set by the user"
    // comment, marks the node raised. N1 MAX 5 stays below 10 and does not. Any record whose
    // comment says "taken in by the next step" runs no forecast.
    const Case cases[] = {
        {"N1 MAX  40.000", 1, 40.0f, 1, 10.0f, true},
        {"N1 MAX  40.000 ;taken in by the next step", 1, 40.0f, 1, 10.0f, false},
        {"N1 MAX  40.000 ;set by the user", 1, 40.0f, 0, 0.0f, true},
        {"N1 MAX  40.000 ;taken in by the next step; set by the user", 1, 40.0f, 0, 0.0f, false},
        {"N1 MAX  40.000", 0, 40.0f, 0, 0.0f, true},  // no development: nothing raises
        {"N1 MAX   5.000", 1, 5.0f, 0, 0.0f, true},
    };
    NodeBlock& l1 = *g_NodeBlocks[1];
    // The contract node is N1: level 1, index 0.
    g_ContractLevel = 1;
    g_ContractNode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        g_AutoDevelop = c.autoDevelop;
        // All three fields are reset for every case, so each record starts from the same own
        // maximum of 10 with nothing raised.
        l1.maximum[0] = 10.0f;
        l1.maximumRaised[0] = 0;
        l1.maximumOwn[0] = 0.0f;
        ForecastSteps().clear();
        ExecuteHistoryRecord(c.record);
        EXPECT_EQ(l1.maximum[0], c.maximum);
        EXPECT_EQ(l1.maximumRaised[0], c.raised);
        // The kept own maximum only matters while raised; otherwise the case expects 0 and it is
        // not checked.
        if (c.raised) {
            EXPECT_EQ(l1.maximumOwn[0], c.own);
        }
        EXPECT_EQ(ForecastSteps().size(), c.solved ? 1u : 0u);
    }
}

// One row per time record: the current time and step unit before it, and the step length the
// forecast should get.
struct StepCase {
    const char* record;
    float now;     // g_CurrentTime before
    int stepUnit;  // TimeStepsSizeIndex
    double step;   // g_StepLength of the forecast
    const char* why;
};

// The step is the target time minus the current time, never below 0. TIME 3 in month steps at
// 30.42 targets 3 × 30.42 = 91.26, a step of 60.84. TIME 40 in day steps at 10 gives 30. DTIME 2
// adds 2 × 30.42 whatever the time.
TEST_F(HistoryTest, TimeRecordsStepTheForecast)
{
    // The expected step of a full date comes from its date text, counted from the start date. The
    // trailing numbers in these records do not enter the expected value.
    const StepCase cases[] = {
        {"DATE 02/01/2024 31", 0.0f, 0, DateTextToDays("02/01/2024"), "a full date"},
        {"DATE 03/01/2024 @    60 days", 31.0f, 0, DateTextToDays("03/01/2024") - 31.0, "the closing form"},
        {"DATE 01/01/2024", 31.0f, 0, 0.0, "a date already passed: a step of 0, never a step back"},
        {"DATE 04/24", 0.0f, 0, MonthYearToMonths("04/24") * 30.42, "MM/YY in months of 30.42 days"},
        {"DATE 04/24", 0.0f, 1, MonthYearToMonths("04/24") * 30.42, "the same under day steps"},
        {"TIME 3", 30.42f, 0, 2 * 30.42, "an absolute time in step units"},
        {"TIME 3", 100.0f, 0, 0.0, "a time already passed"},
        {"TIME 40", 10.0f, 1, 30.0, "day steps"},
        {"DTIME 2", 50.0f, 0, 2 * 30.42, "a step of step units"},
        {"DATE 01/01/2024 0.005", 0.004f, 0, 0.0, "below 0.01 days"},
    };
    for (const StepCase& c : cases) {
        // The step index and its day length are set together, as the fixture does, so TIME and
        // DTIME units follow the case.
        g_TimeStepsSizeIndex = c.stepUnit;
        g_StepUnitDays = StepUnitDaysFor(c.stepUnit);
        g_CurrentTime = c.now;
        ForecastSteps().clear();
        ExecuteHistoryRecord(c.record);
        ASSERT_EQ(ForecastSteps().size(), 1u) << c.record;
        EXPECT_NEAR(ForecastSteps()[0], c.step, 1e-3) << c.record << ": " << c.why;
        // No time record may step the clock backwards.
        EXPECT_GE(ForecastSteps()[0], 0.0f) << c.record;
    }
}

// The text after the semicolon of a DTIME record is run as one more record.
TEST_F(HistoryTest, ADeltaTimeRecordRunsItsCommentAsAFurtherRecord)
{
    // First the step of one month, 30.42 days. Then W1 MAX 7 changes a parameter and solves again
    // with a step of 0.
    ExecuteHistoryRecord("DTIME 1 ;  W1 MAX 7 ");
    ASSERT_EQ(ForecastSteps().size(), 2u);
    EXPECT_NEAR(ForecastSteps()[0], 30.42, 1e-4);
    EXPECT_EQ(ForecastSteps()[1], 0.0f) << "the parameter change solves at the time reached";
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], 7.0f);

    ForecastSteps().clear();
    // A comment of only two characters is not run as a record, so the DTIME solves once.
    ExecuteHistoryRecord("DTIME 1 ; ab ");  // two characters: no further record
    EXPECT_EQ(ForecastSteps().size(), 1u);

    ForecastSteps().clear();
    std::string chain = "DTIME 1";
    for (int i = 0; i < 60; ++i)
        chain += " ;DTIME 1";
    // The chain is cut to the longest text a record holds. What is left after each semicolon runs
    // again, and the test only bounds how many solves that chain can make.
    ExecuteHistoryRecord(chain.substr(0, kHistoryRecordLength - 1));
    EXPECT_LE(ForecastSteps().size(), 33u) << "a chain of comments ends";
}

// Blank lines, END, the header's "Created" text and each comment form are passed over without
// solving and without changing the well.
TEST_F(HistoryTest, RecordsThatChangeNothingRunNoForecast)
{
    const float before = g_WellBlock->rteMaxWell[0];
    for (const char* record :
         {"", "   ", "END", "Created by hand", "; a note", "// a note", "c*** a note", "! note", "' note"})
        ExecuteHistoryRecord(record);
    EXPECT_TRUE(ForecastSteps().empty());
    // Only the semicolon and "c***" forms are checked to appear as "Rem" status lines.
    EXPECT_TRUE(StatusHas("Rem ; a note"));
    EXPECT_TRUE(StatusHas("Rem c*** a note"));
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], before);
    EXPECT_EQ(g_ReadingHistoryRecord, 0);
}

TEST_F(HistoryTest, AnUnknownWordIsReportedAndChangesNothing)
{
    // A byte copy of the well block, compared afterwards, shows no field changed.
    WellBlock before = *g_WellBlock;
    ExecuteHistoryRecord("XYZZY MAX 3");
    ExecuteHistoryRecord("R1 MAX 3");  // a reservoir is no record's object
    EXPECT_TRUE(StatusHas("Word not identified in history file: =>XYZZY MAX 3"));
    EXPECT_TRUE(StatusHas("Word not identified in history file: =>R1 MAX 3"));
    EXPECT_TRUE(ForecastSteps().empty());
    EXPECT_EQ(std::memcmp(&before, g_WellBlock, sizeof before), 0);
    EXPECT_TRUE(ui.boxes().empty());
}

// The status field is checked independently of the box, and a case with neither only has to leave
// the wells unchanged.
struct BadRecordCase {
    const char* record;
    const char* box;  // nullptr: a status message instead
    const char* status;
};

// An index out of range (wells count from 1, so WELL 0 fails too) raises one box. An unknown
// secondary word, a value that is not a number, or a link to an unknown name gives a status line
// instead.
TEST_F(HistoryTest, BadRecordsAreReportedAndSkipped)
{
    const BadRecordCase cases[] = {
        {"WELL 3 MAX 2", "Well index > 3 < is out of range in history file", nullptr},
        {"WELL 0 MAX 2", "Well index > 0 < is out of range in history file", nullptr},
        {"LV2 2 MAX 2", "Node index > 2 < is out of range in history file", nullptr},
        {"LV7 1 MAX 2", "Node index > 1 < is out of range in history file", nullptr},
        {"WELL 1 L 5", "Node index > 5 < is out of range in history file", nullptr},
        {"WELL 1 R 3", "Reservoir index > 3 < is out of range in history file", nullptr},
        {"W1 XMAX 2", nullptr, "Secondary KeyWord not identified in history file:=>W1 XMAX 2"},
        {"N1 Q 2", nullptr, "Secondary KeyWord not identified in history file:=>N1 Q 2"},
        {"W1 MAX lots", nullptr, "Value not identified in history file:=>W1 MAX lots"},
        {"W1 MAX nan", nullptr, "Value not identified in history file:=>W1 MAX nan"},
        {"W1 LINK Nowhere", nullptr, ">>>Nowhere<<<< was not found when looking for an object"},
        {"N1 I 4", nullptr, nullptr},  // a gathering point has nothing in parallel
    };
    // The well block is copied once before all the cases and compared after the last one, so no
    // bad record may change any well field.
    WellBlock before = *g_WellBlock;
    for (const BadRecordCase& c : cases) {
        ui.clearRecord();
        ForecastSteps().clear();
        ExecuteHistoryRecord(c.record);
        if (c.box) {
            ASSERT_EQ(ui.boxes().size(), 1u) << c.record;
            // The box names the record it could not replay.
            EXPECT_EQ(ui.boxes()[0].text, std::string(c.box) + "\nrecord: " + c.record);
            EXPECT_EQ(ui.boxes()[0].caption, "Korvane History");
        }
        if (c.status) {
            EXPECT_TRUE(StatusHas(c.status)) << c.record;
        }
        // A reported record runs no forecast.
        if (c.box || c.status) {
            EXPECT_TRUE(ForecastSteps().empty()) << c.record;
        }
    }
    EXPECT_EQ(std::memcmp(&before, g_WellBlock, sizeof before), 0);
    // N1 is a gathering point and still has no type record after N1 I 4.
    EXPECT_EQ(g_NodeBlocks[1]->record[0], nullptr);
}

// A replayed history's record out of range is named with its number among the records.
TEST_F(HistoryTest, AnOutOfRangeRecordIsNamedWithItsNumber)
{
    // The second argument is the record's number, and the box prints it after "record" instead of
    // the bare "record:".
    ExecuteHistoryRecord("WELL 77 MAX 5 ;drilled", 12);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "Well index > 77 < is out of range in history file\nrecord 12: WELL 77 MAX 5 ;drilled");
}

// A well linked below level 1 is recorded by its node's name and replays to that level.
TEST_F(HistoryTest, AWellLinkedBelowLevel1ReplaysToItsLevel)
{
    // W1 is pointed at level 2, node 0, which is P1, as the diagram would leave it.
    WellBlock& w = *g_WellBlock;
    w.flowToLevel[0] = 2;  // the diagram's combo linked W1 to P1
    w.flowToNode[0] = 0;
    g_CurrentWell = 0;
    // The link column's value 1.0 does not pull the well back to level 1. The record names P1, and
    // the level stays 2.
    ASSERT_TRUE(SetWellValueAndRecord(WellColumnLink, 1.0f));
    EXPECT_EQ(HistoryRecordText(0), "W1 LINK P1");
    EXPECT_EQ(w.flowToLevel[0], 2);

    // W1 is moved to N2 and then the recorded line is replayed, which must return it to level 2,
    // node 0.
    w.flowToLevel[0] = 1;
    w.flowToNode[0] = 1;
    ExecuteHistoryRecord(HistoryRecordText(0));
    EXPECT_EQ(w.flowToLevel[0], 2);
    EXPECT_EQ(w.flowToNode[0], 0);

    ExecuteHistoryRecord("W1 LINK <none>");
    EXPECT_EQ(w.flowToLevel[0], 0) << "an unlinked well stays unlinked on replay";
}

// Each record names its object directly, so running it leaves the current well, node and reservoir
// where the user left them.
TEST_F(HistoryTest, ReplayMovesNoSelection)
{
    g_CurrentWell = 1;
    g_CurrentLevel = 3;
    g_CurrentNode = 0;
    g_CurrentReservoir = 1;
    ExecuteHistoryRecord("W1 MAX 3");
    ExecuteHistoryRecord("N1 MAX 3");
    ExecuteHistoryRecord("W1 RESVR R1");
    EXPECT_EQ(g_CurrentWell, 1);
    EXPECT_EQ(g_CurrentLevel, 3);
    EXPECT_EQ(g_CurrentNode, 0);
    EXPECT_EQ(g_CurrentReservoir, 1);
}

// What a grid edit records, replayed on the state before the edit, gives the state after it.
TEST_F(HistoryTest, AGridEditAndItsReplayAgree)
{
    struct Edit {
        int column;
        float value;
    };
    const Edit edits[] = {{WellColumnFtp, 1.0f},
                          {WellColumnDeliverability, 35.0f},
                          {WellColumnReservoir, 2.0f},
                          {WellColumnPriority, 20.0f},
                          {WellColumnLink, 2.0f}};
    // The well is given a capital cost, so the grid edits add entries to the capital table and the
    // replay must add the same number.
    g_WellBlock->wellCapital[0] = 1.0f;
    const WellBlock start = *g_WellBlock;
    g_CurrentWell = 0;
    for (const Edit& e : edits)
        ASSERT_TRUE(SetWellValueAndRecord(e.column, e.value));
    ASSERT_TRUE(SetWellValueAndRecord(WellColumnMultiplier, 3.0f));
    const WellBlock edited = *g_WellBlock;
    // This count is taken after all the grid edits, to compare with what the replay adds.
    const int bookedByGrid = g_CapitalTable->count;

    *g_WellBlock = start;
    // Both the well block and the capital table go back to their state before the edits, and then
    // every record the grid wrote is replayed in order.
    g_CapitalTable->count = 0;
    for (int i = 0; i < g_HistoryCount; ++i)
        ExecuteHistoryRecord(HistoryRecordText(i));
    // The replay must reproduce every byte of the edited well block, and the same number of
    // capital entries.
    EXPECT_EQ(std::memcmp(&edited, g_WellBlock, sizeof edited), 0);
    EXPECT_EQ(g_CapitalTable->count, bookedByGrid);
}

}  // namespace
