// Faulty and extreme input: every capacity is refused with a message instead of overrun, every
// keyword that comes before its owner is ignored with a warning, and the tables and records keep
// what the file gives them. Each case names the message the user sees.
#include "model/files/project_keywords.h"
#include "model/store/node_type_data.h"
#include "tests/model/files/project_file_fixture.h"
#include "tests/model/files/store_snapshot.h"

#include <cstring>
#include <filesystem>

namespace {

using ProjectFaultTest = ProjectFileTest;

std::string Fixture(const std::string& name) { return TestDataPath("projects/" + name); }

TEST_F(ProjectFaultTest, KeywordsBeforeTheirOwnerAreIgnoredWithAWarning)
{
    ASSERT_EQ(readPath(Fixture("keywords_before_owner.pro")), 0);
    for (const char* text : {"RTEMAXWELL comes before any WELLNAME", "DELIVERTAB comes before any WELLNAME",
                             "PRSRES comes before any RESNAME", "RTEMAXGRP comes before any GRPNAME",
                             "PERFORMANCETAB comes before any GRPNAME", "ASGNGRP comes before any GRPNAME",
                             "DELIVERTAB comes before any PSEP"})
        EXPECT_TRUE(boxTextContains(text)) << text << "\n" << boxesShown();
    EXPECT_EQ(boxCount("Korvane Open Warning"), 7) << boxesShown();
    ASSERT_EQ(g_WellCount, 1);
    EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[0], DefaultMaximumRate());
    ASSERT_EQ(g_WellCurveHead->curveCount[0], 1);
    EXPECT_EQ(g_WellCurveHead->pointCount[0][0], 2);  // the row after PSEP and the closing point
    EXPECT_EQ(g_NodeCounts[1], 0);
    EXPECT_EQ(g_ReservoirCount, 1);
}

