// The "SIMSCI" network file (tests/data/imports/gathering_network.inp, written by hand): its IPR
// groups become reservoirs with pressure-cumulative tables; its sources wells, its sink a delivery
// node, its junctions pipeline nodes on level 1; its links connect them and give the wells their
// reservoir and C and n, the nodes their pipeline or compressor, whose curves are built. Lines not
// in the form are listed; nothing is cut off by a line count or lost at the capacities; the import
// saves and reads back as it was.
#include "model/store/equipment_defaults.h"
#include "model/store/node_curves.h"
#include "model/store/object_lookup.h"
#include "model/util/text_utils.h"
#include "tests/model/import/import_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using NetworkFileImport = ImportTest;

int Node(const char* name)
{
    const ObjectRef found = LookupObject(name, ObjectNode);
    EXPECT_EQ(found.kind, ObjectNode) << name;
    EXPECT_EQ(found.level, 1) << name;
    return found.index;
}

int Well(const char* name)
{
    const ObjectRef found = LookupObject(name, ObjectWell);
    EXPECT_EQ(found.kind, ObjectWell) << name;
    return found.index;
}

NodeBlock& Level1() { return *g_NodeBlocks[1]; }

TEST_F(NetworkFileImport, IprGroupsBecomeReservoirsWithTheirTables)
{
    ASSERT_EQ(importFixture("gathering_network.inp"), 0);
    // RESA from the first pass; the second pass makes each well a reservoir of its own.
    ASSERT_EQ(g_ReservoirCount, 3);
    const ReservoirBlock& r = *g_ReservoirBlock;
    EXPECT_STREQ(r.name[0], "RESA");
    EXPECT_EQ(r.prsRes[0], 5000.0f);  // the ARRAY line's first value
    EXPECT_EQ(r.cumGasToDate[0], 1500.0f);
    EXPECT_EQ(r.ogipMmcf[0], 25000.0f);
    EXPECT_EQ(r.spgGas[0], 0.565f);
    EXPECT_EQ(r.model[0], ReservoirUsePCumTab);
    ASSERT_EQ(r.tableRows[0], 10);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(r.tablePressure[0][row], 5000.0f - 400.0f * static_cast<float>(row)) << row;
        EXPECT_EQ(r.tableCumGas[0][row], 2000.0f * static_cast<float>(row)) << row;
    }
    EXPECT_EQ(r.yieldMode[0], 0);  // no liquid
    // IPR2 has no second '/' on its third line after: no reservoir.
    EXPECT_EQ(LookupObject("RESX", ObjectReservoir).kind, ObjectNone);
}

TEST_F(NetworkFileImport, SourcesBecomeWellsAndTheirLinksGiveNodeReservoirAndCn)
{
    ASSERT_EQ(importFixture("gathering_network.inp"), 0);
    ASSERT_EQ(g_WellCount, 2);
    const WellBlock& w = *g_WellBlock;
    const int w1 = Well("W1"), w2 = Well("W2");
    for (int well : {w1, w2})
        EXPECT_EQ(w.deliverabilityModel[well], WellUseCnData);
    // W1's link: node J1, reservoir RESA, and C and n in the file's unit (C x 1000).
    EXPECT_EQ(w.flowToLevel[w1], 1);
    EXPECT_EQ(w.flowToNode[w1], Node("J1"));
    EXPECT_EQ(w.firstReservoir[w1], 0);
    EXPECT_EQ(w.completion[w1].zone[0], 0);
    EXPECT_EQ(w.completion[w1].zone[1], -1);
    EXPECT_FLOAT_EQ(w.cFactor[w1], 0.08f);
    EXPECT_EQ(w.nFactor[w1], 0.8f);
    // W2's link names no reservoir: W2 keeps its own, unnamed one, and the usual C and n (in no
    // built-in table).
    EXPECT_EQ(w.flowToNode[w2], Node("J3"));
    EXPECT_EQ(w.firstReservoir[w2], 2);
    EXPECT_STREQ(g_ReservoirBlock->name[2], "Resvr3");
    EXPECT_EQ(g_ReservoirBlock->model[2], ReservoirOgipOnly);
    EXPECT_EQ(w.cFactor[w2], 0.07316f);
    EXPECT_EQ(w.nFactor[w2], 0.85f);
}

