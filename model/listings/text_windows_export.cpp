#include "model/listings/text_windows_export.h"

#include "model/listings/export_table.h"
#include "model/listings/node_grid.h"
#include "model/listings/node_listing.h"
#include "model/listings/reservoir_listing.h"
#include "model/listings/well_listing.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// One line end throughout the file, as the project files have it.
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kListingEnd = "\r\n\r\n\r\n\r\n";

// Left-aligned: the chart mark, the names and texts; right-aligned: the numbers.
ExportTable TableOf(std::size_t columns, const std::vector<std::size_t>& leftColumns)
{
    ExportTable table;
    table.rightAligned.assign(columns, true);
    for (std::size_t c : leftColumns)
        if (c < columns)
            table.rightAligned[c] = false;
    return table;
}

// Every level's heading and rows, a level folded in the window included: the file holds the data,
// not the window's view of it. One table for all levels, so that their columns line up.
void AppendNodeListing(std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!LevelListed(level))
            continue;
        lines.push_back(NodeExportTitles(level));
        const int nodes = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int node = 0; node < nodes; ++node)
            lines.push_back(NodeExportCells(NodeRow(level, node)));
    }
    // Chart, Level, Name, Link To.
    ExportTable table = TableOf(lines.empty() ? 0 : lines.front().size(), {0, 1, 3, 4});
    table.lines = std::move(lines);
    text += ExportTableText(table, kLineEnd) + kListingEnd;
}

void AppendWellListing(std::string& text)
{
    const std::vector<std::string> titles = WellExportTitles();
    // Chart, Name, Link To, and the two texts at the end: the reservoirs and the note.
    ExportTable table = TableOf(titles.size(), {0, 2, 3, titles.size() - 2, titles.size() - 1});
    table.lines.push_back(titles);
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w)
        table.lines.push_back(WellExportCells(WellRow(w)));
    text += ExportTableText(table, kLineEnd) + kListingEnd;
}

void AppendReservoirListing(std::string& text)
{
    const std::vector<std::string> titles = ReservoirExportTitles();
    // Chart, Name and the wells' names.
    ExportTable table = TableOf(titles.size(), {0, 2, titles.size() - 1});
    table.lines.push_back(titles);
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r)
        table.lines.push_back(ReservoirExportCells(ReservoirRow(r)));
    text += ExportTableText(table, kLineEnd) + kListingEnd;
}

}  // namespace

std::string TextWindowsExport()
{
    std::string text;
    if (!g_WellBlock || !g_ReservoirBlock)
        return text;
    AppendNodeListing(text);
    AppendWellListing(text);
    AppendReservoirListing(text);
    return text;
}

bool WriteTextWindowsFile(const std::string& path)
{
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!file) {
        ShowMessageBox("Problem opening Specified Dataset\nPlease select another", "Report Error",
                       BoxOk | BoxIconInformation);
        return false;
    }
    const std::string text = TextWindowsExport();
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}
