/*
 * Builds the drawn diagram from the global blocks and SceneMetrics: links with arrowheads,
 * reservoir lines, symbols, equipment links and one label item per reservoir, node and well.
 * LayOutAtSize fills the geometry first and collects labels last, because label placement reads
 * the finished links and symbols. LayOutDiagram lays out once, measures how crowded the symbols
 * are, and lays out again with smaller symbols and arrowheads when they are crowded.
 * DiagramLayoutInputs packs every value the layout reads into 32-bit words. MarkArrowPositions
 * writes the arrowhead bases of a finished layout back into the node blocks.
 */
#include "model/diagram/diagram_layout.h"

#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/label_side.h"
#include "model/diagram/symbol_crowding.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_tables.h"
#include "model/store/setting_values.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

bool Shows(int bit) { return (g_ShowWhatFlags & bit) != 0; }

// Returns 0 or 1 so that it can be added up as a count of label lines.
int Flag(int bit) { return Shows(bit) ? 1 : 0; }

bool NodeSymbolShown(int type, PixelPoint at)
{
    // Both pixel coordinates must be strictly positive, and a TRANSFER node loses its symbol while
    // transfers are ignored.
    return g_ShowSymbols && at.x > 0 && at.y > 0 && (type != NodeTransfer || !g_IgnoreTransfers);
}

int WellCount() { return std::clamp(g_WellCount, 0, kMaxWells); }

int ReservoirCount() { return std::clamp(g_ReservoirCount, 0, kMaxReservoirs); }

// The room and the anchors grow together, so label item i has anchor i, and firstNode and
// firstWell index into both.
void AddLabelItem(DiagramLayout& layout, const LabelItem& item)
{
    layout.room.add(item);
    layout.anchors.push_back(item.anchor);
}

// Items are added as reservoirs (only while shown), then levels from the highest down to 1, then
// wells; firstNode[level] and firstWell record where each run begins. The geometry must already
// hold the links and symbols that the crossings and cells are built from.
void CollectLabelItems(DiagramLayout& layout, const SceneMetrics& m)
{
    // The links are laid out first: a node's label goes where fewer of them run.
    const LinkCrossings crossings({&layout.geometry.links, &layout.geometry.equipmentLinks});
    const SymbolCells symbols({&layout.geometry.symbols, &layout.geometry.reservoirs}, m.symbolHalf);
    const int pitch = m.textHeight - kLabelLineTighten;
    if (Shows(ShowReservoirs))
        for (int r = 0; r < ReservoirCount(); ++r)
            AddLabelItem(layout, {ReservoirPixel(r), m.labelOffset, Flag(ShowNames), 0, -1, true});
    for (int level = DrawnLevelCount(); level >= 1; --level) {
        const int count = DrawnNodeCount(level);
        layout.firstNode[level] = layout.room.count();
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < count; ++n) {
            const int type = b.nodeType[n];
            const PixelPoint at = NodePixel(level, n);
            // A transfer drawn without a name gets 0 label lines.
            const int lines = IsTransferUnnamed(type) ? 0 : NodeLabelLineCount();
            const int offset = NodeLabelOffset(type, m);
            const LabelPlace place = NodeLabelPlace(at, offset, lines, pitch, m, crossings, symbols);
            AddLabelItem(layout, {at, offset, lines, 0, -1, NodeSymbolShown(type, at), place.rise, place.moveLeft});
        }
    }
    layout.firstWell = layout.room.count();
    // A well's two pressures, the line after its name and rate, are written further left.
    const int pressureLine = Shows(ShowOutletPressures) ? Flag(ShowNames) + Flag(ShowCurrentGasRates) : -1;
    for (int i = 0; i < WellCount(); ++i)
        AddLabelItem(
            layout,
            {WellPixel(i), m.labelOffset, WellLabelLineCount(i), kTwoPressureShift, pressureLine, g_ShowSymbols != 0});
}

void AddLink(DiagramGeometry& geometry, PixelPoint from, PixelPoint to, const SceneMetrics& m)
{
    geometry.links.push_back({from, to, ComputeArrowHead(from, to, m.arrowScale)});
}

