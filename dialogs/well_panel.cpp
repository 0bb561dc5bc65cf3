// The well dialog's panel: the well's record shown in the controls, model by model, and read back
// with the checks of each model.
#include "dialogs/well_dialog.h"

#include "app/views/node_picker_widgets.h"
#include "dialogs/curve_plot.h"
#include "dialogs/curve_selector.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/screen_fit.h"
#include "engine/equipment/node_entry.h"
#include "engine/wells/ab_curve.h"
#include "engine/wells/well_entry.h"
#include "model/history/grid_edits.h"
#include "model/store/curve_blocks.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/reservoir_block.h"
#include "model/store/well_block.h"
#include "model/util/text_utils.h"
#include "model/vfp/vfp_reader.h"
#include "platform/ui_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstring>

namespace {

using namespace WellDialogId;

// The record keeps the maximum deliverability as a fraction and the box shows it as a percent: a
// stored 0.85 shows as 85, and a typed 85 is stored back as 0.85.
constexpr double kPercent = 100.0;
// The rate-time table keeps its times in months and the grid shows them in years: 18 months shows
// as 1.5.
constexpr float kMonthsPerYear = 12.0f;
constexpr int kCurveRows = kMaxCurvePoints;
// A typed well name is cut to this many characters before it goes into the fixed-length name
// field.
constexpr int kTypedWellNameLength = 20;
// Index 0 of the recompletion combo, so reservoir r sits at index r + 1 there.
constexpr const char* kNone = "<none>";
constexpr const char* kNotApplicable = "N/A";

// Display formats (width.decimals; 0 prints "%g").
constexpr double kGeneralFormat = 0.0;
constexpr double kLimitFormat = 6.2;
constexpr double kKeyFormat = 8.1;
constexpr double kCurvePressureFormat = 6.0;
constexpr double kCurveRateFormat = 7.3;
constexpr double kYearsFormat = 6.1;
constexpr double kNFormat = 9.5;
constexpr double kTubingIdFormat = 7.3;
constexpr double kLengthFormat = 7.1;
constexpr double kRoughnessFormat = 7.6;

// The quadratic fit starts from these when the tests give nothing better.
constexpr float kStartingA = 0.1f;
constexpr float kStartingB = 0.001f;

// What each model shows: the grid's headers, the rows it uses, and its groups.
struct ModelPanel {
    // Column headers of the two-column grid.
    const char* first;
    const char* second;
    // How many grid rows from the top are enabled; rows below are greyed out.
    int rows;
    const char* plotCaption;
    // Visibility or enabling, in order, of the curve selector, tubing group, zone group, fitted
    // A/B group, lift-table group, import button and reservoir combo.
    bool curves, tubing, zones, fitted, vfp, import, reservoir;
};

// Any model not named in the switch takes the default: no grid rows, with the zone list and
// lift-table group shown and the reservoir combo disabled.
ModelPanel PanelOfModel(int model)
{
    switch (model) {
    case WellUseDelivData:
        return {"Res Press", "Gas Rate", kCurveRows, "Deliverability Curves", true, false, false, false,
                false,       true,       true};
    case WellUseTbgData: return {kNotApplicable, kNotApplicable, 0, "", false, true, true, false, false, false, false};
    case WellUseStreamData:
        return {"Time (yrs)", "Gas Rate", kWellGridRows, "Yearly Deliverability", false, false, false, false,
                false,        false,      true};
    case WellUseCnData:
        return {"C mcfd", "n Factor", 1, "Back Pressure Plot", false, false, false, false, false, false, true};
    case WellUseCnBhData: return {"C mcfd", "n Factor", 1, "", false, true, false, false, false, false, true};
    case WellUseAbData: return {"A mcfd", "B Factor", 1, "", false, false, false, false, false, false, true};
    case WellUseAbBhData: return {"A mcfd", "B ", 1, "", false, true, false, false, false, false, true};
    case WellUseWellTestData:
        return {"FBHP psia", "Q mscfpd", kCurveRows, "Well Tests", false, true, false, true, false, false, true};
    default: return {kNotApplicable, kNotApplicable, 0, "", false, false, true, false, true, false, false};
    }
}

// For these models fillPanel copies the first reservoir's temperature into the completion record.
bool IsBottomHoleModel(int model)
{
    return model == WellUseCnBhData || model == WellUseAbBhData || model == WellUseWellTestData;
}

// The stored count is clamped so that loops over curves stay inside the arrays: a negative count
// gives 0 and one above kMaxCurves gives kMaxCurves.
int CurveCount(int well) { return std::clamp(static_cast<int>(g_WellCurveHead->curveCount[well]), 0, kMaxCurves); }

// Same clamping for the points of one curve, bounded by kMaxCurvePoints.
int PointCount(int well, int curve)
{
    return std::clamp(static_cast<int>(g_WellCurveHead->pointCount[well][curve]), 0, kMaxCurvePoints);
}

// The well's connections in slot order, up to the first empty slot.
std::vector<int> ConnectedZones(int well)
{
    // The scan stops at the first negative or unused slot, so with slots {3, -1, 5} only {3} is
    // returned and slot 5 is ignored.
    std::vector<int> zones;
    for (int z : g_WellBlock->completion[well].zone) {
        if (z < 0 || !IsReservoirInUse(z))
            break;
        zones.push_back(z);
    }
    return zones;
}

// The combo and list rows are filled with this, so the row index equals the reservoir index.
QString ReservoirName(int reservoir) { return ShownText(FieldText(g_ReservoirBlock->name[reservoir])); }

// The folder of the open project, where a relative lift-table name is looked for.
std::string ProjectFolder()
{
    // The trailing slash is kept, so "/a/b/p.dat" gives "/a/b/"; a path with no slash gives an
    // empty folder.
    const std::size_t slash = g_ProjectPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : g_ProjectPath.substr(0, slash + 1);
}

void StoreWellName(int well, std::string_view typed)
{
    // The buffer starts zeroed so the unused tail of the fixed-length field is zero; at most
    // kTypedWellNameLength characters of the typed text are copied.
    char name[kNameLength] = {};
    typed.copy(name, std::min<std::size_t>(typed.size(), kTypedWellNameLength));
    RemoveFirstBlank(name);
    std::memcpy(g_WellBlock->name[well], name, kNameLength);
}

// Selecting the text lets the user type straight over the rejected value.
void Focus(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
}

}  // namespace

