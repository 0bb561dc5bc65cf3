#include "store_fixture.h"

#include "model/store/node_curves.h"
#include "model/store/node_type_data.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"

#include <algorithm>
#include <cstring>

using ProjectDefaultsTest = StoreTest;

TEST_F(ProjectDefaultsTest, NewProjectIsOneWellOneReservoirAndThreeNodes)
{
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_EQ(g_ReservoirCount, 1);
    EXPECT_EQ(g_LevelCount, 2);
    EXPECT_EQ(g_NodeCounts[1], 2);
    EXPECT_EQ(g_NodeCounts[2], 1);
    EXPECT_EQ(g_LevelActive[1], 1);
    EXPECT_EQ(g_LevelActive[2], 1);
    EXPECT_EQ(g_LevelActive[3], 0);
    for (int node : {0, 1}) {
        EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[node], 2);
        EXPECT_EQ(g_NodeBlocks[1]->flowToNode[node], 0);
    }
    // "Well%-2d" leaves a blank after a one-digit number.
    EXPECT_STREQ(g_WellBlock->name[0], "Well1 ");
    EXPECT_STREQ(g_WellBlock->name[9], "Well10");
    EXPECT_STREQ(g_WellBlock->name[299], "Well300");
    EXPECT_STREQ(g_ReservoirBlock->name[0], "Resvr1 ");
    EXPECT_STREQ(g_ReservoirBlock->name[199], "Resvr200");
    EXPECT_STREQ(g_NodeBlocks[1]->name[0], "NodeL1N1");
    EXPECT_STREQ(g_NodeBlocks[2]->name[299], "NodeL2N300");
    EXPECT_EQ(g_WellBlock->flowToLevel[0], 1);
    EXPECT_EQ(g_WellBlock->flowToNode[0], 0);
    EXPECT_EQ(g_NetworkChanged, 1);
}

TEST_F(ProjectDefaultsTest, WellDefaults)
{
    const WellBlock& w = *g_WellBlock;
    EXPECT_FLOAT_EQ(w.rteMaxWell[0], 999.0f);
    EXPECT_FLOAT_EQ(w.rteMinWell[0], 0.0f);
    EXPECT_FLOAT_EQ(w.prsSepInit[0], g_DefaultFtp);
    EXPECT_FLOAT_EQ(w.dlvMaxWell[0], 1.0f);
    EXPECT_FLOAT_EQ(w.numWells[0], 1.0f);
    EXPECT_FLOAT_EQ(w.cFactor[0], 0.001f);
    EXPECT_FLOAT_EQ(w.nFactor[0], 0.8f);
    EXPECT_EQ(w.deliverabilityModel[0], WellUseTbgData);
    EXPECT_EQ(w.useDnstrmPrs[0], 1);
    // Positions spread over the drawing: x = 0.15 + 0.85 i / 300.
    EXPECT_FLOAT_EQ(w.x[0], 0.15f);
    EXPECT_NEAR(w.x[299], 0.997167f, 1e-6);
    EXPECT_FLOAT_EQ(w.y[299], 0.1f);

    const WellCompletion& c = w.completion[0];
    EXPECT_EQ(c.zone[0], 0);
    for (int slot = 1; slot < kMaxWellZones; ++slot)
        EXPECT_EQ(c.zone[slot], -1);
    EXPECT_FLOAT_EQ(c.weight[10], 1.0f);
    EXPECT_FLOAT_EQ(c.tubingValue, 500.0f);
    EXPECT_FLOAT_EQ(c.tbgId, 2.995f);
    EXPECT_FLOAT_EQ(c.tbgMd, 9850.0f);
    EXPECT_FLOAT_EQ(c.tbgTvd, 9850.0f);
    EXPECT_FLOAT_EQ(c.tbgRough, 0.0018f);
    EXPECT_FLOAT_EQ(c.temperature, 200.0f);
    EXPECT_FLOAT_EQ(c.tbgWht, 100.0f);
    EXPECT_EQ(w.reservoirListInitialised[0], 1);

    const ReservoirIprRecord& ipr = w.ipr[5][10];
    EXPECT_FLOAT_EQ(ipr.pressureHigh, 10000.0f);
    EXPECT_FLOAT_EQ(ipr.pressureLow, 5000.0f);
    EXPECT_FLOAT_EQ(ipr.permeability, 3.0f);
    EXPECT_FLOAT_EQ(ipr.thickness, 20.0f);
    EXPECT_FLOAT_EQ(ipr.externalRadius, 1890.0f);
    EXPECT_FLOAT_EQ(ipr.sandfaceRadius, 0.354f);
    EXPECT_FLOAT_EQ(ipr.temperature, 200.0f);
    EXPECT_FLOAT_EQ(ipr.gravityValue, 0.02f);
    EXPECT_FLOAT_EQ(ipr.fraction, 0.9f);
    EXPECT_FLOAT_EQ(ipr.netToGross, 100.0f);

    EXPECT_FLOAT_EQ(g_WellCurveHead->psep[64][14], 100.0f);
}

