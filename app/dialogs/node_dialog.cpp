#include "app/dialogs/node_dialog.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/curve_selector.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/equipment_dialogs.h"
#include "app/dialogs/help_topics.h"
#include "app/views/node_picker_widgets.h"
#include "app/views/refresh_displays.h"
#include "engine/equipment/node_entry.h"
#include "model/edit/deletion.h"
#include "model/history/grid_edits.h"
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
constexpr double kPercent = 100.0;
constexpr double kMostVariableFuelPercent = 99.99;  // below all the gas the node receives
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

constexpr const char* kUnitNames[] = {"GMax in MMSCFPD", "GMax in BBTUPD", "GMax in % of upstream"};

// What the panel shows for a node type: the label of its flow-to combo and its equipment button
// (no caption: the button is hidden). An LNG plant has no equipment dialog: its button is shown
// greyed.
struct TypeControls {
    const char* flowTo;
    const char* equipment;
    bool equipmentEnabled;
};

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
    default: return {"Flow to", nullptr, false};
    }
}

int CurveCount(int level, int node)
{
    return std::clamp(static_cast<int>(g_NodeCurveMain[level]->curveCount[node]), 0, kMaxCurves);
}

int PointCount(int level, int node, int curve)
{
    return std::clamp(static_cast<int>(g_NodeCurveMain[level]->pointCount[node][curve]), 0, kMaxCurvePoints);
}

