/*
 * Small helpers for the plant dialogs. The node lookups test IsNodeSlot before they index
 * g_NodeBlocks, so a pair that names no node gives an empty name or a null record. Node combos are
 * filled by FillNodeCombo, and a choice is read back as a level and node pair.
 */
#include "app/dialogs/plant_dialog_parts.h"

#include "app/dialogs/dialog_controls.h"
#include "app/views/node_picker_widgets.h"
#include "engine/equipment/node_records.h"
#include "model/store/data_store.h"
#include "model/store/node_type_data.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

std::string NodeNameText(int level, int node)
{
    return IsNodeSlot(level, node) ? std::string(FieldText(g_NodeBlocks[level]->name[node])) : std::string();
}

const NodeTypeData* RecordOfKind(int level, int node, int kind)
{
    // A record is returned only when the slot's recordKind equals kind, so callers can use the
    // union member of that kind.
    if (!IsNodeSlot(level, node) || g_NodeBlocks[level]->recordKind[node] != kind)
        return nullptr;
    return NodeRecord(level, node);
}

QComboBox* NodeChoiceCombo(QWidget* parent, int id, int level, int node, int selectedLevel, int selectedNode)
{
    auto* combo = Named(new QComboBox(parent), id);
    FillNodeCombo(*combo, level, node, selectedLevel, selectedNode, true);
    // When the wanted node matches no entry, the first entry is chosen so that the combo never
    // stays without a selection.
    if (combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
    return combo;
}

NodeChoice ComboChoice(const QComboBox& combo)
{
    const PickedNode picked = GetComboNode(combo);
    return {picked.level, picked.node};
}

// Narrowed to float, the type the records keep.
float BoxValue(const NumberBox* box) { return static_cast<float>(box->value()); }

QHBoxLayout* OkCancelRow(QDialog* dialog, const char* helpTopic, std::string_view okText)
{
    // Help exists only when a topic is given. The lambda keeps the pointer, so the topic text must
    // outlive the dialog; a string literal does.
    const StandardButtons standard = MakeStandardButtons(dialog, helpTopic != nullptr, okText);
    if (standard.help)
        QObject::connect(standard.help, &QPushButton::clicked, dialog, [helpTopic] { Ui().showHelpTopic(helpTopic); });
    return StandardButtonRow(standard);
}

QLabel* BoldLabel(QWidget* parent, const std::string& text, int id)
{
    auto* label = MakeLabel(parent, text, id);
    // Starts from the label's own font so that only the weight changes.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
