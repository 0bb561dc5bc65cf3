#include "engine/forecast/step_back.h"
#include "engine/logs/composition_texts.h"
#include "engine/logs/fixed_row.h"
#include "engine/logs/log_columns.h"
#include "engine/logs/log_rows.h"
#include "engine/logs/run_logs.h"
#include "model/util/dates.h"
#include "tests/model/store/store_fixture.h"
#include "tests/platform/temp_folder.h"

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

class RunLogsTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        g_WorkDir = folder.path();
        SetStartDate("07/01/2022");
        g_WellCount = 3;
        g_ReservoirCount = 2;
        g_NodeCounts[1] = 2;
        g_NodeCounts[2] = 1;
        g_LevelActive[1] = g_LevelActive[2] = 1;
        g_StepUnitDays = MonthStepDays;
        OpenRunLogs();
    }
    void TearDown() override
    {
        CloseRunLogs();
        StoreTest::TearDown();
    }

    std::string Read(RunLog log, int level = 0) const { return folder.read(RunLogFileName(log, level)); }

    TempFolder folder;
};

// Every row of a fixed-length log, after its header, has exactly its length and ends in CR LF.
void ExpectFixedRows(const std::string& text, std::size_t header, std::size_t rowLength, std::size_t rows)
{
    ASSERT_EQ(text.size(), header + rows * rowLength);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t end = header + (i + 1) * rowLength;
        EXPECT_EQ(text.substr(end - 2, 2), "\r\n") << "row " << i;
        EXPECT_EQ(text.substr(header + i * rowLength, end - header - i * rowLength).find('\n'), rowLength - 1)
            << "row " << i;
    }
}

TEST_F(RunLogsTest, HeadersHaveTheirLengths)
{
    EXPECT_EQ(Read(RunLog::Well).size(), 124u);
    EXPECT_EQ(Read(RunLog::Node, 1).size(), 147u);
    EXPECT_EQ(Read(RunLog::Node, 20).size(), 147u);
    EXPECT_EQ(Read(RunLog::Reservoir).size(), 77u);
    EXPECT_EQ(Read(RunLog::Balance).size(), 87u);
    EXPECT_TRUE(folder.exists("korvane.cmp"));
    EXPECT_EQ(Read(RunLog::Composition).size(), 0u);
    EXPECT_EQ(Read(RunLog::Well).substr(0, 10), "Time\tDate\t");
    EXPECT_EQ(Read(RunLog::Well).find("%Del"), 44u);
}

TEST_F(RunLogsTest, EachStepAppendsOneBlockOfFixedRows)
{
    WriteStepResults();
    g_CurrentTime = 31.0f;
    WriteStepResults();
    EXPECT_EQ(g_StepNumber, 2);
    ExpectFixedRows(Read(RunLog::Well), 124, 207, 2 * 3);
    ExpectFixedRows(Read(RunLog::Node, 1), 147, 218, 2 * 2);
    ExpectFixedRows(Read(RunLog::Node, 2), 147, 218, 2 * 1);
    ExpectFixedRows(Read(RunLog::Reservoir), 77, 146, 2 * 2);
    ExpectFixedRows(Read(RunLog::Balance), 87, 126, 2 * 2);
    EXPECT_EQ(Read(RunLog::Node, 3).size(), 147u);    // an inactive level gets no rows
    EXPECT_EQ(Read(RunLog::Composition).size(), 0u);  // compositions are not tracked
    // The second block starts with its time and the date 31 days after the start.
    const std::string well = Read(RunLog::Well);
    EXPECT_EQ(well.substr(124 + 3 * 207, 21), "   31.000\t08/01/2022\t");
}

