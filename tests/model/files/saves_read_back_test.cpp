// A save reads back as the project saved: what one read makes of a file is what the next read
// makes of its save, and the second save is the first's text. Each case is a small file of a kind
// the round-trip fuzzing found reading back as another project.
#include "engine/depletion/reservoir_pressures.h"
#include "engine/forecast/engine_store_hooks.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "engine/tables/table_sorting.h"
#include "model/store/node_curves.h"
#include "model/store/node_type_data.h"
#include "model/store/reservoir_block.h"
#include "model/store/store_hooks.h"
#include "tests/model/files/project_file_fixture.h"

#include <filesystem>
#include <vector>

namespace {

const std::string kHead = "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n";

// A well that ASGNRES R1 makes complete with a C and N model.
const std::string kCompleteWell = CnWell("B", "ASGNRES R1\n");

class SavesReadBack : public ProjectFileTest {
protected:
    struct Result {
        bool read = false;
        std::string boxes;  // of the first read, as "caption: text" lines
        std::string saved;
    };
    // Reads `text`, saves it, and reads the save: the second save is the first's text.
    Result readBack(const std::string& text)
    {
        Result result;
        result.read = readText(CrLf(text)) == 0;
        result.boxes = boxesShown();
        result.saved = ComposeProjectText();
        EXPECT_EQ(readText(result.saved, 0, "saved.pro"), 0);
        EXPECT_EQ(ComposeProjectText(), result.saved);
        return result;
    }
};

// A well ends where its lines end, at the next WELLNAME, RESNAME or GRPNAME or the file's end, and
// is checked there with its own lines: a well without its data is refused whichever well it is,
// on the first read as on every one after it.
TEST_F(SavesReadBack, AWellIsCheckedWhereItsLinesEnd)
{
    struct Case {
        const char* what;
        std::string text;
        const char* refused;  // the WELLNAME line the box names
    } cases[] = {
        {"the last well before a reservoir",
         kHead + kCompleteWell + "WELLNAME A\nASGNRES R1\nUSEDELIVDATA\n" + kReservoirR1 + kGatherN1 + kDeliveryN2
             + "END\n",
         "WELLNAME A ("},
        {"the last well before a node",
         kHead + kReservoirR1 + kCompleteWell + "WELLNAME A\nASGNRES R1\n" + kGatherN1 + kDeliveryN2 + "END\n",
         "WELLNAME A ("},
        {"the last well of the file", kHead + kReservoirR1 + kCompleteWell + "WELLNAME A\nASGNRES R1\n",
         "WELLNAME A ("},
        {"a C and n well made a curve well without curves by a later model keyword",
         kHead + kCompleteWell + "WELLNAME A\nASGNRES R1\nUSECNDATA\nCFACTOR 0.01\nNFACTOR 0.8\nUSEDELIVDATA\n"
             + kReservoirR1 + kGatherN1 + kDeliveryN2 + "END\n",
         "WELLNAME A ("},
        {"a rate-time well whose table has no rows",
         kHead + kCompleteWell + "WELLNAME A\nASGNRES R1\nUSESTREAMDATA\nRATETIMETAB\nTIME_MONTHS RTEG_MMPD\n"
             + kReservoirR1 + kGatherN1 + kDeliveryN2 + "END\n",
         "WELLNAME A ("},
        {"a lift-table well whose model a later model keyword replaces",
         kHead + kCompleteWell + "WELLNAME A\nASGNRES R1\nUSEIPR&VFPFILE\nlift.vfp\nUSEDELIVDATA\n" + kReservoirR1
             + kGatherN1 + kDeliveryN2 + "END\n",
         "WELLNAME A ("},
    };
    std::filesystem::copy_file(ExamplePath("deep_well_lift.vfp"), folder.path() + "lift.vfp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result back = readBack(c.text);
        ASSERT_TRUE(back.read);
        EXPECT_NE(back.boxes.find("Incomplete Well Data: "), std::string::npos) << back.boxes;
        EXPECT_NE(back.boxes.find(c.refused), std::string::npos) << back.boxes;
        EXPECT_EQ(g_WellCount, 1);
        EXPECT_STREQ(g_WellBlock->name[0], "B");
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();  // the save reads without a word
    }
}

// A node's performance curve whose first row is its no-flow point keeps that one point; an NGL
// plant's residue heating value below 1 keeps its decimals.
TEST_F(SavesReadBack, CurvesAndPlantValuesReadBackAsSaved)
{
    const Result curve =
        readBack(kHead + kCompleteWell + kReservoirR1
                 + "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\nGATHER\nINITPRSOUT 500\nPRSOUT 500\n"
                   "PERFORMANCETAB\nINLETPRS RTEG\n 500.0 0.0\n 600.0 10.0\n 700.0 20.0\n"
                 + kDeliveryN2 + "END\n");
    EXPECT_TRUE(curve.boxes.empty()) << curve.boxes;
    EXPECT_EQ(g_NodeCurveMain[1]->pointCount[0][0], 3);

    // Rates that the file prints alike, sorted by the engine's sort, which parts ties by a nudge
    // finer than the file prints: the save holds the points the next read makes of it.
    StoreHooks hooks = CurrentStoreHooks();
    hooks.sortPointsDescending = SortPointsDescending;
    const StoreHooks previous = SetStoreHooks(hooks);
    const Result ties = readBack(kHead + kCompleteWell + kReservoirR1
                                 + "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\nGATHER\nINITPRSOUT 500\n"
                                   "PRSOUT 500\nPERFORMANCETAB\nINLETPRS RTEG\n 1540.1 56.0001\n 1500.0 56.0004\n"
                                   " 1500.0 56.0002\n 700.0 20.0\n"
                                 + kDeliveryN2 + "END\n");
    SetStoreHooks(previous);
    EXPECT_TRUE(ties.boxes.empty()) << ties.boxes;
    EXPECT_EQ(g_NodeCurveMain[1]->pointCount[0][0], 5);

    const Result plant =
        readBack(kHead + kCompleteWell + kReservoirR1
                 + "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\nNGLPLANT 0.59 0.5 0.1 0.2 0.3 0.4 0 0\n"
                   "INITPRSOUT 500\n"
                 + kDeliveryN2 + "END\n");
    EXPECT_TRUE(plant.boxes.empty()) << plant.boxes;
    EXPECT_NE(plant.saved.find("NGLPLANT\t     0.590\t"), std::string::npos) << plant.saved;
    ASSERT_NE(g_NodeBlocks[1]->record[0], nullptr);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->record[0]->nglPlant.residueBtu, 0.59f);
}