// ---- record to controls -----------------------------------------------------------------------------

void WellDialog::fillPanel()
{
    // An unused current well falls back to slot 0; if that slot is also unused, the whole dialog
    // is disabled and nothing is filled.
    if (!IsWellInUse(g_CurrentWell))
        g_CurrentWell = 0;
    if (!IsWellInUse(g_CurrentWell)) {
        setEnabled(false);
        return;
    }
    // Stays true while the controls are being set and is cleared before the plot is redrawn;
    // fillZoneLists saves and restores it, so it is still set when that call returns here.
    m_filling = true;
    const int well = g_CurrentWell;
    const WellBlock& b = *g_WellBlock;

    // The combo lists every slot up to the well count, so the combo index is the well slot.
    m_wells->combo()->clear();
    for (int w = 0; w < std::min(g_WellCount, kMaxWells); ++w)
        m_wells->combo()->addItem(ShownText(FieldText(b.name[w])));
    m_wells->combo()->setCurrentIndex(well);
    // The walk goes round: from the last well ">" comes to the first.
    m_wells->enableSteps(g_WellCount > 1, g_WellCount > 1);
    m_nameTyped = false;

    m_maxDeliver->showValue(b.dlvMaxWell[well] * kPercent, kLimitFormat);
    m_maxRate->showValue(b.rteMaxWell[well], kLimitFormat);
    m_minRate->showValue(b.rteMinWell[well], kLimitFormat);
    FillAllNodesCombo(*m_linkTo);
    SelectWellNodeInCombo(*m_linkTo, well);
    // When the wellhead is tied to the next node's inlet, the pressure box shows N/A and is
    // disabled; otherwise it shows the stored initial separator pressure.
    const bool nextInlet = b.useDnstrmPrs[well] == 1;
    m_nextNodeInlet->setChecked(nextInlet);
    if (nextInlet)
        m_wellheadPressure->showText(kNotApplicable);
    else
        m_wellheadPressure->showValue(b.prsSepInit[well], WellheadPressureSpec(b.prsSepInit[well]));
    m_wellheadPressure->setEnabled(!nextInlet);

    // A well recompletes into another reservoir: the engine looks its target up by reservoir name.
    m_recompleteTo->clear();
    m_recompleteTo->addItem(kNone);
    m_reservoir->clear();
    const std::string_view target = FieldText(b.recompleteTo[well]);
    for (int r = 0; r < std::min(g_ReservoirCount, kMaxReservoirs); ++r) {
        m_recompleteTo->addItem(ReservoirName(r));
        m_reservoir->addItem(ReservoirName(r));
        if (!target.empty() && FieldText(g_ReservoirBlock->name[r]) == target)
            m_recompleteTo->setCurrentIndex(r + 1);
    }
    if (target.empty())
        m_recompleteTo->setCurrentIndex(0);
    const int first = b.firstReservoir[well];
    // A first reservoir that is not in use leaves the combo with no selection (index -1).
    m_reservoir->setCurrentIndex(IsReservoirInUse(first) ? first : -1);
    m_plotRates->setChecked(b.grphData[well] == 1);
    m_wellDepth->showValue(b.wellDepth[well], kGeneralFormat);

    // The stored model is clamped into the model combo's range, so the index and the switches that
    // follow stay valid for any stored value.
    const int model = std::clamp(static_cast<int>(b.deliverabilityModel[well]), 0, static_cast<int>(WellUseIprVfpFile));
    m_model->setCurrentIndex(model);
    // The layout is set before the values, so the row enabling and group visibility already match
    // the model being shown.
    arrangePanel(model);
    showCurveRows(well, model);
    showTubing(well);
    // The record is written while the panel is filled: bottom-hole models take the reservoir
    // temperature as the completion's temperature.
    if (IsBottomHoleModel(model) && IsReservoirInUse(first))
        g_WellBlock->completion[well].temperature = g_ReservoirBlock->temRes[first];
    fillZoneLists(well);
    showIprFields(well);
    m_vfpFile->setText(ShownText(g_WellVfpFileNames[well]));
    // Cleared before the plot is drawn; the plot reads only the store, not the controls.
    m_filling = false;
    updatePlot();
}