// While transfers are ignored, TRANSFER nodes draw nothing, and other nodes link past them to the
// first node that is not a transfer; if that walk fails, the direct downstream link is tried. On a
// direct link, the arrow is turned round by the sign of the downstream node's outlet rate. The
// arrowhead base of each node's link is kept as that node's arrow mark.
void AddNodeLinks(DiagramLayout& layout, const SceneMetrics& m)
{
    DiagramGeometry& geometry = layout.geometry;
    const int levels = DrawnLevelCount();
    for (int level = 1; level <= levels; ++level) {
        const int count = DrawnNodeCount(level);
        if (count == 0)
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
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
                AddLink(geometry, at, NodePixel(toLevel, toNode), m);
            } else if (IsLinkTarget(b.flowToLevel[n], b.flowToNode[n])) {
                toLevel = b.flowToLevel[n];
                toNode = b.flowToNode[n];
                const PixelPoint down = NodePixel(toLevel, toNode);
                // Gas flowing back from the downstream node turns the arrow round.
                if (g_NodeBlocks[toLevel]->outletRate[toNode] >= 0.0f)
                    AddLink(geometry, at, down, m);
                else
                    AddLink(geometry, down, at, m);
            } else {
                // Skipping here keeps links.back() pointing at this node's own link in the lines
                // below, not at an earlier node's.
                continue;
            }
            const ArrowHead& arrow = geometry.links.back().arrow;
            if (arrow.drawn)
                layout.arrowMarks.push_back(
                    {level, n, static_cast<float>(arrow.baseX), static_cast<float>(arrow.baseY)});
        }
    }
}

// A link found past transfers is stored with an empty arrowhead. A direct link is reversed when
// the well's rteMaxWell is negative. Well links leave no arrow marks.
void AddWellLinks(DiagramGeometry& geometry, const SceneMetrics& m)
{
    const WellBlock& w = *g_WellBlock;
    for (int i = 0; i < WellCount(); ++i) {
        const PixelPoint at = WellPixel(i);
        int toLevel = 0;
        int toNode = 0;
        if (g_IgnoreTransfers && FindDownstreamNode(0, i, toLevel, toNode)) {
            geometry.links.push_back({at, NodePixel(toLevel, toNode), {}});
        } else if (IsLinkTarget(w.flowToLevel[i], w.flowToNode[i])) {
            const PixelPoint node = NodePixel(w.flowToLevel[i], w.flowToNode[i]);
            if (w.rteMaxWell[i] >= 0.0f)
                AddLink(geometry, at, node, m);
            else
                AddLink(geometry, node, at, m);
        }
    }
}

// Each well draws a line to its first reservoir and to each zone's reservoir from zone 1 until the
// first negative entry; IsReservoirInUse decides which of these are drawn. Reservoir symbols go
// into their own list, apart from node and well symbols.
void AddReservoirs(DiagramGeometry& geometry)
{
    const WellBlock& w = *g_WellBlock;
    for (int i = 0; i < WellCount(); ++i) {
        const PixelPoint at = WellPixel(i);
        auto lineTo = [&](int reservoir) {
            if (IsReservoirInUse(reservoir))
                geometry.reservoirLines.push_back({at, ReservoirPixel(reservoir)});
        };
        lineTo(w.firstReservoir[i]);
        for (int zone = 1; zone < kMaxWellZones; ++zone) {
            const int reservoir = w.completion[i].zone[zone];
            if (reservoir < 0)
                break;
            lineTo(reservoir);
        }
    }
    for (int r = 0; r < ReservoirCount(); ++r)
        geometry.reservoirs.push_back({SymbolReservoir, ReservoirPixel(r)});
}

void AddNodeSymbols(DiagramGeometry& geometry, const SceneMetrics& m)
{
    for (int level = DrawnLevelCount(); level >= 1; --level) {
        const int count = DrawnNodeCount(level);
        if (count == 0)
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < count; ++n) {
            const int type = b.nodeType[n];
            const PixelPoint at = NodePixel(level, n);
            // A node that is off the drawing or drawn without symbols gets neither a symbol nor
            // equipment links. Past this test, only an ignored transfer misses its symbol.
            if (!g_ShowSymbols || at.x <= 0 || at.y <= 0)
                continue;
            if (NodeSymbolShown(type, at))
                geometry.symbols.push_back({type, at});
            ForEachEquipmentLink(level, n, [&](int toLevel, int toNode, int) {
                const PixelPoint to = NodePixel(toLevel, toNode);
                geometry.equipmentLinks.push_back({at, to, ComputeArrowHead(at, to, m.arrowScale)});
            });
            int fromLevel = 0, fromNode = 0, toLevel = 0, toNode = 0;
            // A jumper's line between its ends comes from JumperLink, since ForEachEquipmentLink
            // leaves it out.
            if (type == NodeJumper && JumperLink(level, n, fromLevel, fromNode, toLevel, toNode)) {
                const PixelPoint from = NodePixel(fromLevel, fromNode);
                const PixelPoint to = NodePixel(toLevel, toNode);
                geometry.equipmentLinks.push_back({from, to, ComputeArrowHead(from, to, m.arrowScale)});
            }
        }
    }
}