TEST_F(ProjectFaultTest, NoPhantomCurvePoint)
{
    ASSERT_EQ(readPath(Fixture("curve_without_room.pro")), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    // Fifteen rows fill the curve: the closing point has no room and is not added.
    EXPECT_EQ(g_WellCurveHead->pointCount[0][0], kMaxCurvePoints);
    EXPECT_FLOAT_EQ(g_WellCurvePressures->value[0][0][14], 200.0f);
    // The text ends inside the node's table: the count is the rows read.
    EXPECT_EQ(g_NodeCurveMain[1]->pointCount[0][0], kMaxCurvePoints);
}

// A variable fuel of 1 or more (or not a number) would burn all the gas and divide by zero in the
// node's capacity test: the line is refused, and the node keeps the value it had (the default 0,
// or an earlier line's). The refused lines share one box, each named with its node.
TEST_F(ProjectFaultTest, VariableFuelOfOneOrMoreIsRefused)
{
    ASSERT_EQ(readPath(Fixture("variable_fuel.pro")), 0);
    ASSERT_EQ(g_NodeCounts[1], 5);
    const NodeBlock& b = *g_NodeBlocks[1];
    EXPECT_FLOAT_EQ(b.varFuel[0], 0.05f);
    EXPECT_FLOAT_EQ(b.varFuel[1], 0.0f);
    EXPECT_FLOAT_EQ(b.varFuel[2], 0.02f);
    EXPECT_FLOAT_EQ(b.varFuel[3], 0.0f);
    EXPECT_FLOAT_EQ(b.varFuel[4], 0.999f);
    // "nan" is no number at all (the reader refuses any number that is not finite), so the node
    // keeps its default, and the refused number is named with its line in the box of numbers.
    EXPECT_EQ(boxCount("Data Input Error"), 2) << boxesShown();
    EXPECT_EQ(ui.boxes().size(), 2u) << boxesShown();
    EXPECT_TRUE(boxTextContains("runs into other characters (a decimal comma, say). It is not read, nor are the "
                                "values after it on its line:\n  line 11: VARFUEL nan\n"))
        << boxesShown();
    EXPECT_TRUE(boxTextContains("These lines give a variable fuel (VARFUEL) of 1 or more, which would burn all the gas "
                                "the node receives. It must be a fraction below 1; the value is ignored and the node "
                                "keeps the one it had:\n"
                                "  line 6: VARFUEL 1 (node ONE keeps 0)\n"
                                "  line 9: VARFUEL 1.5 (node LATER keeps 0.02)\n"))
        << boxesShown();
}

TEST_F(ProjectFaultTest, ImpurityLineIsConsumedOnlyWhenPresent)
{
    ASSERT_EQ(readPath(Fixture("composition_without_impurities.pro")), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    ASSERT_EQ(g_ReservoirCount, 2);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->prsRes[0], 3000.0f);  // the line after GASHCCOMP is still read
    EXPECT_FLOAT_EQ(g_ReservoirBlock->composition[0].component[0], 0.9f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->composition[1].component[12], 0.03f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->compositionValue[1], 0.03f);
}

TEST_F(ProjectFaultTest, EquipmentRecordsAreMadeAndWrittenWhole)
{
    ASSERT_EQ(readPath(Fixture("equipment_records.pro")), 0);
    // The loop's second numbered branch (level 2 node 2) names no node: the first box says so; the
    // plant's efficiency table holds a row more than a plant keeps: the second says so.
    ASSERT_EQ(ui.boxes().size(), 2u) << boxesShown();
    EXPECT_TRUE(boxTextContains("  line 33:  50 0.5 (1 row of the table under line 27 left out: it keeps 4)\n"))
        << boxesShown();
    EXPECT_TRUE(boxTextContains("These lines name a node that is not in the network, and the link is not made "
                                "(a well left without a node produces nothing):\n"
                                "  line 13: LINELOOP 25 2 1 2 2 (node LOOP)\n"))
        << boxesShown();
    const NodeBlock& level1 = *g_NodeBlocks[1];
    // NODETYPE makes the record of its type.
    EXPECT_EQ(level1.recordKind[0], NodeRefrPlant);
    EXPECT_EQ(level1.recordKind[1], NodeSplitPri);
    EXPECT_EQ(level1.recordKind[2], NodeCo2Removal);
    // The line loop's count is clamped to the pairs given, a branch naming no node is dropped, and
    // BRANCHTO adds to the rest.
    EXPECT_EQ(level1.record[3]->lineLoop.branchCount, 3);
    EXPECT_EQ(level1.record[3]->lineLoop.branchLevel[0], 2);
    EXPECT_EQ(level1.record[3]->lineLoop.branchNode[0], 1);
    EXPECT_EQ(level1.record[3]->lineLoop.branchNode[1], 0);
    // A recycle table read is in use, and so written again.
    EXPECT_EQ(level1.record[4]->compressor.recycleFlag, 1);
    EXPECT_EQ(level1.record[4]->compressor.recycleRows, 2);
    // The NGL plant line: floats in words 5 and 16..20, ints in words 3 and 4.
    const NglPlantData& ngl = level1.record[5]->nglPlant;
    EXPECT_FLOAT_EQ(ngl.residueBtu, 1050.0f);
    EXPECT_FLOAT_EQ(ngl.fixedGasUse, 0.5f);
    EXPECT_FLOAT_EQ(ngl.variableGasUse[3], 0.4f);
    EXPECT_EQ(ngl.fuelLevel, 2);
    EXPECT_EQ(ngl.fuelNode, 1);
    EXPECT_EQ(ngl.reserved2, 5);  // row 0 and the four rows the table holds
    EXPECT_FLOAT_EQ(ngl.efficiency[4], 0.6f);

    const std::string first = ComposeProjectText();
    EXPECT_NE(first.find("REFRPLANT   1  0  0  1 1000.00    10.00\r\nINITPRSOUT"), std::string::npos) << first;
    EXPECT_NE(first.find("SPLITPRI\t         0\t         0  1  1  1  1  1  1   10.000 0.0000\r\nSPLITTAB"),
              std::string::npos);
    EXPECT_NE(first.find("CO2REMOVAL  1  2  0  1 "), std::string::npos);
    EXPECT_NE(first.find("RECYCLETAB\r\nTIME\tVOLUME\r\n         0.0\t     1.500\r\n"), std::string::npos);
    EXPECT_NE(first.find("NGLPLANT\t    1050\t     0.500\t     0.100\t     0.200\t     0.300\t     0.400\t 2\t 1\r\n"),
              std::string::npos);
    folder.write("saved.pro", first);
    ASSERT_EQ(readPath(folder.path() + "saved.pro"), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(ComposeProjectText(), first);
}

TEST_F(ProjectFaultTest, GeneralTablesKeepEveryRowAndName)
{
    ASSERT_EQ(readPath(Fixture("general_tables.pro")), 0);
    EXPECT_EQ(g_AllocationTable->rowCount, 30);
    EXPECT_EQ(g_AllocationFirstPeriod, 3);
    EXPECT_FLOAT_EQ(g_AllocationTable->ngl[29], 0.29f);
    ASSERT_EQ(g_DevelopQueue.entryCount, 1);
    EXPECT_EQ(g_DevelopQueue.nameCount[0], 20);
    EXPECT_STREQ(g_DevelopQueue.name[0][19], "W20");
    EXPECT_EQ(g_DemandMode, 1);
    EXPECT_EQ(g_DemandCurve.rowCount, 2);
    // An unknown development node leaves none, with a warning.
    EXPECT_TRUE(boxTextContains("AUTODRILL names NOSUCHNODE"));
    EXPECT_EQ(g_ContractLevel, 0);

    g_ContractLevel = 1;  // point it at SALES and save twice
    g_ContractNode = 0;
    const std::string first = ComposeProjectText();
    EXPECT_NE(first.find("GASSWINGMMSCFPD"), std::string::npos);
    folder.write("saved.pro", first);
    ASSERT_EQ(readPath(folder.path() + "saved.pro"), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_AllocationTable->rowCount, 30);
    EXPECT_EQ(g_DevelopQueue.nameCount[0], 20);
    EXPECT_EQ(ComposeProjectText(), first);
}

TEST_F(ProjectFaultTest, IncompleteEntitiesAreDroppedAndTheirSlotsStartClean)
{
    ASSERT_EQ(readPath(Fixture("incomplete_entities.pro")), 0);
    EXPECT_EQ(boxCount("Incomplete Well Data"), 1);
    EXPECT_TRUE(boxTextContains("\n  line 2: WELLNAME HALF (none of DELIVERTAB, NFACTOR, BFACTOR)\n")) << boxesShown();
    EXPECT_EQ(boxCount("Incomplete Reservoir Data, this reservoir will be ignored"), 1);
    EXPECT_TRUE(boxTextContains("Reservoir EMPTY # 0"));
    EXPECT_EQ(boxCount("Setting Defaults"), 2);  // NOYIELD and, at the end, LAST
    EXPECT_TRUE(boxTextContains("Reservoir NOYIELD # 1"));
    EXPECT_EQ(boxCount("Korvane Open Warning"), 0) << boxesShown();  // the dropped well's LINKTO is gone

    ASSERT_EQ(g_WellCount, 1);
    EXPECT_STREQ(g_WellBlock->name[0], "FULL");
    EXPECT_FLOAT_EQ(g_WellBlock->prsSepInit[0], g_DefaultFtp);
    EXPECT_EQ(g_WellBlock->declineSwitch[0], 0);
    EXPECT_EQ(g_WellCurveHead->curveCount[0], 0);

    ASSERT_EQ(g_ReservoirCount, 3);
    EXPECT_STREQ(g_ReservoirBlock->name[0], "R1");
    EXPECT_FLOAT_EQ(g_ReservoirBlock->temRes[0], 250.0f);
    EXPECT_EQ(g_ReservoirBlock->model[0], ReservoirOgipOnly);
    EXPECT_EQ(g_ReservoirBlock->yieldRows[1], 1);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->yieldPressure[1][0], 2000.0f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->yieldValue[1][0], 0.0f);
    EXPECT_STREQ(g_ReservoirBlock->name[2], "LAST");  // the last one is kept
}

TEST_F(ProjectFaultTest, OldStyleAssignmentsAreRangeChecked)
{
    ASSERT_EQ(readPath(Fixture("old_style_assignments.pro")), 0);
    EXPECT_EQ(boxCount("Korvane Warning"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("old style reservoir assignments"));
    EXPECT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
    EXPECT_TRUE(boxTextContains("  well W2: ASGNRES 7\n")) << boxesShown();
    EXPECT_EQ(g_WellBlock->completion[0].zone[0], 1);
    EXPECT_EQ(g_WellBlock->completion[1].zone[0], -1);
    const std::string text = ComposeProjectText();
    EXPECT_NE(text.find("ASGNRES R2\r\n"), std::string::npos);
    EXPECT_EQ(text.find("ASGNRES \r\n"), std::string::npos);  // nothing is written for no reservoir
}

TEST_F(ProjectFaultTest, EntityCapacitiesAreRefusedWithAMessage)
{
    std::string wells = "SOURCE Korvane\n";
    for (int i = 0; i < 301; ++i)
        wells += CnWell("W" + std::to_string(i));
    wells += "RTEMAXWELL 77\n";
    ASSERT_EQ(readText(CrLf(wells)), 0);
    EXPECT_EQ(g_WellCount, 300);
    EXPECT_EQ(boxCount("Korvane Error"), 1);
    EXPECT_TRUE(boxTextContains("Well W300 and the wells after it are not read."));
    EXPECT_NE(g_WellBlock->rteMaxWell[299], 77.0f);

    std::string reservoirs = "SOURCE Korvane\n";
    for (int i = 0; i < 202; ++i)
        reservoirs += SmallReservoir("R" + std::to_string(i));
    reservoirs += "TEMRES 99\n";
    ASSERT_EQ(readText(CrLf(reservoirs)), 0);
    EXPECT_EQ(g_ReservoirCount, 200);
    EXPECT_EQ(boxCount("Korvane Error"), 1);
    EXPECT_NE(g_ReservoirBlock->temRes[199], 99.0f);

    std::string nodes = "SOURCE Korvane\nGRPLEVEL1\n";
    for (int i = 0; i < 302; ++i)
        nodes += "GRPNAME N" + std::to_string(i) + "\nINITPRSOUT " + std::to_string(i) + "\n";
    ASSERT_EQ(readText(CrLf(nodes)), 0);
    EXPECT_EQ(g_NodeCounts[1], 300);
    EXPECT_EQ(boxCount("Korvane Error"), 1);
    EXPECT_TRUE(boxTextContains("The Maximum Number of nodes in the group have been reached"));
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->initPrsOut[299], 299.0f);

    std::string levels = "SOURCE Korvane\n";
    for (int level = 1; level <= 20; ++level)
        levels += "GRPLEVEL" + std::to_string(level) + "\nGRPNAME L" + std::to_string(level) + "\n";
    ASSERT_EQ(readText(CrLf(levels)), 0);
    EXPECT_EQ(g_LevelCount, 19);
    EXPECT_EQ(g_NodeCounts[19], 1);
    EXPECT_EQ(boxCount("Korvane Error"), 1);
    EXPECT_TRUE(boxTextContains("at most 19 levels"));
}

TEST_F(ProjectFaultTest, RecordCapacitiesAreRefusedWithAMessage)
{
    std::string text = "SOURCE Korvane\n";
    for (int i = 0; i < 11; ++i)
        text += "TITLE line " + std::to_string(i) + "\n";
    text += "WELLNAME W\nASGNRES R\nUSETBGDATA\n";
    for (int i = 0; i < 12; ++i)
        text += "PRMWELL " + std::to_string(i + 1) + " 10 0 1000 0.3 0 100\n";
    for (int i = 0; i < 17; ++i)
        text += "PSEP " + std::to_string(100 + i) + "\nDELIVERTAB\nP Q\n 900 " + std::to_string(i) + "\n";
    text += SmallReservoir("R");
    for (int i = 0; i < 6; ++i)
        text += "PRESFTP " + std::to_string(500 + i) + "\nRESDELIVTAB\nCUM RATE\n 0 10\n";
    text += "GRPLEVEL1\nGRPNAME N\n";
    for (int i = 0; i < 16; ++i)
        text += "PRSOUT " + std::to_string(100 + i) + "\nPERFORMANCETAB\nP Q\n 900 " + std::to_string(i + 1) + "\n";
    text += "DRILLINGORDER A\n";
    for (int i = 0; i < 20; ++i)
        text += "DRILLINGORDER B" + std::to_string(i) + "\n";

    ui.queueAnswer(AnswerOk);
    ui.queueAnswer(AnswerOk);
    ui.queueAnswer(AnswerCancel);  // the too-many-curves message: Cancel silences the 17th PSEP
    ASSERT_EQ(readText(CrLf(text)), 0);
    EXPECT_EQ(g_ProjectHeader->titleLineCount, 10);
    EXPECT_TRUE(boxTextContains("The title holds at most 10 lines"));
    EXPECT_TRUE(boxTextContains("more than 11 PRMWELL lines"));
    EXPECT_FLOAT_EQ(g_WellBlock->ipr[0][10].permeability, 11.0f);
    EXPECT_EQ(g_WellCurveHead->curveCount[0], kMaxCurves);
    EXPECT_EQ(boxCount("Data Input Error"), 1 + 1 + 1) << boxesShown();  // 16th PSEP, 6th PRESFTP, 16th PRSOUT
    EXPECT_TRUE(boxTextContains("You have provided too many well deliverability curves for\nwell W at #0"));
    // The refused curve's table did not fill the last curve read (PSEP 114), which the largest-key-
    // first order puts in the first slot.
    EXPECT_FLOAT_EQ(g_WellCurveHead->psep[0][0], 114.0f);
    EXPECT_FLOAT_EQ(g_WellCurveRates->value[0][0][0], 14.0f);
    EXPECT_EQ(g_ReservoirBlock->deliverability[0].curveCount, kMaxDeliverabilityCurves);
    EXPECT_TRUE(boxTextContains("more than 5 PRESFTP"));
    EXPECT_EQ(g_NodeCurveMain[1]->curveCount[0], kMaxCurves);
    EXPECT_TRUE(boxTextContains("You have provided too many node performance curves for\nN at level  1 node  0"));
    EXPECT_EQ(g_DevelopQueue.entryCount, kMaxDevelopEntries);
    EXPECT_TRUE(boxTextContains("The drilling order holds at most 20 entries"));
}

TEST_F(ProjectFaultTest, LongNamesAreCut)
{
    const std::string name40(40, 'N');
    const std::string name31(31, 'N');
    const std::string text = "SOURCE Korvane\nTITLE " + std::string(80, 'T') + "\n"
        + CnWell(name40, "LINKTO " + name40 + "\nRECOMPLETETO " + name40 + "\n") + "WELLNAME V\nUSEIPR&VFPFILE\n"
        + std::string(100, 'v') + "\n" + SmallReservoir(name40) + "GRPLEVEL1\nGRPNAME " + name40 + "\nDRILLINGORDER "
        + name40 + "\nDATESTART " + std::string(30, '1') + "\n";
    ASSERT_EQ(readText(CrLf(text)), 0);
    EXPECT_EQ(std::strlen(g_ProjectHeader->title[0]), 59u);
    EXPECT_EQ(g_WellBlock->name[0], name31);
    EXPECT_EQ(g_WellBlock->recompleteTo[0], name31);
    EXPECT_EQ(g_WellVfpFileNames[1], std::string(100, 'v'));  // a path is not a name: never cut
    EXPECT_EQ(g_ReservoirBlock->name[0], name31);
    EXPECT_EQ(g_NodeBlocks[1]->name[0], name31);
    EXPECT_EQ(g_DevelopQueue.name[0][0], name31);
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 1);  // the cut LINKTO name still finds the cut node name
    EXPECT_TRUE(boxTextContains("VFP Target filename vvvv"));
    EXPECT_TRUE(boxTextContains("is not a date"));
}

