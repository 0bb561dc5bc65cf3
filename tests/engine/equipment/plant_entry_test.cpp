#include "engine/equipment/plant_entry.h"
#include "tests/engine/equipment/equipment_fixture.h"

#include <gtest/gtest.h>

namespace {

using PlantEntryTest = EquipmentTest;

// A first row of year 0 is kept, a later year 0 is skipped, and so is a row with a blank year.
TEST_F(PlantEntryTest, SplitRows)
{
    StoreSplitRows(kLevel, kNode, {{"0", "5"}, {"2", "4"}, {"0", "9"}, {" ", "8"}, {"4.5", "3"}});
    const NodeBlock& b = *g_NodeBlocks[kLevel];
    ASSERT_EQ(b.splitRows[kNode], 3);
    EXPECT_EQ(b.splitTime[kNode][0], 0.0f);
    EXPECT_EQ(b.splitTime[kNode][1], 2.0f);
    EXPECT_EQ(b.splitTime[kNode][2], 4.5f);
    EXPECT_EQ(b.splitVolume[kNode][2], 3.0f);
}

// Lines chosen in combos 2 and 5 become lines 1 and 2, the first the node's downstream assignment.
TEST_F(PlantEntryTest, LineLoopTakesTheChosenLinesInOrder)
{
    g_NodeBlocks[kLevel]->nodeType[kNode] = NodeLineLoop;
    std::vector<NodeChoice> choices(10);
    choices[1] = {2, 0};
    choices[4] = {1, 1};
    ASSERT_TRUE(StoreLineLoopLines(kLevel, kNode, choices));
    const NodeTypeData* record = NodeRecord(kLevel, kNode);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lineLoop.branchCount, 2);
    EXPECT_EQ(record->lineLoop.branchLevel[0], 2);
    EXPECT_EQ(record->lineLoop.branchNode[1], 1);
    EXPECT_EQ(g_NodeBlocks[kLevel]->flowToLevel[kNode], 2);
    EXPECT_EQ(g_NodeBlocks[kLevel]->flowToNode[kNode], 0);
}

// A line chosen twice, or none chosen, is refused and nothing is written.
TEST_F(PlantEntryTest, LineLoopRefusals)
{
    std::vector<NodeChoice> twice(10);
    twice[0] = {2, 0};
    twice[3] = {2, 0};
    EXPECT_FALSE(StoreLineLoopLines(kLevel, kNode, twice));
    EXPECT_EQ(NodeRecord(kLevel, kNode), nullptr);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "There are two of the same line defined in the list/nplease use each line only once");
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
    EXPECT_FALSE(StoreLineLoopLines(kLevel, kNode, std::vector<NodeChoice>(10)));
    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxes()[1].text, "LineLoops must have at least 1 connected lines");
}

// The "Tied to" level and node both count from 1, as the dialog shows them: the last node of a
// level is accepted, one past it is not.
TEST_F(PlantEntryTest, NglTiedToMustNameANode)
{
    const int last = g_NodeCounts[2];
    ASSERT_GE(last, 1);
    const struct {
        int level, node;
        bool accepted;
    } cases[] = {
        {0, 0, true},                  // tied to none
        {2, 1, true},                  // the level's first node
        {2, last, true},               // its last node
        {2, 0, false},                 // nodes count from 1
        {2, last + 1, false},          // one past the last
        {g_LevelCount + 1, 1, false},  // no such level
    };
    std::size_t refused = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(CheckNglTiedTo(c.level, c.node), c.accepted) << c.level << ", " << c.node;
        refused += c.accepted ? 0 : 1;
    }
    EXPECT_EQ(ui.boxes().size(), refused);
}

// The dialog's numbers are stored as the node's index and shown again as typed, so an OK that
// changes nothing stores what was there.
TEST_F(PlantEntryTest, NglTiedNodeIsStoredAsItsIndexAndShownFromOne)
{
    g_NodeBlocks[kLevel]->nodeType[kNode] = NodeNglPlant;
    NglPlantEntry entry;
    entry.tiedLevel = 2;
    entry.tiedNode = g_NodeCounts[2];
    ASSERT_TRUE(StoreNglPlantEntry(kLevel, kNode, entry));
    const NodeTypeData* record = NodeRecord(kLevel, kNode);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->nglPlant.fuelLevel, 2);
    EXPECT_EQ(record->nglPlant.fuelNode, g_NodeCounts[2] - 1);
    EXPECT_EQ(NglTiedNodeShown(record->nglPlant), g_NodeCounts[2]);
    entry.tiedLevel = entry.tiedNode = 0;
    ASSERT_TRUE(StoreNglPlantEntry(kLevel, kNode, entry));
    EXPECT_EQ(record->nglPlant.fuelNode, 0);
    EXPECT_EQ(NglTiedNodeShown(record->nglPlant), 0);
}

