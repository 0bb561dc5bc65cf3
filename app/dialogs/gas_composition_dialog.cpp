/*
 * Edits the gas composition, pressure versus z table and CO2 check of one reservoir in
 * g_ReservoirBlock. The component boxes show the stored fractions as percentages, and each edit
 * refreshes the total beside them. fillZTable rebuilds the z table from the block after a z
 * calculation or a change of the "Define z" box; m_filling is set while it runs so zTyped ignores
 * the refill. Typed z values are stored at once while the reservoir takes its z from the table. OK
 * stores the composition only when a percentage box was edited, and stays open when
 * StoreGasComposition refuses it.
 */
#include "app/dialogs/gas_composition_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/entry_grid.h"
#include "engine/properties/composition_z.h"
#include "model/composition/gas_composition.h"
#include "model/store/data_store.h"
#include "platform/ui_services.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ReservoirSubDialogId;

// The block keeps fractions from 0 to 1 and the boxes show percentages: a stored 0.85 shows as 85
// and reads back as 0.85.
constexpr double kPercent = 100.0;
// The formats handed to showValue and FormattedNumber for each kind of value shown.
constexpr double kComponentFormat = 8.4;
constexpr double kPressureFormat = 7.1;
constexpr double kZFormat = 7.3;
constexpr double kPzFormat = 7.1;
constexpr double kCo2Format = 8.4;
// Passed to EntryGrid as the rows shown at once, apart from the kMaxPressureTableRows rows it
// holds.
constexpr int kZRowsShown = 13;

// The boxes in the order they are shown, and the component slot each one edits (H2S is shown
// before N2).
struct ComponentBox {
    // Caption shown to the left of the box.
    const char* label;
    // Index into the reservoir's component array; it differs from the box's position only for the
    // last three boxes.
    int component;
};
// Both the constructor and readComponents go through this table, so a box's position and its
// storage slot stay paired. The control ids FirstComponent + i follow the shown order, not the
// slots.
constexpr ComponentBox kComponentBoxes[kGasComponents] = {
    {"C1 Percent", 0},
    {"C2 Percent", 1},
    {"C3 Percent", 2},
    {"C4 Percent", 3},
    {"C5 Percent", 4},
    {"C6 Percent", 5},
    {"C7 Percent", 6},
    {"C8 Percent", 7},
    {"C9 Percent", 8},
    {"C10+ Percent", 9},
    {"H2S Percent", ComponentH2S},
    {"N2 Percent", ComponentN2},
    {"CO2 %", ComponentCO2},
};

// Clamps the stored row count so that loops over the table arrays and the grid stay in range: a
// negative count gives 0, and a count above kMaxPressureTableRows gives kMaxPressureTableRows.
int TableRows(int reservoir)
{
    return std::clamp(static_cast<int>(g_ReservoirBlock->tableRows[reservoir]), 0, kMaxPressureTableRows);
}

}  // namespace

