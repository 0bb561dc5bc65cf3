#include "app/frame/output_commands.h"

#include "app/app_windows.h"
#include "app/frame/path_names.h"
#include "app/frame/recent_files.h"
#include "app/frame/view_refresh.h"
#include "app/qt/file_dialogs.h"
#include "app/qt/launcher.h"
#include "app/qt/wait_cursor.h"
#include "model/commands/project_checks.h"
#include "model/commands/restart_file.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/converters/ipr_export.h"
#include "reports/converters/result_dumps.h"

#include <fstream>

namespace {

constexpr double kMonthsPerYear = 12.0;

}  // namespace

void ViewWithTextViewer(const std::string& path)
{
    if (!LaunchViewer(g_TextViewerCommand, path))
        ShowMessageBox(
            FormatText("Unable to start the text viewer \"%s\" for\n%s", g_TextViewerCommand.c_str(), path.c_str()),
            "Korvane Error", BoxOk | BoxIconError);
}

std::string StatusCopyText()
{
    std::string text = "time\tStatus_text\n";
    const StatusMessageRing* ring = g_StatusMessages;
    if (!ring)
        return text;
    const int count = std::clamp(ring->count, 0, StatusMessageLimit);
    for (int i = 0; i < count; ++i) {
        // The stamps are years since the start date.
        text += MonthsToMonthYear(ring->timeStamp[i] * kMonthsPerYear);
        text += '\t';
        text += FieldText(ring->line[i]);
        text += '\n';
    }
    return text;
}

void CopyStatusWindowCommand()
{
    const std::optional<std::string> choice = ChooseFile(
        true,
        {"Save Korvane Status File", "*.xls", {{"Korvane Reports (*.xls)", "*.xls"}, {"All Files (*.*)", "*.*"}}});
    if (!choice)
        return;
    std::ofstream file(*choice, std::ios::binary | std::ios::trunc);
    if (file)
        file << StatusCopyText();
}

void DumpResultsCommand()
{
    WaitCursor wait;
    DumpResults(g_WorkDir);
}

void RestartFileCommand()
{
    const std::optional<std::string> choice =
        ChooseFile(true,
                   {"Save Korvane Project File as of this date as",
                    "*.pro",
                    {{"Korvane Data (*.pro)", "*.pro"}, {"All Files (*.*)", "*.*"}}});
    if (!choice)
        return;
    const std::string path = ForceExtension(*choice, ".pro");
    bool written = false;
    {
        WaitCursor wait;
        written = WriteRestartProjectFile(path);
    }
    if (written) {
        // Offered among the recent files, to be opened when wanted; the run in memory stays the
        // open project's, under its own name.
        const std::string project = g_ProjectPath;
        g_ProjectPath = path;
        UpdateRecentFiles();
        g_ProjectPath = project;
        WriteIniSettings(SettingsFolder());
    }
    ProbeTempFile();
    RepaintViews(AppView::All);
}

void SaveIprCurvesCommand()
{
    const std::string path = g_WorkDir + IprFileName;
    bool written = false;
    {
        WaitCursor wait;
        written = WriteIprCurves(path);
    }
    if (!written) {
        ShowMessageBox("Error opening wells file, is it still open in Excel?", "", BoxOk);
        return;
    }
    ShowMessageBox("Your IPR Curves have been sent to IPR.txt\nThe data is best viewed by excel as a tab delimited "
                   "import,\nor through the linked tables in the Korvanehistory.mdb file",
                   "Korvane Information", BoxOk | BoxIconInformation);
}

void CopyTextWindowsCommand()
{
    if (!App().exportTextWindows)
        return;
    const std::optional<std::string> choice =
        ChooseFile(true,
                   {"Copy Current Text Windows to File",
                    g_ReportPath,
                    {{"Korvane Screen Report (*.xls;*.txt)", "*.xls;*.txt"}, {"All Files (*.*)", "*.*"}}});
    if (!choice)
        return;
    // Fixed-column text: ".txt", which the dialog lists next time, when no extension is given.
    g_ReportPath = ForceExtension(*choice, ".txt");
    WaitCursor wait;
    App().exportTextWindows(g_ReportPath);
}

void ViewProjectFileCommand()
{
    const std::optional<std::string> choice =
        ChooseFile(false,
                   {"Open Existing Korvane Project File",
                    "*.pro",
                    {{"Korvane Data (*.pro)", "*.pro;*.gas"}, {"All Files (*.*)", "*.*"}}});
    if (!choice)
        return;
    // Looking at a file changes nothing in memory. Marking the project unsaved would have Exit offer
    // to write it over the file the user may just have edited in the viewer.
    ViewWithTextViewer(*choice);
}

void ViewHistoryFileCommand()
{
    const std::optional<std::string> choice =
        ChooseFile(false,
                   {"Open Existing Korvane History File",
                    "*.hst",
                    {{"Korvane History (*.hst)", "*.hst"}, {"All Files (*.*)", "*.*"}}});
    if (!choice)
        return;
    ViewWithTextViewer(*choice);
}

void ViewSpreadsheetCommand()
{
    const std::optional<std::string> choice = ChooseFile(
        false,
        {"Open Korvane Report File", "*.xls", {{"Korvane Reports (*.xls)", "*.xls"}, {"All Files (*.*)", "*.*"}}});
    if (!choice)
        return;
    if (!LaunchViewer(g_SpreadsheetCommand, *choice))
        ShowMessageBox("A problem occurred while trying to load Excel.\n"
                       "Please make sure Excel and all its components are working properly.",
                       "Microsoft Excel Launch Error", BoxOk);
    ProbeTempFile();
}

void DumpComparisonCommand()
{
    WaitCursor wait;
    DumpComparison(g_WorkDir);
}
