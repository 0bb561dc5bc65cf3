#pragma once
// "Well Deliverability" (template WellData): the one place where a well is created, linked and
// given its deliverability model. It edits the current well (g_CurrentWell) in place and walks to
// any other well without closing: the nine deliverability models each show their own boxes
// (curves, tubing, zones and their inflow parameters, a rate table, C and n, A and B, well tests,
// a lift-table file); the plot shows the curves or the rate table, whose points the user drags,
// adds by clicking or, with Ctrl held, merges as a well test. The well's test utility, capital and
// rate deflaters open from here. Cancel puts the whole model back as it was when the dialog opened.
#include "dialogs/data_dialog.h"
#include "model/store/capacities.h"

#include <array>
#include <set>
#include <vector>

class CurvePlot;
class FittingScrollArea;
class CurveSelector;
class NumberBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QVBoxLayout;
struct EntryRow;

// The controls' ids.
namespace WellDialogId {
enum : int {
    WellCombo = 1200,
    PreviousWell = 1201,
    NextWell = 1202,
    NewWell = 1203,
    MaxDeliver = 1204,
    MaxRate = 1205,
    MinRate = 1206,
    LinkTo = 1207,
    NextNodeInlet = 1208,
    WellheadPressure = 1209,
    RecompleteTo = 1210,
    Reservoir = 1211,
    PlotRates = 1212,
    WellDepth = 1213,
    Model = 1214,
    CurveLabel = 1215,
    CurveCombo = 1216,
    PreviousCurve = 1217,
    NextCurve = 1218,
    NewCurve = 1219,
    FirstHeader = 1220,
    SecondHeader = 1221,
    Import = 1222,
    Export = 1223,
    PlotCaption = 1224,
    Plot = 1225,
    TubingGroup = 1230,
    TubingId = 1231,
    TubingMd = 1232,
    TubingTvd = 1233,
    Roughness = 1234,
    WellheadTemperature = 1235,
    Correlation = 1236,
    TubingHelp = 1237,
    ZoneGroup = 1240,
    ZoneList = 1241,
    IprZone = 1242,
    Permeability = 1243,
    Thickness = 1244,
    Skin = 1245,
    ExternalRadius = 1246,
    WellRadius = 1247,
    PercentOfPr = 1248,
    DFactorRadio = 1249,
    DFactor = 1250,
    AutomaticQuadratic = 1251,
    FittedGroup = 1255,
    AFactor = 1256,
    BFactor = 1257,
    VfpGroup = 1260,
    VfpFile = 1261,
    VfpBrowse = 1262,
    DeleteWell = 1270,
    DeleteCurve = 1271,
    MatchPoints = 1272,
    Capital = 1273,
    RateDecline = 1274,
    Update = 1275,
    Apply = 1276,
    FirstRow = 1300,        // 22 rows: the first column
    FirstSecondRow = 1330,  // 22 rows: the second column
};
}  // namespace WellDialogId

// How the panel is read: Strict refuses what fails a check (OK, the well buttons); Lenient lets a
// curve of one point and unchecked tubing pass (Apply, the curve buttons); Quiet stores what is
// typed without a check or a message (a change of model or zone, before the panel changes shape).
enum class PanelRead { Strict, Lenient, Quiet };

// The grid's rows.
inline constexpr int kWellGridRows = 22;
// The rows shown at once; the rest scroll into view.
inline constexpr int kShownWellRows = 14;

class WellDialog : public DataDialog {
    Q_OBJECT
public:
    explicit WellDialog(QWidget* parent = nullptr);