// A reservoir without a name is refused with its lines: no well could be put on it by name, and a
// well that the read puts on the first reservoir would be saved naming none.
TEST_F(SavesReadBack, AReservoirWithoutANameIsRefused)
{
    const Result back = readBack(kHead + CnWell("B") + "RESNAME\nPRSRES 2000\nOGIPMMCF 5000\nYIELD 1\n" + kReservoirR1
                                 + kGatherN1 + kDeliveryN2 + "END\n");
    ASSERT_TRUE(back.read);
    EXPECT_NE(back.boxes.find("a reservoir without a name"), std::string::npos) << back.boxes;
    EXPECT_NE(back.boxes.find("line 7: RESNAME"), std::string::npos) << back.boxes;
    ASSERT_EQ(g_ReservoirCount, 1);
    EXPECT_STREQ(g_ReservoirBlock->name[0], "R1");
    EXPECT_FLOAT_EQ(g_ReservoirBlock->prsRes[0], 3000.0f);
    EXPECT_EQ(g_WellBlock->completion[0].zone[0], 0);
}

// A node placed nearer the diagram's edge than the least place written is saved at that place,
// where the next read and save keep it.
TEST_F(SavesReadBack, ANodeNearTheDiagramEdgeReadsBackAsSaved)
{
    const Result back = readBack(kHead + kCompleteWell + kReservoirR1
                                 + "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\nNODEXYLOC 1e-7 0.6\nGATHER\n"
                                 + kDeliveryN2 + "END\n");
    EXPECT_NE(back.saved.find("NODEXYLOC \t    0.000010\t    0.600000"), std::string::npos) << back.saved;
}

