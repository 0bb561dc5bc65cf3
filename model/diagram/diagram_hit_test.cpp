/*
 * Finds what lies under a client pixel of the diagram: an item, a link or the project description
 * box. Item search runs a cheap test in stored positions (NearWindow) first, then converts the
 * surviving candidates to pixels and measures their squared distance. Link search measures the
 * point against each well's segment and each node's segments in turn. The title box is hit-tested
 * at ShownTitlePixel using the size that MeasureTitleBlock caches in g_ProjectHeader;
 * HitTitleBlock measures it on demand while its longest line is still 0.
 */
#include "model/diagram/diagram_hit_test.h"

#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/title_placement.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>

namespace {

// Squared distances avoid a square root, and the test is strict. For example, dx 12 and dy 16 give
// 144 + 256 = 400, which is not below 20 × 20, so an item exactly 20 pixels away is not hit.
bool IsNear(PixelPoint item, PixelPoint point)
{
    const long dx = item.x - point.x;
    const long dy = item.y - point.y;
    return dx * dx + dy * dy < static_cast<long>(kItemHitDistance) * kItemHitDistance;
}

// A level below 1 means the source is a well; otherwise it is a node.
PixelPoint SourcePixel(int level, int index) { return level < 1 ? WellPixel(index) : NodePixel(level, index); }

// A quick first test in stored positions: only items whose position lies within the hit distance
// (and a few pixels for the truncation to whole pixels) of the point are measured in pixels.
class NearWindow {
public:
    // The zoom window's fractions times the stored ranges give the span shown, and kFilterPixels
    // is turned into stored units per axis. For example, a window of 0..0.5 over xRange 1000 spans
    // 500; over an area 800 pixels wide, m_dx = 24 × 500 / 800 = 15. The negated tests also leave
    // the filter off for NaN sizes.
    explicit NearWindow(PixelPoint point)
    {
        const DiagramExtents& e = g_DiagramExtents;
        const double spanX = (g_ZoomWindow.x1 - g_ZoomWindow.x0) * e.xRange;
        const double spanY = (g_ZoomWindow.y1 - g_ZoomWindow.y0) * e.yRange;
        if (!(e.areaWidth > 0.0f) || !(e.areaHeight > 0.0f) || !(spanX > 0.0) || !(spanY > 0.0))
            return;  // no drawing area: every item is measured
        m_filter = true;
        m_x = ScreenToWorldX(point.x);
        m_y = ScreenToWorldY(point.y);
        m_dx = static_cast<float>(kFilterPixels * spanX / e.areaWidth);
        m_dy = static_cast<float>(kFilterPixels * spanY / e.areaHeight);
    }

    // Because the comparisons are negated, a NaN position is also moved to kSmallestDrawn rather
    // than failing every test.
    bool mayHold(float x, float y) const
    {
        if (!m_filter)
            return true;
        // Positions below the smallest drawn one are drawn at it.
        if (!(x >= kSmallestDrawn))
            x = kSmallestDrawn;
        if (!(y >= kSmallestDrawn))
            y = kSmallestDrawn;
        return std::fabs(x - m_x) <= m_dx && std::fabs(y - m_y) <= m_dy;
    }

private:
    // 20 + 4 = 24 pixels.
    static constexpr double kFilterPixels = kItemHitDistance + 4;
    static constexpr float kSmallestDrawn = 0.00001f;
    bool m_filter = false;
    float m_x = 0.0f, m_y = 0.0f, m_dx = 0.0f, m_dy = 0.0f;
};

// The header's line count is clamped to 0..kMaxTitleLines, and a missing header counts as 0 lines.
int TitleLines() { return g_ProjectHeader ? std::clamp(g_ProjectHeader->titleLineCount, 0, kMaxTitleLines) : 0; }

}  // namespace