// A CO2 removal node without its record gets one; the destination is also the second outlet.
TEST_F(PlantEntryTest, Co2RemovalWithoutARecord)
{
    g_NodeBlocks[kLevel]->nodeType[kNode] = NodeCo2Removal;
    StoreCo2RemovalEntry(kLevel, kNode, {2, 0}, 2.5f);
    const NodeTypeData* record = NodeRecord(kLevel, kNode);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->co2Removal.receiverLevel, 2);
    EXPECT_EQ(record->co2Removal.maxCo2Percent, 2.5f);
    EXPECT_EQ(g_NodeBlocks[kLevel]->secondOutletLevel[kNode], 2);
    EXPECT_EQ(g_NodeBlocks[kLevel]->secondOutletNode[kNode], 0);
}

// The dew point and liquids-removal OKs store only on a node of their own type.
TEST_F(PlantEntryTest, DewPointAndLiquidsRemovalStoreOnTheirOwnTypeOnly)
{
    DewPointEntry dew;
    dew.destination = {2, 0};
    dew.richBypassPercent = 10.0f;
    dew.residueBtu = 1080.0f;
    dew.c4Yield = 1.5f;
    g_NodeBlocks[kLevel]->nodeType[kNode] = NodeGather;
    StoreDewPointEntry(kLevel, kNode, dew);
    EXPECT_EQ(NodeRecord(kLevel, kNode), nullptr);

    g_NodeBlocks[kLevel]->nodeType[kNode] = NodeDpControl;
    StoreDewPointEntry(kLevel, kNode, dew);
    const NodeTypeData* record = NodeRecord(kLevel, kNode);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->dewPoint.productLevel, 2);
    EXPECT_EQ(record->dewPoint.richBypassPercent, 10.0f);  // percent, as the project file keeps it
    EXPECT_EQ(record->dewPoint.residueSplitHeatingValue, 1080.0f);
    EXPECT_EQ(record->dewPoint.c4ToSplit, 1.5f);

    StoreLiquidsRemovalEntry(kLevel, kNode, {2, 0}, 990.0f, 12.0f);  // still a dew point node
    EXPECT_EQ(g_NodeBlocks[kLevel]->recordKind[kNode], NodeDpControl);
    g_NodeBlocks[kLevel]->nodeType[kNode] = NodeRefrPlant;
    StoreLiquidsRemovalEntry(kLevel, kNode, {2, 0}, 990.0f, 12.0f);
    record = NodeRecord(kLevel, kNode);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(g_NodeBlocks[kLevel]->recordKind[kNode], NodeRefrPlant);
    EXPECT_EQ(record->liquidsRemoval.receiverLevel, 2);
    EXPECT_EQ(record->liquidsRemoval.passHeatingValue, 990.0f);
    EXPECT_EQ(record->liquidsRemoval.incrementalYield, 12.0f);
}

// The NGL plant keeps its efficiencies as fractions in table rows 1 to 4 (row 0 is the table's
// heading, as the project file reads it), and a refused "Tied to" stores nothing.
TEST_F(PlantEntryTest, NglPlantEntry)
{
    g_NodeBlocks[kLevel]->nodeType[kNode] = NodeNglPlant;
    NglPlantEntry entry;
    entry.tiedLevel = 2;
    entry.tiedNode = 1;
    entry.residueBtu = 1000.0f;
    entry.rate[0] = 50.0f;
    entry.efficiencyPercent[0] = 90.0f;
    entry.rate[1] = 100.0f;
    entry.efficiencyPercent[1] = 85.0f;
    entry.otherFuel = 0.25f;
    ASSERT_TRUE(StoreNglPlantEntry(kLevel, kNode, entry));
    const NglPlantData& p = NodeRecord(kLevel, kNode)->nglPlant;
    EXPECT_EQ(p.fuelLevel, 2);
    EXPECT_EQ(p.efficiencyRate[1], 50.0f);
    EXPECT_FLOAT_EQ(p.efficiency[1], 0.90f);
    EXPECT_FLOAT_EQ(p.efficiency[2], 0.85f);
    EXPECT_EQ(p.reserved2, 3);  // heading and two rows
    EXPECT_EQ(p.variableGasUse[3], 0.25f);

    entry.tiedNode = 7;
    entry.residueBtu = 1200.0f;
    EXPECT_FALSE(StoreNglPlantEntry(kLevel, kNode, entry));
    EXPECT_EQ(NodeRecord(kLevel, kNode)->nglPlant.residueBtu, 1000.0f);
}

}  // namespace
