/*
 * Builds the split dialog for the node being edited: a combo for the node the split sends gas to,
 * above a grid of year and volume boxes. The constructor fills the controls from the node's block
 * only when the level and node name a valid slot; otherwise the whole dialog is built and then
 * disabled. OK checks the chosen target for loops and stores the second outlet and the grid's rows
 * into the node's block. It then marks the network changed.
 */
#include "app/dialogs/split_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/plant_dialog_parts.h"
#include "engine/equipment/plant_entry.h"
#include "model/edit/line_loop_entry.h"
#include "model/edit/outlet_loop_entry.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace PlantDialogId;

}  // namespace

SplitDialog::SplitDialog(QWidget* parent) : NodeEquipmentDialog(parent, "SPLITDATA", "SPLIT DATA")
{
    // m_level and m_node come from NodeEquipmentDialog. b stays null when they name no slot, and
    // every read of the block below checks for that first.
    const bool valid = IsNodeSlot(m_level, m_node);
    const NodeBlock* b = valid ? g_NodeBlocks[m_level] : nullptr;
    auto* whole = new QVBoxLayout(this);
    auto* target = new QHBoxLayout;
    m_splitTo = NodeChoiceCombo(this, SplitTo, m_level, m_node, b ? b->secondOutletLevel[m_node] : 0,
                                b ? b->secondOutletNode[m_node] : 0);
    target->addWidget(MakeLabel(this, "Split to:"));
    target->addWidget(MakeLabel(this, "Node"));
    target->addWidget(m_splitTo, 1);
    whole->addLayout(target);
    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, "Year"), 0, 0);
    grid->addWidget(MakeLabel(this, "Volume diverted to split\nmm/d"), 0, 1);
    for (int r = 0; r < kSplitGridRows; ++r) {
        m_years.push_back(new NumberBox(this, FirstSplitYear + r));
        m_volumes.push_back(new NumberBox(this, FirstSplitVolume + r));
        grid->addWidget(m_years.back(), r + 1, 0);
        grid->addWidget(m_volumes.back(), r + 1, 1);
    }
    NameTableColumn(m_years, QStringLiteral("Year"), NodeFieldRange(NodeField::SplitTime));
    NameTableColumn(m_volumes, QStringLiteral("Volume diverted to split mm/d"), NodeFieldRange(NodeField::SplitVolume));
    whole->addLayout(grid);
    whole->addLayout(OkCancelRow(this));
    // The layout is complete before this test, so a dialog with no node still shows its controls,
    // greyed out.
    if (!b) {
        setEnabled(false);
        return;
    }
    // The stored count is clamped to the grid: a negative count shows no rows, and one above
    // kSplitGridRows shows only the grid's rows.
    const int rows = std::clamp(static_cast<int>(b->splitRows[m_node]), 0, kSplitGridRows);
    for (int r = 0; r < rows; ++r) {
        m_years[r]->showValue(b->splitTime[m_node][r], 7.1);
        m_volumes[r]->showValue(b->splitVolume[m_node][r], 7.1);
    }
    m_years.front()->setFocus();
}

void SplitDialog::accept()
{
    // With no valid node, OK does nothing and the dialog stays open.
    if (!IsNodeSlot(m_level, m_node))
        return;
    const NodeChoice to = ComboChoice(*m_splitTo);
    // When either check refuses the target, nothing is stored and the dialog stays open for
    // another choice.
    if (RefuseLineLoopEntry(m_level, m_node, to.level, to.node) || RefuseOutletLoop(m_level, m_node, to.level, to.node))
        return;
    NodeBlock& b = *g_NodeBlocks[m_level];
    b.secondOutletLevel[m_node] = to.level;
    b.secondOutletNode[m_node] = to.node;
    // The two columns go in as pairs of year and volume boxes, and StoreSplitRows writes them for
    // this node.
    StoreSplitRows(m_level, m_node, GridRows({m_years.begin(), m_years.end()}, {m_volumes.begin(), m_volumes.end()}));
    g_NetworkChanged = 1;
    QDialog::accept();
}