// The number of decimals the views show never changes a forecast: a new well's or node's maximum
// rate is 999 MMscf/d whatever it is.
TEST_F(ProjectDefaultsTest, MaximumRatesDoNotFollowTheDecimalPlaces)
{
    for (int places : {0, 1, 2, 3}) {
        g_DecimalPlaces = places;
        DefaultWell(3);
        DefaultNode(1, 3);
        EXPECT_FLOAT_EQ(g_WellBlock->rteMaxWell[3], 999.0f) << places;
        EXPECT_FLOAT_EQ(g_NodeBlocks[1]->maximum[3], 999.0f) << places;
    }
    g_DecimalPlaces = 1;
}

TEST_F(ProjectDefaultsTest, WellCurvesAreClearedForTheFirst65WellsOnly)
{
    for (int well : {10, 70}) {
        g_WellCurveHead->curveCount[well] = 3;
        g_WellCurveHead->psep[well][0] = 250.0f;
        g_WellCurveRates->value[well][0][0] = 5.0f;
        g_WellCurvePressures->value[well][2][4] = 900.0f;
        DefaultWell(well);
    }
    EXPECT_EQ(g_WellCurveHead->curveCount[10], 0);
    EXPECT_FLOAT_EQ(g_WellCurveHead->psep[10][0], 100.0f);
    EXPECT_FLOAT_EQ(g_WellCurveRates->value[10][0][0], 0.0f);
    EXPECT_FLOAT_EQ(g_WellCurvePressures->value[10][2][4], 0.0f);
    EXPECT_EQ(g_WellCurveHead->curveCount[70], 3);
    EXPECT_FLOAT_EQ(g_WellCurveRates->value[70][0][0], 5.0f);
    EXPECT_FLOAT_EQ(g_WellCurvePressures->value[70][2][4], 900.0f);
}

TEST_F(ProjectDefaultsTest, InitialisedCompletionKeepsItsTubing)
{
    WellCompletion& c = g_WellBlock->completion[4];
    c.tbgId = 3.5f;
    c.tbgMd = 12000.0f;
    c.zone[0] = 7;
    c.zone[1] = 8;
    g_WellBlock->ipr[4][0].permeability = 55.0f;
    DefaultWell(4);
    EXPECT_FLOAT_EQ(c.tbgId, 3.5f);
    EXPECT_FLOAT_EQ(c.tbgMd, 12000.0f);
    EXPECT_EQ(c.zone[0], 0);  // the first connection is the well's first reservoir again
    EXPECT_EQ(c.zone[1], 8);
    EXPECT_FLOAT_EQ(g_WellBlock->ipr[4][0].permeability, 55.0f);
}

TEST_F(ProjectDefaultsTest, DeclineRecordIsClearedOnlyWithoutRows)
{
    g_WellBlock->decline[1].volume[3] = 5.0f;
    g_WellBlock->decline[2].rowCount = 4;
    g_WellBlock->decline[2].volume[3] = 6.0f;
    DefaultWell(1);
    DefaultWell(2);
    EXPECT_FLOAT_EQ(g_WellBlock->decline[1].volume[3], 0.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->decline[2].volume[3], 6.0f);
}

