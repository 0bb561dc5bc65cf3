/*
 * Builds the NGL plant dialog from the node's stored NglPlantData, or from a default-constructed
 * one when the node has no NGL plant record. Each value is shown in its own display format: the
 * efficiency is scaled to a percent, and refrigeration fuel gets three decimals. On OK, accept
 * gathers every box into an NglPlantEntry and passes it to StoreNglPlantEntry. The dialog closes
 * only when that store reports success.
 */
#include "app/dialogs/ngl_plant_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/plant_dialog_parts.h"
#include "engine/equipment/plant_entry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace PlantDialogId;

constexpr double kPercent = 100.0;

}  // namespace

NglPlantDialog::NglPlantDialog(QWidget* parent) : NodeEquipmentDialog(parent, "NGLPLANT", "NGL PLANT DATA")
{
    const NodeTypeData* record = RecordOfKind(m_level, m_node, NodeNglPlant);
    // With no record of this kind the boxes show the defaults of a default-constructed
    // NglPlantData.
    const NglPlantData p = record ? record->nglPlant : NglPlantData{};

    auto* whole = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(MakeLabel(this, "Plant Name"), 0, 0);
    head->addWidget(BoldLabel(this, NodeNameText(m_level, m_node), PlantName), 0, 1, 1, 4);
    m_tiedLevel = new NumberBox(this, TiedLevel, 4);
    m_tiedNode = new NumberBox(this, TiedNode, 4);
    head->addWidget(MakeLabel(this, "Tied to"), 1, 0);
    head->addWidget(MakeLabel(this, "Levl"), 1, 1);
    head->addWidget(m_tiedLevel, 1, 2);
    head->addWidget(MakeLabel(this, "Node"), 1, 3);
    head->addWidget(m_tiedNode, 1, 4);
    m_residueBtu = new NumberBox(this, ResidueGasBtu);
    head->addWidget(MakeLabel(this, "Residue Gas BTU Cont"), 2, 0);
    head->addWidget(m_residueBtu, 2, 1, 1, 2);
    // The spare column 5 takes all the extra width, so columns 0 to 4 keep their natural size.
    head->setColumnStretch(5, 1);
    whole->addLayout(head);

    auto* conditions = new QGroupBox("Plant Condition", this);
    auto* conditionGrid = new QGridLayout(conditions);
    conditionGrid->addWidget(MakeLabel(conditions, "Rate (MM/D)"), 0, 1);
    conditionGrid->addWidget(MakeLabel(conditions, "Efficiency (%)"), 0, 2);
    for (int r = 0; r < kNglConditionRows; ++r) {
        m_rates.push_back(new NumberBox(conditions, FirstConditionRate + r));
        m_efficiencies.push_back(new NumberBox(conditions, FirstConditionEfficiency + r));
        conditionGrid->addWidget(MakeLabel(conditions, std::to_string(r + 1)), r + 1, 0);
        conditionGrid->addWidget(m_rates.back(), r + 1, 1);
        conditionGrid->addWidget(m_efficiencies.back(), r + 1, 2);
    }
    auto* fuel = new QGroupBox("Fuel Usage", this);
    auto* fuelGrid = new QGridLayout(fuel);
    m_fixedFuel = new NumberBox(fuel, FixedFuel);
    m_heaterFuel = new NumberBox(fuel, HeaterFuel);
    m_refrigerationFuel = new NumberBox(fuel, RefrigerationFuel);
    m_platformFuel = new NumberBox(fuel, PlatformFuel);
    m_otherFuel = new NumberBox(fuel, OtherFuel);
    const std::pair<const char*, NumberBox*> fuels[] = {{"Fixed Fuel", m_fixedFuel},
                                                        {"Heater Fuel", m_heaterFuel},
                                                        {"Refrig Fuel\nmm/d / (MM over 125)", m_refrigerationFuel},
                                                        {"Platform Fuel", m_platformFuel},
                                                        {"Other Fuel", m_otherFuel}};
    int row = 0;
    for (const auto& [label, box] : fuels) {
        fuelGrid->addWidget(MakeLabel(fuel, label), row, 0);
        fuelGrid->addWidget(box, row++, 1);
    }
    auto* body = new QHBoxLayout;
    body->addWidget(conditions, 0, Qt::AlignTop);
    body->addWidget(fuel, 0, Qt::AlignTop);
    whole->addLayout(body);
    whole->addLayout(OkCancelRow(this));

    m_tiedLevel->showValue(p.fuelLevel, 2.0);
    // The tied node is shown as NglTiedNodeShown derives it from the record.
    m_tiedNode->showValue(NglTiedNodeShown(p), 2.0);
    m_residueBtu->showValue(p.residueBtu, 6.0);
    for (int r = 0; r < kNglConditionRows; ++r) {
        // The stored arrays are read from index 1: row r shows efficiencyRate[r + 1] and
        // efficiency[r + 1], so element 0 is never shown. accept writes entry.rate[r] from index
        // 0.
        m_rates[r]->showValue(p.efficiencyRate[r + 1], 6.0);
        m_efficiencies[r]->showValue(p.efficiency[r + 1] * kPercent, 6.2);
    }
    m_fixedFuel->showValue(p.fixedGasUse, 7.1);
    // variableGasUse holds the heater, refrigeration, platform and other fuel at indexes 0 to 3,
    // in that order.
    m_heaterFuel->showValue(p.variableGasUse[0], 7.1);
    m_refrigerationFuel->showValue(p.variableGasUse[1], 6.3);
    m_platformFuel->showValue(p.variableGasUse[2], 7.1);
    m_otherFuel->showValue(p.variableGasUse[3], 7.1);
    m_residueBtu->setFocus();
}

void NglPlantDialog::accept()
{
    NglPlantEntry entry;
    // The tied level and node are read with value() and truncated to int, not through BoxValue
    // like the other boxes.
    entry.tiedLevel = static_cast<int>(m_tiedLevel->value());
    entry.tiedNode = static_cast<int>(m_tiedNode->value());
    entry.residueBtu = BoxValue(m_residueBtu);
    for (int r = 0; r < kNglConditionRows; ++r) {
        entry.rate[r] = BoxValue(m_rates[r]);
        // The entry carries the efficiency as the typed percent; no division by kPercent happens
        // here.
        entry.efficiencyPercent[r] = BoxValue(m_efficiencies[r]);
    }
    entry.fixedFuel = BoxValue(m_fixedFuel);
    entry.heaterFuel = BoxValue(m_heaterFuel);
    entry.refrigerationFuel = BoxValue(m_refrigerationFuel);
    entry.platformFuel = BoxValue(m_platformFuel);
    entry.otherFuel = BoxValue(m_otherFuel);
    if (StoreNglPlantEntry(m_level, m_node, entry))
        QDialog::accept();
}
