#include "reports/text/text_report.h"

#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/text/item_names.h"
#include "reports/text/report_kinds.h"
#include "reports/text/report_walks.h"

#include <cstdio>

namespace {

constexpr std::string_view kProgressText = "Creating Text Report";
constexpr std::string_view kProgressCaption = "Korvane Reports";
constexpr std::string_view kErrorCaption = "Report Error";

// The request with every item bounded by the count of its subject: an index outside it is taken
// as the first item.
ReportRequest Bounded(const ReportRequest& request, const ReportKindRow& kind)
{
    ReportRequest bounded = request;
    const int count = ReportEntityCount(ItemSubjectOf(kind, request), request.level);
    for (int& item : bounded.items)
        if (item < 0 || item >= count)
            item = 0;
    return bounded;
}

// The log of a subject's report; nothing for a subject the generator does not know.
std::optional<RunLog> SubjectLog(int subject)
{
    switch (subject) {
    case ReportWells: return RunLog::Well;
    case ReportNodes: return RunLog::Node;
    case ReportReservoirs: return RunLog::Reservoir;
    default: return std::nullopt;
    }
}

// The report itself; false when the user aborted it. `logDamage` receives what kept the log from
// giving every step written.
bool WriteReport(std::FILE* file, const ReportRequest& request, bool& writeFailed, std::string& logDamage)
{
    const ReportKindRow* kind = FindReportKind(request.kind);
    const std::optional<RunLog> which = !kind ? std::nullopt : kind->log ? kind->log : SubjectLog(request.subject);
    if (!which)
        return true;  // a kind or subject the generator does not know: the file stays empty
    const int level = *which == RunLog::Node ? request.level : 0;
    ReportWriter out(file);
    // A node level the run does not use has logged nothing: the report holds its headings alone.
    const bool levelInUse = *which != RunLog::Node || (level >= 1 && level <= g_LevelCount);
    RunLogRows log;
    if (levelInUse && !log.open(*which, level)) {
        out.flush();
        logDamage = log.damage();
        return true;  // the log cannot be read: reported by open
    }
    logDamage = log.damage();
    ScopedProgress progress(kProgressText, kProgressCaption);
    const bool done = kind->write(out, log, Bounded(request, *kind));
    writeFailed = !out.flush();
    return done;
}

}  // namespace

int CreateTextReport(const ReportRequest& request, const std::string& path, std::string* logDamage)
{
    if (logDamage)
        logDamage->clear();
    // A new file in place of the old one: truncating an old report makes the file system write
    // out whatever of it is still pending first, which costs more than the report itself.
    std::remove(path.c_str());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        ShowMessageBox("Problem creating temporary file.\n", kErrorCaption, BoxOk | BoxIconInformation);
        return kReportNotCreated;
    }
    ScopedWaitCursor wait;
    bool writeFailed = false;
    std::string damage;
    const bool done = WriteReport(file, request, writeFailed, damage);
    if (logDamage)
        *logDamage = damage;
    if (std::fclose(file) != 0 || writeFailed) {
        ShowMessageBox(FormatText("Problem writing the report file %s.\n", path.c_str()), kErrorCaption,
                       BoxOk | BoxIconInformation);
        return kReportIncomplete;
    }
    return done ? kReportWritten : kReportAborted;
}
