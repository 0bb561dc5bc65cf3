// The "$SYSTEM" well file (tests/data/imports/field_wells.sys, written by hand): wells with their
// tubing and A/B bottom-hole deliverability on one reservoir; wells without a WELLBORE line keep
// the defaults; lines not in the form are listed; nothing is cut off by a line count or lost at
// the capacity; the import saves and reads back as it was.
#include "tests/model/import/import_fixture.h"

#include <string>

namespace {

using SystemFileImport = ImportTest;

// At 42 characters this name is longer than the 31 characters the test expects to be kept, so the
// fifth well checks that a long name is cut rather than refused.
const std::string kLongName = "ECHO-5-HAS-A-NAME-LONGER-THAN-A-NAME-FIELD";

// Searches only the first g_WellCount names, in order, so the first well with this name wins; -1
// means that no well in use has it.
int WellNamed(const std::string& name)
{
    for (int well = 0; well < g_WellCount; ++well)
        if (name == g_WellBlock->name[well])
            return well;
    return -1;
}

TEST_F(SystemFileImport, WellsGetTheirTubingAndDeliverability)
{
    ASSERT_EQ(importFixture("field_wells.sys"), 0);
    ASSERT_EQ(g_WellCount, 5);
    // Takes the default completion by resetting the last well slot, which is far past the five
    // imported wells, and reading that slot back, so the expected values follow the defaults
    // without copying their numbers.
    const WellCompletion defaults = [] {
        DefaultWellReservoirList(kMaxWells - 1);
        return g_WellBlock->completion[kMaxWells - 1];
    }();
    // One entry per well, in the file's order; `why` is passed to SCOPED_TRACE so that a failure
    // names the rule that entry tests.
    struct Expected {
        std::string name;
        int model;
        float tvd, md, id, wellheadTemperature, separatorPressure, a, b;
        const char* why;
    } wells[] = {
        {"ALPHA-1", WellUseAbBhData, 8500, 9000, 2.441f, 95, 450, 0.25f, 0.00001f, "a B of 0 is made 0.00001"},
        {"BRAVO-2", WellUseAbBhData, 9000, 9000, 2.992f, 110, 600, 0.5f, 0.002f, "a TVD below the MD is cut to it"},
        {"CHARLIE-3", WellUseTbgData, defaults.tbgTvd, defaults.tbgMd, defaults.tbgId, defaults.tbgWht, g_DefaultFtp, 0,
         0, "no WELLBORE line before the next well: the defaults"},
        {"DELTA-4", WellUseTbgData, defaults.tbgTvd, defaults.tbgMd, defaults.tbgId, defaults.tbgWht, g_DefaultFtp, 0,
         0, "its WELLBORE line is the 11th: not searched"},
        {kLongName.substr(0, 31), WellUseTbgData, 6000, 6500, defaults.tbgId, 90, g_DefaultFtp, 0, 0,
         "the name is cut to the field; the numbers given are taken, A/B needs both"},
    };
    for (int well = 0; well < 5; ++well) {
        const Expected& e = wells[well];
        SCOPED_TRACE(e.why);
        EXPECT_EQ(g_WellBlock->name[well], e.name);
        EXPECT_EQ(g_WellBlock->deliverabilityModel[well], e.model);
        const WellCompletion& c = g_WellBlock->completion[well];
        EXPECT_EQ(c.tbgTvd, e.tvd);
        EXPECT_EQ(c.tbgMd, e.md);
        EXPECT_EQ(c.tbgId, e.id);
        EXPECT_EQ(c.tbgWht, e.wellheadTemperature);
        EXPECT_EQ(g_WellBlock->prsSepInit[well], e.separatorPressure);
        EXPECT_EQ(g_WellBlock->aFactor[well], e.a);
        EXPECT_EQ(g_WellBlock->bFactor[well], e.b);
        // The file has a single reservoir, so every well's first reservoir and first zone point to
        // reservoir 0.
        EXPECT_EQ(g_WellBlock->firstReservoir[well], 0);
        EXPECT_EQ(c.zone[0], 0);
    }
    // A separator pressure read is one the well uses, as PRSSEPINIT in a project file is.
    EXPECT_EQ(g_WellBlock->useDnstrmPrs[WellNamed("ALPHA-1")], 0);
    // CHARLIE-3 read no separator pressure, so it keeps g_DefaultFtp with the flag at 1, while
    // ALPHA-1's value read from the file sets the flag to 0.
    EXPECT_EQ(g_WellBlock->useDnstrmPrs[WellNamed("CHARLIE-3")], 1);
}

TEST_F(SystemFileImport, EveryWellIsOnTheOneReservoir)
{
    ASSERT_EQ(importFixture("field_wells.sys"), 0);
    ASSERT_EQ(g_ReservoirCount, 1);
    EXPECT_STREQ(g_ReservoirBlock->name[0], "Resvr1");
    EXPECT_EQ(g_ReservoirBlock->prsRes[0], 5000.0f);
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[0], 10000.0f);
    EXPECT_EQ(g_ReservoirBlock->model[0], ReservoirOgipOnly);
    EXPECT_GT(g_ReservoirBlock->tableRows[0], 0);  // its depletion table is built
    // The import marks level 1 active even though it creates no nodes there.
    EXPECT_EQ(g_LevelActive[1], 1);
    EXPECT_EQ(g_NodeCounts[1], 0);
}

