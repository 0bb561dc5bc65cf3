#pragma once
// "CO2 Removal" (template CO2REMOVEDIALOG, node type 9): the node the removed CO2 is sent to and the
// most CO2 the gas sent on may hold. Edits the node in g_EditLevel/g_EditNode; stores on OK.
#include "app/dialogs/node_equipment_dialog.h"

class NumberBox;
class QComboBox;

namespace PlantDialogId {
enum : int {
    Co2SendTo = 2100,
    MaximumCo2 = 2101,
};
}  // namespace PlantDialogId

class Co2RemovalDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit Co2RemovalDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    QComboBox* m_sendTo = nullptr;
    NumberBox* m_maximumCo2 = nullptr;
};