    CurvePlot* plot() const { return m_plot; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Apply reads the panel leniently, OK strictly; Cancel also reads back the lift table of each
    // well whose file was read again here.
    void readForApply() override;
    bool storeForOk() override;
    void restoreOnCancel() override;

    void build();
    QGridLayout* buildWellFields();
    QGridLayout* buildCurveRows();
    QVBoxLayout* buildPlotColumn();
    QWidget* buildTubingGroup();
    QWidget* buildZoneGroup();
    void connectControls();

    // Record to controls, and back. readPanel returns false when a check refused what was typed
    // (the user was told and the focus moved to the box at fault).
    void fillPanel();
    void arrangePanel(int model);
    void showCurveRows(int well, int model);
    void showTubing(int well);
    void fillZoneLists(int well);
    void showIprFields(int well);
    bool readPanel(PanelRead mode);
    bool readModelFields(int well, int model, PanelRead mode);
    bool readCurveRows(int well, int model, PanelRead mode);
    bool readTubing(int well, PanelRead mode);
    bool readZones(int well, PanelRead mode);
    void readIprFields(int well);
    bool readVfpFile(int well, PanelRead mode);
    void restoreVfpTables();
    std::vector<EntryRow> gridRows(int rows) const;
    void updatePlot();

    void wellChosen(int index);
    void stepWell(int delta);
    void newWell();
    void modelChosen(int index);
    void reservoirChosen(int index);
    void nextNodeInletClicked(bool checked);
    void curveChosen(int index);
    void stepCurve(int delta);
    void newCurve();
    void zonesChanged();
    void iprZoneChosen(int index);
    void importCurves();
    void exportCurves();
    void browseVfpFile();
    void deleteWell();
    void deleteCurve();
    void openWellTest();
    void openCapital();
    void openDecline();
    void updateClicked();
    void helpClicked();
    void tubingHelpClicked();
    void plotPressed(QPoint at);
    void pointDropped(int curve, int point, QPointF value);
    void plotHovered(bool inside, QPointF value);

    bool m_nameTyped = false;
    // The zone whose inflow parameters the IPR group shows (a slot of the well's connections).
    int m_zone = 0;
    // The well's connections as the zone list last showed them: a change is recorded in the history.
    std::array<int, kMaxWellZones> m_listedZones{};
    int m_listedWell = -1;
    // Wells whose lift table was read again, or moved by a deletion, in this dialog: Cancel reads
    // back the file each had.
    std::set<int> m_vfpReloaded;

    CurveSelector* m_wells = nullptr;
    NumberBox* m_maxDeliver = nullptr;
    NumberBox* m_maxRate = nullptr;
    NumberBox* m_minRate = nullptr;
    QComboBox* m_linkTo = nullptr;
    QCheckBox* m_nextNodeInlet = nullptr;
    NumberBox* m_wellheadPressure = nullptr;
    QComboBox* m_recompleteTo = nullptr;
    QComboBox* m_reservoir = nullptr;
    QCheckBox* m_plotRates = nullptr;
    NumberBox* m_wellDepth = nullptr;
    QComboBox* m_model = nullptr;
    CurveSelector* m_curves = nullptr;
    // The curve's key typed into the curve combo since the last fill.
    bool m_keyTyped = false;
    QLabel* m_firstHeader = nullptr;
    QLabel* m_secondHeader = nullptr;
    std::vector<NumberBox*> m_firstRows;
    std::vector<NumberBox*> m_secondRows;
    QPushButton* m_import = nullptr;
    QLabel* m_plotCaption = nullptr;
    CurvePlot* m_plot = nullptr;

    QGroupBox* m_tubingGroup = nullptr;
    NumberBox* m_tubingId = nullptr;
    NumberBox* m_tubingMd = nullptr;
    NumberBox* m_tubingTvd = nullptr;
    NumberBox* m_roughness = nullptr;
    NumberBox* m_wellheadTemperature = nullptr;
    QComboBox* m_correlation = nullptr;

    QGroupBox* m_zoneGroup = nullptr;
    QListWidget* m_zoneList = nullptr;
    QComboBox* m_iprZone = nullptr;
    NumberBox* m_permeability = nullptr;
    NumberBox* m_thickness = nullptr;
    NumberBox* m_skin = nullptr;
    NumberBox* m_externalRadius = nullptr;
    NumberBox* m_wellRadius = nullptr;
    NumberBox* m_percentOfPr = nullptr;
    QRadioButton* m_dFactorRadio = nullptr;
    NumberBox* m_dFactor = nullptr;
    QRadioButton* m_automaticQuadratic = nullptr;

    QGroupBox* m_fittedGroup = nullptr;
    NumberBox* m_aFactor = nullptr;
    NumberBox* m_bFactor = nullptr;

    QGroupBox* m_vfpGroup = nullptr;
    FittingScrollArea* m_body = nullptr;  // the columns, scrolled when the screen is too small
    QLineEdit* m_vfpFile = nullptr;
};
