// The reader: file layout, first line and file date, levels, links by name, unique names and the
// post-processing of a read.
#include "model/files/project_keywords.h"
#include "model/store/node_curves.h"
#include "model/util/dates.h"
#include "tests/model/files/project_file_fixture.h"

#include <cmath>
#include <cstring>

namespace {

// The small field with W1 on deliverability curves, its blocks one after another without blank
// lines.
const std::string kMinimal = std::string("SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n"
                                         "WELLNAME W1\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\nPSEP 500.0\nDELIVERTAB\n"
                                         "PRSWELLDLV RTEG\n 1500.0 0.0\n 1000.0 3.0\n 600.0 4.5\nUSEDELIVDATA\n")
    + kReservoirR1 + kGatherN1 + kDeliveryN2 + "END\n";

using ProjectReaderTest = ProjectFileTest;

TEST_F(ProjectReaderTest, MinimalCompleteFileReadsWithoutAMessage)
{
    ASSERT_EQ(readText(CrLf(kMinimal)), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_EQ(g_ReservoirCount, 1);
    EXPECT_EQ(g_NodeCounts[1], 1);
    EXPECT_EQ(g_NodeCounts[2], 1);
    EXPECT_EQ(g_LevelCount, 2);
    EXPECT_STREQ(g_WellBlock->name[0], "W1");
    EXPECT_EQ(g_WellBlock->completion[0].zone[0], 0);
    EXPECT_EQ(g_WellBlock->completion[0].zone[1], -1);
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 1);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 0);
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[0], 2);
    EXPECT_EQ(g_NodeBlocks[1]->flowToNode[0], 0);
    EXPECT_EQ(g_NodeBlocks[2]->flowToLevel[0], 0);  // no LINKTO name: no downstream node
    EXPECT_EQ(g_NodeBlocks[2]->nodeType[0], NodeDelivery);
    EXPECT_FLOAT_EQ(g_NodeBlocks[2]->initPrsOut[0], 400.0f);
    // The closing point (PSEP, 0) follows the last row, which lies above the key.
    ASSERT_EQ(g_WellCurveHead->curveCount[0], 1);
    ASSERT_EQ(g_WellCurveHead->pointCount[0][0], 4);
    EXPECT_FLOAT_EQ(g_WellCurvePressures->value[0][0][3], 500.0f);
    EXPECT_FLOAT_EQ(g_WellCurveRates->value[0][0][3], 0.0f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->prsRes[0], 3000.0f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->yieldValue[0][0], 10.0f);
    EXPECT_EQ(g_ReservoirBlock->yieldMode[0], 1);
    EXPECT_EQ(g_StartDate, "01/01/2024");
}