// Makes the current node one that exists: the clamped selection when its level has nodes, else the
// first node of the first level that has any. False when the project has no node at all.
bool SelectExistingNode()
{
    ClampNodeSelection();
    if (IsNodeInUse(g_CurrentLevel, g_CurrentNode))
        return true;
    for (int level = 1; level <= std::min(g_LevelCount, kMaxLevels); ++level) {
        if (IsNodeInUse(level, 0)) {
            g_CurrentLevel = level;
            g_CurrentNode = 0;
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
    m_maximum->setField(QStringLiteral("Maximum QGas"), NonNegativeBox());
    m_shrinkage->setField(QStringLiteral("Shrinkage (%)"), PercentBox());
    m_downTime->setField(QStringLiteral("DownTime (%)"), PercentBox());
    m_fixedFuel->setField(QStringLiteral("Fixed Fuel Gas"), NonNegativeBox());
    // A variable fuel of all the gas (100 %) would leave the node nothing to deliver.
    BoxRange variableFuel = PercentBox();
    variableFuel.most = kMostVariableFuelPercent;
    m_variableFuel->setField(QStringLiteral("Var Fuel Gas (%)"), variableFuel);
    m_flareExcess = Named(new QCheckBox("Flare Excess Gas", this), FlareExcess);
    m_noDeltaPressure = Named(new QCheckBox("No delta Pressure", this), NoDeltaPressure);
    m_nextNodeInlet = Named(new QCheckBox("OutP=Next Node Inlet", this), NextNodeInlet);
    left->addWidget(m_flareExcess, row++, 1);
    left->addWidget(m_noDeltaPressure, row++, 1);
    left->addWidget(m_nextNodeInlet, row++, 1);
    m_outletPressure = new NumberBox(this, OutletPressure);
    left->addWidget(MakeLabel(this, "or Fixed Outlet Pressure of ..."), row, 0);
    left->addWidget(m_outletPressure, row++, 1);
    m_outletPressure->setField(QStringLiteral("Fixed Outlet Pressure"), NonNegativeBox());
    m_equipment = MakeButton(this, "Details", Equipment);
    left->addWidget(m_equipment, row++, 1);
    left->setRowStretch(row, 1);
    return left;
}

// The curves: the key combo with its buttons, then the 15 point rows.
QGridLayout* NodeDialog::buildCurveRows()
{
    auto* middle = new QGridLayout;
    m_curves = new CurveSelector(this, "Pres Out", {CurveLabel, CurveCombo, PreviousCurve, NextCurve, NewCurve}, 8);
    middle->addWidget(m_curves, 0, 0, 1, 2);
    middle->addWidget(MakeLabel(this, "Prs into nd"), 1, 0);
    middle->addWidget(MakeLabel(this, "Rate"), 1, 1);
    for (int r = 0; r < kPointRows; ++r) {
        m_pressureRows.push_back(new NumberBox(this, FirstPressureRow + r, 8));
        m_rateRows.push_back(new NumberBox(this, FirstRateRow + r, 8));
        m_pressureRows.back()->setField(QStringLiteral("Prs into nd, row %1").arg(r + 1), TableCellBox());
        m_rateRows.back()->setField(QStringLiteral("Rate, row %1").arg(r + 1), TableCellBox());
        middle->addWidget(m_pressureRows.back(), r + 2, 0);
        middle->addWidget(m_rateRows.back(), r + 2, 1);
    }
    middle->setRowStretch(kPointRows + 2, 1);
    return middle;
}

void NodeDialog::connectControls()
{
    auto button = [this](int id) { return findChild<QPushButton*>(ControlName(id)); };
    connect(m_nodes->combo(), &QComboBox::activated, this, &NodeDialog::nodeChosen);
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
    connect(button(kHelpId), &QPushButton::clicked, this, &NodeDialog::helpClicked);
    connect(m_plot, &CurvePlot::pressed, this, &NodeDialog::plotPressed);
    connect(m_plot, &CurvePlot::dropped, this, &NodeDialog::pointDropped);
    connect(m_plot, &CurvePlot::hovered, this, &NodeDialog::plotHovered);
}

// ---- showing and reading the panel ----------------------------------------------------------------

void NodeDialog::fillPanel()
{
    if (!SelectExistingNode()) {
        setEnabled(false);
        return;
    }
    m_filling = true;
    const int level = g_CurrentLevel, node = g_CurrentNode;
    const NodeBlock& b = *g_NodeBlocks[level];

    m_unitCombo->setCurrentIndex(std::clamp(static_cast<int>(b.maximumUnit[node]) - 1, 0, 2));
    FillAllNodesCombo(*m_nodes->combo());
    SelectNodeInCombo(*m_nodes->combo(), level, node);
    m_nodes->showPosition(m_nodes->combo()->currentIndex(), m_nodes->combo()->count());
    m_nameTyped = false;
    FillDownstreamCombo(*m_flowToCombo, level, node);

    m_maximum->showValue(b.maximum[node], kGasFormat);
    m_shrinkage->showValue(b.shrinkage[node] * kPercent, kPercentFormat);
    m_downTime->showValue(b.downtimePercent[node], kPercentFormat);
    m_fixedFuel->showValue(b.gasUse[node], kGasFormat);
    m_variableFuel->showValue(b.varFuel[node] * kPercent, kPercentFormat);
    m_fuelShown = b.gasUse[node];
    m_flareExcess->setChecked(b.flareExcess[node] == 1);

    const int type = std::clamp(static_cast<int>(b.nodeType[node]), 0, kNodeTypeCount - 1);
    const TypeControls controls = ControlsOfType(type);
    m_flowToLabel->setText(controls.flowTo);
    m_equipment->setVisible(controls.equipment != nullptr);
    if (controls.equipment)
        m_equipment->setText(controls.equipment);
    m_equipment->setEnabled(controls.equipmentEnabled);
    m_typeCombo->setCurrentIndex(type);

    showCurveRows(level, node);

    const bool nextInlet = b.useDnstrmPrs[node] == 1;
    m_nextNodeInlet->setChecked(nextInlet);
    if (nextInlet)
        m_outletPressure->showText(kNotApplicable);
    else
        m_outletPressure->showValue(b.initPrsOut[node], kOutletFormat);
    m_outletPressure->setEnabled(!nextInlet);
    g_NetworkChanged = 1;
    m_filling = false;
    updatePlot();
}

void NodeDialog::showCurveRows(int level, int node)
{
    m_curves->combo()->clear();
    for (int r = 0; r < kPointRows; ++r) {
        m_pressureRows[r]->showText("");
        m_rateRows[r]->showText("");
    }
    const bool ignoreDp = g_NodeBlocks[level]->ignoreDp[node] == 1;
    m_noDeltaPressure->setChecked(ignoreDp);
    m_curves->setVisible(!ignoreDp);
    for (int r = 0; r < kPointRows; ++r) {
        m_pressureRows[r]->setEnabled(!ignoreDp);
        m_rateRows[r]->setEnabled(!ignoreDp);
    }
    m_keyTyped = false;
    if (ignoreDp)
        return;
    const NodeCurveMain& main = *g_NodeCurveMain[level];
    const int count = CurveCount(level, node);
    for (int c = 0; c < count; ++c)
        m_curves->combo()->addItem(FormattedNumber(main.prsOut[node][c], kKeyFormat));
    const int curve = g_CurrentNodeCurve;
    m_curves->combo()->setCurrentIndex(curve < count ? curve : -1);
    m_curves->showPosition(curve, count);
    if (curve < 0 || curve >= count)
        return;
    const float* pressures = g_NodeCurvePressures[level]->inletPrs[node][curve];
    const float* rates = main.rate[node][curve];
    const int points = PointCount(level, node, curve);
    for (int j = 0; j < points && j < kPointRows; ++j) {
        if (!(pressures[j] > 0.0f))
            break;
        m_pressureRows[j]->showValue(pressures[j], kRowPressureFormat);
        m_rateRows[j]->showValue(rates[j], kRowRateFormat);
    }
}

void NodeDialog::readPanel()
{
    const int level = g_CurrentLevel, node = g_CurrentNode;
    if (level < 1 || level > std::min(g_LevelCount, kMaxLevels) || !IsNodeInUse(level, node))
        return;
    // A box holding no number its field takes is named and shows its value again, which is read.
    CheckNumberBoxes(this);
    NodeBlock& b = *g_NodeBlocks[level];
    StoreNodeDownstream(*m_flowToCombo, level, node);
    // A box showing "N/A" was not typed in: the stored pressure stands.
    const float typedOutlet =
        m_nextNodeInlet->isChecked() ? b.initPrsOut[node] : static_cast<float>(m_outletPressure->value());
    ApplyNodeOutletEntry(level, node, m_nextNodeInlet->isChecked(), typedOutlet);

    // The name is stored only when typed: reading it back every time would take a blank out of it
    // at each read.
    if (m_nameTyped) {
        StoreNodeName(level, node, ModelText(m_nodes->combo()->currentText()));
        m_nameTyped = false;
    }
    b.downtimePercent[node] = static_cast<float>(m_downTime->value());
    b.shrinkage[node] = static_cast<float>(m_shrinkage->value() / kPercent);
    const float fuel = static_cast<float>(m_fixedFuel->value());
    if (fuel != m_fuelShown) {
        SetNodeValueAndRecord(level, node, NodeColumnFuel, node, fuel);
        m_fuelShown = fuel;
    }
    b.varFuel[node] = static_cast<float>(m_variableFuel->value() / kPercent);
    b.maximum[node] = static_cast<float>(m_maximum->value());
    b.flareExcess[node] = m_flareExcess->isChecked() ? 1 : 0;
    b.maximumUnit[node] = m_unitCombo->currentIndex() + 1;

    // The rows stand for the curves only while the panel showed them (the flag as last filled).
    if (b.ignoreDp[node] == 1)
        return;
    const std::vector<EntryRow> rows =
        GridRows({m_pressureRows.begin(), m_pressureRows.end()}, {m_rateRows.begin(), m_rateRows.end()});
    const int count = CurveCount(level, node);
    if (count == 0 && std::all_of(rows.begin(), rows.end(), [](const EntryRow& r) { return IsBlankCell(r.first); }))
        return;  // nothing typed for a node without curves: "new" makes its first curve
    const int curve = std::clamp(g_CurrentNodeCurve, 0, std::max(count - 1, 0));
    float key = count > 0 ? g_NodeCurveMain[level]->prsOut[node][curve] : 0.0f;
    if (m_keyTyped)
        key = BoxNumber(ModelText(m_curves->combo()->currentText()));
    g_CurrentNodeCurve = StoreNodeCurveRows(level, node, curve, key, rows);
}

void NodeDialog::updatePlot()
{
    const int level = g_CurrentLevel, node = g_CurrentNode;
    std::vector<PlotCurve> curves;
    if (IsNodeInUse(level, node) && g_NodeBlocks[level]->ignoreDp[node] != 1 && CurveCount(level, node) > 0
        && PointCount(level, node, 0) > 0) {
        const NodeCurveMain& main = *g_NodeCurveMain[level];
        for (int c = 0; c < CurveCount(level, node); ++c) {
            PlotCurve curve;
            curve.key = main.prsOut[node][c];
            for (int j = 0; j < PointCount(level, node, c); ++j)
                curve.points.emplace_back(main.rate[node][c][j], g_NodeCurvePressures[level]->inletPrs[node][c][j]);
            curves.push_back(std::move(curve));
        }
    }
    m_plot->setCurves(std::move(curves), g_CurrentNodeCurve);
}

// ---- Apply and OK ---------------------------------------------------------------------------------

void NodeDialog::readForApply()
{
    readPanel();
    fillPanel();
}

bool NodeDialog::storeForOk()
{
    readPanel();
    if (IsNodeInUse(g_CurrentLevel, g_CurrentNode))
        FinishNodeEdit(g_CurrentLevel, g_CurrentNode);
    return true;
}

// ---- commands -----------------------------------------------------------------------------------

void NodeDialog::nodeChosen(int index)
{
    readPanel();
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
    const int index = m_nodes->combo()->currentIndex() + delta;
    if (index >= 0 && index < m_nodes->combo()->count()) {
        const PickedNode picked = NodeOfItemData(m_nodes->combo()->itemData(index).toInt());
        g_CurrentLevel = picked.level;
        g_CurrentNode = picked.node;
        const int count = CurveCount(picked.level, picked.node);
        g_CurrentNodeCurve = std::clamp(g_CurrentNodeCurve, 0, std::max(count - 1, 0));
    }
    fillPanel();
    postApply();
}

void NodeDialog::newNode()
{
    readPanel();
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
    ChangeNodeType(g_CurrentLevel, g_CurrentNode, index);
    fillPanel();
}

void NodeDialog::unitChosen(int)
{
    readPanel();
    fillPanel();
}

void NodeDialog::noDeltaPressureClicked(bool checked)
{
    readPanel();
    if (IsNodeInUse(g_CurrentLevel, g_CurrentNode))
        g_NodeBlocks[g_CurrentLevel]->ignoreDp[g_CurrentNode] = checked ? 1 : 0;
    fillPanel();
    postApply();
}

void NodeDialog::nextNodeInletClicked(bool checked)
{
    if (checked) {
        m_outletPressure->showText(kNotApplicable);
    } else if (IsNodeInUse(g_CurrentLevel, g_CurrentNode)) {
        m_outletPressure->showValue(g_NodeBlocks[g_CurrentLevel]->initPrsOut[g_CurrentNode], kOutletFormat);
    }
    m_outletPressure->setEnabled(!checked);
}

void NodeDialog::equipmentClicked()
{
    readPanel();
    const int level = g_CurrentLevel, node = g_CurrentNode;
    if (!IsNodeInUse(level, node))
        return;
    g_EditLevel = level;
    g_EditNode = node;
    const int type = g_NodeBlocks[level]->nodeType[node];
    RunEquipmentDialog(type, this);
    g_CurrentLevel = level;
    g_CurrentNode = node;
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
    g_DeleteKind = DeleteKindNode;
    if (!::DeleteNode(1))
        return;
    RefreshDisplays(AppView::All);
    ClampNodeSelection();
    fillPanel();
    postApply();
    MarkProjectEdited();
}

void NodeDialog::deleteCurve()
{
    readPanel();
    fillPanel();
    if (m_curves->combo()->currentIndex() < 0)
        return;
    const std::string question = "Delete Curve " + ModelText(m_curves->combo()->currentText()) + "?";
    if (ShowMessageBox(question, "Delete Curve", BoxOkCancel) != AnswerOk)
        return;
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
    if (!IsNodeInUse(g_CurrentLevel, g_CurrentNode) || g_NodeBlocks[g_CurrentLevel]->ignoreDp[g_CurrentNode] == 1)
        return;
    // What the rows hold goes in first, so the plot picks among the curves as they now stand.
    readPanel();
    fillPanel();
    const std::optional<CurvePointHit> hit = m_plot->hitPoint(at);
    if (!hit)
        return;
    g_CurrentNodeCurve = hit->curve;
    g_CurrentPoint = hit->point;
    fillPanel();
    m_plot->beginDrag(*hit);
}

void NodeDialog::pointDropped(int curve, int point, QPointF value)
{
    const int level = g_CurrentLevel, node = g_CurrentNode;
    if (!IsNodeInUse(level, node) || curve < 0 || curve >= CurveCount(level, node) || point < 0
        || point >= PointCount(level, node, curve))
        return;
    g_NodeCurveMain[level]->rate[node][curve][point] = std::max(0.0f, static_cast<float>(value.x()));
    g_NodeCurvePressures[level]->inletPrs[node][curve][point] = std::max(0.0f, static_cast<float>(value.y()));
    g_CurrentNodeCurve = curve;
    g_CurrentPoint = point;
    fillPanel();
}

void NodeDialog::plotHovered(bool inside, QPointF value)
{
    if (inside)
        Ui().showToolbarText(FormatText("q% 7.2f p% 6.1f", value.x(), value.y()));
}