TEST_F(ProjectDefaultsTest, ReservoirDefaults)
{
    const ReservoirBlock& r = *g_ReservoirBlock;
    EXPECT_FLOAT_EQ(r.recFactPercent[0], 100.0f);
    EXPECT_FLOAT_EQ(r.prsRes[0], 5000.0f);
    EXPECT_FLOAT_EQ(r.currentPressure[0], 5000.0f);
    EXPECT_FLOAT_EQ(r.temRes[0], 250.0f);
    EXPECT_FLOAT_EQ(r.spgGas[0], 0.565f);
    EXPECT_FLOAT_EQ(r.ogipMmcf[0], 50000.0f);
    EXPECT_FLOAT_EQ(r.remainingGas[0], 50000.0f);
    EXPECT_EQ(r.tableRows[0], 2);
    EXPECT_EQ(r.yieldRows[0], 1);
    EXPECT_FLOAT_EQ(r.yieldPressure[0][0], 5000.0f);
    EXPECT_FLOAT_EQ(r.yieldValue[0][0], 2.0f);
    EXPECT_FLOAT_EQ(r.btuCont[0], 1000.0f);
    EXPECT_EQ(r.model[0], ReservoirOgipOnly);
    EXPECT_FLOAT_EQ(r.x[199], 199 * 0.85f / 200 + 0.15f);
    EXPECT_FLOAT_EQ(r.y[0], 0.2f);
    EXPECT_EQ(r.iprKind[0], 1);  // the run reset set its IPR defaults
    EXPECT_FLOAT_EQ(r.ipr[0].permeability, 3.0f);
}

TEST_F(ProjectDefaultsTest, NodeDefaults)
{
    const NodeBlock& b = *g_NodeBlocks[2];
    EXPECT_EQ(b.nodeType[0], NodeGather);
    EXPECT_EQ(b.maximumUnit[0], MaximumRate);
    EXPECT_EQ(b.ignoreDp[0], 1);
    EXPECT_EQ(b.useDnstrmPrs[0], 1);
    EXPECT_FLOAT_EQ(b.maximum[0], 999.0f);
    EXPECT_FLOAT_EQ(b.initPrsOut[0], 250.0f);
    EXPECT_FLOAT_EQ(b.inletPressure[0], 250.0f);
    // y = 0.25 + 0.75 L / 20: 0.2875 on level 1, 0.325 on level 2.
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->y[0], 0.2875f);
    EXPECT_FLOAT_EQ(b.y[0], 0.325f);
    EXPECT_FLOAT_EQ(b.x[299], 299 * 0.95f / 300 + 0.05f);
}

TEST_F(ProjectDefaultsTest, DefaultNodeKeepsTheEquipmentRecordLinkAndPriority)
{
    g_CurrentLevel = 1;
    g_CurrentNode = 1;
    NodeTypeData* record = AllocCompressorTypeData();
    NodeBlock& b = *g_NodeBlocks[1];
    b.nodeType[1] = NodeCompressor;
    b.priorityGrp[1] = 4;
    b.shrinkage[1] = 0.1f;
    g_NodeCurveMain[1]->curveCount[1] = 2;
    DefaultNode(1, 1);
    EXPECT_EQ(b.nodeType[1], NodeGather);
    EXPECT_EQ(b.record[1], record);
    EXPECT_EQ(b.recordKind[1], NodeCompressor);
    EXPECT_EQ(b.priorityGrp[1], 4);
    EXPECT_EQ(b.flowToLevel[1], 2);
    EXPECT_FLOAT_EQ(b.shrinkage[1], 0.0f);
    EXPECT_EQ(g_NodeCurveMain[1]->curveCount[1], 0);
}