// A lift-table path is kept whole, however long, even past the 511 characters of the reader's
// line buffer: the table is read from the file it names, and a save writes it back as it was read.
TEST_F(ProjectFaultTest, LiftTablePathsOfAnyLengthAreKeptWhole)
{
    for (const std::size_t length : {std::size_t{300}, std::size_t{700}}) {
        SCOPED_TRACE(length);
        // Folders of 50 characters, then a file name that makes up the length.
        std::string path;
        while (path.size() + 51 + 60 < length)
            path += std::string(50, static_cast<char>('a' + path.size() / 51)) + "/";
        std::filesystem::create_directories(folder.path() + path);
        path += std::string(length - path.size() - 4, 'f') + ".vfp";
        ASSERT_EQ(path.size(), length);
        std::filesystem::copy_file(ExamplePath("deep_well_lift.vfp"), folder.path() + path);
        const std::string text = "SOURCE Korvane\nWELLNAME V\nASGNRES R\nWELLDEPTH 14400\nUSEIPR&VFPFILE\n" + path
            + "\nRESNAME R\nPRSRES 3000\nOGIPMMCF 10\nYIELD 1\n";

        ASSERT_EQ(readText(CrLf(text)), 0);
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        EXPECT_EQ(g_WellVfpFileNames[0], path);
        EXPECT_NE(g_WellVfpTables[0], nullptr);
        const StoreSnapshot read = StoreSnapshot::Take();
        const std::string saved = ComposeProjectText();
        EXPECT_NE(saved.find("USEIPR&VFPFILE\r\n" + path + "\r\n"), std::string::npos);

        folder.write("saved.pro", saved);
        ASSERT_EQ(readPath(folder.path() + "saved.pro"), 0);
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        EXPECT_EQ(SnapshotDifferences(read, StoreSnapshot::Take()), "");
        EXPECT_NE(g_WellVfpTables[0], nullptr);
        EXPECT_EQ(ComposeProjectText(), saved);
    }
}

