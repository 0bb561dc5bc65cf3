#include "app/dialogs/dialog_openers.h"

#include "app/app_windows.h"
#include "app/dialogs/node_dialog.h"
#include "app/dialogs/reservoir_dialog.h"
#include "app/dialogs/well_dialog.h"
#include "app/views/grid_list_window.h"
#include "app/views/solve_guard.h"

#include <QApplication>

namespace {

// Runs the data dialog modally on `parent`; however it ends, the network is then solved again.
template <typename Dialog>
int RunDataDialog(QWidget* parent)
{
    int result = QDialog::Rejected;
    {
        Dialog dialog(parent);
        result = dialog.exec();
    }
    ResolveAndRefresh();
    g_ProjectLoaded = 1;
    return result;
}

// Runs `open` on the item at the cell cursor of the list window `list`, which holds the focus
// meanwhile; nothing when the cursor stands on no item. The focus goes back afterwards.
int OpenAtCursor(QWidget* list, int (*open)(QWidget*), QWidget* parent)
{
    auto* grid = qobject_cast<GridListWindow*>(list);
    if (!grid)
        return QDialog::Rejected;
    QWidget* focus = QApplication::focusWidget();
    grid->setFocus();
    int result = QDialog::Rejected;
    if (grid->selectCursorItem())
        result = open(parent);
    if (focus)
        focus->setFocus();
    return result;
}

}  // namespace

int OpenNodeDialog(QWidget* parent) { return RunDataDialog<NodeDialog>(parent); }

int OpenNodeDialogAtCursor(QWidget* parent) { return OpenAtCursor(App().nodeListing, OpenNodeDialog, parent); }

int OpenReservoirDialog(QWidget* parent) { return RunDataDialog<ReservoirDialog>(parent); }

int OpenReservoirDialogFromList(QWidget* parent)
{
    QWidget* focus = QApplication::focusWidget();
    if (App().reservoirs)
        App().reservoirs->setFocus();
    const int result = OpenReservoirDialog(parent);
    if (focus)
        focus->setFocus();
    return result;
}

int OpenWellDialog(QWidget* parent) { return RunDataDialog<WellDialog>(parent); }

int OpenWellDialogAtCursor(QWidget* parent) { return OpenAtCursor(App().wells, OpenWellDialog, parent); }