// Nothing of one project may reach the next: a file that omits a keyword must read as the
// default, not as the previous project's value.
TEST_F(ProjectDefaultsTest, NewProjectLeavesNothingOfThePreviousOne)
{
    ASSERT_TRUE(EnsureLevelAllocated(3));
    g_CurrentLevel = 3;
    g_CurrentNode = 5;
    AllocJumperTypeData(3, 5);
    g_WellBlock->aFactor[0] = 12.0f;
    g_WellBlock->priorityWell[0] = 3;
    g_WellBlock->completion[0].tbgId = 4.0f;
    g_WellCurveHead->curveCount[200] = 5;
    g_ReservoirBlock->c3Yld[0] = 1.5f;
    g_ReservoirBlock->deliverability[0].curveCount = 2;
    g_NodeBlocks[1]->priorityGrp[0] = 6;
    g_NodeBlocks[1]->secondOutletLevel[0] = 2;
    g_ProjectHeader->titleLineCount = 2;
    std::strcpy(g_ProjectHeader->backgroundBitmap, "map.bmp");
    g_BackgroundMapWidth = 640;
    AllocWellVfpTable(0);
    g_DevelopQueue.entryCount = 3;
    g_JumperCount = 1;
    g_StartDay = 12345;
    g_HistoryCount = 7;
    AddStatusMessage("old");
    g_NetworkChanged = 0;
    const std::size_t bytes = g_AllocatedBytes;

    NewProjectData();

    EXPECT_EQ(g_NodeBlocks[3]->record[5], nullptr);
    EXPECT_EQ(g_NodeBlocks[3]->recordKind[5], 0);
    EXPECT_EQ(g_WellVfpTables[0], nullptr);
    EXPECT_EQ(g_AllocatedBytes, bytes - sizeof(NodeTypeData) - sizeof(VfpTable));
    EXPECT_FLOAT_EQ(g_WellBlock->aFactor[0], 0.0f);
    EXPECT_EQ(g_WellBlock->priorityWell[0], 0);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].tbgId, 2.995f);
    EXPECT_EQ(g_WellCurveHead->curveCount[200], 0);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->c3Yld[0], 0.0f);
    EXPECT_EQ(g_ReservoirBlock->deliverability[0].curveCount, 0);
    EXPECT_EQ(g_NodeBlocks[1]->priorityGrp[0], 0);
    EXPECT_EQ(g_NodeBlocks[1]->secondOutletLevel[0], 0);
    EXPECT_EQ(g_ProjectHeader->titleLineCount, 0);
    EXPECT_STREQ(g_ProjectHeader->backgroundBitmap, "");
    EXPECT_EQ(g_BackgroundMapWidth, 0);
    EXPECT_EQ(g_DevelopQueue.entryCount, 0);
    EXPECT_EQ(g_JumperCount, 0);
    EXPECT_EQ(g_StartDay, 0);
    EXPECT_EQ(g_HistoryCount, 0);
    EXPECT_EQ(g_StatusMessages->count, 0);
    EXPECT_EQ(g_LevelCount, 2);
    EXPECT_EQ(g_LevelsAllocated, 3);
    EXPECT_EQ(g_NetworkChanged, 1);
    EXPECT_STREQ(g_NodeBlocks[3]->name[5], "NodeL3N6");
}

namespace {
int g_logsOpened = 0;
int g_gasTablesBuiltFor = -1;
int g_tablesSetUp = 0;
void OpenLogs() { ++g_logsOpened; }
void BuildGasTables(int reservoir) { g_gasTablesBuiltFor = reservoir; }
void SetupTables(int) { ++g_tablesSetUp; }
}  // namespace

