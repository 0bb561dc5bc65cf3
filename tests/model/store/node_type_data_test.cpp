#include "store_fixture.h"

#include "model/store/equipment_defaults.h"
#include "model/store/node_type_data.h"

#include <bit>
#include <vector>

namespace {

void Select(int level, int node)
{
    g_CurrentLevel = level;
    g_CurrentNode = node;
}

int Tag(int level, int node) { return g_NodeBlocks[level]->recordKind[node]; }

}  // namespace

TEST(NodeTypes, KeywordsLabelsAndRecordKinds)
{
    struct Case {
        int type;
        const char* keyword;
        const char* label;
        int kind;
    };
    const std::vector<Case> cases = {
        {0, "GATHER", "Gathering Pt", 0},     {1, "COMPRESSOR", "Compressor", 1},
        {2, "PIPELINE", "Pipeline", 2},       {3, "TRANSFER", "Transfer", 0},
        {4, "DELIVERY", "Delivery", 0},       {5, "NGLPLANT", "NGL Plant", 5},
        {6, "SPLIT", "Prs+Flow Splitter", 6}, {7, "DPCONTROL", "Dew Point Ctrl", 7},
        {8, "PLATFORM", "Platform", 0},       {9, "CO2REMOVAL", "CO2 Removal", 9},
        {10, "LNGPLANT", "LNG Plant", 0},     {11, "SPLITPRI", "Flow Splitter", 11},
        {12, "LINELOOP", "Line Loop", 12},    {13, "REFRPLANT", "Liquids Removal", 13},
        {14, "JUMPER", "Jumper", 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeTypeKeyword(c.type), c.keyword);
        EXPECT_EQ(NodeTypeLabel(c.type), c.label);
        EXPECT_EQ(NodeTypeRecordKind(c.type), c.kind);
        EXPECT_EQ(NodeTypeFromKeyword(c.keyword), c.type);
        EXPECT_EQ(RecordWords(c.kind), c.kind == 0 ? 0 : (c.kind == 14 ? 33 : 92));
    }
    for (int bad : {-1, 15, 1000}) {
        EXPECT_EQ(NodeTypeKeyword(bad), "");
        EXPECT_EQ(NodeTypeRecordKind(bad), 0);
        EXPECT_EQ(RecordWords(bad), 0);
    }
    EXPECT_EQ(NodeTypeFromKeyword("gather"), -1);
}

using NodeTypeDataTest = StoreTest;

TEST_F(NodeTypeDataTest, TypesWithoutARecordGetNone)
{
    Select(1, 0);
    AllocCompressorTypeData();
    const std::size_t base = g_AllocatedBytes - sizeof(NodeTypeData);
    for (int kind : {0, 3, 4, 8, 10, 15, -2}) {
        EXPECT_EQ(AllocNodeTypeData(kind), nullptr);
        EXPECT_EQ(Tag(1, 0), 0);
        EXPECT_EQ(NodeRecord(1, 0), nullptr);
        EXPECT_EQ(g_AllocatedBytes, base);  // the old record went
    }
}

