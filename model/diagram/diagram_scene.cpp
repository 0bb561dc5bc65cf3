/*
 * Turns a shared layout into a scene by formatting each item's label lines from the display flags
 * and the present rates and pressures, fitting them to a label room, and appending them as texts.
 * Labels are added in the room's order: reservoirs, then nodes from the highest level down, then
 * wells. BuildDiagramScene prepares the extents, lays out, writes the arrowhead pixels into the
 * node blocks, then labels, and that order is needed because the pipeline details read those
 * pixels. The title box's place is cached in the layout and is worked out again only when the
 * labels' name lengths change.
 */
#include "model/diagram/diagram_scene.h"

#include "model/diagram/diagram_layout.h"
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/label_room.h"
#include "model/diagram/title_placement.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/setting_values.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A well whose outlet pressure and flowing tubing pressure differ by more than the solve tolerance
// plus this shows both.
constexpr float kPressureShownAlike = 0.1f;

bool Shows(int bit) { return (g_ShowWhatFlags & bit) != 0; }

// Strips spaces from both ends only, so "  12 " gives "12"; an empty or all-space text gives an
// empty string.
std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The pressure a node shows: the node's pressure of the last solve when it flows on to a level,
// else the outlet pressure set for it.
float ShownNodePressure(const NodeBlock& b, int node)
{
    // The stored sign is dropped, so a negative pressure shows as positive.
    return std::fabs(b.flowToLevel[node] > 0 ? b.inletPressure[node] : b.initPrsOut[node]);
}

std::string ReservoirName(int reservoir)
{
    // A reservoir not in use gets an empty name, which still takes its place in the label order.
    return IsReservoirInUse(reservoir) ? std::string(FieldText(g_ReservoirBlock->name[reservoir])) : std::string();
}

// Whether a label anchored at `at` may reach the label box. Labels run right and down from their
// anchor (a two-pressure line starts a little left of it), or from a place `place` moves them to:
// above and left of it, or, for a node above the window's top whose label is kept on the drawing,
// down to its first pixel (a negative rise); no label is wider than this many characters or taller
// than this many lines.
constexpr int kLabelReachCharacters = 64;
constexpr int kLabelReachLines = 8;

bool LabelMayShow(const SceneMetrics& m, PixelPoint at, const LabelItem& place = {})
{
    const SceneBox& box = m.labelBox;
    if (box.empty())
        return true;
    // The place's rise is applied before the vertical test, so a label that its place moves is
    // tested where it will be written. For example, with a box left of 100 and a charWidth of 8,
    // an anchor at x = -412 still passes, since 100 - 64 × 8 = -412.
    const int moved = at.y - place.rise;
    return at.x >= box.left - kLabelReachCharacters * m.charWidth
        && at.x <= box.right + kTwoPressureShift + place.moveLeft && moved >= box.top - kLabelReachLines * m.textHeight
        && moved <= box.bottom;
}

void AddLines(DiagramScene& scene, PixelPoint at, int offset, int pitch, const std::vector<LabelLine>& lines,
              const LabelItem& place = {})
{
    // Every call takes a new label number from labelCount, even with no lines, so the texts'
    // numbers follow the call order. At (200,100) with an offset of 12 and a pitch of 12, the
    // lines start at y 113, 125 and so on.
    int y = at.y + 1 + offset - place.rise;
    const int label = scene.labelCount++;
    for (const LabelLine& line : lines) {
        scene.texts.push_back({{at.x + offset - place.moveLeft - line.shiftLeft, y}, line.text, label});
        y += pitch;
    }
}

// Gives 1 or 0 so that line counts can be summed without formatting anything.
int Flag(int bit) { return Shows(bit) ? 1 : 0; }

// The lines an item's label shows. When not even its name fits whole nothing after the name can
// show, and the numbers after it are not formatted.
template <typename Lines>
std::vector<LabelLine> FittedLabel(const LabelRoom& room, int self, std::string_view name, Lines lines)
{
    if (Shows(ShowNames)) {
        std::vector<LabelLine> first{{std::string(name)}};
        if (!room.fitsWhole(self, 0, first[0]))
            return room.fit(self, first);
    }
    return room.fit(self, lines());
}