TEST_F(ProjectDefaultsTest, ResetRunStateClearsTheRunAndCallsTheEngine)
{
    g_logsOpened = 0;
    g_gasTablesBuiltFor = -1;
    g_tablesSetUp = 0;
    SetStoreHooks(
        {.openRunLogs = OpenLogs, .setupReservoirTables = SetupTables, .buildReservoirGasTables = BuildGasTables});
    g_CurrentTime = 91.0f;
    g_StepLength = 30.0f;
    g_StepBackDepth = 3;
    g_StepNumber = 9;
    g_ResultRowCount = 12;
    g_AutoDevelop = 1;
    g_DrillAll = 1;
    g_CompositionsOn = 1;
    g_AllocationTable->rowCount = 4;
    g_WellBlock->grphData[0] = 1;
    g_WellBlock->developmentFlag[0] = 1;
    g_NodeBlocks[1]->cumGas[0] = 50.0f;
    g_NodeBlocks[1]->fourthCumulative[0] = 5.0f;
    g_NodeBlocks[1]->flareExcess[0] = 1;
    g_ReservoirBlock->cumGasToDate[0] = 100.0f;
    g_ReservoirBlock->waterInflux[0].rowCount = 3;
    g_ReservoirBlock->hydrate[0].dissociated = 1;

    EXPECT_EQ(ResetRunState(), 0);

    EXPECT_EQ(g_logsOpened, 1);
    EXPECT_EQ(g_gasTablesBuiltFor, 0);
    EXPECT_EQ(g_tablesSetUp, 0);
    EXPECT_FLOAT_EQ(g_CurrentTime, 0.0f);
    EXPECT_FLOAT_EQ(g_StepLength, 0.0f);
    EXPECT_EQ(g_StepBackDepth, 0);
    EXPECT_EQ(g_StepNumber, 0);
    EXPECT_EQ(g_ResultRowCount, 0);
    EXPECT_EQ(g_AutoDevelop, 0);
    EXPECT_EQ(g_DrillAll, 0);
    EXPECT_EQ(g_CompositionsOn, 0);
    EXPECT_EQ(g_AllocationTable->rowCount, 0);
    EXPECT_EQ(g_WellBlock->grphData[0], 0);
    EXPECT_EQ(g_WellBlock->developmentFlag[0], 0);
    EXPECT_FLOAT_EQ(g_WellBlock->rateLimitWork[299], 9999999.0f);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->cumGas[0], 0.0f);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->fourthCumulative[0], 0.0f);
    EXPECT_EQ(g_NodeBlocks[1]->flareExcess[0], 0);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->cumGasToDate[0], 0.0f);
    EXPECT_EQ(g_ReservoirBlock->waterInflux[0].rowCount, 0);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->waterInflux[0].initialContact, 999999.0f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->waterInflux[0].currentContact, 999999.0f);
    EXPECT_EQ(g_ReservoirBlock->hydrate[0].dissociated, 0);
    // The list windows start the new run from their first rows, every level unfolded.
    EXPECT_EQ(ui.callCount("resetListingsForNewRun"), 1);

    // The demand schedule: 25 rows, elapsed year i at 500 MMscf/d, two in use.
    EXPECT_EQ(g_DemandCurve.rowCount, 2);
    EXPECT_FLOAT_EQ(g_DemandCurve.years[24], 24.0f);
    EXPECT_FLOAT_EQ(g_DemandCurve.rate[24], 500.0f);
    EXPECT_EQ(g_DemandCurve.maxWells, 5);
    EXPECT_EQ(g_ContractLevel, 1);
    EXPECT_EQ(g_ContractNode, 0);
    EXPECT_EQ(ui.callCount("refreshDisplays ProductionPlot"), 1);

    DefaultReservoir(3);  // a single reservoir's defaults have its tables set up
    EXPECT_EQ(g_tablesSetUp, 1);
}

TEST_F(ProjectDefaultsTest, NodeCurvesSortByOutletPressureAsWholeCurves)
{
    NodeCurveMain& main = *g_NodeCurveMain[1];
    NodeCurvePressures& inlet = *g_NodeCurvePressures[1];
    const float keys[] = {800.0f, 200.0f, 500.0f, 200.0f};
    main.curveCount[0] = 4;
    for (int c = 0; c < 4; ++c) {
        main.prsOut[0][c] = keys[c];
        main.pointCount[0][c] = c + 2;
        main.rate[0][c][0] = 10.0f * c;
        inlet.inletPrs[0][c][1] = 100.0f * c;
    }
    main.prsOut[0][4] = 1.0f;  // beyond the curve count: not moved

    SortNodeCurves(1, 0);

    const int expectedOrder[] = {1, 3, 2, 0};  // equal keys keep their order
    for (int c = 0; c < 4; ++c) {
        const int from = expectedOrder[c];
        EXPECT_FLOAT_EQ(main.prsOut[0][c], keys[from]);
        EXPECT_EQ(main.pointCount[0][c], from + 2);
        EXPECT_FLOAT_EQ(main.rate[0][c][0], 10.0f * from);
        EXPECT_FLOAT_EQ(inlet.inletPrs[0][c][1], 100.0f * from);
    }
    EXPECT_FLOAT_EQ(main.prsOut[0][4], 1.0f);

    main.curveCount[0] = 99;  // a bad count never reads past the 15 curves
    SortNodeCurves(1, 0);
    SortNodeCurves(5, 0);
}

