// The writer: every example read, saved, read and saved again gives the same bytes, and the second
// read restores every field of the first; a save that fails keeps the old file; the writer's own
// rules on positions, gas in place and sections.
#include "model/composition/gas_composition.h"
#include "model/store/node_type_data.h"
#include "tests/model/files/project_file_fixture.h"
#include "tests/model/files/store_snapshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

using ProjectRoundTripTest = ProjectFileTest;

class ExampleRoundTrip : public ProjectFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExampleRoundTrip, SavesAreByteIdenticalAndReadWithoutAMessage)
{
    const std::string source = ExamplePath(GetParam());
    // The lift table of the realistic field sits beside it; the saved copies name it as it stands.
    std::filesystem::copy_file(ExamplePath("deep_well_lift.vfp"), folder.path() + "deep_well_lift.vfp");
    ASSERT_EQ(readPath(source), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    const StoreSnapshot firstRead = StoreSnapshot::Take();
    const std::string first = ComposeProjectText();
    EXPECT_EQ(first.compare(0, 26, "SOURCE Korvane 9/14/2023\r\n"), 0);
    EXPECT_EQ(first.find('\n'), first.find("\r\n") + 1);  // CR LF line ends

    folder.write("first.pro", first);
    ASSERT_EQ(readPath(folder.path() + "first.pro"), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(SnapshotDifferences(firstRead, StoreSnapshot::Take()), "");
    EXPECT_EQ(ComposeProjectText(), first);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRoundTrip, ::testing::Values("minimal.pro", "brackwater_field.pro"));

TEST(StoreSnapshot, FieldListsCoverTheirBlocks)
{
    EXPECT_EQ(CoverageGap("WellBlock", WellBlockFields(), sizeof(WellBlock), alignof(WellBlock)), "");
    EXPECT_EQ(CoverageGap("ReservoirBlock", ReservoirBlockFields(), sizeof(ReservoirBlock), alignof(ReservoirBlock)),
              "");
    EXPECT_EQ(CoverageGap("NodeBlock", NodeBlockFields(), sizeof(NodeBlock), alignof(NodeBlock)), "");
    EXPECT_EQ(CoverageGap("ProjectHeader", ProjectHeaderFields(), sizeof(ProjectHeader), alignof(ProjectHeader)), "");
    EXPECT_EQ(CoverageGap("DevelopQueue", DevelopQueueFields(), sizeof(DevelopQueue), alignof(DevelopQueue)), "");
}

// The comparison sees a field the save left out, and passes over the engine's work fields.
TEST_F(ProjectRoundTripTest, SnapshotComparisonFindsALostField)
{
    ASSERT_EQ(readPath(ExamplePath("brackwater_field.pro")), 0);
    const StoreSnapshot read = StoreSnapshot::Take();
    g_WellBlock->gasRate[3] = 12.5f;                               // a solve's result
    g_NodeBlocks[2]->record[0]->compressor.maxHorsepower += 1.0f;  // an equipment value
    g_ReservoirBlock->tablePz[1][2] = -1.0f;                       // a table cell
    const std::string differences = SnapshotDifferences(read, StoreSnapshot::Take());
    EXPECT_EQ(differences.find("gasRate"), std::string::npos) << differences;
    EXPECT_NE(differences.find("level 2 node 0 record (kind 1) word 10"), std::string::npos) << differences;
    EXPECT_NE(differences.find("ReservoirBlock.tablePz slot 1"), std::string::npos) << differences;
}

TEST_F(ProjectRoundTripTest, RealisticFieldHoldsWhatItDescribes)
{
    ASSERT_EQ(readPath(ExamplePath("brackwater_field.pro")), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_WellCount, 20);
    EXPECT_EQ(g_ReservoirCount, 6);
    EXPECT_EQ(g_LevelCount, 4);
    EXPECT_EQ(g_AutoDevelop, 1);
    EXPECT_EQ(g_DevelopQueue.entryCount, 2);
    EXPECT_EQ(g_DemandCurve.rowCount, 4);
    // The lift-table well has its table; the two-reservoir well both connections.
    EXPECT_NE(g_WellVfpTables[18], nullptr);
    EXPECT_EQ(g_WellBlock->completion[2].zone[0], 0);
    EXPECT_EQ(g_WellBlock->completion[2].zone[1], 1);
    // Equipment records of every kind the network uses.
    EXPECT_EQ(g_NodeBlocks[2]->recordKind[0], NodeCompressor);
    EXPECT_EQ(g_NodeBlocks[2]->recordKind[1], NodeLineLoop);
    EXPECT_EQ(g_NodeBlocks[2]->recordKind[2], NodeCo2Removal);
    EXPECT_EQ(g_NodeBlocks[3]->recordKind[0], NodeNglPlant);
    EXPECT_EQ(g_NodeBlocks[3]->recordKind[1], NodeDpControl);
    EXPECT_EQ(g_NodeBlocks[3]->recordKind[2], NodePipeline);
    EXPECT_EQ(g_NodeBlocks[3]->recordKind[3], NodePipeline);
    EXPECT_EQ(g_NodeBlocks[1]->recordKind[5], NodeJumper);
    // The line loop's two lines (the level-3 pipelines) reconverge at the sales point.
    EXPECT_EQ(g_NodeBlocks[2]->record[1]->lineLoop.branchCount, 2);
    EXPECT_EQ(g_NodeBlocks[3]->record[0]->nglPlant.reserved2, 4);  // row 0 and three rows
    EXPECT_EQ(g_NodeBlocks[1]->record[5]->jumper.farNode, 4);      // written from 1
}

TEST_F(ProjectRoundTripTest, SaveWritesTheFileAndSetsTheSavedFlag)
{
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    g_ProjectPath = folder.path() + "saved.pro";
    g_ProjectSaved = 0;
    EXPECT_EQ(SaveData(0), 1);
    EXPECT_EQ(g_ProjectSaved, 1);
    EXPECT_EQ(folder.read("saved.pro"), ComposeProjectText());
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(ProjectRoundTripTest, FailedSaveKeepsTheOldFileAndReportsFailure)
{
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    folder.write("old.pro", "the old file\r\n");
    std::filesystem::create_directory(folder.path() + "folder.pro");
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {
        {folder.path() + "folder.pro", "the path is a folder"},
        {folder.path() + "missing/x.pro", "the folder does not exist"},
    };
    for (const Case& c : cases) {
        ui.clearRecord();
        g_ProjectPath = c.path;
        g_ProjectSaved = 0;
        EXPECT_EQ(SaveData(1), 0) << c.why;
        EXPECT_EQ(g_ProjectSaved, 0) << c.why;
        EXPECT_EQ(boxCount("SaveData Error"), 1) << c.why;
    }
    EXPECT_EQ(folder.read("old.pro"), "the old file\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "folder.pro"));
}

TEST_F(ProjectRoundTripTest, SaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    folder.write("old.pro", "the old file\r\n");
    ::chmod(folder.path().c_str(), 0555);
    g_ProjectPath = folder.path() + "old.pro";
    g_ProjectSaved = 0;
    EXPECT_EQ(SaveData(1), 0);
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(g_ProjectSaved, 0);
    EXPECT_EQ(folder.read("old.pro"), "the old file\r\n");
}

TEST_F(ProjectRoundTripTest, SteppedProjectAsksBeforeSaving)
{
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    g_ProjectPath = folder.path() + "stepped.pro";
    g_CurrentTime = 30.0f;
    ui.queueAnswer(AnswerCancel);
    EXPECT_EQ(SaveData(0), 0);
    EXPECT_EQ(boxCount(kSteppedSaveCaption), 1);
    EXPECT_FALSE(folder.exists("stepped.pro"));
    EXPECT_EQ(SaveData(1), 1);  // no question
    EXPECT_EQ(boxCount(kSteppedSaveCaption), 1);
    EXPECT_TRUE(folder.exists("stepped.pro"));
}

TEST_F(ProjectRoundTripTest, WriterRules)
{
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    g_WellBlock->x[0] = 0.0f;
    g_WellBlock->y[0] = 0.5f;
    g_ReservoirBlock->rgipMmcf[0] = 100.0f;
    g_ReservoirBlock->prsAbandon[0] = 0.0f;
    g_ReservoirBlock->ogipMmcf[0] = 0.0f;
    const std::string text = ComposeProjectText();
    EXPECT_NE(text.find("WELLXYLOC     \t    0.000100\t    0.500000\r\n"), std::string::npos);
    EXPECT_FLOAT_EQ(g_WellBlock->x[0], 0.0001f);
    EXPECT_NE(text.find("OGIPMMCF    \t   100.000\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Comment Misc General Info Section"), std::string::npos);  // no development
    EXPECT_EQ(text.find("DEMANDTAB"), std::string::npos);
    EXPECT_EQ(text.find("GRPLEVEL3"), std::string::npos);          // levels not in use are skipped
    EXPECT_NE(text.find("LINKTO     \t\r\n"), std::string::npos);  // the last node has no downstream node
}

TEST_F(ProjectRoundTripTest, UnlinkedWellIsWrittenAndReadAsNone)
{
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    g_WellBlock->flowToLevel[0] = 0;
    g_WellBlock->flowToNode[0] = 0;
    folder.write("unlinked.pro", ComposeProjectText());
    ASSERT_EQ(readPath(folder.path() + "unlinked.pro"), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 0);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 0);
}

// Reading a GASHCCOMP line turns composition tracking on, so the lines are written only for a
// reservoir with a composition, or on every reservoir when a project tracks compositions given
// all as zeros; each project reads back as it was and saves to the same text.
TEST_F(ProjectRoundTripTest, CompositionLinesOnlyWhereTheProjectHasCompositions)
{
    const std::string r1 = SmallReservoir("R1");
    const std::string r2 = WithLines(SmallReservoir("R2"), {"PRSRES 2000"});
    const std::string composition = "GASHCCOMP 0.9 0.05 0.02 0.01 0.01 0 0 0 0 0\nGASIMPCOMP 0.01 0.02 0.03 0 0 0 0\n";
    const std::string zeros = "GASHCCOMP 0 0 0 0 0 0 0 0 0 0\nGASIMPCOMP 0 0 0 0 0 0 0\n";
    struct Case {
        std::string reservoirs;
        int tracking;       // g_CompositionsOn after reading
        std::size_t lines;  // GASHCCOMP lines written
        const char* why;
    } cases[] = {
        {r1 + r2, 0, 0, "no compositions: no lines, no tracking"},
        {r1 + r2 + composition, 1, 1, "R2's composition alone"},
        {r1 + zeros + r2 + zeros, 1, 2, "compositions given as zeros keep their lines and the tracking"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(readText(CrLf("SOURCE Korvane 1/1/2024\n" + c.reservoirs)), 0);
        EXPECT_EQ(g_CompositionsOn, c.tracking);
        const std::string first = ComposeProjectText();
        std::size_t lines = 0;
        for (std::size_t at = first.find("GASHCCOMP"); at != std::string::npos; at = first.find("GASHCCOMP", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(first.find("GASIMPCOMP") == std::string::npos, c.lines == 0);
        ASSERT_EQ(readText(first, 0, "saved.pro"), 0);
        EXPECT_EQ(g_CompositionsOn, c.tracking);
        const StoreSnapshot saved = StoreSnapshot::Take();
        ASSERT_EQ(ComposeProjectText(), first);
        ASSERT_EQ(readText(first, 0, "saved.pro"), 0);
        EXPECT_EQ(SnapshotDifferences(saved, StoreSnapshot::Take()), "");
    }
}

// A well on no reservoir keeps none: it is written with an ASGNRES line that names none, so it is
// neither put on the first reservoir nor dropped as incomplete.
TEST_F(ProjectRoundTripTest, WellOnNoReservoirIsReadBackOnNone)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane 1/1/2024\n"
                            "WELLNAME CURVES\nASGNRES R1\nPSEP 500\nDELIVERTAB\nPRSWELLDLV RTEG\n 3000 5\n 600 0\n"
                            "USEDELIVDATA\n"
                            + CnWell("CN", "ASGNRES R1\n") + CnWell("LAST", "ASGNRES R1\n") + SmallReservoir("R1"))),
              0);
    ASSERT_EQ(g_WellCount, 3);
    for (int w : {0, 1})
        std::fill(std::begin(g_WellBlock->completion[w].zone), std::end(g_WellBlock->completion[w].zone), -1);
    const std::string first = ComposeProjectText();
    EXPECT_NE(first.find("WELLNAME\t     CURVES    \r\nASGNRES\r\n"), std::string::npos);
    EXPECT_NE(first.find("WELLNAME\t     LAST      \r\nASGNRES R1\r\n"), std::string::npos);

    ASSERT_EQ(readText(first, 0, "saved.pro"), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    ASSERT_EQ(g_WellCount, 3);
    for (int w : {0, 1}) {
        EXPECT_EQ(g_WellBlock->completion[w].zone[0], -1) << "well " << w;
        EXPECT_EQ(g_WellBlock->firstReservoir[w], kNoReservoir) << "well " << w;
    }
    EXPECT_EQ(g_WellBlock->completion[2].zone[0], 0);
    EXPECT_EQ(ComposeProjectText(), first);
}

// An NGL plant keeps its efficiency table's row count: a plant without a table has none (the
// table's header alone would read back as row 0), one with rows keeps row 0 and its rows.
TEST_F(ProjectRoundTripTest, PlantEfficiencyTableKeepsItsRowCount)
{
    struct Case {
        const char* table;
        int rows;  // row count after each read, row 0 included
        const char* why;
    } cases[] = {
        {"", 0, "no table"},
        {"PLANTEFFTAB\nRATE EFF\n", 1, "a header alone: row 0"},
        {"PLANTEFFTAB\nRATE EFF\n 10 0.9\n 20 0.8\n", 3, "row 0 and two rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(readText(CrLf(std::string("SOURCE Korvane 1/1/2024\nGRPLEVEL1\nGRPNAME PLANT\n"
                                            "NGLPLANT 1000 0.5 0 0 0 0 0 0\n")
                                + c.table)),
                  0);
        ASSERT_EQ(g_NodeBlocks[1]->recordKind[0], NodeNglPlant);
        EXPECT_EQ(g_NodeBlocks[1]->record[0]->nglPlant.reserved2, c.rows);
        const StoreSnapshot read = StoreSnapshot::Take();
        const std::string first = ComposeProjectText();
        ASSERT_EQ(readText(first, 0, "saved.pro"), 0);
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        EXPECT_EQ(g_NodeBlocks[1]->record[0]->nglPlant.reserved2, c.rows);
        EXPECT_EQ(SnapshotDifferences(read, StoreSnapshot::Take()), "");
        EXPECT_EQ(ComposeProjectText(), first);
    }
}

