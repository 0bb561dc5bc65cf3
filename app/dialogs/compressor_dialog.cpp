/*
 * Edits one node's compressor record, with the node given by the base dialog's m_level and m_node.
 * The constructor makes sure the node has a compressor record, build lays out the boxes and
 * showRecord fills them from the record, in that order. accept compares the edits with the stored
 * record and the node's curves. It decides whether anything needs storing and whether the
 * performance table is rebuilt, which needs the user's confirmation. It then writes the chosen
 * method into the record and stores the entry under a wait cursor.
 */
#include "app/dialogs/compressor_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "engine/equipment/equipment_entry.h"
#include "engine/equipment/node_records.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

using namespace CompressorDialogId;

constexpr const char* kCaption = "Compressor Description";
// The record keeps efficiencies as fractions and the boxes show percentages, so 0.78 is shown as
// 78.0.
constexpr double kPercent = 100.0;
// Recycle times are kept in months and shown in years: 18 months shows as 1.5.
constexpr double kMonthsPerYear = 12.0;
constexpr const char* kManufacturers[] = {"Not Applicable", "Hanover", "Solar", "Areal"};

constexpr double kParallelFormat = 7.1;
constexpr double kRateFormat = 7.1;
constexpr double kPressureFormat = 6.0;
constexpr double kWholeFormat = 6.0;
constexpr double kGravityFormat = 6.3;
constexpr double kEfficiencyFormat = 7.1;
constexpr double kRecycleTimeFormat = 6.2;
constexpr double kRecycleVolumeFormat = 7.2;

// Returns the compressor part only when the node has a record and that record's kind is
// compressor. Any other kind, or no record, gives null.
CompressorData* CompressorRecord(int level, int node)
{
    NodeTypeData* record = NodeRecord(level, node);
    return record && g_NodeBlocks[level]->recordKind[node] == NodeCompressor ? &record->compressor : nullptr;
}

// A Min / Step / Max group of three boxes, each taking `range` and named by the group's title and
// its column.
QGroupBox* RangeGroup(QWidget* parent, const char* title, NumberBox* boxes[3], const BoxRange& range)
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    const char* labels[] = {"Min", "Step", "Max"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(MakeLabel(group, labels[i]), 0, i);
        // The boxes are created on the dialog and moved into the group here, so the group's layout
        // can hold them.
        boxes[i]->setParent(group);
        // A box's field name joins the title and the column, for example "Rates (MMscf/d), Min".
        boxes[i]->setField(QStringLiteral("%1, %2").arg(QString::fromLatin1(title), QString::fromLatin1(labels[i])),
                           range);
        grid->addWidget(boxes[i], 1, i);
    }
    return group;
}

}  // namespace

CompressorDialog::CompressorDialog(QWidget* parent) : NodeEquipmentDialog(parent, "COMPDATA", kCaption)
{
    // The dialog edits a compressor record: a node without one gets one with the defaults.
    if (IsNodeSlot(m_level, m_node) && g_NodeBlocks[m_level]->recordKind[m_node] != NodeCompressor)
        EnsureNodeRecord(m_level, m_node, NodeCompressor);
    // build must run first, because showRecord writes into the boxes that build creates.
    build();
    showRecord();
}