// Field positions of a well row as the reports read them (offset and width of each column).
TEST_F(RunLogsTest, WellRowFieldsSitAtTheirOffsets)
{
    WellBlock& b = *g_WellBlock;
    std::strcpy(b.name[0], "Alpha");
    b.flowToNode[0] = 1;
    b.priorityWell[0] = 4;
    b.firstReservoir[0] = 1;
    b.numWells[0] = 2.0f;
    b.deliverableRate[0] = 3.0f;  // 6 for the entry
    b.gasRate[0] = 5.5f;
    b.backPressure[0] = 812.25f;
    b.energyRate[0] = 5.5f * 1050.0f / 1000.0f;
    const std::string row = WellLogRow(0, 0.0, "07/01/2022");
    ASSERT_EQ(row.size(), 207u);
    EXPECT_EQ(row.substr(21, 2), " 1");
    EXPECT_EQ(row.substr(24, 32), std::string(27, ' ') + "Alpha");
    EXPECT_EQ(row.substr(57, 3), "  2");         // Grp
    EXPECT_EQ(row.substr(61, 3), "  4");         // Prio
    EXPECT_EQ(row.substr(65, 3), "  2");         // Rsv
    EXPECT_EQ(row.substr(69, 7), "  812.2");     // Psep: the back pressure of a cut-back well (812.25 rounds to even)
    EXPECT_EQ(row.substr(93, 8), "   6.000");    // GDel = deliverability x multiplier
    EXPECT_EQ(row.substr(102, 8), "   0.500");   // GCut
    EXPECT_EQ(row.substr(111, 9), "    5.500");  // GRte
    EXPECT_EQ(row.substr(179, 3), "2.0");        // Mult
    EXPECT_EQ(row.substr(198, 7), "1050.00");    // BTUcnc = QBTU / GRte x 1000
    b.gasRate[0] = 0.0f;
    g_ReservoirBlock->btuCont[1] = 2500.0f;  // no gas: the reservoir's heating value, above 2000 / 1000
    EXPECT_EQ(WellLogRow(0, 0.0, "07/01/2022").substr(198, 7), "   2.50");
}

TEST_F(RunLogsTest, TiedNodeShowsItsDownstreamNodesPressure)
{
    NodeBlock& one = *g_NodeBlocks[1];
    one.useDnstrmPrs[0] = 1;
    one.flowToNode[0] = 0;
    one.useDnstrmPrs[1] = 0;
    one.initPrsOut[0] = 400.0f;
    one.initPrsOut[1] = 450.0f;    // its own set outlet pressure
    one.outletPressure[1] = 0.0f;  // only a jumper's transfer fills this
    g_NodeBlocks[2]->inletPressure[0] = 500.0f;
    std::string row = NodeLogRow(1, 0, 0.0, "07/01/2022");
    ASSERT_EQ(row.size(), 218u);
    EXPECT_EQ(row.substr(201, 7), "  500.0");
    row = NodeLogRow(1, 1, 0.0, "07/01/2022");
    EXPECT_EQ(row.substr(201, 7), "  450.0");
    EXPECT_EQ(row.substr(24, 32),
              std::string(g_NodeBlocks[1]->name[1]) + std::string(32 - std::strlen(g_NodeBlocks[1]->name[1]), ' '));
}

