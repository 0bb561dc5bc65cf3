#pragma once
// "Refrigeration Details" (template REFRIGPLANTDLG, node type 13): the node all liquids are sent to,
// the heating value of the gas passed through and the incremental yield. Edits the node in
// g_EditLevel/g_EditNode; stores on OK.
#include "app/dialogs/node_equipment_dialog.h"

class NumberBox;
class QComboBox;

namespace PlantDialogId {
enum : int {
    LiquidsSendTo = 2000,
    PassThroughBtu = 2001,
    IncrementalYield = 2002,
};
}  // namespace PlantDialogId

class RefrigerationDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit RefrigerationDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    QComboBox* m_sendTo = nullptr;
    NumberBox* m_passThroughBtu = nullptr;
    NumberBox* m_incrementalYield = nullptr;
};