void AddReservoirLabels(DiagramScene& scene, const SceneMetrics& m, const DiagramLayout& layout, const LabelRoom& room)
{
    // The count is clamped to 0..kMaxReservoirs, and the reservoirs' anchors come first, so r is
    // also the anchor's index.
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r) {
        const PixelPoint at = layout.anchors[static_cast<std::size_t>(r)];
        if (LabelMayShow(m, at))
            AddLines(scene, at, m.labelOffset, m.textHeight - kLabelLineTighten, room.fit(r, {{ReservoirName(r)}}));
    }
}

void AddPipelineDetails(DiagramScene& scene, int level, int node, PixelPoint at, const SceneMetrics& m)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const NodeTypeData* record = b.record[node];
    // Details show only for a pipeline node that has a pipeline record and flows on to a level.
    if (b.nodeType[node] != NodePipeline || !record || b.recordKind[node] != NodePipeline || b.flowToLevel[node] <= 0)
        return;
    const PipelineData& pipe = record->pipeline;
    // Written as a negated test, this also rejects a NaN length and keeps the division below away
    // from zero.
    if (!(pipe.length > 0.0f))
        return;
    // A positive diagramX marks an arrowhead from MarkArrowPositions, which writes 0 where there
    // is none; without one, the details start at the label's anchor.
    if (b.diagramX[node] > 0.0f)
        at = {static_cast<int>(b.diagramX[node]), static_cast<int>(b.diagramY[node])};
    if (!LabelMayShow(m, at))
        return;
    const int x = at.x + m.labelOffset / 2;
    const int pitch = m.textHeight - kPipelineDetailTighten;
    scene.texts.push_back({{x, at.y}, FormatText("%7.1f\"", static_cast<double>(pipe.insideDiameter))});
    scene.texts.push_back({{x, at.y + pitch}, Trimmed(FormatText("%-8.0f", static_cast<double>(pipe.length))) + "'"});
    // The gradient is the pressure drop over the length. For example, an inlet of 500, an outlet
    // of 450 and a length of 10000 give "  0.005 psi/ft". A length of 10000 is written
    // left-aligned by "%-8.0f", then trimmed, giving "10000'".
    const double gradient = (b.inletPressure[node] - b.initPrsOut[node]) / static_cast<double>(pipe.length);
    scene.texts.push_back({{x, at.y + 2 * pitch}, FormatText("%7.3f psi/ft", gradient)});
}

void AddNodeLabels(DiagramScene& scene, const SceneMetrics& m, const DiagramLayout& layout, const LabelRoom& room)
{
    const int levels = DrawnLevelCount();
    const int pitch = m.textHeight - kLabelLineTighten;
    // The levels are walked from the highest down so that firstNode[level] + n matches the room's
    // numbering.
    for (int level = levels; level >= 1; --level) {
        const int count = DrawnNodeCount(level);
        if (count == 0)
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < count; ++n) {
            const int type = b.nodeType[n];
            // Unnamed transfers get neither a label nor pipeline details, but they still count in
            // n, so the later nodes keep their slots.
            if (IsTransferUnnamed(type))
                continue;
            const int self = layout.firstNode[level] + n;
            const PixelPoint at = layout.anchors[static_cast<std::size_t>(self)];
            if (LabelMayShow(m, at, room.item(self))) {
                AddLines(scene, at, NodeLabelOffset(type, m), pitch,
                         FittedLabel(room, self, FieldText(b.name[n]), [&] { return NodeLabelLines(level, n); }),
                         room.item(self));
            }
            // The pipeline details are tested for reach on their own, so they may show even when
            // the node's label does not.
            if (Shows(ShowPipelineDetails))
                AddPipelineDetails(scene, level, n, at, m);
        }
    }
}

