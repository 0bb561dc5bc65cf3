#include "model/diagram/symbol_crowding.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace {

long long CellKey(int column, int row)
{
    return (static_cast<long long>(column) << 32) | static_cast<std::uint32_t>(row);
}

int CellOf(int pixel, int width) { return pixel >= 0 ? pixel / width : -((-pixel + width - 1) / width); }

}  // namespace

double CrowdedSymbolShare(const std::vector<SceneSymbol>& symbols, int symbolHalf)
{
    const int width = 2 * symbolHalf;
    if (symbols.size() < 2 || width <= 0)
        return 1.0;
    // Each symbol's nearest neighbour within a symbol's width (farther ones leave it room anyway),
    // found among the grid cells of that width around it.
    std::unordered_map<long long, std::vector<int>> cells;
    cells.reserve(symbols.size());
    for (std::size_t i = 0; i < symbols.size(); ++i)
        cells[CellKey(CellOf(symbols[i].at.x, width), CellOf(symbols[i].at.y, width))].push_back(static_cast<int>(i));
    std::vector<int> nearest;
    nearest.reserve(symbols.size());
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const PixelPoint at = symbols[i].at;
        const int column = CellOf(at.x, width);
        const int row = CellOf(at.y, width);
        int best = width;
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const auto cell = cells.find(CellKey(column + dc, row + dr));
                if (cell == cells.end())
                    continue;
                for (const int j : cell->second) {
                    if (j == static_cast<int>(i))
                        continue;
                    const PixelPoint other = symbols[static_cast<std::size_t>(j)].at;
                    // Symbols are square: the wider of the two gaps says whether they overlap.
                    best = std::min(best, std::max(std::abs(other.x - at.x), std::abs(other.y - at.y)));
                }
            }
        nearest.push_back(best);
    }
    // The usual spacing: a few items placed together (a well on its node) do not shrink them all.
    auto middle = nearest.begin() + static_cast<std::ptrdiff_t>(nearest.size() / 2);
    std::nth_element(nearest.begin(), middle, nearest.end());
    return std::clamp(static_cast<double>(*middle) / width, kLeastSymbolShare, 1.0);
}
