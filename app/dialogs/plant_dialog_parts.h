#pragma once
// What the plant, split and line-loop dialogs share: the node's name, its equipment record of a
// kind, a combo of the nodes gas or liquids may be sent to and its choice read back, a number box's
// value as the records keep it, the OK and Cancel row and a bold caption.
#include "engine/equipment/plant_entry.h"

#include <string>
#include <string_view>

class NumberBox;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QWidget;
union NodeTypeData;

// The node's name, or "" when (level, node) is no node.
std::string NodeNameText(int level, int node);

// The record of the node when it is of `kind`; nullptr otherwise.
const NodeTypeData* RecordOfKind(int level, int node, int kind);

// A node combo of every node but the edited one, "<none>" first, with (level, node) selected
// ("<none>" when it names no listed node).
QComboBox* NodeChoiceCombo(QWidget* parent, int id, int level, int node, int selectedLevel, int selectedNode);

NodeChoice ComboChoice(const QComboBox& combo);

float BoxValue(const NumberBox* box);

// OK and Cancel, and Help opening `helpTopic` when one is given.
QHBoxLayout* OkCancelRow(QDialog* dialog, const char* helpTopic = nullptr, std::string_view okText = "OK");

QLabel* BoldLabel(QWidget* parent, const std::string& text, int id);