// The points of a node's curve as the engine's sort leaves them, on the first read as on the next:
// tied rates apart in the file, a point given twice apart, and a full curve that a point given
// twice made one point short of room for its point of no flow.
TEST_F(SavesReadBack, CurvePointsApartInTheFileReadBackAsSaved)
{
    const std::string fullCurve = [] {
        std::string rows;
        for (int point = 0; point < kMaxCurvePoints; ++point)
            rows += " " + std::to_string(1500 - 50 * point) + " " + std::to_string(point + 1) + "\n";
        return rows;
    }();
    struct Case {
        const char* what;
        std::string rows;
        int points;  // kept by the first read
    } cases[] = {
        {"tied rates apart", " 1500 5\n 600 10\n 1200 6\n 500 10\n 400 11\n", 6},
        {"a point given twice apart", " 1500 1\n 500 11\n 1400 2\n 500 11\n", 4},
        {"a full curve with a point given twice", " 1000 11\n" + fullCurve, kMaxCurvePoints},
    };
    StoreHooks hooks = CurrentStoreHooks();
    hooks.sortPointsDescending = SortPointsDescending;
    const StoreHooks previous = SetStoreHooks(hooks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result back = readBack(kHead + kCompleteWell + kReservoirR1 + kGatherN1
                                     + "PRSOUT 100\nPERFORMANCETAB\nINLETPRS RTEG\n" + c.rows + kDeliveryN2 + "END\n");
        EXPECT_EQ(g_NodeCurveMain[1]->pointCount[0][0], c.points) << back.saved;
    }
    SetStoreHooks(previous);
}