// The reports read rows back by the columns the writers lay them out at: every field comes back
// whole, a name with blanks included, and a number too wide for its field comes back in exponent
// form rather than spilling into its neighbour.
TEST_F(RunLogsTest, RowsReadBackByTheirColumns)
{
    WellBlock& w = *g_WellBlock;
    std::strcpy(w.name[1], "North Flank 7");
    w.flowToNode[1] = 1;
    w.priorityWell[1] = 3;
    w.firstReservoir[1] = 1;
    w.numWells[1] = 1.0f;
    w.gasRate[1] = 4.25f;
    w.cumGas[1] = 1234.0f;
    w.cumOil[1] = 98765.0f;
    const std::string well = WellLogRow(1, 61.5, "09/01/2022");
    EXPECT_EQ(LogFieldText(well, kWellLogColumns[WellName]), "North Flank 7");
    EXPECT_EQ(LogFieldText(well, kWellLogColumns[WellDate]), "09/01/2022");
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellTime]), 61.5);
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellNumber]), 2.0);
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellGroup]), 2.0);
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellPriority]), 3.0);
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellReservoir]), 2.0);
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellGasRate]), 4.25);
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellGasCum]), 1234.0);
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellOilCum]), 98765.0);
    EXPECT_EQ(LogFieldNumber(well, kWellLogColumns[WellMultiplier]), 1.0);

    NodeBlock& n = *g_NodeBlocks[1];
    std::strcpy(n.name[0], "Gather A");
    n.cumGas[0] = 123456789.0f;  // wider than the field: exponent form
    n.inletPressure[0] = 512.5f;
    const std::string node = NodeLogRow(1, 0, 0.0, "07/01/2022");
    EXPECT_EQ(LogFieldText(node, kNodeLogColumns[NodeName]), "Gather A");
    EXPECT_NEAR(*LogFieldNumber(node, kNodeLogColumns[NodeGasCum]), 123456789.0, 1.0e3);
    EXPECT_EQ(LogFieldNumber(node, kNodeLogColumns[NodeInletPressure]), 512.5);

    std::strcpy(g_ReservoirBlock->name[1], "Deep Sand");
    g_ReservoirBlock->currentPressure[1] = 2750.0f;
    const std::string reservoir = ReservoirLogRow(1, 0.0, "07/01/2022");
    EXPECT_EQ(LogFieldText(reservoir, kReservoirLogColumns[ResName]), "Deep Sand");
    EXPECT_EQ(LogFieldNumber(reservoir, kReservoirLogColumns[ResNumber]), 2.0);
    EXPECT_EQ(LogFieldNumber(reservoir, kReservoirLogColumns[ResPressure]), 2750.0);

    g_NodeBlocks[2]->levelBalance[BalanceGasIn] = 81.5f;
    const std::string balance = LevelBalanceRow(2, 0.0, "07/01/2022");
    EXPECT_EQ(LogFieldNumber(balance, kBalanceLogColumns[BalLevel]), 2.0);
    EXPECT_EQ(LogFieldNumber(balance, kBalanceLogColumns[BalGasIn]), 81.5);
    EXPECT_EQ(LogFieldText(balance, kBalanceLogColumns[BalDate]), "07/01/2022");

    // Stars, blanks and a row too short for the field give no number.
    EXPECT_FALSE(LogFieldNumber("  **  ", LogColumn{0, 6, 0}));
    EXPECT_FALSE(LogFieldNumber("      ", LogColumn{0, 6, 0}));
    EXPECT_FALSE(LogFieldNumber("12", LogColumn{4, 6, 0}));
    EXPECT_EQ(LogFieldNumber("  12.5", LogColumn{0, 6, 0}), 12.5);
}

// Numbers read back from their fields are the doubles from_chars makes of the same text.
TEST(LogFieldNumberTest, ReadsAsFromCharsReads)
{
    const char* const texts[] = {
        "0",       "-0",  "12.5", "-3.250", "0.1", "99999999999.99", "123456789012345", "1234567890123456",
        "1.2e+07", "nan", "-inf", "5.",     "007"};
    std::mt19937_64 random(5);
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    for (int i = 0; i < 50000; ++i) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 6),
                      static_cast<double>(static_cast<long long>(random() % 2000000000) - 1000000000) / 997.0);
        all.push_back(text);
    }
    for (const std::string& text : all) {
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::optional<double> read = LogFieldNumber(text, LogColumn{0, static_cast<int>(text.size()), 0});
        ASSERT_TRUE(read) << text;
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(*read)) << text;
        else
            EXPECT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0) << text;  // the same bits, -0 included
    }
}

