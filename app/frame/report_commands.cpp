#include "app/frame/report_commands.h"

#include "app/charts/result_chart_window.h"
#include "app/frame/output_commands.h"
#include "app/frame/path_names.h"
#include "app/qt/file_dialogs.h"
#include "app/qt/wait_cursor.h"
#include "model/commands/project_checks.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/converters/converters.h"
#include "reports/converters/result_dumps.h"
#include "reports/input/input_report.h"
#include "reports/plot/graph_data.h"
#include "reports/plot/plot_items.h"
#include "reports/text/report_selection.h"
#include "reports/text/text_report.h"

#include <filesystem>

namespace {

// What opens a text file: the desktop's own viewer unless the settings name another command.
std::string TextViewerName()
{
    return g_TextViewerCommand.empty() || g_TextViewerCommand == "xdg-open" ? "the desktop's text viewer"
                                                                            : g_TextViewerCommand;
}

// One dump file: the standard report of every item the request names, every step of the run in
// the full form, whatever the last report the user made: a dump is the whole run, and a program
// that imports it finds the same layout each time. A report aborted or not written whole is no
// dump file.
DumpFileWritten WriteDumpReport(const TextReportRequest& dump)
{
    // Standard, every step, the full form with the model's cumulatives.
    ReportRequest request = ImportableReportRequest({});
    request.subject = static_cast<int>(dump.subject);
    request.level = dump.level;
    request.items = dump.items;
    std::string logDamage;
    const bool written = CreateTextReport(request, dump.path, &logDamage) == kReportWritten;
    return {written, logDamage};
}

}  // namespace

bool SaveReportCommand()
{
    const std::optional<std::string> choice =
        ChooseFile(true,
                   {"Save Korvane Report File",
                    g_ReportPath,
                    {{"Korvane Report (*.xls;*.rpt)", "*.xls;*.rpt"}, {"All Files (*.*)", "*.*"}}});
    if (!choice)
        return false;
    g_ReportPath = ForceExtension(*choice, ".rpt");
    return CreateTextReport(SelectedReportRequest(), g_ReportPath) == kReportWritten;
}

void InputReportCommand()
{
    const std::optional<std::string> choice =
        ChooseFile(true,
                   {"Save Korvane Input Report File",
                    g_ReportPath,
                    {{"Korvane Input Report (*.doc;*.txt)", "*.doc;*.txt"}, {"All Files (*.*)", "*.*"}}});
    if (!choice)
        return;
    g_ReportPath = *choice;
    long written = 0;
    {
        WaitCursor wait;
        written = WriteInputReport();
    }
    // The report has no size limit here, and neither has the viewer: every report written is
    // offered.
    if (written <= 0)
        return;
    const std::string question = FormatText("%s has been created successfully\n", g_ReportPath.c_str())
        + "Do you want to view the report now with " + TextViewerName() + "?\n";
    if (ShowMessageBox(question, "Korvane Input Report Options", BoxYesNo) == AnswerYes)
        ViewWithTextViewer(g_ReportPath);
}

bool DrawResultGraph()
{
    // The loader finds each item's rows under its dash row, which the compact form does not have,
    // and charts the cumulatives the model holds, not their whole units.
    const ReportRequest request = ImportableReportRequest(SelectedReportRequest());
    if (CreateTextReport(request, PlotWorkFilePath()) != kReportWritten || !LoadGraphData())
        return false;
    PlotResults();
    return true;
}

void UpdatePlotCommand()
{
    if (DrawResultGraph())
        ProbeTempFile();
}

void InstallResultDumpWriter() { SetTextReportWriter(WriteDumpReport); }

std::string ConverterFolder() { return g_DataPath; }

namespace {

// Says where the lines that could not be converted are, when there are any.
void TellBadLines(const std::string& folder, const char* whose)
{
    std::error_code error;
    const std::string path = BadLinesPath(folder);
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0)
        return;
    ShowMessageBox(FormatText("The lines that could not be converted are in\n%s%s", path.c_str(), whose),
                   "Korvane Reports", BoxOk | BoxIconInformation);
}

// A converter that ran (to its end or to an Abort) has written its bad-line file.
bool Ran(int result) { return result == ConversionDone || result == ConversionAborted; }

// Says why a converter refused to run, when it did.
void TellRefusal(int result, const std::string& folder)
{
    const std::string text = ConversionRefusalText(result, folder);
    if (!text.empty())
        ShowMessageBox(text, "Korvane Reports", BoxOk | BoxIconWarning);
}

}  // namespace

void UtilitiesCommand()
{
    const std::string folder = ConverterFolder();
    int production = ConversionNotRun;
    int prn = ConversionNotRun;
    {
        WaitCursor wait;
        production = ConvertProductionReport(folder);
        // The second converter adds its lines to the first one's, when the first wrote any.
        prn = ConvertPrnReport(folder, Ran(production) ? BadLines::Append : BadLines::Fresh);
    }
    TellRefusal(production, folder);
    TellRefusal(prn, folder);
    if (Ran(production) && Ran(prn))
        TellBadLines(folder, "\n(the production listing's first, then those of pro2.prn)");
    else if (Ran(production) || Ran(prn))
        TellBadLines(folder, "");
}

void ConvertPrnCommand()
{
    const std::string folder = ConverterFolder();
    int prn = ConversionNotRun;
    {
        WaitCursor wait;
        prn = ConvertPrnReport(folder);
    }
    TellRefusal(prn, folder);
    if (Ran(prn))
        TellBadLines(folder, "");
}
