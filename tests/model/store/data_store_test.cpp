/*
 * Tests of the data store: start-up allocates per-level blocks for levels 1 and 2, and
 * EnsureLevelAllocated grows them on demand up to kMaxLevels while g_LevelCount follows the
 * request and g_LevelsAllocated only grows. Throughout, g_AllocatedBytes is checked against the
 * counting allocator's total, including after release and reallocation. Further tests cover
 * per-well VFP tables, the capital cost table and the tab-separated log written from it, and the
 * shutdown sequence of files, hooks and UI calls. Failed allocations are forced and checked as
 * death tests whose child prints its message boxes and frame commands to standard error. A last
 * test shows that byte copies of the blocks carry every record held inside them.
 */
#include "store_fixture.h"

#include "model/commands/shutdown.h"
#include "model/store/capital_log.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Reading in binary keeps the CRLF line ends exactly as written; a file that cannot be opened
// gives an empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A temporary folder, removed with its contents at the end of the test.
struct TempFolder {
    fs::path path;
    TempFolder()
    {
        // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable array and not
        // a string literal.
        char pattern[] = "/tmp/korvane-store-XXXXXX";
        path = mkdtemp(pattern);
    }
    // Runs even when an assertion ends the test early, so nothing is left under /tmp.
    ~TempFolder() { fs::remove_all(path); }
    // Callers take folders with a trailing slash, as WriteCapitalLog and g_WorkDir are given them
    // here.
    std::string withSlash() const { return path.string() + "/"; }
};

// A level counts as allocated only when all four of its blocks exist; LevelHasNoBlocks needs all
// four absent, so a half-allocated level passes neither check.
bool LevelHasBlocks(int level)
{
    return g_NodeBlocks[level] && g_NodeCurveMain[level] && g_NodeCurvePressures[level] && g_SourceShares[level];
}

bool LevelHasNoBlocks(int level)
{
    return !g_NodeBlocks[level] && !g_NodeCurveMain[level] && !g_NodeCurvePressures[level] && !g_SourceShares[level];
}

}  // namespace

TEST_F(StoreTest, StartUpAllocatesLevelsOneAndTwoOnly)
{
    EXPECT_EQ(g_LevelsAllocated, 2);
    EXPECT_EQ(g_LevelCount, 2);
    EXPECT_EQ(g_NetworkChanged, 1);
    EXPECT_TRUE(LevelHasBlocks(1));
    EXPECT_TRUE(LevelHasBlocks(2));
    // Levels are numbered from 1, so the loop runs up to and including kMaxLevels.
    for (int level = 3; level <= kMaxLevels; ++level)
        EXPECT_TRUE(LevelHasNoBlocks(level)) << "level " << level;
    EXPECT_NE(g_StatusMessages, nullptr);
    EXPECT_NE(g_HistoryRecords, nullptr);
    // Right after start-up the store's own tally equals the allocator's total, so every counted
    // byte belongs to the store.
    EXPECT_EQ(g_AllocatedBytes, CountedBytesInUse());
}

TEST_F(StoreTest, LowerLevelChangesOnlyTheCount)
{
    ASSERT_TRUE(EnsureLevelAllocated(3));
    EXPECT_EQ(g_LevelCount, 3);
    EXPECT_EQ(g_LevelsAllocated, 3);
    const std::size_t bytes = g_AllocatedBytes;

    // Asking for a lower level lowers g_LevelCount but keeps level 3's blocks and bytes;
    // g_LevelsAllocated stays at the highest level reached.
    ASSERT_TRUE(EnsureLevelAllocated(2));
    EXPECT_EQ(g_LevelCount, 2);
    EXPECT_EQ(g_LevelsAllocated, 3);
    EXPECT_TRUE(LevelHasBlocks(3));
    EXPECT_EQ(g_AllocatedBytes, bytes);
}

TEST_F(StoreTest, SameLevelTwiceAllocatesNothing)
{
    ASSERT_TRUE(EnsureLevelAllocated(4));
    const std::size_t bytes = g_AllocatedBytes;
    ASSERT_TRUE(EnsureLevelAllocated(4));
    EXPECT_EQ(g_AllocatedBytes, bytes);
}

TEST_F(StoreTest, SkippedLevelsAreAllocatedOnTheWay)
{
    // Asking for level 6 directly also fills levels 3 to 5.
    ASSERT_TRUE(EnsureLevelAllocated(6));
    for (int level = 1; level <= 6; ++level)
        EXPECT_TRUE(LevelHasBlocks(level)) << "level " << level;
    EXPECT_TRUE(LevelHasNoBlocks(7));
    // A level added after start-up holds node defaults like every other allocated level.
    EXPECT_STREQ(g_NodeBlocks[5]->name[0], "NodeL5N1");
    EXPECT_EQ(g_NodeCounts[5], 0);
    ASSERT_TRUE(EnsureLevelAllocated(12));
    // Default names reach the last slot: node 300 of level 12 sits at index 299.
    EXPECT_STREQ(g_NodeBlocks[12]->name[299], "NodeL12N300");
}

