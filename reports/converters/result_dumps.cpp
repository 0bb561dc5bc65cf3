#include "reports/converters/result_dumps.h"

#include "model/store/capacities.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

namespace {

TextReportWriter& Writer()
{
    static TextReportWriter writer;
    return writer;
}

std::vector<int> AllItems(int count)
{
    std::vector<int> items(static_cast<std::size_t>(std::max(0, count)));
    std::iota(items.begin(), items.end(), 0);
    return items;
}

bool AppendFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::app);
    if (!in || !out)
        return false;
    out << in.rdbuf();
    return static_cast<bool>(out.flush());
}

bool Fail(const char* text)
{
    ShowMessageBox(text, "", BoxOk);
    return false;
}

}  // namespace

void SetTextReportWriter(TextReportWriter writer) { Writer() = std::move(writer); }

bool TextReportWriterInstalled() { return static_cast<bool>(Writer()); }

bool DumpResults(const std::string& folder)
{
    const TextReportWriter& write = Writer();
    if (!write)
        return false;

    if (!write({folder + WellsDumpName, DumpSubject::Wells, 0, AllItems(g_WellCount), true}))
        return Fail("Error opening wells file, is it still open in Excel?");

    const std::string nodes = folder + NodesDumpName;
    for (int level = 1; level <= kMaxLevels && g_NodeCounts[level] > 0; ++level) {
        TextReportRequest request{nodes, DumpSubject::Nodes, level, AllItems(g_NodeCounts[level]), true};
        if (level == 1) {
            if (!write(request))
                return Fail("Error opening nodes file, is it still open in Excel?");
            continue;
        }
        request.path = folder + "nodes" + std::to_string(level - 1) + ".txt";
        const bool written = write(request) && AppendFile(request.path, nodes);
        std::error_code ignored;
        std::filesystem::remove(request.path, ignored);
        if (!written)
            return Fail("Error opening nodes file, is it still open in Excel?");
    }

    if (!write({folder + ReservoirsDumpName, DumpSubject::Reservoirs, 0, AllItems(g_ReservoirCount), true}))
        return Fail("Error opening reservoir file, is it still open in Excel?");

    ShowMessageBox(FormatText("Your detailed results have been sent to \nwells.txt, nodes.txt, reservoirs.txt, and "
                              "(maybe)C1throughC10.txt\nin your %s directory.\n\nThe data is best viewed by excel as "
                              "a tab delimited import,\nor through the linked tables in the Korvanehistory.mdb file",
                              folder.c_str()),
                   "Korvane Information", BoxOk | BoxIconInformation);
    return true;
}
