// Input the reader refuses is said so: a link to a node the network does not hold (a second outlet,
// a node an equipment record names, a well's ASGNGRP), a number that is not finite or too large,
// an INCLUDE file that cannot be read, a NUL byte inside a line. Each
// kind gets one "Data Input Error" box naming the lines, and the rest of the project loads.
#include "model/files/project_writer.h"
#include "model/store/node_type_data.h"
#include "tests/model/files/project_file_fixture.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using RefusedInputTest = ProjectFileTest;

// Two wells, a reservoir, N1 and S on level 1 flowing to SALES on level 2. `wellLines` belong to
// well W2 (which has no LINKTO), `nodeLines` to node S, `tail` comes before END.
std::string Project(const std::string& wellLines, const std::string& nodeLines = "", const std::string& tail = "")
{
    return "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n"
           "WELLNAME W1\nASGNRES R1\nLINKTO N1\nUSECNDATA\nCFACTOR 0.01\nNFACTOR 0.8\n"
           "WELLNAME W2\nASGNRES R1\n"
        + wellLines
        + "USECNDATA\nCFACTOR 0.01\nNFACTOR 0.8\n"
          "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nYIELD 10\n"
          "GRPLEVEL1\nGRPNAME N1\nLINKTO SALES\nGATHER\nGRPNAME S\nLINKTO SALES\n"
        + nodeLines + "GRPLEVEL2\nGRPNAME SALES\nDELIVERY\n" + tail + "END\n";
}

// The number of the line of `text` that `fragment` starts in.
int LineOf(const std::string& text, const std::string& fragment)
{
    const std::size_t at = text.find(fragment);
    EXPECT_NE(at, std::string::npos) << fragment;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// How a refused line is listed: its number, its text and what follows it.
std::string Line(const std::string& text, const std::string& fragment, const std::string& after = "")
{
    return "  line " + std::to_string(LineOf(text, fragment)) + ": " + fragment + after + "\n";
}

struct Listed {
    std::string text;        // the line as the file holds it
    std::string after = "";  // what the box adds after it
};

// The whole project loaded as it would without the refused line.
void ExpectTheRestLoaded()
{
    EXPECT_EQ(g_WellCount, 2);
    EXPECT_EQ(g_ReservoirCount, 1);
    EXPECT_EQ(g_NodeCounts[1], 2);
    EXPECT_EQ(g_NodeCounts[2], 1);
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 1);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 0);
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[1], 2);
}

