#include "reports/text/report_selection.h"

#include <algorithm>

int g_ReportKind = ReportStandard;
int g_ReportSubject = ReportWells;
int g_ReportFrequency = ReportEveryStep;
int g_ReportLevel = 1;
int g_ReportItemCount = 0;
int g_ReportItems[kMaxReportItems] = {};
int g_CompactReport = 0;

ReportRequest SelectedReportRequest()
{
    ReportRequest request;
    request.kind = g_ReportKind;
    request.subject = g_ReportSubject;
    request.frequency = g_ReportFrequency;
    request.level = g_ReportLevel;
    request.items.assign(g_ReportItems, g_ReportItems + std::clamp(g_ReportItemCount, 0, kMaxReportItems));
    request.compact = g_CompactReport == 1;
    return request;
}
