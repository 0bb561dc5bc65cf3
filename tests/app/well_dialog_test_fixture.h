#pragma once
// The well dialog over the example project: opened on a named well, its controls found by id.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/well_dialog.h"
#include "model/store/curve_blocks.h"
#include "model/store/data_store.h"
#include "model/store/well_block.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <memory>

class WellDialogTest : public DialogTest {
protected:
    static int ReservoirIndex(const char* name)
    {
        const ObjectRef ref = LookupObject(name, ObjectReservoir);
        EXPECT_EQ(ref.kind, ObjectReservoir) << name;
        return ref.index;
    }

    std::unique_ptr<WellDialog> openAt(const char* name)
    {
        SelectWell(name);
        auto dialog = std::make_unique<WellDialog>();
        dialog->resize(1300, 760);
        dialog->show();
        // The first read orders the curves, largest key first, as the panel then keeps them.
        QMetaObject::invokeMethod(dialog.get(), &WellDialog::apply);
        ui.clearRecord();
        g_HistoryCount = 0;
        return dialog;
    }

    static QLineEdit* Row(const QWidget* dialog, int column, int row)
    {
        return Find<QLineEdit>(dialog, (column == 0 ? WellDialogId::FirstRow : WellDialogId::FirstSecondRow) + row);
    }

    // Types the rows of the grid from the top; the rows below are emptied.
    static void TypeRows(const QWidget* dialog, const std::vector<std::pair<const char*, const char*>>& rows)
    {
        for (int r = 0; r < kWellGridRows; ++r) {
            QLineEdit* first = Row(dialog, 0, r);
            QLineEdit* second = Row(dialog, 1, r);
            if (!first->isEnabled())
                continue;
            const bool given = r < static_cast<int>(rows.size());
            Type(first, given ? rows[r].first : "");
            Type(second, given ? rows[r].second : "");
        }
    }

    static void ChooseModel(const QWidget* dialog, int model)
    {
        Choose(Find<QComboBox>(dialog, WellDialogId::Model), model);
    }
};