TEST_F(StoreTest, LevelsOutsideOneToNineteenAreRefused)
{
    // Zero, negatives and anything above kMaxLevels are refused without changing either count;
    // kMaxLevels itself is accepted below.
    for (int level : {0, -1, kMaxLevels + 1, 1000}) {
        EXPECT_FALSE(EnsureLevelAllocated(level)) << level;
        EXPECT_EQ(g_LevelCount, 2);
        EXPECT_EQ(g_LevelsAllocated, 2);
    }
    EXPECT_TRUE(EnsureLevelAllocated(kMaxLevels));
    EXPECT_TRUE(LevelHasBlocks(kMaxLevels));
}

TEST_F(StoreTest, ReleaseFreesEverythingAndTheStoreCanBeAllocatedAgain)
{
    // Bytes the allocator counts that are not the store's; after release only these may remain.
    const std::size_t before = CountedBytesInUse() - g_AllocatedBytes;
    ASSERT_TRUE(EnsureLevelAllocated(8));
    g_CurrentLevel = 8;
    g_CurrentNode = 3;
    // A node type record and a VFP table are added so the release must free more than the level
    // blocks.
    ASSERT_NE(AllocNodeTypeData(NodeCompressor), nullptr);
    ASSERT_NE(AllocWellVfpTable(12), nullptr);

    ReleaseDataStore();
    EXPECT_EQ(g_AllocatedBytes, 0u);
    EXPECT_EQ(CountedBytesInUse(), before);
    EXPECT_EQ(g_WellBlock, nullptr);
    EXPECT_EQ(g_NodeBlocks[8], nullptr);
    EXPECT_EQ(g_WellVfpTables[12], nullptr);
    EXPECT_EQ(g_LevelsAllocated, 0);

    // Allocating again gives the start-up state, and the tally again matches the store's share of
    // the allocator's total.
    AllocateDataStore();
    EXPECT_EQ(g_LevelsAllocated, 2);
    EXPECT_EQ(g_AllocatedBytes, CountedBytesInUse() - before);
}

TEST_F(StoreTest, VfpTableIsFreedForItsOwnWellOnly)
{
    ASSERT_NE(AllocWellVfpTable(3), nullptr);
    ASSERT_NE(AllocWellVfpTable(4), nullptr);
    const std::size_t bytes = g_AllocatedBytes;
    g_CurrentWell = 4;  // the current well is not the one named

    FreeWellVfpTable(3);
    EXPECT_EQ(g_WellVfpTables[3], nullptr);
    EXPECT_NE(g_WellVfpTables[4], nullptr);
    // Only the named well's table is freed, so exactly one table's size leaves the tally.
    EXPECT_EQ(g_AllocatedBytes, bytes - sizeof(VfpTable));

    FreeWellVfpTable(3);  // a well without a table is skipped
    // Wells outside 0 to kMaxWells - 1 are ignored and free nothing.
    FreeWellVfpTable(-1);
    FreeWellVfpTable(kMaxWells);
    EXPECT_EQ(g_AllocatedBytes, bytes - sizeof(VfpTable));
}

TEST_F(StoreTest, CapitalLogListsTheBookedEntries)
{
    TempFolder folder;
    // A start date is set because booking times are printed as month and year through
    // TimeToMonthYear.
    ASSERT_TRUE(SetStartDate("01/01/2020"));
    g_CapitalTable->count = 2;
    g_CapitalTable->cost[0] = 1500000.0f;
    g_CapitalTable->bookingTime[0] = 0.0f;
    std::strcpy(g_CapitalTable->note[0], "Well5");
    g_CapitalTable->cost[1] = 250.5f;
    g_CapitalTable->bookingTime[1] = 14.0f;
    std::memset(g_CapitalTable->note[1], 'x', kNameLength);  // a note filling its field, no NUL

    ASSERT_TRUE(WriteCapitalLog(folder.withSlash()));
    // Each entry is a line of month and year, the cost with six decimals and the note, ended by
    // CRLF; the full-width note without a NUL is written as exactly kNameLength characters.
    const std::string expected = "time\tcost\tnotes\r\n" + TimeToMonthYear(0.0) + "\t1500000.000000\tWell5\r\n"
        + TimeToMonthYear(14.0) + "\t250.500000\t" + std::string(kNameLength, 'x') + "\r\n";
    EXPECT_EQ(ReadFile(folder.path / "korvanecapital.xls"), expected);
}

