#pragma once
// The equipment dialog of each node type, as the node dialog's equipment button opens it for the
// node in g_EditLevel/g_EditNode. Each stores into the model on its OK.
class QWidget;

// Runs the type's dialog modally; true when it ended with OK. A type without one (gathering point,
// transfer, delivery, platform, LNG plant) opens nothing: false.
bool RunEquipmentDialog(int type, QWidget* parent);