TEST_F(NetworkFileImport, SinksAndJunctionsBecomeNodesWithTheirEquipment)
{
    ASSERT_EQ(importFixture("gathering_network.inp"), 0);
    ASSERT_EQ(g_NodeCounts[1], 4);
    EXPECT_EQ(g_LevelCount, 1);
    NodeBlock& b = Level1();
    const int sales = Node("SALES"), j1 = Node("J1"), j3 = Node("J3"), c1 = Node("C1");
    EXPECT_EQ(LookupObject("J2", ObjectNode).kind, ObjectNone);  // renamed by its compressor lines

    EXPECT_EQ(b.nodeType[sales], NodeDelivery);
    EXPECT_EQ(b.initPrsOut[sales], 200.0f);
    EXPECT_EQ(b.useDnstrmPrs[sales], 0);
    EXPECT_EQ(b.flowToLevel[sales], 0);  // no link leaves it

    struct Link {
        int from, to;
    } links[] = {{j1, c1}, {j3, c1}, {c1, sales}};
    for (const Link& link : links) {
        EXPECT_EQ(b.flowToLevel[link.from], 1) << b.name[link.from];
        EXPECT_EQ(b.flowToNode[link.from], link.to) << b.name[link.from];
        EXPECT_EQ(b.ignoreDp[link.from], 0);
    }

    // PIPE with a length and a diameter, and an empty PIPE line: 5280 ft of 10-inch line.
    struct Pipe {
        int node;
        float length, diameter;
    } pipes[] = {{j1, 10000.0f, 6.065f}, {j3, 5280.0f, 10.0f}};
    for (const Pipe& pipe : pipes) {
        SCOPED_TRACE(b.name[pipe.node]);
        ASSERT_EQ(b.nodeType[pipe.node], NodePipeline);
        ASSERT_EQ(b.recordKind[pipe.node], NodePipeline);
        const PipelineData& p = b.record[pipe.node]->pipeline;
        EXPECT_EQ(p.length, pipe.length);
        EXPECT_EQ(p.insideDiameter, pipe.diameter);
        EXPECT_EQ(p.flowEquation, 4);
        EXPECT_EQ(p.twoPhaseCorrelation, 0);
        EXPECT_EQ(p.numberInParallel, 1.0f);
        EXPECT_EQ(p.rateMin, 0.01f);
        EXPECT_EQ(p.rateStep, 1.0f);
        EXPECT_EQ(p.rateMax, 20.0f);
        EXPECT_EQ(p.outletPressureMin, 5.0f);
        EXPECT_EQ(p.outletPressureStep, 5.0f);
        EXPECT_EQ(p.outletPressureMax, 100.0f);
        EXPECT_EQ(p.elevationChange, 0.0f);
        EXPECT_EQ(p.roughness, g_PipelineDefaults.roughness);
        EXPECT_EQ(p.averageTemperature, 50.0f);
        EXPECT_EQ(p.gasGravity, 0.565f);
        EXPECT_GT(g_NodeCurveMain[1]->curveCount[pipe.node], 0);  // its curves are built
    }
}

