#include "app/dialogs/line_loop_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/help_topics.h"
#include "app/dialogs/plant_dialog_parts.h"
#include "app/views/node_picker_widgets.h"
#include "engine/equipment/plant_entry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace PlantDialogId;

}  // namespace

LineLoopDialog::LineLoopDialog(QWidget* parent)
    : NodeEquipmentDialog(parent, "LineLoopData", "Looped Line Inlet Description")
{
    auto* whole = new QVBoxLayout(this);
    auto* name = new QHBoxLayout;
    name->addWidget(MakeLabel(this, "Loop Inlet Name"));
    name->addWidget(BoldLabel(this, NodeNameText(m_level, m_node), LoopInletName), 1);
    whole->addLayout(name);
    auto* lines = new QGroupBox("Connected Nodes", this);
    auto* grid = new QGridLayout(lines);

    // The lists are sorted by name, "<none>" first; each shows its line of the loop.
    std::vector<PickerEntry> entries = NodePickerEntries(m_level, m_node, false);
    // A stable sort keeps entries with equal text in the order NodePickerEntries returned them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PickerEntry& a, const PickerEntry& b) { return a.text < b.text; });
    entries.insert(entries.begin(), PickerEntry{kNoNodeEntry, 0});
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeLineLoop);
    const int count = record ? std::clamp(static_cast<int>(record->lineLoop.branchCount), 0, kLineLoopBranches) : 0;
    for (int k = 0; k < kLineLoopBranches; ++k) {
        auto* combo = Named(new QComboBox(lines), FirstConnectedNode + k);
        for (const PickerEntry& entry : entries)
            combo->addItem(ShownText(entry.text), entry.data);
        int selected = 0;
        if (k < count) {
            selected = combo->findData(NodeItemData(record->lineLoop.branchLevel[k], record->lineLoop.branchNode[k]));
            selected = std::max(selected, 0);
        }
        combo->setCurrentIndex(selected);
        grid->addWidget(MakeLabel(lines, std::to_string(k + 1)), k, 0);
        grid->addWidget(combo, k, 1);
        m_lines.push_back(combo);
    }
    whole->addWidget(lines);
    whole->addLayout(OkCancelRow(this, HelpTopic::LineLoopEvaluation, "Done"));
}

void LineLoopDialog::accept()
{
    std::vector<NodeChoice> choices;
    // The choices keep slot order, so combo k supplies branch k.
    for (const QComboBox* combo : m_lines)
        choices.push_back(ComboChoice(*combo));
    if (StoreLineLoopLines(m_level, m_node, choices))
        QDialog::accept();
}
