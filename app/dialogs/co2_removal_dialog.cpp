/*
 * Loads the node's CO2 removal record, or an empty one when the node has none, into a receiver
 * combo and a percentage box. OK checks the box first, then refuses a receiver that would close a
 * line loop or an outlet loop. Only after both checks pass does it store the entry and close.
 */
#include "app/dialogs/co2_removal_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/plant_dialog_parts.h"
#include "engine/equipment/plant_entry.h"
#include "model/edit/line_loop_entry.h"
#include "model/edit/outlet_loop_entry.h"
#include "model/store/field_ranges.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace PlantDialogId;

// One caption serves both the label and the box's field name, so a refused value is reported under
// the words the user sees.
constexpr const char* kMaximumCo2Caption = "Maximum % of CO2 in gas sent to next node";

}  // namespace

Co2RemovalDialog::Co2RemovalDialog(QWidget* parent) : NodeEquipmentDialog(parent, "CO2REMOVEDIALOG", "CO2 Removal")
{
    // A node without its record shows an empty one; OK makes it.
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeCo2Removal);
    // A value-initialised record gives the controls their empty starting values.
    const Co2RemovalData c = record ? record->co2Removal : Co2RemovalData{};
    auto* whole = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_sendTo = NodeChoiceCombo(this, Co2SendTo, m_level, m_node, c.receiverLevel, c.receiverNode);
    m_maximumCo2 = new NumberBox(this, MaximumCo2, 12);
    m_maximumCo2->setField(kMaximumCo2Caption, EquipmentFieldRange(EquipmentField::Percent));
    grid->addWidget(MakeLabel(this, "Send removed CO2 to..."), 0, 0);
    grid->addWidget(m_sendTo, 0, 1);
    grid->addWidget(MakeLabel(this, kMaximumCo2Caption), 1, 0);
    grid->addWidget(m_maximumCo2, 1, 1);
    whole->addLayout(grid);
    whole->addLayout(OkCancelRow(this));
    m_maximumCo2->showValue(c.maxCo2Percent, 8.5);
}

void Co2RemovalDialog::accept()
{
    // The gas sent on holds at most this share of CO2: a percentage.
    if (!CheckNumberBoxes(this))
        return;
    const NodeChoice to = ComboChoice(*m_sendTo);
    // Either refusal leaves the dialog open and stores nothing. The line-loop check runs first and
    // stops the outlet check.
    if (RefuseLineLoopEntry(m_level, m_node, to.level, to.node) || RefuseOutletLoop(m_level, m_node, to.level, to.node))
        return;
    StoreCo2RemovalEntry(m_level, m_node, to, BoxValue(m_maximumCo2));
    QDialog::accept();
}
