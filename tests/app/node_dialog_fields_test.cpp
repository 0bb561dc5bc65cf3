// The node dialog's panel: what each node type shows and makes, the fields read back on OK (the
// FUEL history card included), the name rule, the outlet pressure rule, "new Node" and its limit,
// and the re-solve that follows the dialog.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/dialog_openers.h"
#include "app/dialogs/node_dialog.h"
#include "engine/equipment/node_entry.h"
#include "model/store/equipment_defaults.h"
#include "model/util/text_utils.h"

#include <QCheckBox>
#include <QPushButton>

#include <cstring>
#include <memory>

namespace {

using namespace NodeDialogId;

class NodeDialogFieldsTest : public DialogTest {
protected:
    std::unique_ptr<NodeDialog> openAt(const char* name)
    {
        SelectNode(name);
        auto dialog = std::make_unique<NodeDialog>();
        dialog->show();
        return dialog;
    }
};

struct TypeCase {
    int type;
    const char* flowTo;
    const char* equipment;  // nullptr: the button is hidden
    bool equipmentEnabled;
};

// Each type shows its flow-to label and equipment button, and a type change gives the node the
// record of its new type, freshly made (none for a type without one).
TEST_F(NodeDialogFieldsTest, EveryTypeShowsItsControlsAndGetsItsRecord)
{
    const TypeCase cases[] = {
        {NodeGather, "Flow to", nullptr, false},
        {NodeCompressor, "Flow to", "Compressor Details", true},
        {NodePipeline, "Flow to", "Pipeline Details", true},
        {NodeTransfer, "Flow to", nullptr, false},
        {NodeDelivery, "Flow to", nullptr, false},
        {NodeNglPlant, "Flow to", "NGL plant Details", true},
        {NodeSplit, "FIRST Link", "Split Details", true},
        {NodeDpControl, "Flow to", "Dew Point Details", true},
        {NodePlatform, "Flow to", nullptr, false},
        {NodeCo2Removal, "Flow to", "CO2 Removal Details", true},
        {NodeLngPlant, "Flow to", "LNG Plant Details", false},  // no dialog exists for it
        {NodeSplitPri, "FIRST Link", "Split Details", true},
        {NodeLineLoop, "FIRST Link", "Lineloop Details", true},
        {NodeRefrPlant, "Flow to", "Plant Details", true},
        {NodeJumper, "Flow to", "Jumper Details", true},
    };
    const auto dialog = openAt("CS1");
    const ObjectRef cs1 = LookupObject("CS1", ObjectNode);
    auto* types = Find<QComboBox>(dialog.get(), TypeCombo);
    ASSERT_EQ(types->count(), kNodeTypeCount);
    EXPECT_EQ(types->currentIndex(), NodeCompressor);
    auto* label = Find<QLabel>(dialog.get(), FlowToLabel);
    auto* equipment = Find<QPushButton>(dialog.get(), Equipment);
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        Choose(types, c.type);
        EXPECT_EQ(types->itemText(c.type).toStdString(), NodeTypeLabel(c.type));
        EXPECT_EQ(g_NodeBlocks[cs1.level]->nodeType[cs1.index], c.type);
        EXPECT_EQ(g_NodeBlocks[cs1.level]->recordKind[cs1.index], NodeTypeRecordKind(c.type));
        EXPECT_EQ(NodeRecord(cs1.level, cs1.index) != nullptr, NodeTypeRecordKind(c.type) != 0);
        EXPECT_EQ(label->text().toStdString(), c.flowTo);
        EXPECT_EQ(equipment->isVisibleTo(dialog.get()), c.equipment != nullptr);
        if (c.equipment) {
            EXPECT_EQ(equipment->text().toStdString(), c.equipment);
            EXPECT_EQ(equipment->isEnabled(), c.equipmentEnabled);
        }
    }
    // Back to a compressor: a fresh record with the compressor defaults, not the example's machine.
    Choose(types, NodeCompressor);
    EXPECT_EQ(NodeRecord(cs1.level, cs1.index)->compressor.maxHorsepower, g_CompressorDefaults.maxHorsepower);
    dialog->reject();
}

