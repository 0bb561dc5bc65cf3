#include "app/views/node_picker_widgets.h"

#include "app/resources/listing_painter.h"
#include "model/store/data_store.h"

#include <QComboBox>
#include <QListWidget>

namespace {

void Fill(QComboBox& combo, const std::vector<PickerEntry>& entries)
{
    combo.clear();
    for (const PickerEntry& entry : entries)
        combo.addItem(Latin1(entry.text), entry.data);
}

PickedNode NodeOfVariant(const QVariant& data) { return data.isValid() ? NodeOfItemData(data.toInt()) : PickedNode{}; }

}  // namespace

void FillNodeCombo(QComboBox& combo, int excludedLevel, int excludedNode, int selectedLevel, int selectedNode,
                   bool withNone)
{
    Fill(combo, NodePickerEntries(excludedLevel, excludedNode, withNone));
    SelectNodeInCombo(combo, selectedLevel, selectedNode);
}

void FillNodeList(QListWidget& list, int excludedLevel, int excludedNode, int selectedLevel, int selectedNode,
                  bool withNone)
{
    list.clear();
    for (const PickerEntry& entry : NodePickerEntries(excludedLevel, excludedNode, withNone)) {
        auto* item = new QListWidgetItem(Latin1(entry.text), &list);
        item->setData(Qt::UserRole, entry.data);
    }
    SelectNodeInList(list, selectedLevel, selectedNode);
}

void FillDownstreamCombo(QComboBox& combo, int level, int node)
{
    int toLevel = -1;
    int toNode = 0;
    if (IsNodeInUse(level, node)) {
        toLevel = g_NodeBlocks[level]->flowToLevel[node];
        toNode = g_NodeBlocks[level]->flowToNode[node];
        if (!IsNodeInUse(toLevel, toNode))
            toLevel = toNode = 0;  // unlinked: "<none>"
    }
    FillNodeCombo(combo, level, node, toLevel, toNode, true);
}

void FillAllNodesCombo(QComboBox& combo) { Fill(combo, AllNodesPickerEntries()); }

void SelectNodeInCombo(QComboBox& combo, int level, int node)
{
    combo.setCurrentIndex(level == -1 ? -1 : combo.findData(NodeItemData(level, node)));
}

void SelectNodeInList(QListWidget& list, int level, int node)
{
    list.setCurrentRow(-1);
    list.clearSelection();
    if (level == -1)
        return;
    const int data = NodeItemData(level, node);
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->data(Qt::UserRole).toInt() == data) {
            list.setCurrentRow(row);
            return;
        }
    }
}

void SelectWellNodeInCombo(QComboBox& combo, int well)
{
    if (!IsWellInUse(well)) {
        combo.setCurrentIndex(-1);
        return;
    }
    const int level = g_WellBlock->flowToLevel[well];
    const int node = g_WellBlock->flowToNode[well];
    if (IsNodeInUse(level, node))
        SelectNodeInCombo(combo, level, node);
    else
        SelectNodeInCombo(combo, 0, 0);  // "<none>" when offered
}

PickedNode GetComboNode(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? PickedNode{} : NodeOfVariant(combo.currentData());
}

PickedNode GetListNode(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? NodeOfVariant(item->data(Qt::UserRole)) : PickedNode{};
}

bool StoreNodeDownstream(const QComboBox& combo, int level, int node)
{
    return StoreNodeDownstream(level, node, GetComboNode(combo));
}

bool StoreWellNode(const QComboBox& combo, int well) { return StoreWellNode(well, GetComboNode(combo)); }
