/*
 * Fixes the edited node from g_EditLevel and g_EditNode once, at construction, and names and
 * titles the dialog.
 */
#include "app/dialogs/node_equipment_dialog.h"

#include "model/store/model_state.h"

NodeEquipmentDialog::NodeEquipmentDialog(QWidget* parent, const char* templateName, const char* caption)
    : QDialog(parent), m_level(g_EditLevel), m_node(g_EditNode)
{
    setObjectName(templateName);
    setWindowTitle(caption);
}