void WellDialog::arrangePanel(int model)
{
    const ModelPanel panel = PanelOfModel(model);
    m_firstHeader->setText(panel.first);
    m_secondHeader->setText(panel.second);
    // Rows below panel.rows are disabled: the C-n and A-B models have one row, so only the first
    // row is editable.
    for (int r = 0; r < kWellGridRows; ++r) {
        m_firstRows[r]->setEnabled(r < panel.rows);
        m_secondRows[r]->setEnabled(r < panel.rows);
    }
    m_curves->setVisible(panel.curves);
    m_tubingGroup->setVisible(panel.tubing);
    m_zoneGroup->setVisible(panel.zones);
    m_fittedGroup->setVisible(panel.fitted);
    m_vfpGroup->setVisible(panel.vfp);
    m_import->setEnabled(panel.import);
    m_reservoir->setEnabled(panel.reservoir);
    m_plotCaption->setText(panel.plotCaption);
    // A well showing more groups than the last may need more room: the dialog grows within the
    // screen, and what the screen has no room for scrolls.
    if (isVisible())
        GrowWithinScreen(*this);
}

void WellDialog::showCurveRows(int well, int model)
{
    // Every row is blanked first, so values left from another well or model never stay in rows
    // this model does not fill.
    for (int r = 0; r < kWellGridRows; ++r) {
        m_firstRows[r]->showText("");
        m_secondRows[r]->showText("");
    }
    m_curves->combo()->clear();
    // Cleared here so that readCurveRows takes a key from the combo text only when the user has
    // typed one since this fill.
    m_keyTyped = false;
    const WellBlock& b = *g_WellBlock;
    switch (model) {
    case WellUseDelivData:
    case WellUseWellTestData: {
        const int count = CurveCount(well);
        // A well-test well has a single curve, so the panel always shows curve 0.
        if (model == WellUseWellTestData)
            g_CurrentWellCurve = 0;
        for (int c = 0; c < count; ++c)
            m_curves->combo()->addItem(FormattedNumber(g_WellCurveHead->psep[well][c], kKeyFormat));
        const int curve = g_CurrentWellCurve;
        // A current curve outside the list leaves the combo empty and the grid rows blank.
        m_curves->combo()->setCurrentIndex(curve < count ? curve : -1);
        m_curves->showPosition(curve, count);
        if (curve >= 0 && curve < count) {
            const float* pressures = g_WellCurvePressures->value[well][curve];
            const float* rates = g_WellCurveRates->value[well][curve];
            for (int j = 0; j < PointCount(well, curve); ++j) {
                // A zero pressure after the first point ends the curve: pressures {1000, 800, 0,
                // 0} show two rows.
                if (j > 0 && pressures[j] == 0.0f)
                    break;
                m_firstRows[j]->showValue(pressures[j], kCurvePressureFormat);
                m_secondRows[j]->showValue(rates[j], kCurveRateFormat);
            }
        }
        if (model == WellUseWellTestData) {
            // The quadratic through the tests at the first reservoir's present pressure.
            std::vector<ABTestPoint> tests;
            // Only curve 0 holds the tests; each becomes a (rate, pressure) point with its third
            // field zero.
            for (int j = 0; j < (count > 0 ? PointCount(well, 0) : 0); ++j)
                tests.push_back({g_WellCurveRates->value[well][0][j], g_WellCurvePressures->value[well][0][j], 0.0f});
            // Without tests to fit, the well keeps the A and B it has.
            float a = b.aFactor[well] > 0.0f ? b.aFactor[well] : kStartingA;
            // A stored A greater than zero keeps the stored A and B together; otherwise both start
            // at 0.1 and 0.001.
            float bFactor = b.aFactor[well] > 0.0f ? b.bFactor[well] : kStartingB;
            const int reservoir = b.firstReservoir[well];
            // The fit runs only for a reservoir in use and replaces the start values only when it
            // reports fitted; otherwise the stored or starting values are shown.
            if (IsReservoirInUse(reservoir)) {
                const ABCurve fit =
                    BuildABDeliverabilityCurve(reservoir, g_ReservoirBlock->currentPressure[reservoir], tests);
                if (fit.fitted) {
                    a = static_cast<float>(fit.a);
                    bFactor = static_cast<float>(fit.b);
                }
            }
            m_aFactor->showValue(a, kGeneralFormat);
            m_bFactor->showValue(bFactor, kGeneralFormat);
        }
        break;
    }
    case WellUseStreamData: {
        const WellRateTime& table = g_WellRateTime->well[well];
        // Row count clamped to the grid; a zero time after the first row ends the table, as for
        // the curve pressures.
        const int rows = std::clamp(static_cast<int>(table.rowCount), 0, kWellGridRows);
        for (int r = 0; r < rows; ++r) {
            if (r > 0 && table.time[r] == 0.0f)
                break;
            m_firstRows[r]->showValue(table.time[r] / kMonthsPerYear, kYearsFormat);
            m_secondRows[r]->showValue(table.rate[r], kGeneralFormat);
        }
        break;
    }
    case WellUseCnData:
    case WellUseCnBhData:
        m_firstRows[0]->showValue(b.cFactor[well], kGeneralFormat);
        // n gets more decimals than C (kNFormat, 9.5).
        m_secondRows[0]->showValue(b.nFactor[well], kNFormat);
        break;
    case WellUseAbData:
    case WellUseAbBhData:
        m_firstRows[0]->showValue(b.aFactor[well], kGeneralFormat);
        m_secondRows[0]->showValue(b.bFactor[well], kGeneralFormat);
        break;
    default: break;
    }
}

