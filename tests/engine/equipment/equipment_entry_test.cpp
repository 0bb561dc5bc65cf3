#include "engine/equipment/equipment_entry.h"
#include "model/history/history_records.h"
#include "tests/engine/equipment/equipment_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class EquipmentEntryTest : public EquipmentTest {
protected:
    static LineData DefaultLine() { return LineDataOf(g_PipelineDefaults); }
    const ShownBox& OnlyBox()
    {
        EXPECT_EQ(ui.boxes().size(), 1u);
        return ui.boxes().back();
    }
};

TEST_F(EquipmentEntryTest, RecycleRowsInMonths)
{
    CompressorData record{};
    StoreRecycleRows(record, {{"1.5", "2"}, {" ", "9"}, {"3", "4.5"}, {"", "1"}});
    ASSERT_EQ(record.recycleRows, 2);
    EXPECT_EQ(record.recycleTime[0], 18.0f);
    EXPECT_EQ(record.recycleTime[1], 36.0f);
    EXPECT_EQ(record.recycleVolume[1], 4.5f);
}

// OK of the compressor dialog: the record (made when missing) takes the boxes, efficiencies in
// percent; the curves are rebuilt; the defaults follow; a new machine count is recorded.
TEST_F(EquipmentEntryTest, CompressorOk)
{
    g_CurrentLevel = kLevel;
    g_CurrentNode = kNode;
    g_NodeBlocks[kLevel]->nodeType[kNode] = NodeCompressor;
    g_NodeBlocks[kLevel]->ignoreDp[kNode] = 1;
    std::strcpy(g_NodeBlocks[kLevel]->name[kNode], "Booster");
    CompressorEntry entry;
    entry.numberInParallel = 2.0f;
    entry.rateMin = 0.1f, entry.rateStep = 5.0f, entry.rateMax = 25.0f;
    entry.outletPressureMin = 100.0f, entry.outletPressureStep = 150.0f, entry.outletPressureMax = 1500.0f;
    entry.maxHorsepower = 2500.0f;
    entry.inletTemperature = 80.0f;
    entry.gasGravity = 0.65f;
    entry.polytropicPercent = 75.0f;
    entry.adiabaticPercent = 70.0f;
    entry.maxCompressionRatio = 4.0f;
    entry.recycle = {{"1", "3"}};
    const int historyBefore = g_HistoryCount;
    StoreCompressorEntry(kLevel, kNode, entry);
    const NodeTypeData* record = NodeRecord(kLevel, kNode);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(g_NodeBlocks[kLevel]->recordKind[kNode], NodeCompressor);
    EXPECT_FLOAT_EQ(record->compressor.polytropicEfficiency, 0.75f);
    EXPECT_FLOAT_EQ(record->compressor.adiabaticEfficiency, 0.70f);
    EXPECT_EQ(record->compressor.recycleRows, 1);
    EXPECT_EQ(g_NodeBlocks[kLevel]->ignoreDp[kNode], 0);
    EXPECT_EQ(CurveCount(), 10);
    EXPECT_EQ(Points(0)[0].rate, 25.0f);  // one machine's table: the station divides its rate by two
    EXPECT_EQ(g_CompressorDefaults.maxHorsepower, 2500.0f);
    EXPECT_FLOAT_EQ(g_CompressorDefaults.polytropicEfficiency, 0.75f);
    ASSERT_EQ(g_HistoryCount, historyBefore + 1);
    EXPECT_STREQ(g_HistoryRecords->record[historyBefore], "Booster ITEMS   2.000");
}

