#include "app/frame/standard_layout.h"

#include <algorithm>

namespace {

constexpr int kRowPixels = 12;
constexpr int kWellsExtra = 61;
constexpr int kMostWellRows = 20;
constexpr int kMostListedRows = 20;
constexpr int kWellsTallest = 301;
constexpr int kNodesExtra = 60;
constexpr int kReservoirsExtra = 50;
constexpr int kReservoirsWidth = 800;
constexpr int kLastListedLevel = 5;

// A window as high as its rows, up to 20 of them: a large project's listings would otherwise
// reach thousands of pixels below the MDI area, and push the windows under them out of reach.
int ListingHeight(int rows, int extra) { return kRowPixels * std::clamp(rows, 0, kMostListedRows) + extra; }

WindowPlacement Rect(int left, int top, int width, int height) { return {left, top, left + width, top + height, 0}; }

}  // namespace

StandardLayoutPlacements ComputeStandardLayout(int wellCount, const int (&nodeCounts)[kLevelSlots], int reservoirCount,
                                               int clientWidth)
{
    const int width = std::min(StandardLayoutMaxWidth, clientWidth);
    const int wells = std::max(0, wellCount);
    const int wellsHeight = wells > kMostWellRows ? kWellsTallest : kRowPixels * wells + kWellsExtra;

    // Level 1's nodes, then each further level's nodes below a heading row.
    int rows = std::max(0, nodeCounts[1]);
    for (int level = 2; level <= kLastListedLevel && level < kLevelSlots; ++level)
        if (nodeCounts[level] > 0)
            rows += nodeCounts[level] + 1;

    StandardLayoutPlacements layout;
    layout.wells = Rect(1, 1, width, wellsHeight);
    layout.nodes = Rect(1, layout.wells.bottom + StandardLayoutGap, width, ListingHeight(rows, kNodesExtra));
    layout.reservoirs = Rect(1, layout.nodes.bottom + StandardLayoutGap, kReservoirsWidth,
                             ListingHeight(reservoirCount, kReservoirsExtra));
    return layout;
}