TEST_F(StoreTest, CapitalLogOfAnEmptyTableHoldsTheHeaderAndABadCountIsBounded)
{
    TempFolder folder;
    ASSERT_TRUE(WriteCapitalLog(folder.withSlash()));
    EXPECT_EQ(ReadFile(folder.path / "korvanecapital.xls"), "time\tcost\tnotes\r\n");

    g_CapitalTable->count = 100000;  // never read past the 360 entries
    ASSERT_TRUE(WriteCapitalLog(folder.withSlash()));
    const std::string text = ReadFile(folder.path / "korvanecapital.xls");
    // One header line plus one line for each of the kMaxCapitalEntries entries.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + kMaxCapitalEntries);

    // A folder that does not exist makes the write fail and return false.
    EXPECT_FALSE(WriteCapitalLog(folder.withSlash() + "missing/"));
}

TEST_F(StoreTest, CapitalTableStopsAtItsCapacity)
{
    for (int i = 0; i < kMaxCapitalEntries; ++i)
        ASSERT_TRUE(BookCapitalCost(1.0f, 10.0f, "Well"));
    // The entry past capacity is refused, the count stays at capacity, and one status message
    // names the refused note.
    EXPECT_FALSE(BookCapitalCost(2.0f, 20.0f, "Late well"));
    EXPECT_EQ(g_CapitalTable->count, kMaxCapitalEntries);
    ASSERT_EQ(g_StatusMessages->count, 1);
    EXPECT_NE(std::string(g_StatusMessages->line[0]).find("Late well is not booked"), std::string::npos);

    // Emptying the count makes room again for the note-length check.
    g_CapitalTable->count = 0;
    ASSERT_TRUE(BookCapitalCost(3.0f, 1.0f, std::string(80, 'n')));  // a long note is cut
    // An 80-character note keeps kNameLength - 1 characters, leaving room for the terminating NUL.
    EXPECT_EQ(std::string(g_CapitalTable->note[0]), std::string(kNameLength - 1, 'n'));
}

namespace {
int g_closedLogs = 0;
// Stands in for the closeRunLogs hook and counts its calls.
void CountClose() { ++g_closedLogs; }
}  // namespace

TEST_F(StoreTest, ShutdownWritesTheLogAndSettingsDeletesScratchFilesAndReleasesTheStore)
{
    TempFolder work, config;
    // The working folder is global, so it is saved here and restored at the end.
    const std::string savedWorkDir = g_WorkDir;
    g_WorkDir = work.withSlash();
    // The settings file is written into the folder this variable names, which is checked as
    // korvane.ini below.
    setenv("KORVANE_CONFIG_DIR", config.withSlash().c_str(), 1);
    // korvane.mba and scratch are expected to be deleted at shutdown, while korvane.owl is
    // expected to stay.
    std::ofstream(work.path / "korvane.mba") << "x";
    std::ofstream(work.path / "scratch") << "x";
    std::ofstream(work.path / "korvane.owl") << "x";
    g_closedLogs = 0;
    SetStoreHooks({.closeRunLogs = CountClose});

    ShutdownDataStore();

    EXPECT_TRUE(fs::exists(work.path / "korvanecapital.xls"));
    EXPECT_FALSE(fs::exists(work.path / "korvane.mba"));
    EXPECT_FALSE(fs::exists(work.path / "scratch"));
    EXPECT_TRUE(fs::exists(work.path / "korvane.owl"));
    EXPECT_TRUE(fs::exists(config.path / "korvane.ini"));
    EXPECT_EQ(g_closedLogs, 1);
    EXPECT_EQ(g_WellBlock, nullptr);
    EXPECT_EQ(g_AllocatedBytes, 0u);
    const auto& calls = ui.calls();
    const auto drop = std::find(calls.begin(), calls.end(), "freeDrawingResources");
    const auto quit = std::find(calls.begin(), calls.end(), "destroyWindowsAndQuit");
    // Drawing resources must be freed before the windows are destroyed and the program quits.
    EXPECT_TRUE(drop != calls.end() && quit != calls.end() && drop < quit);

    unsetenv("KORVANE_CONFIG_DIR");
    g_WorkDir = savedWorkDir;
}

