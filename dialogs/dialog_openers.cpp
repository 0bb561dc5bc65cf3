#include "dialogs/dialog_openers.h"

#include "app/app_windows.h"
#include "app/views/grid_list_window.h"
#include "app/views/solve_guard.h"
#include "dialogs/node_dialog.h"
#include "dialogs/reservoir_dialog.h"
#include "dialogs/well_dialog.h"

#include <QApplication>

int OpenNodeDialog(QWidget* parent)
{
    int result = QDialog::Rejected;
    {
        NodeDialog dialog(parent);
        result = dialog.exec();
    }
    ResolveAndRefresh();
    g_ProjectLoaded = 1;
    return result;
}

int OpenNodeDialogAtCursor(QWidget* parent)
{
    auto* listing = qobject_cast<GridListWindow*>(App().nodeListing);
    if (!listing)
        return QDialog::Rejected;
    QWidget* focus = QApplication::focusWidget();
    listing->setFocus();
    int result = QDialog::Rejected;
    if (listing->selectCursorItem())
        result = OpenNodeDialog(parent);
    if (focus)
        focus->setFocus();
    return result;
}

int OpenReservoirDialog(QWidget* parent)
{
    int result = QDialog::Rejected;
    {
        ReservoirDialog dialog(parent);
        result = dialog.exec();
    }
    ResolveAndRefresh();
    g_ProjectLoaded = 1;
    return result;
}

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

int OpenWellDialog(QWidget* parent)
{
    int result = QDialog::Rejected;
    {
        WellDialog dialog(parent);
        result = dialog.exec();
    }
    ResolveAndRefresh();
    g_ProjectLoaded = 1;
    return result;
}

int OpenWellDialogAtCursor(QWidget* parent)
{
    auto* wells = qobject_cast<GridListWindow*>(App().wells);
    if (!wells)
        return QDialog::Rejected;
    QWidget* focus = QApplication::focusWidget();
    wells->setFocus();
    int result = QDialog::Rejected;
    if (wells->selectCursorItem())
        result = OpenWellDialog(parent);
    if (focus)
        focus->setFocus();
    return result;
}
