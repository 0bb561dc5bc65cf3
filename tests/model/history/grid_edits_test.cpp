// Grid edits: each applies its value and appends the record that replays it.
#include "tests/model/history/history_fixture.h"

#include "model/store/capital_log.h"

#include <cmath>
#include <functional>

namespace {

// One row of the well table: the grid column edited, the value typed, the exact record expected, a
// check of the well's fields run after the edit, and a reason printed when the row fails.
struct WellEditCase {
    int column;
    float value;
    const char* record;
    // The lambdas capture the well block by reference, so they read the fields as the edit left
    // them, not as they were when the table was built.
    std::function<bool()> applied;
    const char* why;
};

TEST_F(HistoryTest, WellEditsApplyTheirValueAndRecordIt)
{
    WellBlock& w = *g_WellBlock;
    // Reservoir index 0 as the second zone, and -1 in the third, give W1 a two-entry list; once R2
    // is made first, the record reads "RESVR R2 R1" and zone[0] holds index 1.
    w.completion[0].zone[1] = 0;  // W1 also produces from R1
    w.completion[0].zone[2] = -1;
    // Rows run in order on one well and share its state. The kKeepGridValue MAX row expects the
    // 12.5 left by the row before it, and the out-of-range LINK row expects the node chosen by the
    // first LINK row. Values are clamped (priority 12 gives 9, -3 gives 0) or converted (DMX 50
    // gives 0.5). The CandN row checks factors the edit does not take from its value.
    const WellEditCase cases[] = {
        {WellColumnLink, 2.0f, "W1 LINK N2", [&] { return w.flowToLevel[0] == 1 && w.flowToNode[0] == 1; },
         "a 1-based node number of the well's level"},
        {WellColumnLink, 9.0f, "W1 LINK N2", [&] { return w.flowToNode[0] == 1; },
         "a number outside the level keeps the link, and the record names it"},
        {WellColumnPriority, 12.0f, "W1 PRIORITY   9", [&] { return w.priorityWell[0] == 9; }, "at most 9"},
        {WellColumnPriority, -3.0f, "W1 PRIORITY   0", [&] { return w.priorityWell[0] == 0; }, "at least 0"},
        {WellColumnReservoir, 2.0f, "W1 RESVR R2 R1",
         [&] { return w.firstReservoir[0] == 1 && w.completion[0].zone[0] == 1 && w.ipr[0][0].permeability == 20.0f; },
         "the first reservoir and the rest of the list"},
        {WellColumnFtp, 0.0f, "W1 FTP       0", [&] { return w.useDnstrmPrs[0] == 1; }, "0: downstream pressure"},
        {WellColumnFtp, 1.0f, "W1 FTP       1", [&] { return w.useDnstrmPrs[0] == 2; }, "exactly 1.0"},
        {WellColumnFtp, 350.0f, "W1 FTP     350", [&] { return w.prsSepInit[0] == 350.0f && w.useDnstrmPrs[0] == 0; },
         "a separator pressure"},
        {WellColumnMaximum, 12.5f, "W1 MAX  12.500", [&] { return w.rteMaxWell[0] == 12.5f; }, ""},
        {WellColumnMaximum, kKeepGridValue, "W1 MAX  12.500", [&] { return w.rteMaxWell[0] == 12.5f; },
         "-1 keeps the field and writes the record"},
        {WellColumnDeliverability, 50.0f, "W1 DMX  0.5000", [&] { return w.dlvMaxWell[0] == 0.5f; },
         "a percentage, stored and recorded as a fraction"},
        {WellColumnMultiplier, 3.0f, "W1 WELLMULT#  3.0000", [&] { return w.numWells[0] == 3.0f; }, ""},
        {WellColumnCandN, 5.0f, "W1 CandN   0.001     0.8",
         [&] { return w.cFactor[0] == 0.001f && w.nFactor[0] == 0.8f; }, "record only"},
    };
    // Every row edits well index 0, which the records name W1.
    g_CurrentWell = 0;
    for (const WellEditCase& c : cases) {
        // The new record lands at index before, so that is where its text is read.
        const int before = g_HistoryCount;
        // ASSERT rather than EXPECT stops the loop, since later rows depend on the state left by
        // earlier ones.
        ASSERT_TRUE(SetWellValueAndRecord(c.column, c.value)) << c.record;
        ASSERT_EQ(g_HistoryCount, before + 1) << c.record;
        EXPECT_EQ(HistoryRecordText(before), c.record) << c.why;
        EXPECT_TRUE(c.applied()) << c.record << ": " << c.why;
    }
}

// Like the well row, but it also addresses a node by level and by 0-based index within that level.
struct NodeEditCase {
    int level;
    int node;
    int column;
    float value;
    const char* record;
    std::function<bool()> applied;
};

TEST_F(HistoryTest, NodeEditsApplyTheirValueAndRecordIt)
{
    NodeBlock& l1 = *g_NodeBlocks[1];
    NodeBlock& l2 = *g_NodeBlocks[2];
    // Level 2 gets a second node, a split named SP, so that a link value of 2 from N1 (1-based)
    // resolves to flowToNode 1 and is recorded as "LINK SP".
    g_NodeCounts[2] = 2;
    addNode(2, 1, "SP", NodeSplit, 3, 0);
    // Two split rows starting at 0 and 1 year; at day 400 the second row applies, so the SPLITVOL
    // edit must write splitVolume[1][1] and leave row 0 at 0.
    l2.splitRows[1] = 2;
    l2.splitTime[1][0] = 0.0f;
    l2.splitTime[1][1] = 1.0f;  // years
    g_CurrentTime = 400.0f;     // the second row is in force
    // Priority 15 is clamped to 9. OUTP 0 switches the node to downstream pressure, while 650
    // stores an outlet pressure and clears that flag. ITEMS writes the parallel count of the
    // node's own kind: a compressor for N2 and a pipeline for P1.
    const NodeEditCase cases[] = {
        {1, 0, NodeColumnLink, 2.0f, "N1 LINK SP", [&] { return l1.flowToLevel[0] == 2 && l1.flowToNode[0] == 1; }},
        {1, 0, NodeColumnLink, 7.0f, "N1 LINK SP", [&] { return l1.flowToNode[0] == 1; }},
        {1, 0, NodeColumnPriority, 15.0f, "N1 PRIORITY   9", [&] { return l1.priorityGrp[0] == 9; }},
        {1, 0, NodeColumnOutletPressure, 0.0f, "N1 OUTP     0", [&] { return l1.useDnstrmPrs[0] == 1; }},
        {1, 0, NodeColumnOutletPressure, 650.0f, "N1 OUTP   650",
         [&] { return l1.initPrsOut[0] == 650.0f && l1.useDnstrmPrs[0] == 0; }},
        {1, 0, NodeColumnMaximum, 42.0f, "N1 MAX  42.000", [&] { return l1.maximum[0] == 42.0f; }},
        {2, 1, NodeColumnMaximum, 7.5f, "SP SPLITVOL   7.500",
         [&] { return l2.splitVolume[1][1] == 7.5f && l2.splitVolume[1][0] == 0.0f; }},
        {1, 0, NodeColumnDowntime, 5.0f, "N1 DWNTME   5.000", [&] { return l1.downtimePercent[0] == 5.0f; }},
        {1, 0, NodeColumnFuel, 0.25f, "N1 FUEL   0.250", [&] { return l1.gasUse[0] == 0.25f; }},
        {1, 1, NodeColumnItems, 3.0f, "N2 ITEMS   3.000",
         [&] { return l1.record[1]->compressor.numberInParallel == 3.0f; }},
        {2, 0, NodeColumnItems, 2.0f, "P1 ITEMS   2.000",
         [&] { return l2.record[0]->pipeline.numberInParallel == 2.0f; }},
    };
    for (const NodeEditCase& c : cases) {
        const int before = g_HistoryCount;
        // The flag is cleared per row, so a 1 below comes from this edit alone.
        g_NetworkChanged = 0;
        // The -1 argument makes the record name the node addressed by level and node, unlike the
        // diagram test, which passes 1.
        ASSERT_TRUE(SetNodeValueAndRecord(c.level, c.node, c.column, -1, c.value)) << c.record;
        ASSERT_EQ(g_HistoryCount, before + 1) << c.record;
        EXPECT_EQ(HistoryRecordText(before), c.record);
        EXPECT_TRUE(c.applied()) << c.record;
        // Only link and item-count edits are required to mark the network changed; other columns
        // are not checked either way.
        if (c.column == NodeColumnLink || c.column == NodeColumnItems) {
            EXPECT_EQ(g_NetworkChanged, 1) << c.record;
        }
    }
}

TEST_F(HistoryTest, DiagramEditsNameTheDiagramsNode)
{
    // With the network window focused, the fourth argument picks the node: node 0 is passed with
    // 1, yet N2 is recorded and maximum[1] changes.
    ui.focus = PlacedWindow::Network;
    ASSERT_TRUE(SetNodeValueAndRecord(1, 0, NodeColumnMaximum, 1, 8.0f));
    EXPECT_EQ(HistoryRecordText(0), "N2 MAX   8.000");
    EXPECT_EQ(g_NodeBlocks[1]->maximum[1], 8.0f);
}

// A maximum typed for the contract node while the development runs is recorded as the user's:
// the development records its raises of that maximum in the same words.
TEST_F(HistoryTest, AContractMaximumTypedIsRecordedAsTheUsers)
{
    // N1 (level 1, node 0) is the contract node.
    g_ContractLevel = 1;
    g_ContractNode = 0;
    struct Case {
        int autoDevelop;
        int node;
        const char* record;
    };
    // The user comment is added only when both auto-develop is on and the node edited is the
    // contract node; turning off either gives a plain record.
    const Case cases[] = {
        {1, 0, "N1 MAX  42.000 ;set by the user"},
        {0, 0, "N1 MAX  42.000"},
        {1, 1, "N2 MAX  42.000"},
    };
    for (const Case& c : cases) {
        g_AutoDevelop = c.autoDevelop;
        // The raised mark is set before each edit, and every case expects the typed edit to clear
        // it.
        g_NodeBlocks[1]->maximumRaised[c.node] = 1;
        const int before = g_HistoryCount;
        ASSERT_TRUE(SetNodeValueAndRecord(1, c.node, NodeColumnMaximum, -1, 42.0f));
        ASSERT_EQ(g_HistoryCount, before + 1);
        EXPECT_EQ(HistoryRecordText(before), c.record);
        EXPECT_EQ(g_NodeBlocks[1]->maximumRaised[c.node], 0) << c.record;
    }
}

// Each rejected call must return false, leave the history empty and leave the well's maximum at
// its default.
TEST_F(HistoryTest, BadEditsChangeAndRecordNothing)
{
    g_CurrentWell = 5;  // no such well
    EXPECT_FALSE(SetWellValueAndRecord(WellColumnMaximum, 3.0f));
    g_CurrentWell = 0;
    // A NaN value is rejected like an out-of-range index or an unknown column.
    EXPECT_FALSE(SetWellValueAndRecord(WellColumnMaximum, std::nanf("")));
    EXPECT_FALSE(SetWellValueAndRecord(9, 3.0f));
    EXPECT_FALSE(SetNodeValueAndRecord(1, 2, NodeColumnMaximum, -1, 3.0f));  // level 1 has two nodes
    EXPECT_FALSE(SetNodeValueAndRecord(1, 0, 7, -1, 3.0f));
    EXPECT_EQ(g_HistoryCount, 0);
    EXPECT_EQ(g_WellBlock->rteMaxWell[0], DefaultMaximumRate());
}

TEST_F(HistoryTest, AGrownMultiplierBooksTheWellsCapital)
{
    // Per the expectations below, the booked cost equals this wellCapital value.
    g_WellBlock->wellCapital[0] = 2.5f;
    // Time is given in days; the booking below is expected at 3, in step units.
    g_CurrentTime = 3.0f * MonthStepDays;
    g_CurrentWell = 0;
    // The second edit, 1.5 to 2.5, grows the multiplier by 1 and books exactly one capital entry.
    ASSERT_TRUE(SetWellValueAndRecord(WellColumnMultiplier, 1.5f));  // grows by less than 1
    EXPECT_EQ(g_CapitalTable->count, 0);
    ASSERT_TRUE(SetWellValueAndRecord(WellColumnMultiplier, 2.5f));
    ASSERT_EQ(g_CapitalTable->count, 1);
    EXPECT_EQ(g_CapitalTable->cost[0], 2.5f);
    EXPECT_NEAR(g_CapitalTable->bookingTime[0], 3.0f, 1e-5);  // step units (months here)
    EXPECT_STREQ(g_CapitalTable->note[0], "W1_capital");
    EXPECT_TRUE(StatusHas("W1 just incurred a capital cost of 2.50"));
}

// Long names never overrun a record's slot: the record is cut to 254 characters.
TEST_F(HistoryTest, ALongReservoirListIsCutToTheSlot)
{
    // Every zone slot is filled with a 31-character name so the RESVR record would run far past a
    // slot.
    g_ReservoirCount = kMaxWellZones;
    for (int r = 0; r < kMaxWellZones; ++r) {
        DefaultReservoir(r);
        // %04u of r modulo 10000 gives each name a distinct four-digit suffix, so every name has
        // the same length.
        std::snprintf(g_ReservoirBlock->name[r], kNameLength, "Reservoir_with_a_long_name_%04u",
                      static_cast<unsigned>(r) % 10000u);
        g_WellBlock->completion[0].zone[r] = r;
    }
    std::snprintf(g_WellBlock->name[0], kNameLength, "%s", std::string(31, 'w').c_str());
    g_CurrentWell = 0;
    // kKeepGridValue keeps the list as it stands but still writes the record.
    ASSERT_TRUE(SetWellValueAndRecord(WellColumnReservoir, kKeepGridValue));
    const std::string record = HistoryRecordText(0);
    // The record is exactly kHistoryRecordLength - 1 characters long, and its final byte stays the
    // terminator.
    EXPECT_EQ(record.size(), std::size_t(kHistoryRecordLength - 1));
    EXPECT_TRUE(record.starts_with(std::string(31, 'w') + " RESVR Reservoir_with_a_long_name_0000 "));
    EXPECT_EQ(g_HistoryRecords->record[0][kHistoryRecordLength - 1], '\0');
}

}  // namespace
