#pragma once
// What the reservoir's water and hydrate dialogs share: a few constants in a column of label and
// box rows, a two-column table shown from its record, and the OK, Cancel and Help row under them.
#include <cstdint>
#include <tuple>
#include <vector>

class EntryGrid;
class NumberBox;
class QDialog;
class QGridLayout;
class QLayout;
class QWidget;

// Display formats (width.decimals) of the depth tables, and their rows shown at once.
inline constexpr double kDepthFormat = 6.2;
inline constexpr double kShareFormat = 7.2;
inline constexpr int kTableRowsShown = 11;

// A record's row count within the table's capacity.
int ClampedRowCount(std::int32_t count, int capacity);

// A table's rows into the grid.
void ShowTableRows(EntryGrid* grid, const float* first, double firstFormat, const float* second, double secondFormat,
                   int rows);

// Label and box rows in a grid, each box showing its value with "%g".
std::vector<NumberBox*> ConstantRows(QWidget* parent, QGridLayout* grid,
                                     const std::vector<std::tuple<const char*, int, double>>& rows);

// `body` over OK, Cancel and Help; Help opens `helpTopic`.
void FinishDialogLayout(QDialog* dialog, QLayout* body, const char* helpTopic);

float FloatValue(const NumberBox* box);
