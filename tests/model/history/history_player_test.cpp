// The history player: the buttons of the history-control dialog over a history read from a file.
#include "tests/model/history/history_fixture.h"

namespace {

class HistoryPlayerTest : public HistoryTest {
protected:
    // Reads `records` as a history resumed at time 0.01 (the project in memory is kept).
    void load(const std::vector<std::string>& records)
    {
        std::string text = "KORVANE HISTORY FILE\r\nDATAFILE x.pro \r\n";
        for (const std::string& record : records)
            text += record + "\r\n";
        folder.write("run.hst", text);
        ASSERT_EQ(readhist(0.01f), 0);
        player().open(false);  // from the first record
        ForecastSteps().clear();
        ui.clearRecord();
    }

    static HistoryPlayer& player() { return HistoryPlayer::instance(); }
};

const std::vector<std::string> kRecords = {
    "Recorded 01/01/24 : 10:00:00",  // 0
    "W1 MAX 3",                      // 1
    "DATE 02/01/2024 31 ;",          // 2
    "W1 MAX 4",                      // 3
    "TIME 2",                        // 4
    "W2 MAX 5",                      // 5
    "DATE 05/01/2024 121 ;",         // 6
    "W1 MAX 6",                      // 7
};

TEST_F(HistoryPlayerTest, OpeningShowsNothingCompletedAndRecord0Next)
{
    load(kRecords);
    EXPECT_EQ(player().completedIndex(), -1);
    EXPECT_EQ(player().nextIndex(), 0);
    const std::string line = player().displayLine(1);
    EXPECT_EQ(line.size(), std::size_t(kHistoryRecordLength - 1));
    EXPECT_TRUE(line.starts_with("W1 MAX 3   "));
    EXPECT_EQ(player().displayLine(8), std::string(kHistoryRecordLength - 1, ' ')) << "beyond the records";
    EXPECT_EQ(player().displayLine(-1), std::string(kHistoryRecordLength - 1, ' '));
}

TEST_F(HistoryPlayerTest, StepForwardRunsOneRecordAndRefreshes)
{
    load(kRecords);
    player().stepForward();
    EXPECT_EQ(player().completedIndex(), 0);
    EXPECT_TRUE(ForecastSteps().empty()) << "the header's stamp solves nothing";
    EXPECT_EQ(ui.callCount("refreshDisplays All"), 1);
    EXPECT_EQ(ui.callCount("setWaitCursor 1"), 1);
    EXPECT_EQ(ui.callCount("setWaitCursor 0"), 1);
    player().stepForward();
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], 3.0f);
    EXPECT_EQ(player().completedIndex(), 1);
    EXPECT_EQ(ForecastSteps().size(), 1u);
}

TEST_F(HistoryPlayerTest, NextChangeCardStopsBeforeTheNextTimeOrDateRecord)
{
    load(kRecords);
    player().nextChangeCard();  // records 0 and 1; DATE is left to run
    EXPECT_EQ(player().nextIndex(), 2);
    player().nextChangeCard();  // the DATE and W1 MAX 4; TIME is left to run
    EXPECT_EQ(player().nextIndex(), 4);
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], 4.0f);
    EXPECT_NEAR(g_CurrentTime, DateTextToDays("02/01/2024"), 1e-3);
}

TEST_F(HistoryPlayerTest, NextTimeCardRunsUpToTheNextDateRecord)
{
    load(kRecords);
    player().stepForward();
    player().stepForward();
    player().stepForward();   // the first DATE
    player().nextTimeCard();  // W1 MAX 4, TIME 2, W2 MAX 5
    EXPECT_EQ(player().nextIndex(), 6);
    EXPECT_EQ(g_WellBlock->rteMaxWell[1], 5.0f);
    EXPECT_NEAR(g_CurrentTime, 2 * 30.42, 1e-3);
}

