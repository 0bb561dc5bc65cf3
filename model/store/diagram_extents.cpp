#include "model/store/diagram_extents.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>

DiagramExtents g_DiagramExtents;

namespace {

constexpr int kListingRowHeight = 13;
constexpr float kTitleBoxAllowance = 0.3f;

// Calls `visit(x, y)` with references to the stored position of every node in use, every well in
// use and, when `withReservoirs`, every reservoir in use.
template <class Visit>
void ForEachPosition(bool withReservoirs, Visit visit)
{
    const int levels = std::min({g_LevelCount, g_LevelsAllocated, kMaxLevels});
    for (int level = 1; level <= levels; ++level) {
        NodeBlock* block = g_NodeBlocks[level];
        const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int n = 0; block && n < count; ++n)
            visit(block->x[n], block->y[n]);
    }
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; g_WellBlock && w < wells; ++w)
        visit(g_WellBlock->x[w], g_WellBlock->y[w]);
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; withReservoirs && g_ReservoirBlock && r < reservoirs; ++r)
        visit(g_ReservoirBlock->x[r], g_ReservoirBlock->y[r]);
}

bool HasTitle() { return g_ProjectHeader && g_ProjectHeader->titleLineCount > 0; }

}  // namespace

int ComputeNetworkExtents(int rescale, int backgroundPathLength)
{
    DiagramExtents& e = g_DiagramExtents;
    if (backgroundPathLength >= 1) {
        e.xMin = e.yMin = 0.0f;
        e.xMax = e.yMax = 1.0f;
        e.xRange = e.yRange = 1.0f;
        return 1;
    }

    float maxX = 0.0f, maxY = 0.0f, minX = 1.0f, minY = 1.0f;
    // A rescale moves the reservoirs too, so they count then even when they are not shown: left
    // out, they would land outside [0, 1] and be reset to the middle when the project is read.
    const bool withReservoirs = rescale || (g_ShowWhatFlags & ShowReservoirs) != 0;
    ForEachPosition(withReservoirs, [&](float x, float y) {
        // Comparisons with a NaN are false, so a position that is not a number widens nothing.
        if (x > maxX)
            maxX = x;
        if (x < minX)
            minX = x;
        if (y > maxY)
            maxY = y;
        if (y < minY)
            minY = y;
    });
    if (HasTitle()) {
        if (g_ProjectHeader->titleX > maxX)
            maxX = g_ProjectHeader->titleX + kTitleBoxAllowance;
        if (g_ProjectHeader->titleY > maxY)
            maxY = g_ProjectHeader->titleY + kTitleBoxAllowance;
    }

    // Negative positions are moved into the drawing, in the blocks themselves.
    if (minY < 0.0f) {
        const float shift = -minY;
        ForEachPosition(true, [&](float&, float& y) { y += shift; });
        maxY += shift;
        minY = 0.0f;
    }
    if (minX < 0.0f) {
        const float shift = -minX;
        ForEachPosition(true, [&](float& x, float&) { x += shift; });
        maxX += shift;
        minX = 0.0f;
    }

    e.xMin = minX;
    e.yMin = minY;
    e.xMax = maxX;
    e.yMax = maxY;
    e.xRange = maxX > minX ? maxX - minX : 1.0f;
    e.yRange = maxY > minY ? maxY - minY : 1.0f;
    if (!rescale)
        return (minX == 0.0f && maxX == 1.0f && minY == 0.0f && maxY == 1.0f) ? 0 : 1;

    // An axis is rescaled only when its items spread over it (an extent above 0) and do not
    // already span 0..1.
    if (maxY > minY && !(maxY <= 1.0f && e.yRange >= 1.0f)) {
        const float min = minY, range = e.yRange;
        ForEachPosition(true, [&](float&, float& y) { y = (y - min) / range; });
        if (HasTitle())
            g_ProjectHeader->titleY = (g_ProjectHeader->titleY - min) / range;
        e.yMin = 0.0f;
        e.yMax = 1.0f;
        e.yRange = 1.0f;
    }
    if (maxX > minX && !(maxX <= 1.0f && e.xRange >= 1.0f)) {
        const float min = minX, range = e.xRange;
        ForEachPosition(true, [&](float& x, float&) { x = (x - min) / range; });
        if (HasTitle())
            g_ProjectHeader->titleX = (g_ProjectHeader->titleX - min) / range;
        e.xMin = 0.0f;
        e.xMax = 1.0f;
        e.xRange = 1.0f;
    }
    return 0;
}

void ClampXYLocation(float* x, float* y)
{
    for (float* value : {x, y})
        if (value && !(*value >= 0.0f && *value <= 1.0f))
            *value = 0.5f;
}

int VisibleGridRows() { return std::max(0, Ui().listingClientHeight() / kListingRowHeight - 2); }