DiagramItem FindItemAtPoint(PixelPoint point)
{
    // The window is built once per search and reused for every item.
    const NearWindow near(point);
    const int levels = DrawnLevelCount();
    for (int level = 1; level <= levels; ++level) {
        const int count = DrawnNodeCount(level);
        // A level without blocks has a drawn count of 0, so b is never dereferenced when it is
        // null.
        const NodeBlock* b = g_NodeBlocks[level];
        for (int n = 0; n < count; ++n)
            if (near.mayHold(b->x[n], b->y[n]) && IsNear(NodePixel(level, n), point))
                return {ItemNode, level, n};
    }
    // Counts are clamped so that a negative or oversized stored count cannot index past the
    // blocks.
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w)
        if (near.mayHold(g_WellBlock->x[w], g_WellBlock->y[w]) && IsNear(WellPixel(w), point))
            return {ItemWell, 0, w};
    // Reservoirs are found only while they are drawn: a hidden one must not be dragged.
    if (g_ShowWhatFlags & ShowReservoirs) {
        const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
        for (int r = 0; r < reservoirs; ++r)
            if (near.mayHold(g_ReservoirBlock->x[r], g_ReservoirBlock->y[r]) && IsNear(ReservoirPixel(r), point))
                return {ItemReservoir, 0, r};
    }
    return {};
}

bool IsNearLink(int fromLevel, int fromIndex, int toLevel, int toIndex, PixelPoint point)
{
    // Only the target is checked before NodePixel is asked for it.
    if (!IsLinkTarget(toLevel, toIndex))
        return false;
    const PixelPoint from = SourcePixel(fromLevel, fromIndex);
    const PixelPoint to = NodePixel(toLevel, toIndex);
    return IsNearSegment(from.x, from.y, to.x, to.y, point);
}

// A branch of -1 marks a well's link or a node's downstream link; equipment links carry their
// branch index.
DiagramLink FindLinkAtPoint(PixelPoint point)
{
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w)
        if (IsNearLink(0, w, g_WellBlock->flowToLevel[w], g_WellBlock->flowToNode[w], point))
            return {ItemWell, 0, w, -1};
    const int levels = DrawnLevelCount();
    for (int level = 1; level <= levels; ++level) {
        const NodeBlock* b = g_NodeBlocks[level];
        const int count = DrawnNodeCount(level);
        for (int n = 0; n < count; ++n) {
            if (IsNearLink(level, n, b->flowToLevel[n], b->flowToNode[n], point))
                return {ItemNode, level, n, -1};
            DiagramLink found;
            // ForEachEquipmentLink cannot stop early, so once a link is found, later visits are
            // skipped and the first match in visiting order is kept.
            ForEachEquipmentLink(level, n, [&](int toLevel, int toNode, int branch) {
                if (!found.found() && IsNearLink(level, n, toLevel, toNode, point))
                    found = {ItemNode, level, n, branch};
            });
            if (found.found())
                return found;
        }
    }
    return {};
}

// The height allows charHeight + 2 pixels per line plus 2 pixels. For example, charHeight 14 with
// 3 lines gives 16 × 3 + 2 = 50.
void MeasureTitleBlock(int charHeight)
{
    if (!g_ProjectHeader)
        return;
    ProjectHeader& h = *g_ProjectHeader;
    const int lines = TitleLines();
    int longest = 0;
    for (int i = 0; i < lines; ++i)
        longest = std::max(longest, static_cast<int>(FieldText(h.title[i]).size()));
    h.longestTitle = longest;
    h.titleBoxHeight = (charHeight + 2) * lines + 2;
}

// The flag is toggled only when it disagrees with whether the project has title lines. For
// example, if the flag is set and there are 0 lines, it is cleared and the menu is unchecked.
void ShowProjectDescriptionByDefault()
{
    if (g_ProjectDescriptionChosen)
        return;
    const bool titled = TitleLines() > 0;
    if (((g_ShowWhatFlags & ShowProjectDescription) != 0) == titled)
        return;
    g_ShowWhatFlags ^= ShowProjectDescription;
    Ui().setMenuCheck(MenuShowProjectDescription, titled);
}

bool HitTitleBlock(PixelPoint point, int charWidth, int charHeight)
{
    // TitleLines is at least 1 only when g_ProjectHeader is non-null, so the dereferences below
    // are reached only with a header.
    if (!(g_ShowWhatFlags & ShowProjectDescription) || TitleLines() < 1)
        return false;
    // If every title line is empty, longestTitle stays 0: the box is measured again on each call
    // and its width of 0 is never hit.
    if (g_ProjectHeader->longestTitle == 0)
        MeasureTitleBlock(charHeight);
    const PixelPoint at = ShownTitlePixel();
    const ProjectHeader& h = *g_ProjectHeader;
    return point.x > at.x && point.y > at.y && point.x < at.x + h.longestTitle * charWidth
        && point.y < at.y + h.titleBoxHeight;
}
