// The well dialog's panel: the well's form shown in the controls, model by model, and the controls
// handed back to the form, which checks and stores them.
#include "app/dialogs/well_dialog.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/curve_selector.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/screen_fit.h"
#include "app/views/node_picker_widgets.h"
#include "engine/wells/well_entry.h"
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

namespace {

using namespace WellDialogId;

// Rate-time table times are divided by this so the plot's axis reads in years, so a time of 30 is
// drawn at 2.5.
constexpr float kMonthsPerYear = 12.0f;
// The deliverability and well-test models use one grid row per curve point; arrangePanel disables
// the rows past this count.
constexpr int kCurveRows = kMaxCurvePoints;
// This is the first entry of the recomplete list, so that combo's index is the form's reservoir
// plus one, and a form value of -1 selects this entry.
constexpr const char* kNone = "<none>";
// This serves as the header of a column a model does not use, and arrangePanel checks for it to
// name such a column by its place; it is also shown in the wellhead pressure box while the well
// feeds the next node's inlet.
constexpr const char* kNotApplicable = "N/A";

// Display formats (width.decimals; 0 prints "%g").
constexpr double kGeneralFormat = 0.0;
constexpr double kLimitFormat = 6.2;
constexpr double kKeyFormat = 8.1;
constexpr double kCurvePressureFormat = 6.0;
constexpr double kCurveRateFormat = 7.3;
constexpr double kYearsFormat = 6.1;
// The n factor of the C-n models is shown with five decimals.
constexpr double kNFormat = 9.5;
constexpr double kTubingIdFormat = 7.3;
constexpr double kLengthFormat = 7.1;
constexpr double kRoughnessFormat = 7.6;

// What each model shows: the grid's headers, the rows it uses, and its groups.
struct ModelPanel {
    // This is the first grid column's header, or "N/A" when the model has no table.
    const char* first;
    const char* second;
    // The number of grid rows the model enables, counted from the top; 0 leaves the whole grid
    // disabled.
    int rows;
    const char* plotCaption;
    // These flags set whether the curve selector and the tubing, zone, fitted-factor and VFP
    // groups are visible, and whether Import is enabled.
    bool curves, tubing, zones, fitted, vfp, import;
};

ModelPanel PanelOfModel(int model)
{
    switch (model) {
    case WellUseDelivData:
        return {"Res Press", "Gas Rate", kCurveRows, "Deliverability Curves", true, false, false, false, false, true};
    case WellUseTbgData: return {kNotApplicable, kNotApplicable, 0, "", false, true, true, false, false, false};
    case WellUseStreamData:
        return {"Time (yrs)", "Gas Rate", kWellGridRows, "Yearly Deliverability", false, false, false,
                false,        false,      false};
    case WellUseCnData:
        return {"C mcfd", "n Factor", 1, "Back Pressure Plot", false, false, false, false, false, false};
    case WellUseCnBhData: return {"C mcfd", "n Factor", 1, "", false, true, false, false, false, false};
    case WellUseAbData: return {"A mcfd", "B Factor", 1, "", false, false, false, false, false, false};
    // The caption's trailing space is removed by trimmed() when a refused cell is named, so the
    // cell reads as "B, row 1".
    case WellUseAbBhData: return {"A mcfd", "B ", 1, "", false, true, false, false, false, false};
    case WellUseWellTestData:
        return {"FBHP psia", "Q mscfpd", kCurveRows, "Well Tests", false, true, false, true, false, false};
    // Any model not listed above, including the VFP and IPR ones, gets no table and shows only the
    // zone and VFP groups.
    default: return {kNotApplicable, kNotApplicable, 0, "", false, false, true, false, true, false};
    }
}

// The stored count is clamped into 0..kMaxCurves so that loops over it stay inside the curve
// arrays even if the store holds a negative or oversized count.
int CurveCount(int well) { return std::clamp(static_cast<int>(g_WellCurveHead->curveCount[well]), 0, kMaxCurves); }

// The same clamp is applied per curve, limiting points to 0..kMaxCurvePoints.
int PointCount(int well, int curve)
{
    return std::clamp(static_cast<int>(g_WellCurveHead->pointCount[well][curve]), 0, kMaxCurvePoints);
}

// All three reservoir lists are filled through this in reservoir order, so each list's row index
// is the reservoir number.
QString ReservoirName(int reservoir) { return ShownText(FieldText(g_ReservoirBlock->name[reservoir])); }

void Focus(QLineEdit* box)
{
    box->setFocus();
    // Selecting all of the text means that typing replaces the refused value instead of adding to
    // it.
    box->selectAll();
}

}  // namespace