void WellDialog::showTubing(int well)
{
    const WellCompletion& c = g_WellBlock->completion[well];
    m_tubingId->showValue(c.tbgId, kTubingIdFormat);
    m_tubingMd->showValue(c.tbgMd, kLengthFormat);
    m_tubingTvd->showValue(c.tbgTvd, kLengthFormat);
    m_roughness->showValue(c.tbgRough, kRoughnessFormat);
    m_wellheadTemperature->showValue(c.tbgWht, kLengthFormat);
    // The stored correlation method is mapped to its position in the combo; readTubing maps it
    // back.
    m_correlation->setCurrentIndex(TubingCorrelationListIndex(c.tbg2pMethod));
}

void WellDialog::fillZoneLists(int well)
{
    // The caller's value is kept and put back at the end, so a call made from fillPanel leaves
    // m_filling set.
    const bool filling = m_filling;
    m_filling = true;
    m_zoneList->clear();
    // Every reservoir is listed, so item(z) below is reservoir z.
    for (int r = 0; r < std::min(g_ReservoirCount, kMaxReservoirs); ++r)
        m_zoneList->addItem(ReservoirName(r));
    const std::vector<int> zones = ConnectedZones(well);
    for (int z : zones)
        m_zoneList->item(z)->setSelected(true);
    // The snapshot of the well's zone slots is taken only when a different well is listed, so
    // readZones compares the user's final list against the list as it stood when the well was
    // first shown.
    if (well != m_listedWell) {
        std::copy(std::begin(g_WellBlock->completion[well].zone), std::end(g_WellBlock->completion[well].zone),
                  m_listedZones.begin());
        m_listedWell = well;
    }
    m_iprZone->clear();
    for (int z : zones)
        m_iprZone->addItem(ReservoirName(z));
    // Keeps the shown zone within the connections: with three connections an m_zone of 5 becomes
    // 2, and with none it becomes 0 while the combo gets no selection.
    m_zone = std::clamp(m_zone, 0, std::max(static_cast<int>(zones.size()) - 1, 0));
    m_iprZone->setCurrentIndex(zones.empty() ? -1 : m_zone);
    m_filling = filling;
}