void AddWellLabels(DiagramScene& scene, const SceneMetrics& m, const DiagramLayout& layout, const LabelRoom& room)
{
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    const int pitch = m.textHeight - kLabelLineTighten;
    for (int i = 0; i < wells; ++i) {
        const int self = layout.firstWell + i;
        const PixelPoint at = layout.anchors[static_cast<std::size_t>(self)];
        if (LabelMayShow(m, at)) {
            AddLines(scene, at, m.labelOffset, pitch,
                     FittedLabel(room, self, FieldText(g_WellBlock->name[i]), [&] { return WellLabelLines(i); }));
        }
    }
}

}  // namespace

std::string RightNumberText(double value)
{
    // The decimal places are clamped to 0..3; with 2 places, 12.345 gives " 12.35".
    const int places = std::clamp(g_DecimalPlaces, 0, 3);
    return FormatText("%6.*f", places, value);
}

// This must count one line for each line that NodeLabelLines pushes, flag by flag.
int NodeLabelLineCount() { return Flag(ShowNames) + Flag(ShowCurrentGasRates) + Flag(ShowOutletPressures); }

int WellLabelLineCount(int well)
{
    const int model = g_WellBlock->deliverabilityModel[well];
    const bool cAndN = Shows(ShowCAndNFactors) && (model == WellUseCnData || model == WellUseCnBhData);
    // The reservoir-name line and the C-and-n line match the conditions in WellLabelLines.
    return NodeLabelLineCount() + Flag(ShowReservoirNames) + (cAndN ? 1 : 0);
}

std::vector<LabelLine> NodeLabelLines(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    std::vector<LabelLine> lines;
    if (Shows(ShowNames))
        lines.push_back({std::string(FieldText(b.name[node]))});
    if (Shows(ShowCurrentGasRates))
        lines.push_back({RightNumberText(b.outletRate[node]) + " mmpd"});
    if (Shows(ShowOutletPressures))
        lines.push_back({FormatText("%6.1f psi", static_cast<double>(ShownNodePressure(b, node)))});
    return lines;
}

std::vector<LabelLine> WellLabelLines(int well)
{
    const WellBlock& w = *g_WellBlock;
    std::vector<LabelLine> lines;
    if (Shows(ShowNames))
        lines.push_back({std::string(FieldText(w.name[well]))});
    if (Shows(ShowCurrentGasRates)) {
        // The rate is shown unsigned when rteMaxWell is not negative, and with its stored sign
        // otherwise.
        const float rate = w.rteMaxWell[well] >= 0.0f ? std::fabs(w.gasRate[well]) : w.gasRate[well];
        lines.push_back({RightNumberText(rate) + " mmpd"});
    }
    if (Shows(ShowOutletPressures)) {
        const double pressure = std::fabs(w.backPressure[well]);
        const double ftp = std::fabs(w.prsSepInit[well]);
        // With a tolerance of 0.5, pressures of 100.0 and 100.4 show as one line. Pressures of 100
        // and 101 show as "100.0/101.0 psi", written kTwoPressureShift pixels further left.
        if (std::fabs(w.backPressure[well] - w.prsSepInit[well]) < g_PressureSolveTolerance + kPressureShownAlike)
            lines.push_back({FormatText("%6.1f psi", pressure)});
        else
            lines.push_back({FormatText("%6.1f/%.1f psi", pressure, ftp), kTwoPressureShift});
    }
    if (Shows(ShowReservoirNames))
        lines.push_back({ReservoirName(w.firstReservoir[well])});
    const int model = w.deliverabilityModel[well];
    if (Shows(ShowCAndNFactors) && (model == WellUseCnData || model == WellUseCnBhData))
        lines.push_back(
            {FormatText("%6g,%-6g", static_cast<double>(w.cFactor[well]), static_cast<double>(w.nFactor[well]))});
    return lines;
}

std::string DiagramHoverText(int kind, int level, int index)
{
    std::vector<LabelLine> lines;
    std::string name;
    if (kind == ItemNode && IsNodeInUse(level, index)) {
        lines = NodeLabelLines(level, index);
        name = FieldText(g_NodeBlocks[level]->name[index]);
    } else if (kind == ItemWell && IsWellInUse(index)) {
        lines = WellLabelLines(index);
        name = FieldText(g_WellBlock->name[index]);
    } else if (kind == ItemReservoir) {
        name = ReservoirName(index);
    }
    // The name is put first when the lines lack it, either because names are not shown or because
    // there are no lines. A reservoir, an item not in use, or every flag off gives no lines.
    if (!Shows(ShowNames) || lines.empty())
        lines.insert(lines.begin(), {name});
    std::string text;
    for (const LabelLine& line : lines)
        text += (text.empty() ? "" : "\n") + Trimmed(line.text);
    return text;
}