GasCompositionDialog::GasCompositionDialog(int reservoir, QWidget* parent) : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("GAS_COMP");
    setWindowTitle("Gas Composition");
    const ReservoirBlock& b = *g_ReservoirBlock;

    auto* components = new QGroupBox("Components", this);
    auto* componentGrid = new QGridLayout(components);
    for (int i = 0; i < kGasComponents; ++i) {
        auto* box = new NumberBox(components, FirstComponent + i);
        // The box at position i shows the slot kComponentBoxes[i].component, times 100.
        box->showValue(b.composition[reservoir].component[kComponentBoxes[i].component] * kPercent, kComponentFormat);
        componentGrid->addWidget(new QLabel(kComponentBoxes[i].label), i, 0);
        componentGrid->addWidget(box, i, 1);
        m_components.push_back(box);
        // Every change of text, typed or shown, recomputes the total.
        connect(box, &QLineEdit::textChanged, this, &GasCompositionDialog::showTotal);
    }
    // The total as typed, so the question about a total other than 100 % comes as no surprise.
    m_total = Named(new QLabel(components), Total);
    // The total takes the row below the last component box.
    componentGrid->addWidget(new QLabel("Total %"), kGasComponents, 0);
    componentGrid->addWidget(m_total, kGasComponents, 1);
    // Shows the total of the values just loaded, before any edit.
    showTotal();

    auto* zGroup = new QGroupBox("P versus Z factor Data", this);
    auto* zLayout = new QVBoxLayout(zGroup);
    // Column 0 holds pressures, column 1 z factors and column 2 p/z. Each column's ids start at
    // its own base, one per row.
    m_zTable = new EntryGrid(zGroup, {"Pressure", "Geopressure\nCorrected Z factor", "Corrected p/z"},
                             {FirstZPressure, FirstZFactor, FirstCorrectedPz}, kMaxPressureTableRows, kZRowsShown);
    auto* calcZButton = MakeButton(zGroup, "Calc Z factors", CalcZ);
    m_defineZ = Named(new QCheckBox("Define \"z\" s", zGroup), DefineZ);
    auto* zButtons = new QHBoxLayout;
    zButtons->addWidget(calcZButton);
    zButtons->addWidget(m_defineZ);
    zButtons->addStretch(1);
    zLayout->addWidget(m_zTable);
    zLayout->addLayout(zButtons);

    auto* co2 = new QGroupBox("CO2 Properties Check", this);
    auto* co2Grid = new QGridLayout(co2);
    m_co2Temperature = new NumberBox(co2, Co2Temperature);
    m_co2Pressure = new NumberBox(co2, Co2Pressure);
    m_co2Density = new NumberBox(co2, Co2Density);
    m_co2Viscosity = new NumberBox(co2, Co2Viscosity);
    m_co2Z = new NumberBox(co2, Co2Z);
    // These three are outputs that only Calc fills.
    for (NumberBox* result : {m_co2Density, m_co2Viscosity, m_co2Z})
        result->setReadOnly(true);
    // The check starts at the reservoir's own temperature and pressure.
    m_co2Temperature->showValue(b.temRes[reservoir], 6.0);
    m_co2Pressure->showValue(b.prsRes[reservoir], 6.0);
    auto* co2Calc = MakeButton(co2, "Calc", Co2Calc);
    const std::pair<const char*, NumberBox*> co2Rows[] = {{"Temperature", m_co2Temperature},
                                                          {"Pressure", m_co2Pressure},
                                                          {"Density (lb/ft3)", m_co2Density},
                                                          {"Viscosity (cp)", m_co2Viscosity},
                                                          {"Z factor", m_co2Z}};
    int row = 0;
    for (const auto& [label, box] : co2Rows) {
        co2Grid->addWidget(new QLabel(label), row, 0);
        co2Grid->addWidget(box, row++, 1);
    }
    co2Grid->addWidget(co2Calc, row, 1);

    const StandardButtons buttons = MakeStandardButtons(this, true);
    connect(buttons.help, &QPushButton::clicked, this, [] { Ui().showHelpTopic(""); });
    auto* right = new QVBoxLayout;
    right->addWidget(zGroup);
    right->addWidget(co2);
    auto* columns = new QHBoxLayout;
    columns->addWidget(components, 0, Qt::AlignTop);
    columns->addLayout(right);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(columns);
    whole->addLayout(StandardButtonRow(buttons));

    // Runs after m_defineZ exists, since it sets the check box. defineZ is connected to clicked,
    // which setChecked does not emit, so the refill does not call defineZ again.
    fillZTable();
    connect(calcZButton, &QPushButton::clicked, this, &GasCompositionDialog::calcZ);
    connect(m_defineZ, &QCheckBox::clicked, this, &GasCompositionDialog::defineZ);
    connect(co2Calc, &QPushButton::clicked, this, &GasCompositionDialog::co2Check);
    // Only the z column is watched. textEdited comes from the user's typing, not from text set by
    // the program.
    for (QLineEdit* z : m_zTable->column(1))
        connect(z, &QLineEdit::textEdited, this, &GasCompositionDialog::zTyped);
}

// The total is the plain sum of the typed percentages, with no scaling to 100.
void GasCompositionDialog::showTotal()
{
    double total = 0.0;
    for (const NumberBox* box : m_components)
        total += box->value();
    m_total->setText(FormattedNumber(total, kComponentFormat));
}