TEST_F(ProjectReaderTest, LoneLineFeedsAndAMissingLastLineEndAreRead)
{
    std::string text = kMinimal;  // LF only
    text += "RTEMAXGRP 7.5";      // a last line without a line end, the last node's
    ASSERT_EQ(readText(text), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_FLOAT_EQ(g_NodeBlocks[2]->maximum[0], 7.5f);
}

TEST_F(ProjectReaderTest, LastTableRowWithoutLineEndIsKept)
{
    std::string text = "SOURCE Korvane\nWELLNAME W1\nASGNRES R1\nPSEP 100\nDELIVERTAB\nP Q\n900 1\n800 2";
    ASSERT_EQ(readText(text), 0);
    EXPECT_EQ(g_WellCurveHead->pointCount[0][0], 3);  // two rows and the closing point
    EXPECT_FLOAT_EQ(g_WellCurvePressures->value[0][0][1], 800.0f);
}

TEST_F(ProjectReaderTest, FilesOfAnySizeAreRead)
{
    // Earlier versions refused a file of 2,000,000 bytes or more and reported success with an empty
    // project; now a large file simply reads.
    std::string text = "SOURCE Korvane\r\n";
    const std::string comment = "Comment " + std::string(200, 'x') + "\r\n";
    while (text.size() < 2'100'000)
        text += comment;
    text += CrLf(CnWell("BIG", "ASGNRES R1\n"));
    ASSERT_EQ(readText(text), 0);
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_STREQ(g_WellBlock->name[0], "BIG");
}

TEST_F(ProjectReaderTest, MissingFileFailsWithTheOpenMessage)
{
    EXPECT_EQ(readPath(folder.path() + "none.pro"), -1);
    ASSERT_EQ(boxCount("Open Error"), 1);
    EXPECT_TRUE(boxTextContains("There was a problem opening the Project Datafile\n" + folder.path() + "none.pro"));
}

TEST_F(ProjectReaderTest, FileDateFromTheFirstLine)
{
    struct Case {
        const char* line;
        double date;
    } cases[] = {
        {"SOURCE Korvane 9/14/2023", 2023 + 9 / 12.0 + 14 / 365.25},
        {"SOURCE Korvane", 1990.0},
        {"SOURCE KORVANE 1/1/98", 1998 + 1 / 12.0 + 1 / 365.25},
        {"SOURCE Korvane 1/1/00", 2000 + 1 / 12.0 + 1 / 365.25},
        {"SOURCE Korvane not-a-date", 1990.0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(readText(std::string(c.line) + "\r\n"), 0) << c.line;
        EXPECT_NEAR(g_FileDate, c.date, 1e-9) << c.line;
    }
}

TEST_F(ProjectReaderTest, StrictAndLenientFirstLines)
{
    const std::string lower = "Some title\r\nline 2\r\nline 3\r\nline 4\r\nDATESTART 03/01/2020\r\n";
    EXPECT_EQ(readText(lower, 0), -1);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(readText(lower, 1), 0);
    EXPECT_EQ(boxCount("Korvane Project file Warning"), 1);
    EXPECT_TRUE(boxTextContains("The word DATESTART was found lower"));
    EXPECT_EQ(g_StartDate, "03/01/2020");

    EXPECT_EQ(readText(CrLf("Title\n" + CnWell("FIRST", "ASGNRES R1\n")), 1), 0);
    EXPECT_TRUE(boxTextContains("The start of WELLNAME block was found lower"));
    EXPECT_EQ(g_StartDate, "01/01/2001");
    EXPECT_STREQ(g_WellBlock->name[0], "FIRST");

    EXPECT_EQ(readText("Title\r\nNOTE this is one\r\n", 1), 0);
    EXPECT_TRUE(ui.boxes().empty());

    std::string nothing = "Title\r\n";
    for (int i = 0; i < 20; ++i)
        nothing += "line\r\n";
    nothing += "DATESTART 01/01/2020\r\n";  // line 22: too late
    EXPECT_EQ(readText(nothing, 0), -1);
    EXPECT_EQ(readText(nothing, 1), -1);
}

// The importers themselves are tested in tests/model/import.
TEST_F(ProjectReaderTest, ForeignFilesAreImportedAsProjectsWithoutAName)
{
    EXPECT_EQ(readText("$SYSTEM wells\r\n$WELL W1\r\n"), 0);
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_STREQ(g_WellBlock->name[0], "W1");
    EXPECT_EQ(g_ProjectPath, "");  // a save asks where: the foreign file is never written over

    EXPECT_EQ(readText("NETWORK SIMSCI 1\r\nSINK NAME=SALES, PRES=800\r\n XY=10, Y=20\r\n"), 0);
    EXPECT_EQ(g_WellCount, 0);
    EXPECT_EQ(g_NodeCounts[1], 1);
    EXPECT_STREQ(g_NodeBlocks[1]->name[0], "SALES");
    EXPECT_EQ(g_ProjectPath, "");
    // A file that is neither is still no project.
    EXPECT_EQ(readText("NETWORK OTHER 1\r\n"), -1);
}

TEST_F(ProjectReaderTest, DateStartForms)
{
    struct Case {
        const char* word;
        const char* date;
    } cases[] = {
        {"7/03", "07/01/2003"},
        {"07/97", "07/01/1997"},
        {"1/5/2003", "01/05/2003"},
        {"12/31/1999", "12/31/1999"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(readText("SOURCE Korvane\r\nDATESTART " + std::string(c.word) + "\r\nEND\r\n"), 0);
        EXPECT_EQ(g_StartDate, c.date) << c.word;
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    }
}

TEST_F(ProjectReaderTest, NonconsecutiveLevelsAreRenumbered)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\nGRPLEVEL1\nGRPNAME A\nGRPLEVEL3\nGRPNAME B\n")), 0);
    EXPECT_EQ(boxCount("Open Error"), 1);
    EXPECT_TRUE(boxTextContains("It appears you have nonconsecutive levels."));
    EXPECT_EQ(g_LevelCount, 2);
    EXPECT_EQ(g_NodeCounts[2], 1);
    EXPECT_STREQ(g_NodeBlocks[2]->name[0], "B");
}

TEST_F(ProjectReaderTest, DuplicateNamesAreMadeUnique)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + CnWell("A") + CnWell("A") + CnWell("A")
                            + "GRPLEVEL1\nGRPNAME N\nGRPLEVEL2\nGRPNAME N\n")),
              0);
    ASSERT_EQ(g_WellCount, 3);
    EXPECT_STREQ(g_WellBlock->name[0], "A");
    EXPECT_EQ(std::string(g_WellBlock->name[1]).rfind("A_", 0), 0u);
    EXPECT_EQ(std::string(g_WellBlock->name[2]).rfind("A_", 0), 0u);
    EXPECT_STRNE(g_WellBlock->name[1], g_WellBlock->name[2]);
    EXPECT_STREQ(g_NodeBlocks[1]->name[0], "N");
    EXPECT_EQ(std::string(g_NodeBlocks[2]->name[0]).rfind("N_", 0), 0u);
}