// Running out of memory ends the program; the death tests run it in a child process whose UI
// writes every box and frame command to standard error, where the parent can match them.
namespace {

// Prints every message box and frame command so the parent of a death test can match them in the
// child's standard error.
class StderrUi final : public RecordingUiServices {
public:
    int messageBox(std::string_view text, std::string_view caption, int style) override
    {
        // A string_view need not end in a NUL, so each one is printed with its length through
        // %.*s.
        std::fprintf(stderr, "box [%.*s] [%.*s] %d\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data(), style);
        // Answering OK lets the code go on as if the user had confirmed each box.
        return AnswerOk;
    }
    void sendFrameCommand(int command) override { std::fprintf(stderr, "command %d\n", command); }
};

// The store is released first so AllocateDataStore runs from empty, and the nth counted allocation
// is made to fail; "returned" is printed only if the call comes back instead of exiting.
void AllocateWithFailureAt(int n)
{
    StderrUi ui;
    ScopedUiServices scoped(ui);
    ReleaseDataStore();
    FailCountedAllocationAt(n);
    AllocateDataStore();
    std::fprintf(stderr, "returned\n");
}

void AddLevelWithFailure()
{
    StderrUi ui;
    ScopedUiServices scoped(ui);
    // The first allocation made while adding level 3 fails.
    FailCountedAllocationAt(1);
    EnsureLevelAllocated(3);
    std::fprintf(stderr, "returned\n");
}

void NodeRecordWithFailure()
{
    StderrUi ui;
    ScopedUiServices scoped(ui);
    g_CurrentLevel = 1;
    g_CurrentNode = 0;
    // The first allocation of a pipeline record for node 0 on level 1 fails.
    FailCountedAllocationAt(1);
    AllocNodeTypeData(NodePipeline);
    std::fprintf(stderr, "returned\n");
}

}  // namespace

using StoreDeathTest = StoreTest;

TEST_F(StoreDeathTest, FailedAllocationAtStartUpReportsAndExits)
{
    // The threadsafe style runs the death test's child as a fresh run of the test binary rather
    // than a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first block, one among the step-back copies, one among the chart series.
    for (int n : {1, 15, 100}) {
        // At start-up the child shows only the memory box and exits with EXIT_FAILURE; no save is
        // offered.
        EXPECT_EXIT(AllocateWithFailureAt(n), ::testing::ExitedWithCode(EXIT_FAILURE),
                    "box \\[Korvane\\] \\[Not enough memory To Allocate the Last Structure\nTry closing other "
                    "applications first\\] 64\n")
            << "allocation " << n;
    }
}

TEST_F(StoreDeathTest, FailedAllocationLaterOffersSaveAsThenExits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // After start-up the memory box is followed by a box offering to save, then two frame commands
    // in this order.
    const char* expected = "Try closing other applications first\\] 64\n"
                           "box \\[Korvane\\] \\[You will be given a chance to save your work, then the program will "
                           "quit\\] 64\ncommand 115\ncommand 121\n";
    EXPECT_EXIT(AddLevelWithFailure(), ::testing::ExitedWithCode(EXIT_FAILURE), expected);
    EXPECT_EXIT(NodeRecordWithFailure(), ::testing::ExitedWithCode(EXIT_FAILURE), expected);
}

// The step-back copies are byte copies of the blocks; every record of a well or reservoir rides
// in its block, so restoring a copy restores zone lists, shares, influx and hydrate state too.
TEST_F(StoreTest, ByteCopyOfTheBlocksCarriesTheirRecords)
{
    // Copies of the three blocks are taken before any change, as step-back copies are.
    const auto wells = std::make_unique<WellBlock>(*g_WellBlock);
    const auto reservoirs = std::make_unique<ReservoirBlock>(*g_ReservoirBlock);
    const auto nodes = std::make_unique<NodeBlock>(*g_NodeBlocks[1]);

    g_WellBlock->completion[0].zone[1] = 4;
    g_WellBlock->completion[0].share[0] = 0.5f;
    g_WellBlock->composition[0].component[2] = 0.1f;
    g_ReservoirBlock->waterInflux[0].currentContact = 8000.0f;
    g_ReservoirBlock->hydrate[0].hydrateContact = 7000.0f;
    g_NodeBlocks[1]->composition[1].component[0] = 0.9f;

    // Restoring by raw memcpy, as a step-back does, brings back every record inside the blocks:
    // the values checked below are the ones the blocks held before the changes.
    std::memcpy(g_WellBlock, wells.get(), sizeof(WellBlock));
    std::memcpy(g_ReservoirBlock, reservoirs.get(), sizeof(ReservoirBlock));
    std::memcpy(g_NodeBlocks[1], nodes.get(), sizeof(NodeBlock));
    EXPECT_EQ(g_WellBlock->completion[0].zone[1], -1);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].share[0], 0.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->composition[0].component[2], 0.0f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->waterInflux[0].currentContact, 999999.0f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->hydrate[0].hydrateContact, 0.0f);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->composition[1].component[0], 0.0f);
}
