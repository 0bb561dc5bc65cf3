// Input the reader refuses is said so: a link to a node the network does not hold (a second outlet,
// a node an equipment record names, a well's ASGNGRP), a number that is not finite or too large,
// an INCLUDE file that cannot be read, a NUL byte inside a line. Each
// kind gets one "Data Input Error" box naming the lines, and the rest of the project loads.
#include "model/files/project_writer.h"
#include "model/store/node_type_data.h"
#include "tests/model/files/project_file_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using RefusedInputTest = ProjectFileTest;

// Two wells, a reservoir, N1 and S on level 1 flowing to SALES on level 2. `wellLines` belong to
// well W2 (which has no LINKTO), `nodeLines` to node S, `tail` comes before END.
std::string Project(const std::string& wellLines, const std::string& nodeLines = "", const std::string& tail = "")
{
    return "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n" + CnWell("W1", "ASGNRES R1\nLINKTO N1\n")
        + CnWell("W2", "ASGNRES R1\n" + wellLines)
        + "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nYIELD 10\n"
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
        // Second outlets far outside the network, as hand-edited files give them.
        {"a split to level 99, node 999999",
         Project("", "SPLIT 99 999999\n"),
         {{"SPLIT 99 999999", " (node S)"}},
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().secondOutletNode[1], -1);
         }},
        {"a split handing its gas to a well the project does not hold",
         Project("", "SPLIT 0 999999\n"),
         {{"SPLIT 0 999999", " (node S, to well index 999999, which is no well)"}},
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().secondOutletNode[1], -1);
         }},
        {"a split to a negative level and node",
         Project("", "SPLIT -1 -7\n"),
         {{"SPLIT -1 -7", " (node S)"}},
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().secondOutletNode[1], -1);
         }},
        {"a priority split holding the int range's ends",
         Project("", "SPLITPRI 2147483647 -2147483648 99 -5 7 8 1 -3 1e30 -1e30\n"),
         {{"SPLITPRI 2147483647 -2147483648 99 -5 7 8 1 -3 1e30 -1e30", " (node S)"}},
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().secondOutletNode[1], -1);
             EXPECT_EQ(s().record[1]->splitter.level, 1);  // the owner is the node the line is on
             EXPECT_EQ(s().record[1]->splitter.node, 1);
         }},
        {"a jumper to level 99, node 99999",
         Project("", "JUMPER 4 99 99999 6 1000 0 0 60 0.6 100 50 500 0 10 100 1 0\n"),
         {{"JUMPER 4 99 99999 6 1000 0 0 60 0.6 100 50 500 0 10 100 1 0", " (node S)"}},
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().record[1]->jumper.farLevel, 0);
             EXPECT_EQ(s().record[1]->jumper.farNode, -1);
         }},
        {"a CO2 removal sending to a negative node",
         Project("", "CO2REMOVAL 1 1 50 -3 2.0\n"),
         {{"CO2REMOVAL 1 1 50 -3 2.0", " (node S)"}},
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().record[1]->co2Removal.receiverLevel, 0);
             EXPECT_EQ(s().record[1]->co2Removal.receiverNode, -1);
         }},
        {"a CO2 removal sending to a negative node of a level in use",
         Project("", "CO2REMOVAL 1 1 2 -3 2.0\n"),
         {{"CO2REMOVAL 1 1 2 -3 2.0", " (node S)"}},
         [&] { EXPECT_EQ(s().record[1]->co2Removal.receiverLevel, 0); }},
        // Counts and codes outside what their keyword takes: the field keeps what it had.
        {"a negative and a vast well multiplier",
         Project("NUMWELLS -5\nNUMWELLS 2147483647\n"),
         {{"NUMWELLS -5", " (NUMWELLS takes 0 to 10000; it keeps 1)"},
          {"NUMWELLS 2147483647", " (NUMWELLS takes 0 to 10000; it keeps 1)"}},
         [&] { EXPECT_FLOAT_EQ(g_WellBlock->numWells[1], 1.0f); }},
        {"priorities past 9 or below 0, and no tubing method",
         Project("PRIORITYWELL 4\nPRIORITYWELL 10\nTBG2PMETHOD 99\n", "PRIORITYGRP -1\n"),
         {{"PRIORITYWELL 10", " (PRIORITYWELL takes 0 to 9; it keeps 4)"},
          {"TBG2PMETHOD 99", " (TBG2PMETHOD takes 0 to 14; it keeps 0)"},
          {"PRIORITYGRP -1", " (PRIORITYGRP takes 0 to 9; it keeps 0)"}},
         [&] {
             EXPECT_EQ(g_WellBlock->priorityWell[1], 4);
             EXPECT_EQ(s().priorityGrp[1], 0);
         }},
        {"counts and codes at the ends of their ranges",
         Project("NUMWELLS 0\nPRIORITYWELL 9\nTBG2PMETHOD 14\n", "PRIORITYGRP 9\n"),
         {},
         [&] {
             EXPECT_FLOAT_EQ(g_WellBlock->numWells[1], 0.0f);
             EXPECT_EQ(g_WellBlock->priorityWell[1], 9);
             EXPECT_EQ(s().priorityGrp[1], 9);
         }},
        // An energy limit shares the maximum's box with rates: 4.2 million MMBtu/d is the plant of a
        // field of 4 Bcf/d, and was refused while the box took a rate's range.
        {"an energy limit of a giant field's plant",
         Project("", "MMBTUMAX 4173125.8\n"),
         {},
         [&] { EXPECT_FLOAT_EQ(s().maximum[1], 4173125.8f); }},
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