// ---- the form to controls ----------------------------------------------------------------------------

void WellDialog::fillPanel()
{
    // A current well that is not in use falls back to well 0; if well 0 is also unused, the panel
    // is disabled and nothing is filled.
    if (!IsWellInUse(g_CurrentWell))
        g_CurrentWell = 0;
    if (!IsWellInUse(g_CurrentWell)) {
        setEnabled(false);
        return;
    }
    m_filling = true;
    const int well = g_CurrentWell;
    // LoadWellForm can settle on a different curve than the one asked for, so its choice is
    // written back as the current curve.
    const WellForm form = LoadWellForm(well, g_CurrentWellCurve, m_zone);
    g_CurrentWellCurve = form.curve;

    m_wells->combo()->clear();
    // Wells are listed in number order, so the combo index equals the well number used in
    // setCurrentIndex.
    for (int w = 0; w < std::min(g_WellCount, kMaxWells); ++w)
        m_wells->combo()->addItem(ShownText(FieldText(g_WellBlock->name[w])));
    m_wells->combo()->setCurrentIndex(well);
    // The walk goes round: from the last well ">" comes to the first.
    m_wells->enableSteps(g_WellCount > 1, g_WellCount > 1);
    // After a fill, the shown name is the stored one; panelForm sends this flag so the store can
    // tell whether the name was typed.
    m_nameTyped = false;

    m_maxDeliver->showValue(form.maxDeliverPercent, kLimitFormat);
    m_maxRate->showValue(form.maxRate, kLimitFormat);
    m_minRate->showValue(form.minRate, kLimitFormat);
    FillAllNodesCombo(*m_linkTo);
    SelectNodeInCombo(*m_linkTo, form.link.level, form.link.node);
    m_nextNodeInlet->setChecked(form.nextNodeInlet);
    const auto pressure = static_cast<float>(form.wellheadPressure);
    if (form.nextNodeInlet)
        m_wellheadPressure->showText(kNotApplicable);
    else
        m_wellheadPressure->showValue(pressure, WellheadPressureSpec(pressure));
    // While the inlet box is checked, the pressure box shows "N/A" and is locked; otherwise
    // WellheadPressureSpec picks the format from the value itself.
    m_wellheadPressure->setEnabled(!form.nextNodeInlet);

    m_recompleteTo->clear();
    m_recompleteTo->addItem(kNone);
    m_reservoir->clear();
    for (int r = 0; r < std::min(g_ReservoirCount, kMaxReservoirs); ++r) {
        m_recompleteTo->addItem(ReservoirName(r));
        m_reservoir->addItem(ReservoirName(r));
    }
    m_recompleteTo->setCurrentIndex(form.recompleteTo + 1);
    m_reservoir->setCurrentIndex(form.reservoir);
    m_plotRates->setChecked(form.plotRates);
    m_wellDepth->showValue(form.wellDepth, kGeneralFormat);

    // Order matters here. arrangePanel sets headers and enabled rows before showCurveRows fills
    // them, and fillZoneLists clamps m_zone before showIprFields loads that zone's IPR.
    m_model->setCurrentIndex(form.model);
    arrangePanel(form.model);
    showCurveRows(form);
    showTubing(form);
    TakeReservoirTemperature(well);
    fillZoneLists(well);
    showIprFields(well);
    m_vfpFile->setText(ShownText(form.vfpFile));
    m_filling = false;
    // The plot reads the store rather than the controls, so it is drawn once, after filling is
    // finished.
    updatePlot();
}

