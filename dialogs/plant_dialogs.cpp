/*
 * Six dialogs edit the equipment of the node being edited: a split, a looped line inlet, a dew
 * point control, an NGL plant, a refrigeration plant and a CO2 removal. Each constructor reads the
 * node's block or its typed record, falling back to a value-initialised record or zero selections,
 * then builds its widgets and shows the stored values. Each accept reads the widgets back and
 * either hands them to a store function or writes the node block. Node targets pass through
 * NodeChoiceCombo and ComboChoice, and numbers through NumberBox and BoxValue. Only the looped
 * line and NGL plant dialogs stay open when their store call fails.
 */
#include "dialogs/plant_dialogs.h"

#include "app/views/node_picker_widgets.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/help_topics.h"
#include "engine/equipment/node_records.h"
#include "engine/equipment/plant_entry.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace PlantDialogId;

// Efficiency is kept as a fraction and shown as a percentage: a stored 0.85 shows as 85.00.
constexpr double kPercent = 100.0;

std::string NodeNameText(int level, int node)
{
    return IsNodeSlot(level, node) ? std::string(FieldText(g_NodeBlocks[level]->name[node])) : std::string();
}

// The record of the node when it is of `kind`; nullptr otherwise.
const NodeTypeData* RecordOfKind(int level, int node, int kind)
{
    // Only looks the record up and never creates it, so a node of another kind yields nullptr
    // rather than a replaced record.
    if (!IsNodeSlot(level, node) || g_NodeBlocks[level]->recordKind[node] != kind)
        return nullptr;
    return NodeRecord(level, node);
}

// A node combo of every node but the edited one, "<none>" first, with (level, node) selected
// ("<none>" when it names no listed node).
QComboBox* NodeChoiceCombo(QWidget* parent, int id, int level, int node, int selectedLevel, int selectedNode)
{
    auto* combo = Named(new QComboBox(parent), id);
    FillNodeCombo(*combo, level, node, selectedLevel, selectedNode, true);
    if (combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
    return combo;
}

// Reduces the combo's current pick to the (level, node) pair the store functions take.
NodeChoice ComboChoice(const QComboBox& combo)
{
    const PickedNode picked = GetComboNode(combo);
    return {picked.level, picked.node};
}

// Narrows the box's double to the float the records hold.
float BoxValue(const NumberBox* box) { return static_cast<float>(box->value()); }

QHBoxLayout* OkCancelRow(QDialog* dialog, const char* helpTopic = nullptr, std::string_view okText = "OK")
{
    // A help button is asked for only when a topic is given, so standard.help may be null and is
    // tested before connecting.
    const StandardButtons standard = MakeStandardButtons(dialog, helpTopic != nullptr, okText);
    if (standard.help)
        QObject::connect(standard.help, &QPushButton::clicked, dialog, [helpTopic] { Ui().showHelpTopic(helpTopic); });
    return StandardButtonRow(standard);
}

QLabel* BoldLabel(QWidget* parent, const std::string& text, int id)
{
    auto* label = MakeLabel(parent, text, id);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

// ---- SPLIT DATA ---------------------------------------------------------------------------------

SplitDialog::SplitDialog(QWidget* parent) : NodeEquipmentDialog(parent, "SPLITDATA", "SPLIT DATA")
{
    // With an invalid slot b is null: the combo is asked for level 0, node 0, the grid stays blank
    // and the dialog is disabled below.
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
    // Every grid row is built whatever the stored count; box ids run up from FirstSplitYear and
    // FirstSplitVolume by row.
    for (int r = 0; r < kSplitGridRows; ++r) {
        m_years.push_back(new NumberBox(this, FirstSplitYear + r));
        m_volumes.push_back(new NumberBox(this, FirstSplitVolume + r));
        grid->addWidget(m_years.back(), r + 1, 0);
        grid->addWidget(m_volumes.back(), r + 1, 1);
    }
    whole->addLayout(grid);
    whole->addLayout(OkCancelRow(this));
    if (!b) {
        setEnabled(false);
        return;
    }
    // The stored count is clamped to the grid. With 16 grid rows, for example, a count of 20 shows
    // 16 rows and a negative count shows none; rows past the count stay blank.
    const int rows = std::clamp(static_cast<int>(b->splitRows[m_node]), 0, kSplitGridRows);
    for (int r = 0; r < rows; ++r) {
        m_years[r]->showValue(b->splitTime[m_node][r], 7.1);
        m_volumes[r]->showValue(b->splitVolume[m_node][r], 7.1);
    }
    m_years.front()->setFocus();
}

void SplitDialog::accept()
{
    // An invalid slot leaves the dialog open with nothing stored.
    if (!IsNodeSlot(m_level, m_node))
        return;
    const NodeChoice to = ComboChoice(*m_splitTo);
    NodeBlock& b = *g_NodeBlocks[m_level];
    // The second outlet is written straight into the block. Then StoreSplitRows gets the year and
    // volume columns as parallel lists, g_NetworkChanged is set to 1, and the dialog always
    // closes.
    b.secondOutletLevel[m_node] = to.level;
    b.secondOutletNode[m_node] = to.node;
    StoreSplitRows(m_level, m_node, GridRows({m_years.begin(), m_years.end()}, {m_volumes.begin(), m_volumes.end()}));
    g_NetworkChanged = 1;
    QDialog::accept();
}

// ---- Looped Line Inlet Description --------------------------------------------------------------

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
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PickerEntry& a, const PickerEntry& b) { return a.text < b.text; });
    entries.insert(entries.begin(), PickerEntry{kNoNodeEntry, 0});
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeLineLoop);
    const int count = record ? std::clamp(static_cast<int>(record->lineLoop.branchCount), 0, kLineLoopBranches) : 0;
    // All kLineLoopBranches combos are always made, with ids counted from FirstConnectedNode by
    // branch.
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
    for (const QComboBox* combo : m_lines)
        choices.push_back(ComboChoice(*combo));
    if (StoreLineLoopLines(m_level, m_node, choices))
        QDialog::accept();
}