// The compressor lines replace the junction's pipeline record by a compressor record: nothing of
// the compressor is written into the pipeline's words. Without horsepower and pressure on its
// name line, 4900 HP and 1000 psig; the outlet pressures then run from 100 to 1000 psig in steps
// of 90, the builder adding its last curve at the step itself.
TEST_F(NetworkFileImport, CompressorLinesMakeACompressorRecordAndItsTable)
{
    ASSERT_EQ(importFixture("gathering_network.inp"), 0);
    const int c1 = Node("C1");
    NodeBlock& b = Level1();
    ASSERT_EQ(b.nodeType[c1], NodeCompressor);
    ASSERT_EQ(b.recordKind[c1], NodeCompressor);
    const CompressorData& c = b.record[c1]->compressor;
    EXPECT_EQ(c.maxHorsepower, 4900.0f);
    EXPECT_EQ(c.outletPressureMax, 1000.0f);
    EXPECT_EQ(c.outletPressureMin, 100.0f);
    EXPECT_EQ(c.outletPressureStep, 90.0f);
    EXPECT_FLOAT_EQ(c.polytropicEfficiency, 0.72f);
    EXPECT_EQ(c.polytropicModel, 1);
    EXPECT_EQ(c.inletTemperature, 45.0f);
    EXPECT_EQ(c.inletGravity, 0.75f);
    EXPECT_EQ(c.maxCompressionRatio, 20.0f);
    EXPECT_EQ(c.numberInParallel, 1.0f);
    EXPECT_EQ(c.recycleFlag, 0);
    EXPECT_EQ(c.rateMax, g_CompressorDefaults.rateMax);

    const NodeCurveMain& main = *g_NodeCurveMain[1];
    ASSERT_EQ(main.curveCount[c1], 12);
    EXPECT_EQ(main.prsOut[c1][0], 90.0f);
    for (int curve = 1; curve < 12; ++curve)
        EXPECT_EQ(main.prsOut[c1][curve], 100.0f + 90.0f * static_cast<float>(curve - 1)) << curve;
}

TEST_F(NetworkFileImport, ACompressorNameLineGivesPowerAndPressure)
{
    const std::string text = "NET SIMSCI\r\n"
                             "JUNCTION NAME=A\r\n XY=1, Y=1\r\n"
                             "SINK NAME=B\r\n XY=2, Y=1\r\n"
                             "LINK NAME=L, FROM=A, TO=B\r\n"
                             "COMPRESSOR\r\n STAGE=1\r\n NAME=KB-2, HP=2500, PRES=1200\r\n EFF=80\r\n"
                             " 1\r\n 2\r\n 3\r\n END\r\n";
    ASSERT_EQ(readText(text, 0, "compressor.inp"), 0);
    const int node = Node("KB-2");
    const CompressorData& c = Level1().record[node]->compressor;
    EXPECT_EQ(c.maxHorsepower, 2500.0f);
    EXPECT_EQ(c.outletPressureMax, 1200.0f);
    EXPECT_EQ(c.outletPressureMin, 120.0f);
    EXPECT_EQ(c.outletPressureStep, 108.0f);
    EXPECT_FLOAT_EQ(c.polytropicEfficiency, 0.8f);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
}

