#pragma once
// What the equipment dialogs of the node types share: each edits the node that g_EditLevel and
// g_EditNode named when it opened (the node dialog's equipment button sets them), whatever they
// name by the time it closes.
#include <QDialog>

class NodeEquipmentDialog : public QDialog {
    Q_OBJECT
protected:
    // `templateName` names the dialog (its object name), `caption` is its title.
    NodeEquipmentDialog(QWidget* parent, const char* templateName, const char* caption);

    // The node edited.
    const int m_level;
    const int m_node;
};