void GasCompositionDialog::fillZTable()
{
    m_filling = true;
    const ReservoirBlock& b = *g_ReservoirBlock;
    const int r = m_reservoir;
    // A flag of 1 means the z values come from the user's table.
    const bool userZ = b.zFromTable[r] == 1;
    m_defineZ->setChecked(userZ);
    // Clearing first leaves the rows past the stored count blank.
    m_zTable->clear();
    for (int row = 0; row < TableRows(r); ++row) {
        m_zTable->box(0, row)->showValue(b.tablePressure[r][row], kPressureFormat);
        m_zTable->box(1, row)->showValue(b.tableZ[r][row], kZFormat);
        m_zTable->box(2, row)->showValue(b.tablePz[r][row], kPzFormat);
    }
    // The pressures are the table's own and the p/z values follow from the z: only the z of a
    // user's table is typed.
    for (int row = 0; row < m_zTable->rows(); ++row) {
        m_zTable->box(0, row)->setReadOnly(true);
        // A z box can be typed in only for a user table, and only within the stored row count.
        m_zTable->box(1, row)->setReadOnly(!userZ || row >= TableRows(r));
        m_zTable->box(2, row)->setReadOnly(true);
    }
    m_filling = false;
}

// Sends every stored row's z, not just the row typed, and then shows the p/z the block holds for
// each row whose z is above 0. A row with z at or below 0 keeps the p/z it showed.
void GasCompositionDialog::zTyped()
{
    // Skips while the table is being filled, and whenever the reservoir does not take its z from
    // the table.
    if (m_filling || g_ReservoirBlock->zFromTable[m_reservoir] != 1)
        return;
    const int rows = TableRows(m_reservoir);
    std::vector<float> z(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        z[row] = static_cast<float>(m_zTable->box(1, row)->value());
    // The p/z values shown next are read back from the block after this store.
    StoreUserZFactors(m_reservoir, z.data(), rows);
    const ReservoirBlock& b = *g_ReservoirBlock;
    for (int row = 0; row < rows; ++row)
        if (z[row] > 0.0f)
            m_zTable->box(2, row)->showValue(b.tablePz[m_reservoir][row], kPzFormat);
}

// The table is refilled from the block so the z and p/z just worked out are shown.
void GasCompositionDialog::calcZ()
{
    CalcCompositionZFactors(m_reservoir);
    fillZTable();
}

// Checking the box also switches the reservoir's model to ReservoirUsePzCumTab. Unchecking clears
// only the flag and leaves the model as it was.
void GasCompositionDialog::defineZ(bool checked)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.zFromTable[m_reservoir] = checked ? 1 : 0;
    if (checked)
        b.model[m_reservoir] = ReservoirUsePzCumTab;
    fillZTable();
}

// Uses the temperature and pressure as typed, not the reservoir's stored values.
void GasCompositionDialog::co2Check()
{
    const Co2Properties properties = Co2PropertyCheck(m_reservoir, static_cast<float>(m_co2Temperature->value()),
                                                      static_cast<float>(m_co2Pressure->value()));
    m_co2Density->showValue(properties.density, kCo2Format);
    m_co2Viscosity->showValue(properties.viscosity, kCo2Format);
    m_co2Z->showValue(properties.z, kCo2Format);
}

// Writes each box's percentage divided by 100 into its storage slot. For example, the H2S box at
// position 10 holding 2.5 gives fractions[ComponentH2S] = 0.025.
void GasCompositionDialog::readComponents(float (&fractions)[kGasComponents]) const
{
    for (int i = 0; i < kGasComponents; ++i)
        fractions[kComponentBoxes[i].component] = static_cast<float>(m_components[i]->value() / kPercent);
}

void GasCompositionDialog::accept()
{
    // The gravity and heating value follow from the composition only when it is edited: an OK
    // without an edit keeps the values the reservoir holds, however they were given.
    if (std::none_of(m_components.begin(), m_components.end(), [](const NumberBox* box) { return box->edited(); })) {
        QDialog::accept();
        return;
    }
    // Zero-filled first; readComponents then writes one slot for each entry of kComponentBoxes.
    float fractions[kGasComponents] = {};
    readComponents(fractions);
    // A false return leaves the dialog open with what was typed.
    if (!StoreGasComposition(m_reservoir, fractions))
        return;  // no hydrocarbons, or the user corrects the gravity
    QDialog::accept();
}
