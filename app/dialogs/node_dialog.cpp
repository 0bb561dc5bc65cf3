/*
 * Runs the network node panel, which edits the node at g_CurrentLevel/g_CurrentNode and its curve
 * g_CurrentNodeCurve, globals that the dialog shares with the rest of the program. fillPanel loads
 * a NodeForm from the store and shows it. readPanel and storePanel build a form from the controls
 * through panelForm and store it. Every command follows the same order: it reads the panel first
 * so typed edits are kept, then changes the selection or the model, then refills the panel and
 * calls postApply. The plot shows all of the node's curves and lets a dragged point be moved in
 * the store.
 */
#include "app/dialogs/node_dialog.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/curve_selector.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/equipment_dialogs.h"
#include "app/dialogs/help_topics.h"
#include "app/views/node_picker_widgets.h"
#include "app/views/refresh_displays.h"
#include "engine/equipment/node_entry.h"
#include "engine/forms/node_form.h"
#include "model/edit/deletion.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace NodeDialogId;

constexpr const char* kCaption = "Network Node Information";
// There is one pair of point rows for each possible curve point.
constexpr int kPointRows = kMaxCurvePoints;
constexpr const char* kNotApplicable = "N/A";
constexpr const char* kNoPerformanceData = "No performance data for this node";

// Display formats (width.decimals).
constexpr double kGasFormat = 7.1;
constexpr double kPercentFormat = 7.2;
constexpr double kOutletFormat = 6.0;
constexpr double kKeyFormat = 8.1;
constexpr double kRowPressureFormat = 7.1;
constexpr double kRowRateFormat = 6.2;

// The unit combo index plus MaximumRate gives the NodeMaximumUnit, so this order must match that
// enum.
constexpr const char* kUnitNames[] = {"GMax in MMSCFPD", "GMax in BBTUPD", "GMax in % of upstream"};

// What the panel shows for a node type: the label of its flow-to combo and its equipment button
// (no caption: the button is hidden). An LNG plant has no equipment dialog: its button is shown
// greyed.
struct TypeControls {
    const char* flowTo;
    const char* equipment;
    bool equipmentEnabled;
};

// Split, split-priority and line-loop nodes label their link combo "FIRST Link"; the other types
// use "Flow to".
TypeControls ControlsOfType(int type)
{
    switch (type) {
    case NodeCompressor: return {"Flow to", "Compressor Details", true};
    case NodePipeline: return {"Flow to", "Pipeline Details", true};
    case NodeNglPlant: return {"Flow to", "NGL plant Details", true};
    case NodeSplit: return {"FIRST Link", "Split Details", true};
    case NodeDpControl: return {"Flow to", "Dew Point Details", true};
    case NodeCo2Removal: return {"Flow to", "CO2 Removal Details", true};
    case NodeLngPlant: return {"Flow to", "LNG Plant Details", false};
    case NodeSplitPri: return {"FIRST Link", "Split Details", true};
    case NodeLineLoop: return {"FIRST Link", "Lineloop Details", true};
    case NodeRefrPlant: return {"Flow to", "Plant Details", true};
    case NodeJumper: return {"Flow to", "Jumper Details", true};
    // Types not listed get no caption, so fillPanel hides their equipment button.
    default: return {"Flow to", nullptr, false};
    }
}

int CurveCount(int level, int node)
{
    // The stored count is clamped to [0, kMaxCurves], so it cannot step or index past the curve
    // table.
    return std::clamp(static_cast<int>(g_NodeCurveMain[level]->curveCount[node]), 0, kMaxCurves);
}

// Makes the current node one that exists: the clamped selection when its level has nodes, else the
// first node of the first level that has any. False when the project has no node at all.
bool SelectExistingNode()
{
    // The clamped selection is kept when its node is in use; otherwise the levels are searched
    // from 1 for a node 0 in use.
    ClampNodeSelection();
    if (IsNodeInUse(g_CurrentLevel, g_CurrentNode))
        return true;
    for (int level = 1; level <= std::min(g_LevelCount, kMaxLevels); ++level) {
        if (IsNodeInUse(level, 0)) {
            g_CurrentLevel = level;
            g_CurrentNode = 0;
            // The curve index is reset because the newly chosen node's curves are unrelated to the
            // old ones.
            g_CurrentNodeCurve = 0;
            return true;
        }
    }
    return false;
}

}  // namespace