// A link that sends a delivery node's gas back to a node upstream of it closes a loop: it is not
// made, and is listed once; the rest of the network keeps its links.
TEST_F(RefusedInputTest, ALinkThatClosesALoopIsRefused)
{
    ASSERT_EQ(readText(CrLf(Project("", "", "LINKTO N1\n"))), 0);
    EXPECT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("go round in a loop")) << boxesShown();
    EXPECT_TRUE(boxTextContains("LINKTO N1 (node SALES of level 2)")) << boxesShown();
    EXPECT_EQ(g_NodeBlocks[2]->flowToLevel[0], 0) << "SALES is left unlinked";
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[0], 2) << "N1 still flows to SALES";
}

// A split's or CO2 plant's second outlet or a liquids plant's receiver that names the node itself,
// or a node upstream of it, would send its gas or liquids round a loop (no step could then evaluate the network): the
// link is not made and is listed with the links that close a loop, and the rest loads. S is node 2
// of level 1 and flows, as N1 does, into SALES; a liquids plant and a CO2 plant count their
// receiver from 1, a split from 0.
TEST_F(RefusedInputTest, AnOutletIntoItsOwnNodeOrUpstreamIsRefused)
{
    auto s = []() -> const NodeBlock& { return *g_NodeBlocks[1]; };
    auto sales = []() -> const NodeBlock& { return *g_NodeBlocks[2]; };
    struct Case {
        const char* what;
        std::string text;
        std::string listed;  // the refused line and what the box adds after it; empty: no box
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"a liquids plant sending its liquids to itself", Project("", "REFRPLANT 1 2 1 2 1000 10\n"),
         "REFRPLANT 1 2 1 2 1000 10 (node S, into itself)",
         [&] {
             EXPECT_EQ(s().record[1]->liquidsRemoval.receiverLevel, 0);
             EXPECT_EQ(s().record[1]->liquidsRemoval.receiverNode, -1);
             EXPECT_FLOAT_EQ(s().record[1]->liquidsRemoval.incrementalYield, 10.0f);
         }},
        {"a liquids plant sending its liquids to a node upstream of it", Project("", "", "REFRPLANT 2 1 1 1 1000 10\n"),
         "REFRPLANT 2 1 1 1 1000 10 (node SALES, into N1, which flows into it)",
         [&] { EXPECT_EQ(sales().record[0]->liquidsRemoval.receiverLevel, 0); }},
        {"a liquids plant sending its liquids downstream", Project("", "REFRPLANT 1 2 2 1 1000 10\n"), "",
         [&] { EXPECT_EQ(s().record[1]->liquidsRemoval.receiverLevel, 2); }},
        {"a liquids plant sending its liquids to a node beside it", Project("", "REFRPLANT 1 2 1 1 1000 10\n"), "",
         [&] { EXPECT_EQ(s().record[1]->liquidsRemoval.receiverNode, 0); }},
        {"a split diverting its gas to itself", Project("", "SPLIT 1 1\nSPLITTAB\nT V\n 0 1\n"),
         "SPLIT 1 1 (node S, into itself)",
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 0);
             EXPECT_EQ(s().secondOutletNode[1], -1);
             EXPECT_EQ(s().splitRows[1], 1);
         }},
        // A jumper moves gas between its two ends either way; one whose far end is its own node
        // moves none, and is kept as the file gives it.
        {"a jumper whose far end is its own node",
         Project("", "JUMPER 3 1 2 6 1000 0 0.0006 60 0.6 100 50 500 0 10 100 1 0\n"), "",
         [&] {
             EXPECT_EQ(s().secondOutletLevel[1], 1);
             EXPECT_EQ(s().secondOutletNode[1], 1);
         }},
        {"a CO2 plant sending its CO2 upstream", Project("", "", "CO2REMOVAL 2 1 1 2 2.0\n"),
         "CO2REMOVAL 2 1 1 2 2.0 (node SALES, into S, which flows into it)",
         [&] {
             EXPECT_EQ(sales().secondOutletLevel[0], 0);
             EXPECT_EQ(sales().record[0]->co2Removal.receiverLevel, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(readText(CrLf(c.text)), 0);
        if (c.listed.empty()) {
            EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        } else {
            ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
            EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
            EXPECT_TRUE(boxTextContains("go round in a loop")) << boxesShown();
            const std::size_t space = c.listed.find(" (");
            EXPECT_TRUE(boxTextContains(Line(c.text, c.listed.substr(0, space), c.listed.substr(space))))
                << boxesShown();
        }
        ExpectTheRestLoaded();
        c.check();
        // What is kept is saved as it stands, and read again without a word.
        const std::string saved = ComposeProjectText();
        ASSERT_EQ(readText(saved, 0, "saved.pro"), 0);
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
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
    // A chain of ten files, each including the next.
    for (int i = 1; i <= 10; ++i)
        folder.write(
            "chain" + std::to_string(i) + ".inc",
            CrLf("INCLUDE chain" + std::to_string(i + 1) + ".inc\nINCLUDE chain" + std::to_string(i + 1) + ".inc\n"));
    folder.write("chain11.inc", CrLf("RTEMINWELL 0.25\n"));
    ASSERT_EQ(readText(CrLf(Project("INCLUDE chain1.inc\n"))), 0);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_TRUE(boxTextContains("of chain8.inc: INCLUDE chain9.inc (INCLUDE files nest more than 8 deep)"))
        << boxesShown();
    EXPECT_TRUE(boxTextContains(" more\n")) << boxesShown();  // only the first lines are listed
    ExpectTheRestLoaded();
}

// A file that includes itself, or a cycle of files, was read over and over until the depth limit
// stopped it: its wells and reservoirs were made nine times and saved so. An INCLUDE of a file
// already being read is refused, and each file's lines are read once.
TEST_F(RefusedInputTest, IncludeOfAFileBeingReadIsRefused)
{
    const std::string wells = CnWell("W9", "ASGNRES R1\n");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // name, text
        std::string projectLines;                                // stand among W2's lines
        std::vector<std::string> listed;                         // the refused lines named
    } cases[] = {
        {"a file including itself",
         {{"self.inc", "INCLUDE self.inc\nRTEMINWELL 0.25\n"}},
         "INCLUDE self.inc\n",
         {"line 1 of self.inc: INCLUDE self.inc (the file is already being read)"}},
        {"a cycle of two files",
         {{"a.inc", "RTEMINWELL 0.25\nINCLUDE b.inc\n"}, {"b.inc", "INCLUDE ./a.inc\n"}},
         "INCLUDE a.inc\n",
         {"line 1 of b.inc: INCLUDE ./a.inc (the file is already being read)"}},
        {"a file including the project",
         {{"back.inc", "RTEMINWELL 0.25\nINCLUDE project.pro\n"}},
         "INCLUDE back.inc\n",
         {"line 2 of back.inc: INCLUDE project.pro (the file is already being read)"}},
        {"one file included twice, one after the other",
         {{"twice.inc", "RTEMINWELL 0.25\n"}},
         "INCLUDE twice.inc\nINCLUDE twice.inc\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, text] : c.files)
            folder.write(name, CrLf(text));
        ASSERT_EQ(readText(CrLf(Project(c.projectLines))), 0);
        if (c.listed.empty()) {
            EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        } else {
            ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
            EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
            for (const std::string& line : c.listed)
                EXPECT_TRUE(boxTextContains("  " + line + "\n")) << boxesShown();
        }
        EXPECT_FLOAT_EQ(g_WellBlock->rteMinWell[1], 0.25f);
        ExpectTheRestLoaded();
    }
    // The wells of an included file are made once.
    folder.write("wells.inc", CrLf(wells + "INCLUDE wells.inc\n"));
    ASSERT_EQ(readText(CrLf("SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\nINCLUDE wells.inc\n"
                            "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nYIELD 10\n")),
              0);
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_EQ(g_ReservoirCount, 1);
    EXPECT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
}

// Wells naming a reservoir the project does not hold (a file cut short before its reservoirs, say)
// gave a box per well; they share one box, as the other refused lines do.
TEST_F(RefusedInputTest, WellsWithoutTheirReservoirShareOneBox)
{
    std::string text = "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n";
    for (int i = 0; i < 25; ++i)
        text += CnWell("M" + std::to_string(i), "ASGNRES NOSUCH R1\n");
    text += CnWell("T0", "ASGNRES R1\n");
    text += "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nYIELD 10\n";
    ASSERT_EQ(readText(CrLf(text)), 0);
    ASSERT_EQ(g_WellCount, 26);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("These wells name a reservoir that is not in the project, and are left without one "
                                "(a well without a reservoir produces nothing):\n  well M0: ASGNRES NOSUCH R1\n"))
        << boxesShown();
    EXPECT_TRUE(boxTextContains("  ... and 5 more\n")) << boxesShown();
    EXPECT_FALSE(boxTextContains("old style")) << boxesShown();  // a name is no reservoir number
    for (int well = 0; well < 25; ++well) {
        EXPECT_EQ(g_WellBlock->completion[well].zone[0], -1);
        EXPECT_LT(g_WellBlock->firstReservoir[well], 0);
    }
    EXPECT_EQ(g_WellBlock->completion[25].zone[0], 0);
}

// Names longer than the 31 characters a name holds were cut without a word, and two nodes told apart
// only after the cut became one name: links to either went to the first, and every step reported a
// loop. A cut is said once, with the name as cut; a cut name another of its kind has is refused.
TEST_F(RefusedInputTest, LongNamesAreCutAndSaidSoAndACutNameTakenIsRefused)
{
    const std::string stem(31, 'P');  // fills a name
    const std::string text = "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n"
        + CnWell(stem + "W1", "ASGNRES " + stem + "R\nLINKTO N1\n") + CnWell(stem + "W2", "ASGNRES R2\nRTEMAXWELL 99\n")
        + "RESNAME " + stem + "R\nPRSRES 3000\nOGIPMMCF 50000\nYIELD 10\nRESNAME " + stem
        + "S\nPRSRES 1\nOGIPMMCF 1\nYIELD 1\nRESNAME R2\nPRSRES 2000\nOGIPMMCF 100\nYIELD 10\n"
          "GRPLEVEL1\nGRPNAME N1\nLINKTO "
        + stem + "A\nGRPNAME " + stem + "A\nLINKTO SALES\nGATHER\nGRPNAME " + stem
        + "B\nLINKTO N1\nGRPLEVEL2\nGRPNAME SALES\nDELIVERY\nEND\n";
    ASSERT_EQ(readText(CrLf(text)), 0);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
    const std::string cutOnly = " (cut to " + stem + ")";
    EXPECT_TRUE(boxTextContains(Line(text, "WELLNAME " + stem + "W1", cutOnly))) << boxesShown();
    EXPECT_TRUE(boxTextContains(Line(text, "WELLNAME " + stem + "W2",
                                     " (cut to " + stem + ", the name of another well: the well is not read)")))
        << boxesShown();
    EXPECT_TRUE(boxTextContains(Line(text, "RESNAME " + stem + "R", cutOnly))) << boxesShown();
    EXPECT_TRUE(
        boxTextContains(Line(text, "RESNAME " + stem + "S",
                             " (cut to " + stem + ", the name of another reservoir: the reservoir is not read)")))
        << boxesShown();
    EXPECT_TRUE(boxTextContains(Line(text, "GRPNAME " + stem + "A", cutOnly))) << boxesShown();
    EXPECT_TRUE(boxTextContains(
        Line(text, "GRPNAME " + stem + "B", " (cut to " + stem + ", the name of another node: the node is not read)")))
        << boxesShown();
    // A line naming a long name is said too, with the name as it is cut.
    EXPECT_TRUE(boxTextContains(Line(text, "ASGNRES " + stem + "R", cutOnly))) << boxesShown();
    EXPECT_TRUE(boxTextContains(Line(text, "LINKTO " + stem + "A", cutOnly))) << boxesShown();
    // The refused ones' lines went nowhere: no other well, reservoir or node took them.
    ASSERT_EQ(g_WellCount, 1);
    EXPECT_EQ(std::string(g_WellBlock->name[0]), stem);
    EXPECT_NE(g_WellBlock->rteMaxWell[0], 99.0f);
    ASSERT_EQ(g_ReservoirCount, 2);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->prsRes[0], 3000.0f);
    EXPECT_EQ(g_WellBlock->completion[0].zone[0], 0);
    ASSERT_EQ(g_NodeCounts[1], 2);
    EXPECT_EQ(std::string(g_NodeBlocks[1]->name[1]), stem);
    // N1's link to the long name reaches the node that holds it, and no loop is made.
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[0], 1);
    EXPECT_EQ(g_NodeBlocks[1]->flowToNode[0], 1);
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[1], 2);
    // Saved, the names are the cut ones, and read again without a word.
    const std::string saved = ComposeProjectText();
    ASSERT_EQ(readText(saved, 0, "saved.pro"), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
}

