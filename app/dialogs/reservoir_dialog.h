#pragma once
// "Reservoir Data" (template RESDATA): one reservoir at a time, its name, pressures and gas, the
// model by which its pressure follows production (gas in place, recoverable gas, a p/cum or p/z
// table, its own deliverability table), its liquid yield, the wells completed in it and its P/z
// plot; buttons open the reservoir's sub-dialogs. It edits g_CurrentReservoir in place, walks to
// any other reservoir without closing, and adds, copies and deletes reservoirs. Cancel puts the
// whole model back as it was when the dialog opened.
#include "app/dialogs/data_dialog.h"
#include "engine/forms/reservoir_form.h"

class CurvePlot;
class CurveSelector;
class EntryGrid;
class NumberBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The controls' ids.
namespace ReservoirDialogId {
enum : int {
    NameCombo = 1200,
    PreviousReservoir = 1201,
    NextReservoir = 1202,
    NewReservoir = 1203,
    DuplicateReservoir = 1204,
    RecoveryFactor = 1205,
    InitialPressure = 1206,
    Temperature = 1207,
    GasGravity = 1208,
    HeatingValue = 1209,
    GasInPlace = 1210,
    CumulativeGas = 1211,
    CumulativeOil = 1212,
    RecoverableGas = 1213,
    AbandonPressure = 1214,
    ModelGasInPlace = 1215,
    ModelRecoverable = 1216,
    ModelTable = 1217,
    ModelDeliverability = 1218,
    TableKind = 1219,
    YieldDry = 1220,
    YieldConstant = 1221,
    YieldTable = 1222,
    YieldNgl = 1223,
    ConstantYield = 1224,
    C3Yield = 1225,
    C4Yield = 1226,
    ResiduePercent = 1227,
    Composition = 1240,
    IprCoal = 1241,
    WaterInflux = 1242,
    Deliverability = 1243,
    WgrData = 1244,
    Hydrates = 1245,
    DeleteReservoir = 1246,
    Apply = 1247,
    WellsList = 1250,
    Plot = 1251,
    FirstTableLeft = 1300,      // 25 rows: pressure (or p/z)
    FirstTableCum = 1330,       // 25 rows: "Gp (MM)"
    FirstYieldPressure = 1360,  // 5 rows
    FirstYieldValue = 1370,     // 5 rows
};
}  // namespace ReservoirDialogId

// The table kind combo's entries.
inline constexpr int kTableKindPressure = 0;  // "Res Prs": USEPCUMTAB
inline constexpr int kTableKindPz = 1;        // "P/z + Cf": USEPZCUMTAB

class ReservoirDialog : public DataDialog {
    Q_OBJECT
public:
    explicit ReservoirDialog(QWidget* parent = nullptr);
    ~ReservoirDialog() override;

    CurvePlot* plot() const { return m_plot; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readForApply() override;
    bool storeForOk() override;

    void build();
    void placeNote();
    QWidget* buildModelGroup();
    QWidget* buildYieldGroup();
    QWidget* buildButtonColumn();
    void fillPanel();
    void fillModel(const ReservoirForm& form);
    void fillYield(const ReservoirForm& form);
    void enableYield(int mode);
    void askGravity();
    // The panel as a form, under `model` (the checked radio's when 0).
    ReservoirForm panelForm(int model = 0) const;
    // Stores the panel into the current reservoir under `model` (the checked radio's when 0).
    void readPanel(int model = 0);
    int checkedModel() const;
    int checkedYieldMode() const;
    void updatePlot();

    void reservoirChosen(int index);
    void stepReservoir(int delta);
    void newReservoir();
    void duplicateReservoir();
    void modelClicked(int model);
    void yieldClicked(int mode);
    void compositionClicked();
    void iprClicked();
    void waterInfluxClicked();
    void deliverabilityClicked();
    void wgrClicked();
    void hydratesClicked();
    void deleteClicked();
    void helpClicked();
    void plotHovered(bool inside, QPointF value);

    bool m_nameTyped = false;
    // The gravity last asked about (reservoir and value): a fill of the same asks no more.
    int m_askedReservoir = -1;
    float m_askedGravity = 0.0f;

    CurveSelector* m_names = nullptr;
    NumberBox* m_recoveryFactor = nullptr;
    NumberBox* m_initialPressure = nullptr;
    NumberBox* m_temperature = nullptr;
    NumberBox* m_gravity = nullptr;
    NumberBox* m_heatingValue = nullptr;
    NumberBox* m_gasInPlace = nullptr;
    NumberBox* m_cumGas = nullptr;
    NumberBox* m_cumOil = nullptr;
    NumberBox* m_recoverable = nullptr;
    NumberBox* m_abandon = nullptr;
    QRadioButton* m_modelRadio[4] = {};
    QComboBox* m_tableKind = nullptr;
    EntryGrid* m_table = nullptr;
    QRadioButton* m_yieldRadio[4] = {};
    NumberBox* m_constantYield = nullptr;
    EntryGrid* m_yieldTable = nullptr;
    NumberBox* m_c3 = nullptr;
    NumberBox* m_c4 = nullptr;
    NumberBox* m_residue = nullptr;
    QPushButton* m_deliverability = nullptr;
    QListWidget* m_wells = nullptr;
    CurvePlot* m_plot = nullptr;
    QLabel* m_note = nullptr;
};