// Opening and OK at every node of the example changes no equipment record and no curve: the boxes
// give back what they showed, whatever their decimals.
TEST_F(NodeDialogFieldsTest, OkWithoutEditsKeepsRecordsAndCurves)
{
    for (int level = 1; level <= g_LevelCount; ++level) {
        for (int node = 0; node < g_NodeCounts[level]; ++node) {
            const std::string name(FieldText(g_NodeBlocks[level]->name[node]));
            SCOPED_TRACE(name);
            const ModelImage before = ModelImage::Take();
            const NodeBlock saved = *g_NodeBlocks[level];
            const auto dialog = openAt(name.c_str());
            EXPECT_EQ(Find<QComboBox>(dialog.get(), NodeCombo)->currentText().toStdString(), name);
            EXPECT_EQ(Find<QComboBox>(dialog.get(), TypeCombo)->currentIndex(), saved.nodeType[node]);
            EXPECT_EQ(Find<QLineEdit>(dialog.get(), MaximumGas)->text(), FormattedNumber(saved.maximum[node], 7.1));
            dialog->accept();
            const ModelImage after = ModelImage::Take();
            const std::string difference = before.firstDifference(after);
            EXPECT_TRUE(difference.empty() || difference == "counts" || difference.starts_with("nodes")) << difference;
            const NodeBlock& b = *g_NodeBlocks[level];
            EXPECT_EQ(b.maximum[node], saved.maximum[node]);
            EXPECT_EQ(b.shrinkage[node], saved.shrinkage[node]);
            EXPECT_EQ(b.varFuel[node], saved.varFuel[node]);
            EXPECT_EQ(b.gasUse[node], saved.gasUse[node]);
            EXPECT_EQ(std::strcmp(b.name[node], saved.name[node]), 0);
        }
    }
    EXPECT_TRUE(history().empty());
}

// What is typed is stored on OK: percentages divided by 100, the unit by its place, the name
// without its first blank and cut to 19 characters, a changed fixed fuel through a FUEL card
// (written when the unit change read the panel, under the name the node had then).
TEST_F(NodeDialogFieldsTest, OkStoresTheFields)
{
    g_ProjectSaved = 1;
    const auto dialog = openAt("CS1");
    const ObjectRef cs1 = LookupObject("CS1", ObjectNode);
    Type(Find<QLineEdit>(dialog.get(), MaximumGas), "75");
    Type(Find<QLineEdit>(dialog.get(), Shrinkage), "1.5");
    Type(Find<QLineEdit>(dialog.get(), DownTime), "2");
    Type(Find<QLineEdit>(dialog.get(), FixedFuel), "1.25");
    Type(Find<QLineEdit>(dialog.get(), VariableFuel), "3");
    Choose(Find<QComboBox>(dialog.get(), MaximumUnit), 2);
    Click(Find<QCheckBox>(dialog.get(), FlareExcess));
    Type(Find<QLineEdit>(dialog.get(), OutletPressure), "950");
    Type(Find<QComboBox>(dialog.get(), NodeCombo)->lineEdit(), "CS 1 compressor station");
    Click(Find<QPushButton>(dialog.get(), kOkId));

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const NodeBlock& b = *g_NodeBlocks[cs1.level];
    const int n = cs1.index;
    EXPECT_EQ(b.maximum[n], 75.0f);
    EXPECT_FLOAT_EQ(b.shrinkage[n], 0.015f);
    EXPECT_EQ(b.downtimePercent[n], 2.0f);
    EXPECT_EQ(b.gasUse[n], 1.25f);
    EXPECT_FLOAT_EQ(b.varFuel[n], 0.03f);
    EXPECT_EQ(b.maximumUnit[n], MaximumGasPercent);
    EXPECT_EQ(b.flareExcess[n], 1);
    EXPECT_EQ(b.initPrsOut[n], 950.0f);
    EXPECT_EQ(b.useDnstrmPrs[n], 0);
    EXPECT_STREQ(b.name[n], "CS1 compressor sta");
    EXPECT_EQ(history(), (std::vector<std::string>{"CS1 FUEL   1.250"}));
    EXPECT_EQ(g_ProjectSaved, 0);
}

// A name is read back only when it was typed: a name with blanks from the project file keeps them
// however often the panel is read.
TEST_F(NodeDialogFieldsTest, AnUntypedNameKeepsItsBlanks)
{
    const ObjectRef g1 = SelectNode("G1");
    std::strcpy(g_NodeBlocks[g1.level]->name[g1.index], "North gathering 1");
    const auto dialog = openAt("North gathering 1");
    dialog->apply();
    dialog->apply();
    dialog->accept();
    EXPECT_STREQ(g_NodeBlocks[g1.level]->name[g1.index], "North gathering 1");
}

