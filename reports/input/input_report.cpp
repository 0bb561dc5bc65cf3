#include "reports/input/input_report.h"

#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/input/input_report_text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kRule = ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>\r\n";
constexpr std::string_view kStars = "***********************************************************************\r\n";
static_assert(kRule.size() == 71 + 2 && kStars.size() == 71 + 2);

}  // namespace

void WriteInputReportHeader(std::string& out, std::string_view path)
{
    out += '\f';
    out += kRule;
    out += "    Korvane data Summary\r\n";
    out += "    Input File:";
    out += path;
    out += "\r\n";
    out += kRule;
}

void WriteInputReportFooter(std::string& out, std::string_view path)
{
    out += kStars;
    out += "            End of Korvane Input Report for ";
    out += path;
    out += "               \r\n";
    out += kStars;
}

void WriteRunSection(InputReportText& out)
{
    out.value("                 The Starting Date For The Run:..  ", "%-s\r\n", g_StartDate);
    if (g_AutoDevelop != 1)
        return;
    const DemandSchedule& demand = g_DemandCurve;
    out.value("                 Maximum Number of Wells:...  ", "%d                              \r\n",
              demand.maxWells);
    out.add("\r\n                               DEMAND TABLE:\r\n");
    out.add("                       Elapsed Time     Gas Demand                                \r\n");
    out.add("                         (Years)         (MMSCFPD)\r\n");
    // Every row, the last one included.
    for (int row = 0; row < std::clamp(demand.rowCount, 0, kDemandRows); ++row) {
        out.value("                    ", "%10.1f", static_cast<double>(demand.years[row]));
        out.value("         ", "%10.3f   \r\n", static_cast<double>(demand.rate[row]));
    }
}

long WriteInputReport()
{
    std::FILE* file = std::fopen(g_ReportPath.c_str(), "wb");
    if (!file) {
        ShowMessageBox("Problem opening Specified Dataset\r\nPlease select another", "SaveData Error",
                       BoxOk | BoxIconInformation);
        return 0;
    }
    ScopedWaitCursor wait;
    InputReportText out(g_ProjectPath);
    out.pageHeader();
    WriteRunSection(out);
    WriteWellSection(out);
    WriteReservoirSection(out);
    WriteNodeSection(out);
    std::string text = out.text();
    WriteInputReportFooter(text, g_ProjectPath);

    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) {
        ShowMessageBox(FormatText("Problem writing the report file %s.\n", g_ReportPath.c_str()), "SaveData Error",
                       BoxOk | BoxIconInformation);
        return 0;
    }
    return static_cast<long>(text.size());
}
