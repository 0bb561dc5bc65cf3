#pragma once
// "SPLIT DATA" (template SPLITDATA, node types 6 and 11): the node that the split sends gas to and
// the volume diverted to it year by year. Edits the node in g_EditLevel/g_EditNode; stores on OK.
#include "app/dialogs/node_equipment_dialog.h"

#include <vector>

class NumberBox;
class QComboBox;

namespace PlantDialogId {
enum : int {
    SplitTo = 1600,
    FirstSplitYear = 1610,    // 16 rows
    FirstSplitVolume = 1630,  // 16 rows
};
}  // namespace PlantDialogId

class SplitDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit SplitDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    QComboBox* m_splitTo = nullptr;
    std::vector<NumberBox*> m_years;
    std::vector<NumberBox*> m_volumes;
};