const DiagramGeometry& DiagramScene::geometry() const
{
    // A scene without a layout, such as BuildDiagramScene's result for a project without wells,
    // gets a default geometry, which is marked empty.
    static const DiagramGeometry kNothing;
    return layout ? layout->geometry : kNothing;
}

std::vector<int> LabelNameChars(const DiagramLayout& layout)
{
    // Items whose room has no lines, or numbers outside the room, keep 0.
    std::vector<int> chars(static_cast<std::size_t>(layout.room.count()), 0);
    auto set = [&](int item, std::string_view name) {
        if (item >= 0 && item < layout.room.count() && layout.room.item(item).lines > 0)
            chars[static_cast<std::size_t>(item)] = static_cast<int>(name.size());
    };
    // The reservoirs' labels come first, then the nodes' from the highest level down, then the wells'.
    const int levels = DrawnLevelCount();
    // The reservoirs are the items before the highest level's first node, or before the first well
    // when no level is drawn. For example, firstNode[levels] = 3 means reservoirs 0 to 2.
    const int reservoirs = levels >= 1 ? layout.firstNode[levels] : layout.firstWell;
    for (int r = 0; r < reservoirs; ++r)
        set(r, ReservoirName(r));
    for (int level = levels; level >= 1; --level) {
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < DrawnNodeCount(level); ++n)
            set(layout.firstNode[level] + n, FieldText(b.name[n]));
    }
    // The wells are taken as every room item from firstWell to the end.
    for (int i = 0; i < layout.room.count() - layout.firstWell; ++i)
        set(layout.firstWell + i, FieldText(g_WellBlock->name[i]));
    return chars;
}

DiagramScene LabelDiagram(std::shared_ptr<const DiagramLayout> layout, const SceneMetrics& metrics,
                          const LabelRoom& room)
{
    DiagramScene scene;
    scene.layout = std::move(layout);
    const DiagramLayout& laid = *scene.layout;
    scene.titleAt = laid.geometry.titleAt;
    if (laid.geometry.showTitle) {
        std::vector<int> names = LabelNameChars(laid);
        // titlePlace is mutable in a shared const layout, so the place found here is reused by
        // every later scene labelled from the same layout.
        DiagramLayout::TitlePlace& place = laid.titlePlace;
        if (!place.found || place.nameChars != names) {
            place.at = PlaceTitleBox(laid, metrics, names);
            place.nameChars = std::move(names);
            place.found = true;
        }
        scene.titleAt = place.at;
    }
    // A reservoir's label is only its name, so it is added only when both reservoirs and names are
    // shown.
    if (Shows(ShowReservoirs) && Shows(ShowNames))
        AddReservoirLabels(scene, metrics, laid, room);
    AddNodeLabels(scene, metrics, laid, room);
    AddWellLabels(scene, metrics, laid, room);
    return scene;
}

DiagramScene BuildDiagramScene(const SceneMetrics& metrics, LabelRoom* kept)
{
    // Without items, no extents or layout are worked out, and the scene has no layout.
    if (!DiagramHasItems())
        return {};
    PrepareDiagramExtents();
    std::shared_ptr<const DiagramLayout> layout = LayOutDiagram(metrics);
    // The arrowhead pixels must be in the node blocks before labelling, because AddPipelineDetails
    // reads diagramX and diagramY.
    MarkArrowPositions(*layout);
    if (!kept)
        return LabelDiagram(layout, metrics, layout->room);
    // The fits the kept room has found hold while its items are the same.
    if (!kept->sameItems(layout->room))
        *kept = layout->room;
    return LabelDiagram(std::move(layout), metrics, *kept);
}
