/*
 * Equipment dialog of a refrigeration plant node. It makes sure that the node holds a
 * refrigeration record, then shows that record's liquids receiver as a node combo and its
 * pass-through heating value and incremental yield as boxes. OK refuses a receiver that would form
 * an outlet loop; otherwise it stores the receiver and both numbers through
 * StoreLiquidsRemovalEntry.
 */
#include "app/dialogs/refrigeration_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/plant_dialog_parts.h"
#include "engine/equipment/node_records.h"
#include "engine/equipment/plant_entry.h"
#include "model/edit/outlet_loop_entry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace PlantDialogId;

}  // namespace

RefrigerationDialog::RefrigerationDialog(QWidget* parent)
    : NodeEquipmentDialog(parent, "REFRIGPLANTDLG", "Refrigeration Details")
{
    // A record of another kind makes way for a fresh liquids-removal record.
    EnsureNodeRecord(m_level, m_node, NodeRefrPlant);
    // A null record, where the node is not of this kind, falls back to default-constructed data,
    // so the dialog still opens.
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeRefrPlant);
    const LiquidsRemovalData r = record ? record->liquidsRemoval : LiquidsRemovalData{};

    auto* whole = new QVBoxLayout(this);
    auto* liquids = new QGroupBox("All Liquids are sent to...", this);
    auto* target = new QHBoxLayout(liquids);
    // The combo leaves out the edited node and preselects the stored receiver, or its first entry
    // when that receiver is not listed.
    m_sendTo = NodeChoiceCombo(liquids, LiquidsSendTo, m_level, m_node, r.receiverLevel, r.receiverNode);
    target->addWidget(MakeLabel(liquids, "Send to:"));
    target->addWidget(m_sendTo, 1);
    whole->addWidget(liquids);
    auto* grid = new QGridLayout;
    m_passThroughBtu = new NumberBox(this, PassThroughBtu);
    m_incrementalYield = new NumberBox(this, IncrementalYield);
    grid->addWidget(MakeLabel(this, "Pass through Gas BTU content"), 0, 0);
    grid->addWidget(m_passThroughBtu, 0, 1);
    grid->addWidget(MakeLabel(this, "Incremental yield from process"), 1, 0);
    grid->addWidget(m_incrementalYield, 1, 1);
    whole->addLayout(grid);
    whole->addLayout(OkCancelRow(this));
    // Heating value is shown with no decimals and yield with two.
    m_passThroughBtu->showValue(r.passHeatingValue, 5.0);
    m_incrementalYield->showValue(r.incrementalYield, 6.2);
}

void RefrigerationDialog::accept()
{
    // The network links the receiver as the plant's second outlet: it may not send the liquids back.
    const NodeChoice to = ComboChoice(*m_sendTo);
    // A refused loop keeps the dialog open with nothing stored.
    if (RefuseOutletLoop(m_level, m_node, to.level, to.node))
        return;
    // Both numbers are narrowed to float by BoxValue before they are stored.
    StoreLiquidsRemovalEntry(m_level, m_node, to, BoxValue(m_passThroughBtu), BoxValue(m_incrementalYield));
    QDialog::accept();
}