TEST_F(NodeTypeDataTest, EveryKindGetsItsTagOwnerAndDefaults)
{
    RestoreEquipmentDefaults();
    Select(2, 0);
    for (int kind : {1, 2, 5, 6, 7, 9, 11, 12, 13, 14}) {
        NodeTypeData* r = AllocNodeTypeData(kind);
        ASSERT_NE(r, nullptr) << kind;
        EXPECT_EQ(Tag(2, 0), kind);
        if (kind != NodeLineLoop) {
            EXPECT_EQ(r->word[0], 2) << kind;
            EXPECT_EQ(r->word[1], 0) << kind;
        }
    }
    Select(1, 1);
    NodeTypeData* c = AllocNodeTypeData(NodeCompressor);
    EXPECT_EQ(c->compressor.polytropicModel, 1);
    EXPECT_FLOAT_EQ(c->compressor.numberInParallel, 1.0f);
    EXPECT_FLOAT_EQ(c->compressor.rateMax, 25.0f);
    EXPECT_FLOAT_EQ(c->compressor.outletPressureStep, 150.0f);
    EXPECT_FLOAT_EQ(c->compressor.maxHorsepower, 1000.0f);
    EXPECT_FLOAT_EQ(c->compressor.inletGravity, 0.6f);
    EXPECT_FLOAT_EQ(c->compressor.adiabaticEfficiency, 0.72f);
    EXPECT_FLOAT_EQ(c->compressor.maxCompressionRatio, 5.0f);

    NodeTypeData* p = AllocNodeTypeData(NodePipeline);
    EXPECT_EQ(p->pipeline.flowEquation, 4);
    EXPECT_FLOAT_EQ(p->pipeline.insideDiameter, 10.0f);
    EXPECT_FLOAT_EQ(p->pipeline.length, 52800.0f);
    EXPECT_FLOAT_EQ(p->pipeline.roughness, 0.0018f);
    EXPECT_FLOAT_EQ(p->pipeline.gasGravity, 0.565f);

    NodeTypeData* s = AllocNodeTypeData(NodeSplitPri);
    EXPECT_EQ(s->splitter.mode2, 1);
    EXPECT_EQ(s->splitter.flowSplitter, 1);
    EXPECT_EQ(s->splitter.mode5, 1);
    EXPECT_FLOAT_EQ(s->splitter.value6, 10.0f);
    EXPECT_EQ(AllocNodeTypeData(NodeSplit)->splitter.flowSplitter, 0);

    NodeTypeData* l = AllocNodeTypeData(NodeRefrPlant);
    EXPECT_FLOAT_EQ(l->liquidsRemoval.passHeatingValue, 1000.0f);
    EXPECT_FLOAT_EQ(l->liquidsRemoval.incrementalYield, 10.0f);

    g_LiquidYieldSwitch = 0;
    AllocNodeTypeData(NodeNglPlant);
    EXPECT_EQ(g_LiquidYieldSwitch, 1);
}

TEST_F(NodeTypeDataTest, JumperRecordStartsAtItsOwnNodeWithPipeDefaults)
{
    Select(1, 1);
    NodeTypeData* j = AllocJumperTypeData(1, 1);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(Tag(1, 1), NodeJumper);
    EXPECT_EQ(j->jumper.level, 1);
    EXPECT_EQ(j->jumper.node, 1);
    EXPECT_EQ(j->jumper.farLevel, 1);
    EXPECT_EQ(j->jumper.farNode, 1);
    EXPECT_EQ(j->jumper.flowEquation, 4);
    EXPECT_EQ(j->jumper.switchState, -1);
    EXPECT_EQ(j->jumper.direction, -1);
    EXPECT_FLOAT_EQ(j->jumper.transferRate, 0.0f);
    EXPECT_FLOAT_EQ(j->jumper.rateStep, 1.0f);
    EXPECT_FLOAT_EQ(j->jumper.numberInParallel, 1.0f);
    EXPECT_FLOAT_EQ(j->jumper.rateMin, 0.1f);
    EXPECT_FLOAT_EQ(j->jumper.outletPressureMax, 1500.0f);
    EXPECT_FLOAT_EQ(j->jumper.length, 52800.0f);
    EXPECT_FLOAT_EQ(j->jumper.gasGravity, 0.565f);

    // Linked elsewhere, then allocated again: the link stays, the control state starts over.
    j->jumper.farLevel = 2;
    j->jumper.farNode = 0;
    j->jumper.switchState = 1;
    j->jumper.transferRate = 3.5f;
    EXPECT_EQ(AllocJumperTypeData(1, 1), j);
    EXPECT_EQ(j->jumper.farLevel, 2);
    EXPECT_EQ(j->jumper.switchState, -1);
    EXPECT_FLOAT_EQ(j->jumper.transferRate, 0.0f);
}

