// The Wells listing's row texts against their formats: label, cells, pressure colours, results
// and the row colour of each well state.
#include "tests/model/listings/listing_fixture.h"

#include "model/listings/well_listing.h"

#include <functional>

namespace {

TEST_F(ListingTest, NumberFormatsFollowTheDecimalPlacesAndDropTheSizePrefix)
{
    struct Case {
        int places;
        const char* right;
        const char* shown;  // 1.5 in the right format
    };
    for (const Case& c : {Case{0, "%6.0Ff", "     2"}, Case{2, "%6.2Ff", "  1.50"}, Case{3, "%6.3Ff", " 1.500"},
                          Case{7, "%6.3Ff", " 1.500"}}) {
        RebuildNumberFormats(c.places);
        EXPECT_EQ(g_RightNumberFormat, c.right);
        EXPECT_EQ(RightNumber(1.5), c.shown) << "\"F\" is a size prefix, never a conversion";
    }
    EXPECT_EQ(g_LeftNumberFormat, "%-6.3Ff");
}

TEST_F(ListingTest, AWellRowShowsItsCellsAndResultsInTheirFormats)
{
    setWellResults();
    const WellListingRow row = WellRow(0);
    EXPECT_EQ(row.label, "X  1 ");
    EXPECT_EQ(row.name, "W1          ");
    const char* cells[] = {"N1", "3", "1", "  450", " 12.50", "  80", "  2.0"};
    for (int c = 0; c < kWellGridColumns; ++c)
        EXPECT_EQ(row.cells[c].text, cells[c]) << "column " << c;
    EXPECT_FALSE(row.cells[0].rightAligned);
    EXPECT_TRUE(row.cells[4].rightAligned);
    EXPECT_EQ(row.results,
              "  450  6.00  5.00  1.00    250   1234    56    12   5.3  0.06 1500.3 R1" + std::string(52, ' '));
    EXPECT_EQ(row.colour, ListingColour::Black);

    g_LiquidYieldSwitch = 1;
    g_ReservoirBlock->c3Yld[0] = 1.3f;
    g_ReservoirBlock->c4Yld[0] = 0.5f;
    g_ReservoirBlock->percentRecovered[0] = 12.0f;
    EXPECT_NE(WellRow(0).results.find("  0.06    1.3   0.5  12.0      1500.3 R1"), std::string::npos)
        << WellRow(0).results;
    EXPECT_NE(WellHeading().results.find("C3yld C4yld  Res% QLost  FBHP"), std::string::npos);
}

TEST_F(ListingTest, AnInjectorAndAnUnplottedWellAreLabelledSo)
{
    setWellResults();
    g_WellBlock->grphData[1] = 0;
    g_WellBlock->rteMaxWell[1] = -4.0f;
    EXPECT_EQ(WellRow(1).label, "   2i");
}

struct LinkCase {
    int level;
    int node;
    const char* shown;
    const char* why;
};

TEST_F(ListingTest, ALinkToNoNodeInUseShowsNoneWithoutIndexing)
{
    const LinkCase cases[] = {
        {1, 1, "N2", "a node of level 1"},
        {3, 0, "S1", "a node below level 1"},
        {1, 2, "<none>", "the index equals the level's node count"},
        {1, -1, "<none>", "a negative index"},
        {0, 0, "<none>", "level 0, node 0: unlinked"},
        {25, 0, "<none>", "a level outside the blocks"},
    };
    for (const LinkCase& c : cases) {
        g_WellBlock->flowToLevel[0] = c.level;
        g_WellBlock->flowToNode[0] = c.node;
        EXPECT_EQ(WellRow(0).cells[0].text, c.shown) << c.why;
    }
}

struct PressureCase {
    int mode;
    float ftp;
    float nodePressure;
    float gasRate;
    const char* text;
    Rgb colour;
    const char* why;
};

TEST_F(ListingTest, ThePressureCellFollowsTheDownstreamPressureMode)
{
    setWellResults();
    const PressureCase cases[] = {
        {0, 450.0f, 400.0f, 5.0f, "  450", ListingColour::Green, "the node is below the tubing pressure"},
        {0, 450.0f, 500.0f, 5.0f, "  450", ListingColour::Red, "the node is above it while the well flows"},
        {0, 450.0f, 500.0f, 0.0f, "  450", ListingColour::Green, "above it, but the well does not flow"},
        {0, -5.0f, 400.0f, 5.0f, "   -5", ListingColour::White, "a negative tubing pressure"},
        {1, 450.0f, 612.4f, 5.0f, "  612", ListingColour::Green, "the node's pressure"},
        {2, 0.5f, 612.4f, 5.0f, "0.500", ListingColour::Green, "a factor of the reservoir pressure"},
    };
    for (const PressureCase& c : cases) {
        g_WellBlock->useDnstrmPrs[0] = c.mode;
        g_WellBlock->prsSepInit[0] = c.ftp;
        g_WellBlock->gasRate[0] = c.gasRate;
        g_NodeBlocks[1]->inletPressure[0] = c.nodePressure;
        const ListingCell cell = WellRow(0).cells[3];
        EXPECT_EQ(cell.text, c.text) << c.why;
        EXPECT_EQ(cell.colour, c.colour) << c.why;
    }
}

struct StateCase {
    std::function<void()> set;
    Rgb colour;
    std::function<bool(const std::string&)> results;
    const char* why;
};

TEST_F(ListingTest, TheWellStateColoursTheRow)
{
    const std::string shutIn = " Well_shut-in_due_to_reservoir_recovery_factor_limit";
    auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    const StateCase cases[] = {
        {[] { g_WellBlock->status[0] = 3; }, ListingColour::Red,
         [&](const std::string& r) { return endsWith(r, "R1" + shutIn); }, "shut in at the recovery limit"},
        {[] { g_WellBlock->status[0] = 1; }, ListingColour::Blue,
         [&](const std::string& r) { return endsWith(r, " R1"); }, "state 1: nothing after the reservoir"},
        {[] { g_WellBlock->status[0] = 2; }, ListingColour::Red,
         [&](const std::string& r) { return endsWith(r, " R1"); }, "below its minimum rate"},
        {[] { g_WellBlock->deliverableRate[0] = 0.0f; }, ListingColour::Red,
         [](const std::string& r) { return r.starts_with("  450   -0-"); }, "no capacity but a positive maximum"},
        {[] { g_WellBlock->deliverabilityModel[0] = WellUseStreamData; }, ListingColour::Black,
         [](const std::string& r) { return r.starts_with("  N/A  6.00"); }, "a stream well has no wellhead pressure"},
    };
    for (const StateCase& c : cases) {
        setWellResults();
        c.set();
        const WellListingRow row = WellRow(0);
        EXPECT_EQ(row.colour, c.colour) << c.why;
        EXPECT_TRUE(c.results(row.results)) << c.why << ": \"" << row.results << "\"";
    }
}

TEST_F(ListingTest, ATubingWellListsEveryReservoirOfItsCompletion)
{
    setWellResults();
    g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
    g_WellBlock->completion[0].zone[1] = 1;
    g_WellBlock->completion[0].zone[2] = -1;
    const WellListingRow row = WellRow(0);
    EXPECT_EQ(row.cells[2].text, " mlt");
    EXPECT_NE(row.results.find(" R1,R2"), std::string::npos) << row.results;
}

}  // namespace
