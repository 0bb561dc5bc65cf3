/*
 * Builds the preferences dialog from a PreferenceForm read once from the current settings, and
 * gives each number box its caption and range. OK works in a fixed order: it checks the boxes,
 * fills a new form, stores it through StorePreferences, and only then sets the working folder. A
 * refusal at any step returns before QDialog::accept, so the dialog stays open. workDirChanged
 * tells the caller whether a new folder was taken. Reset Charts deletes the saved result chart
 * settings file from the working folder.
 */
#include "app/dialogs/preferences_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "model/settings/ini_settings.h"
#include "model/settings/preference_form.h"
#include "model/settings/setting_ranges.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/plot/chart_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>

namespace {

using namespace PreferencesId;

constexpr const char* kCaption = "Korvane Preferences (stored on this computer)";
constexpr const char* kBadWorkDirText = "Working file path is invalid, please correct";

// Display formats (width.decimals).
constexpr double kPercentFormat = 6.3;
// Two decimals: a compressibility shows like 3.00 in five characters.
constexpr double kCompressibilityFormat = 5.2;
constexpr double kToleranceFormat = 5.2;
// No decimals, because the iteration settings are whole counts.
constexpr double kIterationsFormat = 3.0;

// Truncates toward zero, so 12.7 becomes 12 and -3.9 becomes -3. Non-finite values and magnitudes
// of 1e9 or more give 0, because converting a double outside int's range is undefined behaviour.
int BoxInt(const NumberBox* box)
{
    const double value = box->value();
    return std::isfinite(value) && std::fabs(value) < 1e9 ? static_cast<int>(value) : 0;
}

}  // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("Prefs");
    setWindowTitle(kCaption);
    // Every box, check box and the combo below start from this single snapshot of the stored
    // settings.
    const PreferenceForm form = CurrentPreferenceForm();

    auto* reservoir = new QGroupBox("Reservoir material balance", this);
    auto* reservoirGrid = new QGridLayout(reservoir);
    m_waterSaturation = new NumberBox(this, WaterSaturation, 8);
    m_rockCompressibility = new NumberBox(this, RockCompressibility, 8);
    m_waterCompressibility = new NumberBox(this, WaterCompressibility, 8);
    m_waterSaturation->showValue(form.initialWaterSaturationPercent, kPercentFormat);
    m_rockCompressibility->showValue(form.rockCompressibility, kCompressibilityFormat);
    m_waterCompressibility->showValue(form.waterCompressibility, kCompressibilityFormat);
    // Each box gets its caption and its setting's range; the two compressibilities share one
    // range.
    m_waterSaturation->setField(kWaterSaturationCaption, WaterSaturationPercentRange());
    m_rockCompressibility->setField(kRockCompressibilityCaption, CompressibilityRange());
    m_waterCompressibility->setField(kWaterCompressibilityCaption, CompressibilityRange());
    const std::pair<const char*, NumberBox*> reservoirBoxes[] = {
        {kWaterSaturationCaption, m_waterSaturation},
        {kRockCompressibilityCaption, m_rockCompressibility},
        {kWaterCompressibilityCaption, m_waterCompressibility},
    };
    // In each grid, captions go in column 0 and boxes in column 1, one row per setting.
    int row = 0;
    for (const auto& [label, box] : reservoirBoxes) {
        reservoirGrid->addWidget(MakeLabel(this, label), row, 0);
        reservoirGrid->addWidget(box, row++, 1);
    }

    auto* solve = new QGroupBox("Network solve", this);
    auto* solveGrid = new QGridLayout(solve);
    m_maximumIterations = new NumberBox(this, MaximumIterations, 5);
    m_warnIterations = new NumberBox(this, WarnIterations, 5);
    m_stopIterations = new NumberBox(this, StopIterations, 5);
    m_pressureTolerance = new NumberBox(this, PressureTolerance, 8);
    m_maximumIterations->showValue(form.maximumIterations, kIterationsFormat);
    m_warnIterations->showValue(form.warnIterations, kIterationsFormat);
    m_stopIterations->showValue(form.stopIterations, kIterationsFormat);
    m_pressureTolerance->showValue(form.pressureSolveTolerance, kToleranceFormat);
    m_maximumIterations->setField(kMaximumIterationsCaption, IterationCountRange());
    m_warnIterations->setField(kWarnIterationsCaption, IterationCountRange());
    m_stopIterations->setField(kStopIterationsCaption, IterationCountRange());
    m_pressureTolerance->setField(kPressureToleranceCaption, ToleranceRange());
    const std::pair<const char*, NumberBox*> solveBoxes[] = {
        {kMaximumIterationsCaption, m_maximumIterations},
        {kWarnIterationsCaption, m_warnIterations},
        {kStopIterationsCaption, m_stopIterations},
    };
    // The row counter starts over for the second grid. The three iteration boxes take rows 0 to 2
    // with an "iterations" unit; the tolerance takes row 3 with "psi".
    row = 0;
    for (const auto& [label, box] : solveBoxes) {
        solveGrid->addWidget(MakeLabel(this, label), row, 0);
        solveGrid->addWidget(box, row, 1);
        solveGrid->addWidget(MakeLabel(this, "iterations"), row++, 2);
    }
    solveGrid->addWidget(MakeLabel(this, kPressureToleranceCaption), row, 0);
    solveGrid->addWidget(m_pressureTolerance, row, 1);
    solveGrid->addWidget(MakeLabel(this, "psi"), row++, 2);
    // The empty fourth column takes the extra width, so the caption, box and unit columns stay
    // packed to the left.
    solveGrid->setColumnStretch(3, 1);

    auto* options = new QGroupBox("Options", this);
    auto* optionRows = new QVBoxLayout(options);
    // Each call makes a named check box, sets it from the form and appends it below the previous
    // one, so the call order is the display order.
    auto check = [&](const char* text, int id, bool checked) {
        auto* box = Named(new QCheckBox(text, this), id);
        box->setChecked(checked);
        optionRows->addWidget(box);
        return box;
    };
    m_secondOrder = check("Use 2nd order interpolation", SecondOrder, form.secondOrderInterpolation);
    m_dontExtrapolate = check("Do not extrapolate performance data", DontExtrapolate, form.dontExtrapolate);
    m_convergeMaterialBalance =
        check("Converge on Material Balance", ConvergeMaterialBalance, form.convergeOnMaterialBalance);
    m_holdRatesFlat = check("Hold Rate Streams Flat until next time", HoldRatesFlat, form.holdRateStreamsFlat);
    m_ignoreMinimumLift =
        check("Ignore Calculated Minimum Lift Rates (no s.i.)", IgnoreMinimumLift, form.ignoreMinimumLiftRates);

    auto* steps = new QGroupBox("Time steps", this);
    auto* stepRows = new QVBoxLayout(steps);
    // The combo's item positions are the values of timeStepIndex, read back in accept, so the
    // order of kTimeStepChoiceTexts defines what each index means.
    m_timeStep = Named(new QComboBox(this), TimeStep);
    for (const char* text : kTimeStepChoiceTexts)
        m_timeStep->addItem(text);
    m_timeStep->setCurrentIndex(form.timeStepIndex);
    stepRows->addWidget(m_timeStep);

    m_workDir = Named(new QLineEdit(QString::fromStdString(form.workDir), this), WorkDir);
    // Sets a minimum width of about 36 wide characters so that long paths stay readable.
    m_workDir->setMinimumWidth(m_workDir->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 36);
    auto* folderRows = new QVBoxLayout;
    folderRows->addWidget(MakeLabel(this, "Working directory"));
    folderRows->addWidget(m_workDir);

    auto* reset = MakeButton(this, "Reset Charts", ResetCharts);
    connect(reset, &QPushButton::clicked, this, &PreferencesDialog::resetCharts);
    // false means no Help button.
    const StandardButtons standard = MakeStandardButtons(this, false);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(reservoir);
    left->addWidget(solve);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(options);
    right->addWidget(steps);
    right->addStretch(1);
    top->addLayout(left);
    top->addLayout(right);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(folderRows);
    whole->addSpacing(6);
    whole->addLayout(StandardButtonRow(standard, {reset}));
    m_waterSaturation->setFocus();
}