// A reservoir hotter than 460 degrees Fahrenheit was saved as it stood and read back as degrees
// Rankine, 460 degrees cooler. It is saved in Rankine now and reads back as itself.
TEST_F(ProjectFaultTest, AHotReservoirReadsBackAtItsTemperature)
{
    // Given in Fahrenheit, or above 460 in Rankine: 941 is 481 degrees Fahrenheit.
    for (const char* given : {"200", "460", "460.1", "941", "1000.05", "200500"}) {
        SCOPED_TRACE(given);
        ASSERT_EQ(readText(CrLf(std::string("SOURCE Korvane\nRESNAME A\nPRSRES 3000\nOGIPMMCF 10\nYIELD 1\nTEMRES ")
                                + given + "\n")),
                  0);
        const float read = g_ReservoirBlock->temRes[0];
        const std::string saved = ComposeProjectText();
        ASSERT_EQ(readText(saved, 0, "saved.pro"), 0);
        EXPECT_NEAR(g_ReservoirBlock->temRes[0], read, 0.05);  // to the tenth the file holds
        EXPECT_EQ(ComposeProjectText(), saved);
    }
}

TEST_F(ProjectFaultTest, ReservoirTables)
{
    const std::string text =
        "SOURCE Korvane\nRESNAME A\nPRSRES 1\nTEMRES 520\nYIELD 1\n"
        "PCUMTAB\nP CUM\n 3000 0\n 2500 10\n 2600 5\n 2000 20\n"
        "RESNAME B\nPRSRES 2000\nYIELD 1\nPZCUMTAB\nPZ CUM P Z\n 3000 0 2500 0.8\n 2800 10 2300 0.8\n"
        " 2900 5 2400 0.8\n"
        "RESNAME C\nPRSRES 2000\nYIELD 1\nPCUMTAB\nP CUM\n 1900 10\n 1500 20\n";
    ASSERT_EQ(readText(CrLf(text)), 0);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->temRes[0], 60.0f);  // degrees Rankine given
    EXPECT_EQ(g_ReservoirBlock->tableRows[0], 2);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->prsRes[0], 3000.0f);  // the row at cumulative 0
    EXPECT_EQ(g_ReservoirBlock->model[0], ReservoirUsePCumTab);
    EXPECT_EQ(g_ReservoirBlock->tableRows[1], 2);
    EXPECT_EQ(g_ReservoirBlock->zFromTable[1], 1);
    EXPECT_EQ(g_ReservoirBlock->model[1], ReservoirUsePzCumTab);
    EXPECT_EQ(boxCount("Korvane Open Warning"), 1);
    EXPECT_TRUE(boxTextContains("initial pressure for reservoir ===> C <==="));
}

