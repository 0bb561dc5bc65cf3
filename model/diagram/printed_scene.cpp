#include "model/diagram/printed_scene.h"

#include "model/diagram/diagram_layout.h"
#include "model/store/diagram_extents.h"

#include <algorithm>

namespace {

// The area is narrowed by what runs over, and again when a label of an item left of the rightmost
// still does (it moves less than the rightmost): a few rounds settle it.
constexpr int kFitRounds = 4;
// Pixels kept between the farthest label and the page's edge.
constexpr int kPageEdgeGap = 2;
// The least drawing area: the items are never all drawn at one pixel.
constexpr float kLeastArea = 1.0f;

}  // namespace

SceneBox SceneTextExtent(const DiagramScene& scene, const SceneMetrics& metrics)
{
    SceneBox reach;
    bool any = false;
    for (const SceneText& text : scene.texts) {
        const int right = text.at.x + static_cast<int>(text.text.size()) * metrics.charWidth;
        const int bottom = text.at.y + metrics.textHeight;
        if (!any) {
            reach = {text.at.x, text.at.y, right, bottom};
            any = true;
            continue;
        }
        reach.left = std::min(reach.left, text.at.x);
        reach.top = std::min(reach.top, text.at.y);
        reach.right = std::max(reach.right, right);
        reach.bottom = std::max(reach.bottom, bottom);
    }
    return reach;
}

DiagramScene BuildPrintedScene(SceneMetrics metrics, int pageWidth, int pageHeight)
{
    // The labels are first written whole, with no edge to stop them, to see how far they reach.
    metrics.rightEdge = 0;
    DiagramExtents& area = g_DiagramExtents;
    for (int round = 0; round < kFitRounds; ++round) {
        const SceneBox reach = SceneTextExtent(BuildDiagramScene(metrics), metrics);
        if (reach.empty())
            break;
        const int overRight = reach.right + kPageEdgeGap - pageWidth;
        const int overBottom = reach.bottom + kPageEdgeGap - pageHeight;
        if (overRight <= 0 && overBottom <= 0)
            break;
        if (overRight > 0)
            area.areaWidth = std::max(kLeastArea, area.areaWidth - static_cast<float>(overRight));
        if (overBottom > 0)
            area.areaHeight = std::max(kLeastArea, area.areaHeight - static_cast<float>(overBottom));
    }
    // Whatever still reaches the edge on a page too small for it is cut short there, as on a screen;
    // the title box is kept on the page clear of the items as in a window.
    metrics.rightEdge = pageWidth;
    metrics.titleRoom = {0, 0, pageWidth - 1, pageHeight - 1};
    return BuildDiagramScene(metrics);
}