void PreferencesDialog::accept()
{
    // A value outside its setting's range is refused as the data dialogs refuse a box: nothing is
    // stored and the dialog stays open on the first box refused.
    if (!CheckNumberBoxes(this))
        return;
    PreferenceForm form;
    form.initialWaterSaturationPercent = m_waterSaturation->value();
    form.rockCompressibility = m_rockCompressibility->value();
    form.waterCompressibility = m_waterCompressibility->value();
    // Iteration counts go through BoxInt, so an unusable value becomes 0 instead of an
    // out-of-range cast.
    form.maximumIterations = BoxInt(m_maximumIterations);
    form.warnIterations = BoxInt(m_warnIterations);
    form.stopIterations = BoxInt(m_stopIterations);
    form.pressureSolveTolerance = m_pressureTolerance->value();
    form.secondOrderInterpolation = m_secondOrder->isChecked();
    form.dontExtrapolate = m_dontExtrapolate->isChecked();
    form.convergeOnMaterialBalance = m_convergeMaterialBalance->isChecked();
    form.holdRateStreamsFlat = m_holdRatesFlat->isChecked();
    form.ignoreMinimumLiftRates = m_ignoreMinimumLift->isChecked();
    // Stored as the position in the combo list, not as the item text.
    form.timeStepIndex = m_timeStep->currentIndex();
    // A non-empty list means the store refused entries. They are shown, and the dialog stays open
    // with the working folder not set.
    if (const std::vector<std::string> refusals = StorePreferences(form); !refusals.empty()) {
        RefuseBoxEntries(refusals);
        return;
    }

    // The folder is set only after the preferences are stored, so an unusable folder leaves the
    // other settings stored. Its text is selected so that the user can type over it at once.
    const WorkDirChange change = SetWorkDir(m_workDir->text().toStdString());
    if (change == WorkDirChange::Unusable) {
        ShowMessageBox(kBadWorkDirText, "Warning", BoxOk);
        m_workDir->setFocus();
        m_workDir->selectAll();
        return;
    }
    // Once set, the flag stays set: a later result other than Changed does not clear it.
    m_workDirChanged = m_workDirChanged || change == WorkDirChange::Changed;
    QDialog::accept();
}

// The result chart's template goes; the chart window makes a fresh one when it next opens.
void PreferencesDialog::resetCharts()
{
    // The error_code overload of remove does not throw. A missing file or a failed delete is
    // ignored.
    std::error_code error;
    std::filesystem::remove(JoinPath(g_WorkDir, kResultChartSettingsFile), error);
}