// ---- Dew Point Control --------------------------------------------------------------------------

DewPointDialog::DewPointDialog(QWidget* parent) : NodeEquipmentDialog(parent, "DEWPOINT", "Dew Point Control")
{
    // A record is created only for a node that has no record at all and whose type is dew point
    // control. A record of another kind is left alone, so RecordOfKind then gives nullptr and the
    // boxes show a value-initialised DewPointData.
    if (IsNodeSlot(m_level, m_node) && g_NodeBlocks[m_level]->recordKind[m_node] == 0
        && g_NodeBlocks[m_level]->nodeType[m_node] == NodeDpControl)
        EnsureNodeRecord(m_level, m_node, NodeDpControl);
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
    // One row per stream, holding a label, a share box and a BTU box; the loop below walks all
    // three entries.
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
    m_leanPercent->showValue(d.secondBypassPercent, 6.2);
    m_leanBtu->showValue(d.leanHeatingValue, 5.0);
    m_residuePercent->showValue(d.residueSplitPercent, 6.2);
    m_residueBtu->showValue(d.residueSplitHeatingValue, 5.0);
    m_c3->showValue(d.c3ToSplit, 6.1);
    m_c4->showValue(d.c4ToSplit, 6.1);
}

void DewPointDialog::accept()
{
    // Every box is read back as a float; the radio pair is not read.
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
    // Closes after storing, with no check on the outcome.
    StoreDewPointEntry(m_level, m_node, entry);
    QDialog::accept();
}

// ---- NGL PLANT DATA -----------------------------------------------------------------------------

