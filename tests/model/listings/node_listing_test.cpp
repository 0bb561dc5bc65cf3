// The Network Listing: row texts and colours, and the rows of its node grid as levels fold and
// the top scrolls.
#include "tests/model/listings/listing_fixture.h"

#include "model/listings/node_listing.h"
#include "model/settings/ini_settings.h"

namespace {

// Adds setNodeResults, which sets N1 (level 1, node 0) to fixed settings and results so each
// cell's text can be checked exactly.
class NodeListingTest : public ListingTest {
protected:
    // N1 with known settings and results; it flows to P1 (level 2).
    static void setNodeResults()
    {
        NodeBlock& b = *g_NodeBlocks[1];
        b.grphNode[0] = 1;
        b.priorityGrp[0] = 4;
        b.initPrsOut[0] = 300.0f;
        b.useDnstrmPrs[0] = 0;
        b.maximumUnit[0] = MaximumRate;
        b.maximum[0] = 25.0f;
        b.downtimePercent[0] = 10.0f;
        b.deliveredGas[0] = 20.0f;
        b.outletRate[0] = 19.5f;
        b.inletPressure[0] = 310.0f;
        b.oilRate[0] = 3400.0f;
        b.cumGas[0] = 7000.0f;
        b.cumOil[0] = 45000.0f;
        b.waterRate[0] = 7.0f;
        b.heatingValue[0] = 1050.0f;
        b.co2Rate[0] = 1.2f;
        b.horsepowerUsed[0] = 800.0f;
        b.losses[0] = 0.5f;
        b.recycle[0] = 0.0f;
        // P1's inlet pressure of 290 and the tolerance of 5 are the values the outlet pressure
        // cell of N1 is compared against.
        g_NodeBlocks[2]->inletPressure[0] = 290.0f;
        g_PressureSolveTolerance = 5.0f;
    }
};

TEST_F(NodeListingTest, ANodeRowShowsItsCellsAndResultsInTheirFormats)
{
    setNodeResults();
    const NodeListingRow row = NodeRow(1, 0);
    // The label is the chart mark "X" (from grphNode), then the level and the node's number
    // counted from 1.
    EXPECT_EQ(row.label, "X L1  1 ");
    EXPECT_TRUE(row.charted);
    EXPECT_EQ(row.level, "L1");
    EXPECT_EQ(row.item, "1");
    EXPECT_EQ(row.name, "N1          ");
    // In order: the downstream node's name, the priority, the set outlet pressure, the maximum in
    // two decimals and the downtime percent.
    const char* cells[] = {"P1", "  4", "   300 ", " 25.00", "  10"};
    for (int c = 0; c < kNodeGridColumns; ++c)
        EXPECT_EQ(row.cells[c].text, cells[c]) << "column " << c;
    // The value 20.5 comes from the outlet rate and the heating value: 19.5 × 1050 / 1000 =
    // 20.475, shown with one decimal.
    EXPECT_EQ(row.results, " 20.00 19.50   310  3.40    7000    45     7 1050  20.5     1   800   0.5    0.0    ");
    const std::vector<std::string> results = {"20.00", "19.50", "310", "3.40", "7000", "45", "7",
                                              "1050",  "20.5",  "1",   "800",  "0.5",  "0.0"};
    EXPECT_EQ(row.resultCells, results);
    // N2 is not charted, so its label has a blank where the "X" would be.
    EXPECT_EQ(NodeRow(1, 1).label, "  L1  2 ");
}

TEST_F(NodeListingTest, TheHeadingAndRateCellFollowTheMaximumUnit)
{
    setNodeResults();
    g_NodeBlocks[1]->maximumUnit[0] = MaximumGasPercent;
    // Under the percent unit the maximum cell gets a trailing "%".
    EXPECT_EQ(NodeRow(1, 0).cells[3].text, " 25.00%");
    g_NodeBlocks[1]->maximumUnit[0] = MaximumEnergy;
    const NodeListingHeading heading = NodeHeading(1);
    // With level 1's node on the energy unit, the maximum title becomes BBMx and the second result
    // column becomes MBTUpd; level 2 keeps GRte.
    EXPECT_EQ(heading.cells[3], "BBMx");
    EXPECT_TRUE(heading.results.starts_with(" GDel MBTUpd InPrs"));
    EXPECT_TRUE(NodeHeading(2).results.starts_with("  GDel  GRte InPrs"));
    // The energy rate: 19.5 MMscf/d x 1200 BTU/scf / 1000.
    g_NodeBlocks[1]->heatingValue[0] = 1200.0f;
    // With the energy unit, the second result is 19.5 × 1200 / 1000 = 23.40 in place of the outlet
    // rate 19.50.
    EXPECT_TRUE(NodeRow(1, 0).results.starts_with(" 20.00 23.40")) << NodeRow(1, 0).results;
}

TEST_F(NodeListingTest, ASplitShowsTheVolumeOfItsCurrentRow)
{
    g_NodeCounts[2] = 2;
    // SP is a split node at level 2, index 1, with two rows: volume 4 from time 0 and volume 6
    // from time 1.
    addNode(2, 1, "SP", NodeSplit, 3, 0);
    NodeBlock& b = *g_NodeBlocks[2];
    b.maximumUnit[1] = MaximumRate;
    b.splitRows[1] = 2;
    b.splitTime[1][0] = 0.0f;
    b.splitTime[1][1] = 1.0f;
    b.splitVolume[1][0] = 4.0f;
    b.splitVolume[1][1] = 6.0f;
    g_CurrentTime = 400.0f;  // past one year: the second row
    EXPECT_EQ(NodeRow(2, 1).cells[3].text, "  6.00");
}

// One case for the outlet cell: the set pressure, whether the node takes its downstream node's
// pressure, P1's inlet pressure, and the text and colour expected.
struct OutletCase {
    float set;
    int useDownstream;
    float downstream;
    const char* text;
    Rgb colour;
    const char* why;
};

TEST_F(NodeListingTest, TheOutletPressureCellComparesWithTheDownstreamNode)
{
    setNodeResults();
    // With a tolerance of 5, a downstream pressure of 305 (5 above the set 300) is still green,
    // and 305.5 is red.
    const OutletCase cases[] = {
        {300.0f, 0, 290.0f, "   300 ", ListingColour::Green, "the downstream node is below the set pressure"},
        {300.0f, 0, 305.0f, "   300 ", ListingColour::Green, "above it, within the solve tolerance"},
        {300.0f, 0, 305.5f, "   300 ", ListingColour::Red, "above it by more than the tolerance"},
        {-1.0f, 0, 290.0f, "    -1 ", ListingColour::White, "a negative set pressure"},
        {300.0f, 1, 290.0f, "   290 ", ListingColour::Green, "the node takes the downstream node's pressure"},
    };
    // Every case rewrites the same three fields of N1 and P1, so the cases do not depend on one
    // another.
    for (const OutletCase& c : cases) {
        g_NodeBlocks[1]->initPrsOut[0] = c.set;
        g_NodeBlocks[1]->useDnstrmPrs[0] = c.useDownstream;
        g_NodeBlocks[2]->inletPressure[0] = c.downstream;
        const ListingCell cell = NodeRow(1, 0).cells[2];
        EXPECT_EQ(cell.text, c.text) << c.why;
        EXPECT_EQ(cell.colour, c.colour) << c.why;
    }
    // Without a downstream node in use the set pressure shows, green.
    g_NodeBlocks[1]->flowToNode[0] = 5;
    g_NodeBlocks[1]->useDnstrmPrs[0] = 1;
    g_NodeBlocks[1]->initPrsOut[0] = 300.0f;
    EXPECT_EQ(NodeRow(1, 0).cells[0].text, "<none>");
    EXPECT_EQ(NodeRow(1, 0).cells[2].text, "   300 ");
}

TEST_F(NodeListingTest, AFoldedLevelIsOneHiddenLine)
{
    // The hidden-level text is padded with 120 trailing spaces.
    EXPECT_EQ(FoldedLevelText(3), "[+] Level 3  is hidden" + std::string(120, ' '));
}

// Level 3 gets three more nodes: rows are L1 heading + 2, L2 heading + 1, L3 heading + 4 = 10.
class NodeGridTest : public NodeListingTest {
protected:
    // S2, S3 and S4 are added at level 3, indices 1 to 3, as delivery nodes with no downstream
    // link.
    void SetUp() override
    {
        NodeListingTest::SetUp();
        g_NodeCounts[3] = 4;
        for (int n = 1; n < 4; ++n)
            addNode(3, n, ("S" + std::to_string(n + 1)).c_str(), NodeDelivery, 0, 0);
    }
};

TEST_F(NodeGridTest, RowsAreLevelHeadingsAndTheirNodes)
{
    // With a page of 5 rows and 10 rows in all, the scroll maximum is 10 − 5 = 5.
    BuildNodeGridRows(5);
    EXPECT_EQ(g_NodeGridScroll.totalRows, 10);
    EXPECT_EQ(g_NodeGridScroll.page, 5);
    EXPECT_EQ(g_NodeGridScroll.scrollMax, 5);
    using L = NodeGridLine;
    const NodeGridLine expected[] = {
        {L::Heading, 1, 0}, {L::Node, 1, 0}, {L::Node, 1, 1}, {L::Heading, 2, 0}, {L::Node, 2, 0},
        {L::Heading, 3, 0}, {L::Node, 3, 0}, {L::Node, 3, 1}, {L::Node, 3, 2},    {L::Node, 3, 3},
    };
    // Row -1 is the top level's heading; rows from 0 follow it, so grid row r is expected[r + 1]
    // and the last row is 8.
    for (int row = -1; row < 9; ++row)
        EXPECT_EQ(NodeGridLineAt(row), expected[row + 1]) << "row " << row;
    EXPECT_EQ(NodeGridLineAt(9).kind, NodeGridLine::None) << "past the last row";
    EXPECT_EQ(NodeGridLineAt(-2).kind, NodeGridLine::None);

    // Row 3 is expected[4], P1 (level 2, node 0); row 4 is level 3's heading, which returns false
    // and leaves the current level as it was.
    EXPECT_TRUE(GridRowToLevelNode(3));
    EXPECT_EQ(g_CurrentLevel, 2);
    EXPECT_EQ(g_CurrentNode, 0);
    EXPECT_FALSE(GridRowToLevelNode(4)) << "a heading row selects no node";
    EXPECT_EQ(g_CurrentLevel, 2);
}

TEST_F(NodeGridTest, FoldingALevelLeavesItsHeadingAndShortensTheRange)
{
    BuildNodeGridRows(5);
    // Folding level 3 removes its four node rows: 10 − 4 = 6 rows, and a scroll maximum of 6 − 5 =
    // 1.
    ToggleLevelFold(3, 5);
    EXPECT_EQ(g_NodeGridScroll.totalRows, 6) << "level 3's four node rows are gone";
    EXPECT_EQ(g_NodeGridScroll.scrollMax, 1);
    // Row 4 is now level 3's heading and there is no row after it.
    EXPECT_EQ(NodeGridLineAt(4), (NodeGridLine{NodeGridLine::Heading, 3, 0}));
    EXPECT_EQ(NodeGridLineAt(5).kind, NodeGridLine::None);
    ToggleLevelFold(3, 5);
    EXPECT_EQ(g_NodeGridScroll.totalRows, 10);
}

TEST_F(NodeGridTest, TheTopMovesThroughTheLevelsAndStaysInRange)
{
    // Position 4 is P1, row 1 of level 2, so the pinned row -1 shows level 2's heading and row 0
    // is already level 3's heading.
    SetNodeGridPosition(4, 5);  // L1 has rows 0..2, L2 rows 3..4
    EXPECT_EQ(g_NetworkTopLevel, 2);
    EXPECT_EQ(g_NetworkTopRow, 1);
    EXPECT_EQ(g_NodeGridScroll.position, 4);
    EXPECT_EQ(NodeGridLineAt(-1), (NodeGridLine{NodeGridLine::Heading, 2, 0}));
    EXPECT_EQ(NodeGridLineAt(0), (NodeGridLine{NodeGridLine::Heading, 3, 0})) << "P1 is scrolled past";

    // The position is clamped to the scroll maximum of 5; level 1 takes rows 0 to 2 and level 2
    // rows 3 to 4, so row 5 is level 3's heading, at row 0 of that level.
    SetNodeGridPosition(99, 5);
    EXPECT_EQ(g_NodeGridScroll.position, 5) << "at most the scroll maximum";
    EXPECT_EQ(g_NetworkTopLevel, 3);
    EXPECT_EQ(g_NetworkTopRow, 0);

    // Folding the top level shows its heading from its first row.
    SetNodeGridPosition(1, 5);
    // Position 1 is within level 1; folding it leaves only its heading, so the top moves back to
    // that heading.
    ToggleLevelFold(1, 5);
    EXPECT_EQ(g_NetworkTopLevel, 1);
    EXPECT_EQ(g_NetworkTopRow, 0);

    // When everything fits the top is the first level's first row.
    ToggleLevelFold(1, 5);
    SetNodeGridPosition(5, 5);
    // A page of 40 holds all 10 rows, so the scroll maximum is 0 and the top is reset even though
    // the position was set to 5.
    BuildNodeGridRows(40);
    EXPECT_EQ(g_NodeGridScroll.scrollMax, 0);
    EXPECT_EQ(g_NetworkTopLevel, 1);
    EXPECT_EQ(g_NetworkTopRow, 0);

    // A top level that is no longer in use falls back to the first one.
    g_NetworkTopLevel = 7;
    BuildNodeGridRows(5);
    EXPECT_EQ(g_NetworkTopLevel, 1);
}

}  // namespace
