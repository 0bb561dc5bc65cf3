#include "model/diagram/diagram_scene.h"

#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/label_room.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A well whose outlet pressure and flowing tubing pressure differ by more than the solve tolerance
// plus this shows both.
constexpr float kPressureShownAlike = 0.1f;
// The two-pressure text of a well is written this much further left, so that it stays readable.
constexpr int kTwoPressureShift = 30;
// Label lines of the pipeline details lie closer together than the other labels.
constexpr int kPipelineLineTighten = 4;
constexpr int kLabelLineTighten = 2;

bool Shows(int bit) { return (g_ShowWhatFlags & bit) != 0; }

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
    return std::fabs(b.flowToLevel[node] > 0 ? b.inletPressure[node] : b.initPrsOut[node]);
}

std::string ReservoirName(int reservoir)
{
    return IsReservoirInUse(reservoir) ? std::string(FieldText(g_ReservoirBlock->name[reservoir])) : std::string();
}

// Whether a label anchored at `at` may reach the label box. Labels run right and down from their
// anchor (a two-pressure line starts a little left of it); no label is wider than this many
// characters or taller than this many lines.
constexpr int kLabelReachCharacters = 64;
constexpr int kLabelReachLines = 8;

bool LabelMayShow(const SceneMetrics& m, PixelPoint at)
{
    const SceneBox& box = m.labelBox;
    if (box.empty())
        return true;
    return at.x >= box.left - kLabelReachCharacters * m.charWidth && at.x <= box.right + kTwoPressureShift
        && at.y >= box.top - kLabelReachLines * m.textHeight && at.y <= box.bottom;
}

void AddLines(DiagramScene& scene, PixelPoint at, int offset, int pitch, const std::vector<LabelLine>& lines)
{
    int y = at.y + 1 + offset;
    const int label = scene.labelCount++;
    for (const LabelLine& line : lines) {
        scene.texts.push_back({{at.x + offset - line.shiftLeft, y}, line.text, label});
        y += pitch;
    }
}

int Flag(int bit) { return Shows(bit) ? 1 : 0; }

bool IsTransferUnnamed(int type) { return type == NodeTransfer && (g_IgnoreTransfers || g_HideTransferNames); }

int NodeLabelOffset(int type, const SceneMetrics& m)
{
    return type == NodeTransfer ? m.transferOffset : type == NodeJumper ? m.jumperOffset : m.labelOffset;
}

bool NodeSymbolShown(int type, PixelPoint at)
{
    return g_ShowSymbols && at.x > 0 && at.y > 0 && (type != NodeTransfer || !g_IgnoreTransfers);
}

// Every item of the diagram with the room its label may take, in the order the labels are added:
// the reservoirs, the nodes from the highest level down, the wells.
struct LabelItems {
    LabelRoom room;
    int firstNode[kLevelSlots] = {};
    int firstWell = 0;
};

void CollectLabelItems(LabelItems& items, const SceneMetrics& m)
{
    LabelRoom& room = items.room;
    if (Shows(ShowReservoirs)) {
        const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
        for (int r = 0; r < reservoirs; ++r)
            room.add({ReservoirPixel(r), m.labelOffset, Flag(ShowNames), 0, -1, true});
    }
    for (int level = DrawnLevelCount(); level >= 1; --level) {
        const int count = DrawnNodeCount(level);
        items.firstNode[level] = room.count();
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < count; ++n) {
            const int type = b.nodeType[n];
            const PixelPoint at = NodePixel(level, n);
            const int lines = IsTransferUnnamed(type) ? 0 : NodeLabelLineCount();
            room.add({at, NodeLabelOffset(type, m), lines, 0, -1, NodeSymbolShown(type, at)});
        }
    }
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    items.firstWell = room.count();
    // A well's two pressures, the line after its name and rate, are written further left.
    const int pressureLine = Shows(ShowOutletPressures) ? Flag(ShowNames) + Flag(ShowCurrentGasRates) : -1;
    for (int i = 0; i < wells; ++i)
        room.add(
            {WellPixel(i), m.labelOffset, WellLabelLineCount(i), kTwoPressureShift, pressureLine, g_ShowSymbols != 0});
}

void AddLink(DiagramScene& scene, PixelPoint from, PixelPoint to, const SceneMetrics& m)
{
    scene.links.push_back({from, to, ComputeArrowHead(from, to, m.arrowScale)});
}