void WellDialog::arrangePanel(int model)
{
    const ModelPanel panel = PanelOfModel(model);
    m_firstHeader->setText(panel.first);
    m_secondHeader->setText(panel.second);
    // A refused cell is named by its column's caption as the model shows it, and its row; a model
    // without the table (its captions "N/A") names the column by its place.
    const auto columnName = [](const char* caption, const char* place) {
        // For example, "Res Press" yields "Res Press, row 3", while "N/A" yields "first column,
        // row 3".
        return std::string_view(caption) == kNotApplicable ? QString::fromLatin1(place)
                                                           : QString::fromLatin1(caption).trimmed();
    };
    const QString first = columnName(panel.first, "first column");
    const QString second = columnName(panel.second, "second column");
    // Every grid row is renamed, and rows at or past panel.rows are disabled; for a C-n model
    // (rows 1), only row 1 stays editable.
    for (int r = 0; r < kWellGridRows; ++r) {
        m_firstRows[r]->setField(QStringLiteral("%1, row %2").arg(first).arg(r + 1), TableCellBox());
        m_secondRows[r]->setField(QStringLiteral("%1, row %2").arg(second).arg(r + 1), TableCellBox());
        m_firstRows[r]->setEnabled(r < panel.rows);
        m_secondRows[r]->setEnabled(r < panel.rows);
    }
    m_curves->setVisible(panel.curves);
    m_tubingGroup->setVisible(panel.tubing);
    m_zoneGroup->setVisible(panel.zones);
    m_fittedGroup->setVisible(panel.fitted);
    m_vfpGroup->setVisible(panel.vfp);
    m_import->setEnabled(panel.import);
    m_reservoir->setEnabled(ModelTakesReservoir(model));
    m_plotCaption->setText(panel.plotCaption);
    // A well showing more groups than the last may need more room: the dialog grows within the
    // screen, and what the screen has no room for scrolls.
    if (isVisible())
        GrowWithinScreen(*this);
}

void WellDialog::showCurveRows(const WellForm& form)
{
    for (int r = 0; r < kWellGridRows; ++r) {
        // All cells are blanked first so that rows a model does not fill never keep values from
        // the previous well or model.
        m_firstRows[r]->showText("");
        m_secondRows[r]->showText("");
    }
    m_curves->combo()->clear();
    // The key text is only sent as a new curve key once it has been typed after this fill.
    m_keyTyped = false;
    switch (form.model) {
    case WellUseDelivData:
    case WellUseWellTestData: {
        const int count = static_cast<int>(form.curveKeys.size());
        for (float key : form.curveKeys)
            m_curves->combo()->addItem(FormattedNumber(key, kKeyFormat));
        // A curve index at or past the key count leaves the combo without a selection; for
        // example, a well with no curves gives index -1.
        m_curves->combo()->setCurrentIndex(form.curve < count ? form.curve : -1);
        m_curves->showPosition(form.curve, count);
        for (int r = 0; r < kCurveRows; ++r) {
            ShowEntryCell(m_firstRows[r], form.rows[r].first, kCurvePressureFormat);
            ShowEntryCell(m_secondRows[r], form.rows[r].second, kCurveRateFormat);
        }
        // Only the well-test model shows the quadratic's fitted A and B.
        if (form.model == WellUseWellTestData) {
            m_aFactor->showValue(form.fittedA, kGeneralFormat);
            m_bFactor->showValue(form.fittedB, kGeneralFormat);
        }
        break;
    }
    case WellUseStreamData:
        for (int r = 0; r < kWellGridRows; ++r) {
            ShowEntryCell(m_firstRows[r], form.rows[r].first, kYearsFormat);
            ShowEntryCell(m_secondRows[r], form.rows[r].second, kGeneralFormat);
        }
        break;
    case WellUseCnData:
    case WellUseCnBhData:
        m_firstRows[0]->showValue(form.firstFactor, kGeneralFormat);
        m_secondRows[0]->showValue(form.secondFactor, kNFormat);
        break;
    case WellUseAbData:
    case WellUseAbBhData:
        m_firstRows[0]->showValue(form.firstFactor, kGeneralFormat);
        m_secondRows[0]->showValue(form.secondFactor, kGeneralFormat);
        break;
    // Tubing and VFP models have no grid values, so their cells stay blank.
    default: break;
    }
}