TEST_F(HistoryPlayerTest, ContinueRunsEveryRecord)
{
    load(kRecords);
    player().continueToEnd();
    EXPECT_EQ(player().nextIndex(), 8);
    EXPECT_EQ(ForecastSteps().size(), 7u) << "every record but the header's stamp";
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], 6.0f);
    EXPECT_NEAR(g_CurrentTime, DateTextToDays("05/01/2024"), 1e-3);
    EXPECT_EQ(ui.callCount("refreshDisplays All"), 3) << "after each DATE record and at the end";
    player().stepForward();  // nothing left
    EXPECT_EQ(ForecastSteps().size(), 7u);
}

TEST_F(HistoryPlayerTest, SkippingMovesOnWithoutRunning)
{
    load(kRecords);
    player().skipNext();
    EXPECT_EQ(player().nextIndex(), 1);
    player().skipToNextTimeRecord();
    EXPECT_EQ(player().nextIndex(), 2);
    player().skipToNextTimeRecord();  // past this DATE to the next
    EXPECT_EQ(player().nextIndex(), 6);
    player().ignoreUntil("");  // no target: nothing
    EXPECT_EQ(player().nextIndex(), 6);
    EXPECT_TRUE(ForecastSteps().empty());
}

TEST_F(HistoryPlayerTest, IgnoreUntilSkipsToADateAtTheTarget)
{
    load(kRecords);
    player().ignoreUntil("2");  // 02/01/2024 is about one month in; 05/01/2024 about four
    EXPECT_EQ(player().nextIndex(), 6);
    EXPECT_TRUE(ForecastSteps().empty());
}

TEST_F(HistoryPlayerTest, GotoRunsRecordsUpToTheTarget)
{
    load(kRecords);
    player().gotoAbout("", "");  // no target
    EXPECT_EQ(player().nextIndex(), 0);
    player().gotoAbout("1.5", "");  // the TIME 2 record is at or past 1.5
    EXPECT_EQ(player().nextIndex(), 4);
    EXPECT_EQ(ForecastSteps().size(), 3u);
    EXPECT_EQ(ui.callCount("refreshDisplays All"), 4);

    load(kRecords);
    player().gotoAbout("", "05/24");  // the DATE of 05/01/2024
    EXPECT_EQ(player().nextIndex(), 6);
}

TEST_F(HistoryPlayerTest, StepBackwardReturnsToTheLastDateRecordAndStepsBack)
{
    load(kRecords);
    player().stepBackward();  // nothing completed yet
    EXPECT_EQ(ui.callCount("sendFrameCommand 901"), 0);
    for (int i = 0; i < 6; ++i)
        player().stepForward();
    ASSERT_EQ(player().completedIndex(), 5);
    player().stepBackward();
    EXPECT_EQ(player().completedIndex(), 2) << "the DATE record before";
    EXPECT_EQ(ui.callCount("sendFrameCommand 901"), 1);
    player().stepBackward();
    EXPECT_EQ(player().completedIndex(), 0) << "no DATE before: record 0";
    EXPECT_EQ(ui.callCount("sendFrameCommand 901"), 2);
}

TEST_F(HistoryPlayerTest, DoneClosesAndClearsTheStep)
{
    load(kRecords);
    g_StepLength = 5.0f;
    player().done();
    EXPECT_FALSE(player().isOpen());
    EXPECT_EQ(g_StepLength, 0.0f);
    EXPECT_EQ(ui.callCount("closeHistoryControls"), 1);
    EXPECT_EQ(ui.callCount("refreshDisplays All"), 1);
}