// A jumper record turned into a compressor is replaced, never reused: the compressor writes up
// to word 91 (run under the address sanitizer) and no jumper value survives in it.
TEST_F(NodeTypeDataTest, JumperTurnedCompressorGetsAFreshRecord)
{
    Select(1, 0);
    NodeTypeData* j = AllocJumperTypeData(1, 0);
    j->jumper.transferRate = 7.0f;
    j->jumper.farLevel = 2;
    const std::size_t bytes = g_AllocatedBytes;

    NodeTypeData* c = AllocCompressorTypeData();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Tag(1, 0), NodeCompressor);
    c->compressor.recycleRows = kRecycleRows;
    c->compressor.recycleVolume[kRecycleRows - 1] = 12.5f;
    EXPECT_EQ(c->word[2], 1);  // the polytropic switch, not the jumper's far level
    EXPECT_EQ(c->word[12], std::bit_cast<std::int32_t>(0.6f));
    EXPECT_EQ(c->word[17], 0);
    EXPECT_EQ(g_AllocatedBytes, bytes);  // one record freed, one made
}

TEST_F(NodeTypeDataTest, DewPointRecordIsKeptWithItsValues)
{
    Select(1, 0);
    NodeTypeData* d = AllocDewPointTypeData();
    d->dewPoint.richBypassPercent = 12.0f;
    d->dewPoint.c3ToSplit = 4.5f;
    EXPECT_EQ(AllocDewPointTypeData(), d);
    EXPECT_EQ(Tag(1, 0), NodeDpControl);
    EXPECT_FLOAT_EQ(d->dewPoint.richBypassPercent, 12.0f);
    EXPECT_FLOAT_EQ(d->dewPoint.c3ToSplit, 4.5f);

    // A record of another kind is not taken over.
    NodeTypeData* co2 = AllocCo2RemovalTypeData();
    EXPECT_EQ(Tag(1, 0), NodeCo2Removal);
    EXPECT_FLOAT_EQ(co2->co2Removal.maxCo2Percent, 0.0f);
}

TEST_F(NodeTypeDataTest, SplitterFreesACompressorRecordFirst)
{
    Select(1, 0);
    AllocCompressorTypeData();
    const std::size_t bytes = g_AllocatedBytes;
    NodeTypeData* s = AllocSplitterTypeData(1, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Tag(1, 0), NodeSplit);
    EXPECT_EQ(s->splitter.mode2, 1);
    EXPECT_FLOAT_EQ(s->splitter.value6, 10.0f);
    EXPECT_EQ(s->word[8], 0);  // nothing of the compressor (its word 8 was an outlet pressure)
    EXPECT_EQ(g_AllocatedBytes, bytes);
}

TEST_F(NodeTypeDataTest, FreeClearsTheTagForEveryKind)
{
    Select(1, 0);
    g_NodeBlocks[1]->recordKind[0] = 7;  // a tag without a record
    FreeNodeTypeData(1, 0);
    EXPECT_EQ(Tag(1, 0), 0);

    const std::size_t bytes = g_AllocatedBytes;
    for (int kind : {1, 2, 5, 6, 7, 9, 11, 12, 13, 14}) {
        AllocNodeTypeData(kind);
        FreeNodeTypeData(1, 0);
        EXPECT_EQ(Tag(1, 0), 0);
        EXPECT_EQ(NodeRecord(1, 0), nullptr);
        EXPECT_EQ(g_AllocatedBytes, bytes) << kind;
    }
    FreeNodeTypeData(1, -1);  // slots that do not exist are ignored
    FreeNodeTypeData(7, 0);
    FreeNodeTypeData(0, 0);
}

TEST_F(NodeTypeDataTest, LineLoopStartsWithEverySlotOnItsOwnNode)
{
    Select(2, 0);
    NodeTypeData* r = AllocLineLoopTypeData();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Tag(2, 0), NodeLineLoop);
    EXPECT_EQ(r->lineLoop.branchCount, 0);
    for (int i = 0; i < kLineLoopBranches; ++i) {
        EXPECT_EQ(r->lineLoop.branchLevel[i], 2);
        EXPECT_EQ(r->lineLoop.branchNode[i], 0);
        EXPECT_FLOAT_EQ(r->lineLoop.branchValueA[i], 0.0f);
        EXPECT_FLOAT_EQ(r->lineLoop.branchValueB[i], 0.0f);
    }
}

