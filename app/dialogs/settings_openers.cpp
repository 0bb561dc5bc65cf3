/*
 * Each opener runs its dialog modally and then does what the dialog's end calls for: repainting
 * the views, or for preferences a new solve and a write of the settings file. The start date,
 * preferences and automatic development dialogs live in an inner block. That destroys the dialog
 * before any refresh runs, and a value still needed is read out of it before the block ends.
 */
#include "app/dialogs/settings_openers.h"

#include "app/app_windows.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/auto_develop_dialog.h"
#include "app/dialogs/preferences_dialog.h"
#include "app/dialogs/start_date_dialog.h"
#include "app/views/refresh_displays.h"
#include "app/views/solve_guard.h"
#include "engine/forecast/run_forecast.h"
#include "model/settings/ini_settings.h"
#include "model/settings/preference_form.h"
#include "model/util/dates.h"
#include "platform/ui_services.h"

int OpenStartDateDialog(QWidget* parent)
{
    int result = QDialog::Rejected;
    {
        StartDateDialog dialog(parent);
        result = dialog.exec();
    }
    // Repaints whatever the result, because the Fonts button can change the diagram's label font
    // and then end the dialog with reject.
    RefreshDisplays(AppView::All);
    return result;
}

int OpenPreferencesDialog(QWidget* parent)
{
    // Read before the dialog can change it, so that ApplyPreferenceChange gets the step unit as it
    // was before.
    const float unitBefore = g_StepUnitDays;
    int result = QDialog::Rejected;
    bool newWorkDir = false;
    {
        PreferencesDialog dialog(parent);
        result = dialog.exec();
        // Read while the dialog still exists, since it is destroyed at the end of this block.
        newWorkDir = dialog.workDirChanged();
    }
    if (result != QDialog::Accepted)
        return result;
    ApplyPreferenceChange(unitBefore, newWorkDir, g_ToolbarStep);
    if (g_ProjectLoaded)
        ResolveAndRefresh();
    else
        RefreshDisplays(AppView::All);
    // Written last, as the windows then stand: the file keeps their places and the one with the
    // focus. A file that cannot be written is reported by the write itself, once.
    WriteIniSettings(SettingsFolder());
    return result;
}

int OpenAutoDevelopDialog(QWidget* parent)
{
    int result = QDialog::Rejected;
    {
        AutoDevelopDialog dialog(parent);
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        RefreshDisplays(AppView::All);
    return result;
}

int OpenAboutBox(QWidget* parent)
{
    AboutDialog dialog(parent);
    return dialog.exec();
}