void WellDialog::showIprFields(int well)
{
    // m_zone is a connection slot, not a reservoir index; a slot beyond the connections disables
    // and blanks the IPR fields.
    const bool connected = m_zone < static_cast<int>(ConnectedZones(well).size());
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_permeability, m_thickness, m_skin, m_externalRadius, m_wellRadius,
                                         m_percentOfPr, m_dFactor, m_dFactorRadio, m_automaticQuadratic})
        w->setEnabled(connected);
    if (!connected) {
        for (NumberBox* box :
             {m_permeability, m_thickness, m_skin, m_externalRadius, m_wellRadius, m_percentOfPr, m_dFactor})
            box->showText("");
        return;
    }
    const ReservoirIprRecord& r = g_WellBlock->ipr[well][m_zone];
    m_permeability->showValue(r.permeability, kGeneralFormat);
    m_thickness->showValue(r.thickness, kGeneralFormat);
    m_skin->showValue(r.skin, kGeneralFormat);
    m_externalRadius->showValue(r.externalRadius, kGeneralFormat);
    m_wellRadius->showValue(r.sandfaceRadius, kGeneralFormat);
    m_percentOfPr->showValue(r.netToGross, kGeneralFormat);
    m_dFactor->showValue(r.dFact, kGeneralFormat);
    // Any D-factor not above zero (zero, negative or NaN) is read as automatic; readIprFields
    // stores 0 when automatic is checked.
    const bool automatic = !(r.dFact > 0.0f);
    m_automaticQuadratic->setChecked(automatic);
    m_dFactorRadio->setChecked(!automatic);
}

// ---- controls to record -----------------------------------------------------------------------------

bool WellDialog::readPanel(PanelRead mode)
{
    // Returns false only when a check fails, after focus has moved to the offending control; a
    // closed dialog or unused well reads nothing and passes.
    const int well = g_CurrentWell;
    if (m_closed || !IsWellInUse(well))
        return true;
    // A box holding no number its field takes is named and shows its value again, which is read.
    CheckNumberBoxes(this);
    WellBlock& b = *g_WellBlock;
    // The name is stored only when typed: reading it back every time would take a blank out of it
    // at each read.
    if (m_nameTyped) {
        StoreWellName(well, ModelText(m_wells->combo()->currentText()));
        m_nameTyped = false;
    }
    // Percent back to fraction: 85 is stored as 0.85.
    b.dlvMaxWell[well] = static_cast<float>(m_maxDeliver->value() / kPercent);
    b.rteMaxWell[well] = static_cast<float>(m_maxRate->value());
    b.rteMinWell[well] = static_cast<float>(m_minRate->value());
    StoreWellNode(*m_linkTo, well);
    // A wellhead tied to the next node's inlet needs a node to be tied to.
    if (!IsNodeInUse(b.flowToLevel[well], b.flowToNode[well]))
        m_nextNodeInlet->setChecked(false);
    const bool nextInlet = m_nextNodeInlet->isChecked();
    // When tied to the inlet, the stored pressure is passed back unchanged instead of the N/A box.
    ApplyWellheadPressureEntry(well, nextInlet,
                               nextInlet ? b.prsSepInit[well] : static_cast<float>(m_wellheadPressure->value()));

    const int target = m_recompleteTo->currentIndex() - 1;
    // The field is zeroed first so a cleared choice leaves an empty name and no bytes from an
    // earlier one.
    std::memset(b.recompleteTo[well], 0, kNameLength);
    if (target >= 0 && IsReservoirInUse(target)) {
        std::memcpy(b.recompleteTo[well], g_ReservoirBlock->name[target], kNameLength);
        b.recompletionFlag[well] = 1;
    } else {
        b.recompletionFlag[well] = 0;
    }

    const int model = std::clamp(static_cast<int>(b.deliverabilityModel[well]), 0, static_cast<int>(WellUseIprVfpFile));
    const int reservoir = m_reservoir->currentIndex();
    // Quiet reads skip the reservoir check; Strict and the other modes check it.
    if (mode != PanelRead::Quiet && !CheckWellReservoir(reservoir)) {
        m_reservoir->setFocus();
        return false;
    }
    // The zone models take their reservoirs from the zone list.
    if (PanelOfModel(model).reservoir && IsReservoirInUse(reservoir) && reservoir != b.firstReservoir[well])
        SetWellValueAndRecord(WellColumnReservoir, static_cast<float>(reservoir + 1));
    b.grphData[well] = m_plotRates->isChecked() ? 1 : 0;
    b.wellDepth[well] = static_cast<float>(m_wellDepth->value());
    return readModelFields(well, model, mode);
}