// Values too wide for their fields, three-digit well numbers and a full 32-byte name slot with
// no terminator: every row keeps its length and its line end.
TEST_F(RunLogsTest, HugeValuesNeverCutTheLineEnd)
{
    g_WellCount = 150;
    WellBlock& w = *g_WellBlock;
    std::memset(w.name[149], 'W', kNameLength);  // no NUL in the slot
    w.gasRate[149] = 1.0e30f;
    w.cumGas[149] = -3.0e12f;
    w.numWells[149] = 150.0f;
    w.deliverableRate[149] = 1.0e35f;
    w.flowToNode[149] = 5000;
    g_ReservoirBlock->currentPressure[1] = 1.0e20f;
    g_ReservoirBlock->cumGas[1] = std::numeric_limits<float>::quiet_NaN();
    g_NodeBlocks[1]->cumGas[0] = std::numeric_limits<float>::infinity();
    g_NodeBlocks[1]->levelBalance[BalanceGasIn] = 1.0e25f;
    g_CurrentTime = 12345678.0f;  // beyond the time field
    WriteStepResults();
    ExpectFixedRows(Read(RunLog::Well), 124, 207, 150);
    ExpectFixedRows(Read(RunLog::Reservoir), 77, 146, 2);
    ExpectFixedRows(Read(RunLog::Node, 1), 147, 218, 2);
    ExpectFixedRows(Read(RunLog::Balance), 87, 126, 2);
    const std::string last = Read(RunLog::Well).substr(124 + 149 * 207, 207);
    EXPECT_EQ(last.substr(24, 32), " " + std::string(31, 'W'));
    EXPECT_EQ(last.substr(21, 2), "**");  // 150 does not fit two columns
    EXPECT_EQ(last.substr(179, 3), "150");
}