TEST_F(NodeTypeDataTest, AllocatorsOnANodeOutsideTheStoreDoNothing)
{
    for (auto [level, node] : {std::pair{0, 0}, {3, 0}, {1, -1}, {1, kMaxNodesPerLevel}, {20, 0}}) {
        Select(level, node);
        const std::size_t bytes = g_AllocatedBytes;
        EXPECT_EQ(AllocNodeTypeData(NodeCompressor), nullptr);
        EXPECT_EQ(AllocLineLoopTypeData(), nullptr);
        EXPECT_EQ(AllocJumperTypeData(level, node), nullptr);
        EXPECT_EQ(g_AllocatedBytes, bytes);
    }
}

TEST_F(NodeTypeDataTest, CopiedRecordBelongsToTheNewNode)
{
    Select(1, 0);
    NodeTypeData* source = AllocLineLoopTypeData();
    source->lineLoop.branchCount = 2;
    source->lineLoop.branchLevel[1] = 2;
    source->lineLoop.branchNode[1] = 0;
    source->lineLoop.branchValueA[1] = 3.0f;

    NodeTypeData* copy = CopyNodeTypeData(1, 1, 1, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(Tag(1, 1), NodeLineLoop);
    EXPECT_EQ(copy->lineLoop.branchCount, 2);
    EXPECT_EQ(copy->lineLoop.branchNode[0], 1);   // was the source itself
    EXPECT_EQ(copy->lineLoop.branchLevel[1], 2);  // another node stays
    EXPECT_EQ(copy->lineLoop.branchNode[1], 0);
    EXPECT_FLOAT_EQ(copy->lineLoop.branchValueA[1], 3.0f);

    Select(2, 0);
    NodeTypeData* jumper = AllocJumperTypeData(2, 0);
    jumper->jumper.insideDiameter = 6.0f;
    NodeTypeData* jumperCopy = CopyNodeTypeData(1, 1, 2, 0);  // replaces the line loop copy
    EXPECT_EQ(Tag(1, 1), NodeJumper);
    EXPECT_EQ(jumperCopy->jumper.level, 1);
    EXPECT_EQ(jumperCopy->jumper.node, 1);
    EXPECT_EQ(jumperCopy->jumper.farLevel, 1);
    EXPECT_EQ(jumperCopy->jumper.farNode, 1);
    EXPECT_FLOAT_EQ(jumperCopy->jumper.insideDiameter, 6.0f);

    EXPECT_EQ(CopyNodeTypeData(1, 1, 1, 2), nullptr);  // a source without a record
    EXPECT_EQ(Tag(1, 1), 0);
}

TEST_F(NodeTypeDataTest, EquipmentDefaultsFillTheCurrentNodesRecord)
{
    RestoreEquipmentDefaults();
    g_PipelineDefaults.insideDiameter = 8.0f;  // as the pipeline dialog's OK may leave them
    g_CompressorDefaults.maxHorsepower = 2500.0f;
    Select(1, 0);
    NodeTypeData* c = AllocCompressorTypeData();
    EXPECT_FLOAT_EQ(c->compressor.maxHorsepower, 2500.0f);
    c->compressor.recycleFlag = 1;
    c->compressor.maxHorsepower = 10.0f;
    DefaultCompressorData();
    EXPECT_EQ(c->compressor.recycleFlag, 0);
    EXPECT_FLOAT_EQ(c->compressor.maxHorsepower, 2500.0f);

    DefaultPipelineData();  // not a pipeline: nothing happens
    EXPECT_FLOAT_EQ(c->compressor.maxHorsepower, 2500.0f);
    EXPECT_EQ(AllocPipelineTypeData()->pipeline.insideDiameter, 8.0f);

    ResetRunState();  // a new run brings the defaults back
    EXPECT_FLOAT_EQ(g_PipelineDefaults.insideDiameter, 10.0f);
    EXPECT_FLOAT_EQ(g_CompressorDefaults.maxHorsepower, 1000.0f);
}