void AddNodeLinks(DiagramScene& scene, const SceneMetrics& m)
{
    const int levels = DrawnLevelCount();
    for (int level = 1; level <= levels; ++level) {
        const int count = DrawnNodeCount(level);
        if (count == 0)
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < count; ++n) {
            const int type = b.nodeType[n];
            // A jumper's own gas flows on to its downstream node like any node's: that link is drawn
            // too, beside the jumper's line between its two ends.
            if (type == NodeTransfer && g_IgnoreTransfers)
                continue;
            const PixelPoint at = NodePixel(level, n);
            int toLevel = 0;
            int toNode = 0;
            if (g_IgnoreTransfers && FindDownstreamNode(level, n, toLevel, toNode)) {
                AddLink(scene, at, NodePixel(toLevel, toNode), m);
            } else if (IsLinkTarget(b.flowToLevel[n], b.flowToNode[n])) {
                toLevel = b.flowToLevel[n];
                toNode = b.flowToNode[n];
                const PixelPoint down = NodePixel(toLevel, toNode);
                // Gas flowing back from the downstream node turns the arrow round.
                if (g_NodeBlocks[toLevel]->outletRate[toNode] >= 0.0f)
                    AddLink(scene, at, down, m);
                else
                    AddLink(scene, down, at, m);
            } else {
                continue;
            }
            const ArrowHead& arrow = scene.links.back().arrow;
            if (arrow.drawn) {
                b.diagramX[n] = static_cast<float>(arrow.baseX);
                b.diagramY[n] = static_cast<float>(arrow.baseY);
            }
        }
    }
}

// The arrowhead pixels kept with the nodes belong to one drawing: each drawing starts them afresh.
void ResetArrowPositions()
{
    const int levels = DrawnLevelCount();
    for (int level = 1; level <= levels; ++level) {
        const int count = DrawnNodeCount(level);
        if (count == 0)
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        std::fill(b.diagramX, b.diagramX + count, 0.0f);
        std::fill(b.diagramY, b.diagramY + count, 0.0f);
    }
}

void AddWellLinks(DiagramScene& scene, const SceneMetrics& m)
{
    const WellBlock& w = *g_WellBlock;
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int i = 0; i < wells; ++i) {
        const PixelPoint at = WellPixel(i);
        int toLevel = 0;
        int toNode = 0;
        if (g_IgnoreTransfers && FindDownstreamNode(0, i, toLevel, toNode)) {
            scene.links.push_back({at, NodePixel(toLevel, toNode), {}});
        } else if (IsLinkTarget(w.flowToLevel[i], w.flowToNode[i])) {
            const PixelPoint node = NodePixel(w.flowToLevel[i], w.flowToNode[i]);
            if (w.rteMaxWell[i] >= 0.0f)
                AddLink(scene, at, node, m);
            else
                AddLink(scene, node, at, m);
        }
    }
}

void AddReservoirs(DiagramScene& scene, const SceneMetrics& m, const LabelRoom& room)
{
    const WellBlock& w = *g_WellBlock;
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int i = 0; i < wells; ++i) {
        const PixelPoint at = WellPixel(i);
        auto lineTo = [&](int reservoir) {
            if (IsReservoirInUse(reservoir))
                scene.reservoirLines.push_back({at, ReservoirPixel(reservoir)});
        };
        lineTo(w.firstReservoir[i]);
        for (int zone = 1; zone < kMaxWellZones; ++zone) {
            const int reservoir = w.completion[i].zone[zone];
            if (reservoir < 0)
                break;
            lineTo(reservoir);
        }
    }
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r) {
        const PixelPoint at = ReservoirPixel(r);
        scene.reservoirs.push_back({SymbolReservoir, at});
        if (Shows(ShowNames) && LabelMayShow(m, at))
            AddLines(scene, at, m.labelOffset, m.textHeight - kLabelLineTighten, room.fit(r, {{ReservoirName(r)}}));
    }
}

void AddPipelineDetails(DiagramScene& scene, int level, int node, const SceneMetrics& m)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const NodeTypeData* record = b.record[node];
    if (b.nodeType[node] != NodePipeline || !record || b.recordKind[node] != NodePipeline || b.flowToLevel[node] <= 0)
        return;
    const PipelineData& pipe = record->pipeline;
    if (!(pipe.length > 0.0f))
        return;
    PixelPoint at = NodePixel(level, node);
    if (b.diagramX[node] > 0.0f)
        at = {static_cast<int>(b.diagramX[node]), static_cast<int>(b.diagramY[node])};
    if (!LabelMayShow(m, at))
        return;
    const int x = at.x + m.labelOffset / 2;
    const int pitch = m.textHeight - kPipelineLineTighten;
    scene.texts.push_back({{x, at.y}, FormatText("%7.1f\"", static_cast<double>(pipe.insideDiameter))});
    scene.texts.push_back({{x, at.y + pitch}, Trimmed(FormatText("%-8.0f", static_cast<double>(pipe.length))) + "'"});
    const double gradient = (b.inletPressure[node] - b.initPrsOut[node]) / static_cast<double>(pipe.length);
    scene.texts.push_back({{x, at.y + 2 * pitch}, FormatText("%7.3f psi/ft", gradient)});
}