NodeDialog::NodeDialog(QWidget* parent)
    : DataDialog(parent, "NodeData", kCaption, {&g_CurrentLevel, &g_CurrentNode, &g_CurrentNodeCurve})
{
    build();
    // A negative node is raised to 0, and the curve starts at 0 each time the dialog opens, before
    // the first fill.
    if (g_CurrentNode < 0)
        g_CurrentNode = 0;
    g_CurrentNodeCurve = 0;
    fillPanel();
}

void NodeDialog::build()
{
    QGridLayout* fields = buildNodeFields();
    QGridLayout* curves = buildCurveRows();
    m_plot = new CurvePlot(this, Plot);
    m_plot->setAccessibleName("Node Performance Plot");
    m_plot->setEmptyText(kNoPerformanceData);
    m_plot->setAxisTitles(" Gas Throughput MM/d", "Inlet Pressure psig");

    auto* deleteBox = new QGroupBox("Delete", this);
    auto* deleteRow = new QHBoxLayout(deleteBox);
    deleteRow->addWidget(MakeButton(this, "Node", NodeDialogId::DeleteNode));
    deleteRow->addWidget(MakeButton(this, "Curve", DeleteCurve));
    auto* applyButton = MakeButton(this, "Apply", Apply);
    const StandardButtons standard = MakeStandardButtons(this, true);

    auto* columns = new QHBoxLayout;
    columns->addLayout(fields);
    columns->addSpacing(12);
    columns->addLayout(curves);
    columns->addSpacing(12);
    columns->addWidget(m_plot, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(columns, 1);
    whole->addLayout(StandardButtonRow(standard, {deleteBox}, {applyButton}, Qt::AlignBottom));
    connectControls();
}

// The node: its name, type, link, limits, fuel and outlet, and its equipment button.
QGridLayout* NodeDialog::buildNodeFields()
{
    auto* left = new QGridLayout;
    int row = 0;
    // The node selector has no label and no New button (the zero ids); "new Node" is its own
    // button below.
    m_nodes = new CurveSelector(this, "", {0, NodeCombo, PreviousNode, NextNode, 0}, 20);
    left->addWidget(MakeLabel(this, "Node"), row, 0);
    left->addWidget(m_nodes, row++, 1);
    left->addWidget(MakeButton(this, "new Node", NewNode), row++, 1, Qt::AlignLeft);

    m_typeCombo = MakeCombo(this, TypeCombo, false);
    for (int type = 0; type < kNodeTypeCount; ++type)
        m_typeCombo->addItem(ShownText(NodeTypeLabel(type)));
    left->addWidget(MakeLabel(this, "Node Type is ..."), row, 0);
    left->addWidget(m_typeCombo, row++, 1);
    m_flowToLabel = MakeLabel(this, "Flow to", FlowToLabel);
    m_flowToCombo = MakeCombo(this, FlowToCombo, false);
    m_flowToCombo->setToolTip("Flow to node named ...");
    left->addWidget(m_flowToLabel, row, 0);
    left->addWidget(m_flowToCombo, row++, 1);

    m_maximum = new NumberBox(this, MaximumGas);
    m_unitCombo = MakeCombo(this, MaximumUnit, false);
    for (const char* unit : kUnitNames)
        m_unitCombo->addItem(unit);
    auto* maximumRow = new QHBoxLayout;
    maximumRow->addWidget(m_maximum);
    maximumRow->addWidget(m_unitCombo, 1);
    QLabel* maximumCaption = MakeLabel(this, "Maximum QGas");
    ShareTip(maximumCaption, m_maximum);
    left->addWidget(maximumCaption, row, 0);
    left->addLayout(maximumRow, row++, 1);

    m_shrinkage = new NumberBox(this, Shrinkage);
    m_downTime = new NumberBox(this, DownTime);
    m_fixedFuel = new NumberBox(this, FixedFuel);
    m_variableFuel = new NumberBox(this, VariableFuel);
    const std::pair<const char*, NumberBox*> boxes[] = {{"Shrinkage (%)", m_shrinkage},
                                                        {"DownTime (%)", m_downTime},
                                                        {"Fixed Fuel Gas (MMscf/d)", m_fixedFuel},
                                                        {"Var Fuel Gas (%)", m_variableFuel}};
    for (const auto& [label, box] : boxes) {
        QLabel* caption = MakeLabel(this, label);
        ShareTip(caption, box);
        left->addWidget(caption, row, 0);
        left->addWidget(box, row++, 1);
    }
    // setField gives each box the caption and range that CheckNumberBoxes applies before a store.
    for (const auto& [field, box] :
         {std::pair{NodeFormField::Maximum, m_maximum}, std::pair{NodeFormField::Shrinkage, m_shrinkage},
          std::pair{NodeFormField::DownTime, m_downTime}, std::pair{NodeFormField::FixedFuel, m_fixedFuel},
          std::pair{NodeFormField::VariableFuel, m_variableFuel}})
        box->setField(QString::fromLatin1(NodeFormCaption(field)), NodeFormRange(field));
    m_flareExcess = Named(new QCheckBox("Flare Excess Gas", this), FlareExcess);
    m_noDeltaPressure = Named(new QCheckBox("No delta Pressure", this), NoDeltaPressure);
    m_nextNodeInlet = Named(new QCheckBox("OutP=Next Node Inlet", this), NextNodeInlet);
    left->addWidget(m_flareExcess, row++, 1);
    left->addWidget(m_noDeltaPressure, row++, 1);
    left->addWidget(m_nextNodeInlet, row++, 1);
    m_outletPressure = new NumberBox(this, OutletPressure);
    left->addWidget(MakeLabel(this, "or Fixed Outlet Pressure of ..."), row, 0);
    left->addWidget(m_outletPressure, row++, 1);
    m_outletPressure->setField(QString::fromLatin1(NodeFormCaption(NodeFormField::OutletPressure)),
                               NodeFormRange(NodeFormField::OutletPressure));
    m_equipment = MakeButton(this, "Details", Equipment);
    left->addWidget(m_equipment, row++, 1);
    // The stretch row below the last control keeps the fields packed at the top.
    left->setRowStretch(row, 1);
    return left;
}

// The curves: the key combo with its buttons, then the 15 point rows.
QGridLayout* NodeDialog::buildCurveRows()
{
    auto* middle = new QGridLayout;
    // The curve selector has its own label ("Pres Out") and a New button that emits newPressed.
    m_curves = new CurveSelector(this, "Pres Out", {CurveLabel, CurveCombo, PreviousCurve, NextCurve, NewCurve}, 8);
    middle->addWidget(m_curves, 0, 0, 1, 2);
    middle->addWidget(MakeLabel(this, "Prs into nd"), 1, 0);
    middle->addWidget(MakeLabel(this, "Rate"), 1, 1);
    for (int r = 0; r < kPointRows; ++r) {
        m_pressureRows.push_back(new NumberBox(this, FirstPressureRow + r, 8));
        m_rateRows.push_back(new NumberBox(this, FirstRateRow + r, 8));
        m_pressureRows.back()->setField(ShownText(NodePressureRowCaption(r)), NodeRowRange());
        m_rateRows.back()->setField(ShownText(NodeRateRowCaption(r)), NodeRowRange());
        middle->addWidget(m_pressureRows.back(), r + 2, 0);
        middle->addWidget(m_rateRows.back(), r + 2, 1);
    }
    // The stretch row under the point rows keeps them packed at the top.
    middle->setRowStretch(kPointRows + 2, 1);
    return middle;
}

void NodeDialog::connectControls()
{
    // Buttons are found by the object name that ControlName derives from their id, as the Make*
    // helpers named them.
    auto button = [this](int id) { return findChild<QPushButton*>(ControlName(id)); };
    connect(m_nodes->combo(), &QComboBox::activated, this, &NodeDialog::nodeChosen);
    // When typing in the node combo is committed, the panel is read and stored, which carries the
    // typed name, and then it is refilled; m_nameTyped records whether a name was typed.
    watchTyping(m_nodes->combo(), m_nameTyped, [this] {
        readPanel();
        fillPanel();
    });
    connect(m_nodes, &CurveSelector::stepped, this, &NodeDialog::stepNode);
    connect(button(NewNode), &QPushButton::clicked, this, &NodeDialog::newNode);
    connect(m_typeCombo, &QComboBox::activated, this, &NodeDialog::typeChosen);
    connect(m_unitCombo, &QComboBox::activated, this, &NodeDialog::unitChosen);
    connect(m_noDeltaPressure, &QCheckBox::clicked, this, &NodeDialog::noDeltaPressureClicked);
    connect(m_nextNodeInlet, &QCheckBox::clicked, this, &NodeDialog::nextNodeInletClicked);
    connect(m_equipment, &QPushButton::clicked, this, &NodeDialog::equipmentClicked);
    connect(m_curves->combo(), &QComboBox::activated, this, &NodeDialog::curveChosen);
    watchTyping(m_curves->combo(), m_keyTyped, [this] {
        readPanel();
        fillPanel();
    });
    connect(m_curves, &CurveSelector::stepped, this, &NodeDialog::stepCurve);
    connect(m_curves, &CurveSelector::newPressed, this, &NodeDialog::newCurve);
    connect(button(NodeDialogId::DeleteNode), &QPushButton::clicked, this, &NodeDialog::deleteNode);
    connect(button(DeleteCurve), &QPushButton::clicked, this, &NodeDialog::deleteCurve);
    connect(button(Apply), &QPushButton::clicked, this, &NodeDialog::apply);
    // kHelpId is the id of the help button that MakeStandardButtons made.
    connect(button(kHelpId), &QPushButton::clicked, this, &NodeDialog::helpClicked);
    connect(m_plot, &CurvePlot::pressed, this, &NodeDialog::plotPressed);
    connect(m_plot, &CurvePlot::dropped, this, &NodeDialog::pointDropped);
    connect(m_plot, &CurvePlot::hovered, this, &NodeDialog::plotHovered);
}

// ---- showing and reading the panel ----------------------------------------------------------------

void NodeDialog::fillPanel()
{
    // When the project has no node at all, the whole dialog is disabled and nothing is loaded.
    if (!SelectExistingNode()) {
        setEnabled(false);
        return;
    }
    // m_filling is set for the span in which controls are set from the form.
    m_filling = true;
    const int level = g_CurrentLevel, node = g_CurrentNode;
    m_form = LoadNodeForm(level, node, g_CurrentNodeCurve);

    // This is the inverse of the mapping in panelForm: the unit enum minus MaximumRate gives the
    // combo index.
    m_unitCombo->setCurrentIndex(m_form.maximumUnit - MaximumRate);
    // The node list is refilled on every fill, so renamed, added and deleted nodes appear in it.
    FillAllNodesCombo(*m_nodes->combo());
    SelectNodeInCombo(*m_nodes->combo(), level, node);
    m_nodes->showPosition(m_nodes->combo()->currentIndex(), m_nodes->combo()->count());
    // After the refill, the combo text is the stored name, so no typed name is pending.
    m_nameTyped = false;
    FillNodeCombo(*m_flowToCombo, level, node, m_form.flowTo.level, m_form.flowTo.node, true);

    m_maximum->showValue(m_form.maximum, kGasFormat);
    m_shrinkage->showValue(m_form.shrinkagePercent, kPercentFormat);
    m_downTime->showValue(m_form.downTimePercent, kPercentFormat);
    m_fixedFuel->showValue(m_form.fixedFuel, kGasFormat);
    m_variableFuel->showValue(m_form.variableFuelPercent, kPercentFormat);
    m_flareExcess->setChecked(m_form.flareExcess);

    const TypeControls controls = ControlsOfType(m_form.type);
    m_flowToLabel->setText(controls.flowTo);
    m_equipment->setVisible(controls.equipment != nullptr);
    if (controls.equipment)
        m_equipment->setText(controls.equipment);
    m_equipment->setEnabled(controls.equipmentEnabled);
    // The type combo's items were added in type-code order, so the index is the type code.
    m_typeCombo->setCurrentIndex(m_form.type);

    showCurveRows();

    m_nextNodeInlet->setChecked(m_form.nextNodeInlet);
    showOutletPressure(m_form.nextNodeInlet);
    m_filling = false;
    // The plot is updated after m_filling is cleared, from the form that was just loaded.
    updatePlot();
}

void NodeDialog::showCurveRows()
{
    // Every row is blanked first, so rows past the current curve's point count stay empty.
    m_curves->combo()->clear();
    for (int r = 0; r < kPointRows; ++r) {
        m_pressureRows[r]->showText("");
        m_rateRows[r]->showText("");
    }
    const bool ignoreDp = m_form.noDeltaPressure;
    m_noDeltaPressure->setChecked(ignoreDp);
    // With no delta pressure, the curve selector is hidden and the blank rows are disabled; no
    // curve is shown.
    m_curves->setVisible(!ignoreDp);
    for (int r = 0; r < kPointRows; ++r) {
        m_pressureRows[r]->setEnabled(!ignoreDp);
        m_rateRows[r]->setEnabled(!ignoreDp);
    }
    m_keyTyped = false;
    if (ignoreDp)
        return;
    const int count = static_cast<int>(m_form.curves.size());
    for (const NodeFormCurve& curve : m_form.curves)
        m_curves->combo()->addItem(FormattedNumber(curve.key, kKeyFormat));
    const int curve = m_form.curve;
    // When the curve index is out of range, for example curve 0 of a node with no curves (count
    // 0), the combo shows no selection (-1).
    m_curves->combo()->setCurrentIndex(curve < count ? curve : -1);
    m_curves->showPosition(curve, count);
    // Rows are filled up to whichever is shorter, the point list or the row count.
    for (std::size_t j = 0; j < m_form.points.size() && j < m_pressureRows.size(); ++j) {
        m_pressureRows[j]->showValue(m_form.points[j].inletPressure, kRowPressureFormat);
        m_rateRows[j]->showValue(m_form.points[j].rate, kRowRateFormat);
    }
}

// "N/A" while the outlet follows the next node's inlet; otherwise the node's own outlet pressure.
void NodeDialog::showOutletPressure(bool nextNodeInlet)
{
    if (nextNodeInlet)
        m_outletPressure->showText(kNotApplicable);
    else
        m_outletPressure->showValue(m_form.outletPressure, kOutletFormat);
    m_outletPressure->setEnabled(!nextNodeInlet);
}

// What the panel holds, as the form to store: the values shown with the user's edits.
NodeForm NodeDialog::panelForm() const
{
    // The copy of m_form carries the fields that have no control here, such as the type, the
    // curves and noDeltaPressure.
    NodeForm form = m_form;
    form.level = g_CurrentLevel;
    form.node = g_CurrentNode;
    form.curve = g_CurrentNodeCurve;
    form.flowTo = GetComboNode(*m_flowToCombo);
    form.nextNodeInlet = m_nextNodeInlet->isChecked();
    // A box showing "N/A" was not typed in: the stored pressure stands.
    if (!form.nextNodeInlet)
        form.outletPressure = m_outletPressure->value();
    // The name is stored only when typed: reading it back every time would take a blank out of it
    // at each read.
    if (m_nameTyped)
        form.typedName = ModelText(m_nodes->combo()->currentText());
    form.downTimePercent = m_downTime->value();
    form.shrinkagePercent = m_shrinkage->value();
    form.fixedFuel = m_fixedFuel->value();
    form.variableFuelPercent = m_variableFuel->value();
    form.maximum = m_maximum->value();
    form.flareExcess = m_flareExcess->isChecked();
    // The combo index plus MaximumRate gives the unit; for example, index 2 ("% of upstream") is
    // MaximumRate + 2.
    form.maximumUnit = static_cast<NodeMaximumUnit>(m_unitCombo->currentIndex() + MaximumRate);
    // All point rows are read, blank ones included, and GridRows turns them into form rows.
    form.rows = GridRows({m_pressureRows.begin(), m_pressureRows.end()}, {m_rateRows.begin(), m_rateRows.end()});
    // The curve key, like the name, is sent only when it was typed.
    if (m_keyTyped)
        form.typedKey = ModelText(m_curves->combo()->currentText());
    return form;
}

// An ordinary read passes the stored no-delta-pressure value back unchanged; only the checkbox's
// click stores a new one.
void NodeDialog::readPanel(NodeFormEnd end) { storePanel(m_form.noDeltaPressure, end); }

// Stores the panel, with the no-delta-pressure switch as `noDeltaPressure` says: the switch is
// stored only by its own click, after the rows it hides.
void NodeDialog::storePanel(bool noDeltaPressure, NodeFormEnd end)
{
    const int level = g_CurrentLevel, node = g_CurrentNode;
    // Nothing is stored unless the level is within 1 to the level count and the node is in use.
    if (level < 1 || level > std::min(g_LevelCount, kMaxLevels) || !IsNodeInUse(level, node))
        return;
    // A box holding no number its field takes is named and shows its value again, which is read.
    CheckNumberBoxes(this);
    NodeForm form = panelForm();
    form.noDeltaPressure = noDeltaPressure;
    // Once a typed name is in the form, the flag clears so that the next read does not send the
    // name again.
    if (form.typedName)
        m_nameTyped = false;
    const NodeFormStored stored = StoreNodeForm(form, end);
    // On refusal the refused boxes are marked and the curve selection is left as it was.
    if (!stored.refusals.empty()) {
        RefuseBoxEntries(stored.refusals);
        return;
    }
    // The store reports which curve the stored panel now belongs to, and the selection follows it.
    g_CurrentNodeCurve = stored.curve;
}

void NodeDialog::updatePlot()
{
    std::vector<PlotCurve> curves;
    // Curves are plotted only when the first one has points; otherwise the empty list lets the
    // plot show its empty text.
    if (IsNodeInUse(g_CurrentLevel, g_CurrentNode) && !m_form.curves.empty() && !m_form.curves[0].points.empty()) {
        for (const NodeFormCurve& shown : m_form.curves) {
            PlotCurve curve;
            curve.key = shown.key;
            for (const NodeFormPoint& point : shown.points)
                curve.points.emplace_back(point.rate, point.inletPressure);
            curves.push_back(std::move(curve));
        }
    }
    // The plot gets all curves with the current curve's index; points go in as (rate, inlet
    // pressure).
    m_plot->setCurves(std::move(curves), g_CurrentNodeCurve);
}

// ---- Apply and OK ---------------------------------------------------------------------------------

void NodeDialog::readForApply()
{
    // Apply stores with the default end and then refills, so the stored values are shown back.
    readPanel();
    fillPanel();
}

bool NodeDialog::storeForOk()
{
    // OK stores with NodeFormEnd::Close.
    readPanel(NodeFormEnd::Close);
    return true;
}

// ---- commands -----------------------------------------------------------------------------------

void NodeDialog::nodeChosen(int index)
{
    readPanel();
    // The item data decodes to a level and node; when that node is not in use, the selection stays
    // and only the panel is refilled.
    const PickedNode picked = NodeOfItemData(m_nodes->combo()->itemData(index).toInt());
    if (IsNodeInUse(picked.level, picked.node)) {
        g_CurrentLevel = picked.level;
        g_CurrentNode = picked.node;
        g_CurrentNodeCurve = 0;
    }
    fillPanel();
    postApply();
}

void NodeDialog::stepNode(int delta)
{
    readPanel();
    // Stepping moves through the node combo's order; a step past either end leaves the node
    // unchanged.
    const int index = m_nodes->combo()->currentIndex() + delta;
    if (index >= 0 && index < m_nodes->combo()->count()) {
        const PickedNode picked = NodeOfItemData(m_nodes->combo()->itemData(index).toInt());
        g_CurrentLevel = picked.level;
        g_CurrentNode = picked.node;
        const int count = CurveCount(picked.level, picked.node);
        // The curve index is kept but clamped to the new node's curves; for example, curve 3 on a
        // node with 2 curves becomes 1, and on a node with none it becomes 0.
        g_CurrentNodeCurve = std::clamp(g_CurrentNodeCurve, 0, std::max(count - 1, 0));
    }
    fillPanel();
    postApply();
}

void NodeDialog::newNode()
{
    readPanel();
    // When AddNode returns a negative value, no node was added and the panel is not refilled.
    const int added = AddNode(g_CurrentLevel);
    if (added < 0)
        return;
    g_CurrentNode = added;
    g_CurrentNodeCurve = 0;
    fillPanel();
    postApply();
}

void NodeDialog::typeChosen(int index)
{
    readPanel();
    // The combo index is passed as the type code, since the items follow type-code order.
    ChangeNodeType(g_CurrentLevel, g_CurrentNode, index);
    fillPanel();
}

void NodeDialog::unitChosen(int)
{
    // The unit change goes through an ordinary store and refill, so the maximum is shown as the
    // store returns it.
    readPanel();
    fillPanel();
}

void NodeDialog::noDeltaPressureClicked(bool checked)
{
    // This is the only path that stores a new no-delta-pressure value; it stays on the panel and
    // refills to show or hide the rows.
    storePanel(checked, NodeFormEnd::Stay);
    fillPanel();
    postApply();
}

// Only the outlet box changes here; the check state is stored by the next read of the panel.
void NodeDialog::nextNodeInletClicked(bool checked) { showOutletPressure(checked); }

void NodeDialog::equipmentClicked()
{
    readPanel();
    const int level = g_CurrentLevel, node = g_CurrentNode;
    if (!IsNodeInUse(level, node))
        return;
    // The equipment dialogs edit the node named by g_EditLevel/g_EditNode.
    g_EditLevel = level;
    g_EditNode = node;
    const int type = g_NodeBlocks[level]->nodeType[node];
    RunEquipmentDialog(type, this);
    // After the equipment dialog, the selection is set back to the node that was edited.
    g_CurrentLevel = level;
    g_CurrentNode = node;
    // Compressor, pipeline and jumper curves are re-sorted after editing, and the curve index
    // restarts at 0.
    if (type == NodeCompressor || type == NodePipeline || type == NodeJumper)
        SortNodeCurves(level, node);
    g_CurrentNodeCurve = 0;
    fillPanel();
    postApply();
}

void NodeDialog::curveChosen(int index)
{
    readPanel();
    g_CurrentNodeCurve = index;
    fillPanel();
    postApply();
}

void NodeDialog::stepCurve(int delta)
{
    readPanel();
    const int curve = g_CurrentNodeCurve + delta;
    if (curve >= 0 && curve < CurveCount(g_CurrentLevel, g_CurrentNode))
        g_CurrentNodeCurve = curve;
    fillPanel();
    postApply();
}

void NodeDialog::newCurve()
{
    readPanel();
    const int added = AddNodeCurve(g_CurrentLevel, g_CurrentNode);
    if (added < 0)
        return;
    g_CurrentNodeCurve = added;
    fillPanel();
    postApply();
}

void NodeDialog::deleteNode()
{
    readPanel();
    // g_DeleteKind must name a node before DeleteNode runs; when the delete does not happen,
    // nothing is refreshed.
    g_DeleteKind = DeleteKindNode;
    if (!::DeleteNode(1))
        return;
    RefreshDisplays(AppView::All);
    // The selection is clamped because the current node may no longer exist.
    ClampNodeSelection();
    fillPanel();
    postApply();
    MarkProjectEdited();
}

void NodeDialog::deleteCurve()
{
    readPanel();
    // Refilling first makes the combo show the stored curve that the question names.
    fillPanel();
    if (m_curves->combo()->currentIndex() < 0)
        return;
    const std::string question = "Delete Curve " + ModelText(m_curves->combo()->currentText()) + "?";
    if (ShowMessageBox(question, "Delete Curve", BoxOkCancel) != AnswerOk)
        return;
    // DeleteNodeCurve deletes the curve that the current selection globals name.
    DeleteNodeCurve();
    RefreshDisplays(AppView::All);
    ClampNodeSelection();
    fillPanel();
    postApply();
}

void NodeDialog::helpClicked()
{
    readPanel();
    Ui().showHelpTopic(HelpTopic::NodeDataDialog);
}

// ---- the plot -----------------------------------------------------------------------------------

void NodeDialog::plotPressed(QPoint at)
{
    // The node as it stands now, not as the panel was last filled: a drag needs its curves shown.
    if (!IsNodeInUse(g_CurrentLevel, g_CurrentNode)
        || LoadNodeForm(g_CurrentLevel, g_CurrentNode, g_CurrentNodeCurve).noDeltaPressure)
        return;
    // What the rows hold goes in first, so the plot picks among the curves as they now stand.
    readPanel();
    // The hit test runs after the refill, against the curves as the store now holds them.
    fillPanel();
    const std::optional<CurvePointHit> hit = m_plot->hitPoint(at);
    if (!hit)
        return;
    // The hit point's curve and point become current, and the refill shows that curve's rows
    // before the drag starts.
    g_CurrentNodeCurve = hit->curve;
    g_CurrentPoint = hit->point;
    fillPanel();
    m_plot->beginDrag(*hit);
}

void NodeDialog::pointDropped(int curve, int point, QPointF value)
{
    // x is the rate and y the inlet pressure, matching how updatePlot builds the points; on
    // failure nothing changes.
    if (!MoveNodeCurvePoint(g_CurrentLevel, g_CurrentNode, curve, point, static_cast<float>(value.x()),
                            static_cast<float>(value.y())))
        return;
    g_CurrentNodeCurve = curve;
    g_CurrentPoint = point;
    fillPanel();
}

void NodeDialog::plotHovered(bool inside, QPointF value)
{
    // While the cursor is inside the plot, the toolbar shows the rate and pressure under it;
    // outside, nothing is written.
    if (inside)
        Ui().showToolbarText(FormatText("q% 7.2f p% 6.1f", value.x(), value.y()));
}