// The entries drilled already are on line in the wells written above them; the file keeps only
// the entries still to drill, and the development section stays while none remains.
// Once the run has stepped, the save is its state: the entries drilled are gone from the queue
// (their wells are on line). At the run's start the entries the opening drilled are written with
// the rest, as opening the save drills them again.
TEST_F(ProjectRoundTripTest, DrillingOrderHoldsOnlyTheEntriesNotDrilled)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane 1/1/2024\nGRPLEVEL1\nGRPNAME SALES\nINITPRSOUT 100\nAUTODRILL SALES\n"
                            "DRILLINGORDER A1 A2\nDRILLINGORDER B1\nDRILLINGORDER C1\n"
                            "DEMANDTAB\nELAPSEDYEARS\tGASDEMANDMMSCFPD\n 0 10\n")),
              0);
    ASSERT_EQ(g_DevelopQueue.entryCount, 3);
    struct Case {
        float time;
        int nextEntry;
        const char* written;
    } cases[] = {
        {30.0f, 0, "DRILLINGORDER A1 A2\r\nDRILLINGORDER B1\r\nDRILLINGORDER C1\r\n\r\nDEMANDTAB"},
        {30.0f, 2, "AUTODRILL SALES\r\nDRILLINGORDER C1\r\n\r\nDEMANDTAB"},
        {30.0f, 3, "AUTODRILL SALES\r\n\r\nDEMANDTAB"},
        {0.0f, 2, "AUTODRILL SALES\r\nDRILLINGORDER A1 A2\r\nDRILLINGORDER B1\r\nDRILLINGORDER C1\r\n\r\nDEMANDTAB"},
    };
    for (const Case& c : cases) {
        g_CurrentTime = c.time;
        g_DevelopQueue.nextEntry = c.nextEntry;
        EXPECT_NE(ComposeProjectText().find(c.written), std::string::npos) << c.time << " " << c.nextEntry;
    }
    g_CurrentTime = 0.0f;
}

}  // namespace