void AddNodes(DiagramScene& scene, const SceneMetrics& m, const LabelItems& items)
{
    const int levels = DrawnLevelCount();
    const int pitch = m.textHeight - kLabelLineTighten;
    for (int level = levels; level >= 1; --level) {
        const int count = DrawnNodeCount(level);
        if (count == 0)
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < count; ++n) {
            const int type = b.nodeType[n];
            const PixelPoint at = NodePixel(level, n);
            if (g_ShowSymbols && at.x > 0 && at.y > 0) {
                if (NodeSymbolShown(type, at))
                    scene.symbols.push_back({type, at});
                ForEachEquipmentLink(level, n, [&](int toLevel, int toNode, int) {
                    const PixelPoint to = NodePixel(toLevel, toNode);
                    scene.equipmentLinks.push_back({at, to, ComputeArrowHead(at, to, m.arrowScale)});
                });
                int fromLevel = 0, fromNode = 0, toLevel = 0, toNode = 0;
                if (type == NodeJumper && JumperLink(level, n, fromLevel, fromNode, toLevel, toNode)) {
                    const PixelPoint from = NodePixel(fromLevel, fromNode);
                    const PixelPoint to = NodePixel(toLevel, toNode);
                    scene.equipmentLinks.push_back({from, to, ComputeArrowHead(from, to, m.arrowScale)});
                }
            }
            if (IsTransferUnnamed(type))
                continue;
            if (LabelMayShow(m, at))
                AddLines(scene, at, NodeLabelOffset(type, m), pitch,
                         items.room.fit(items.firstNode[level] + n, NodeLabelLines(level, n)));
            if (Shows(ShowPipelineDetails))
                AddPipelineDetails(scene, level, n, m);
        }
    }
}

void AddWells(DiagramScene& scene, const SceneMetrics& m, const LabelItems& items)
{
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    const int pitch = m.textHeight - kLabelLineTighten;
    for (int i = 0; i < wells; ++i) {
        const PixelPoint at = WellPixel(i);
        if (g_ShowSymbols)
            scene.symbols.push_back(
                {g_WellBlock->deliverabilityModel[i] == WellUseStreamData ? SymbolStreamWell : SymbolWell, at});
        if (LabelMayShow(m, at))
            AddLines(scene, at, m.labelOffset, pitch, items.room.fit(items.firstWell + i, WellLabelLines(i)));
    }
}

}  // namespace

std::string RightNumberText(double value)
{
    const int places = std::clamp(g_DecimalPlaces, 0, 3);
    return FormatText("%6.*f", places, value);
}

int NodeLabelLineCount() { return Flag(ShowNames) + Flag(ShowCurrentGasRates) + Flag(ShowOutletPressures); }

int WellLabelLineCount(int well)
{
    const int model = g_WellBlock->deliverabilityModel[well];
    const bool cAndN = Shows(ShowCAndNFactors) && (model == WellUseCnData || model == WellUseCnBhData);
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
        const float rate = w.rteMaxWell[well] >= 0.0f ? std::fabs(w.gasRate[well]) : w.gasRate[well];
        lines.push_back({RightNumberText(rate) + " mmpd"});
    }
    if (Shows(ShowOutletPressures)) {
        const double pressure = std::fabs(w.backPressure[well]);
        const double ftp = std::fabs(w.prsSepInit[well]);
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
    if (!Shows(ShowNames) || lines.empty())
        lines.insert(lines.begin(), {name});
    std::string text;
    for (const LabelLine& line : lines)
        text += (text.empty() ? "" : "\n") + Trimmed(line.text);
    return text;
}

DiagramScene BuildDiagramScene(const SceneMetrics& metrics)
{
    DiagramScene scene;
    if (!g_WellBlock || g_WellCount <= 0)
        return scene;
    scene.empty = false;
    const int backgroundPath =
        g_ProjectHeader ? static_cast<int>(strnlen(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength)) : 0;
    ComputeNetworkExtents(0, backgroundPath);
    GuardDiagramExtents();
    ResetArrowPositions();

    LabelItems items{
        LabelRoom(metrics.charWidth, metrics.textHeight, metrics.textHeight - kLabelLineTighten, metrics.symbolHalf)};
    items.room.setRightEdge(metrics.rightEdge);
    CollectLabelItems(items, metrics);
    if (Shows(ShowReservoirs))
        AddReservoirs(scene, metrics, items.room);
    if (g_ShowConnections) {
        AddNodeLinks(scene, metrics);
        AddWellLinks(scene, metrics);
    }
    AddNodes(scene, metrics, items);
    AddWells(scene, metrics, items);
    scene.showTitle = Shows(ShowProjectDescription) && g_ProjectHeader && g_ProjectHeader->titleLineCount >= 1;
    if (scene.showTitle)
        scene.titleAt = TitlePixel();
    return scene;
}