bool WellDialog::readModelFields(int well, int model, PanelRead mode)
{
    WellBlock& b = *g_WellBlock;
    // Quiet reads store what they can but skip the checks that would move focus.
    const bool check = mode != PanelRead::Quiet;
    switch (model) {
    case WellUseDelivData: return readCurveRows(well, model, mode);
    case WellUseWellTestData:
        if (!readCurveRows(well, model, mode) || !readTubing(well, mode))
            return false;
        // A well-test well keeps at most one curve after its tests are stored.
        g_WellCurveHead->curveCount[well] = std::min(CurveCount(well), 1);
        b.aFactor[well] = static_cast<float>(m_aFactor->value());
        b.bFactor[well] = static_cast<float>(m_bFactor->value());
        return true;
    case WellUseTbgData:
        // The IPR boxes belong to the zone they show, before the zone list renumbers the slots.
        readIprFields(well);
        return readTubing(well, mode) && readZones(well, mode);
    case WellUseStreamData: StoreRateTimeRows(well, gridRows(kWellGridRows)); return true;
    case WellUseCnData:
    case WellUseCnBhData: {
        const float c = static_cast<float>(m_firstRows[0]->value());
        const float n = static_cast<float>(m_secondRows[0]->value());
        // The change is judged against the old values before they are overwritten.
        const bool changed = c != b.cFactor[well] || n != b.nFactor[well];
        b.cFactor[well] = c;
        b.nFactor[well] = n;
        // The values are stored even when the check fails, and focus then moves to the C box.
        if (check && !CheckCandN(c, n)) {
            Focus(m_firstRows[0]);
            return false;
        }
        // The surface C and n are replayed from the history: a change writes its record.
        if (model == WellUseCnData && changed && c > 0.0f && n != 0.0f)
            SetWellValueAndRecord(WellColumnCandN, kKeepGridValue);
        // The surface model has no tubing; the bottom-hole model goes on to read and check the
        // tubing.
        return model == WellUseCnData || readTubing(well, mode);
    }
    case WellUseAbData:
    case WellUseAbBhData: {
        const float a = static_cast<float>(m_firstRows[0]->value());
        b.aFactor[well] = a;
        b.bFactor[well] = static_cast<float>(m_secondRows[0]->value());
        if (check && !CheckAFactor(a, model)) {
            Focus(m_firstRows[0]);
            return false;
        }
        return model == WellUseAbData || readTubing(well, mode);
    }
    // The IPR boxes are read first, as for the tubing model; && stops before the lift table when
    // the zones fail.
    case WellUseIprVfpFile: readIprFields(well); return readZones(well, mode) && readVfpFile(well, mode);
    default: return true;
    }
}

bool WellDialog::readCurveRows(int well, int model, PanelRead mode)
{
    const int count = CurveCount(well);
    const std::vector<EntryRow> rows = gridRows(kCurveRows);
    // The grid counts as blank when every row's first cell is blank.
    const bool blank = std::all_of(rows.begin(), rows.end(), [](const EntryRow& r) { return IsBlankCell(r.first); });
    // Nothing typed for a well without curves: "new" makes its first curve. A well-test well
    // without tests keeps the A and B it was given.
    if (count == 0 && blank && (mode != PanelRead::Strict || model == WellUseWellTestData))
        return true;
    // Well tests always use curve 0; otherwise the current curve is clamped to the stored ones,
    // and to 0 when there are none.
    const int curve = model == WellUseWellTestData ? 0 : std::clamp(g_CurrentWellCurve, 0, std::max(count - 1, 0));
    float key = count > 0 ? g_WellCurveHead->psep[well][curve] : 0.0f;
    // Only the deliverability model lets the user type a new key into the curve combo.
    if (m_keyTyped && model == WellUseDelivData)
        key = BoxNumber(ModelText(m_curves->combo()->currentText()));
    // The last argument relaxes storing for every mode except Strict.
    if (!StoreWellCurveRows(well, curve, key, rows, model == WellUseWellTestData, mode != PanelRead::Strict)) {
        // Focus goes to the first row unless the combo is visible and empty, in which case the
        // user is sent to "new" to make a curve.
        if (!m_curves->combo()->isVisible() || !m_curves->combo()->currentText().isEmpty())
            Focus(m_firstRows[0]);
        else
            m_curves->newButton()->setFocus();
        return false;
    }
    // The curves were ordered by key: the panel follows the curve it showed.
    for (int c = 0; c < CurveCount(well); ++c) {
        if (g_WellCurveHead->psep[well][c] == key) {
            g_CurrentWellCurve = c;
            break;
        }
    }
    return true;
}

