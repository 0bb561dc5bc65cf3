#pragma once
// "NGL PLANT DATA" (template NGLPLANT, node type 5): the node the plant is tied to, its residue gas
// heating value, its efficiency at four rates and its fuel usage. Edits the node in g_EditLevel/g_EditNode;
// stores on OK.
#include "app/dialogs/node_equipment_dialog.h"

#include <vector>

class NumberBox;

namespace PlantDialogId {
enum : int {
    PlantName = 1900,
    TiedLevel = 1901,
    TiedNode = 1902,
    ResidueGasBtu = 1903,
    FirstConditionRate = 1910,        // 4 rows
    FirstConditionEfficiency = 1920,  // 4 rows
    FixedFuel = 1930,
    HeaterFuel = 1931,
    RefrigerationFuel = 1932,
    PlatformFuel = 1933,
    OtherFuel = 1934,
};
}  // namespace PlantDialogId

class NglPlantDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit NglPlantDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    NumberBox* m_tiedLevel = nullptr;
    NumberBox* m_tiedNode = nullptr;
    NumberBox* m_residueBtu = nullptr;
    std::vector<NumberBox*> m_rates;
    std::vector<NumberBox*> m_efficiencies;
    NumberBox* m_fixedFuel = nullptr;
    NumberBox* m_heaterFuel = nullptr;
    NumberBox* m_refrigerationFuel = nullptr;
    NumberBox* m_platformFuel = nullptr;
    NumberBox* m_otherFuel = nullptr;
};