TEST_F(ProjectFaultTest, MultiplierWarningFollowsTheFileDate)
{
    const std::string body = "GRPLEVEL1\nGRPNAME C\nCOMPRESSOR\n"
                             "COMPDATA 1 2500 100 0.65 0.78 0.82 4 800 100 1200 0 10 100 2.0\n";
    ASSERT_EQ(readText(CrLf("SOURCE Korvane 1/1/1996\n" + body)), 0);
    EXPECT_EQ(boxCount(" WARNING !!! node C has a multiplier > 1 "), 1);
    ASSERT_EQ(readText(CrLf("SOURCE Korvane 1/1/2023\n" + body)), 0);
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(ProjectFaultTest, SplitterAndPlantFields)
{
    // Level 2 holds the sixth node that the split sends to (second outlets name nodes in use).
    ASSERT_EQ(
        readText(CrLf("SOURCE Korvane\nGRPLEVEL1\nGRPNAME S\nSPLITPRI 2 5 2 5 1 1 0 0 0.5 0.25\n"
                      "GRPNAME P\nNGLPLANT 1000 0 0 0 0 0 0 0\nPLANTEFFTAB\nR E\n 10 0.9\n 20 0.8\n 30 0.7\n 40 0.6\n"
                      "GRPLEVEL2\nGRPNAME A\nGRPNAME B\nGRPNAME C\nGRPNAME D\nGRPNAME E\nGRPNAME F\n")),
        0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_NodeBlocks[1]->secondOutletLevel[0], 2);
    EXPECT_EQ(g_NodeBlocks[1]->secondOutletNode[0], 5);
    EXPECT_EQ(g_NodeBlocks[1]->record[0]->splitter.mode3, 4);
    EXPECT_EQ(g_NodeBlocks[1]->record[1]->nglPlant.reserved2, 5);
}

TEST_F(ProjectFaultTest, BackgroundPathIsHeldAsTyped)
{
    ui.backgroundMapLoads = true;
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\nBKBITMAP C:\\\\maps\\\\field map.bmp\nEND\n")), 0);
    EXPECT_STREQ(g_ProjectHeader->backgroundBitmap, "C:\\maps\\field map.bmp");
    EXPECT_TRUE(ui.boxes().empty());
    const std::string text = ComposeProjectText();
    EXPECT_NE(text.find("BKBITMAP C:\\maps\\field map.bmp\r\n"), std::string::npos);
    folder.write("saved.pro", text);
    ASSERT_EQ(readPath(folder.path() + "saved.pro"), 0);
    EXPECT_STREQ(g_ProjectHeader->backgroundBitmap, "C:\\maps\\field map.bmp");  // no growth

    ui.backgroundMapLoads = false;
    ASSERT_EQ(readPath(folder.path() + "saved.pro"), 0);
    EXPECT_EQ(boxCount("Input Error"), 1);
    EXPECT_TRUE(boxTextContains("Background bitmap file failed to load"));
}

TEST_F(ProjectFaultTest, ProgressIsOptionalAndNeverStopsTheRead)
{
    ASSERT_EQ(readPath(ExamplePath("brackwater_field.pro")), 0);
    EXPECT_EQ(g_WellCount, 20);
    EXPECT_EQ(ui.callCountStartingWith("progressBegin"), 1);
    // The reader names what it reads at a human pace, not item by item: at least once.
    EXPECT_GE(ui.callCountStartingWith("progressText"), 1);
    EXPECT_EQ(ui.callCountStartingWith("progressEnd"), 1);
}

TEST_F(ProjectFaultTest, ReservoirEndWorkRunsWithoutANetwork)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\nRESNAME A\nPRSRES 3000\nOGIPMMCF 10\nYIELD 1\nTEMRES 0\nSPGGAS 0\n")), 0);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->temRes[0], 200.0f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->spgGas[0], 0.7f);
}