TEST_F(NetworkFileImport, PositionsAreScaledIntoTheDiagramKeepingTheirOrder)
{
    ASSERT_EQ(importFixture("gathering_network.inp"), 0);
    const NodeBlock& b = Level1();
    const WellBlock& w = *g_WellBlock;
    const int w1 = Well("W1"), w2 = Well("W2");
    const int sales = Node("SALES"), j1 = Node("J1"), c1 = Node("C1"), j3 = Node("J3");
    for (float value : {w.x[w1], w.y[w1], w.x[w2], w.y[w2], b.x[sales], b.y[sales], b.x[j1], b.y[j1], b.x[c1], b.y[c1],
                        b.x[j3], b.y[j3]}) {
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_EQ(b.x[sales], 1.0f);  // the furthest right
    // y 400 with W1, the highest of the file; only the reservoirs' row lies below it.
    for (int node : {sales, c1, j3})
        EXPECT_LT(b.y[node], b.y[j1]);
    EXPECT_EQ(w.y[w1], b.y[j1]);
    EXPECT_EQ(w.x[w1], w.x[w2]);
    EXPECT_LT(w.x[w1], b.x[j1]);
    EXPECT_EQ(b.x[j1], b.x[j3]);  // the TROC junction: x on its record line, y on the next
    EXPECT_LT(b.y[j3], b.y[c1]);  // 200 below 300 (C1 was the PRES junction J2)
    EXPECT_LT(b.x[j1], b.x[c1]);
    EXPECT_LT(b.x[c1], b.x[sales]);
    EXPECT_NEAR((b.x[c1] - b.x[j1]) * 3.0f, b.x[sales] - b.x[c1], 1e-5);  // 100 and 300 apart, kept to 1e-6
}

// The file gives the reservoirs no position: they stand in a row below the wells, apart, rather than
// all on one spot with their names over one another.
TEST_F(NetworkFileImport, ReservoirsStandApartInARowBelowTheWells)
{
    ASSERT_EQ(importFixture("gathering_network.inp"), 0);
    ASSERT_GE(g_ReservoirCount, 2);
    const ReservoirBlock& r = *g_ReservoirBlock;
    for (int a = 0; a < g_ReservoirCount; ++a) {
        EXPECT_GE(r.x[a], 0.0f);
        EXPECT_LE(r.x[a], 1.0f);
        EXPECT_LE(r.y[a], 1.0f);
        for (int well = 0; well < g_WellCount; ++well)
            EXPECT_GT(r.y[a], g_WellBlock->y[well]);
        for (int b = a + 1; b < g_ReservoirCount; ++b)
            EXPECT_GE(std::fabs(r.x[a] - r.x[b]), 0.05f) << a << " and " << b;
    }
}

TEST_F(NetworkFileImport, LinesNotInTheFormAreListedOnceAndTheRestLoads)
{
    ASSERT_EQ(importFixture("gathering_network.inp"), 0);
    EXPECT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
    // The heading is one paragraph, which the box wraps to its width: no sentence broken mid-line.
    const std::string box = foreignLinesBox();
    const std::string heading = box.substr(0, box.find('\n'));
    EXPECT_TRUE(heading.ends_with("the rest of the file is imported:")) << heading;
    const std::vector<std::string> listed = listedLines();
    ASSERT_EQ(listed.size(), 2u) << foreignLinesBox();
    EXPECT_EQ(listed[0],
              "  line 32:  PARAM=1, 9.0E-05, 0.75 / MMSCF (no cumulative gas after a second '/': the "
              "group is not imported)");
    EXPECT_EQ(listed[1].rfind("  line 29: IPR NAME=IPR2, WELL=W2, RESERVOIR=RESX (no reservoir is named RESX", 0), 0u)
        << listed[1];
}

TEST_F(NetworkFileImport, LinksNamingNothingAreListedAndLinkNothing)
{
    const std::string text = "NET SIMSCI\r\n"
                             "SOURCE NAME=W1\r\n skipped\r\n XY=1, Y=1\r\n"
                             "SINK NAME=S\r\n XY=2, Y=1\r\n"
                             "LINK NAME=L1, FROM=W1, TO=NOWHERE\r\n"
                             "LINK NAME=L2, FROM=NOBODY, TO=S\r\n"
                             "LINK NAME=L3, FROM=S, TO=NOWHERE\r\n";
    ASSERT_EQ(readText(text, 0, "links.inp"), 0);
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 0);
    EXPECT_EQ(Level1().flowToLevel[0], 0);
    const std::vector<std::string> listed = listedLines();
    ASSERT_EQ(listed.size(), 3u) << foreignLinesBox();
    EXPECT_NE(listed[0].find("(no node of level 1 is named NOWHERE: the well is left unlinked)"), std::string::npos);
    EXPECT_NE(listed[1].find("(no well or node of level 1 is named NOBODY"), std::string::npos);
    EXPECT_NE(listed[2].find("(no node of level 1 is named NOWHERE: S is left unlinked)"), std::string::npos);
}

TEST_F(NetworkFileImport, LongNamesAreCutToTheFieldAndStillLink)
{
    const std::string wellName = "SOURCE-WELL-WITH-A-VERY-LONG-NAME-INDEED";
    const std::string nodeName = "SINK-NODE-WITH-A-VERY-LONG-NAME-INDEED";
    const std::string text = "NET SIMSCI\r\n"
                             "SOURCE NAME="
        + wellName
        + ", TYPE=GAS\r\n skipped\r\n XY=1, Y=1\r\n"
          "SINK NAME="
        + nodeName
        + "\r\n XY=2, Y=1\r\n"
          "LINK NAME=L1, FROM="
        + wellName + ", TO=" + nodeName + "\r\n";
    ASSERT_EQ(readText(text, 0, "long.inp"), 0);
    EXPECT_EQ(std::string(g_WellBlock->name[0]), wellName.substr(0, 31));
    EXPECT_EQ(std::string(Level1().name[0]), nodeName.substr(0, 31));
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 1);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 0);
}