// How a value is fitted into a field that %f would overflow.
TEST(FitNumberTest, FitsOrFillsTheField)
{
    struct Case {
        double value;
        int width;
        int precision;
        const char* expected;
    } cases[] = {
        {5.5, 9, 3, "    5.500"},  // fits: as %9.3f
        {12.4, 3, 1, " 12"},       // fewer decimals
        {-5.0, 3, 1, " -5"},
        {12345678.0, 7, 0, "1.2e+07"},  // exponent form
        {1.0e30, 3, 1, "***"},          // nothing fits
        {std::numeric_limits<double>::quiet_NaN(), 3, 1, "nan"},
        {std::numeric_limits<double>::quiet_NaN(), 2, 0, "**"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitNumber(c.value, c.width, c.precision), c.expected) << c.value;
}

TEST_F(RunLogsTest, CompositionRowsFollowTheirWellsAndNodes)
{
    g_CompositionsOn = 1;
    g_WellBlock->composition[0].component[0] = 0.875f;
    WriteStepResults();
    const std::string text = Read(RunLog::Composition);
    // 3 wells and 3 nodes; with values that fit, a row is 173 bytes.
    ASSERT_EQ(text.size(), 6u * 173u);
    EXPECT_EQ(text.substr(173 - 2, 2), "\r\n");
    EXPECT_NE(text.find("\tWell\t     0.875\t"), std::string::npos);
    EXPECT_EQ(text.substr(3 * 173 + 56, 5), "\tNode");
}

// What a block written at one time holds, log by log.
std::vector<std::string> AllLogs(const TempFolder& folder)
{
    std::vector<std::string> logs;
    for (RunLog log : {RunLog::Well, RunLog::Reservoir, RunLog::Balance, RunLog::Composition})
        logs.push_back(folder.read(RunLogFileName(log)));
    for (int level = 1; level <= 3; ++level)
        logs.push_back(folder.read(RunLogFileName(RunLog::Node, level)));
    return logs;
}

struct RewriteCase {
    const char* what;
    void (*change)();
};

// A block written again for the same time (the block a step ended on, written again as the next
// step starts from it) holds the state as it stands then, whatever changed in between, and the
// logs are then exactly what writing that state alone gives; shorter composition rows leave no
// tail of the longer ones behind. So too when the blocks are compared through a step-back snapshot
// taken of them after the change, which shares with the copy of the last block's model every chunk
// the change left alone.
TEST_F(RunLogsTest, BlockWrittenAgainHoldsTheStateAsItStandsThen)
{
    const RewriteCase cases[] = {
        {"nothing", [] {}},
        {"a well's rate", [] { g_WellBlock->gasRate[1] = 2.5f; }},
        {"a reservoir's pressure", [] { g_ReservoirBlock->currentPressure[1] = 1234.5f; }},
        {"a node's inlet pressure on level 2", [] { g_NodeBlocks[2]->inletPressure[0] = 345.0f; }},
        {"a level's balance", [] { g_NodeBlocks[1]->levelBalance[BalanceFuel] = 0.25f; }},
        {"a node name", [] { std::snprintf(g_NodeBlocks[1]->name[1], kNameLength, "%s", "Renamed"); }},
        {"a composition to a shorter value", [] { g_WellBlock->composition[0].component[0] = 0.0f; }},
        {"the compositions switched off", [] { g_CompositionsOn = 0; }},
        {"a node fewer", [] { g_NodeCounts[1] = 1; }},
        {"a level made inactive", [] { g_LevelActive[2] = 0; }},
        {"the start date", [] { SetStartDate("07/02/2022"); }},
    };
    // What the cases change, put back before each.
    const float wellRate = g_WellBlock->gasRate[1];
    const float reservoirPressure = g_ReservoirBlock->currentPressure[1];
    const float inletPressure = g_NodeBlocks[2]->inletPressure[0];
    const float fuel = g_NodeBlocks[1]->levelBalance[BalanceFuel];
    char nodeName[kNameLength];
    std::memcpy(nodeName, g_NodeBlocks[1]->name[1], kNameLength);
    for (const bool throughSnapshot : {false, true}) {
        for (const RewriteCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (throughSnapshot ? ", through a snapshot" : ""));
            SetStartDate("07/01/2022");
            g_NodeCounts[1] = 2;
            g_LevelActive[2] = 1;
            g_CompositionsOn = 1;
            g_WellBlock->composition[0].component[0] = 0.875f;
            g_WellBlock->gasRate[1] = wellRate;
            g_ReservoirBlock->currentPressure[1] = reservoirPressure;
            g_NodeBlocks[2]->inletPressure[0] = inletPressure;
            g_NodeBlocks[1]->levelBalance[BalanceFuel] = fuel;
            std::memcpy(g_NodeBlocks[1]->name[1], nodeName, kNameLength);
            g_CurrentTime = 0.0f;
            g_StepNumber = 0;
            ClearStepBack();
            OpenRunLogs();
            const std::vector<std::string> headers = AllLogs(folder);
            WriteStepResults();
            const std::vector<std::string> first = AllLogs(folder);
            float lengths[kStepBackDepth] = {};
            if (throughSnapshot)
                PushStepBack(lengths);  // the last block's model shares its chunks
            g_CurrentTime = 31.0f;
            WriteStepResults();
            const std::vector<std::string> before = AllLogs(folder);
            c.change();
            if (throughSnapshot) {
                PushStepBack(lengths);
                WriteStepResults(&NewestStepBackSnapshot());
            } else {
                WriteStepResults();
            }
            const std::vector<std::string> again = AllLogs(folder);
            EXPECT_EQ(g_StepNumber, 2);

            // The block of the changed state written alone, after the block of time 0.
            g_StepNumber = 0;
            OpenRunLogs();
            WriteStepResults();
            const std::vector<std::string> alone = AllLogs(folder);
            for (std::size_t i = 0; i < again.size(); ++i)
                EXPECT_TRUE(again[i] == first[i] + alone[i].substr(headers[i].size())) << "log " << i;
            EXPECT_EQ(again == before, std::string(c.what) == "nothing") << "the change shows in the logs";
        }
    }
    ClearStepBack();
}

// A block that a failed write left short is written whole the next time its time is written,
// though nothing it holds has changed since.
TEST_F(RunLogsTest, BlockLeftShortIsWrittenWholeAgain)
{
    g_CompositionsOn = 1;
    WriteStepResults();
    const std::vector<std::string> first = AllLogs(folder);
    g_CurrentTime = 31.0f;
    // Files may not grow past what the first block made of them: the next block's writes fail.
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit kept = limit;
    limit.rlim_cur = static_cast<rlim_t>(first[0].size());
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    WriteStepResults();
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, previous);
    ASSERT_EQ(AllLogs(folder)[0], first[0]) << "the well log took none of the block";

    WriteStepResults();
    const std::vector<std::string> again = AllLogs(folder);
    g_StepNumber = 0;
    g_CurrentTime = 0.0f;
    OpenRunLogs();
    WriteStepResults();
    g_CurrentTime = 31.0f;
    WriteStepResults();
    EXPECT_TRUE(again == AllLogs(folder));
}

