// The Reservoirs, Material Balance and Status windows' texts, the scroll arithmetic, the grid
// cursor and the typed number, and the window-image export.
#include "tests/model/listings/listing_fixture.h"

#include "model/listings/balance_listing.h"
#include "model/listings/export_table.h"
#include "model/listings/grid_cursor.h"
#include "model/listings/listing_scroll.h"
#include "model/listings/node_listing.h"
#include "model/listings/reservoir_listing.h"
#include "model/listings/text_windows_export.h"
#include "model/listings/well_listing.h"
#include "model/util/text_utils.h"

#include <fstream>
#include <sstream>

namespace {

void SetReservoirResults()
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.grphRes[0] = 0;
    b.currentPressure[0] = 2500.0f;
    b.gasRate[0] = 10.0f;
    b.cumGas[0] = 1500.0f;
    b.ogipMmcf[0] = 100000.0f;
    b.remainingGas[0] = 98500.0f;
    b.prsAbandon[0] = 0.0f;
    b.percentRecovered[0] = 1.5f;
    b.btuCont[0] = 1020.0f;
    b.oilRate[0] = 3.0f;
    b.cumOil[0] = 2000.0f;
    b.waterRate[0] = 4.4f;
    b.waterInflux[0].rowCount = 0;
    g_WellBlock->firstReservoir[0] = 0;
    g_WellBlock->firstReservoir[1] = 1;
    g_WellBlock->completion[1].zone[0] = 1;
    g_WellBlock->completion[1].zone[1] = 0;  // W2 produces from R1 through its completion too
    g_WellBlock->completion[1].zone[2] = -1;
}

TEST_F(ListingTest, AReservoirRowShowsItsRatesGasInPlaceAndWells)
{
    SetReservoirResults();
    ReservoirListingRow row = ReservoirRow(0);
    EXPECT_EQ(row.label, "    1  ");
    EXPECT_EQ(row.name, "R1          ");
    EXPECT_EQ(row.rates, "  2500  10.00    1500");
    EXPECT_EQ(row.inPlace, "  100000    1.5   1020       3       2     4.4      0 ");
    EXPECT_EQ(row.inPlaceColour, ListingColour::Black);
    EXPECT_EQ(row.wells, "W1,W2");

    // Still above an abandonment pressure: red, with the engine's recovery; every column printed
    // as in every other row (a pressure below 1000 psi with no decimal, the oil in whole barrels,
    // the water to a tenth).
    g_ReservoirBlock->prsAbandon[0] = 400.0f;
    g_ReservoirBlock->grphRes[0] = 1;
    g_ReservoirBlock->currentPressure[0] = 950.25f;
    row = ReservoirRow(0);
    EXPECT_EQ(row.label, "X   1  ");
    EXPECT_EQ(row.rates, "   950  10.00    1500");
    EXPECT_EQ(row.inPlace, "  100000    1.5   1020       3       2     4.4      0 ");
    EXPECT_EQ(row.inPlaceColour, ListingColour::Red);

    // A contact from the water influx, the same in either colour.
    g_ReservoirBlock->waterInflux[0].rowCount = 2;
    g_ReservoirBlock->waterInflux[0].currentContact = 7250.5f;
    EXPECT_TRUE(ReservoirRow(0).inPlace.ends_with("  7250.5")) << ReservoirRow(0).inPlace;
    g_ReservoirBlock->prsAbandon[0] = 0.0f;
    EXPECT_TRUE(ReservoirRow(0).inPlace.ends_with("  7250.5")) << ReservoirRow(0).inPlace;
}

TEST_F(ListingTest, AReservoirWithoutGasInPlaceDividesItsRecoveryByOne)
{
    SetReservoirResults();
    g_ReservoirBlock->ogipMmcf[0] = 0.0f;
    g_ReservoirBlock->cumGas[0] = 2.0f;
    EXPECT_TRUE(ReservoirRow(0).inPlace.starts_with("       0  200.0")) << ReservoirRow(0).inPlace;
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[0], 0.0f) << "the stored gas in place stays 0";
}