TEST_F(NetworkFileImport, AListOfTwentySixValuesFillsTheTwentyFiveRows)
{
    std::string pressures = " ARRAY";
    std::string cumulatives = " ARRAY";
    for (int value = 0; value < 26; ++value) {
        pressures += ", " + std::to_string(5000 - 100 * value);
        cumulatives += ", " + std::to_string(100 * value);
    }
    const std::string text = "NET SIMSCI\r\n"
                             "IPR NAME=I, A=B, RES=R26\r\n 1\r\n 2\r\n X / Y / GCUM 10\r\n"
        + pressures + ", &\r\n &\r\n &\r\n \r\n" + cumulatives + ", &\r\n &\r\n &\r\n GIP IS 90000\r\n";
    ASSERT_EQ(readText(text, 0, "rows.inp"), 0);
    ASSERT_EQ(g_ReservoirCount, 1);
    EXPECT_EQ(g_ReservoirBlock->tableRows[0], 25);
    EXPECT_EQ(g_ReservoirBlock->tablePressure[0][24], 2600.0f);
    EXPECT_EQ(g_ReservoirBlock->tableCumGas[0][24], 2400.0f);
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[0], 90000.0f);
}

TEST_F(NetworkFileImport, GroupsCutShortAreListed)
{
    const std::string text = "NET SIMSCI\r\n"
                             // No ARRAY line: no reservoir.
                             "IPR NAME=I, A=B, RES=NOARRAY\r\n 1\r\n 2\r\n X / Y / GCUM 10\r\n OTHER, 1, 2\r\n"
                             // Three cumulatives for four pressures: three rows.
                             "IPR NAME=I, A=B, RES=SHORT\r\n 1\r\n 2\r\n X / Y / GCUM 10\r\n"
                             " ARRAY, 3000, 2000, &\r\n 1500, 1000, &\r\n &\r\n \r\n"
                             " ARRAY, 0, 100, &\r\n 200, &\r\n &\r\n A B 5000\r\n";
    ASSERT_EQ(readText(text, 0, "short.inp"), 0);
    ASSERT_EQ(g_ReservoirCount, 1);
    EXPECT_STREQ(g_ReservoirBlock->name[0], "SHORT");
    EXPECT_EQ(g_ReservoirBlock->tableRows[0], 3);
    EXPECT_EQ(g_ReservoirBlock->tablePressure[0][2], 1500.0f);
    EXPECT_EQ(g_ReservoirBlock->tableCumGas[0][2], 200.0f);
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[0], 5000.0f);
    const std::vector<std::string> listed = listedLines();
    ASSERT_EQ(listed.size(), 2u) << foreignLinesBox();
    EXPECT_EQ(listed[0],
              "  line 2: IPR NAME=I, A=B, RES=NOARRAY (no ARRAY line follows the cumulative gas: the group "
              "is not imported)");
    EXPECT_EQ(listed[1], "  line 18:  A B 5000 (fewer cumulatives than pressures: the table ends where they do)");
}

TEST_F(NetworkFileImport, NoLineCountEndsTheImport)
{
    std::string text = "NET SIMSCI\r\n";
    for (int line = 0; line < 6000; ++line)
        text += "* filler\r\n";
    text += "SINK NAME=LATE\r\n XY=1, Y=1\r\n";
    ASSERT_EQ(readText(text, 0, "late.inp"), 0);
    ASSERT_EQ(g_NodeCounts[1], 1);
    EXPECT_STREQ(Level1().name[0], "LATE");
}

