#include "model/diagram/title_placement.h"

#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_hit_test.h"
#include "model/diagram/diagram_zoom.h"
#include "model/store/data_store.h"
#include "model/store/project_tables.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// What the drawn box adds to its lines: padding right of the longest, the frame's offset and the
// shadow (diagram_painter.cpp), and a gap kept clear around it.
constexpr int kTitlePadding = 20;
constexpr int kTitleFrame = 2;
constexpr int kTitleShadow = 2;
constexpr int kLineGap = 3;
constexpr int kClearance = 4;
// The title's distance from the window's edges where it is placed anew.
constexpr int kEdgeGap = 2;
// Places tried: this many across and down the window.
constexpr int kColumnsTried = 24;
constexpr int kRowsTried = 40;

std::optional<PixelPoint> g_shownTitle;

bool Meets(const SceneBox& a, const SceneBox& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

SceneBox Grown(SceneBox box, int by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

// What the box must not cover: every symbol and every label line.
std::vector<SceneBox> Obstacles(const DiagramScene& scene, const SceneMetrics& metrics)
{
    const DiagramGeometry& geometry = scene.geometry();
    std::vector<SceneBox> boxes;
    boxes.reserve(geometry.symbols.size() + geometry.reservoirs.size() + scene.texts.size());
    const int half = metrics.symbolHalf;
    for (const std::vector<SceneSymbol>* symbols : {&geometry.symbols, &geometry.reservoirs})
        for (const SceneSymbol& symbol : *symbols)
            boxes.push_back({symbol.at.x - half, symbol.at.y - half, symbol.at.x + half, symbol.at.y + half});
    for (const SceneText& text : scene.texts)
        boxes.push_back({text.at.x, text.at.y, text.at.x + static_cast<int>(text.text.size()) * metrics.charWidth,
                         text.at.y + metrics.textHeight});
    return boxes;
}

int CoveredCount(const SceneBox& box, const std::vector<SceneBox>& obstacles)
{
    const SceneBox clear = Grown(box, kClearance);
    return static_cast<int>(
        std::count_if(obstacles.begin(), obstacles.end(), [&](const SceneBox& o) { return Meets(clear, o); }));
}

}  // namespace

SceneBox TitleBoxAt(PixelPoint at, const SceneMetrics& metrics)
{
    if (!g_ProjectHeader)
        return {};
    const ProjectHeader& h = *g_ProjectHeader;
    if (h.longestTitle == 0)
        MeasureTitleBlock(metrics.textHeight);
    const int lines = std::clamp(h.titleLineCount, 0, kMaxTitleLines);
    const int width = h.longestTitle * metrics.charWidth + kTitlePadding + kTitleShadow;
    const int height = (metrics.textHeight + kLineGap) * lines + kTitleShadow;
    return {at.x - kTitleFrame, at.y - kTitleFrame, at.x - kTitleFrame + width, at.y - kTitleFrame + height};
}

PixelPoint PlaceTitleBox(const DiagramScene& scene, const SceneMetrics& metrics, SceneBox window)
{
    const DiagramGeometry& geometry = scene.geometry();
    const PixelPoint stored = geometry.titleAt;
    if (!geometry.showTitle || !g_ProjectHeader || g_ProjectHeader->titleMovedByUser || !(g_ZoomWindow == ZoomWindow{}))
        return stored;
    const std::vector<SceneBox> obstacles = Obstacles(scene, metrics);
    const SceneBox box = TitleBoxAt(stored, metrics);
    int fewest = CoveredCount(box, obstacles);
    if (fewest == 0)
        return stored;
    // The places tried, row by row from the top-left, keep the whole box in the window; the first
    // that covers nothing wins, else the first that covers fewest, the stored place first.
    const int boxWidth = box.right - box.left;
    const int boxHeight = box.bottom - box.top;
    const int lastX = window.right - boxWidth - kEdgeGap;
    const int lastY = window.bottom - boxHeight - kEdgeGap;
    PixelPoint best = stored;
    if (lastX < window.left + kEdgeGap || lastY < window.top + kEdgeGap)
        return stored;  // a window smaller than the box: nowhere better
    for (int row = 0; row <= kRowsTried; ++row)
        for (int column = 0; column <= kColumnsTried; ++column) {
            const int left = window.left + kEdgeGap + (lastX - window.left - kEdgeGap) * column / kColumnsTried;
            const int top = window.top + kEdgeGap + (lastY - window.top - kEdgeGap) * row / kRowsTried;
            const PixelPoint at{left + kTitleFrame, top + kTitleFrame};
            const int covered = CoveredCount(TitleBoxAt(at, metrics), obstacles);
            if (covered < fewest) {
                fewest = covered;
                best = at;
                if (covered == 0)
                    return best;
            }
        }
    return best;
}

PixelPoint ShownTitlePixel() { return g_shownTitle ? *g_shownTitle : TitlePixel(); }

void SetShownTitlePixel(std::optional<PixelPoint> at) { g_shownTitle = at; }
