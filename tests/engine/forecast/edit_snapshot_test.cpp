#include "engine/forecast/edit_snapshot.h"

#include "engine/equipment/equipment_entry.h"
#include "engine/equipment/node_entry.h"
#include "model/edit/deletion.h"
#include "model/history/grid_edits.h"
#include "model/store/object_lookup.h"
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/model_image.h"

#include <gtest/gtest.h>

namespace {

class EditSnapshotTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    }

    static ObjectRef Node(const char* name)
    {
        const ObjectRef ref = LookupObject(name, ObjectNode);
        EXPECT_EQ(ref.kind, ObjectNode) << name;
        return ref;
    }
};

// Everything a node dialog can do before its Cancel (a history card, a new node and curve, type
// changes that free and make records, an equipment OK that rebuilds curves and the defaults, a
// deletion that forgets the step-back stack, a re-solve) is undone whole: the model is the one the
// dialog opened on, and it steps on and back as before.
TEST_F(EditSnapshotTest, RestoreUndoesEveryEditOfADialog)
{
    // Two nodes nothing refers to, the later one with a record: deleting the first moves it down.
    const int spare = AddNode(2);
    ASSERT_GE(AddNode(2), 0);
    ChangeNodeType(2, spare + 1, NodeCompressor);
    step(30.0f);
    ASSERT_GT(g_StepBackDepth, 0);
    g_ProjectSaved = 1;
    const ModelImage before = ModelImage::Take();
    EditSnapshot snapshot;
    snapshot.Take();

    const ObjectRef g1 = Node("G1"), cs1 = Node("CS1"), jumper = Node("JMP"), pipeline = Node("PL1A");
    ASSERT_TRUE(SetNodeValueAndRecord(g1.level, g1.index, NodeColumnFuel, g1.index, 3.5f));
    ASSERT_GE(AddNode(g1.level), 0);
    ASSERT_GE(AddNodeCurve(g1.level, g1.index), 0);
    ChangeNodeType(cs1.level, cs1.index, NodeGather);
    ChangeNodeType(jumper.level, jumper.index, NodeCompressor);
    LineData line = LineDataOf(NodeRecord(pipeline.level, pipeline.index)->pipeline);
    line.numberInParallel = 2.0f;
    line.insideDiameter = 12.0f;
    ASSERT_TRUE(StorePipelineEntry(pipeline.level, pipeline.index, line));
    ASSERT_TRUE(DeleteNodeAt(2, spare, false));
    EXPECT_EQ(g_StepBackDepth, 0);
    g_CurrentLevel = 3;
    g_CurrentNode = 0;
    step(0.0f);
    ASSERT_NE(before.firstDifference(ModelImage::Take()), "");

    snapshot.Restore();
    EXPECT_EQ(before.firstDifference(ModelImage::Take()), "");
    EXPECT_EQ(g_NetworkChanged, 1);

    // The restored records are the model's own: the engine steps on and back over them.
    step(30.0f);
    step(-30.0f);
    step(-30.0f);
    EXPECT_EQ(g_CurrentTime, 0.0f);
}

// A snapshot never taken restores nothing.
TEST_F(EditSnapshotTest, NothingTakenRestoresNothing)
{
    EditSnapshot snapshot;
    const ObjectRef g1 = Node("G1");
    ASSERT_GE(AddNode(g1.level), 0);
    const ModelImage edited = ModelImage::Take();
    snapshot.Restore();
    EXPECT_EQ(edited.firstDifference(ModelImage::Take()), "");
}

}  // namespace