// The line checks in their order, each with its text; a refused line changes nothing.
TEST_F(EquipmentEntryTest, LineChecks)
{
    LineData aga = DefaultLine();
    aga.flowEquation = 3;
    aga.roughness = 0.15f;
    EXPECT_FALSE(CheckLineEntry(aga, true));
    EXPECT_EQ(OnlyBox().text,
              "your entry for roughness looks too high\n please decrease it to less than 0.1 and try again");
    EXPECT_EQ(OnlyBox().caption, " Korvane Warning");

    ui.clearRecord();
    LineData panhandle = DefaultLine();
    panhandle.flowEquation = 1;
    panhandle.roughness = 0.05f;
    EXPECT_FALSE(CheckLineEntry(panhandle, true));
    EXPECT_EQ(OnlyBox().text,
              "your entry for efficiency looks too low\n please increase it to at least .1 and try again");

    ui.clearRecord();
    LineData heavy = DefaultLine();
    heavy.gasGravity = 1.3f;
    ui.queueAnswer(AnswerNo);
    EXPECT_TRUE(CheckLineEntry(heavy, true));
    EXPECT_EQ(OnlyBox().text, "Hydrocarbon Gas gravity seems higher than normal.\r\nDo you want to correct it?");
    EXPECT_EQ(OnlyBox().caption, "Data Validation ");
    ui.clearRecord();
    EXPECT_TRUE(CheckLineEntry(heavy, false));  // the jumper asks nothing
    EXPECT_TRUE(ui.boxes().empty());

    LineData rising = DefaultLine();
    rising.flowEquation = 3;
    rising.elevationChange = 120.0f;
    ui.queueAnswer(AnswerCancel);
    EXPECT_FALSE(CheckLineEntry(rising, true));
    EXPECT_EQ(OnlyBox().text,
              "Be aware that only the Cullendar and Smith and 2 phase correlations\n use the depth change "
              "parameter, Hit CANCEL to change, OK to ignore");
    ui.clearRecord();
    rising.elevationChange = -120.0f;
    EXPECT_TRUE(CheckLineEntry(rising, true));
    rising.flowEquation = 4;
    rising.elevationChange = 120.0f;
    EXPECT_TRUE(CheckLineEntry(rising, true));
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(EquipmentEntryTest, RefusedPipelineLeavesTheRecordAsItWas)
{
    PipelineData& pipe = GiveRecord(NodePipeline).pipeline;
    const PipelineData before = pipe;
    LineData line = DefaultLine();
    line.insideDiameter = 6.0f;
    line.roughness = 0.5f;
    EXPECT_FALSE(StorePipelineEntry(kLevel, kNode, line));
    EXPECT_EQ(std::memcmp(&before, &pipe, sizeof before), 0);
}

TEST_F(EquipmentEntryTest, PipelineOkBuildsAndReplacesTheDefaults)
{
    GiveRecord(NodePipeline);
    std::strcpy(g_NodeBlocks[kLevel]->name[kNode], "Trunk");
    LineData line = DefaultLine();
    line.flowEquation = 3;
    line.insideDiameter = 12.0f;
    line.numberInParallel = 2.0f;
    const int historyBefore = g_HistoryCount;
    ASSERT_TRUE(StorePipelineEntry(kLevel, kNode, line));
    EXPECT_EQ(NodeRecord(kLevel, kNode)->pipeline.insideDiameter, 12.0f);
    EXPECT_EQ(CurveCount(), 11);
    EXPECT_EQ(g_PipelineDefaults.insideDiameter, 12.0f);
    EXPECT_EQ(g_PipelineDefaults.flowEquation, 3);
    ASSERT_EQ(g_HistoryCount, historyBefore + 1);
    EXPECT_STREQ(g_HistoryRecords->record[historyBefore], "Trunk ITEMS   2.000");
}

TEST_F(EquipmentEntryTest, JumperNeedsASecondNode)
{
    JumperData& jumper = GiveRecord(NodeJumper).jumper;
    const LineData line = DefaultLine();
    EXPECT_FALSE(StoreJumperEntry(kLevel, kNode, line, 0, 0));
    EXPECT_EQ(OnlyBox().text, "No valid second node was selected");
    EXPECT_EQ(CurveCount(), 0);
    ASSERT_TRUE(StoreJumperEntry(kLevel, kNode, line, 2, 0));
    EXPECT_EQ(jumper.farLevel, 2);
    EXPECT_EQ(jumper.farNode, 0);
    EXPECT_EQ(jumper.direction, -1);
    EXPECT_EQ(g_NodeBlocks[kLevel]->secondOutletLevel[kNode], 2);
    EXPECT_EQ(CurveCount(), 11);
}

TEST_F(EquipmentEntryTest, EquationsAndCorrelationLists)
{
    EXPECT_EQ(DialogFlowEquation(5), 5);
    EXPECT_EQ(DialogFlowEquation(0), 2);
    EXPECT_EQ(DialogFlowEquation(9), 2);
    EXPECT_EQ(CorrelationListSize(false), 4);
    EXPECT_EQ(CorrelationListSize(true), 5);
    EXPECT_EQ(CorrelationName(false, 0), "Dukler");
    EXPECT_EQ(CorrelationName(true, 0), "OLGA ss");
    EXPECT_EQ(CorrelationListPosition(false, 103), 3);
    EXPECT_EQ(CorrelationListPosition(false, 104), 0);
    EXPECT_EQ(CorrelationListPosition(true, 104), 4);
    EXPECT_EQ(CorrelationListPosition(true, 0), 0);
}

}  // namespace