namespace {

// A composition keeps the digits its dialog shows (percentages to four decimals, fractions to
// six) through a save and a read, and the examples' compositions add to 100 % within what their
// four-decimal fractions can hold, so their dialogs' OK asks nothing.
TEST_F(ProjectRoundTripTest, CompositionKeepsTheDigitsItsDialogShows)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane 1/1/2024\n"
                            + SmallReservoir("R1",
                                             "GASHCCOMP 0.890891 0.050000 0.020000 0.010000 0.010000 0 0 0 0 0\n"
                                             "GASIMPCOMP 0.009109 0.005 0.005 0 0 0 0\n"))),
              0);
    ASSERT_EQ(readText(ComposeProjectText(), 0, "saved.pro"), 0);
    const float* c = g_ReservoirBlock->composition[0].component;
    EXPECT_FLOAT_EQ(c[ComponentC1], 0.890891f);  // shown as 89.0891 %; four decimals made it 89.09
    EXPECT_FLOAT_EQ(c[ComponentN2], 0.009109f);
}

TEST_F(ProjectRoundTripTest, ExampleCompositionsAddToOneHundredPercent)
{
    for (const char* name : {"brackwater_field.pro", "minimal.pro"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(readPath(ExamplePath(name)), 0);
        for (int r = 0; r < g_ReservoirCount; ++r) {
            if (!g_CompositionsOn)
                break;
            float x[kGasComponents];
            std::copy_n(g_ReservoirBlock->composition[r].component, kGasComponents, x);
            ui.clearRecord();
            EXPECT_TRUE(NormaliseComposition(x));
            EXPECT_TRUE(ui.boxes().empty()) << "reservoir " << g_ReservoirBlock->name[r];
        }
    }
}

}  // namespace