// The hydrate pressure decline drives a forecast's hydrate pressure: it is saved with the hydrate
// line and read back, and a reservoir without one keeps the eleven-value line.
TEST_F(ProjectFaultTest, HydratePressureDeclineIsSavedAndReadBack)
{
    const std::string hydrate = "HYDRATEDATA 1 8000 8100 9000 5 50 2000 30 1e+07 0.001 2e-05";
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + SmallReservoir("A", hydrate + " 2.5\n")
                            + SmallReservoir("B", hydrate + "\n"))),
              0);
    EXPECT_DOUBLE_EQ(g_ReservoirBlock->hydrate[0].pressureDecline, 2.5);
    EXPECT_DOUBLE_EQ(g_ReservoirBlock->hydrate[1].pressureDecline, 0.0);

    const std::string first = ComposeProjectText();
    EXPECT_NE(first.find("HYDRATEDATA\t1\t8000\t8100\t9000\t5\t50\t2000\t30\t1e+07\t0.001\t2e-05\t2.5\r\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("HYDRATEDATA\t1\t8000\t8100\t9000\t5\t50\t2000\t30\t1e+07\t0.001\t2e-05\r\n"),
              std::string::npos)
        << first;
    folder.write("saved.pro", first);
    ASSERT_EQ(readPath(folder.path() + "saved.pro"), 0);
    EXPECT_DOUBLE_EQ(g_ReservoirBlock->hydrate[0].pressureDecline, 2.5);
    EXPECT_EQ(ComposeProjectText(), first);
}