// The fixtures that hold these inputs together (also seeds of the reader's fuzzing): each refused
// line is named, in one box per kind, and the project loads once.
TEST_F(RefusedInputTest, FixturesOfUnusableInputLoadWithTheirLinesNamed)
{
    ASSERT_EQ(readPath(TestDataPath("projects/unusable_references.pro")), 0);
    EXPECT_EQ(ui.boxes().size(), 3u) << boxesShown();  // references, numbers, ranges
    EXPECT_EQ(boxCount("Data Input Error"), 3) << boxesShown();
    for (const char* line :
         {"SPLIT 99 999999 (node S1)", "SPLIT -1 -7 (node S2)",
          "SPLITPRI 2147483647 -2147483648 99 -5 7 8 1 -3 1e30 -1e30 (node S3)",
          "line 35: JUMPER 4 99 99999 6 1000 0 0.0006 60 0.6 100 50 500 0 10 100... (node J1)",
          "CO2REMOVAL 1 1 50 -3 2.0 (node C1)", "line 2 of unusable_numbers.vfp: BHPTAB 1 inf",
          "line 3 of unusable_numbers.vfp: QGAS 100 nan 300", "line 6 of unusable_numbers.vfp: THP 100 1e39",
          "NUMWELLS -5 (NUMWELLS takes 0 to 10000; it keeps 1)",
          "PRIORITYWELL 10 (PRIORITYWELL takes 0 to 9; it keeps 0)"})
        EXPECT_TRUE(boxTextContains(line)) << line << "\n" << boxesShown();
    EXPECT_EQ(g_WellVfpTables[1], nullptr);
    EXPECT_FLOAT_EQ(g_WellBlock->numWells[1], 1.0f);
    for (int node = 1; node < g_NodeCounts[1]; ++node)
        EXPECT_EQ(g_NodeBlocks[1]->secondOutletLevel[node], 0) << node;

    ASSERT_EQ(readPath(TestDataPath("projects/include_itself.pro")), 0);
    EXPECT_EQ(g_WellCount, 2);
    EXPECT_EQ(g_ReservoirCount, 1);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    for (const char* line :
         {"line 3: INCLUDE include_itself.pro (the file is already being read)",
          "line 1 of include_cycle_b.inc: INCLUDE include_cycle_a.inc (the file is already being read)",
          "line 2 of include_cycle_b.inc: INCLUDE include_itself.pro (the file is already being read)"})
        EXPECT_TRUE(boxTextContains(line)) << line << "\n" << boxesShown();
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
    const std::string complete = kCnModel;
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
        EXPECT_TRUE(boxTextContains("These lines hold a NUL byte, which no text holds (is the file damaged?). "
                                    "Each is ended at the NUL byte, a run of NUL bytes is passed over as one, and "
                                    "what follows is read as a line of its own:\n  line "
                                    + std::to_string(line) + ": " + c.listed + "\n"))
            << boxesShown();
        // The heading's one line and the line listed: nothing else.
        EXPECT_EQ(std::count(ui.boxes()[0].text.begin(), ui.boxes()[0].text.end(), '\n'), 2) << boxesShown();
    }
}