void CompressorDialog::build()
{
    auto* whole = new QVBoxLayout(this);
    // A level and node that do not name a slot give an empty name label.
    const std::string name =
        IsNodeSlot(m_level, m_node) ? std::string(FieldText(g_NodeBlocks[m_level]->name[m_node])) : "";
    auto* nameLabel = MakeLabel(this, name, NodeName);
    QFont bold = nameLabel->font();
    bold.setBold(true);
    nameLabel->setFont(bold);
    whole->addWidget(nameLabel);

    auto* method = new QGroupBox("Efficiency method", this);
    auto* methodRow = new QHBoxLayout(method);
    m_adiabatic = Named(new QRadioButton("Adiabatic", method), Adiabatic);
    m_polytropic = Named(new QRadioButton("Polytropic", method), Polytropic);
    methodRow->addWidget(m_adiabatic);
    methodRow->addWidget(m_polytropic);
    auto* manufacturer = Named(new QComboBox(this), Manufacturer);
    for (const char* maker : kManufacturers)
        manufacturer->addItem(maker);
    auto* top = new QHBoxLayout;
    top->addWidget(method);
    top->addStretch(1);
    top->addWidget(MakeLabel(this, "Mfg."));
    top->addWidget(manufacturer);
    whole->addLayout(top);

    auto* machine = new QGridLayout;
    m_numberInParallel = new NumberBox(this, NumberInParallel);
    m_horsepower = new NumberBox(this, Horsepower);
    m_temperature = new NumberBox(this, InletTemperature);
    m_gravity = new NumberBox(this, Gravity);
    m_polytropicEfficiency = new NumberBox(this, PolytropicEfficiency);
    m_adiabaticEfficiency = new NumberBox(this, AdiabaticEfficiency);
    m_ratio = new NumberBox(this, CompressionRatio);
    // The efficiencies are shown as percentages of the fractions the record keeps.
    const BoxRange efficiency = ScaledRange(EquipmentFieldRange(EquipmentField::EfficiencyFraction), kPercent);
    // Each row pairs a label with its box and range. The same text is used as the label and as the
    // field name, and rows appear in table order.
    const struct {
        const char* label;
        NumberBox* box;
        BoxRange range;
    } fields[] = {
        {"# in parallel (1.0 = 1 machine)", m_numberInParallel, EquipmentFieldRange(EquipmentField::InParallel)},
        {"Maximum Horse Power (HP)", m_horsepower, EquipmentFieldRange(EquipmentField::Horsepower)},
        {"Inlet Temperature (deg F)", m_temperature, EquipmentFieldRange(EquipmentField::Temperature)},
        {"Gas Gravity", m_gravity, EquipmentFieldRange(EquipmentField::GasGravity)},
        {"Polytropic Efficiency (%)", m_polytropicEfficiency, efficiency},
        {"Adiabatic Efficiency (%)", m_adiabaticEfficiency, efficiency},
        {"Maximum Cmp Ratio", m_ratio, EquipmentFieldRange(EquipmentField::CompressionRatio)},
    };
    int row = 0;
    for (const auto& field : fields) {
        field.box->setField(QString::fromLatin1(field.label), field.range);
        machine->addWidget(MakeLabel(this, field.label), row, 0);
        machine->addWidget(field.box, row++, 1);
    }
    m_rateMin = new NumberBox(this, RateMin);
    m_rateStep = new NumberBox(this, RateStep);
    m_rateMax = new NumberBox(this, RateMax);
    m_outletMin = new NumberBox(this, OutletMin);
    m_outletStep = new NumberBox(this, OutletStep);
    m_outletMax = new NumberBox(this, OutletMax);
    NumberBox* rates[3] = {m_rateMin, m_rateStep, m_rateMax};
    NumberBox* outlets[3] = {m_outletMin, m_outletStep, m_outletMax};
    auto* ranges = new QVBoxLayout;
    // All three boxes of a group take the same range, so Step is checked against the same limits
    // as Min and Max.
    ranges->addWidget(RangeGroup(this, "Rates (MMscf/d)", rates, EquipmentFieldRange(EquipmentField::TableRate)));
    ranges->addWidget(
        RangeGroup(this, "Outlet Pressures (psig)", outlets, EquipmentFieldRange(EquipmentField::TablePressure)));
    ranges->addStretch(1);

    auto* recycle = new QGroupBox("ReCycle Volumes", this);
    auto* recycleGrid = new QGridLayout(recycle);
    recycleGrid->addWidget(MakeLabel(recycle, "Time (yrs)"), 0, 0);
    recycleGrid->addWidget(MakeLabel(recycle, "Volume (MM/D)"), 0, 1);
    // Each recycle row gets consecutive ids from FirstRecycleTime and FirstRecycleVolume, so row
    // r's boxes are FirstRecycleTime + r and FirstRecycleVolume + r.
    for (int r = 0; r < kRecycleGridRows; ++r) {
        m_recycleTimes.push_back(new NumberBox(recycle, FirstRecycleTime + r));
        m_recycleVolumes.push_back(new NumberBox(recycle, FirstRecycleVolume + r));
        recycleGrid->addWidget(m_recycleTimes.back(), r + 1, 0);
        recycleGrid->addWidget(m_recycleVolumes.back(), r + 1, 1);
    }
    // The times are shown in years of the months the record keeps.
    NameTableColumn(m_recycleTimes, QStringLiteral("Time (yrs)"),
                    ScaledRange(EquipmentFieldRange(EquipmentField::RecycleTime), 1.0 / kMonthsPerYear));
    NameTableColumn(m_recycleVolumes, QStringLiteral("Volume (MM/D)"),
                    EquipmentFieldRange(EquipmentField::RecycleVolume));

    auto* body = new QHBoxLayout;
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(machine);
    leftColumn->addLayout(ranges);
    body->addLayout(leftColumn);
    body->addSpacing(12);
    body->addWidget(recycle);
    whole->addLayout(body);

    whole->addLayout(StandardButtonRow(MakeStandardButtons(this, false)));
}