TEST_F(ProjectReaderTest, UniqueSuffixOnALongNameStaysWithinTheField)
{
    const std::string longName(40, 'W');
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + CnWell(longName) + CnWell(longName))), 0);
    EXPECT_EQ(std::strlen(g_WellBlock->name[0]), 31u);
    EXPECT_LE(std::strlen(g_WellBlock->name[1]), 31u);
    EXPECT_STRNE(g_WellBlock->name[0], g_WellBlock->name[1]);
}

TEST_F(ProjectReaderTest, AsgnGrpAndLinkTo)
{
    // A node's ASGNGRP is replaced by its LINKTO rule; a well's ASGNGRP stays without a LINKTO.
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + CnWell("W", "ASGNGRP 3\n")
                            + "GRPLEVEL1\nGRPNAME A\nGRPNAME B\nGRPNAME C\nASGNGRP 1\n"
                              "GRPLEVEL2\nGRPNAME D\n")),
              0);
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 1);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 2);
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[2], 0);
    EXPECT_EQ(g_NodeBlocks[1]->flowToNode[2], 0);
}

TEST_F(ProjectReaderTest, UnknownLinkNamesLeaveTheObjectUnlinkedWithAWarning)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + CnWell("W", "LINKTO NOWHERE\n") + CnWell("V", "LINKTO <none>\n")
                            + "GRPLEVEL1\nGRPNAME A\nLINKTO GONE\n")),
              0);
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 0);
    EXPECT_EQ(g_WellBlock->flowToLevel[1], 0);
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[0], 0);
    ASSERT_EQ(boxCount("Korvane Open Warning"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("W -> NOWHERE"));
    EXPECT_TRUE(boxTextContains("A -> GONE"));
    EXPECT_FALSE(boxTextContains("<none>"));
}

TEST_F(ProjectReaderTest, IncludeReadsTheFileInPlace)
{
    folder.write("wells.inc", CrLf(CnWell("INNER") + "INCLUDE wells.inc\n"));
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + CnWell("OUTER") + "INCLUDE wells.inc\n" + CnWell("AFTER")
                            + "GRPLEVEL1\nGRPNAME A\nINCLUDE missing.inc\nGRPLEVEL2\nGRPNAME B\n")),
              0);
    // The file's INCLUDE of itself is refused (it is being read), so its well is read once, and
    // the main file goes on after the INCLUDE line.
    ASSERT_EQ(g_WellCount, 3);
    EXPECT_STREQ(g_WellBlock->name[0], "OUTER");
    EXPECT_STREQ(g_WellBlock->name[1], "INNER");
    EXPECT_STREQ(g_WellBlock->name[2], "AFTER");
    EXPECT_EQ(g_LevelCount, 2);
    EXPECT_EQ(g_NodeCounts[2], 1);
    // One box names both the INCLUDE refused and the file that is missing.
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_TRUE(boxTextContains("of wells.inc: INCLUDE wells.inc (the file is already being read)\n"));
    EXPECT_TRUE(boxTextContains(": INCLUDE missing.inc (No such file or directory)\n"));
}