// A hydrate layer's released gas is part of the gas in place the window shows and divides by:
// 100,000 + 9,014 = 109,014 MMscf, 75,093 of it produced = 68.9 %.
TEST_F(ListingTest, AReservoirShowsTheGasItsHydrateReleasedInPlace)
{
    SetReservoirResults();
    g_ReservoirBlock->hydrate[0].releasedGas = 9014.0;
    g_ReservoirBlock->cumGas[0] = 75093.0f;
    EXPECT_TRUE(ReservoirRow(0).inPlace.starts_with("  109014   68.9")) << ReservoirRow(0).inPlace;
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[0], 100000.0f);
}

TEST_F(ListingTest, AMaterialBalanceRowHoldsTheLevelTotals)
{
    float* totals = g_NodeBlocks[1]->levelBalance;
    totals[BalanceGasIn] = 100.0f;
    totals[BalanceFuel] = 2.0f;
    totals[BalanceShrinkage] = 1.0f;
    totals[BalanceFlared] = 0.5f;
    totals[BalanceTotalLost] = 3.5f;
    totals[BalanceEnergyOut] = 103.2f;
    totals[BalanceLiquidOut] = 0.8f;
    const std::string row = MaterialBalanceRow(1);
    EXPECT_EQ(row.size(), 95u);
    EXPECT_EQ(row, "  1       100.0        2.0        1.0        0.5        3.5        96.5       103.2         0.8");
    EXPECT_TRUE(MaterialBalanceLevelShown(3));
    EXPECT_FALSE(MaterialBalanceLevelShown(4)) << "a level not in use leaves its line blank";
}

TEST_F(ListingTest, TheStatusWindowShowsTheLastMessages)
{
    ClearStatusMessages();
    for (int i = 1; i <= 5; ++i)
        AddStatusMessage("message " + std::to_string(i));
    const std::vector<std::string> lines = StatusWindowLines(3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with("message 3"));
    EXPECT_TRUE(lines[2].ends_with("message 5"));
    EXPECT_EQ(StatusWindowLines(50).size(), 5u);
    EXPECT_TRUE(StatusWindowLines(0).empty());
}

TEST(ListingScroll, OneMaximumTopAndEqualPages)
{
    // A client 300 pixels high shows 300 / 13 - 2 = 21 rows.
    EXPECT_EQ(VisibleGridRows(300), 21);
    EXPECT_EQ(VisibleGridRows(20), 0);
    // 100 wells: the top goes to 79; pages of 79 / ceil(79 / 21) = 19 rows end exactly there.
    EXPECT_EQ(MaxTopRow(100, 21), 79);
    EXPECT_EQ(PageStep(79, 21), 19);
    EXPECT_EQ(PageStep(15, 21), 15) << "everything within one page";
    EXPECT_EQ(MaxTopRow(10, 21), 0);
    EXPECT_EQ(ClampTopRow(90, 100, 21), 79);
    EXPECT_EQ(ClampTopRow(-3, 100, 21), 0);
}

struct FitCase {
    const char* text;
    std::size_t chars;
    const char* shown;
    const char* why;
};

TEST(ListingCells, ANumberTooWideForItsCellLosesDecimalsNotDigits)
{
    const FitCase cases[] = {
        {" 12.00", 5, "12.00", "fits without its blank"},      {"100.00", 5, "100.0", "one decimal less"},
        {"1234.56", 4, "1235", "rounded, without decimals"},   {" 25.00%", 5, "25.0%", "a percentage keeps its sign"},
        {"123456", 4, "123456", "a whole number stays whole"}, {"<none>", 3, "<none>", "text is not a number"},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitNumber(c.text, c.chars), c.shown) << c.why;
}

struct MoveCase {
    GridCursor from;
    GridMove move;
    int columns;
    int lastRow;
    GridCursor to;
    const char* why;
};

