#include "model/listings/text_windows_export.h"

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

namespace {

constexpr const char* kListingEnd = "\r\n\r\n\r\n\r\n";

void AppendNodeListing(std::string& text)
{
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!LevelListed(level))
            continue;
        if (g_RowsPerNode[level] == 0) {
            text += FoldedLevelText(level) + "\r\n";
            continue;
        }
        text += NodeExportHeading(level) + "\r\n";
        const int nodes = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int node = 0; node < nodes; ++node)
            text += NodeExportLine(NodeRow(level, node)) + "\r\n";
    }
    text += kListingEnd;
}

void AppendWellListing(std::string& text)
{
    text += WellExportHeading() + "\n";
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w)
        text += WellExportLine(WellRow(w)) + "\n";
    text += kListingEnd;
}

void AppendReservoirListing(std::string& text)
{
    text += ReservoirExportHeading() + "\n";
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r)
        text += ReservoirExportLine(ReservoirRow(r)) + "\n";
    text += kListingEnd;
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
