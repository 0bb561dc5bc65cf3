// "Reservoir Performance Data" and "Reservoir Defined Deliverability".
#include "dialogs/dialog_controls.h"
#include "dialogs/help_topics.h"
#include "dialogs/reservoir_sub_dialogs.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "model/reservoirs/deliverability_columns.h"
#include "model/store/data_store.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ReservoirSubDialogId;

// One display format for every pressure, cumulative and rate box of the deliverability grid.
constexpr double kDeliverabilityFormat = 10.1;
// Rate box ids are FirstRate + 20 × column + row, so column 2, row 3 is FirstRate + 43. The ids
// stay distinct while a column holds at most 20 points.
constexpr int kRateIdStride = 20;

// Label and box rows in a grid.
void AddRows(QGridLayout* grid, const std::vector<std::pair<const char*, NumberBox*>>& rows, int column = 0)
{
    // Starts at the grid's current row count, so rows are appended below whatever the grid already
    // holds; `column` picks the label column and the box goes one to its right.
    int row = grid->rowCount();
    for (const auto& [label, box] : rows) {
        grid->addWidget(new QLabel(ShownText(label)), row, column);
        grid->addWidget(box, row++, column + 1);
    }
}

}  // namespace

// ---- "Reservoir Performance Data" -----------------------------------------------------------------

ReservoirIprDialog::ReservoirIprDialog(int reservoir, QWidget* parent) : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("IPRDATA");
    setWindowTitle("Reservoir Performance Data");
    const ReservoirBlock& b = *g_ReservoirBlock;
    const ReservoirIprRecord& ipr = b.ipr[reservoir];

    auto* standard = new QGroupBox("Standard IPR Parameters", this);
    auto* standardGrid = new QGridLayout(standard);
    m_permeability = new NumberBox(standard, Permeability);
    m_thickness = new NumberBox(standard, Thickness);
    m_skin = new NumberBox(standard, Skin);
    m_externalRadius = new NumberBox(standard, ExternalRadius);
    m_sandfaceRadius = new NumberBox(standard, SandfaceRadius);
    AddRows(standardGrid,
            {{"Permeability (md)", m_permeability},
             {"Thickness (ft)", m_thickness},
             {"Skin (-8 to 10)", m_skin},
             {"External Radius (ft)", m_externalRadius},
             {"Sandface Radius (ft)", m_sandfaceRadius}});

    auto* turbulent = new QGroupBox("Turbulent Terms", this);
    auto* turbulentGrid = new QGridLayout(turbulent);
    // The two radios share the group box, so Qt makes them exclusive; the Ramey factor box stays
    // editable whichever one is checked.
    m_ramey = Named(new QRadioButton("Ramey D factor (1/mscfpd)", turbulent), RameyRadio);
    auto* quadratic = Named(new QRadioButton("Use Automatic Quadratic Form", turbulent), QuadraticRadio);
    m_rameyFactor = new NumberBox(turbulent, RameyFactor, 12);
    turbulentGrid->addWidget(m_ramey, 0, 0);
    turbulentGrid->addWidget(m_rameyFactor, 0, 1);
    turbulentGrid->addWidget(quadratic, 1, 0, 1, 2);

    auto* coal = new QGroupBox("Coal Parameters", this);
    auto* coalGrid = new QGridLayout(coal);
    m_coalGravity = new NumberBox(coal, CoalGravity);
    m_langmuirPressure = new NumberBox(coal, LangmuirPressure);
    m_langmuirVolume = new NumberBox(coal, LangmuirVolume);
    AddRows(coalGrid,
            {{"Coal Specific Gravity (gm/cc)", m_coalGravity},
             {"Langmuir Pressure (psi)", m_langmuirPressure},
             {"Langmuir Volume (cm3/gm)", m_langmuirVolume}});

    m_permeability->showGeneral(ipr.permeability);
    m_thickness->showGeneral(ipr.thickness);
    m_skin->showGeneral(ipr.skin);
    m_externalRadius->showGeneral(ipr.externalRadius);
    m_sandfaceRadius->showGeneral(ipr.sandfaceRadius);
    m_rameyFactor->showGeneral(ipr.dFact);
    (ipr.dFact != 0.0f ? m_ramey : quadratic)->setChecked(true);
    m_coalGravity->showGeneral(b.spgCoal[reservoir]);
    m_langmuirPressure->showGeneral(b.pLang[reservoir]);
    m_langmuirVolume->showGeneral(b.vLang[reservoir]);

    const StandardButtons buttons = MakeStandardButtons(this, true);
    // Help opens the coal bed topic and then the start page topic, in that order.
    connect(buttons.help, &QPushButton::clicked, this, [] {
        Ui().showHelpTopic(HelpTopic::CoalBedReservoir);
        Ui().showHelpTopic(HelpTopic::StartPage);
    });
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(new QLabel("Default IPR assigned to Reservoir:  " + ShownText(FieldText(b.name[reservoir]))));
    whole->addWidget(standard);
    whole->addWidget(turbulent);
    whole->addWidget(coal);
    whole->addLayout(StandardButtonRow(buttons));
    m_coalGravity->setFocus();
}

