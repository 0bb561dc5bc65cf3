#pragma once
// "Network Node Information" (template NodeData): the one place where a network node is created,
// named, typed, connected and given its limits and its performance curves. It edits the current
// node (g_CurrentLevel, g_CurrentNode) in place, walks to any other node without closing, adds and
// deletes nodes and curves, opens the equipment dialog of the node's type, and lets the user drag
// curve points in the plot. Cancel puts the whole model back as it was when the dialog opened. What
// the panel shows of the node, and storing it, is the node's form (engine/forms/node_form.h).
#include "app/dialogs/data_dialog.h"
#include "engine/forms/node_form.h"

#include <vector>

class CurvePlot;
class CurveSelector;
class NumberBox;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

// The controls' ids.
namespace NodeDialogId {
enum : int {
    NodeCombo = 1000,
    PreviousNode = 1001,
    NextNode = 1002,
    NewNode = 1003,
    TypeCombo = 1004,
    FlowToLabel = 1005,
    FlowToCombo = 1006,
    MaximumGas = 1007,
    MaximumUnit = 1008,
    Shrinkage = 1009,
    DownTime = 1010,
    FixedFuel = 1011,
    VariableFuel = 1012,
    FlareExcess = 1013,
    NoDeltaPressure = 1014,
    NextNodeInlet = 1015,
    OutletPressure = 1016,
    Equipment = 1017,
    CurveCombo = 1018,
    CurveLabel = 1019,
    PreviousCurve = 1020,
    NextCurve = 1021,
    NewCurve = 1022,
    DeleteNode = 1023,
    DeleteCurve = 1024,
    Apply = 1025,
    Plot = 1030,
    FirstPressureRow = 1100,  // 15 rows: "Prs into nd"
    FirstRateRow = 1120,      // 15 rows: "Rate"
};
}  // namespace NodeDialogId

class NodeDialog : public DataDialog {
    Q_OBJECT
public:
    explicit NodeDialog(QWidget* parent = nullptr);

    CurvePlot* plot() const { return m_plot; }

private:
    void readForApply() override;
    bool storeForOk() override;

    void build();
    QGridLayout* buildNodeFields();
    QGridLayout* buildCurveRows();
    void connectControls();
    void fillPanel();
    void showCurveRows();
    void showOutletPressure(bool nextNodeInlet);
    void updatePlot();
    NodeForm panelForm() const;
    void readPanel(NodeFormEnd end = NodeFormEnd::Stay);
    void storePanel(bool noDeltaPressure, NodeFormEnd end);

    void nodeChosen(int index);
    void stepNode(int delta);
    void newNode();
    void typeChosen(int index);
    void unitChosen(int index);
    void noDeltaPressureClicked(bool checked);
    void nextNodeInletClicked(bool checked);
    void equipmentClicked();
    void curveChosen(int index);
    void stepCurve(int delta);
    void newCurve();
    void deleteNode();
    void deleteCurve();
    void helpClicked();
    void plotPressed(QPoint at);
    void pointDropped(int curve, int point, QPointF value);
    void plotHovered(bool inside, QPointF value);

    // The node as the last fill showed it.
    NodeForm m_form;
    // What the user typed into the node combo's name since the last fill.
    bool m_nameTyped = false;

    CurveSelector* m_nodes = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QLabel* m_flowToLabel = nullptr;
    QComboBox* m_flowToCombo = nullptr;
    NumberBox* m_maximum = nullptr;
    QComboBox* m_unitCombo = nullptr;
    NumberBox* m_shrinkage = nullptr;
    NumberBox* m_downTime = nullptr;
    NumberBox* m_fixedFuel = nullptr;
    NumberBox* m_variableFuel = nullptr;
    QCheckBox* m_flareExcess = nullptr;
    QCheckBox* m_noDeltaPressure = nullptr;
    QCheckBox* m_nextNodeInlet = nullptr;
    NumberBox* m_outletPressure = nullptr;
    QPushButton* m_equipment = nullptr;
    CurveSelector* m_curves = nullptr;
    // A key typed into the curve combo since the last fill (a curve picked from its list changes
    // the combo's text too, but is no new key for the curve shown before).
    bool m_keyTyped = false;
    std::vector<NumberBox*> m_pressureRows;
    std::vector<NumberBox*> m_rateRows;
    CurvePlot* m_plot = nullptr;
};
