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

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

// What opens a text file: the desktop's own viewer unless the settings name another command.
std::string TextViewerName()
{
    return g_TextViewerCommand.empty() || g_TextViewerCommand == "xdg-open" ? "the desktop's text viewer"
                                                                            : g_TextViewerCommand;
}

// The report selection and path the report dialog set, put back after a dump so that the next
// report the user asks for is the one chosen.
class KeptReportSelection {
public:
    KeptReportSelection()
        : m_path(g_ReportPath), m_kind(g_ReportKind), m_subject(g_ReportSubject), m_level(g_ReportLevel),
          m_count(g_ReportItemCount), m_frequency(g_ReportFrequency), m_compact(g_CompactReport)
    {
        std::copy(std::begin(g_ReportItems), std::end(g_ReportItems), m_items.begin());
    }
    ~KeptReportSelection()
    {
        g_ReportPath = m_path;
        g_ReportKind = m_kind;
        g_ReportSubject = m_subject;
        g_ReportLevel = m_level;
        g_ReportItemCount = m_count;
        g_ReportFrequency = m_frequency;
        g_CompactReport = m_compact;
        std::copy(m_items.begin(), m_items.end(), std::begin(g_ReportItems));
    }
    KeptReportSelection(const KeptReportSelection&) = delete;
    KeptReportSelection& operator=(const KeptReportSelection&) = delete;

private:
    std::string m_path;
    int m_kind;
    int m_subject;
    int m_level;
    int m_count;
    int m_frequency;
    int m_compact;
    std::array<int, kMaxReportItems> m_items{};
};

// One dump file: the standard report of every item the request names, every step of the run in
// the full form, whatever period and form the last report the user made had: a dump is the whole
// run, and a program that imports it finds the same layout each time.
bool WriteDumpReport(const TextReportRequest& request)
{
    KeptReportSelection kept;
    g_ReportPath = request.path;
    g_ReportKind = ReportStandard;
    g_ReportFrequency = ReportEveryStep;
    g_CompactReport = 0;
    g_ReportSubject = static_cast<int>(request.subject);
    g_ReportLevel = request.level;
    const int count = std::min(static_cast<int>(request.items.size()), kMaxReportItems);
    std::copy_n(request.items.begin(), count, std::begin(g_ReportItems));
    g_ReportItemCount = count;
    return CreateTextReport() != kReportNotCreated;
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
    return CreateTextReport() == kReportWritten;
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
    // The loader finds each item's rows under its dash row, which the compact form does not have.
    const std::string keptPath = g_ReportPath;
    const int keptCompact = g_CompactReport;
    g_ReportPath = PlotWorkFilePath();
    g_CompactReport = 0;
    const int result = CreateTextReport();
    g_CompactReport = keptCompact;
    g_ReportPath = keptPath;
    if (result != kReportWritten || !LoadGraphData())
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

}  // namespace

void UtilitiesCommand()
{
    const std::string folder = ConverterFolder();
    int production = ConversionNotRun;
    int prn = ConversionNotRun;
    {
        WaitCursor wait;
        production = ConvertProductionReport(folder);
        // The second converter adds its lines to the first one's.
        prn = ConvertPrnReport(folder, production == ConversionNotRun ? BadLines::Fresh : BadLines::Append);
    }
    if (production != ConversionNotRun && prn != ConversionNotRun)
        TellBadLines(folder, "\n(the production listing's first, then those of pro2.prn)");
    else if (production != ConversionNotRun || prn != ConversionNotRun)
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
    if (prn != ConversionNotRun)
        TellBadLines(folder, "");
}
