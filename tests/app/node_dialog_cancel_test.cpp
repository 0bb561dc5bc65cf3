// Cancel of the node dialog puts the whole model back as it was when the dialog opened: after a
// deletion that moved later nodes and their records down, a type change that freed a record, an
// equipment dialog's OK that rebuilt curves, wrote a history card and changed the defaults, new
// nodes and curves, and the re-solves of Apply.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/compressor_dialog.h"
#include "app/dialogs/dialog_openers.h"
#include "app/dialogs/line_form.h"
#include "app/dialogs/node_dialog.h"
#include "engine/equipment/node_entry.h"

#include <QCheckBox>
#include <QPushButton>

#include <string>
#include <vector>

namespace {

using namespace NodeDialogId;

class NodeDialogCancelTest : public DialogTest {
protected:
    // Moves the dialog to the node named `name` as the node combo does.
    static void GoTo(NodeDialog& dialog, const char* name)
    {
        auto* nodes = Find<QComboBox>(&dialog, NodeCombo);
        const int index = nodes->findText(name);
        ASSERT_GE(index, 0) << name;
        Choose(nodes, index);
    }
};

TEST_F(NodeDialogCancelTest, CancelRestoresTheWholeModel)
{
    // Two nodes nothing refers to, the later one a compressor: deleting the first moves it down.
    const int spare = AddNode(2);
    ASSERT_GE(AddNode(2), 0);
    ChangeNodeType(2, spare + 1, NodeCompressor);
    step(30.0f);
    ASSERT_GT(g_StepBackDepth, 0);
    const int depth = g_StepBackDepth;
    // The step took the two nodes into the history; the dialog's records come after them.
    const std::size_t held = history().size();
    g_ProjectSaved = 1;
    g_CurrentLevel = 2;
    g_CurrentNode = spare;
    const ModelImage before = ModelImage::Take();

    NodeDialog dialog;
    dialog.show();
    ui.queueAnswer(AnswerOk);  // "Are you sure you want to delete ..."
    Click(Find<QPushButton>(&dialog, DeleteNode));
    ASSERT_EQ(g_NodeCounts[2], spare + 1);
    EXPECT_EQ(g_StepBackDepth, 0);

    GoTo(dialog, "CS1");
    Choose(Find<QComboBox>(&dialog, TypeCombo), NodeGather);  // frees the compressor record
    GoTo(dialog, "PL1A");
    RunModal(
        "PipelineData",
        [&](QDialog& pipeline) {
            Type(Find<QLineEdit>(&pipeline, LineFormId::InsideDiameter), "12");
            Type(Find<QLineEdit>(&pipeline, LineFormId::NumberInParallel), "2");
            Click(Find<QPushButton>(&pipeline, kOkId));
            EXPECT_EQ(pipeline.result(), QDialog::Accepted);
        },
        [&] { Click(Find<QPushButton>(&dialog, Equipment)); });
    EXPECT_EQ(NodeRecord(3, 2)->pipeline.insideDiameter, 12.0f);
    // The deletion and CS1's new type, which no replay can reproduce, and the ITEMS card of the lines
    // in parallel.
    const std::vector<std::string> records = history();
    ASSERT_GE(records.size(), held);
    EXPECT_EQ(std::vector<std::string>(records.begin() + static_cast<std::ptrdiff_t>(held), records.end()),
              (std::vector<std::string>{
                  "NOTRECORDED node NodeL2N5 of level 2 deleted, moved or renamed", "NOTRECORDED the type of node CS1",
                  "NOTRECORDED the equipment data of node CS1", "RESOLVE", "PL1A ITEMS   2.000"}));
    Click(Find<QPushButton>(&dialog, NewNode));
    Click(Find<QCheckBox>(&dialog, NoDeltaPressure));
    Click(Find<QPushButton>(&dialog, NewCurve));
    Type(Find<QLineEdit>(&dialog, FixedFuel), "2.5");
    Click(Find<QPushButton>(&dialog, Apply));
    Settle();
    ASSERT_NE(before.firstDifference(ModelImage::Take()), "");

    Click(Find<QPushButton>(&dialog, kCancelId));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(before.firstDifference(ModelImage::Take()), "");
    EXPECT_EQ(g_StepBackDepth, depth);
    EXPECT_EQ(g_CurrentLevel, 2);
    EXPECT_EQ(g_CurrentNode, spare);

    // The model is whole again: it steps on, and back over the steps taken before the dialog.
    const float time = g_CurrentTime;
    step(30.0f);
    step(-30.0f);
    step(-30.0f);
    EXPECT_EQ(g_CurrentTime, time - 30.0f);
    EXPECT_EQ(g_NodeCounts[2], spare + 2);
}

// A compressor's OK inside the dialog (curves rebuilt, defaults replaced, an ITEMS card) is undone
// with the dialog's Cancel, and the dialog's Escape is a Cancel too.
TEST_F(NodeDialogCancelTest, EquipmentOkIsUndoneByCancel)
{
    SelectNode("CS1");
    const ModelImage before = ModelImage::Take();
    RunModal(
        "NodeData",
        [&](QDialog& dialog) {
            RunModal(
                "COMPDATA",
                [&](QDialog& compressor) {
                    Type(Find<QLineEdit>(&compressor, CompressorDialogId::Horsepower), "4000");
                    Type(Find<QLineEdit>(&compressor, CompressorDialogId::NumberInParallel), "2");
                    Click(Find<QPushButton>(&compressor, kOkId));
                },
                [&] { Click(Find<QPushButton>(&dialog, Equipment)); });
            EXPECT_EQ(history().size(), 1u);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        },
        [] { EXPECT_EQ(OpenNodeDialog(nullptr), QDialog::Rejected); });
    const std::string difference = before.firstDifference(ModelImage::Take());
    // The opener's re-solve after the dialog writes results into the blocks; the inputs are back.
    EXPECT_TRUE(difference.empty() || difference.starts_with("nodes")) << difference;
    EXPECT_EQ(NodeRecord(2, 0)->compressor.maxHorsepower, 4500.0f);
    EXPECT_TRUE(history().empty());
}

}  // namespace