TEST_F(RefusedInputTest, EachRefusalIsNamedInOneBoxAndTheRestLoads)
{
    auto s = []() -> const NodeBlock& { return *g_NodeBlocks[1]; };
    struct Case {
        const char* what;
        std::string text;
        std::vector<Listed> lines;    // the refused lines the box names; none: no box at all
        std::function<void()> check;  // the state after loading
    };
    const std::string split = Project("", "SPLIT 2 5\nSPLITTAB\nT V\n 0 1\n");
    const std::string splitPri = Project("", "SPLITPRI 3 0 1 1 0 0 0 0 0.5 0.25\n");
    const std::string jumper = Project("", "JUMPER 1 2 9 6 1000 0 0.0006 60 0.6 100 50 500 0 10 100 1 0\n");
    const std::string co2 = Project("", "CO2REMOVAL 1 1 4 1 2.0\n");
    const std::string asgnGrp = Project("ASGNGRP 7\n");
    const std::string numbers =
        Project("RTEMAXWELL 1e40\nPRIORITYWELL 99999999999\nRTEMINWELL 0.5\n", "INITPRSOUT nan 7\n");
    const std::string liquids = Project("", "REFRPLANT 1 2 2 5 950 12\n");
    const std::string dew = Project("", "DPCONTROL\nDEWDATA 1 2 5 0 1 10 1150 20 30 40 1080 2 1\n");
    const std::string ngl = Project("", "NGLPLANT 1000 0.5 0.1 0 0 0 2 3\n");
    const std::string loop = Project("", "LINELOOP 2 2 0 2 4\n");
    const Case cases[] = {
        {"a split to a node past the level's end",
         split,
         {{"SPLIT 2 5", " (node S)"}},
         [&] {
             EXPECT_EQ(s().nodeType[1], NodeSplit);
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().secondOutletNode[1], -1);  // no well either: nothing is diverted
             EXPECT_EQ(s().splitRows[1], 1);
         }},
        {"a priority split to a level that does not exist",
         splitPri,
         {{"SPLITPRI 3 0 1 1 0 0 0 0 0.5 0.25", " (node S)"}},
         [&] {
             EXPECT_EQ(s().nodeType[1], NodeSplitPri);
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_FLOAT_EQ(s().record[1]->splitter.value7, 0.25f);  // the rest of the line is kept
         }},
        {"a jumper to a node past the level's end",
         jumper,
         {{"JUMPER 1 2 9 6 1000 0 0.0006 60 0.6 100 50 500 0 10 100 1 0", " (node S)"}},
         [&] {
             EXPECT_EQ(s().nodeType[1], NodeJumper);
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().record[1]->jumper.farLevel, 0);
             EXPECT_EQ(s().record[1]->jumper.farNode, -1);
             EXPECT_FLOAT_EQ(s().record[1]->jumper.length, 1000.0f);
         }},
        {"a CO2 removal sending to a level that does not exist",
         co2,
         {{"CO2REMOVAL 1 1 4 1 2.0", " (node S)"}},
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().record[1]->co2Removal.receiverLevel, 0);
             EXPECT_FLOAT_EQ(s().record[1]->co2Removal.maxCo2Percent, 2.0f);
         }},
        {"a well assigned to node 7 of a level of two",
         asgnGrp,
         {{"ASGNGRP 7", " (well W2)"}},
         [&] {
             EXPECT_EQ(g_WellBlock->flowToLevel[1], 0);  // unlinked, and said so
             EXPECT_EQ(g_WellBlock->flowToNode[1], 0);
         }},
        {"links to nodes in use",
         Project("ASGNGRP 2\n", "SPLIT 2 0\n"),
         {},
         [&] {
             EXPECT_EQ(g_WellBlock->flowToNode[1], 1);
             EXPECT_EQ(s().secondOutletLevel[1], 2);
             EXPECT_EQ(s().secondOutletNode[1], 0);
         }},
        {"a split without a second-outlet level",
         Project("", "SPLIT 0 1\n"),
         {},
         [&] { EXPECT_EQ(s().secondOutletNode[1], 1); }},
        {"a LINKTO name wins over an ASGNGRP number",
         Project("ASGNGRP 9\nLINKTO S\n"),
         {},
         [&] { EXPECT_EQ(g_WellBlock->flowToNode[1], 1); }},
        // A record's node of level 0 is none; a node stored from 0 is the file's number, but a
        // liquids plant's receiver, which the file gives from 1.
        {"a liquids plant sending its liquids past the level's end",
         liquids,
         {{"REFRPLANT 1 2 2 5 950 12", " (node S)"}},
         [&] {
             EXPECT_EQ(s().nodeType[1], NodeRefrPlant);
             EXPECT_EQ(s().record[1]->liquidsRemoval.receiverLevel, 0);
             EXPECT_EQ(s().record[1]->liquidsRemoval.receiverNode, -1);  // written back as 0
             EXPECT_FLOAT_EQ(s().record[1]->liquidsRemoval.passHeatingValue, 950.0f);
             EXPECT_FLOAT_EQ(s().record[1]->liquidsRemoval.incrementalYield, 12.0f);
         }},
        {"a dew-point control sending its products to a level that does not exist",
         dew,
         {{"DEWDATA 1 2 5 0 1 10 1150 20 30 40 1080 2 1", " (node S)"}},
         [&] {
             EXPECT_EQ(s().record[1]->dewPoint.productLevel, 0);
             EXPECT_EQ(s().record[1]->dewPoint.productNode, 0);
             EXPECT_FLOAT_EQ(s().record[1]->dewPoint.richBypassPercent, 10.0f);
             EXPECT_FLOAT_EQ(s().record[1]->dewPoint.c4ToSplit, 1.0f);
         }},
        {"an NGL plant taking its fuel from a node past the level's end",
         ngl,
         {{"NGLPLANT 1000 0.5 0.1 0 0 0 2 3", " (node S)"}},
         [&] {
             EXPECT_EQ(s().record[1]->nglPlant.fuelLevel, 0);
             EXPECT_EQ(s().record[1]->nglPlant.fuelNode, 0);
             EXPECT_FLOAT_EQ(s().record[1]->nglPlant.fixedGasUse, 0.5f);
         }},
        {"a line loop's numbered branch past the level's end",
         loop,
         {{"LINELOOP 2 2 0 2 4", " (node S)"}},
         [&] {
             ASSERT_EQ(s().record[1]->lineLoop.branchCount, 1);  // the branch to SALES is kept
             EXPECT_EQ(s().record[1]->lineLoop.branchLevel[0], 2);
             EXPECT_EQ(s().record[1]->lineLoop.branchNode[0], 0);
         }},
        {"equipment naming nodes in use, or none",
         Project("", "REFRPLANT 1 2 2 1 1000 10\n", "DPCONTROL\nDEWDATA 2 0 2 0 1 10 1150 20 30 40 1080 2 1\n"),
         {},
         [&] {
             EXPECT_EQ(s().record[1]->liquidsRemoval.receiverLevel, 2);
             EXPECT_EQ(s().record[1]->liquidsRemoval.receiverNode, 0);
             EXPECT_EQ(g_NodeBlocks[2]->record[0]->dewPoint.productLevel, 2);  // SALES itself
         }},
        {"an NGL plant without a fuel node",
         Project("", "NGLPLANT 1000 0.5 0.1 0 0 0 0 7\n"),
         {},
         [&] { EXPECT_EQ(s().record[1]->nglPlant.fuelNode, 7); }},
        {"a later line replaces the record that named no node",
         Project("", "NGLPLANT 1000 0.5 0.1 0 0 0 2 3\nREFRPLANT 1 2 0 0 1000 10\n"),
         {},
         [&] { EXPECT_EQ(s().recordKind[1], NodeRefrPlant); }},
        {"numbers that are not finite or too large",
         numbers,
         {{"RTEMAXWELL 1e40"}, {"PRIORITYWELL 99999999999"}, {"INITPRSOUT nan 7"}},
         [&] {
             EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[1], g_WellBlock->rteMaxWell[0]);  // the default
             EXPECT_EQ(g_WellBlock->priorityWell[1], 0);
             EXPECT_FLOAT_EQ(g_WellBlock->rteMinWell[1], 0.5f);  // the next line is read
             EXPECT_FLOAT_EQ(s().initPrsOut[1], s().initPrsOut[0]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(readText(CrLf(c.text)), 0);
        ASSERT_NE(g_NodeBlocks[1], nullptr);
        if (c.lines.empty()) {
            EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        } else {
            ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
            EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
            for (const Listed& line : c.lines)
                EXPECT_TRUE(boxTextContains(Line(c.text, line.text, line.after))) << line.text << "\n" << boxesShown();
        }
        ExpectTheRestLoaded();
        c.check();
        // What is kept is saved as it stands, and read again without a word.
        const std::string saved = ComposeProjectText();
        ASSERT_EQ(readText(saved, 0, "saved.pro"), 0);
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        EXPECT_EQ(ComposeProjectText(), saved);
        c.check();
    }
}