bool WellDialog::readTubing(int well, PanelRead mode)
{
    WellCompletion& c = g_WellBlock->completion[well];
    c.tbgId = static_cast<float>(m_tubingId->value());
    c.tbgMd = static_cast<float>(m_tubingMd->value());
    c.tbgTvd = static_cast<float>(m_tubingTvd->value());
    c.tbgRough = static_cast<float>(m_roughness->value());
    c.tbgWht = static_cast<float>(m_wellheadTemperature->value());
    const int method = TubingCorrelationMethod(m_correlation->currentIndex());
    // A non-positive method from the combo leaves the stored method untouched.
    if (method > 0)
        c.tbg2pMethod = method;
    // Only Strict reads check the geometry; the others store the boxes as they are.
    if (mode != PanelRead::Strict || CheckTubingGeometry(well))
        return true;
    // A missing tubing ID is pointed at first; with an ID given, the measured depth is.
    Focus(c.tbgId > 0.0f ? m_tubingMd : m_tubingId);
    return false;
}

bool WellDialog::readZones(int well, PanelRead mode)
{
    std::vector<int> selected;
    for (int r = 0; r < m_zoneList->count(); ++r)
        if (m_zoneList->item(r)->isSelected())
            selected.push_back(r);
    // Too many selected: a Quiet read leaves the store untouched; other reads report the count and
    // refuse.
    if (static_cast<int>(selected.size()) > kMaxFlowingZones) {
        if (mode == PanelRead::Quiet)
            return true;  // kept as they were until the user trims the list
        CheckZoneCount(static_cast<int>(selected.size()));
        m_zoneList->setFocus();
        return false;
    }
    // Each connection's inflow parameters go with their reservoir as the slots are renumbered; a
    // reservoir newly connected starts from the reservoir's own parameters.
    const std::vector<int> before = ConnectedZones(well);
    ReservoirIprRecord moved[kMaxWellZones] = {};
    for (std::size_t k = 0; k < selected.size(); ++k) {
        const auto at = std::find(before.begin(), before.end(), selected[k]);
        // With connections {4, 7} and selection {2, 7}, slot 0 takes reservoir 2's own IPR and
        // slot 1 takes the well's IPR from old slot 1.
        moved[k] =
            at != before.end() ? g_WellBlock->ipr[well][at - before.begin()] : g_ReservoirBlock->ipr[selected[k]];
    }
    // Copies only as many records as are selected, and only when the list changed.
    if (selected != before)
        std::copy(std::begin(moved), std::begin(moved) + selected.size(), g_WellBlock->ipr[well]);
    // The IPR group keeps showing the reservoir it showed, wherever its slot went.
    const int shown = m_zone < static_cast<int>(before.size()) ? before[m_zone] : -1;
    const auto shownAt = std::find(selected.begin(), selected.end(), shown);
    m_zone = shownAt != selected.end() ? static_cast<int>(shownAt - selected.begin()) : 0;
    StoreWellZones(well, selected);
    // The list as the user leaves it goes into the history once, not every click on the way.
    const std::int32_t* zones = g_WellBlock->completion[well].zone;
    // Compared against the snapshot from fillZoneLists; the snapshot is moved on after recording,
    // so the same list is not recorded twice.
    if (mode != PanelRead::Quiet && !std::equal(m_listedZones.begin(), m_listedZones.end(), zones)) {
        SetWellValueAndRecord(WellColumnReservoir, kKeepGridValue);
        std::copy(zones, zones + kMaxWellZones, m_listedZones.begin());
    }
    return true;
}

void WellDialog::readIprFields(int well)
{
    // Disabled fields or a slot beyond the connections store nothing.
    if (!m_permeability->isEnabled() || m_zone >= static_cast<int>(ConnectedZones(well).size()))
        return;
    ReservoirIprRecord& r = g_WellBlock->ipr[well][m_zone];
    r.permeability = static_cast<float>(m_permeability->value());
    r.thickness = static_cast<float>(m_thickness->value());
    r.skin = static_cast<float>(m_skin->value());
    r.externalRadius = static_cast<float>(m_externalRadius->value());
    r.sandfaceRadius = static_cast<float>(m_wellRadius->value());
    r.netToGross = static_cast<float>(m_percentOfPr->value());
    // Automatic is stored as 0, which showIprFields reads back as automatic.
    r.dFact = m_automaticQuadratic->isChecked() ? 0.0f : static_cast<float>(m_dFactor->value());
}

bool WellDialog::readVfpFile(int well, PanelRead mode)
{
    const std::string typed = ModelText(m_vfpFile->text().trimmed());
    // An empty box keeps the stored name and table.
    if (typed.empty())
        return true;
    std::string& stored = g_WellVfpFileNames[well];
    // Nothing is read again when the name is unchanged and a table is loaded; a Quiet read also
    // skips it when no table is loaded.
    if (typed == stored && (g_WellVfpTables[well] || mode == PanelRead::Quiet))
        return true;
    stored = typed;
    // Quiet reads take the new name and drop the old table without reading the file;
    // restoreVfpTables later reloads from the stored name.
    if (mode == PanelRead::Quiet) {
        FreeWellVfpTable(well);
        m_vfpReloaded.insert(well);
        return true;
    }
    // The well is marked before the read, so restoreVfpTables also covers a read that fails.
    m_vfpReloaded.insert(well);
    // A zero return or no table counts as failure: the table is freed and focus goes back to the
    // name box.
    if (ReadVfpFile(typed, well, ProjectFolder()) == 0 || !g_WellVfpTables[well]) {
        FreeWellVfpTable(well);
        Focus(m_vfpFile);
        return false;
    }
    return true;
}