// "OutP=Next Node Inlet" shows "N/A" and greys the box; a typed outlet pressure of 0 is 250 psi.
TEST_F(NodeDialogFieldsTest, OutletPressureBox)
{
    const auto dialog = openAt("CS1");
    const ObjectRef cs1 = LookupObject("CS1", ObjectNode);
    auto* next = Find<QCheckBox>(dialog.get(), NextNodeInlet);
    auto* box = Find<QLineEdit>(dialog.get(), OutletPressure);
    Click(next);
    EXPECT_EQ(box->text(), "N/A");
    EXPECT_FALSE(box->isEnabled());
    Click(next);
    EXPECT_TRUE(box->isEnabled());
    Type(box, "0");
    dialog->accept();
    EXPECT_EQ(g_NodeBlocks[cs1.level]->initPrsOut[cs1.index], kDefaultOutletPressure);
    EXPECT_EQ(g_NodeBlocks[cs1.level]->useDnstrmPrs[cs1.index], 0);
}

// "new Node" adds a node with the node defaults (no pressure drop, outlet from the next node, no
// curve controls); a full level refuses it with a message.
TEST_F(NodeDialogFieldsTest, NewNodeAndItsLimit)
{
    const auto dialog = openAt("CS1");
    const ObjectRef cs1 = LookupObject("CS1", ObjectNode);
    const int before = g_NodeCounts[cs1.level];
    Click(Find<QPushButton>(dialog.get(), NewNode));
    EXPECT_EQ(g_NodeCounts[cs1.level], before + 1);
    EXPECT_EQ(g_CurrentNode, before);
    EXPECT_TRUE(Find<QCheckBox>(dialog.get(), NoDeltaPressure)->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(dialog.get(), NextNodeInlet)->isChecked());
    EXPECT_FALSE(Find<QComboBox>(dialog.get(), CurveCombo)->isVisibleTo(dialog.get()));

    for (int n = g_NodeCounts[cs1.level]; n < kMaxNodesPerLevel; ++n)
        ASSERT_GE(AddNode(cs1.level), 0);
    Click(Find<QPushButton>(dialog.get(), NewNode));
    EXPECT_EQ(g_NodeCounts[cs1.level], kMaxNodesPerLevel);
    EXPECT_EQ(boxes(), "Korvane Warning: No more nodes on this level can be added (at most 300).\n");
    dialog->reject();
    EXPECT_EQ(g_NodeCounts[cs1.level], before);
}

// The dialog opened as the frame opens it: when it ends the network is solved again, so a lower
// maximum typed for the compressor station holds its throughput.
TEST_F(NodeDialogFieldsTest, TheOpenerResolvesAfterOk)
{
    const ObjectRef cs1 = SelectNode("CS1");
    const float throughput = g_NodeBlocks[cs1.level]->outletRate[cs1.index];
    ASSERT_GT(throughput, 20.0f);
    RunModal(
        "NodeData",
        [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Network Node Information");
            Type(Find<QLineEdit>(&dialog, MaximumGas), "20");
            Click(Find<QPushButton>(&dialog, kOkId));
        },
        [] { EXPECT_EQ(OpenNodeDialog(nullptr), QDialog::Accepted); });
    EXPECT_LE(g_NodeBlocks[cs1.level]->outletRate[cs1.index], 20.0f + 1e-3f);
    EXPECT_LT(g_NodeBlocks[cs1.level]->outletRate[cs1.index], throughput);
}

// Showing a node, or walking to another, marks nothing; an edit stored on the way marks the
// network changed, so that the next solve builds it again.
TEST_F(NodeDialogFieldsTest, OnlyAnEditMarksTheNetworkChanged)
{
    g_NetworkChanged = 0;
    const auto dialog = openAt("CS1");
    EXPECT_EQ(g_NetworkChanged, 0);
    Click(Find<QPushButton>(dialog.get(), NextNode));
    EXPECT_EQ(g_NetworkChanged, 0);
    Type(Find<QLineEdit>(dialog.get(), Shrinkage), "4");
    Click(Find<QPushButton>(dialog.get(), PreviousNode));
    EXPECT_EQ(g_NetworkChanged, 1);
    dialog->reject();
}

// Help reads the panel, then opens the node dialog's page.
TEST_F(NodeDialogFieldsTest, HelpOpensTheNodePage)
{
    const auto dialog = openAt("CS1");
    Click(Find<QPushButton>(dialog.get(), kHelpId));
    EXPECT_EQ(ui.callCount("showHelpTopic NodeDataDialog"), 1);
    dialog->reject();
}

}  // namespace