// A BRANCHTO name that is no node is listed with the unknown LINKTO names.
TEST_F(RefusedInputTest, BranchToAnUnknownNodeIsNamed)
{
    ASSERT_EQ(readText(CrLf(Project("", "LINELOOP\nBRANCHTO NOSUCH\nBRANCHTO SALES\n"))), 0);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Open Warning");
    EXPECT_TRUE(boxTextContains("These links name no node of the network and are left unlinked:\nS -> NOSUCH\n"))
        << boxesShown();
    const LineLoopData& loop = g_NodeBlocks[1]->record[1]->lineLoop;
    ASSERT_EQ(loop.branchCount, 1);
    EXPECT_EQ(loop.branchLevel[0], 2);
    EXPECT_EQ(loop.branchNode[0], 0);
    ExpectTheRestLoaded();
}

TEST_F(RefusedInputTest, MissingIncludeFileIsNamedAndSkipped)
{
    folder.write("part.inc", CrLf("RTEMINWELL 0.25\nRTEMAXWELL inf\n"));
    const std::string text = Project("INCLUDE nosuch.inc\nINCLUDE part.inc\nPRIORITYWELL 3\n");
    ASSERT_EQ(readText(CrLf(text)), 0);
    EXPECT_EQ(boxCount("Data Input Error"), 2) << boxesShown();
    EXPECT_TRUE(boxTextContains("These INCLUDE files cannot be read and are skipped:\n"
                                + Line(text, "INCLUDE nosuch.inc", " (No such file or directory)")))
        << boxesShown();
    // The included file's lines are read, and a refusal inside it names that file's line.
    EXPECT_TRUE(boxTextContains("line 2 of part.inc: RTEMAXWELL inf")) << boxesShown();
    EXPECT_FLOAT_EQ(g_WellBlock->rteMinWell[1], 0.25f);
    EXPECT_EQ(g_WellBlock->priorityWell[1], 3);
    ExpectTheRestLoaded();
}