// Hydrate data the hydrate model cannot use is refused when read, with the other refused lines:
// the reservoir keeps the hydrate data it had (none here) and so its own pressure model, instead
// of silently following another pressure. A saturation of 0 holds no layer and is taken.
TEST_F(ProjectFaultTest, HydrateDataAtItsBoundsIsRefused)
{
    // saturation, top, contact, water contact, dip, thickness, width, porosity, area, time and
    // dissociation constants
    const struct {
        std::string hydrate;
        std::string more;  // lines after it
        std::string fault;
    } cases[] = {
        {"HYDRATEDATA 1 8000 8100 9000 5 50 0 30 1e+07 0.001 2e-05", "", "a formation width of 0"},
        {"HYDRATEDATA 1 8000 8100 9000 -5 50 2000 30 1e+07 0.001 2e-05", "", "a negative dip"},
        {"HYDRATEDATA 1 8000 8100 9000 5 -50 2000 30 1e+07 0.001 2e-05", "", "a negative net thickness"},
        {"HYDRATEDATA -1 8000 8100 9000 5 50 2000 30 1e+07 0.001 2e-05", "", "a negative hydrate saturation"},
        {"HYDRATEDATA 1 8000 8100 9000 5 50 2000 30 1e+07 0.001 -2e-05", "", "a negative dissociation constant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hydrate + " " + c.more);
        ui.clearRecord();
        ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + SmallReservoir("A", c.hydrate + "\n" + c.more))), 0);
        ASSERT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
        EXPECT_TRUE(boxTextContains("line 6: " + c.hydrate + " (hydrate data with " + c.fault + "; reservoir A keeps"))
            << boxesShown();
        EXPECT_EQ(g_ReservoirBlock->hydrateValue[0], 0.0f);
        EXPECT_EQ(g_ReservoirBlock->hydrate[0].formationWidth, 0.0f);
    }

    // A gas in place of 0 after the line is refused by its own range: the reservoir keeps the gas
    // it had, and the hydrate data is taken with it.
    {
        const std::string hydrate = "HYDRATEDATA 1 8000 8100 9000 5 50 2000 30 1e+07 0.001 2e-05";
        ui.clearRecord();
        ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + SmallReservoir("A", hydrate + "\nOGIPMMCF 0\n"))), 0);
        ASSERT_EQ(boxCount("Data Input Error"), 1) << boxesShown();
        EXPECT_TRUE(boxTextContains("line 7: OGIPMMCF 0 (OGIPMMCF 0 must be above 0")) << boxesShown();
        EXPECT_EQ(g_ReservoirBlock->ogipMmcf[0], 100.0f);
        EXPECT_EQ(g_ReservoirBlock->hydrate[0].formationWidth, 2000.0f);
    }

    // A usable line and one that holds no layer are taken without a word.
    for (const char* line : {"HYDRATEDATA 1 8000 8100 9000 5 50 2000 30 1e+07 0.001 2e-05",
                             "HYDRATEDATA 0 8000 8100 9000 5 50 0 30 1e+07 0.001 2e-05"}) {
        ui.clearRecord();
        ASSERT_EQ(readText(CrLf("SOURCE Korvane\n" + SmallReservoir("A", std::string(line) + "\n"))), 0);
        EXPECT_EQ(boxCount("Data Input Error"), 0) << line << boxesShown();
        EXPECT_EQ(g_ReservoirBlock->hydrate[0].topOfHydrate, 8000.0f) << line;
    }
}

}  // namespace