void WellDialog::restoreVfpTables()
{
    // Each well whose table this dialog touched is freed and read again from its stored name, but
    // only if it still uses the lift-table model and has a name.
    for (int well : m_vfpReloaded) {
        FreeWellVfpTable(well);
        if (IsWellInUse(well) && g_WellBlock->deliverabilityModel[well] == WellUseIprVfpFile
            && !g_WellVfpFileNames[well].empty())
            ReadVfpFile(g_WellVfpFileNames[well], well, ProjectFolder());
    }
    m_vfpReloaded.clear();
}

std::vector<EntryRow> WellDialog::gridRows(int rows) const
{
    // Pairs the first rows entries of each column into entry rows.
    return GridRows({m_firstRows.begin(), m_firstRows.begin() + rows},
                    {m_secondRows.begin(), m_secondRows.begin() + rows});
}

void WellDialog::updatePlot()
{
    const int well = g_CurrentWell;
    std::vector<PlotCurve> curves;
    std::optional<PlotRanges> empty;
    // An unused well gives model -1, which falls to the last branch and plots nothing.
    const int model = IsWellInUse(well) ? static_cast<int>(g_WellBlock->deliverabilityModel[well]) : -1;
    if (model == WellUseDelivData) {
        m_plot->setAxisTitles("Production Rate MM/d", "Reservoir Pressure psig");
        m_plot->setEmptyText("No performance data for this well");
        // One curve per deliverability key, plotted as (rate, pressure).
        for (int c = 0; c < CurveCount(well); ++c) {
            PlotCurve curve;
            curve.key = g_WellCurveHead->psep[well][c];
            for (int j = 0; j < PointCount(well, c); ++j)
                curve.points.emplace_back(g_WellCurveRates->value[well][c][j], g_WellCurvePressures->value[well][c][j]);
            curves.push_back(std::move(curve));
        }
    } else if (model == WellUseStreamData) {
        m_plot->setAxisTitles("Elapsed Years", "Production Rate MM/d");
        m_plot->setEmptyText("");
        const WellRateTime& table = g_WellRateTime->well[well];
        PlotCurve curve;
        curve.showKey = false;
        // The rows are bounded by kMaxRateTimeRows here, not by the grid's row count, and times
        // are shown in years as in the grid.
        for (int r = 0; r < std::clamp(static_cast<int>(table.rowCount), 0, kMaxRateTimeRows); ++r)
            curve.points.emplace_back(table.time[r] / kMonthsPerYear, table.rate[r]);
        curves.push_back(std::move(curve));
        // An empty table is drawn over 20 years and up to the well's maximum rate, to be clicked in.
        constexpr float kEmptyYears = 20.0f;
        constexpr float kEmptyRateAxis = 10.0f;
        // The well's maximum rate sets the empty plot's rate axis; without one, 10 is used.
        const float top = g_WellBlock->rteMaxWell[well] > 0.0f ? g_WellBlock->rteMaxWell[well] : kEmptyRateAxis;
        empty = PlotRanges{kEmptyYears, 0.0f, top, 0.0f};
    } else if (model == WellUseWellTestData) {
        // The tests the quadratic is fitted to.
        m_plot->setAxisTitles("Q mscfpd", "FBHP psia");
        m_plot->setEmptyText("No well tests for this well");
        PlotCurve tests;
        tests.showKey = false;
        // Only curve 0's tests are plotted; with no curves the loop does not run and an empty
        // curve is passed.
        for (int j = 0; CurveCount(well) > 0 && j < PointCount(well, 0); ++j)
            tests.points.emplace_back(g_WellCurveRates->value[well][0][j], g_WellCurvePressures->value[well][0][j]);
        curves.push_back(std::move(tests));
    } else {
        m_plot->setAxisTitles("", "");
        m_plot->setEmptyText("No plot for this deliverability model");
    }
    m_plot->setEmptyRanges(empty);
    // Deliverability plots highlight the current curve, well tests curve 0, and other models none.
    const int selected = model == WellUseDelivData ? g_CurrentWellCurve : (model == WellUseWellTestData ? 0 : -1);
    m_plot->setCurves(std::move(curves), selected);
}