TEST_F(RefusedInputTest, IncludesNestedTooDeeplyGiveOneBox)
{
    // Each level includes itself twice: without a limit the nesting never ends, and a box per
    // refused INCLUDE line would be 2^8 boxes.
    folder.write("self.inc", CrLf("INCLUDE self.inc\nINCLUDE self.inc\n"));
    ASSERT_EQ(readText(CrLf(Project("INCLUDE self.inc\n"))), 0);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_TRUE(boxTextContains("of self.inc: INCLUDE self.inc (INCLUDE files nest more than 8 deep)"));
    EXPECT_TRUE(boxTextContains(" more\n"));  // only the first lines are listed
    ExpectTheRestLoaded();
}

TEST_F(RefusedInputTest, ManyRefusedLinesShareOneBox)
{
    std::string lines;
    for (int i = 0; i < 25; ++i)
        lines += "RTEMAXWELL nan\n";
    ASSERT_EQ(readText(CrLf(Project(lines))), 0);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_TRUE(boxTextContains("  ... and 5 more\n")) << boxesShown();
    ExpectTheRestLoaded();
}

// A NUL byte cut its line short and lost the rest: a WELLNAME after it was never read, and that
// well's lines went to the well before. The line now ends at the NUL byte and the rest is read.
TEST_F(RefusedInputTest, NulByteEndsTheLineAndLosesNothing)
{
    const std::string nul(1, '\0');
    const std::string complete = "USECNDATA\nCFACTOR 0.01\nNFACTOR 0.8\n";
    struct Case {
        const char* what;
        std::string between;  // what stands between W2's last line and W3's WELLNAME
        std::string listed;   // the piece of the line before the NUL byte
    } cases[] = {
        {"before the keyword", "\n" + nul, ""},
        {"in place of a line end", nul, "RTEMINWELL 0.5"},
        {"a run of them", "\n" + nul + nul + nul + nul, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = CrLf("SOURCE Korvane\nWELLNAME W2\n" + complete + "RTEMINWELL 0.5" + c.between
                                      + "WELLNAME W3\nRTEMAXWELL 7\n" + complete);
        ASSERT_EQ(readText(text), 0);
        ASSERT_EQ(g_WellCount, 2);
        EXPECT_STREQ(g_WellBlock->name[0], "W2");
        EXPECT_STREQ(g_WellBlock->name[1], "W3");
        EXPECT_FLOAT_EQ(g_WellBlock->rteMinWell[0], 0.5f);
        EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[1], 7.0f);
        EXPECT_NE(g_WellBlock->rteMaxWell[0], 7.0f);
        ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
        EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
        // The line is named once, by its number in the file, however many NUL bytes it holds.
        const int line = LineOf(text, nul + "WELLNAME W3");
        EXPECT_TRUE(boxTextContains("These lines hold a NUL byte, which no text holds (is the file damaged?).\n"
                                    "Each is ended at the NUL byte, and what follows it is read as a line of its "
                                    "own:\n  line "
                                    + std::to_string(line) + ": " + c.listed + "\n"))
            << boxesShown();
        EXPECT_EQ(std::count(ui.boxes()[0].text.begin(), ui.boxes()[0].text.end(), '\n'), 3) << boxesShown();
    }
}

}  // namespace