class RewindTest : public RunLogsTest {
protected:
    struct Sizes {
        std::size_t well, node1, node2, reservoir, balance, composition;
        bool operator==(const Sizes&) const = default;
    };
    Sizes Now() const
    {
        return {Read(RunLog::Well).size(),      Read(RunLog::Node, 1).size(), Read(RunLog::Node, 2).size(),
                Read(RunLog::Reservoir).size(), Read(RunLog::Balance).size(), Read(RunLog::Composition).size()};
    }
};

// The initial solve writes one block; each forward step pushes a mark and writes its sub-steps, the
// first of them in place of the block of the time it starts from. A step back cuts every log, the
// balance and composition logs too, back to the mark.
TEST_F(RewindTest, StepBackTruncatesEveryLogToItsMark)
{
    g_CompositionsOn = 1;
    WriteStepResults();  // the initial solve, time 0
    const Sizes afterInitial = Now();
    const std::string wellAfterInitial = Read(RunLog::Well);

    PushRunLogMark();
    WriteStepResults();  // a step of two sub-steps: the state it starts from, at time 0 again
    EXPECT_EQ(Now(), afterInitial);
    g_CurrentTime = 15.0f;
    WriteStepResults();
    g_CurrentTime = 30.42f;
    WriteStepResults();  // the time the step ends at
    EXPECT_EQ(g_StepNumber, 3);
    const Sizes afterFirstStep = Now();
    const std::string balanceAfterFirstStep = Read(RunLog::Balance);

    PushRunLogMark();
    WriteStepResults();
    g_CurrentTime = 60.84f;
    WriteStepResults();
    EXPECT_EQ(g_StepNumber, 4);

    RewindRunLogs();
    EXPECT_EQ(g_StepNumber, 3);
    EXPECT_EQ(Now(), afterFirstStep);
    EXPECT_EQ(Read(RunLog::Balance), balanceAfterFirstStep);

    g_CurrentTime = 0.0f;
    RewindRunLogs();
    EXPECT_EQ(g_StepNumber, 1);
    EXPECT_EQ(Now(), afterInitial);  // the initial solve's block stays
    EXPECT_EQ(Read(RunLog::Well), wellAfterInitial);

    // Rows written after a rewind replace the block of the time stepped back to, and follow on.
    WriteStepResults();
    EXPECT_EQ(Now(), afterInitial);
    g_CurrentTime = 30.42f;
    WriteStepResults();
    ExpectFixedRows(Read(RunLog::Well), 124, 207, 2 * 3);
}

TEST_F(RewindTest, NothingPushedMeansNothingRewound)
{
    WriteStepResults();
    const Sizes before = Now();
    RewindRunLogs();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(g_StepNumber, 1);
}

// A stack entry pushed without a mark is found from the fixed row lengths, the initial block kept.
TEST_F(RewindTest, EntryWithoutMarkUsesTheRowLengths)
{
    for (const float time : {0.0f, 30.42f, 60.84f}) {
        g_CurrentTime = time;
        WriteStepResults();
    }
    g_StepNumberStack[0] = 2;
    RewindRunLogs();
    EXPECT_EQ(Read(RunLog::Well).size(), 124u + 2u * 207u * 3u);
    EXPECT_EQ(Read(RunLog::Balance).size(), 87u + 2u * 126u * 2u);
    EXPECT_EQ(g_StepNumber, 2);
}

void SetRecord(int i, const char* text)
{
    std::memset(g_HistoryRecords->record[i], 0, kHistoryRecordLength);
    std::strncpy(g_HistoryRecords->record[i], text, kHistoryRecordLength - 1);
}