TEST_F(ProjectReaderTest, KeywordTablePositions)
{
    EXPECT_EQ(ProjectKeywordIndex("SOURCE"), 0);
    EXPECT_EQ(ProjectKeywordIndex("RESSHRINK"), 50);
    EXPECT_EQ(ProjectKeywordIndex("END"), 72);
    EXPECT_EQ(ProjectKeywordIndex("GRPLEVEL8"), 90);
    EXPECT_EQ(ProjectKeywordIndex("GRPLEVEL15"), 97);
    EXPECT_EQ(ProjectKeywordIndex("USEIPR&VFPFILE"), 150);
    EXPECT_EQ(ProjectKeywordIndex("PRMRSVR"), 155);
    EXPECT_EQ(ProjectKeywordIndex("prmrsvr"), KeyNone);  // case matters
    EXPECT_EQ(ProjectKeywordIndex("PRM"), 78);
    InitProjectKeywords();
    EXPECT_STREQ(g_ProjectKeywords->keyword[141], "TITLE");
}

TEST_F(ProjectReaderTest, NodeCurvesEndSortedByOutletPressure)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\nGRPLEVEL1\nGRPNAME A\nINITPRSOUT 100\n"
                            "PRSOUT 800\nPERFORMANCETAB\nP Q\n1000 5\n900 8\n"
                            "PRSOUT 300\nPERFORMANCETAB\nP Q\n700 5\n500 9\nEND\n")),
              0);
    const NodeCurveMain& main = *g_NodeCurveMain[1];
    ASSERT_EQ(main.curveCount[0], 2);
    EXPECT_FLOAT_EQ(main.prsOut[0][0], 300.0f);
    EXPECT_FLOAT_EQ(main.prsOut[0][1], 800.0f);
    // Points sorted by descending rate, each closed by (key, 0).
    EXPECT_EQ(main.pointCount[0][1], 3);
    EXPECT_FLOAT_EQ(main.rate[0][1][0], 8.0f);
    EXPECT_FLOAT_EQ(g_NodeCurvePressures[1]->inletPrs[0][1][0], 900.0f);
    EXPECT_FLOAT_EQ(main.rate[0][1][2], 0.0f);
}

}  // namespace

namespace {

// The reading dialog names the item read a few times a second, not one by one: a project of many
// items would spend longer repainting the dialog than reading. It ends on the last item read, with
// the whole file counted.
TEST_F(ProjectReaderTest, ReadingProgressIsShownAtAHumanPaceAndAtTheEnd)
{
    constexpr int kWells = 300;
    std::string text = "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n";
    for (int w = 0; w < kWells; ++w)
        text += "WELLNAME W" + std::to_string(w) + "\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\nPSEP 500.0\nDELIVERTAB\n"
            + "PRSWELLDLV RTEG\n 1500.0 0.0\n 1000.0 3.0\n 600.0 4.5\nUSEDELIVDATA\n";
    text += std::string(kReservoirR1) + kGatherN1 + kDeliveryN2 + "END\n";
    text = CrLf(text);
    ASSERT_EQ(readText(text), 0) << boxesShown();
    ASSERT_EQ(g_WellCount, kWells);

    std::vector<std::string> texts;
    for (const std::string& call : ui.calls())
        if (call.starts_with("progressText") && call.find("Now Reading Data for ") != std::string::npos)
            texts.push_back(call);
    ASSERT_FALSE(texts.empty());
    EXPECT_LT(texts.size(), static_cast<std::size_t>(kWells) / 10) << "one text per item";
    const std::size_t kilobytes = (text.size() + 1023) / 1024;
    const std::string whole = std::to_string(kilobytes) + " of " + std::to_string(kilobytes) + " KB read";
    EXPECT_NE(texts.back().find(whole), std::string::npos) << texts.back();
    EXPECT_NE(texts.back().find("N2"), std::string::npos) << "the last item read: " << texts.back();
}

}  // namespace