NglPlantDialog::NglPlantDialog(QWidget* parent) : NodeEquipmentDialog(parent, "NGLPLANT", "NGL PLANT DATA")
{
    // Without a record of this kind the boxes show a value-initialised NglPlantData; nothing is
    // created here.
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeNglPlant);
    const NglPlantData p = record ? record->nglPlant : NglPlantData{};

    auto* whole = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(MakeLabel(this, "Plant Name"), 0, 0);
    head->addWidget(BoldLabel(this, NodeNameText(m_level, m_node), PlantName), 0, 1, 1, 4);
    m_tiedLevel = new NumberBox(this, TiedLevel, 4);
    m_tiedNode = new NumberBox(this, TiedNode, 4);
    head->addWidget(MakeLabel(this, "Tied to"), 1, 0);
    head->addWidget(MakeLabel(this, "Levl"), 1, 1);
    head->addWidget(m_tiedLevel, 1, 2);
    head->addWidget(MakeLabel(this, "Node"), 1, 3);
    head->addWidget(m_tiedNode, 1, 4);
    m_residueBtu = new NumberBox(this, ResidueGasBtu);
    head->addWidget(MakeLabel(this, "Residue Gas BTU Cont"), 2, 0);
    head->addWidget(m_residueBtu, 2, 1, 1, 2);
    head->setColumnStretch(5, 1);
    whole->addLayout(head);

    auto* conditions = new QGroupBox("Plant Condition", this);
    auto* conditionGrid = new QGridLayout(conditions);
    conditionGrid->addWidget(MakeLabel(conditions, "Rate (MM/D)"), 0, 1);
    conditionGrid->addWidget(MakeLabel(conditions, "Efficiency (%)"), 0, 2);
    // kNglConditionRows rows, each holding a rate and an efficiency, with ids counted from
    // FirstConditionRate and FirstConditionEfficiency.
    for (int r = 0; r < kNglConditionRows; ++r) {
        m_rates.push_back(new NumberBox(conditions, FirstConditionRate + r));
        m_efficiencies.push_back(new NumberBox(conditions, FirstConditionEfficiency + r));
        conditionGrid->addWidget(MakeLabel(conditions, std::to_string(r + 1)), r + 1, 0);
        conditionGrid->addWidget(m_rates.back(), r + 1, 1);
        conditionGrid->addWidget(m_efficiencies.back(), r + 1, 2);
    }
    auto* fuel = new QGroupBox("Fuel Usage", this);
    auto* fuelGrid = new QGridLayout(fuel);
    m_fixedFuel = new NumberBox(fuel, FixedFuel);
    m_heaterFuel = new NumberBox(fuel, HeaterFuel);
    m_refrigerationFuel = new NumberBox(fuel, RefrigerationFuel);
    m_platformFuel = new NumberBox(fuel, PlatformFuel);
    m_otherFuel = new NumberBox(fuel, OtherFuel);
    // Labels follow the stored fields shown below. Heater, refrigeration, platform and other are
    // variableGasUse elements 0 to 3; fixed fuel is a field of its own.
    const std::pair<const char*, NumberBox*> fuels[] = {{"Fixed Fuel", m_fixedFuel},
                                                        {"Heater Fuel", m_heaterFuel},
                                                        {"Refrig Fuel\nmm/d / (MM over 125)", m_refrigerationFuel},
                                                        {"Platform Fuel", m_platformFuel},
                                                        {"Other Fuel", m_otherFuel}};
    int row = 0;
    for (const auto& [label, box] : fuels) {
        fuelGrid->addWidget(MakeLabel(fuel, label), row, 0);
        fuelGrid->addWidget(box, row++, 1);
    }
    auto* body = new QHBoxLayout;
    body->addWidget(conditions, 0, Qt::AlignTop);
    body->addWidget(fuel, 0, Qt::AlignTop);
    whole->addLayout(body);
    whole->addLayout(OkCancelRow(this));

    m_tiedLevel->showValue(p.fuelLevel, 2.0);
    m_tiedNode->showValue(p.fuelNode, 2.0);
    m_residueBtu->showValue(p.residueBtu, 6.0);
    for (int r = 0; r < kNglConditionRows; ++r) {
        // The stored condition arrays are read from element 1, so grid row 0 shows element 1 and
        // row 3 shows element 4; efficiencies are scaled to percent.
        m_rates[r]->showValue(p.efficiencyRate[r + 1], 6.0);
        m_efficiencies[r]->showValue(p.efficiency[r + 1] * kPercent, 6.2);
    }
    m_fixedFuel->showValue(p.fixedGasUse, 7.1);
    m_heaterFuel->showValue(p.variableGasUse[0], 7.1);
    m_refrigerationFuel->showValue(p.variableGasUse[1], 6.3);
    m_platformFuel->showValue(p.variableGasUse[2], 7.1);
    m_otherFuel->showValue(p.variableGasUse[3], 7.1);
    m_residueBtu->setFocus();
}