// The records of undone steps go: the first DATE record that stepped past the current time and
// everything after it, compared in days. An edit made at the time stepped back to stays: the
// restored state holds it, and a replay must too.
TEST_F(RewindTest, HistoryRecordsOfUndoneStepsAreDropped)
{
    SetStartDate("01/01/2001");
    SetRecord(0, "DATE 03/01/2001 59.00");
    SetRecord(1, "WELL 1 MAX 2.000");
    SetRecord(2, "DATE 05/01/2001 120.00");
    SetRecord(3, "Alpha LINK Beta");
    g_HistoryCount = 4;
    g_CurrentTime = 59.0f;
    RewindRunLogs();
    EXPECT_EQ(g_HistoryCount, 2);

    // A DATE record at the current time itself is kept, in any step unit.
    g_HistoryCount = 3;
    g_StepUnitDays = 1.0f;
    g_CurrentTime = 120.0f;
    RewindRunLogs();
    EXPECT_EQ(g_HistoryCount, 3);
}

TEST_F(RewindTest, ResultRowsAreCutBackToTheCurrentTime)
{
    // Rows at the times monthly steps from 1 January reach; stepped back to 1 March (59 days), the
    // rows of February and March stay, whatever the 30.42-day unit makes of 59 days.
    const float days[] = {31.0f, 59.0f, 90.0f, 120.0f, 151.0f};
    for (int i = 0; i < 5; ++i)
        g_ResultRowSteps->days[i] = days[i];
    g_ResultRowCount = 5;
    g_StepUnitDays = 30.42f;
    g_CurrentTime = 59.0f;
    RewindRunLogs();
    EXPECT_EQ(g_ResultRowCount, 2);

    // Back to the start: no row stays.
    g_CurrentTime = 0.0f;
    RewindRunLogs();
    EXPECT_EQ(g_ResultRowCount, 0);
}

}  // namespace

namespace {

// Fields are formatted without printf for speed; whenever printf's "%*.*f" fits the field, the
// field must hold exactly what printf prints (rounding, signs, negative zero).
TEST(FixedRowFields, NumbersMatchPrintfWhereverTheyFit)
{
    std::uint64_t state = 12345;
    auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    const double specials[] = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.0625, 999.9995, 1e-7, -1e-7, 123456.789};
    std::vector<double> values(std::begin(specials), std::end(specials));
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, static_cast<double>(next() % 12) - 4.0);
        const double sign = next() % 2 ? 1.0 : -1.0;
        values.push_back(sign * magnitude * static_cast<double>(next() % 1000000) / 1000000.0);
        values.push_back(static_cast<float>(values.back()));  // the logs print floats
    }
    char expected[128];
    for (double value : values)
        for (int width = 3; width <= 12; ++width)
            for (int precision = 0; precision <= 4; ++precision) {
                const int n = std::snprintf(expected, sizeof expected, "%*.*f", width, precision, value);
                if (n <= width) {
                    ASSERT_EQ(FitNumber(value, width, precision), std::string(expected, static_cast<std::size_t>(n)))
                        << value << " in %" << width << "." << precision << "f";
                }
            }
}

// The composition log's "%10.4g" fields are formatted without printf too: the digits, the choice
// between the fixed and the exponent form, and the trailing zeros dropped must all be printf's.
TEST(FormatGeneralTest, MatchesPrintfG)
{
    std::uint64_t state = 777;
    auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    const double specials[] = {0.0,    -0.0,   0.5,    9999.5,  99995.0, 0.00012345, 0.000099995, 1e-5,
                               1.0e-4, 1000.0, 9.9995, -9.9995, 123.45,  0.1,        100.0,       1e300};
    std::vector<double> values(std::begin(specials), std::end(specials));
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, static_cast<double>(next() % 14) - 7.0);
        const double sign = next() % 2 ? 1.0 : -1.0;
        values.push_back(sign * magnitude * static_cast<double>(next() % 100000) / 10000.0);
        values.push_back(static_cast<float>(values.back()));  // the compositions are floats
    }
    char expected[128];
    char actual[kGeneralBuffer];
    for (double value : values)
        for (int significant = 1; significant <= 8; ++significant) {
            const int n = std::snprintf(expected, sizeof expected, "%.*g", significant, value);
            ASSERT_EQ(std::string(actual, FormatGeneral(actual, value, significant)),
                      std::string(expected, static_cast<std::size_t>(n)))
                << value << " in %." << significant << "g";
        }
}