void CompressorDialog::showRecord()
{
    // Without a compressor record, for example when the node is not a valid slot, the whole dialog
    // is disabled and the boxes stay empty.
    const CompressorData* c = CompressorRecord(m_level, m_node);
    if (!c) {
        setEnabled(false);
        return;
    }
    (c->polytropicModel != 0 ? m_polytropic : m_adiabatic)->setChecked(true);
    m_numberInParallel->showValue(c->numberInParallel, kParallelFormat);
    m_rateMin->showValue(c->rateMin, kRateFormat);
    m_rateStep->showValue(c->rateStep, kRateFormat);
    m_rateMax->showValue(c->rateMax, kRateFormat);
    m_outletMin->showValue(c->outletPressureMin, kPressureFormat);
    m_outletStep->showValue(c->outletPressureStep, kPressureFormat);
    m_outletMax->showValue(c->outletPressureMax, kPressureFormat);
    m_horsepower->showValue(c->maxHorsepower, kWholeFormat);
    m_temperature->showValue(c->inletTemperature, kWholeFormat);
    m_gravity->showValue(c->inletGravity, kGravityFormat);
    m_polytropicEfficiency->showValue(c->polytropicEfficiency * kPercent, kEfficiencyFormat);
    m_adiabaticEfficiency->showValue(c->adiabaticEfficiency * kPercent, kEfficiencyFormat);
    m_ratio->showValue(c->maxCompressionRatio, kGravityFormat);
    // With recycling off, the recycle grid stays empty even if the record holds rows.
    if (c->recycleFlag == 0)
        return;
    // The clamp limits the stored row count to the grid's size, so a corrupt count cannot index
    // past the boxes.
    const int rows = std::clamp(static_cast<int>(c->recycleRows), 0, kRecycleGridRows);
    for (int r = 0; r < rows; ++r) {
        m_recycleTimes[r]->showValue(c->recycleTime[r] / kMonthsPerYear, kRecycleTimeFormat);
        m_recycleVolumes[r]->showValue(c->recycleVolume[r], kRecycleVolumeFormat);
    }
}

// Decides what to store. A method change counts as a table edit only when a record exists. The
// number in parallel counts as an edit but is not a table box, so changing only that value stores
// the entry without a rebuild.
void CompressorDialog::accept()
{
    const CompressorData* stored = CompressorRecord(m_level, m_node);
    const bool methodChanged = stored && m_polytropic->isChecked() != (stored->polytropicModel != 0);
    const auto edited = [](const NumberBox* box) { return box->edited(); };
    // The boxes the curves are built from.
    const NumberBox* const tableBoxes[] = {m_rateMin,
                                           m_rateStep,
                                           m_rateMax,
                                           m_outletMin,
                                           m_outletStep,
                                           m_outletMax,
                                           m_horsepower,
                                           m_temperature,
                                           m_gravity,
                                           m_polytropicEfficiency,
                                           m_adiabaticEfficiency,
                                           m_ratio};
    const bool tableEdited = methodChanged || std::any_of(std::begin(tableBoxes), std::end(tableBoxes), edited);
    const bool recycleEdited = std::any_of(m_recycleTimes.begin(), m_recycleTimes.end(), edited)
        || std::any_of(m_recycleVolumes.begin(), m_recycleVolumes.end(), edited);
    // Counts whatever curves the node holds now, entered by the user or built earlier.
    const bool hasCurves = NodeCurvesOf(m_level, m_node).count > 0;
    // An OK without an edit changes nothing: a node with curves keeps them and its record as read.
    if (stored && hasCurves && !tableEdited && !recycleEdited && !m_numberInParallel->edited()) {
        QDialog::accept();
        return;
    }
    // Curves the user entered are replaced only when the user agrees.
    const bool buildTable = (tableEdited || !hasCurves) && ConfirmCompressorTableRebuild(m_level, m_node);

    CompressorEntry entry;
    // The entry holds floats, so each box's double is narrowed here.
    entry.numberInParallel = static_cast<float>(m_numberInParallel->value());
    entry.rateMin = static_cast<float>(m_rateMin->value());
    entry.rateStep = static_cast<float>(m_rateStep->value());
    entry.rateMax = static_cast<float>(m_rateMax->value());
    entry.outletPressureMin = static_cast<float>(m_outletMin->value());
    entry.outletPressureStep = static_cast<float>(m_outletStep->value());
    entry.outletPressureMax = static_cast<float>(m_outletMax->value());
    entry.maxHorsepower = static_cast<float>(m_horsepower->value());
    entry.inletTemperature = static_cast<float>(m_temperature->value());
    entry.gasGravity = static_cast<float>(m_gravity->value());
    entry.polytropicPercent = static_cast<float>(m_polytropicEfficiency->value());
    entry.adiabaticPercent = static_cast<float>(m_adiabaticEfficiency->value());
    entry.maxCompressionRatio = static_cast<float>(m_ratio->value());
    // Time and volume boxes are paired by row into the recycle rows, with times still in the years
    // the boxes show.
    entry.recycle =
        GridRows({m_recycleTimes.begin(), m_recycleTimes.end()}, {m_recycleVolumes.begin(), m_recycleVolumes.end()});
    {
        // The wait cursor lasts for this inner block only, covering the record update and the
        // store.
        ScopedWaitCursor wait;
        // The method the radio buttons show is the one the table is built with.
        if (NodeTypeData* record = EnsureNodeRecord(m_level, m_node, NodeCompressor))
            record->compressor.polytropicModel = m_polytropic->isChecked() ? 1 : 0;
        StoreCompressorEntry(m_level, m_node, entry, buildTable);
    }
    QDialog::accept();
}