TEST_F(NetworkFileImport, NodesPastTheCapacityAreRefusedWithAMessageAndTheRestKept)
{
    std::string text = "NET SIMSCI\r\n";
    for (int node = 1; node <= kMaxNodesPerLevel + 2; ++node)
        text += "SINK NAME=S" + std::to_string(node) + "\r\n XY=" + std::to_string(node) + ", Y=1\r\n";
    text += "LINK NAME=L, FROM=S1, TO=S300\r\nPIPE\r\n END\r\n";
    ASSERT_EQ(readText(text, 0, "nodes.inp"), 0);
    EXPECT_EQ(g_NodeCounts[1], kMaxNodesPerLevel);
    EXPECT_EQ(boxCount("Korvane Error"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("The Maximum Number of nodes in the group have been reached"));
    EXPECT_STREQ(Level1().name[kMaxNodesPerLevel - 1], "S300");
    // The nodes kept still take their links and equipment.
    EXPECT_EQ(Level1().flowToNode[0], kMaxNodesPerLevel - 1);
    EXPECT_EQ(Level1().recordKind[0], NodePipeline);
}

TEST_F(NetworkFileImport, ReservoirsPastTheCapacityAreRefusedAndTheirWellsKept)
{
    std::string text = "NET SIMSCI\r\n";
    for (int well = 1; well <= kMaxReservoirs + 1; ++well)
        text += "SOURCE NAME=W" + std::to_string(well) + "\r\n skipped\r\n XY=1, Y=1\r\n";
    ASSERT_EQ(readText(text, 0, "wells.inp"), 0);
    EXPECT_EQ(g_WellCount, kMaxReservoirs + 1);
    EXPECT_EQ(g_ReservoirCount, kMaxReservoirs);
    EXPECT_EQ(boxCount("Korvane Error"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("The project holds at most 200 reservoirs."));
    EXPECT_EQ(boxCount("Incomplete Well Data"), 0);
    EXPECT_EQ(g_WellBlock->firstReservoir[kMaxReservoirs - 1], kMaxReservoirs - 1);
    EXPECT_EQ(g_WellBlock->firstReservoir[kMaxReservoirs], kNoReservoir);  // on none
    EXPECT_EQ(g_WellBlock->completion[kMaxReservoirs].zone[0], -1);
}

// A pipe no line can be (a negative length, no bore) is refused by its line and the usual one
// used; a second record of a name is imported under a name of its own, and the list says so.
TEST_F(NetworkFileImport, ImpossiblePipesAndRepeatedNamesAreListed)
{
    const std::string text = "NET SIMSCI\r\n"
                             "SOURCE NAME=W1\r\n skipped\r\n XY=1, Y=1\r\n"
                             "SOURCE NAME=W1\r\n skipped\r\n XY=2, Y=1\r\n"
                             "SINK NAME=S\r\n XY=2, Y=1\r\n"
                             "JUNCTION NAME=J1\r\n XY=3, Y=1\r\n"
                             "JUNCTION NAME=J1\r\n XY=4, Y=1\r\n"
                             "LINK NAME=L1, FROM=J1, TO=S\r\nPIPE NAME=P1, LEN=-5, ID=0\r\n";
    ASSERT_EQ(readText(text, 0, "bad.inp"), 0);
    const int j1 = Node("J1");
    ASSERT_EQ(Level1().recordKind[j1], NodePipeline);
    const PipelineData& p = Level1().record[j1]->pipeline;
    EXPECT_EQ(p.length, 5280.0f);
    EXPECT_EQ(p.insideDiameter, 10.0f);
    const std::string box = foreignLinesBox();
    EXPECT_NE(box.find("(a length of -5 ft is no pipe's: 5280 ft is used; an inside diameter of 0 in is no pipe's: "
                       "10 in is used)"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("(a second well named W1: it is imported as " + std::string(g_WellBlock->name[1]) + ")"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("(a second node named J1: it is imported as"), std::string::npos) << box;
}

// A compressor no machine can be (no horsepower or less, an efficiency above 100 %, an outlet
// pressure of 0) is refused by its line, and the usual value used: 0 HP lifted 66 MMscf/d from 1
// to 200 psig, a negative one lifted more.
TEST_F(NetworkFileImport, ImpossibleCompressorsAreRefusedByTheirLine)
{
    const float defaultEfficiency = g_CompressorDefaults.polytropicEfficiency;
    struct Case {
        const char* nameLine;
        const char* efficiencyLine;
        float horsepower, outletMax, efficiency;
        const char* listed;  // nullptr: nothing listed
    };
    const Case cases[] = {
        {" NAME=K, HP=-100, PRES=1200", " EFF=80", 4900.0f, 1200.0f, 0.8f,
         "  line 9:  NAME=K, HP=-100, PRES=1200 (-100 HP is no compressor's: 4900 HP is used)"},
        {" NAME=K, HP=0, PRES=1200", " EFF=80", 4900.0f, 1200.0f, 0.8f,
         "  line 9:  NAME=K, HP=0, PRES=1200 (0 HP is no compressor's: 4900 HP is used)"},
        {" NAME=K, HP=2500, PRES=0", " EFF=80", 2500.0f, 1000.0f, 0.8f,
         "  line 9:  NAME=K, HP=2500, PRES=0 (an outlet pressure of 0 psig is no compressor's: 1000 psig is used)"},
        {" NAME=K, HP=2500, PRES=1200", " EFF=720", 2500.0f, 1200.0f, defaultEfficiency, nullptr},
        {" NAME=K, HP=2500, PRES=1200", " EFF=0", 2500.0f, 1200.0f, defaultEfficiency, nullptr},
        {" NAME=K, HP=2500, PRES=1200", " EFF=100", 2500.0f, 1200.0f, 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nameLine) + " /" + c.efficiencyLine);
        ui.clearRecord();
        const std::string text = std::string("NET SIMSCI\r\n"
                                             "JUNCTION NAME=A\r\n XY=1, Y=1\r\n"
                                             "SINK NAME=B\r\n XY=2, Y=1\r\n"
                                             "LINK NAME=L, FROM=A, TO=B\r\n"
                                             "COMPRESSOR\r\n STAGE=1\r\n")
            + c.nameLine + "\r\n" + c.efficiencyLine + "\r\n 1\r\n 2\r\n 3\r\n END\r\n";
        ASSERT_EQ(readText(text, 0, "compressor.inp"), 0);
        const CompressorData& cd = Level1().record[Node("K")]->compressor;
        EXPECT_EQ(cd.maxHorsepower, c.horsepower);
        EXPECT_EQ(cd.outletPressureMax, c.outletMax);
        EXPECT_FLOAT_EQ(cd.polytropicEfficiency, c.efficiency);
        const std::vector<std::string> listed = listedLines();
        if (c.listed != nullptr) {
            ASSERT_EQ(listed.size(), 1u) << foreignLinesBox();
            EXPECT_EQ(listed[0], c.listed);
        } else if (c.efficiency != 1.0f) {
            ASSERT_EQ(listed.size(), 1u) << foreignLinesBox();
            EXPECT_EQ(listed[0],
                      FormatText("  line 10: %s (an efficiency of %s %% is no compressor's: %g %% is used)",
                                 c.efficiencyLine, c.efficiencyLine + 5,
                                 static_cast<double>(defaultEfficiency * 100.0f)));
        } else {
            EXPECT_TRUE(listed.empty()) << foreignLinesBox();
        }
    }
}

// A pipe too narrow or too short to be one (0.001 in by 0.001 ft gave negative pressures) is
// refused by its line and the usual bore and length used; half-inch line pipe is a pipe.
TEST_F(NetworkFileImport, PipesTooNarrowOrShortAreRefusedByTheirLine)
{
    const std::string text = "NET SIMSCI\r\n"
                             "SINK NAME=S\r\n XY=2, Y=1\r\n"
                             "JUNCTION NAME=J1\r\n XY=3, Y=1\r\n"
                             "JUNCTION NAME=J2\r\n XY=4, Y=1\r\n"
                             "LINK NAME=L1, FROM=J1, TO=S\r\nPIPE NAME=P1, LEN=0.001, ID=0.001\r\n END\r\n"
                             "LINK NAME=L2, FROM=J2, TO=S\r\nPIPE NAME=P2, LEN=1, ID=0.5\r\n END\r\n";
    ASSERT_EQ(readText(text, 0, "narrow.inp"), 0);
    const PipelineData& p1 = Level1().record[Node("J1")]->pipeline;
    EXPECT_EQ(p1.length, 5280.0f);
    EXPECT_EQ(p1.insideDiameter, 10.0f);
    const PipelineData& p2 = Level1().record[Node("J2")]->pipeline;
    EXPECT_EQ(p2.length, 1.0f);
    EXPECT_EQ(p2.insideDiameter, 0.5f);
    const std::vector<std::string> listed = listedLines();
    ASSERT_EQ(listed.size(), 1u) << foreignLinesBox();
    EXPECT_EQ(listed[0],
              "  line 9: PIPE NAME=P1, LEN=0.001, ID=0.001 (a length of 0.001 ft is no pipe's: 5280 ft is "
              "used; an inside diameter of 0.001 in is no pipe's: 10 in is used)");
}

// A well's own reservoir takes a name no IPR group has: named as the group, it was one reservoir
// to whatever named it, and a save read back put the well on the group's reservoir.
TEST_F(NetworkFileImport, AWellsOwnReservoirTakesANameNoGroupHas)
{
    const std::string text = "NET SIMSCI\r\n"
                             "IPR NAME=I1, WELL=W0, RESERVOIR=Resvr2\r\n TYPE=PI\r\n UNITS=FIELD\r\n"
                             " PARAM=1, 8.0E-05, 0.8 / MMSCF / GCUM 1500.0\r\n"
                             " ARRAY, 5000.0, 4600.0, &\r\n 3800.0, &\r\n 2600.0, &\r\n 1800.0\r\n"
                             " ARRAY, 0.0, 2000.0, &\r\n 6000.0, &\r\n 12000.0, &\r\n 16000.0 25000.0\r\n"
                             "SOURCE NAME=W1\r\n skipped\r\n XY=1, Y=1\r\n"
                             "SINK NAME=S\r\n XY=2, Y=1\r\n";
    ASSERT_EQ(readText(text, 0, "names.inp"), 0);
    ASSERT_EQ(g_ReservoirCount, 2);
    EXPECT_STREQ(g_ReservoirBlock->name[0], "Resvr2");
    EXPECT_STREQ(g_ReservoirBlock->name[1], "Resvr3");
    EXPECT_EQ(g_WellBlock->firstReservoir[Well("W1")], 1);
    const std::vector<std::string> listed = listedLines();
    ASSERT_EQ(listed.size(), 1u) << foreignLinesBox();
    EXPECT_EQ(listed[0],
              "  line 14: SOURCE NAME=W1 (a reservoir is named Resvr2 already: the well's own reservoir "
              "is named Resvr3)");
    // Saved and read back, the well is on its own reservoir still.
    ui.clearRecord();
    std::string saved;
    EXPECT_EQ(saveAndReopen(saved), "");
    EXPECT_EQ(g_WellBlock->firstReservoir[Well("W1")], 1);
}

// The reservoirs run out because each imported well makes one: the list says so by the well.
TEST_F(NetworkFileImport, WellsPastTheReservoirsSayWhyTheyAreOnNone)
{
    std::string text = "NET SIMSCI\r\n";
    for (int well = 1; well <= kMaxReservoirs + 1; ++well)
        text += "SOURCE NAME=W" + std::to_string(well) + "\r\n skipped\r\n XY=1, Y=1\r\n";
    ASSERT_EQ(readText(text, 0, "wells.inp"), 0);
    EXPECT_NE(foreignLinesBox().find("(each imported well is given a reservoir of its own, and the project holds at "
                                     "most 200 reservoirs: this well is on none)"),
              std::string::npos)
        << foreignLinesBox();
}

TEST_F(NetworkFileImport, SavesAndReadsBackAsImported)
{
    ASSERT_EQ(importFixture("gathering_network.inp"), 0);
    ui.clearRecord();
    std::string saved;
    EXPECT_EQ(saveAndReopen(saved), "");
    // The curves are written to the file's decimals (0.1 psi, 0.001 MMscf/d).
    const auto& imported = importedCurves();
    const auto& reopened = reopenedCurves();
    ASSERT_EQ(imported.size(), reopened.size());
    for (std::size_t c = 0; c < imported.size(); ++c) {
        EXPECT_EQ(imported[c].node, reopened[c].node);
        EXPECT_EQ(imported[c].key, reopened[c].key);
        ASSERT_LE(imported[c].points.size(), reopened[c].points.size());
        for (std::size_t p = 0; p < imported[c].points.size(); ++p) {
            EXPECT_NEAR(imported[c].points[p].first, reopened[c].points[p].first, 0.0005);
            EXPECT_NEAR(imported[c].points[p].second, reopened[c].points[p].second, 0.05);
        }
    }
    EXPECT_EQ(ComposeProjectText(), saved);
}

}  // namespace
