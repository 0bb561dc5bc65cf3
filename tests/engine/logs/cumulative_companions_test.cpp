// The companions of the model's cumulatives beside the well, node and reservoir logs: a record per
// row, in the rows' order, holding the cumulatives as the model held them when the row was written;
// a block written again rewrites its records, a step back cuts them with the rows, and the logs
// themselves are the same bytes whether or not the companions are written.
#include "engine/logs/cumulative_companions.h"
#include "engine/logs/log_columns.h"
#include "engine/logs/run_logs.h"
#include "model/util/dates.h"
#include "tests/model/store/store_fixture.h"
#include "tests/platform/temp_folder.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class CumulativeCompanionsTest : public StoreTest {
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

    // Cumulatives that the logs' columns round: a well's gas to whole MMscf, a node's to hundredths.
    static void Produce(float scale)
    {
        for (int w = 0; w < g_WellCount; ++w) {
            g_WellBlock->cumGas[w] = scale * (1.951f + static_cast<float>(w));
            g_WellBlock->cumOil[w] = scale * (12.37f + static_cast<float>(w));
        }
        for (int r = 0; r < g_ReservoirCount; ++r) {
            g_ReservoirBlock->cumGas[r] = scale * (4.204f + static_cast<float>(r));
            g_ReservoirBlock->cumOil[r] = scale * (0.6f + static_cast<float>(r));
        }
        for (int level = 1; level <= 2; ++level)
            for (int n = 0; n < g_NodeCounts[level]; ++n) {
                g_NodeBlocks[level]->cumGas[n] = scale * (0.3337f + static_cast<float>(n + level));
                g_NodeBlocks[level]->cumOil[n] = scale * (7.45f + static_cast<float>(n));
            }
    }

    std::vector<CumulativeRecord> Records(RunLog log, int level = 0) const
    {
        const std::string bytes = folder.read(CumulativeCompanionFileName(log, level));
        EXPECT_EQ(bytes.size() % kCumulativeRecordBytes, 0u);
        std::vector<CumulativeRecord> records(bytes.size() / kCumulativeRecordBytes);
        std::memcpy(records.data(), bytes.data(), records.size() * kCumulativeRecordBytes);
        return records;
    }

    // The companion holds one record per row of its log, each of the row's item and time, with the
    // cumulatives `expected(block, item)` gives.
    template <typename Expected>
    void ExpectRecords(RunLog log, int level, int headerBytes, int rowBytes, const LogColumn& number,
                       const LogColumn& time, Expected expected) const
    {
        const std::string text = folder.read(RunLogFileName(log, level));
        const std::vector<CumulativeRecord> records = Records(log, level);
        ASSERT_EQ(static_cast<std::int64_t>(records.size() * kCumulativeRecordBytes),
                  CompanionOffset(static_cast<std::int64_t>(text.size()), headerBytes, rowBytes));
        int block = -1;
        for (std::size_t k = 0; k < records.size(); ++k) {
            const std::string_view row = std::string_view(text).substr(headerBytes + k * rowBytes, rowBytes);
            const int item = static_cast<int>(*LogFieldNumber(row, number));
            block += item == 1 ? 1 : 0;
            EXPECT_TRUE(RecordBelongsToRow(records[k], item, *LogFieldNumber(row, time))) << "record " << k;
            const auto [gas, oil] = expected(block, item);
            EXPECT_EQ(records[k].gasCum, gas) << "record " << k;
            EXPECT_EQ(records[k].oilCum, oil) << "record " << k;
        }
    }

    // Every companion against the model produced at `scales[block]`.
    void ExpectAll(const std::vector<float>& scales) const
    {
        SCOPED_TRACE("wells");
        ExpectRecords(RunLog::Well, 0, kWellLogHeaderBytes, kWellLogRowBytes, kWellLogColumns[WellNumber],
                      kWellLogColumns[WellTime], [&](int block, int item) {
                          const float s = scales.at(static_cast<std::size_t>(block));
                          return std::pair<double, double>(s * (1.951f + static_cast<float>(item - 1)),
                                                           s * (12.37f + static_cast<float>(item - 1)));
                      });
        SCOPED_TRACE("reservoirs");
        ExpectRecords(RunLog::Reservoir, 0, kReservoirLogHeaderBytes, kReservoirLogRowBytes,
                      kReservoirLogColumns[ResNumber], kReservoirLogColumns[ResTime], [&](int block, int item) {
                          const float s = scales.at(static_cast<std::size_t>(block));
                          return std::pair<double, double>(s * (4.204f + static_cast<float>(item - 1)),
                                                           s * (0.6f + static_cast<float>(item - 1)));
                      });
        for (int level = 1; level <= 2; ++level) {
            SCOPED_TRACE("nodes of level " + std::to_string(level));
            ExpectRecords(RunLog::Node, level, kNodeLogHeaderBytes, kNodeLogRowBytes, kNodeLogColumns[NodeNumber],
                          kNodeLogColumns[NodeTime], [&](int block, int item) {
                              const float s = scales.at(static_cast<std::size_t>(block));
                              return std::pair<double, double>(s * (0.3337f + static_cast<float>(item - 1 + level)),
                                                               s * (7.45f + static_cast<float>(item - 1)));
                          });
        }
    }

    TempFolder folder;
};