// Wells without the data every well needs were a box each: 400 of them, 400 boxes. One box now
// names them, each by its WELLNAME line and what it lacks, and the complete wells load.
TEST_F(RefusedInputTest, IncompleteWellsShareOneBox)
{
    std::string wells;
    const auto addWell = [&](int n, const std::string& lines) {
        wells += "WELLNAME W" + std::to_string(n) + "\n" + lines;
    };
    addWell(1, "ASGNRES R1\n");
    addWell(2, "ASGNRES R1\nPSEP 500\n");
    addWell(3, "CFACTOR 0.01\nNFACTOR 0.8\n");
    for (int n = 4; n <= 400; ++n)
        addWell(n, "ASGNRES R1\n");
    addWell(401, std::string("ASGNRES R1\n") + kCnModel);
    addWell(402, kCnModel);
    const std::string text =
        CrLf("SOURCE Korvane 9/14/2023\n" + wells + "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nYIELD 10\nEND\n");
    ASSERT_EQ(readText(text), 0);
    EXPECT_EQ(g_WellCount, 2);
    EXPECT_STREQ(g_WellBlock->name[0], "W401");
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_EQ(ui.boxes()[0].caption, "Incomplete Well Data");
    EXPECT_EQ(ui.boxes()[0].style, BoxOk | BoxIconWarning);
    const std::string& shown = ui.boxes()[0].text;
    EXPECT_NE(shown.find("\n  line 2: WELLNAME W1 (none of PSEP, CFACTOR, AFACTOR, TBGID; none of DELIVERTAB, NFACTOR, "
                         "BFACTOR)\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("\n  line 4: WELLNAME W2 (none of DELIVERTAB, NFACTOR, BFACTOR)\n"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("\n  line 7: WELLNAME W3 (no ASGNRES and no deliverability model)\n"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("  ... and 380 more\n"), std::string::npos) << shown;
}

// The example cut short before its reservoirs: every well names a reservoir the file no longer
// holds. That was a box per well; now one names them all.
TEST_F(RefusedInputTest, AnExampleCutBeforeItsReservoirsGivesOneBoxForItsWells)
{
    const std::string whole = ReadFileText(ExamplePath("brackwater_field.pro"));
    const std::size_t cut = whole.find("RESNAME");
    ASSERT_NE(cut, std::string::npos);
    folder.write("deep_well_lift.vfp", ReadFileText(ExamplePath("deep_well_lift.vfp")));
    ASSERT_EQ(readText(whole.substr(0, cut)), 0);
    ASSERT_GT(g_WellCount, 10);
    // One box for the wells' reservoirs, one for their links to nodes the file no longer holds.
    EXPECT_EQ(ui.boxes().size(), 2u) << boxesShown();
    EXPECT_EQ(boxCount("Korvane Open Warning"), 1) << boxesShown();
    EXPECT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("These wells name a reservoir that is not in the project")) << boxesShown();
}

}  // namespace