void AddWellSymbols(DiagramGeometry& geometry)
{
    if (!g_ShowSymbols)
        return;
    // A well using stream data gets its own symbol kind.
    for (int i = 0; i < WellCount(); ++i)
        geometry.symbols.push_back(
            {g_WellBlock->deliverabilityModel[i] == WellUseStreamData ? SymbolStreamWell : SymbolWell, WellPixel(i)});
}

// The inputs, written one 32-bit word at a time.
class Inputs {
public:
    // Ints and bools take one word each, floats are stored by their bits, and doubles take two
    // words with the low half first.
    std::vector<std::uint32_t> words;

    void add(int value) { words.push_back(static_cast<std::uint32_t>(value)); }
    void add(bool value) { words.push_back(value ? 1u : 0u); }
    void add(float value) { words.push_back(std::bit_cast<std::uint32_t>(value)); }
    void add(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        words.push_back(static_cast<std::uint32_t>(bits));
        words.push_back(static_cast<std::uint32_t>(bits >> 32));
    }
    template <typename T>
    void addAll(const T* values, int count)
    {
        for (int i = 0; i < count; ++i)
            add(values[i]);
    }
    // A block's positions as they are stored, bit for bit.
    void addAll(const float* values, int count)
    {
        static_assert(sizeof(float) == sizeof(std::uint32_t));
        const std::size_t at = words.size();
        words.resize(at + static_cast<std::size_t>(count));
        std::memcpy(words.data() + at, values, static_cast<std::size_t>(count) * sizeof(float));
    }
};

// The kinds of node whose equipment record gives links (ForEachEquipmentLink, JumperLink).
bool RecordGivesLinks(int type)
{
    return type == NodeDpControl || type == NodeRefrPlant || type == NodeLineLoop || type == NodeJumper;
}

// What a node's equipment record holds of its links: read, as there, only for those kinds.
void AddRecordLinks(Inputs& in, const NodeBlock& b, int n, int type)
{
    if (!RecordGivesLinks(type))
        return;
    const NodeTypeData* record = b.record[n];
    const int kind = b.recordKind[n];
    in.add(record != nullptr);
    in.add(kind);
    if (!record || kind != type)
        return;
    switch (kind) {
    case NodeDpControl:
        in.add(record->dewPoint.productLevel);
        in.add(record->dewPoint.productNode);
        break;
    case NodeRefrPlant:
        in.add(record->liquidsRemoval.receiverLevel);
        in.add(record->liquidsRemoval.receiverNode);
        break;
    case NodeLineLoop: {
        // The count is written as stored, but only 0..kLineLoopBranches entries are read, as in
        // ForEachEquipmentLink, where a negative count visits no branch.
        const int lines = std::clamp(static_cast<int>(record->lineLoop.branchCount), 0, kLineLoopBranches);
        in.add(static_cast<int>(record->lineLoop.branchCount));
        in.addAll(record->lineLoop.branchLevel, lines);
        in.addAll(record->lineLoop.branchNode, lines);
        break;
    }
    default: in.add(record->jumper.direction == 0); break;
    }
}

}  // namespace

bool IsTransferUnnamed(int type) { return type == NodeTransfer && (g_IgnoreTransfers || g_HideTransferNames); }

int NodeLabelOffset(int type, const SceneMetrics& m)
{
    return type == NodeTransfer ? m.transferOffset : type == NodeJumper ? m.jumperOffset : m.labelOffset;
}

// A diagram needs the well block and at least one well; nodes alone do not count.
bool DiagramHasItems() { return g_WellBlock && g_WellCount > 0; }

void PrepareDiagramExtents()
{
    // The path's length is bounded by kBackgroundPathLength, so an unterminated path is never read
    // past its field; without a header it is 0.
    const int backgroundPath =
        g_ProjectHeader ? static_cast<int>(strnlen(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength)) : 0;
    ComputeNetworkExtents(0, backgroundPath);
    GuardDiagramExtents();
}

