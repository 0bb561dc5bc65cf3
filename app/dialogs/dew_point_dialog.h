#pragma once
// "Dew Point Control" (template DEWPOINT, node type 7): the node the liquids are sent to, a yield from
// the composite or a constant one, the shares and heating values of the rich, lean and residue
// streams and the C3 and C4 yields. Edits the node in g_EditLevel/g_EditNode; stores on OK.
#include "app/dialogs/node_equipment_dialog.h"

class NumberBox;
class QComboBox;

namespace PlantDialogId {
enum : int {
    DewSendTo = 1800,
    YieldFromComposite = 1801,
    ConstantYield = 1802,
    RichPercent = 1803,
    RichBtu = 1804,
    LeanPercent = 1805,
    LeanBtu = 1806,
    ResiduePercent = 1807,
    ResidueBtu = 1808,
    C3Yield = 1809,
    C4Yield = 1810,
};
}  // namespace PlantDialogId

class DewPointDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit DewPointDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    QComboBox* m_sendTo = nullptr;
    NumberBox* m_richPercent = nullptr;
    NumberBox* m_richBtu = nullptr;
    NumberBox* m_leanPercent = nullptr;
    NumberBox* m_leanBtu = nullptr;
    NumberBox* m_residuePercent = nullptr;
    NumberBox* m_residueBtu = nullptr;
    NumberBox* m_c3 = nullptr;
    NumberBox* m_c4 = nullptr;
};
