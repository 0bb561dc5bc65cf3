#include "model/commands/shutdown.h"

#include "model/settings/ini_settings.h"
#include "model/store/capital_log.h"
#include "model/store/data_store.h"
#include "model/store/store_hooks.h"
#include "model/util/status_messages.h"
#include "platform/ui_services.h"

#include <filesystem>
#include <system_error>

void ShutdownDataStore()
{
    WriteCapitalLog(g_WorkDir);
    if (auto close = CurrentStoreHooks().closeRunLogs)
        close();
    std::error_code ignored;
    std::filesystem::remove(g_WorkDir + "korvane.mba", ignored);
    std::filesystem::remove(g_WorkDir + "scratch", ignored);
    WriteIniSettings(SettingsFolder());
    Ui().freeDrawingResources();
    ClearStatusMessages();
    ReleaseDataStore();
    Ui().destroyWindowsAndQuit();
}