namespace {

// Values whose dialogs show more digits than the file once kept read back as the user saw them
// after OK: a dew-point plant's C4 to split, a constant yield, the water-influx volume rows; and
// the water-influx constants of a reservoir without a depth table yet are saved at all.
TEST_F(ProjectRoundTripTest, ValuesKeepTheDigitsTheirDialogsShow)
{
    ASSERT_EQ(readPath(TestDataPath("projects/deletion_network.pro")), 0);
    ASSERT_GE(g_ReservoirCount, 2);
    DewPointData* dewPoint = nullptr;
    for (int level = 1; level <= g_LevelCount && !dewPoint; ++level)
        for (int n = 0; n < g_NodeCounts[level]; ++n)
            if (g_NodeBlocks[level]->nodeType[n] == NodeDpControl && g_NodeBlocks[level]->record[n])
                dewPoint = &g_NodeBlocks[level]->record[n]->dewPoint;
    ASSERT_NE(dewPoint, nullptr);
    dewPoint->c4ToSplit = 1.1f;
    ReservoirBlock& b = *g_ReservoirBlock;
    b.yieldMode[0] = 1;
    b.yieldRows[0] = 1;
    b.yieldPressure[0][0] = -1.0f;
    b.yieldValue[0][0] = 13.75f;
    WaterInfluxRecord& constantsOnly = b.waterInflux[0];
    constantsOnly.rowCount = 0;
    constantsOnly.trappedGas = 20.0f;
    constantsOnly.sweepEff = 80.0f;
    constantsOnly.standoff = 25.0f;
    constantsOnly.wtrCmpr = 3e-6f;
    constantsOnly.rockCmpr = 4e-6f;
    WaterInfluxRecord& table = b.waterInflux[1];
    table.rowCount = 2;
    table.depth[0] = 5000.0f;
    table.volume[0] = 0.07f;
    table.depth[1] = 5100.0f;
    table.volume[1] = 99.93f;

    ASSERT_EQ(readText(ComposeProjectText(), 0, "saved.pro"), 0);
    const DewPointData* readBack = nullptr;
    for (int level = 1; level <= g_LevelCount && !readBack; ++level)
        for (int n = 0; n < g_NodeCounts[level]; ++n)
            if (g_NodeBlocks[level]->nodeType[n] == NodeDpControl && g_NodeBlocks[level]->record[n])
                readBack = &g_NodeBlocks[level]->record[n]->dewPoint;
    ASSERT_NE(readBack, nullptr);
    EXPECT_FLOAT_EQ(readBack->c4ToSplit, 1.1f);
    EXPECT_FLOAT_EQ(b.yieldValue[0][0], 13.75f);
    EXPECT_FLOAT_EQ(b.waterInflux[0].trappedGas, 20.0f);
    EXPECT_FLOAT_EQ(b.waterInflux[0].sweepEff, 80.0f);
    EXPECT_FLOAT_EQ(b.waterInflux[0].standoff, 25.0f);
    EXPECT_FLOAT_EQ(b.waterInflux[0].wtrCmpr, 3e-6f);
    EXPECT_FLOAT_EQ(b.waterInflux[0].rockCmpr, 4e-6f);
    ASSERT_EQ(b.waterInflux[1].rowCount, 2);
    EXPECT_FLOAT_EQ(b.waterInflux[1].volume[0], 0.07f);
    EXPECT_FLOAT_EQ(b.waterInflux[1].volume[1], 99.93f);
}

}  // namespace