void NglPlantDialog::accept()
{
    NglPlantEntry entry;
    // Tied level and node are truncated toward zero: a typed 2.7 stores as 2.
    entry.tiedLevel = static_cast<int>(m_tiedLevel->value());
    entry.tiedNode = static_cast<int>(m_tiedNode->value());
    entry.residueBtu = BoxValue(m_residueBtu);
    // The entry's arrays are filled from index 0, and efficiencies stay in percent;
    // StoreNglPlantEntry receives them in that form.
    for (int r = 0; r < kNglConditionRows; ++r) {
        entry.rate[r] = BoxValue(m_rates[r]);
        entry.efficiencyPercent[r] = BoxValue(m_efficiencies[r]);
    }
    entry.fixedFuel = BoxValue(m_fixedFuel);
    entry.heaterFuel = BoxValue(m_heaterFuel);
    entry.refrigerationFuel = BoxValue(m_refrigerationFuel);
    entry.platformFuel = BoxValue(m_platformFuel);
    entry.otherFuel = BoxValue(m_otherFuel);
    // A failed store keeps the dialog open.
    if (StoreNglPlantEntry(m_level, m_node, entry))
        QDialog::accept();
}

// ---- Refrigeration Details ----------------------------------------------------------------------

RefrigerationDialog::RefrigerationDialog(QWidget* parent)
    : NodeEquipmentDialog(parent, "REFRIGPLANTDLG", "Refrigeration Details")
{
    // A record of another kind makes way for a fresh liquids-removal record.
    EnsureNodeRecord(m_level, m_node, NodeRefrPlant);
    // Looked up after EnsureNodeRecord; if no record of this kind results, the boxes show a
    // value-initialised LiquidsRemovalData.
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeRefrPlant);
    const LiquidsRemovalData r = record ? record->liquidsRemoval : LiquidsRemovalData{};

    auto* whole = new QVBoxLayout(this);
    auto* liquids = new QGroupBox("All Liquids are sent to...", this);
    auto* target = new QHBoxLayout(liquids);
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
    m_passThroughBtu->showValue(r.passHeatingValue, 5.0);
    m_incrementalYield->showValue(r.incrementalYield, 6.2);
}

void RefrigerationDialog::accept()
{
    // The receiver, pass-through BTU and yield go to StoreLiquidsRemovalEntry, and the dialog
    // closes without checking the outcome.
    StoreLiquidsRemovalEntry(m_level, m_node, ComboChoice(*m_sendTo), BoxValue(m_passThroughBtu),
                             BoxValue(m_incrementalYield));
    QDialog::accept();
}

// ---- CO2 Removal --------------------------------------------------------------------------------

Co2RemovalDialog::Co2RemovalDialog(QWidget* parent) : NodeEquipmentDialog(parent, "CO2REMOVEDIALOG", "CO2 Removal")
{
    // A node without its record shows an empty one; OK makes it.
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeCo2Removal);
    const Co2RemovalData c = record ? record->co2Removal : Co2RemovalData{};
    auto* whole = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_sendTo = NodeChoiceCombo(this, Co2SendTo, m_level, m_node, c.receiverLevel, c.receiverNode);
    m_maximumCo2 = new NumberBox(this, MaximumCo2, 12);
    grid->addWidget(MakeLabel(this, "Send removed CO2 to..."), 0, 0);
    grid->addWidget(m_sendTo, 0, 1);
    grid->addWidget(MakeLabel(this, "Maximum % of CO2 in gas sent to next node"), 1, 0);
    grid->addWidget(m_maximumCo2, 1, 1);
    whole->addLayout(grid);
    whole->addLayout(OkCancelRow(this));
    m_maximumCo2->showValue(c.maxCo2Percent, 8.5);
}

void Co2RemovalDialog::accept()
{
    // Closes without checking the store's outcome.
    StoreCo2RemovalEntry(m_level, m_node, ComboChoice(*m_sendTo), BoxValue(m_maximumCo2));
    QDialog::accept();
}