TEST(GridCursor, ArrowsWrapAndPassOverHeadings)
{
    auto headings = [](int row) { return row == 2 || row == 5; };
    const MoveCase cases[] = {
        {{6, 3}, GridMove::Right, 7, 9, {0, 3}, "Right in the last Wells column wraps to column 0"},
        {{0, 3}, GridMove::Left, 5, 9, {4, 3}, "Left in column 0 of the Network Listing goes to column 4"},
        {{2, 0}, GridMove::Up, 7, 9, {2, 9}, "Up from the first row goes to the last"},
        {{2, 9}, GridMove::Down, 7, 9, {2, 0}, "Down past the last row goes to row 0"},
        {{1, 1}, GridMove::Down, 5, 9, {1, 3}, "a heading is passed over going down"},
        {{1, 6}, GridMove::Up, 5, 9, {1, 4}, "and going up"},
        {{1, 4}, GridMove::Up, 5, 9, {1, 3}, ""},
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(MoveGridCursor(c.from, c.move, c.columns, c.lastRow, headings), c.to) << c.why;
    EXPECT_EQ(MoveGridCursor({0, 1}, GridMove::Down, 5, 2, [](int) { return true; }), (GridCursor{0, 1}))
        << "no row to stand on";
    EXPECT_EQ(MoveGridCursor({0, 0}, GridMove::Down, 7, -1), (GridCursor{0, 0})) << "no rows at all";
}

TEST(GridEditText, TypedKeysBuildTheNumber)
{
    GridEditText edit;
    for (char c : {'1', '2'})
        EXPECT_TRUE(edit.type(c));
    EXPECT_TRUE(edit.backspace());
    EXPECT_TRUE(edit.type('5'));
    EXPECT_EQ(edit.text(), "15");
    EXPECT_TRUE(edit.pending());
    EXPECT_FALSE(edit.type('\t'));

    edit.clear();
    EXPECT_TRUE(edit.type('-'));
    EXPECT_EQ(edit.text(), "-") << "the first key after a commit starts a new number";
    for (int i = 0; i < 40; ++i)
        edit.type('9');
    EXPECT_EQ(edit.text().size(), GridEditText::kMaxChars) << "at most 20 characters";
    edit.clear();
    EXPECT_FALSE(edit.pending());
    EXPECT_FALSE(edit.backspace()) << "nothing left to take back";
    edit.type('7');
    EXPECT_TRUE(edit.backspace());
    EXPECT_FALSE(edit.pending()) << "an emptied cell commits no 0";
}

// A letter typed into a number stays in it, so the text committed is the text typed and is read
// or refused whole; a letter with nothing pending starts nothing (it may be a window's key).
TEST(GridEditText, EveryKeyOfANumberIsKept)
{
    const struct {
        const char* keys;
        const char* text;
        bool pending;
    } cases[] = {
        {"1e3", "1e3", true},                     // read as 1000, never 13
        {"1a5", "1a5", true},                     // refused, never 15
        {"2 5", "2 5", true},                     // refused, never 25
        {"x", "", false},     {"e5", "5", true},  // the letter started nothing; "5" did
    };
    for (const auto& c : cases) {
        GridEditText edit;
        for (const char* key = c.keys; *key; ++key)
            edit.type(*key);
        EXPECT_EQ(edit.text(), c.text) << c.keys;
        EXPECT_EQ(edit.pending(), c.pending) << c.keys;
    }
}

TEST_F(ListingTest, TheExportHoldsTheThreeListingsWholeInOrder)
{
    setWellResults();
    SetReservoirResults();
    const std::string text = TextWindowsExport();
    const std::size_t nodes = text.find("Chart Level item Name");
    const std::size_t wells = text.find("Chart item Name");
    const std::size_t reservoirs = text.find("Chart Item Name");
    ASSERT_NE(nodes, std::string::npos);
    ASSERT_NE(wells, std::string::npos);
    ASSERT_NE(reservoirs, std::string::npos);
    EXPECT_LT(nodes, wells);
    EXPECT_LT(wells, reservoirs);
    EXPECT_TRUE(text.ends_with("\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(ListingTest, TheExportGrowsPastTheOldFixedBuffer)
{
    // 19 full levels: about 5700 node rows, well beyond 640,000 characters.
    ASSERT_TRUE(EnsureLevelAllocated(kMaxLevels));
    for (int level = 1; level <= kMaxLevels; ++level) {
        g_LevelActive[level] = 1;
        g_NodeCounts[level] = kMaxNodesPerLevel;
        for (int node = 0; node < kMaxNodesPerLevel; ++node)
            std::snprintf(g_NodeBlocks[level]->name[node], kNameLength, "L%dN%d", level, node);
    }
    const std::string text = TextWindowsExport();
    EXPECT_GT(text.size(), 640000u);
    const std::size_t end = text.find("\r\n\r\n\r\n\r\n\r\n");
    ASSERT_NE(end, std::string::npos);
    const std::size_t lastLine = text.rfind("\r\n", end - 1) + 2;
    std::istringstream last(text.substr(lastLine, end - lastLine));
    std::string chart, level, item, name;
    last >> chart >> level >> item >> name;
    EXPECT_EQ(level + ' ' + item + ' ' + name, "L19 300 L19N299") << "the last node of level 19 ends the listing";
}

// Every well row holds a value under every heading: the lost gas a well never has, a
// reservoir-less well's completion and the shut-in note included; the chart mark is a column of
// its own.
TEST_F(ListingTest, TheWellsBlockHoldsAValueUnderEveryHeading)
{
    setWellResults();
    SetReservoirResults();
    g_LiquidYieldSwitch = 1;
    g_WellBlock->status[0] = 3;  // shut in at the reservoir's recovery limit
    g_WellBlock->firstReservoir[1] = -1;
    g_WellBlock->deliverabilityModel[1] = WellUseDelivData;
    const std::string text = TextWindowsExport();
    const std::size_t begin = text.find("Chart item Name");
    ASSERT_NE(begin, std::string::npos);
    EXPECT_EQ(text.substr(begin, text.find("\r\n\r\n", begin) + 2 - begin),
              "Chart item Name LinkTo Prio Rsv Prs   GMx %Del #wl WHP GDel GRate GCut ORte GCum OCum WRte BTUq QCO2 "
              "C3yld C4yld Res% QLost   FBHP ResCompleted "
              "Note\r\n"
              "X        1 W1   N1        3   1 450 12.50   80 2.0 450 6.00  5.00 1.00  250 1234   56   12  5.3 0.06   "
              "0.0   0.0  1.5     - 1500.3 R1           "
              "Well_shut-in_due_to_reservoir_recovery_factor_limit\r\n"
              "-        2 W2   N2        0   0 250 999.0  100 1.0   0  -0-  0.00 0.00    0    0    0    0  0.0 0.00   "
              "0.0   0.0  0.0     -    0.0 -            -\r\n");
}

TEST_F(ListingTest, ExportTablesLineUpTheirColumns)
{
    struct Case {
        ExportTable table;
        std::string text;
    };
    const Case cases[] = {
        // Numbers right-aligned under their titles, names left-aligned; each column as wide as
        // its widest cell, the title's included.
        {{{false, true}, {{"Name", "Q"}, {"A", "12.5"}, {"LONGNAME", "3"}}},
         "Name        Q\nA        12.5\nLONGNAME    3\n"},
        // A cell the window leaves blank, or one the line lacks, is written "-"; outer blanks go.
        {{{true, true, false}, {{"P", "Q", "Note"}, {"  ", " 7 "}, {"1", "", "x"}}}, "P Q Note\n- 7 -\n1 - x\n"},
        // No line ends in blanks.
        {{{false, false}, {{"Wells", "Note"}, {"W1,W2", "-"}}}, "Wells Note\nW1,W2 -\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportTableText(c.table, "\n"), c.text);
    EXPECT_EQ(OneWord(" Link To "), "LinkTo");
}

TEST_F(ListingTest, TheExportFileIsWrittenOrTheUserIsTold)
{
    const std::string path = folder.path() + "windows.xlp";
    ASSERT_TRUE(WriteTextWindowsFile(path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), TextWindowsExport());

    EXPECT_FALSE(WriteTextWindowsFile(folder.path() + "no/such/folder/windows.xlp"));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Report Error");
    EXPECT_EQ(ui.boxes()[0].text, "Problem opening Specified Dataset\nPlease select another");
}

}  // namespace