// Decimal halves such as 2.675 lie a hair below or above the half in binary; scaled by 10^p in
// double arithmetic they can land on the half exactly, and rounding that product would differ
// from printf, which rounds the exact binary value. Exact binary ties and their neighbours too.
TEST(FixedRowFields, NearHalvesRoundAsPrintfDoes)
{
    std::vector<double> values;
    for (double decimal : {1.005, 2.675, 1.0005, 0.045, 1.115, 8.345, 0.0125, 1234.5675, 999.9995, 0.5, 2.5, 0.125}) {
        for (double v : {decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 10000.0)}) {
            values.push_back(v);
            values.push_back(-v);
            values.push_back(static_cast<float>(v));
        }
    }
    char expected[64];
    for (double value : values)
        for (int precision = 0; precision <= 4; ++precision) {
            const int n = std::snprintf(expected, sizeof expected, "%12.*f", precision, value);
            EXPECT_EQ(FitNumber(value, 12, precision), std::string(expected, static_cast<std::size_t>(n)))
                << value << " to " << precision << " decimals";
        }
}

}  // namespace

namespace {

// A kept text is the one formatting gives, for the same bits only: a negative zero, a NaN and the
// smallest float keep texts of their own, and texts kept past the most kept are formatted afresh.
TEST(CompositionTextsTest, KeptTextsAreTheFormattedOnes)
{
    auto composition = [](float first) {
        CompositionRecord record{};
        record.component[0] = first;
        record.component[9] = 0.3333333f;
        return record;
    };
    const CompositionRecord cases[] = {
        composition(0.0f),
        composition(-0.0f),
        composition(std::numeric_limits<float>::quiet_NaN()),
        composition(std::numeric_limits<float>::denorm_min()),
        composition(1.0e30f),
        composition(0.875f),
    };
    CompositionTexts texts;
    for (int round = 0; round < 2; ++round)
        for (const CompositionRecord& c : cases)
            EXPECT_EQ(texts.Of(c), CompositionValuesText(c)) << c.component[0];
    EXPECT_NE(texts.Of(cases[0]), texts.Of(cases[1])) << "0 and -0 are written apart";
    for (int i = 0; i < 5000; ++i) {
        const CompositionRecord c = composition(static_cast<float>(i) * 0.001f);
        ASSERT_EQ(texts.Of(c), CompositionValuesText(c)) << i;
    }
    for (const CompositionRecord& c : cases)
        EXPECT_EQ(texts.Of(c), CompositionValuesText(c)) << c.component[0];
}

// A row's text taken again when its composition stays, and looked up afresh when it changes, or
// when the kept texts were dropped since (past the most kept: the slots must not name them).
TEST(CompositionTextsTest, EachRowsTextFollowsItsComposition)
{
    auto composition = [](int i) {
        CompositionRecord record{};
        record.component[0] = static_cast<float>(i) * 0.001f;
        record.component[9] = i % 2 ? -0.0f : 0.0f;
        return record;
    };
    CompositionTexts texts;
    constexpr std::size_t kRows = 7;
    for (int i = 0; i < 9000; ++i) {  // 3000 compositions: the kept texts are dropped once
        const std::size_t row = static_cast<std::size_t>(i) % kRows;
        const CompositionRecord c = composition(i / 3);  // each row keeps a composition for a while
        ASSERT_EQ(texts.Of(c, row), CompositionValuesText(c)) << i;
        ASSERT_EQ(texts.Of(c, row), CompositionValuesText(c)) << i;
        ASSERT_EQ(texts.Of(c, row + 1000), CompositionValuesText(c)) << i;
    }
    texts.Clear();
    const CompositionRecord c = composition(1);
    EXPECT_EQ(texts.Of(c, 3), CompositionValuesText(c));
}

}  // namespace