void ReservoirIprDialog::accept()
{
    ReservoirBlock& b = *g_ReservoirBlock;
    ReservoirIprRecord& ipr = b.ipr[m_reservoir];
    ipr.permeability = static_cast<float>(m_permeability->value());
    ipr.thickness = static_cast<float>(m_thickness->value());
    ipr.skin = static_cast<float>(m_skin->value());
    ipr.externalRadius = static_cast<float>(m_externalRadius->value());
    ipr.sandfaceRadius = static_cast<float>(m_sandfaceRadius->value());
    // Choosing the quadratic form stores 0, the same value the constructor reads as quadratic; the
    // typed factor is then dropped.
    ipr.dFact = m_ramey->isChecked() ? static_cast<float>(m_rameyFactor->value()) : 0.0f;
    b.spgCoal[m_reservoir] = static_cast<float>(m_coalGravity->value());
    b.pLang[m_reservoir] = static_cast<float>(m_langmuirPressure->value());
    b.vLang[m_reservoir] = static_cast<float>(m_langmuirVolume->value());
    // Runs after spgCoal is written, so the IPR kind follows the gravity just entered; the dialog
    // always closes.
    b.iprKind[m_reservoir] = IprKindForCoal(b.spgCoal[m_reservoir]);
    QDialog::accept();
}

// ---- "Reservoir Defined Deliverability" ---------------------------------------------------------------

ResDeliverabilityDialog::ResDeliverabilityDialog(int reservoir, QWidget* parent)
    : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("RESDELDATA");
    setWindowTitle("Reservoir Defined Deliverability");
    const ResDeliverabilityRecord& d = g_ReservoirBlock->deliverability[reservoir];
    // Stored counts are clamped to the grid. A curveCount of 3 with pointCount[0] of 5 fills 3
    // pressure boxes, 5 cumulatives and 5 rates in each of those columns.
    const int columns = std::clamp(static_cast<int>(d.curveCount), 0, kMaxDeliverabilityCurves);
    // Every column uses curve 0's point count, and the cumulatives come from curve 0 alone; with
    // no curves, no rows are filled.
    const int rows = columns > 0 ? std::clamp(static_cast<int>(d.pointCount[0]), 0, kMaxCurvePoints) : 0;

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel("*FTP of >>"), 0, 0, Qt::AlignRight);
    grid->addWidget(new QLabel("Cum Gp"), 1, 0);
    // Sized to all columns up front, so each column's rate boxes can be appended row by row in the
    // loop below.
    m_rates.resize(kMaxDeliverabilityCurves);
    for (int c = 0; c < kMaxDeliverabilityCurves; ++c) {
        m_pressures.push_back(new NumberBox(this, FirstColumnPressure + c, 8));
        grid->addWidget(m_pressures.back(), 0, c + 1);
        grid->addWidget(new QLabel("Rate* (MM/D)"), 1, c + 1);
        if (c < columns)
            m_pressures.back()->showValue(d.key[c], kDeliverabilityFormat);
    }
    // The full grid is built whatever the stored size; boxes outside that size stay blank for new
    // entries.
    for (int row = 0; row < kMaxCurvePoints; ++row) {
        m_cumulatives.push_back(new NumberBox(this, FirstCumulative + row, 8));
        grid->addWidget(m_cumulatives.back(), row + 2, 0);
        if (row < rows)
            m_cumulatives.back()->showValue(d.cumulative[0][row], kDeliverabilityFormat);
        for (int c = 0; c < kMaxDeliverabilityCurves; ++c) {
            auto* box = new NumberBox(this, FirstRate + kRateIdStride * c + row, 8);
            m_rates[c].push_back(box);
            grid->addWidget(box, row + 2, c + 1);
            if (c < columns && row < rows)
                box->showValue(d.rate[c][row], kDeliverabilityFormat);
        }
    }
    // No help button here.
    const StandardButtons buttons = MakeStandardButtons(this, false);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(grid);
    whole->addWidget(new QLabel("* Rates at each flowing tubing pressure; columns are put in order of pressure."));
    whole->addLayout(StandardButtonRow(buttons));
}

void ResDeliverabilityDialog::accept()
{
    DeliverabilityGrid grid;
    for (int c = 0; c < kMaxDeliverabilityCurves; ++c) {
        // Box text, blank boxes included, is passed as model text rather than parsed numbers;
        // StoreResDeliverabilityGrid receives the whole grid at once.
        grid.columnPressure[c] = ModelText(m_pressures[c]->valueText());
        for (int row = 0; row < kMaxCurvePoints; ++row)
            grid.rate[c][row] = ModelText(m_rates[c][row]->valueText());
    }
    for (int row = 0; row < kMaxCurvePoints; ++row)
        grid.cumulative[row] = ModelText(m_cumulatives[row]->valueText());
    StoreResDeliverabilityGrid(m_reservoir, grid);
    // Closes without checking the store's outcome.
    QDialog::accept();
}