// The words follow a fixed order: metrics, transforms, display switches, title, counts and block
// slots, then per-level positions and links, reservoir positions, and wells. Where the zone loop
// ends, the negative value that stops it is itself written, as AddReservoirs stops at it.
std::vector<std::uint32_t> DiagramLayoutInputs(const SceneMetrics& m)
{
    Inputs in;
    const int levels = DrawnLevelCount();
    std::size_t items = static_cast<std::size_t>(WellCount() + ReservoirCount());
    for (int level = 1; level <= levels; ++level)
        items += static_cast<std::size_t>(DrawnNodeCount(level));
    // The reservation is an estimate of 64 fixed words plus 12 per item; more words only grow the
    // vector.
    in.words.reserve(64 + 12 * items);

    // The font sizes and offsets, and where the labels end.
    for (const int v :
         {m.textHeight, m.charWidth, m.labelOffset, m.transferOffset, m.jumperOffset, m.symbolHalf, m.rightEdge})
        in.add(v);
    in.add(m.arrowScale);
    // The transforms from stored positions to pixels.
    const DiagramExtents& e = g_DiagramExtents;
    for (const float v : {e.xMin, e.xRange, e.yMin, e.yRange, e.areaWidth, e.areaHeight})
        in.add(v);
    for (const double v : {g_ZoomWindow.x0, g_ZoomWindow.y0, g_ZoomWindow.x1, g_ZoomWindow.y1})
        in.add(v);
    in.add(g_DiagramMargin);
    // The display switches.
    for (const int v : {g_ShowWhatFlags, g_ShowSymbols, g_ShowConnections, g_IgnoreTransfers, g_HideTransferNames})
        in.add(v);
    // The title box's size and stored place, and where it may be placed instead (title_placement.h).
    const bool title = g_ProjectHeader != nullptr;
    in.add(title);
    if (title) {
        const ProjectHeader& h = *g_ProjectHeader;
        in.add(static_cast<int>(h.titleLineCount));
        in.add(h.titleX);
        in.add(h.titleY);
        in.add(static_cast<int>(h.titleMovedByUser));
        const int lines = std::clamp(static_cast<int>(h.titleLineCount), 0, kMaxTitleLines);
        for (int i = 0; i < lines; ++i)
            in.add(static_cast<int>(FieldText(h.title[i]).size()));
    }
    for (const int v : {m.titleRoom.left, m.titleRoom.top, m.titleRoom.right, m.titleRoom.bottom})
        in.add(v);
    // The items: how many there are and which of them a link may reach.
    in.add(WellCount());
    in.add(ReservoirCount());
    in.add(g_ReservoirBlock != nullptr);
    in.add(levels);
    in.add(g_LevelCount);
    in.add(g_LevelsAllocated);
    // Every level slot's pointer and count is written, not only those of drawn levels.
    for (int level = 1; level < kLevelSlots; ++level) {
        in.add(g_NodeBlocks[level] != nullptr);
        in.add(g_NodeCounts[level]);
    }
    for (int level = 1; level <= levels; ++level) {
        const int count = DrawnNodeCount(level);
        if (count == 0)
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        // Each record is an allocation of its own: asked for all at once, they arrive together
        // rather than one after another as the loop below reaches them.
        for (int n = 0; n < count; ++n)
            if (RecordGivesLinks(b.nodeType[n]) && b.record[n])
                __builtin_prefetch(b.record[n]);
        // Positions go in as stored, before the clamping that mayHold and the transforms apply.
        in.addAll(b.x, count);
        in.addAll(b.y, count);
        for (int n = 0; n < count; ++n) {
            const int type = b.nodeType[n];
            in.add(type);
            in.add(static_cast<int>(b.flowToLevel[n]));
            in.add(static_cast<int>(b.flowToNode[n]));
            in.add(static_cast<int>(b.secondOutletLevel[n]));
            in.add(static_cast<int>(b.secondOutletNode[n]));
            // Only which way the gas flows counts, not how much.
            in.add(b.outletRate[n] >= 0.0f);
            AddRecordLinks(in, b, n, type);
        }
    }
    if (g_ReservoirBlock) {
        // Both position arrays are read only when the reservoir block exists.
        in.addAll(g_ReservoirBlock->x, ReservoirCount());
        in.addAll(g_ReservoirBlock->y, ReservoirCount());
    }
    const WellBlock& w = *g_WellBlock;
    in.addAll(w.x, WellCount());
    in.addAll(w.y, WellCount());
    for (int i = 0; i < WellCount(); ++i) {
        in.add(static_cast<int>(w.flowToLevel[i]));
        in.add(static_cast<int>(w.flowToNode[i]));
        in.add(w.rteMaxWell[i] >= 0.0f);
        in.add(static_cast<int>(w.deliverabilityModel[i]));
        in.add(static_cast<int>(w.firstReservoir[i]));
        for (int zone = 1; zone < kMaxWellZones; ++zone) {
            const int reservoir = w.completion[i].zone[zone];
            in.add(reservoir);
            if (reservoir < 0)
                break;
        }
    }
    // Moving the vector out avoids copying it.
    return std::move(in.words);
}