TEST_F(SystemFileImport, LinesNotInTheFormAreListedOnceAndTheRestLoads)
{
    ASSERT_EQ(importFixture("field_wells.sys"), 0);
    // All five lines that do not fit the form go into a single box, one per line, in file order.
    EXPECT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
    const std::vector<std::string> listed = listedLines();
    ASSERT_EQ(listed.size(), 5u) << foreignLinesBox();
    // rfind(prefix, 0) == 0 checks that the listed line starts with the prefix, so only the line
    // number, the line text and the start of the reason are fixed.
    EXPECT_EQ(listed[0].rfind("  line 11: $WELL CHARLIE-3 (no WELLBORE line within 10 lines", 0), 0u) << listed[0];
    EXPECT_EQ(listed[1].rfind("  line 13: $WELL DELTA-4 (no WELLBORE line within 10 lines", 0), 0u) << listed[1];
    EXPECT_EQ(listed[2].rfind("  line 28: WELLBORE   6000.0   6500.0 (a depth or the inside diameter", 0), 0u)
        << listed[2];
    EXPECT_EQ(listed[3].rfind("  line 29: TEMP      90.0 (the wellhead temperature", 0), 0u) << listed[3];
    EXPECT_EQ(listed[4].rfind("  line 30: DELIV      0.4 (A and B are not both given", 0), 0u) << listed[4];
    // Incomplete lines are reported only in the listing and never as a separate well-data box.
    EXPECT_EQ(boxCount("Incomplete Well Data"), 0);
}

TEST_F(SystemFileImport, NoLineCountEndsTheImport)
{
    // 6000 comment lines come before the well, so a cut-off by line count would drop LATE; the
    // CRLF endings match the fixture file.
    std::string text = "$SYSTEM\r\n";
    for (int line = 0; line < 6000; ++line)
        text += "* filler\r\n";
    text += "$WELL LATE\r\nWELLBORE 5000 5000 2.5\r\nTEMP 80 300\r\nDELIV 0.1 0.01\r\n";
    ASSERT_EQ(readText(text, 0, "late.sys"), 0);
    ASSERT_EQ(g_WellCount, 1);
    EXPECT_STREQ(g_WellBlock->name[0], "LATE");
    EXPECT_EQ(g_WellBlock->completion[0].tbgId, 2.5f);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
}

TEST_F(SystemFileImport, WellsPastTheCapacityAreRefusedWithAMessageAndTheRestKept)
{
    std::string text = "$SYSTEM\r\n";
    // The inside diameter of each well is set to its number, so the diameter of the last well kept
    // tells which well it is: W300 has 300.
    for (int well = 1; well <= kMaxWells + 2; ++well)
        text += "$WELL W" + std::to_string(well) + "\r\nWELLBORE 5000 5000 " + std::to_string(well) + "\r\n"
            + "TEMP 80 300\r\nDELIV 0.1 0.01\r\n";
    ASSERT_EQ(readText(text, 0, "many.sys"), 0);
    EXPECT_EQ(g_WellCount, kMaxWells);
    // Wells W301 and W302 are both refused, but only one box is shown, and it names the first well
    // refused.
    EXPECT_EQ(boxCount("Korvane Error"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("The project holds at most 300 wells.\nWell W301"));
    EXPECT_STREQ(g_WellBlock->name[kMaxWells - 1], "W300");
    EXPECT_EQ(g_WellBlock->completion[kMaxWells - 1].tbgId, 300.0f);
    EXPECT_EQ(g_WellBlock->deliverabilityModel[kMaxWells - 1], WellUseAbBhData);
}

TEST_F(SystemFileImport, AWellWithoutANameIsNamedAndListed)
{
    // Two $WELL lines with no name are named by their position, Well1 and Well2, and each is
    // listed once, which gives two listed lines and not four.
    ASSERT_EQ(readText("$SYSTEM\r\n$WELL\r\n$WELL\r\n", 0, "nameless.sys"), 0);
    ASSERT_EQ(g_WellCount, 2);
    EXPECT_STREQ(g_WellBlock->name[0], "Well1");
    EXPECT_STREQ(g_WellBlock->name[1], "Well2");
    EXPECT_EQ(listedLines().size(), 2u) << foreignLinesBox();  // a line is listed once
}

TEST_F(SystemFileImport, SavesAndReadsBackAsImported)
{
    ASSERT_EQ(importFixture("field_wells.sys"), 0);
    // Clears the boxes from the import, so saveAndReopen's empty result shows that saving and
    // reopening reported nothing themselves.
    ui.clearRecord();
    std::string saved;
    EXPECT_EQ(saveAndReopen(saved), "");
    // The text composed from the reopened project has to equal the saved text.
    EXPECT_EQ(ComposeProjectText(), saved);
}

}  // namespace
