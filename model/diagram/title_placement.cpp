#include "model/diagram/title_placement.h"

#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_layout.h"
#include "model/store/data_store.h"
#include "model/store/node_type_data.h"
#include "model/store/project_tables.h"
#include "model/store/setting_values.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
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
// The fewest characters a shortened name shows ("NGL~"), and the shortest line of numbers a label
// writes (" 850.0 psi").
constexpr int kShortestShownName = 4;
constexpr int kShortestNumberLine = 10;
// Places tried: this many across and down the window.
constexpr int kColumnsTried = 24;
constexpr int kRowsTried = 40;

std::optional<PixelPoint> g_shownTitle;

bool Meets(const SceneBox& a, const SceneBox& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

SceneBox Grown(SceneBox box, int by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

// The most characters, up to `most`, that line `k` of label `self` written `shift` pixels left of
// its column can hold in `room`.
int LongestFit(const LabelRoom& room, int self, int k, int shift, int most)
{
    auto fits = [&](int chars) {
        return room.fitsWhole(self, static_cast<std::size_t>(k),
                              {std::string(static_cast<std::size_t>(chars), 'x'), shift});
    };
    if (most <= 0 || !fits(1))
        return 0;
    if (fits(most))
        return most;
    // A longer text never fits where a shorter one does not.
    int fitting = 1;
    int blocked = most;
    while (blocked - fitting > 1) {
        const int middle = fitting + (blocked - fitting) / 2;
        (fits(middle) ? fitting : blocked) = middle;
    }
    return fitting;
}

// What the box must not cover: every symbol, the room of every label and of every pipeline's
// details, as the layout has them.
std::vector<SceneBox> Obstacles(const DiagramLayout& layout, const SceneMetrics& metrics,
                                const std::vector<int>& nameChars)
{
    const DiagramGeometry& geometry = layout.geometry;
    const LabelRoom& room = layout.room;
    std::vector<SceneBox> boxes;
    boxes.reserve(geometry.symbols.size() + geometry.reservoirs.size() + static_cast<std::size_t>(room.count())
                  + layout.arrowMarks.size());
    // Crowded symbols are drawn smaller (symbol_crowding.h).
    const int half = std::max(1, static_cast<int>(std::lround(metrics.symbolHalf * geometry.symbolShare)));
    for (const std::vector<SceneSymbol>* symbols : {&geometry.symbols, &geometry.reservoirs})
        for (const SceneSymbol& symbol : *symbols)
            boxes.push_back({symbol.at.x - half, symbol.at.y - half, symbol.at.x + half, symbol.at.y + half});
    auto rightOf = [&](int left, int chars) {
        const int right = left + chars * metrics.charWidth;
        return metrics.rightEdge > 0 ? std::min(right, metrics.rightEdge) : right;
    };
    const bool named = (g_ShowWhatFlags & ShowNames) != 0;
    const int pitch = metrics.textHeight - kLabelLineTighten;
    for (int i = 0; i < room.count(); ++i) {
        const LabelItem& item = room.item(i);
        const int column = item.anchor.x + item.offset - item.moveLeft;
        const int top = item.anchor.y + item.offset + 1 - item.rise;
        const int name =
            named && static_cast<std::size_t>(i) < nameChars.size() ? nameChars[static_cast<std::size_t>(i)] : 0;
        // Each line as far as the room lets it run, up to what it may hold: the label shows no more
        // (label_room.h), whatever its numbers are.
        for (int k = 0; k < item.lines; ++k) {
            const bool nameLine = named && k == 0;
            const int reserve = nameLine ? name : kTitleClearNumberChars;
            const int shift = k == item.shiftedLine ? item.shiftLeft : 0;
            const int fits = LongestFit(room, i, k, shift, reserve);
            // A label stops at the first line that does not fit whole; only a name is shortened.
            if (fits < (nameLine ? std::min(reserve, kShortestShownName) : kShortestNumberLine))
                break;
            const int left = column - shift;
            const int y = top + k * pitch;
            boxes.push_back({left, y, rightOf(left, fits), y + metrics.textHeight});
            if (nameLine && fits < reserve)
                break;
        }
    }
    if ((g_ShowWhatFlags & ShowPipelineDetails) != 0) {
        const int detailPitch = metrics.textHeight - kPipelineDetailTighten;
        for (const ArrowMark& mark : layout.arrowMarks) {
            if (g_NodeBlocks[mark.level]->nodeType[mark.node] != NodePipeline)
                continue;
            const int left = static_cast<int>(mark.x) + metrics.labelOffset / 2;
            const int top = static_cast<int>(mark.y);
            boxes.push_back({left, top, rightOf(left, kTitleClearNumberChars),
                             top + (kPipelineDetailLines - 1) * detailPitch + metrics.textHeight});
        }
    }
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
    const int lines = std::clamp(h.titleLineCount, 0, kMaxTitleLines);
    // The lines as they are now: a measure kept from before an edit of them would be stale.
    int longest = 0;
    for (int i = 0; i < lines; ++i)
        longest = std::max(longest, static_cast<int>(FieldText(h.title[i]).size()));
    const int width = longest * metrics.charWidth + kTitlePadding + kTitleShadow;
    const int height = (metrics.textHeight + kLineGap) * lines + kTitleShadow;
    return {at.x - kTitleFrame, at.y - kTitleFrame, at.x - kTitleFrame + width, at.y - kTitleFrame + height};
}

PixelPoint PlaceTitleBox(const DiagramLayout& layout, const SceneMetrics& metrics, const std::vector<int>& nameChars)
{
    const PixelPoint stored = TitlePixel();
    const SceneBox& window = metrics.titleRoom;
    if (!layout.geometry.showTitle || !g_ProjectHeader || g_ProjectHeader->titleMovedByUser || window.empty())
        return stored;
    const std::vector<SceneBox> obstacles = Obstacles(layout, metrics, nameChars);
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
