/*
 * Edits a dew point control node. The constructor makes sure such a node has its record, then lays
 * out a destination combo, a fixed yield choice, a grid of three gas streams (an inlet share and a
 * heating value each) and the C3 and C4 yields, and fills every box from the record. OK gathers
 * the boxes into a DewPointEntry, stores it for the node at m_level and m_node, and closes.
 */
#include "app/dialogs/dew_point_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/help_topics.h"
#include "app/dialogs/plant_dialog_parts.h"
#include "engine/equipment/node_records.h"
#include "engine/equipment/plant_entry.h"
#include "model/store/data_store.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using namespace PlantDialogId;

}  // namespace

DewPointDialog::DewPointDialog(QWidget* parent) : NodeEquipmentDialog(parent, "DEWPOINT", "Dew Point Control")
{
    // IsNodeSlot is checked first, so the node blocks are indexed only for a valid slot; a record
    // is ensured only for a dew point node whose record kind is still 0, so an existing record is
    // kept as it is.
    if (IsNodeSlot(m_level, m_node) && g_NodeBlocks[m_level]->recordKind[m_node] == 0
        && g_NodeBlocks[m_level]->nodeType[m_node] == NodeDpControl)
        EnsureNodeRecord(m_level, m_node, NodeDpControl);
    // RecordOfKind can give null; the boxes then show a default-constructed DewPointData.
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeDpControl);
    const DewPointData d = record ? record->dewPoint : DewPointData{};

    auto* whole = new QVBoxLayout(this);
    auto* target = new QHBoxLayout;
    m_sendTo = NodeChoiceCombo(this, DewSendTo, m_level, m_node, d.productLevel, d.productNode);
    target->addWidget(MakeLabel(this, "Send to:"));
    target->addWidget(m_sendTo, 1);
    whole->addLayout(target);

    // The yield always comes from the constant yields below; the pair only says so.
    auto* yieldRow = new QHBoxLayout;
    auto* composite = Named(new QRadioButton("Yield from Composite", this), YieldFromComposite);
    auto* constant = Named(new QRadioButton("Constant Yield", this), ConstantYield);
    // The composite choice stays disabled, and neither button is read on OK.
    composite->setEnabled(false);
    constant->setChecked(true);
    yieldRow->addWidget(composite);
    yieldRow->addWidget(constant);
    whole->addLayout(yieldRow);

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, "% of inlet"), 0, 1);
    grid->addWidget(MakeLabel(this, "BTU/mcf"), 0, 2);
    m_richPercent = new NumberBox(this, RichPercent);
    m_richBtu = new NumberBox(this, RichBtu);
    m_leanPercent = new NumberBox(this, LeanPercent);
    m_leanBtu = new NumberBox(this, LeanBtu);
    m_residuePercent = new NumberBox(this, ResiduePercent);
    m_residueBtu = new NumberBox(this, ResidueBtu);
    // Each stream fills one grid row, 1 to 3 under the row 0 headings, with its share in column 1
    // and its heating value in column 2; C3 and C4 follow on rows 4 and 5 with a value in column 1
    // only.
    const struct {
        const char* label;
        NumberBox* percent;
        NumberBox* btu;
    } streams[] = {{"Rich By-pass Gas", m_richPercent, m_richBtu},
                   {"Lean Processed Gas", m_leanPercent, m_leanBtu},
                   {"Residue Gas", m_residuePercent, m_residueBtu}};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(MakeLabel(this, streams[i].label), i + 1, 0);
        grid->addWidget(streams[i].percent, i + 1, 1);
        grid->addWidget(streams[i].btu, i + 1, 2);
    }
    m_c3 = new NumberBox(this, C3Yield);
    m_c4 = new NumberBox(this, C4Yield);
    grid->addWidget(MakeLabel(this, "C3:BBL/MM"), 4, 0);
    grid->addWidget(m_c3, 4, 1);
    grid->addWidget(MakeLabel(this, "C4:BBL/MM"), 5, 0);
    grid->addWidget(m_c4, 5, 1);
    whole->addLayout(grid);
    whole->addLayout(OkCancelRow(this, HelpTopic::DewPointController));

    // The shares are percentages of the inlet, kept as the project file keeps them.
    m_richPercent->showValue(d.richBypassPercent, 6.2);
    m_richBtu->showValue(d.bypassHeatingValue, 5.0);
    // The lean share is shown from secondBypassPercent; accept writes it back as
    // entry.leanPercent.
    m_leanPercent->showValue(d.secondBypassPercent, 6.2);
    m_leanBtu->showValue(d.leanHeatingValue, 5.0);
    m_residuePercent->showValue(d.residueSplitPercent, 6.2);
    m_residueBtu->showValue(d.residueSplitHeatingValue, 5.0);
    m_c3->showValue(d.c3ToSplit, 6.1);
    m_c4->showValue(d.c4ToSplit, 6.1);
}

void DewPointDialog::accept()
{
    // Every box is read as it stands and passed on without a check here; the destination is
    // ComboChoice of the send-to combo.
    DewPointEntry entry;
    entry.destination = ComboChoice(*m_sendTo);
    entry.richBypassPercent = BoxValue(m_richPercent);
    entry.richBypassBtu = BoxValue(m_richBtu);
    entry.leanPercent = BoxValue(m_leanPercent);
    entry.leanBtu = BoxValue(m_leanBtu);
    entry.residuePercent = BoxValue(m_residuePercent);
    entry.residueBtu = BoxValue(m_residueBtu);
    entry.c3Yield = BoxValue(m_c3);
    entry.c4Yield = BoxValue(m_c4);
    StoreDewPointEntry(m_level, m_node, entry);
    QDialog::accept();
}
