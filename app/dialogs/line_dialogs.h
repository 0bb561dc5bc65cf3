#pragma once
// "Pipeline Description" (template PipelineData) and "Jumper Description" (template Jumperdlg):
// the line record of the node in g_EditLevel/g_EditNode. OK checks what is typed, stores the line,
// rebuilds the node's performance curves and makes the line the default of the next new one; a
// refused OK leaves the record as it was and the dialog open.
#include "app/dialogs/node_equipment_dialog.h"

class LineForm;
class QComboBox;

namespace LineDialogId {
enum : int {
    NodeName = 1300,
    RunsTo = 1301,
    Tune = 1317,
    Primary = 1318,
    Secondary = 1319,
};
}  // namespace LineDialogId

class PipelineDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit PipelineDialog(QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    // "Tune Parameters to match actual Data": the boxes become the equipment defaults, the matching
    // utility tunes them, and its OK shows the tuned values here.
    void tune();

    LineForm* m_form = nullptr;
};

class JumperDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit JumperDialog(QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    LineForm* m_form = nullptr;
    QComboBox* m_secondary = nullptr;
};
