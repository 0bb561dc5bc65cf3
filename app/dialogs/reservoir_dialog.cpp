/*
 * Edits the reservoirs one at a time, always the one in g_CurrentReservoir. fillPanel() loads that
 * reservoir's ReservoirForm into every box, the model and yield groups, the wells list and the
 * plot. readPanel() stores the boxes back. Nearly every command reads the panel first, so typed
 * values land in the reservoir they were typed for, then changes the current reservoir or its
 * data, then refills the panel and calls postApply(). Apply and OK store through readForApply()
 * and storeForOk(). A label parented to the plot holds a note that is re-placed whenever the plot
 * is resized.
 */
#include "app/dialogs/reservoir_dialog.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/curve_selector.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/entry_grid.h"
#include "app/dialogs/gas_composition_dialog.h"
#include "app/dialogs/help_topics.h"
#include "app/dialogs/hydrate_dialog.h"
#include "app/dialogs/reservoir_deliverability_dialog.h"
#include "app/dialogs/reservoir_ipr_dialog.h"
#include "app/dialogs/water_influx_dialog.h"
#include "app/dialogs/water_production_dialog.h"
#include "app/views/refresh_displays.h"
#include "engine/properties/reservoir_gas_tables.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "model/edit/deletion.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ReservoirDialogId;

constexpr const char* kCaption = "Reservoir Data";
constexpr const char* kNotApplicable = "N/A";
constexpr const char* kNoDeliverabilityTable = "No deliverability table for this reservoir";
constexpr float kGravityQuestionLimit = 1.1f;
constexpr int kTableRowsShown = 10;
constexpr double kPercentPerFraction = 100.0;  // the residue box shows the fraction kept as a percentage
constexpr int kYieldRowsShown = kMaxYieldRows;

// Display formats (width.decimals).
constexpr double kRecoveryFormat = 6.1;
constexpr double kPressureFormat = 6.0;
constexpr double kTemperatureFormat = 6.0;
constexpr double kGravityFormat = 6.5;
constexpr double kHeatingFormat = 6.0;
constexpr double kVolumeFormat = 8.0;
constexpr double kCumulativeFormat = 9.1;
constexpr double kAbandonFormat = 6.1;
constexpr double kTableLeftFormat = 6.0;
constexpr double kTableCumFormat = 6.2;
constexpr double kYieldFormat = 6.2;
constexpr double kLiquidFormat = 6.2;

// The model radios, in the order they stand on the panel.
enum ModelRadio { RadioGasInPlace, RadioRecoverable, RadioTable, RadioDeliverability };

// Maps a stored model to its radio. Both table models share the Table radio, and any other model
// falls to the GIP radio.
int RadioOfModel(int model)
{
    switch (model) {
    case ReservoirRgip: return RadioRecoverable;
    case ReservoirUsePCumTab:
    case ReservoirUsePzCumTab: return RadioTable;
    case ReservoirResDeliv: return RadioDeliverability;
    default: return RadioGasInPlace;
    }
}

bool IsTableModel(int model) { return model == ReservoirUsePCumTab || model == ReservoirUsePzCumTab; }

// Clamped, so the count never exceeds the arrays' capacity, whatever g_ReservoirCount holds.
int ReservoirCount() { return std::clamp(g_ReservoirCount, 0, kMaxReservoirs); }

int RowCount(std::int32_t rows, int capacity) { return std::clamp(static_cast<int>(rows), 0, capacity); }

// Rows past the grid's size are dropped. A row whose two cells are both blank is skipped, leaving
// it as the caller's clear() left it.
void ShowRows(const EntryGrid& grid, const std::vector<EntryRow>& rows, double firstFormat, double secondFormat)
{
    for (int row = 0; row < std::min(grid.rows(), static_cast<int>(rows.size())); ++row) {
        const EntryRow& cells = rows[static_cast<std::size_t>(row)];
        if (IsBlankCell(cells.first) && IsBlankCell(cells.second))
            continue;
        ShowEntryCell(grid.box(0, row), cells.first, firstFormat);
        ShowEntryCell(grid.box(1, row), cells.second, secondFormat);
    }
}

QString PzAxisTitle(float yMax)
{
    // A coal-bed table holds P/(P + Plang), which never passes 1.
    return yMax <= 1.0f ? QStringLiteral("P/(P + Plang)") : QStringLiteral("Reservoir P/z psig");
}

}  // namespace

// The panel is built before the index is checked, and an out-of-range current reservoir starts at
// 0.
ReservoirDialog::ReservoirDialog(QWidget* parent) : DataDialog(parent, "RESDATA", kCaption, {&g_CurrentReservoir})
{
    build();
    if (g_CurrentReservoir < 0 || g_CurrentReservoir >= ReservoirCount())
        g_CurrentReservoir = 0;
    fillPanel();
}