namespace {

std::shared_ptr<DiagramLayout> LayOutAtSize(const SceneMetrics& metrics)
{
    // The label room's line pitch is the text height less kLabelLineTighten, the same pitch that
    // CollectLabelItems uses.
    auto layout = std::make_shared<DiagramLayout>(
        LabelRoom(metrics.charWidth, metrics.textHeight, metrics.textHeight - kLabelLineTighten, metrics.symbolHalf));
    DiagramGeometry& geometry = layout->geometry;
    geometry.empty = false;
    // A link and a symbol at most for each node and well.
    std::size_t drawn = static_cast<std::size_t>(WellCount());
    for (int level = DrawnLevelCount(); level >= 1; --level)
        drawn += static_cast<std::size_t>(DrawnNodeCount(level));
    geometry.links.reserve(drawn);
    geometry.symbols.reserve(drawn);
    layout->anchors.reserve(drawn + static_cast<std::size_t>(ReservoirCount()));

    layout->room.setRightEdge(metrics.rightEdge);
    if (Shows(ShowReservoirs))
        AddReservoirs(geometry);
    // Node and well links are laid out only while connections are shown; their label crossings are
    // then empty.
    if (g_ShowConnections) {
        AddNodeLinks(*layout, metrics);
        AddWellLinks(geometry, metrics);
    }
    // The symbols first: a label is kept off them.
    AddNodeSymbols(geometry, metrics);
    AddWellSymbols(geometry);
    CollectLabelItems(*layout, metrics);
    geometry.showTitle = Shows(ShowProjectDescription) && g_ProjectHeader && g_ProjectHeader->titleLineCount >= 1;
    if (geometry.showTitle)
        geometry.titleAt = TitlePixel();
    return layout;
}

}  // namespace

// The symbol share comes from node, well and reservoir symbols together. For example, symbolHalf 8
// and share 0.6 give lround(4.8) = 5 and an arrow scale of 0.6 times the original; symbolHalf
// never drops below 1. The second layout is used without measuring it again, and plainLinks is set
// when the share falls below kLeastShadedLinkShare.
std::shared_ptr<const DiagramLayout> LayOutDiagram(const SceneMetrics& metrics)
{
    std::shared_ptr<DiagramLayout> layout = LayOutAtSize(metrics);
    // Items crowded closer than a symbol's width are laid out again with smaller symbols and
    // arrowheads, which leave their links and their neighbours' labels in view.
    const DiagramGeometry& geometry = layout->geometry;
    std::vector<SceneSymbol> symbols = geometry.symbols;
    symbols.insert(symbols.end(), geometry.reservoirs.begin(), geometry.reservoirs.end());
    const double share = CrowdedSymbolShare(symbols, metrics.symbolHalf);
    if (share < 1.0) {
        SceneMetrics smaller = metrics;
        smaller.symbolHalf = std::max(1, static_cast<int>(std::lround(metrics.symbolHalf * share)));
        smaller.arrowScale = metrics.arrowScale * share;
        layout = LayOutAtSize(smaller);
        layout->geometry.symbolShare = share;
        layout->geometry.plainLinks = share < kLeastShadedLinkShare;
    }
    return layout;
}

// Every drawn node's diagram position is zeroed first, so a node whose link has no arrowhead keeps
// 0,0. The marks' level and node indexes go straight into g_NodeBlocks, so the layout must have
// been built from the blocks as they are now.
void MarkArrowPositions(const DiagramLayout& layout)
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
    for (const ArrowMark& mark : layout.arrowMarks) {
        g_NodeBlocks[mark.level]->diagramX[mark.node] = mark.x;
        g_NodeBlocks[mark.level]->diagramY[mark.node] = mark.y;
    }
}