TEST_F(HistoryPlayerTest, RestartReadsTheHistoryAgainAtTime0)
{
    folder.write("field.pro",
                 "SOURCE Korvane\r\nDATESTART 01/01/2024\r\nWELLNAME WA\r\nRTEMAXWELL 5.0\r\nUSECNDATA\r\n"
                 "CFACTOR 0.01\r\nNFACTOR 0.8\r\nRESNAME R1\r\nPRSRES 3000\r\nOGIPMMCF 100\r\nGRPLEVEL1\r\nGRPNAME "
                 "N1\r\nLINKTO\r\nDELIVERY\r\nEND\r\n");
    folder.write("run.hst",
                 "KORVANE HISTORY FILE\r\nDATAFILE " + folder.path()
                     + "field.pro \r\nRecorded x\r\n"
                       "WA MAX 3 ;\r\n");
    ASSERT_EQ(readhist(0.0f), 0);
    player().continueToEnd();
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], 3.0f);
    g_CurrentTime = 100.0f;
    ui.clearRecord();
    player().restartAtZero();
    EXPECT_EQ(g_CurrentTime, 0.0f);
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], 5.0f) << "the project read again";
    EXPECT_TRUE(player().isOpen());
    EXPECT_EQ(player().nextIndex(), 0);
    EXPECT_EQ(ui.callCount("closeHistoryControls"), 1);
    EXPECT_EQ(ui.callCount("showHistoryControls"), 1);
}

// The changes a run's opening made (the development's raise and drilling at time 0) were solved by
// that opening from the state read: a replay takes them in before its opening solves, and the
// player passes over them. Solved where they stand, they put re-solves after the opening the run
// never took (small seed 271's W003 logged 291.7 psig at time 0 against the run's 291.4).
TEST_F(HistoryPlayerTest, TheOpeningsChangesAreSolvedByTheReplaysOpening)
{
    folder.write("field.pro",
                 "SOURCE Korvane\r\nDATESTART 01/01/2024\r\nWELLNAME WA\r\nRTEMAXWELL 5.0\r\nUSECNDATA\r\n"
                 "CFACTOR 0.01\r\nNFACTOR 0.8\r\nRESNAME R1\r\nPRSRES 3000\r\nOGIPMMCF 100\r\nGRPLEVEL1\r\nGRPNAME "
                 "N1\r\nLINKTO\r\nDELIVERY\r\nEND\r\n");
    folder.write("run.hst",
                 "KORVANE HISTORY FILE\r\nDATAFILE " + folder.path()
                     + "field.pro \r\nRecorded x\r\n"
                       "WA MAX 3 ;taken in by the opening solve\r\n"
                       "WELL 1 WL# 2.0 ;WA; taken in by the opening solve\r\n"
                       "WA MAX 4 ;\r\n"
                       "WA MAX 6 ;taken in by the opening solve\r\n");
    // The maximum and wells on line each solve starts from.
    static std::vector<std::pair<float, float>> solvedWith;
    solvedWith.clear();
    StoreHooks hooks = CurrentStoreHooks();
    hooks.runForecast = [] {
        solvedWith.emplace_back(g_WellBlock->rteMaxWell[0], g_WellBlock->numWells[0]);
        CountingForecast();
    };
    SetStoreHooks(hooks);
    ASSERT_EQ(readhist(0.0f), 0);
    const std::vector<std::pair<float, float>> opening = {{3.0f, 2.0f}, {3.0f, 2.0f}};
    EXPECT_EQ(solvedWith, opening) << "the opening's two solves, with the opening's changes";

    player().continueToEnd();
    // A record after a change the opening did not make is no opening's change, whatever it says.
    const std::vector<std::pair<float, float>> replayed = {{3.0f, 2.0f}, {3.0f, 2.0f}, {4.0f, 2.0f}, {6.0f, 2.0f}};
    EXPECT_EQ(solvedWith, replayed) << "a solve for each change made after the opening";
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], 6.0f);
}

// Edits made while a history replays are appended after the records held and never disturb it.
TEST_F(HistoryPlayerTest, EditsDuringAReplayAreAppendedAfterTheRecordsHeld)
{
    load(kRecords);
    player().stepForward();
    g_CurrentWell = 0;
    ASSERT_TRUE(SetWellValueAndRecord(WellColumnMaximum, 9.0f));
    EXPECT_EQ(g_HistoryCount, static_cast<int>(kRecords.size()) + 1);
    EXPECT_EQ(HistoryRecordText(1), "W1 MAX 3");
    player().stepForward();
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], 3.0f);
}

}  // namespace