// A node's curves are ordered by their outlet pressure on the first read as on the next, whatever
// line ends the node: the next level's GRPLEVEL, or a GRPLEVEL1 after the network's first levels
// (which the reader moves on to the next level).
TEST_F(SavesReadBack, NodeCurvesReadBackInTheirOrder)
{
    const std::string curvesOutOfOrder = "GRPLEVEL2\nGRPNAME N2\nRTEMAXGRP 100\nLINKTO N3\nGATHER\nINITPRSOUT 400\n"
                                         "PRSOUT 300\nPERFORMANCETAB\nINLETPRS RTEG\n 1500 20\n 800 10\n"
                                         "PRSOUT 200\nPERFORMANCETAB\nINLETPRS RTEG\n 1400 20\n 700 10\n";
    const std::string delivery = "GRPNAME N3\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 150\n";
    const struct Case {
        const char* what;
        std::string nextLevel;
    } cases[] = {
        {"the next level's line", "GRPLEVEL3\n"},
        {"a first level's line after the second", "GRPLEVEL1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            kHead + kCompleteWell + kReservoirR1 + kGatherN1 + curvesOutOfOrder + c.nextLevel + delivery + "END\n";
        ASSERT_EQ(readText(CrLf(text)), 0);
        const NodeCurves curves = NodeCurvesOf(2, 0);
        ASSERT_EQ(curves.count, 2);
        EXPECT_EQ(curves.key[0], 200.0f);
        EXPECT_EQ(curves.key[1], 300.0f);
        readBack(text);
    }
}

// A node holds the record its type's line gives, and no other, on the first read as on the next:
// a line of another kind that took the record (a liquids table after a JUMPER), or a type line
// after a record's line (TRANSFER after JUMPER), is settled the same on every read. A compressor
// whose only curve line gave no point takes its machine's table on the first read as on the next.
TEST_F(SavesReadBack, ANodeKeepsTheRecordOfItsType)
{
    InstallEngineStoreHooks();  // the equipment tables a compressor or a line takes
    const std::string jumper = "JUMPER 1 2 1 6.065 15000 0 0.0006 90 0.65 400 50 900 0 2 20 1 0\n";
    struct Case {
        const char* what;
        std::string node;  // N1's lines after its LINKTO
        int type;
        int recordKind;
        bool curves;  // the node holds performance curves
    } cases[] = {
        {"a jumper whose record a liquids table took", jumper + "PLANTEFFTAB\nRATE EFF\n 50.0 0.85\n", NodeJumper,
         NodeJumper, true},
        {"a jumper made a transfer", jumper + "TRANSFER\n", NodeTransfer, 0, false},
        {"an NGL plant whose record dew-point data took",
         "NGLPLANT 1000 0.5 0.1 0 0 0 0 0\nDEWDATA 1 1 0 0 1 10 1150 20 1000 0 1000 0 0\n", NodeNglPlant, NodeNglPlant,
         false},
        {"a compressor whose only curve gave no point",
         "COMPRESSOR\nCOMPDATA 1 2500 100.0 0.65 0.78 0.82 4.0 800.0 100.0 1200.0 0.0 10.0 100.0 1.0\nPRSOUT 900\n",
         NodeCompressor, NodeCompressor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result back =
            readBack(kHead + kCompleteWell + kReservoirR1 + "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\n" + c.node
                     + "INITPRSOUT 500\n" + kDeliveryN2 + "END\n");
        ASSERT_TRUE(back.read);
        EXPECT_EQ(g_NodeBlocks[1]->nodeType[0], c.type);
        EXPECT_EQ(g_NodeBlocks[1]->recordKind[0], c.recordKind);
        EXPECT_EQ(g_NodeBlocks[1]->record[0] != nullptr, c.recordKind != 0);
        const NodeCurves curves = NodeCurvesOf(1, 0);
        EXPECT_EQ(curves.count > 0 && curves.points[0] > 0, c.curves) << back.saved;
        EXPECT_EQ(g_JumperCount, c.type == NodeJumper ? 1 : 0);
    }
}

// A reservoir's table model stands on its table: a USEPCUMTAB or USEPZCUMTAB without the table is
// refused (the reservoir keeps its gas in place on the model it had), and a PRSRES after a PCUMTAB
// whose first row is at no gas produced is refused, the table's pressure standing, as it does when
// the PRSRES comes first.
TEST_F(SavesReadBack, AReservoirTableModelStandsOnItsTable)
{
    InstallEngineStoreHooks();  // the reservoir's depletion tables
    const std::string table = "PCUMTAB\nPRESSURE CUMGAS\n 3500.0 0.0\n 2000.0 60.0\n 500.0 90.0\n";
    struct Case {
        const char* what;
        std::string reservoir;
        const char* refused;  // the line the box names; nullptr: none
        int model;
        float pressure;
        float gasInPlace;
    } cases[] = {
        {"a bare USEPCUMTAB", "PRSRES 3000\nOGIPMMCF 100\nYIELD 1\nUSEPCUMTAB\n", "USEPCUMTAB (reservoir R1)",
         ReservoirOgipOnly, 3000.0f, 100.0f},
        {"a bare USEPZCUMTAB", "PRSRES 3000\nOGIPMMCF 100\nYIELD 1\nUSEPZCUMTAB\n", "USEPZCUMTAB (reservoir R1)",
         ReservoirOgipOnly, 3000.0f, 100.0f},
        {"a PRSRES after the table", table + "PRSRES 3000\nOGIPMMCF 100\nYIELD 1\nUSEPCUMTAB\n", "PRSRES 3000",
         ReservoirUsePCumTab, 3500.0f, 100.0f},
        {"a PRSRES before the table", "PRSRES 3000\n" + table + "OGIPMMCF 100\nYIELD 1\nUSEPCUMTAB\n", nullptr,
         ReservoirUsePCumTab, 3500.0f, 100.0f},
        {"gas in place below the table's", "PRSRES 3500\n" + table + "OGIPMMCF 70\nYIELD 1\nUSEPCUMTAB\n", nullptr,
         ReservoirUsePCumTab, 3500.0f, 90.0f},
        {"a row whose pressure rises as gas is produced",
         "PRSRES 3500\nPCUMTAB\nPRESSURE CUMGAS\n 3500.0 0.0\n 2000.0 60.0\n 2500.0 70.0\n 500.0 90.0\nOGIPMMCF "
         "100\nYIELD 1\nUSEPCUMTAB\n",
         " 2500.0 70.0 (reservoir R1)", ReservoirUsePCumTab, 3500.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result back =
            readBack(kHead + kCompleteWell + "RESNAME R1\n" + c.reservoir + kGatherN1 + kDeliveryN2 + "END\n");
        if (c.model == ReservoirUsePCumTab) {
            EXPECT_EQ(g_ReservoirBlock->tableRows[0], 3);
        }
        ASSERT_TRUE(back.read);
        EXPECT_EQ(back.boxes.find("Data Input Error: ") != std::string::npos, c.refused != nullptr) << back.boxes;
        if (c.refused) {
            EXPECT_NE(back.boxes.find(c.refused), std::string::npos) << back.boxes;
        }
        EXPECT_EQ(g_ReservoirBlock->model[0], c.model);
        EXPECT_EQ(g_ReservoirBlock->prsRes[0], c.pressure);
        EXPECT_EQ(g_ReservoirBlock->ogipMmcf[0], c.gasInPlace) << back.saved;
    }
}

// A coal-bed reservoir on the recoverable-gas model desorbs from the gas in place the file gives,
// which its RGIPMMCF and abandonment pressure do not give: its save reads back with that gas in place,
// not a new reservoir's.
TEST_F(SavesReadBack, ACoalBedReservoirKeepsItsGasInPlace)
{
    InstallEngineStoreHooks();  // the reservoir's depletion tables
    const Result back = readBack(kHead + kCompleteWell
                                 + "RESNAME R1\nPRSRES 3000\nOGIPMMCF 20000\nRGIPMMCF 15000\nPRSABANDON 500\n"
                                   "PLANG 600\nVLANG 450\nSPGCOAL 0.57\nYIELD 1\nRGIP\n"
                                 + kGatherN1 + kDeliveryN2 + "END\n");
    ASSERT_TRUE(back.read);
    EXPECT_EQ(g_ReservoirBlock->model[0], ReservoirRgip);
    EXPECT_EQ(g_ReservoirBlock->rgipMmcf[0], 15000.0f);
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[0], 20000.0f) << back.saved;
    EXPECT_EQ(g_ReservoirBlock->tableCumGas[0][kLineTableRows - 1], 20000.0f);
}

// A pressure table's row is kept only whole, and only with a p/z the next read takes: the engine
// keeps the p/z of the row's pressure and z, which the save writes.
TEST_F(SavesReadBack, PressureTableRowsReadBackAsSaved)
{
    InstallEngineStoreHooks();  // the reservoir's depletion tables
    struct Case {
        const char* what;
        std::string table;
        std::vector<const char*> refused;  // the rows the boxes name
    } cases[] = {
        {"p/z rows without their pressure and z, or at no pressure",
         "PZCUMTAB\nP/Z CUMGAS P Z\n 3350.0 0.0 2900.0 0.8657\n 2900.0 20000.0 2550.0 0.8793\n 87.0 30000.0\n"
         " 2300.0 45000.0 2060.0 0.8956\n 2300.0 60000.0 0.0 0.0006\nUSEPZCUMTAB\n",
         {" 87.0 30000.0", " 2300.0 60000.0 0.0 0.0006"}},
        {"a pressure row without its cumulative",
         "PCUMTAB\nPRESSURE CUMGAS\n 2900.0 0.0\n 2550.0 20000.0\n 2300.0\n 2060.0 45000.0\nUSEPCUMTAB\n",
         {" 2300.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result back = readBack(kHead + kCompleteWell + "RESNAME R1\nPRSRES 2900\nOGIPMMCF 100000\nYIELD 1\n"
                                     + c.table + kGatherN1 + kDeliveryN2 + "END\n");
        ASSERT_TRUE(back.read);
        for (const char* row : c.refused)
            EXPECT_NE(back.boxes.find(row), std::string::npos) << back.boxes;
        EXPECT_EQ(g_ReservoirBlock->tableRows[0], 3) << back.saved;
    }
}

// Liquid yields given by C3YLD beside a yield table, and hydrate data with large values, read back as
// they were saved.
TEST_F(SavesReadBack, YieldsAndHydrateDataReadBackAsSaved)
{
    InstallEngineStoreHooks();  // the reservoir's depletion and hydrate tables
    const std::string yieldTable = "YIELDTAB\nPRSRESYLD YIELD\n 0.0 0.0\n";
    const std::string cases[] = {
        "C3YLD 0\nC4YLD 0\nRESSHRINK 0\n",
        yieldTable + "C3YLD 4.5\n",
        "C3YLD 4.5\n" + yieldTable,
        "YIELD 1\nHYDRATEDATA 1 8000 8100 9000 5 50 2000 30 1e+07 0.001 2e-05\nAREADEPTABHYD\nVOLUME DEPTH\n"
        " 0.0 8000.0\n 100.0 8100.0\n",
    };
    for (const std::string& lines : cases) {
        SCOPED_TRACE(lines);
        const Result back = readBack(kHead + kCompleteWell + "RESNAME R1\nPRSRES 3000\nOGIPMMCF 100\n" + lines
                                     + kGatherN1 + kDeliveryN2 + "END\n");
        ASSERT_TRUE(back.read);
    }
    // A hydrate layer whose interface area the file leaves to the engine, in a reservoir read after
    // the network (as in a file written by hand) or before the wells: the save, reservoirs before
    // the network, holds the area the engine works out, on the first read as on the next.
    const std::string hydrateReservoir = "RESNAME R1\nPRSRES 3000\nOGIPMMCF 100\nYIELD 1\n"
                                         "HYDRATEDATA 1 8000 8100 9000 5 50 2000 30 0 0.001 2e-05\nAREADEPTABHYD\n"
                                         "VOLUME DEPTH\n 0.0 8000.0\n 100.0 8100.0\n";
    StoreHooks hooks = CurrentStoreHooks();
    hooks.updateReservoirPressures = [] { UpdateReservoirPressures(); };
    const StoreHooks previous = SetStoreHooks(hooks);
    for (const std::string& text : {kHead + kCompleteWell + kGatherN1 + kDeliveryN2 + hydrateReservoir + "END\n",
                                    kHead + hydrateReservoir + kCompleteWell + kGatherN1 + kDeliveryN2 + "END\n"}) {
        SCOPED_TRACE(text);
        const Result back = readBack(text);
        ASSERT_TRUE(back.read);
        EXPECT_GT(g_ReservoirBlock->hydrate[0].interfaceArea, 0.0) << back.saved;
    }
    SetStoreHooks(previous);
}

// A file cut short where a save holds no END to come (in its header, or after the line that starts
// its general settings) is read, and said to end early; the whole save, and a file that ends
// after its network as one written by hand may, read without it.
TEST_F(SavesReadBack, AFileCutShortSaysItEndsEarly)
{
    ASSERT_EQ(readPath(TestDataPath("projects/contract_drilling.pro")), 0);  // a save of it has a general section
    ASSERT_TRUE(ui.boxes().empty()) << boxesShown();
    const std::string saved = ComposeProjectText();
    const std::size_t general = saved.find("Comment Misc General Info Section");
    ASSERT_NE(general, std::string::npos);
    const std::string early = "The project file ends early";
    struct Case {
        const char* what;
        std::string text;
        bool early;
    } cases[] = {
        {"the whole save", saved, false},
        {"cut in its header", saved.substr(0, saved.find("WELLNAME")), true},
        {"cut in its general section", saved.substr(0, saved.find("END\r\n", general)), true},
        {"written by hand, ending after its network",
         CrLf(kHead + kCompleteWell + kReservoirR1 + kGatherN1 + kDeliveryN2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(readText(c.text), 0);
        EXPECT_EQ(boxTextContains(early), c.early) << boxesShown();
        EXPECT_EQ(static_cast<int>(ui.boxes().size()), c.early ? 1 : 0) << boxesShown();
    }
}

}  // namespace

namespace {

// The demand schedule as rows "years rate", and the mode.
std::string DemandRows()
{
    std::string rows = std::to_string(g_DemandMode) + ":";
    for (int row = 0; row < g_DemandCurve.rowCount; ++row)
        rows += " " + std::to_string(g_DemandCurve.years[row]) + "/" + std::to_string(g_DemandCurve.rate[row]);
    return rows;
}

// The first well's zone weights.
std::string ZoneWeights()
{
    std::string weights;
    for (float weight : g_WellBlock->completion[0].weight)
        weights += std::to_string(weight) + " ";
    return weights;
}

}  // namespace

// What a file gives that the save left out: the next read has the defaults in its place.
TEST_F(SavesReadBack, WhatTheFileGivesIsSaved)
{
    struct Case {
        const char* what;
        std::string text;
        std::string (*held)();
        const char* given;  // what the read holds of the file's lines
    } cases[] = {
        {"a demand schedule without automatic development",
         kHead + kWellW1 + kReservoirR1 + kGatherN1 + kDeliveryN2
             + "DEMANDTAB\nELAPSEDYEARS\tGASSWINGMMSCFPD\n 0.0 4.0\n 1.5 9.0\n 10.0 9.0\nEND\n",
         DemandRows, "1: 0.000000/4.000000 1.500000/9.000000"},
        {"the zones' net-to-gross weights",
         kHead + "WELLNAME W1\nASGNRES R1\nLINKTO N1\nPSEP 500.0\n" + TubingModel(3)
             + "PRMWELL 2.0000 20.00 0.00 1490.0 0.3540 0.00000000 100.00\nNETTOGROSS 0.85 0.4\n" + kReservoirR1
             + "RESNAME R2\nPRSRES 3000\nOGIPMMCF 100\nYIELD 1\n" + kGatherN1 + kDeliveryN2 + "END\n",
         ZoneWeights, "0.850000 0.400000 1.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(readText(CrLf(c.text)), 0);
        const std::string read = c.held();
        ASSERT_NE(read.find(c.given), std::string::npos) << read;
        const std::string saved = ComposeProjectText();
        ASSERT_EQ(readText(saved, 0, "saved.pro"), 0);
        EXPECT_EQ(c.held(), read) << saved;
        EXPECT_EQ(ComposeProjectText(), saved);
    }
}
