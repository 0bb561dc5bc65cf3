// The node pickers on a combo box and a list box: entries, item data, selection and storing.
#include "tests/app/list_fixture.h"

#include "app/views/node_picker_widgets.h"

#include <QComboBox>
#include <QListWidget>

namespace {

QStringList Texts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

TEST_F(ListWindowTest, ComboPickersCarryTheNodesLevelAndIndex)
{
    QComboBox combo;
    FillNodeCombo(combo, -1, -1, 3, 1, true);
    EXPECT_EQ(combo.itemText(0), "<none>");
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    EXPECT_EQ(combo.currentText(), "DEW1");
    EXPECT_EQ(combo.currentData().toInt(), 3 << 16 | 1);
    EXPECT_EQ(GetComboNode(combo), (PickedNode{3, 1}));

    SelectNodeInCombo(combo, 2, 77);
    EXPECT_EQ(combo.currentIndex(), -1) << "a node not in the control: no selection";
    EXPECT_EQ(GetComboNode(combo), (PickedNode{0, 0}));
    SelectNodeInCombo(combo, -1, 0);
    EXPECT_EQ(combo.currentIndex(), -1);

    FillDownstreamCombo(combo, 1, 0);  // G1, which flows to CS1
    EXPECT_EQ(combo.currentText(), "CS1");
    EXPECT_FALSE(Texts(combo).contains("G1"));
    EXPECT_EQ(combo.itemText(0), "<none>");
}

TEST_F(ListWindowTest, AnEmptyLevelEndsTheComboButNotTheAllNodesOne)
{
    g_NodeCounts[2] = 0;
    QComboBox combo;
    FillNodeCombo(combo, -1, -1, -1, 0, false);
    EXPECT_EQ(combo.count(), g_NodeCounts[1]);
    FillAllNodesCombo(combo);
    EXPECT_EQ(combo.count(), g_NodeCounts[1] + g_NodeCounts[3] + g_NodeCounts[4]);
}

TEST_F(ListWindowTest, StoringNoneUnlinksAWell)
{
    QComboBox combo;
    FillNodeCombo(combo, -1, -1, 0, 0, true);
    ASSERT_EQ(combo.currentText(), "<none>");
    EXPECT_TRUE(StoreWellNode(combo, 4));
    EXPECT_EQ(g_WellBlock->flowToLevel[4], 0);
    EXPECT_EQ(g_WellBlock->flowToNode[4], 0);
    SelectWellNodeInCombo(combo, 4);
    EXPECT_EQ(combo.currentText(), "<none>");

    combo.setCurrentIndex(combo.findText("NGL1"));
    EXPECT_TRUE(StoreNodeDownstream(combo, 2, 3));  // SPL to NGL1
    EXPECT_EQ(g_NodeBlocks[2]->flowToLevel[3], 3);
    EXPECT_EQ(g_NodeBlocks[2]->flowToNode[3], 0);
}

TEST_F(ListWindowTest, ListPickersSelectByItemData)
{
    QListWidget list;
    FillNodeList(list, 1, 5, 2, 1, false);       // without JMP, LL1 selected
    EXPECT_EQ(list.count(), 6 - 1 + 4 + 4 + 2);  // levels 1 to 4, less the excluded node
    EXPECT_EQ(list.currentItem()->text(), "LL1");
    EXPECT_EQ(GetListNode(list), (PickedNode{2, 1}));
    SelectNodeInList(list, 1, 5);
    EXPECT_EQ(GetListNode(list), (PickedNode{0, 0})) << "the excluded node is not there to select";
}

}  // namespace
