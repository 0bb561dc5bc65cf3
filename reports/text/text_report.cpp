#include "reports/text/text_report.h"

#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/text/report_selection.h"
#include "reports/text/report_walks.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kProgressText = "Creating Text Report";
constexpr std::string_view kProgressCaption = "Korvane Reports";
constexpr std::string_view kErrorCaption = "Report Error";

// The selection as it stands, with every item number bounded by the count of its subject: an
// index outside it is taken as the first item.
ReportRequest SelectionNow()
{
    ReportRequest request;
    request.kind = g_ReportKind;
    request.subject = g_ReportSubject;
    request.frequency = g_ReportFrequency;
    request.level = g_ReportLevel;
    request.compact = g_CompactReport == 1;
    int count = g_WellCount;
    if (request.kind == ReportStandard && request.subject == ReportNodes)
        count = request.level >= 1 && request.level <= g_LevelCount ? g_NodeCounts[request.level] : 0;
    else if (request.kind == ReportStandard && request.subject == ReportReservoirs)
        count = g_ReservoirCount;
    const int items = std::clamp(g_ReportItemCount, 0, kMaxReportItems);
    for (int i = 0; i < items; ++i)
        request.items.push_back(g_ReportItems[i] >= 0 && g_ReportItems[i] < count ? g_ReportItems[i] + 1 : 1);
    return request;
}

// The log the report reads and its level; false for a kind or subject that has none.
bool LogFor(const ReportRequest& request, RunLog& log, int& level)
{
    level = 0;
    switch (request.kind) {
    case ReportStandard:
        if (request.subject == ReportWells)
            log = RunLog::Well;
        else if (request.subject == ReportReservoirs)
            log = RunLog::Reservoir;
        else if (request.subject == ReportNodes)
            log = RunLog::Node, level = request.level;
        else
            return false;
        return true;
    case ReportNglReserve: log = RunLog::Well; return true;
    case ReportLevelBalance: log = RunLog::Balance; return true;
    default: return false;
    }
}

// The report itself; false when the user aborted it.
bool WriteReport(std::FILE* file, const ReportRequest& request, bool& writeFailed)
{
    RunLog which{};
    int level = 0;
    if (!LogFor(request, which, level))
        return true;  // a kind or subject the generator does not know: the file stays empty
    ReportWriter out(file);
    bool done = true;
    // A node level the run does not use has logged nothing: the report holds its headings alone.
    const bool levelInUse = which != RunLog::Node || (level >= 1 && level <= g_LevelCount);
    RunLogRows log;
    if (levelInUse && !log.open(which, level)) {
        out.flush();
        return true;  // the log cannot be read: reported by open
    }
    ScopedProgress progress(kProgressText, kProgressCaption);
    switch (request.kind) {
    case ReportStandard: done = WriteStandardReport(out, log, request); break;
    case ReportNglReserve: done = WriteReserveReport(out, log, request); break;
    case ReportLevelBalance: WriteBalanceReport(out, log, request); break;
    default: break;
    }
    writeFailed = !out.flush();
    return done;
}

}  // namespace

int CreateTextReport()
{
    const ReportRequest request = SelectionNow();
    // A new file in place of the old one: truncating an old report makes the file system write
    // out whatever of it is still pending first, which costs more than the report itself.
    std::remove(g_ReportPath.c_str());
    std::FILE* file = std::fopen(g_ReportPath.c_str(), "wb");
    if (!file) {
        ShowMessageBox("Problem creating temporary file.\n", kErrorCaption, BoxOk | BoxIconInformation);
        return kReportNotCreated;
    }
    ScopedWaitCursor wait;
    bool writeFailed = false;
    const bool done = WriteReport(file, request, writeFailed);
    if (std::fclose(file) != 0 || writeFailed)
        ShowMessageBox(FormatText("Problem writing the report file %s.\n", g_ReportPath.c_str()), kErrorCaption,
                       BoxOk | BoxIconInformation);
    return done ? kReportWritten : kReportAborted;
}
