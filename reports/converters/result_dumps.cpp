#include "reports/converters/result_dumps.h"

#include "model/store/capacities.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

namespace {

constexpr const char* kWellsFailure = "Error opening wells file, is it still open in Excel?";
constexpr const char* kNodesFailure = "Error opening nodes file, is it still open in Excel?";
constexpr const char* kReservoirsFailure = "Error opening reservoir file, is it still open in Excel?";
constexpr const char* kFromDamagedLog =
    "Your detailed results have not been sent: a run log they come from is damaged.";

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

// Appends the whole of `from` to `to`. An empty `from` appends nothing and is no failure (a
// stream copy of an empty buffer marks the target failed, which once stopped the dump there).
bool AppendFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::app);
    if (!in || !out)
        return false;
    std::array<char, 64 * 1024> chunk{};
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        if (!out.write(chunk.data(), in.gcount()))
            return false;
    }
    return !in.bad() && static_cast<bool>(out.flush());
}

// Why `path` cannot be written, or empty when it can: the dump says which file and why, not only
// that it "is still open".
std::string WhyNotWritable(const std::string& path)
{
    std::FILE* probe = std::fopen(path.c_str(), "ab");
    if (probe) {
        std::fclose(probe);
        return {};
    }
    return std::strerror(errno);
}

bool Fail(const char* text, const std::string& path, const std::string& why)
{
    std::string message = text;
    if (!path.empty())
        message += "\n\n" + path + (why.empty() ? std::string() : ": " + why);
    ShowMessageBox(message, "", BoxOk);
    return false;
}

// One dump file through the report writer, after checking that it can be written at all. A file
// written from a run log that lacks steps holds part of the run: the dump is not sent, and says so
// where it would have said it was.
bool WriteOne(const TextReportWriter& write, const TextReportRequest& request, const char* failure)
{
    const std::string why = WhyNotWritable(request.path);
    if (!why.empty())
        return Fail(failure, request.path, why);
    const DumpFileWritten written = write(request);
    if (!written.written)
        return Fail(failure, request.path, "the report could not be written");
    if (!written.logDamage.empty())
        return Fail(kFromDamagedLog, request.path, "it holds part of the run: " + written.logDamage);
    return true;
}

}  // namespace

void SetTextReportWriter(TextReportWriter writer) { Writer() = std::move(writer); }

bool TextReportWriterInstalled() { return static_cast<bool>(Writer()); }

bool DumpResults(const std::string& folder)
{
    const TextReportWriter& write = Writer();
    if (!write)
        return false;

    // The files of an earlier dump go first, so that a dump that stops half way never leaves one
    // of them beside the new ones looking current.
    const std::string wells = folder + WellsDumpName;
    const std::string nodes = folder + NodesDumpName;
    const std::string reservoirs = folder + ReservoirsDumpName;
    for (const std::string& path : {wells, nodes, reservoirs}) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    if (!WriteOne(write, {wells, DumpSubject::Wells, 0, AllItems(g_WellCount), true}, kWellsFailure))
        return false;

    // Every level that holds nodes, an empty one between them passed over: the first written makes
    // nodes.txt, each later one is written apart and appended to it.
    bool nodesStarted = false;
    for (int level = 1; level <= std::min(g_LevelCount, kMaxLevels); ++level) {
        if (g_NodeCounts[level] <= 0)
            continue;
        TextReportRequest request{nodes, DumpSubject::Nodes, level, AllItems(g_NodeCounts[level]), true};
        if (!nodesStarted) {
            if (!WriteOne(write, request, kNodesFailure))
                return false;
            nodesStarted = true;
            continue;
        }
        request.path = folder + "nodes" + std::to_string(level - 1) + ".txt";
        const bool written = WriteOne(write, request, kNodesFailure);
        const bool appended = written && AppendFile(request.path, nodes);
        std::error_code ignored;
        std::filesystem::remove(request.path, ignored);
        if (!written)
            return false;
        if (!appended)
            return Fail(kNodesFailure, nodes, "level " + std::to_string(level) + " could not be added to it");
    }

    if (!WriteOne(write, {reservoirs, DumpSubject::Reservoirs, 0, AllItems(g_ReservoirCount), true},
                  kReservoirsFailure))
        return false;

    ShowMessageBox(FormatText("Your detailed results have been sent to \nwells.txt, nodes.txt, reservoirs.txt, and "
                              "(maybe)C1throughC10.txt\nin your %s directory.\n\nThe data is best viewed by excel as "
                              "a tab delimited import,\nor through the linked tables in the Korvanehistory.mdb file",
                              folder.c_str()),
                   "Korvane Information", BoxOk | BoxIconInformation);
    return true;
}