// A level reset at once, blocks and all, must leave what resetting node by node left: every curve
// of every node zero, from the first value of the blocks to the last (the ends of a block are
// cleared by hand, the pages between given back).
TEST_F(ProjectDefaultsTest, ResettingALevelClearsEveryCurveOfEveryNode)
{
    ASSERT_TRUE(EnsureLevelAllocated(3));
    const auto fill = [](int level) {
        NodeCurveMain& main = *g_NodeCurveMain[level];
        NodeCurvePressures& inlet = *g_NodeCurvePressures[level];
        for (int node : {0, 1, 150, kMaxNodesPerLevel - 1}) {
            main.curveCount[node] = kMaxCurves;
            for (int c = 0; c < kMaxCurves; ++c) {
                main.prsOut[node][c] = 100.0f + c;
                main.pointCount[node][c] = kMaxCurvePoints;
                for (int p = 0; p < kMaxCurvePoints; ++p)
                    main.rate[node][c][p] = inlet.inletPrs[node][c][p] = 1.0f + p;
            }
        }
    };
    const auto allZero = [](int level) {
        const auto zero = [](const void* block, std::size_t bytes) {
            const auto* byte = static_cast<const unsigned char*>(block);
            return std::all_of(byte, byte + bytes, [](unsigned char b) { return b == 0; });
        };
        return zero(g_NodeCurveMain[level], sizeof(NodeCurveMain))
            && zero(g_NodeCurvePressures[level], sizeof(NodeCurvePressures));
    };
    fill(3);
    g_NodeBlocks[3]->initPrsOut[7] = 900.0f;
    DefaultLevel(3);
    EXPECT_TRUE(allZero(3));
    EXPECT_FLOAT_EQ(g_NodeBlocks[3]->initPrsOut[7], 250.0f);
    EXPECT_STREQ(g_NodeBlocks[3]->name[7], "NodeL3N8");

    for (int level : {1, 3})
        fill(level);
    NewProjectData();
    EXPECT_TRUE(allZero(1));
    EXPECT_TRUE(allZero(3));
    EXPECT_FLOAT_EQ(g_NodeBlocks[3]->initPrsOut[7], 250.0f);
}

// Levels above a new store's are given back whole: blocks, node records and bytes.
TEST_F(ProjectDefaultsTest, LevelsAboveANewStoresAreGivenBack)
{
    const std::size_t bytes = g_AllocatedBytes;
    ASSERT_TRUE(EnsureLevelAllocated(5));
    g_CurrentLevel = 4;
    g_CurrentNode = 2;
    AllocJumperTypeData(4, 2);
    ReleaseLevelsAbove(1);  // never below a new store's two levels
    EXPECT_EQ(g_LevelsAllocated, 2);
    EXPECT_EQ(g_LevelCount, 2);
    EXPECT_NE(g_NodeBlocks[2], nullptr);
    for (int level = 3; level <= 5; ++level) {
        EXPECT_EQ(g_NodeBlocks[level], nullptr);
        EXPECT_EQ(g_NodeCurveMain[level], nullptr);
    }
    EXPECT_EQ(g_AllocatedBytes, bytes);
    ASSERT_TRUE(EnsureLevelAllocated(4));  // and can be had again, with a new level's defaults
    EXPECT_STREQ(g_NodeBlocks[4]->name[2], "NodeL4N3");
    EXPECT_EQ(g_NodeBlocks[4]->record[2], nullptr);
}