namespace {

// The minimal example with `curveRows` as its well's deliverability rows and `more` lines after
// its rate limit.
std::string MinimalWith(const std::string& curveRows, const std::string& more = "")
{
    return "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\nWELLNAME W1\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\n" + more
        + "PSEP 500.0\nDELIVERTAB\nPRSWELLDLV RTEG\n" + curveRows
        + "USEDELIVDATA\nRESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n"
          "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\nGATHER\nINITPRSOUT 500\nGRPLEVEL2\nGRPNAME N2\n"
          "RTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 400\nEND\n";
}

}  // namespace

// A table row that is not all numbers (a word where its first number should be, a decimal comma,
// a "nan" run into a number) is refused and named, and the table goes on with the rows after it;
// a number run into other characters on a keyword's line is refused as one that is not finite.
TEST_F(RefusedInputTest, TableRowsThatAreNotNumbersAreNamedAndTheTableGoesOn)
{
    const std::string text = MinimalWith("3500.0 7.0\nnan 6.5\n3000,0 6,0\n2500.0 5.0\n2000.0nan 4.0\n"
                                         "-inf 3.0\n1500.0 2.5\n600.0 0.0\n",
                                         "RTEMINWELL 0.5nan\n");
    ASSERT_EQ(readText(text), 0);
    ASSERT_EQ(g_WellCount, 1);
    ASSERT_EQ(g_WellCurveHead->pointCount[0][0], 5);  // the four rows and the curve's closing row
    const float pressures[] = {3500.0f, 2500.0f, 1500.0f, 600.0f, 500.0f};
    const float rates[] = {7.0f, 5.0f, 2.5f, 0.0f, 0.0f};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(g_WellCurvePressures->value[0][0][row], pressures[row]) << row;
        EXPECT_EQ(g_WellCurveRates->value[0][0][row], rates[row]) << row;
    }
    EXPECT_EQ(g_WellBlock->rteMinWell[0], 0.0f);
    ASSERT_EQ(ui.boxes().size(), 2u) << boxesShown();
    EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
    EXPECT_NE(ui.boxes()[0].text.find("runs into other characters"), std::string::npos) << boxesShown();
    EXPECT_NE(ui.boxes()[0].text.find(Line(text, "RTEMINWELL 0.5nan")), std::string::npos) << boxesShown();
    const std::string rows =
        Line(text, "nan 6.5") + Line(text, "3000,0 6,0") + Line(text, "2000.0nan 4.0") + Line(text, "-inf 3.0");
    EXPECT_EQ(ui.boxes()[1].caption, "Data Input Error");
    EXPECT_NE(ui.boxes()[1].text.find("rows after it are:\n" + rows), std::string::npos) << boxesShown();

    // The save holds the rows read, and reads back without a word.
    const std::string saved = ComposeProjectText();
    ASSERT_EQ(readText(saved), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_WellCurveHead->pointCount[0][0], 5);
    EXPECT_EQ(ComposeProjectText(), saved);
}

// Rows beyond what a table keeps are left out, and said once a read with the first of them; the
// lines after them are read as ever.
TEST_F(RefusedInputTest, RowsBeyondATablesRoomAreNamed)
{
    std::string curve;
    for (int row = 0; row < kMaxCurvePoints + 3; ++row)
        curve += std::to_string(3500 - 100 * row) + ".0 " + std::to_string(kMaxCurvePoints + 3 - row) + ".0\n";
    const std::string text = MinimalWith(curve);
    ASSERT_EQ(readText(text), 0);
    ASSERT_EQ(g_WellCount, 1);
    EXPECT_EQ(g_WellCurveHead->pointCount[0][0], kMaxCurvePoints);
    EXPECT_EQ(g_WellBlock->deliverabilityModel[0], WellUseDelivData);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
    const std::string firstLeftOut = std::to_string(3500 - 100 * kMaxCurvePoints) + ".0 3.0";
    EXPECT_NE(
        ui.boxes()[0].text.find(Line(text, firstLeftOut,
                                     " (3 rows of the table under line " + std::to_string(LineOf(text, "DELIVERTAB"))
                                         + " left out: it keeps 15)")),
        std::string::npos)
        << boxesShown();
}
