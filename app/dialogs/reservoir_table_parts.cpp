/*
 * Helpers the reservoir's water dialogs build from: a row count clamped to a table's capacity, a
 * two-column table filled from a record's arrays, a column of label and number-box rows, and the
 * closing OK, Cancel and Help row. A dialog calls ConstantRows and ShowTableRows while it builds
 * its body, then calls FinishDialogLayout last. That last call sets a vertical layout on the
 * dialog holding the body above the button row, so the body must be complete by then.
 */
#include "app/dialogs/reservoir_table_parts.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/entry_grid.h"
#include "platform/ui_services.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// A negative count gives no rows, and a count past capacity is cut to it: 40 against a capacity of
// 30 gives 30. Either way, the record's arrays are never read past their ends.
int ClampedRowCount(std::int32_t count, int capacity) { return std::clamp(static_cast<int>(count), 0, capacity); }

void ShowTableRows(EntryGrid* grid, const float* first, double firstFormat, const float* second, double secondFormat,
                   int rows)
{
    // Stops at the lesser of the rows asked for and the grid's own rows, so values beyond the grid
    // are left unshown.
    for (int row = 0; row < rows && row < grid->rows(); ++row) {
        grid->box(0, row)->showValue(first[row], firstFormat);
        grid->box(1, row)->showValue(second[row], secondFormat);
    }
}

std::vector<NumberBox*> ConstantRows(QWidget* parent, QGridLayout* grid,
                                     const std::vector<std::tuple<const char*, int, double>>& rows)
{
    std::vector<NumberBox*> boxes;
    for (const auto& [label, id, value] : rows) {
        auto* box = new NumberBox(parent, id, 12);
        box->showGeneral(value);
        // Each pair goes on the grid's next free row, so any rows already in the grid stay above
        // it.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(ShownText(label), parent), row, 0);
        grid->addWidget(box, row, 1);
        boxes.push_back(box);
    }
    return boxes;
}

void FinishDialogLayout(QDialog* dialog, QLayout* body, const char* helpTopic)
{
    const StandardButtons buttons = MakeStandardButtons(dialog, true);
    // The lambda keeps its own copy of the topic, not the caller's pointer, and it may run long
    // after this call returns.
    const std::string topic = helpTopic;
    QObject::connect(buttons.help, &QPushButton::clicked, dialog, [topic] { Ui().showHelpTopic(topic); });
    auto* whole = new QVBoxLayout(dialog);
    whole->addLayout(body);
    whole->addLayout(StandardButtonRow(buttons));
}

float FloatValue(const NumberBox* box) { return static_cast<float>(box->value()); }