ReservoirDialog::~ReservoirDialog()
{
    // The plot outlives this part of the dialog: its resize as it goes must not reach placeNote.
    m_plot->removeEventFilter(this);
}

// ---- building --------------------------------------------------------------------------------------

void ReservoirDialog::build()
{
    auto* fields = new QGridLayout;
    int row = 0;
    m_names = new CurveSelector(this, "", {0, NameCombo, PreviousReservoir, NextReservoir, 0}, 16);
    fields->addWidget(MakeLabel(this, "Reservoir"), row, 0);
    fields->addWidget(m_names, row++, 1);
    auto* newButton = MakeButton(this, "New", NewReservoir);
    auto* duplicateButton = MakeButton(this, "Dupl", DuplicateReservoir);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(newButton);
    addRow->addWidget(duplicateButton);
    addRow->addStretch(1);
    fields->addLayout(addRow, row++, 1);

    m_recoveryFactor = new NumberBox(this, RecoveryFactor);
    m_initialPressure = new NumberBox(this, InitialPressure);
    m_temperature = new NumberBox(this, Temperature);
    m_gravity = new NumberBox(this, GasGravity);
    m_heatingValue = new NumberBox(this, HeatingValue);
    m_cumGas = new NumberBox(this, CumulativeGas, 10);
    m_cumOil = new NumberBox(this, CumulativeOil, 10);
    const std::pair<const char*, NumberBox*> boxes[] = {
        {"Rec fact (%)", m_recoveryFactor}, {"Initial Presr (psig)", m_initialPressure},
        {"Temperature (F)", m_temperature}, {"Gas Gravity", m_gravity},
        {"BTU Cont", m_heatingValue},       {"Cum Gas to Date (MM)", m_cumGas},
        {"Cum Oil to Date (MB)", m_cumOil},
    };
    for (const auto& [label, box] : boxes) {
        QLabel* caption = MakeLabel(this, label);
        // The caption shares the box's tooltip.
        ShareTip(caption, box);
        fields->addWidget(caption, row, 0);
        fields->addWidget(box, row++, 1);
    }
    m_recoveryFactor->setField(QStringLiteral("Rec fact (%)"),
                               ReservoirFieldRange(ReservoirField::RecoveryFactorPercent));
    m_initialPressure->setField(QStringLiteral("Initial Presr (psig)"),
                                ReservoirFieldRange(ReservoirField::InitialPressure));
    m_temperature->setField(QStringLiteral("Temperature (F)"), ReservoirFieldRange(ReservoirField::Temperature));
    m_gravity->setField(QStringLiteral("Gas Gravity"), ReservoirFieldRange(ReservoirField::GasGravity));
    m_heatingValue->setField(QStringLiteral("BTU Cont"), ReservoirFieldRange(ReservoirField::HeatingValue));
    // The cumulatives are shown empty when no gas has been produced: empty is none.
    BoxRange cumulativeGas = ReservoirFieldRange(ReservoirField::CumulativeGas);
    // An empty box reads as 0, which matches fillPanel() emptying the boxes when no gas has been
    // produced.
    cumulativeGas.whenEmpty = 0.0;
    BoxRange cumulativeOil = ReservoirFieldRange(ReservoirField::CumulativeOil);
    cumulativeOil.whenEmpty = 0.0;
    m_cumGas->setField(QStringLiteral("Cum Gas to Date (MM)"), cumulativeGas);
    m_cumOil->setField(QStringLiteral("Cum Oil to Date (MB)"), cumulativeOil);
    fields->setRowStretch(row, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(buildYieldGroup());

    m_wells = Named(new QListWidget(this), WellsList);
    m_wells->setSelectionMode(QAbstractItemView::NoSelection);
    m_wells->setFocusPolicy(Qt::NoFocus);
    m_wells->setMaximumHeight(110);
    m_plot = new CurvePlot(this, Plot);
    m_plot->setAccessibleName("Reservoir Performance");
    m_plot->setAxisTitles("Cumulative Prod MM", "Reservoir P/z psig");
    m_plot->setMinimumSize(420, 340);
    m_note = new QLabel(m_plot);
    m_note->setFrameShape(QFrame::Box);
    m_note->setStyleSheet("QLabel { background: white; font-family: monospace; padding: 3px; }");
    m_note->hide();
    // The filter re-places the note each time the plot is resized; the destructor removes it.
    m_plot->installEventFilter(this);
    auto* plotBox = new QGroupBox("Reservoir Performance", this);
    auto* plotLayout = new QVBoxLayout(plotBox);
    plotLayout->addWidget(m_plot, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(MakeLabel(this, "Wells Completed ..."));
    right->addWidget(m_wells);
    right->addWidget(plotBox, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(buildModelGroup());
    columns->addWidget(buildButtonColumn());
    columns->addLayout(right, 1);

    auto* applyButton = MakeButton(this, "Apply", Apply);
    const StandardButtons standard = MakeStandardButtons(this, true);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(columns, 1);
    whole->addLayout(StandardButtonRow(standard, {}, {applyButton}));

    connect(m_names->combo(), &QComboBox::activated, this, &ReservoirDialog::reservoirChosen);
    watchTyping(m_names->combo(), m_nameTyped, [this] {
        readPanel();
        fillPanel();
    });
    connect(m_names, &CurveSelector::stepped, this, &ReservoirDialog::stepReservoir);
    connect(newButton, &QPushButton::clicked, this, &ReservoirDialog::newReservoir);
    connect(duplicateButton, &QPushButton::clicked, this, &ReservoirDialog::duplicateReservoir);
    connect(applyButton, &QPushButton::clicked, this, &ReservoirDialog::apply);
    connect(standard.help, &QPushButton::clicked, this, &ReservoirDialog::helpClicked);
    connect(m_plot, &CurvePlot::hovered, this, &ReservoirDialog::plotHovered);
}

QWidget* ReservoirDialog::buildModelGroup()
{
    auto* group = new QGroupBox("Reservoir Model", this);
    auto* grid = new QGridLayout(group);
    const char* radioTexts[] = {"GIP (MM)", "Rec GIP", "Table", "Res Deliv"};
    const int radioIds[] = {ModelGasInPlace, ModelRecoverable, ModelTable, ModelDeliverability};
    auto* radios = new QButtonGroup(group);
    for (int i = 0; i < 4; ++i) {
        m_modelRadio[i] = Named(new QRadioButton(radioTexts[i], group), radioIds[i]);
        // The group makes the radios exclusive. No ids are given, so checkedModel() tests each
        // radio in turn.
        radios->addButton(m_modelRadio[i]);
    }
    m_gasInPlace = new NumberBox(group, GasInPlace, 10);
    m_recoverable = new NumberBox(group, RecoverableGas, 10);
    m_abandon = new NumberBox(group, AbandonPressure);
    m_tableKind = Named(new QComboBox(group), TableKind);
    m_tableKind->addItem("Res Prs");
    m_tableKind->addItem("P/z + Cf");
    m_table = new EntryGrid(group, {"Prs", "Gp (MM)"}, {FirstTableLeft, FirstTableCum}, kMaxPressureTableRows,
                            kTableRowsShown);
    m_gasInPlace->setField(QStringLiteral("GIP (MM)"), ReservoirFieldRange(ReservoirField::GasInPlace));
    m_recoverable->setField(QStringLiteral("Rec GIP"), ReservoirFieldRange(ReservoirField::RecoverableGas));
    m_abandon->setField(QStringLiteral("Aban Pres"), ReservoirFieldRange(ReservoirField::AbandonPressure));
    int row = 0;
    grid->addWidget(m_modelRadio[RadioGasInPlace], row, 0);
    grid->addWidget(m_gasInPlace, row++, 1);
    grid->addWidget(m_modelRadio[RadioRecoverable], row, 0);
    grid->addWidget(m_recoverable, row++, 1);
    QLabel* abandonCaption = MakeLabel(group, "Aban Pres");
    ShareTip(abandonCaption, m_abandon);
    grid->addWidget(abandonCaption, row, 0, Qt::AlignRight);
    grid->addWidget(m_abandon, row++, 1);
    grid->addWidget(m_modelRadio[RadioTable], row, 0);
    grid->addWidget(m_tableKind, row++, 1);
    grid->addWidget(m_table, row++, 0, 1, 2);
    grid->addWidget(m_modelRadio[RadioDeliverability], row++, 0, 1, 2);
    grid->setRowStretch(row, 1);

    connect(m_modelRadio[RadioGasInPlace], &QRadioButton::clicked, this, [this] { modelClicked(ReservoirOgipOnly); });
    connect(m_modelRadio[RadioRecoverable], &QRadioButton::clicked, this, [this] { modelClicked(ReservoirRgip); });
    // One radio covers both table models. The combo index decides which one is chosen.
    connect(m_modelRadio[RadioTable], &QRadioButton::clicked, this, [this] {
        modelClicked(m_tableKind->currentIndex() == kTableKindPz ? ReservoirUsePzCumTab : ReservoirUsePCumTab);
    });
    connect(m_modelRadio[RadioDeliverability], &QRadioButton::clicked, this,
            [this] { modelClicked(ReservoirResDeliv); });
    // Picking a table kind changes the model only while Table is checked. Otherwise only the index
    // changes, and checkedModel() reads it at the next store.
    connect(m_tableKind, &QComboBox::activated, this, [this](int kind) {
        if (m_modelRadio[RadioTable]->isChecked())
            modelClicked(kind == kTableKindPz ? ReservoirUsePzCumTab : ReservoirUsePCumTab);
    });
    return group;
}

QWidget* ReservoirDialog::buildYieldGroup()
{
    auto* group = new QGroupBox("Liquid Yield", this);
    auto* grid = new QGridLayout(group);
    const char* radioTexts[] = {"Dry Gas", "Const. Yld", "Yield Table", "NGL Components"};
    const int radioIds[] = {YieldDry, YieldConstant, YieldTable, YieldNgl};
    auto* radios = new QButtonGroup(group);
    for (int i = 0; i < 4; ++i) {
        m_yieldRadio[i] = Named(new QRadioButton(radioTexts[i], group), radioIds[i]);
        radios->addButton(m_yieldRadio[i]);
        // A yield radio only re-enables boxes here. The mode is stored at the next read of the
        // panel.
        connect(m_yieldRadio[i], &QRadioButton::clicked, this, [this, i] { yieldClicked(i); });
    }
    m_constantYield = new NumberBox(group, ConstantYield);
    m_yieldTable = new EntryGrid(group, {"Pressure", "Yield b/MM"}, {FirstYieldPressure, FirstYieldValue},
                                 kMaxYieldRows, kYieldRowsShown, 7);
    m_c3 = new NumberBox(group, C3Yield, 7);
    m_c4 = new NumberBox(group, C4Yield, 7);
    m_residue = new NumberBox(group, ResiduePercent, 7);
    BoxRange yield = ReservoirFieldRange(ReservoirField::Yield);
    yield.whenEmpty = 0.0;  // the yield box is emptied while the yield table is in use
    m_constantYield->setField(QStringLiteral("Const. Yld (b/MM)"), yield);
    m_c3->setField(QStringLiteral("C3 (b/MM)"), ReservoirFieldRange(ReservoirField::LiquidYield));
    m_c4->setField(QStringLiteral("C4 (b/MM)"), ReservoirFieldRange(ReservoirField::LiquidYield));
    // The range is scaled by 100, so a fraction limit of 1 becomes 100 in the percentage box.
    m_residue->setField(QStringLiteral("Residue (%)"),
                        ScaledRange(ReservoirFieldRange(ReservoirField::ResidueFraction), kPercentPerFraction));
    int row = 0;
    grid->addWidget(m_yieldRadio[0], row++, 0);
    grid->addWidget(m_yieldRadio[1], row, 0);
    auto* yieldRow = new QHBoxLayout;
    yieldRow->addWidget(m_constantYield);
    yieldRow->addWidget(MakeLabel(group, "Yield b/MM"));
    grid->addLayout(yieldRow, row++, 1);
    grid->addWidget(m_yieldRadio[2], row, 0, Qt::AlignTop);
    grid->addWidget(m_yieldTable, row++, 1);
    grid->addWidget(m_yieldRadio[3], row++, 0, 1, 2);
    auto* nglRow = new QHBoxLayout;
    nglRow->addWidget(MakeLabel(group, "C3:"));
    nglRow->addWidget(m_c3);
    nglRow->addWidget(MakeLabel(group, "C4:"));
    nglRow->addWidget(m_c4);
    nglRow->addWidget(MakeLabel(group, "(b/MM)  Residue"));
    nglRow->addWidget(m_residue);
    nglRow->addWidget(MakeLabel(group, "%"));
    nglRow->addStretch(1);
    grid->addLayout(nglRow, row++, 0, 1, 2);
    return group;
}

QWidget* ReservoirDialog::buildButtonColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* composition = MakeButton(column, "Composition", Composition);
    auto* ipr = MakeButton(column, "IPR/Coal", IprCoal);
    auto* influx = MakeButton(column, "Water Influx", WaterInflux);
    m_deliverability = MakeButton(column, "Reservoir deliverabilty", Deliverability);
    auto* wgr = MakeButton(column, "WGR data", WgrData);
    auto* hydrates = MakeButton(column, "Hydrates", Hydrates);
    auto* deleteButton = MakeButton(column, "Delete Reservoir", ReservoirDialogId::DeleteReservoir);
    // Delete is kept out of this loop so it stands alone below the stretch.
    for (QPushButton* b : {composition, ipr, influx, m_deliverability, wgr, hydrates}) {
        b->setMinimumWidth(b->sizeHint().width());
        layout->addWidget(b);
    }
    layout->addStretch(1);
    layout->addWidget(deleteButton);
    connect(composition, &QPushButton::clicked, this, &ReservoirDialog::compositionClicked);
    connect(ipr, &QPushButton::clicked, this, &ReservoirDialog::iprClicked);
    connect(influx, &QPushButton::clicked, this, &ReservoirDialog::waterInfluxClicked);
    connect(m_deliverability, &QPushButton::clicked, this, &ReservoirDialog::deliverabilityClicked);
    connect(wgr, &QPushButton::clicked, this, &ReservoirDialog::wgrClicked);
    connect(hydrates, &QPushButton::clicked, this, &ReservoirDialog::hydratesClicked);
    connect(deleteButton, &QPushButton::clicked, this, &ReservoirDialog::deleteClicked);
    return column;
}

// ---- showing and reading the panel ----------------------------------------------------------------

void ReservoirDialog::fillPanel()
{
    const int count = ReservoirCount();
    // With no reservoirs, or no reservoir block, the whole dialog is disabled and nothing is
    // shown.
    if (count == 0 || !g_ReservoirBlock) {
        setEnabled(false);
        return;
    }
    g_CurrentReservoir = std::clamp(g_CurrentReservoir, 0, count - 1);
    const int r = g_CurrentReservoir;
    const ReservoirForm form = LoadReservoirForm(r);
    // m_filling stays true while the boxes are set and is cleared before the plot and the gravity
    // question.
    m_filling = true;

    m_names->combo()->clear();
    for (int i = 0; i < count; ++i)
        m_names->combo()->addItem(ShownText(FieldText(g_ReservoirBlock->name[i])));
    m_names->combo()->setCurrentIndex(r);
    // The combo's text was set by the fill, not typed, so the typed flag is reset.
    m_nameTyped = false;
    m_names->showPosition(r, count);

    m_recoveryFactor->showValue(form.recoveryFactorPercent, kRecoveryFormat);
    m_initialPressure->showValue(form.initialPressure, kPressureFormat);
    m_temperature->showValue(form.temperature, kTemperatureFormat);
    m_gravity->showValue(form.gravity, kGravityFormat);
    m_heatingValue->showValue(form.heatingValue, kHeatingFormat);
    m_gasInPlace->showValue(form.gasInPlace, kVolumeFormat);
    // Zero produced gas empties both cumulative boxes, even when the stored oil value is nonzero.
    if (form.cumGas == 0.0) {
        m_cumGas->showText("");
        m_cumOil->showText("");
    } else {
        m_cumGas->showValue(form.cumGas, kCumulativeFormat);
        m_cumOil->showValue(form.cumOil, kCumulativeFormat);
    }
    fillModel(form);
    fillYield(form);

    m_wells->clear();
    for (int well : WellsCompletedIn(r))
        m_wells->addItem(ShownText(FieldText(g_WellBlock->name[well])));
    // The gas tables are rebuilt for this reservoir before the plot is drawn.
    BuildShownGasTables(r);
    m_filling = false;
    updatePlot();
    // Asked last, once every box shows this reservoir, as askGravity() requires.
    askGravity();
}

void ReservoirDialog::fillModel(const ReservoirForm& form)
{
    const int model = form.model;
    m_modelRadio[RadioOfModel(model)]->setChecked(true);
    const bool table = IsTableModel(model);
    // The gas-in-place box is editable only for the gas-in-place model. Its value is shown for
    // every model.
    m_gasInPlace->setEnabled(model == ReservoirOgipOnly);
    if (model == ReservoirRgip) {
        m_recoverable->showValue(form.recoverableGas, kVolumeFormat);
        m_abandon->showValue(form.abandonPressure, kAbandonFormat);
    } else {
        m_recoverable->showText(kNotApplicable);
        m_abandon->showText(kNotApplicable);
    }
    m_recoverable->setEnabled(model == ReservoirRgip);
    m_abandon->setEnabled(model == ReservoirRgip);
    // A table model supplies the pressure from its table, so the initial pressure box is locked.
    m_initialPressure->setEnabled(!table);
    m_deliverability->setEnabled(model == ReservoirResDeliv);

    const bool pz = model == ReservoirUsePzCumTab;
    m_tableKind->setCurrentIndex(pz ? kTableKindPz : kTableKindPressure);
    m_tableKind->setEnabled(table);
    m_table->setHeading(0, pz ? "P/z" : "Prs");
    m_table->clear();
    // Every row the table holds is shown (the grid scrolls), so reading it back keeps them all.
    ShowRows(*m_table, form.tableRows, kTableLeftFormat, kTableCumFormat);
    // The cells stay visible for every model but are editable only under a table model.
    m_table->setCellsEnabled(table);
}

void ReservoirDialog::fillYield(const ReservoirForm& form)
{
    // yieldMode indexes the four radios directly, so it must be 0 to 3.
    m_yieldRadio[form.yieldMode]->setChecked(true);
    ShowEntryCell(m_constantYield, form.constantYield, kYieldFormat);
    m_yieldTable->clear();
    ShowRows(*m_yieldTable, form.yieldRows, kPressureFormat, kYieldFormat);
    m_c3->showValue(form.c3Yield, kLiquidFormat);
    m_c4->showValue(form.c4Yield, kLiquidFormat);
    m_residue->showValue(form.residuePercent, kLiquidFormat);
    enableYield(form.yieldMode);
}

void ReservoirDialog::enableYield(int mode)
{
    // Modes follow the radio order: 0 dry, 1 constant, 2 table, 3 NGL. Dry gas disables every
    // yield box.
    m_constantYield->setEnabled(mode == 1);
    m_yieldTable->setCellsEnabled(mode == 2);
    for (NumberBox* box : {m_c3, m_c4, m_residue})
        box->setEnabled(mode == 3);
}

// Asked once every box shows this reservoir, so that a "Yes" leaves nothing of another reservoir
// on the panel for the next read to store here.
void ReservoirDialog::askGravity()
{
    const int r = g_CurrentReservoir;
    const float gravity = static_cast<float>(m_gravity->value());
    // Asked once per reservoir and gravity value. Refilling the same reservoir with an unchanged
    // gravity does not ask again, but editing the gravity does.
    if (r == m_askedReservoir && gravity == m_askedGravity)
        return;
    m_askedReservoir = r;
    m_askedGravity = gravity;
    // When the user agrees to correct the gravity, the box is focused with its text selected.
    if (AskGravityCorrection(gravity, kGravityQuestionLimit)) {
        m_gravity->setFocus();
        m_gravity->selectAll();
    }
}

int ReservoirDialog::checkedModel() const
{
    if (m_modelRadio[RadioRecoverable]->isChecked())
        return ReservoirRgip;
    if (m_modelRadio[RadioTable]->isChecked())
        return m_tableKind->currentIndex() == kTableKindPz ? ReservoirUsePzCumTab : ReservoirUsePCumTab;
    if (m_modelRadio[RadioDeliverability]->isChecked())
        return ReservoirResDeliv;
    return ReservoirOgipOnly;
}

int ReservoirDialog::checkedYieldMode() const
{
    for (int mode = 0; mode < 4; ++mode)
        if (m_yieldRadio[mode]->isChecked())
            return mode;
    // Dry gas (0) when no yield radio is checked.
    return 0;
}

ReservoirForm ReservoirDialog::panelForm(int model) const
{
    ReservoirForm form;
    form.name = ModelText(m_names->combo()->currentText());
    form.nameTyped = m_nameTyped;
    form.recoveryFactorPercent = m_recoveryFactor->value();
    form.initialPressure = m_initialPressure->value();
    form.temperature = m_temperature->value();
    form.gravity = m_gravity->value();
    form.heatingValue = m_heatingValue->value();
    form.cumGas = m_cumGas->value();
    form.cumOil = m_cumOil->value();
    // A model of 0 means "take the checked radio". modelClicked() passes the stored model instead,
    // because the click has already moved the radio.
    form.model = model == 0 ? checkedModel() : model;
    form.gasInPlace = m_gasInPlace->value();
    form.recoverableGas = m_recoverable->value();
    form.abandonPressure = m_abandon->value();
    form.tableRows = m_table->entryRows();
    form.yieldMode = checkedYieldMode();
    // Kept as text, so an emptied yield box stays empty in the store.
    form.constantYield = ModelText(m_constantYield->valueText());
    form.yieldRows = m_yieldTable->entryRows();
    form.c3Yield = m_c3->value();
    form.c4Yield = m_c4->value();
    form.residuePercent = m_residue->value();
    return form;
}

void ReservoirDialog::readPanel(int model)
{
    // A reservoir not in use is left untouched, and the typed-name flag stands.
    if (!IsReservoirInUse(g_CurrentReservoir))
        return;
    // A box holding no number its field takes is named and shows its value again, which is read.
    CheckNumberBoxes(this);
    StoreReservoirForm(g_CurrentReservoir, panelForm(model));
    m_nameTyped = false;
}

void ReservoirDialog::updatePlot()
{
    const int r = g_CurrentReservoir;
    std::vector<PlotCurve> curves;
    const ReservoirBlock& b = *g_ReservoirBlock;
    // The plot is drawn from the stored block, not the panel, so edits appear only after they are
    // stored.
    if (b.model[r] == ReservoirResDeliv) {
        // The reservoir's performance is its deliverability table: rate against gas produced, one
        // curve per flowing tubing pressure.
        const ResDeliverabilityRecord& d = b.deliverability[r];
        // Every curve pairs the shared cumulative column with its own rates, over its own clamped
        // point count.
        for (int c = 0; c < std::clamp(static_cast<int>(d.curveCount), 0, kMaxDeliverabilityCurves); ++c) {
            PlotCurve curve;
            curve.key = d.key[c];
            for (int row = 0; row < RowCount(d.pointCount[c], kMaxCurvePoints); ++row)
                curve.points.emplace_back(d.cumulative[0][row], d.rate[c][row]);
            // Curves with no points are dropped. When none are left, the plot shows the empty
            // text.
            if (!curve.points.empty())
                curves.push_back(std::move(curve));
        }
        m_plot->setEmptyText(kNoDeliverabilityTable);
        m_plot->setAxisTitles("Cumulative Prod MM", "Gas Rate MM/d");
        m_plot->setKeysShown(false);
        m_plot->setCurves(std::move(curves), -1);
    } else {
        PlotCurve curve;
        float yMax = 0.0f;
        // yMax starts at 0, so an empty table gets the coal-bed title. A maximum of 0.8 also gives
        // the coal-bed title, while 2500 gives the P/z title.
        for (int row = 0; row < RowCount(b.tableRows[r], kMaxPressureTableRows); ++row) {
            curve.points.emplace_back(b.tableCumGas[r][row], b.tablePz[r][row]);
            yMax = std::max(yMax, b.tablePz[r][row]);
        }
        if (!curve.points.empty())
            curves.push_back(std::move(curve));
        m_plot->setEmptyText("");
        m_plot->setAxisTitles("Cumulative Prod MM", PzAxisTitle(yMax));
        m_plot->setKeysShown(false);
        m_plot->setCurves(std::move(curves), 0);
    }

    // A box in the plot's corner: the coal parameters of a coal-bed reservoir, or the tubing
    // pressures of the deliverability curves (their keys would fall outside the plot's left edge).
    QString note;
    // Lists the plotted curves' keys, each with no decimals, so keys 500 and 1000 read "FTP
    // (psig): 500 1000".
    if (b.model[r] == ReservoirResDeliv && !m_plot->curves().empty()) {
        note = "FTP (psig):";
        for (const PlotCurve& curve : m_plot->curves())
            note += ShownText(FormatText(" %.0f", static_cast<double>(curve.key)));
    } else if (b.iprKind[r] == 2) {
        note = ShownText(FormatText(" Coal SG   %8.3f\n Lang Pres %8.1f\n Lang Vol  %8.1f",
                                    static_cast<double>(b.spgCoal[r]), static_cast<double>(b.pLang[r]),
                                    static_cast<double>(b.vLang[r])));
    }
    if (!note.isEmpty()) {
        m_note->setText(note);
        m_note->adjustSize();
        // The note is placed after adjustSize(), because its position depends on its new width.
        placeNote();
    }
    m_note->setVisible(!note.isEmpty());
}

// The note stands in the plot's top right corner, where falling curves leave room.
void ReservoirDialog::placeNote()
{
    constexpr int kNoteInset = 10;
    const PlotFrame f = m_plot->frame();
    // x is the frame's right edge minus the note's width minus 10. y is the frame's top (bottom
    // minus height) plus 10.
    m_note->move(f.left + f.width - m_note->width() - kNoteInset, f.bottom - f.height + kNoteInset);
}

bool ReservoirDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event still goes on to the default handling, so the plot resizes as usual.
    if (watched == m_plot && event->type() == QEvent::Resize)
        placeNote();
    return QDialog::eventFilter(watched, event);
}

// ---- Apply and OK ---------------------------------------------------------------------------------

void ReservoirDialog::readForApply()
{
    // Unlike readPanel(), this stores without checking that the reservoir is in use, and then
    // refills the panel from what was applied.
    CheckNumberBoxes(this);
    ApplyReservoirForm(g_CurrentReservoir, panelForm());
    m_nameTyped = false;
    fillPanel();
}

bool ReservoirDialog::storeForOk()
{
    CheckNumberBoxes(this);
    // The form is kept for the reservoir, and the method always reports success.
    KeepReservoirForm(g_CurrentReservoir, panelForm());
    m_nameTyped = false;
    return true;
}

// ---- commands -----------------------------------------------------------------------------------

void ReservoirDialog::reservoirChosen(int index)
{
    // The panel is stored to the reservoir it shows before the index moves. An out-of-range index
    // leaves the current reservoir and simply refills it.
    readPanel();
    if (index >= 0 && index < ReservoirCount())
        g_CurrentReservoir = index;
    fillPanel();
    postApply();
}

void ReservoirDialog::stepReservoir(int delta)
{
    readPanel();
    // Stepping past either end keeps the current reservoir: -1 from the first reservoir stays on
    // the first.
    const int index = g_CurrentReservoir + delta;
    if (index >= 0 && index < ReservoirCount())
        g_CurrentReservoir = index;
    fillPanel();
    postApply();
}

void ReservoirDialog::newReservoir()
{
    readPanel();
    // When no reservoir can be added, nothing else changes, though the panel has already been
    // stored.
    const int added = AddReservoir();
    if (added < 0)
        return;
    g_CurrentReservoir = added;
    SetupReservoirTables(added);
    BuildReservoirGasTables(added);
    fillPanel();
    postApply();
}

void ReservoirDialog::duplicateReservoir()
{
    // The panel is not read into the source first. The source keeps what it held, and the panel's
    // values are stored into the copy below.
    const int from = g_CurrentReservoir;
    const std::string shown = ModelText(m_names->combo()->currentText());
    const int added = AddReservoir();
    if (added < 0)
        return;
    CopyReservoirRecords(from, added);
    // The panel as it stands becomes the copy; the reservoir it showed keeps what it held.
    g_CurrentReservoir = added;
    // With the flag cleared, the copy takes the derived name set next rather than the name shown
    // in the combo.
    m_nameTyped = false;
    readPanel();
    StoreReservoirName(added, DuplicateReservoirName(shown));
    SetupReservoirTables(added);
    BuildReservoirGasTables(added);
    fillPanel();
    postApply();
}

void ReservoirDialog::modelClicked(int model)
{
    const int r = g_CurrentReservoir;
    if (!IsReservoirInUse(r))
        return;
    // What was typed under the model shown so far is kept before the panel changes.
    readPanel(g_ReservoirBlock->model[r]);
    ChooseReservoirModel(r, model);
    fillPanel();
    // Only the gas-in-place model posts the change at once.
    if (model == ReservoirOgipOnly)
        postApply();
}

void ReservoirDialog::yieldClicked(int mode) { enableYield(mode); }

void ReservoirDialog::compositionClicked()
{
    readPanel();
    const int r = g_CurrentReservoir;
    GasCompositionDialog dialog(r, this);
    // A cancelled composition leaves the tables and the panel as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetupReservoirTables(r);
    BuildReservoirGasTables(r);
    fillPanel();
    postApply();
}

void ReservoirDialog::iprClicked()
{
    readPanel();
    const int r = g_CurrentReservoir;
    ReservoirIprDialog dialog(r, this);
    // The result is ignored: the gas tables are rebuilt and the network marked changed either way.
    dialog.exec();
    // The dialog's IPR kind (1, or 2 for coal) stands.
    BuildReservoirGasTables(r);
    g_NetworkChanged = 1;
    fillPanel();
}

void ReservoirDialog::waterInfluxClicked()
{
    readPanel();
    WaterInfluxDialog dialog(g_CurrentReservoir, this);
    dialog.exec();
    g_NetworkChanged = 1;
}

void ReservoirDialog::deliverabilityClicked()
{
    readPanel();
    ResDeliverabilityDialog dialog(g_CurrentReservoir, this);
    if (dialog.exec() == QDialog::Accepted) {
        // Read again so the reservoir's values are stored with the new table in place.
        readPanel();  // the gas in place follows the new table
        fillPanel();
    }
    g_NetworkChanged = 1;
}

void ReservoirDialog::wgrClicked()
{
    // Unlike the other sub-dialogs, this one opens without reading the panel first; so does the
    // hydrates dialog.
    WaterProductionDialog dialog(g_CurrentReservoir, this);
    dialog.exec();
}

void ReservoirDialog::hydratesClicked()
{
    HydrateDialog dialog(g_CurrentReservoir, this);
    dialog.exec();
}

void ReservoirDialog::deleteClicked()
{
    readPanel();
    // The delete kind is set before the deletion runs. A refused deletion changes nothing further.
    g_DeleteKind = DeleteKindReservoir;
    if (!::DeleteReservoir(1))
        return;
    RefreshDisplays(AppView::All);
    // Clamped to the reservoirs left. With none left it becomes 0, and fillPanel() disables the
    // dialog.
    g_CurrentReservoir = std::clamp(g_CurrentReservoir, 0, std::max(ReservoirCount() - 1, 0));
    fillPanel();
    g_NetworkChanged = 1;
    postApply();
}

void ReservoirDialog::helpClicked() { Ui().showHelpTopic(HelpTopic::ReservoirPanel); }

void ReservoirDialog::plotHovered(bool inside, QPointF value)
{
    // Only movement inside the plot writes the toolbar text. Leaving the plot does not clear it.
    if (inside)
        Ui().showToolbarText(FormatText("x% 7.0f y% 6.0f     ", value.x(), value.y()));
}