void WellDialog::showTubing(const WellForm& form)
{
    m_tubingId->showValue(form.tubingId, kTubingIdFormat);
    m_tubingMd->showValue(form.tubingMd, kLengthFormat);
    m_tubingTvd->showValue(form.tubingTvd, kLengthFormat);
    m_roughness->showValue(form.roughness, kRoughnessFormat);
    m_wellheadTemperature->showValue(form.wellheadTemperature, kLengthFormat);
    m_correlation->setCurrentIndex(form.correlation);
}

void WellDialog::fillZoneLists(int well)
{
    // The caller's filling flag is saved and restored, so a call from fillPanel (already true)
    // keeps it set, and a call on its own clears it afterwards.
    const bool filling = m_filling;
    m_filling = true;
    m_zoneList->clear();
    for (int r = 0; r < std::min(g_ReservoirCount, kMaxReservoirs); ++r)
        m_zoneList->addItem(ReservoirName(r));
    const std::vector<int> zones = ConnectedZones(well);
    for (int z : zones)
        m_zoneList->item(z)->setSelected(true);
    // The completion's zones are captured only when the listed well changes, so refilling the same
    // well keeps the first capture; panelForm sends it as recordedZones, and readPanel replaces it
    // after a store records zones.
    if (well != m_listedWell) {
        std::copy(std::begin(g_WellBlock->completion[well].zone), std::end(g_WellBlock->completion[well].zone),
                  m_listedZones.begin());
        m_listedWell = well;
    }
    m_iprZone->clear();
    for (int z : zones)
        m_iprZone->addItem(ReservoirName(z));
    // m_zone is kept inside the connected zones; with 3 zones a value of 5 becomes 2, and with
    // none it becomes 0 while the combo shows no selection.
    m_zone = std::clamp(m_zone, 0, std::max(static_cast<int>(zones.size()) - 1, 0));
    m_iprZone->setCurrentIndex(zones.empty() ? -1 : m_zone);
    m_filling = filling;
}

void WellDialog::showIprFields(int well)
{
    const WellIprForm ipr = LoadWellIpr(well, m_zone);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_permeability, m_thickness, m_skin, m_externalRadius, m_wellRadius,
                                         m_percentOfPr, m_dFactor, m_dFactorRadio, m_automaticQuadratic})
        w->setEnabled(ipr.shown);
    // When the zone has no IPR data, the boxes are disabled and blanked rather than left holding
    // another zone's numbers.
    if (!ipr.shown) {
        for (NumberBox* box :
             {m_permeability, m_thickness, m_skin, m_externalRadius, m_wellRadius, m_percentOfPr, m_dFactor})
            box->showText("");
        return;
    }
    m_permeability->showValue(ipr.permeability, kGeneralFormat);
    m_thickness->showValue(ipr.thickness, kGeneralFormat);
    m_skin->showValue(ipr.skin, kGeneralFormat);
    m_externalRadius->showValue(ipr.externalRadius, kGeneralFormat);
    m_wellRadius->showValue(ipr.wellRadius, kGeneralFormat);
    m_percentOfPr->showValue(ipr.percentOfPr, kGeneralFormat);
    m_dFactor->showValue(ipr.dFactor, kGeneralFormat);
    m_automaticQuadratic->setChecked(ipr.automaticQuadratic);
    // The two radios are always set opposite to each other, so exactly one is checked.
    m_dFactorRadio->setChecked(!ipr.automaticQuadratic);
}

// ---- controls to the form ----------------------------------------------------------------------------