TEST(CumulativeCompanionNamesTest, SitBesideTheirLogs)
{
    EXPECT_EQ(CumulativeCompanionFileName(RunLog::Well), "korvane.owc");
    EXPECT_EQ(CumulativeCompanionFileName(RunLog::Reservoir), "korvane.orc");
    EXPECT_EQ(CumulativeCompanionFileName(RunLog::Node, 1), "korvane.c01");
    EXPECT_EQ(CumulativeCompanionFileName(RunLog::Node, 20), "korvane.c20");
    EXPECT_EQ(CumulativeCompanionFileName(RunLog::Balance), "");
    EXPECT_EQ(CumulativeCompanionFileName(RunLog::Composition), "");
}

TEST_F(CumulativeCompanionsTest, CreatedEmptyWithTheLogs)
{
    for (const std::string name : {"korvane.owc", "korvane.orc", "korvane.c01", "korvane.c20"}) {
        EXPECT_TRUE(folder.exists(name)) << name;
        EXPECT_EQ(folder.read(name).size(), 0u) << name;
    }
}

TEST_F(CumulativeCompanionsTest, EachRowHasTheModelsCumulatives)
{
    std::vector<float> scales;
    for (const float time : {0.0f, 31.0f, 59.0f}) {
        g_CurrentTime = time;
        scales.push_back(1.0f + time / 10.0f);
        Produce(scales.back());
        WriteStepResults();
    }
    ExpectAll(scales);
}

// A block written again for the same time (an edit, the next step starting from it) rewrites its
// records; one with fewer rows leaves no records of the rows it dropped.
TEST_F(CumulativeCompanionsTest, BlockWrittenAgainRewritesItsRecords)
{
    Produce(1.0f);
    WriteStepResults();
    g_CurrentTime = 31.0f;
    Produce(2.0f);
    WriteStepResults();
    Produce(2.5f);  // finer than the well log's column: 4.878 and 4.8775 are both logged as 5
    WriteStepResults();
    EXPECT_EQ(g_StepNumber, 2);
    ExpectAll({1.0f, 2.5f});

    g_WellCount = 2;
    WriteStepResults();
    EXPECT_EQ(Records(RunLog::Well).size(), 3u + 2u);
    ExpectAll({1.0f, 2.5f});
}

// A step back cuts each companion with its log; the steps taken again write their records anew.
TEST_F(CumulativeCompanionsTest, StepBackCutsTheRecordsWithTheRows)
{
    Produce(1.0f);
    WriteStepResults();
    PushRunLogMark();
    g_CurrentTime = 31.0f;
    Produce(2.0f);
    WriteStepResults();
    PushRunLogMark();
    g_CurrentTime = 59.0f;
    Produce(3.0f);
    WriteStepResults();
    ExpectAll({1.0f, 2.0f, 3.0f});

    g_CurrentTime = 31.0f;
    RewindRunLogs();
    ExpectAll({1.0f, 2.0f});
    g_CurrentTime = 0.0f;
    RewindRunLogs();
    ExpectAll({1.0f});

    g_CurrentTime = 31.0f;
    Produce(1.5f);
    WriteStepResults();
    ExpectAll({1.0f, 1.5f});

    const RunLogOffsets start = CurrentRunLogOffsets();
    g_CurrentTime = 59.0f;
    Produce(1.75f);
    WriteStepResults();
    RestoreRunLogOffsets(start);
    ExpectAll({1.0f, 1.5f});
}

}  // namespace
