#pragma once
// "Looped Line Inlet Description" (template LineLoopData, node type 12): the nodes the loop's lines
// connect to. Edits the node in g_EditLevel/g_EditNode; stores on OK ("Done").
#include "app/dialogs/node_equipment_dialog.h"

#include <vector>

class QComboBox;

namespace PlantDialogId {
enum : int {
    LoopInletName = 1700,
    FirstConnectedNode = 1710,  // 10 combos
};
}  // namespace PlantDialogId

class LineLoopDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit LineLoopDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    std::vector<QComboBox*> m_lines;
};