WellForm WellDialog::panelForm() const
{
    // Every control is read whatever the model is; StoreWellForm decides which fields the model
    // uses.
    WellForm form;
    form.name = ModelText(m_wells->combo()->currentText());
    form.nameTyped = m_nameTyped;
    form.maxDeliverPercent = m_maxDeliver->value();
    form.maxRate = m_maxRate->value();
    form.minRate = m_minRate->value();
    form.link = GetComboNode(*m_linkTo);
    form.nextNodeInlet = m_nextNodeInlet->isChecked();
    form.wellheadPressure = m_wellheadPressure->value();
    form.recompleteTo = m_recompleteTo->currentIndex() - 1;
    form.reservoir = m_reservoir->currentIndex();
    form.plotRates = m_plotRates->isChecked();
    form.wellDepth = m_wellDepth->value();
    if (m_keyTyped)
        form.typedKey = ModelText(m_curves->combo()->currentText());
    form.rows = GridRows({m_firstRows.begin(), m_firstRows.end()}, {m_secondRows.begin(), m_secondRows.end()});
    // The single-value factors are read from row 1 of the grid, the same cells that showCurveRows
    // filled for the C-n and A-B models.
    form.firstFactor = m_firstRows[0]->value();
    form.secondFactor = m_secondRows[0]->value();
    form.fittedA = m_aFactor->value();
    form.fittedB = m_bFactor->value();
    form.tubingId = m_tubingId->value();
    form.tubingMd = m_tubingMd->value();
    form.tubingTvd = m_tubingTvd->value();
    form.roughness = m_roughness->value();
    form.wellheadTemperature = m_wellheadTemperature->value();
    form.correlation = m_correlation->currentIndex();
    std::vector<int> selected;
    for (int r = 0; r < m_zoneList->count(); ++r)
        if (m_zoneList->item(r)->isSelected())
            selected.push_back(r);
    // List rows are reservoir numbers; ZonesInConnectionOrder arranges the selected ones for the
    // current well.
    form.zones = ZonesInConnectionOrder(g_CurrentWell, selected);
    form.zone = m_zone;
    // showIprFields enables the permeability box exactly when IPR data is shown, so its state
    // stands in for ipr.shown.
    form.ipr.shown = m_permeability->isEnabled();
    form.ipr.permeability = m_permeability->value();
    form.ipr.thickness = m_thickness->value();
    form.ipr.skin = m_skin->value();
    form.ipr.externalRadius = m_externalRadius->value();
    form.ipr.wellRadius = m_wellRadius->value();
    form.ipr.percentOfPr = m_percentOfPr->value();
    form.ipr.dFactor = m_dFactor->value();
    form.ipr.automaticQuadratic = m_automaticQuadratic->isChecked();
    form.recordedZones = m_listedZones;
    form.vfpFile = ModelText(m_vfpFile->text().trimmed());
    return form;
}

bool WellDialog::readPanel(PanelRead mode)
{
    const int well = g_CurrentWell;
    // A closed dialog or an unused well has nothing to store, so the call reports success.
    if (m_closed || !IsWellInUse(well))
        return true;
    // A box holding no number its field takes is named and shows its value again, which is read.
    CheckNumberBoxes(this);
    const WellFormStore result = StoreWellForm(panelForm(), mode);
    m_nameTyped = false;
    // When the store refuses the inlet link, the box is unchecked so the panel matches the stored
    // state.
    if (!result.nextNodeInlet)
        m_nextNodeInlet->setChecked(false);
    m_zone = result.zone;
    // After the store writes the completion zones, the snapshot is refreshed so the next read
    // compares against what is now stored.
    if (result.zonesRecorded)
        std::copy(std::begin(g_WellBlock->completion[well].zone), std::end(g_WellBlock->completion[well].zone),
                  m_listedZones.begin());
    // Wells whose lift table was read again are remembered so that restoreVfpTables can reload
    // them from their stored file.
    if (result.liftTableReread)
        m_vfpReloaded.insert(well);
    if (!result.stored)
        focusRefused(result.refused);
    return result.stored;
}

void WellDialog::focusRefused(WellFormField field)
{
    switch (field) {
    case WellFormField::Reservoir: m_reservoir->setFocus(); break;
    case WellFormField::Rows:
        // A refused row with a curve key, or in a model without curves, sends focus to the first
        // cell; with no key, there is no curve to fill yet, so New gets the focus.
        if (!m_curves->combo()->isVisible() || !m_curves->combo()->currentText().isEmpty())
            Focus(m_firstRows[0]);
        else
            m_curves->newButton()->setFocus();
        break;
    case WellFormField::Factors: Focus(m_firstRows[0]); break;
    case WellFormField::TubingId: Focus(m_tubingId); break;
    case WellFormField::TubingMd: Focus(m_tubingMd); break;
    case WellFormField::ZoneList: m_zoneList->setFocus(); break;
    case WellFormField::VfpFile: Focus(m_vfpFile); break;
    case WellFormField::None: break;
    }
}

void WellDialog::restoreVfpTables()
{
    // Each remembered well's table is freed; it is read back from the stored file name only if the
    // well is still in use, still uses the VFP-file model and still has a name.
    for (int well : m_vfpReloaded) {
        FreeWellVfpTable(well);
        if (IsWellInUse(well) && g_WellBlock->deliverabilityModel[well] == WellUseIprVfpFile
            && !g_WellVfpFileNames[well].empty())
            ReadVfpFile(g_WellVfpFileNames[well], well, ProjectFolder());
    }
    // Clearing the set means a second call frees nothing.
    m_vfpReloaded.clear();
}

void WellDialog::updatePlot()
{
    const int well = g_CurrentWell;
    std::vector<PlotCurve> curves;
    std::optional<PlotRanges> empty;
    // An unused well gets model -1, which takes the branch with no plot.
    const int model = IsWellInUse(well) ? static_cast<int>(g_WellBlock->deliverabilityModel[well]) : -1;
    if (model == WellUseDelivData) {
        m_plot->setAxisTitles("Production Rate MM/d", "Reservoir Pressure psig");
        m_plot->setEmptyText("No performance data for this well");
        // One curve is drawn per stored curve, keyed by its psep value, with rate on x and
        // pressure on y.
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
        for (int r = 0; r < std::clamp(static_cast<int>(table.rowCount), 0, kMaxRateTimeRows); ++r)
            curve.points.emplace_back(table.time[r] / kMonthsPerYear, table.rate[r]);
        curves.push_back(std::move(curve));
        // An empty table is drawn over 20 years and up to the well's maximum rate, to be clicked in.
        constexpr float kEmptyYears = 20.0f;
        constexpr float kEmptyRateAxis = 10.0f;
        // For example, a well whose maximum rate is 0 gets an empty axis running up to 10.
        const float top = g_WellBlock->rteMaxWell[well] > 0.0f ? g_WellBlock->rteMaxWell[well] : kEmptyRateAxis;
        empty = PlotRanges{kEmptyYears, 0.0f, top, 0.0f};
    } else if (model == WellUseWellTestData) {
        // The tests the quadratic is fitted to.
        m_plot->setAxisTitles("Q mscfpd", "FBHP psia");
        m_plot->setEmptyText("No well tests for this well");
        PlotCurve tests;
        tests.showKey = false;
        // Tests are stored as curve 0, and the curve count is checked first so that a well without
        // curves reads no points.
        for (int j = 0; CurveCount(well) > 0 && j < PointCount(well, 0); ++j)
            tests.points.emplace_back(g_WellCurveRates->value[well][0][j], g_WellCurvePressures->value[well][0][j]);
        curves.push_back(std::move(tests));
    } else {
        m_plot->setAxisTitles("", "");
        m_plot->setEmptyText("No plot for this deliverability model");
    }
    // The empty ranges stay unset for every model except the rate-time one.
    m_plot->setEmptyRanges(empty);
    // The deliverability model highlights the current curve, the well-test model its only curve,
    // and other models nothing.
    const int selected = model == WellUseDelivData ? g_CurrentWellCurve : (model == WellUseWellTestData ? 0 : -1);
    m_plot->setCurves(std::move(curves), selected);
}
