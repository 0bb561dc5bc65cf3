// The network section of a project file: its levels and nodes (names, links, limits, positions,
// performance curves) as the reader takes them and the writer gives them. The nodes' equipment
// records are read and written in network_equipment.cpp, the links by name resolved and checked in
// network_links.cpp.
#include "model/files/keyword_readers.h"
#include "model/files/keyword_table.h"
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/network_equipment.h"
#include "model/files/node_cursor.h"
#include "model/files/project_keywords.h"
#include "model/files/reader_state.h"
#include "model/files/section_writers.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/store/object_lookup.h"
#include "model/store/project_defaults.h"
#include "model/store/store_hooks.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

void ReadGrpName(ReaderState& state)
{
    FinishWell(state);
    if (state.entity == ReadEntity::Reservoir || !state.reservoirFinished) {
        if (!state.reservoirFinished)
            FinishReservoir(state);
        if (auto update = CurrentStoreHooks().updateReservoirPressures)
            update();
        state.pressuresUpdated = true;
        if (g_ReservoirCount > 0)
            g_CurrentReservoir = 0;
    }
    state.entity = ReadEntity::Node;
    if (g_CurrentLevel == 0)
        StartLevel(state, 1);
    FinishNodeCurves();
    g_CurrentNode = -1;
    state.skipCurveTable = false;
    if (state.levelRefused) {
        state.nodeRefused = true;
        return;
    }
    const int level = g_CurrentLevel;
    if (g_NodeCounts[level] >= kMaxNodesPerLevel) {
        if (!state.nodeLimitWarned)
            ReaderMessage("The Maximum Number of nodes in the group have been reached", "Korvane Error",
                          BoxOk | BoxIconError);
        state.nodeLimitWarned = true;
        state.nodeRefused = true;
        return;
    }
    char name[BufferLineChars] = {};
    ScanLine(AfterFirstWord(state.line), "%511s", name);
    state.nodeRefused = RefusedLongName(
        state, name, "node", [](ReaderState& read, const char* cut) { return read.nodeNames.count(cut) > 0; });
    if (state.nodeRefused)
        return;
    g_CurrentNode = g_NodeCounts[level]++;
    g_CurrentNodeCurve = -1;
    char* field = CurrentNodeBlock().name[g_CurrentNode];
    CopyName(field, kNameLength, name);
    MakeUniqueNodeName(state, field);
    CurrentNodeBlock().ignoreDp[g_CurrentNode] = 0;
}

void ReadPrsOut(ReaderState& state)
{
    const int node = g_CurrentNode;
    NodeCurveMain& main = *g_NodeCurveMain[g_CurrentLevel];
    float key = 0.0f;
    ScanLine(AfterFirstWord(state.line), "%f", &key);
    if (main.curveCount[node] >= kMaxCurves) {
        state.skipCurveTable = true;
        char text[400];
        std::snprintf(text, sizeof text,
                      "You have provided too many node performance curves for\n%s at level %2d node %2d starting at "
                      "outprs %f\nPlease reduce the # of Curves in the file and re-load the project\n",
                      CurrentNodeName(), g_CurrentLevel, node, static_cast<double>(main.prsOut[node][kMaxCurves - 1]));
        ReaderMessage(text, "Data Input Error", BoxOk);
        return;
    }
    state.skipCurveTable = false;
    g_CurrentNodeCurve = main.curveCount[node];
    main.prsOut[node][g_CurrentNodeCurve] = key;
    main.pointCount[node][g_CurrentNodeCurve] = 0;
    main.curveCount[node] = g_CurrentNodeCurve + 1;
}

namespace {

void DropCurve(int node, int curve)
{
    NodeCurveMain& main = *g_NodeCurveMain[g_CurrentLevel];
    main.pointCount[node][curve] = 0;
    if (main.curveCount[node] == curve + 1)
        main.curveCount[node] = curve;
    g_CurrentNodeCurve = -1;
}

// The lines a curve is written in; ReadPrsOut and ReadPerformanceTab take them back.
constexpr const char* kCurveKeyLine = "\r\n\r\nPRSOUT \t%10.1Ff\r\n";
constexpr const char* kCurvePointLine = " %10.1Ff\t%10.3Ff\r\n";

// The points as the writer prints them and the reader takes them back; true when any changed.
bool TakePointsAsWritten(float* rate, float* inlet, int rows)
{
    bool changed = false;
    std::string text;
    for (int point = 0; point < rows; ++point) {
        text.clear();
        AppendFormatted(text, kCurvePointLine, D(inlet[point]), D(rate[point]));
        float p = inlet[point], q = rate[point];
        ScanLine(text.c_str(), "%f %f", &p, &q);
        changed = changed || p != inlet[point] || q != rate[point];
        inlet[point] = p;
        rate[point] = q;
    }
    return changed;
}

// The points with each point that repeats the one before it left out; the count kept.
int DropRepeatedPoints(float* rate, float* inlet, int rows)
{
    int kept = 0;
    for (int point = 0; point < rows; ++point) {
        if (kept > 0 && rate[point] == rate[kept - 1] && inlet[point] == inlet[kept - 1])
            continue;
        rate[kept] = rate[point];
        inlet[kept] = inlet[point];
        ++kept;
    }
    return kept;
}

bool HasTiedRates(const float* rate, int rows)
{
    for (int point = 1; point < rows; ++point)
        if (rate[point] == rate[point - 1])
            return true;
    return false;
}

// A curve read whose last point lies above its outlet pressure at a rate is closed by the point of
// no flow at that pressure; the points are ordered by rate, highest first. The point count.
// The sort parts only ties that stand next to each other: tied rates apart in the file come
// together in a first sort, where the next read finds them side by side, and a point given twice
// is then taken once, as a point read twice in a row is. The last point is the one the save writes
// last, so that the next read closes the curve as this one did. The passes that follow part the
// ties left by a nudge finer than the file prints: the points are taken as the file will hold them
// and sorted again, until the sort leaves them as written, so that the save reads back to the same
// points rather than ties that the next read nudges.
int FinishCurvePoints(float key, float* rate, float* inlet, int rows)
{
    const auto sort = CurrentStoreHooks().sortPointsDescending;
    if (sort) {
        sort(rate, inlet, rows);
        rows = DropRepeatedPoints(rate, inlet, rows);
    }
    // A curve that holds its no-flow point already (as its first row, say) gets no second one.
    const bool noFlowPoint = std::find(rate, rate + rows, 0.0f) != rate + rows;
    if (rows > 0 && rows < kMaxCurvePoints && inlet[rows - 1] > key && !noFlowPoint) {
        inlet[rows] = key;
        rate[rows] = 0.0f;
        ++rows;
    }
    constexpr int kSortPasses = 4;  // a nudge reaches the printed digits within a pass or two
    if (sort)
        for (int pass = 0; pass < kSortPasses; ++pass) {
            sort(rate, inlet, rows);
            if (!TakePointsAsWritten(rate, inlet, rows) && !HasTiedRates(rate, rows))
                break;
        }
    return rows;
}

}  // namespace

void ReadPerformanceTab(ReaderState& state)
{
    if (state.skipCurveTable || g_CurrentNodeCurve < 0) {
        if (!state.skipCurveTable)
            WarnBeforeOwner(state, KeyPerformanceTab, "PRSOUT");
        SkipTable(state);
        return;
    }
    const int node = g_CurrentNode;
    const int curve = g_CurrentNodeCurve;
    NodeCurveMain& main = *g_NodeCurveMain[g_CurrentLevel];
    float* rate = main.rate[node][curve];
    float* inlet = g_NodeCurvePressures[g_CurrentLevel]->inletPrs[node][curve];
    bool emptyFirstRow = false;
    int rows = ReadTableRows(state, kMaxCurvePoints, [&](const char* line, int n) {
        float p = 0.0f, q = 0.0f;
        if (ScanLine(line, "%f %f", &p, &q) < 2 && n == 0) {
            emptyFirstRow = true;
            return RowResult::EndConsumed;
        }
        if (n > 0 && p == inlet[n - 1] && q == rate[n - 1])
            return RowResult::Skip;
        inlet[n] = p;
        rate[n] = q;
        return RowResult::Keep;
    });
    if (rows == 0 && !state.reuseLine && state.word[0] == '\0')
        emptyFirstRow = true;
    if (emptyFirstRow) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "There is missing performance data inside your file\n%s at level %2d node %2d starting at "
                      "outprs %f\nthe project will continue to read but please review this node\n",
                      CurrentNodeName(), g_CurrentLevel, node, static_cast<double>(main.prsOut[node][curve]));
        ReaderMessage(text, "Data Input Error", BoxOk);
        DropCurve(node, curve);
        return;
    }
    if (rows == 0) {
        DropCurve(node, curve);
        return;
    }
    main.pointCount[node][curve] = FinishCurvePoints(main.prsOut[node][curve], rate, inlet, rows);
}

void StartLevel(ReaderState& state, int level)
{
    // The node read last ends here whatever level the line asks for: a GRPLEVEL1 after the
    // network's first levels (moved on to the next level below) would otherwise leave that node's
    // curves in the file's order, where its save, read again, orders them by outlet pressure.
    FinishNodeCurves();
    if (level != g_CurrentLevel + 1) {
        ReaderMessage(
            "It appears you have nonconsecutive levels.  Please\nuse consecutive levels until this feature is "
            "implemented.\nKorvane will automatically fix your data.\n",
            "Open Error", BoxOk | BoxIconInformation);
        level = g_CurrentLevel + 1;
    }
    g_CurrentNode = -1;
    g_CurrentNodeCurve = 0;
    if (level > kMaxLevels) {
        if (!state.levelRefused)
            ReaderMessage("The network holds at most 19 levels.\nThe nodes of the levels after level 19 are not read.",
                          "Korvane Error", BoxOk | BoxIconError);
        state.levelRefused = true;
        return;
    }
    state.levelRefused = false;
    state.nodeRefused = false;
    state.nodeLimitWarned = false;
    const bool fresh = level > g_LevelsAllocated;
    if (level > 2 || fresh)
        EnsureLevelAllocated(level);
    if (fresh)
        DefaultLevel(level);
    g_CurrentLevel = level;
    g_LevelActive[level] = 1;
    g_LevelCount = level;
}

void FinishNodeCurves()
{
    const int level = g_CurrentLevel;
    const int node = g_CurrentNode;
    if (!IsNodeSlot(level, node) || node >= g_NodeCounts[level])
        return;
    if (g_NodeCurveMain[level]->curveCount[node] >= 1 && g_NodeBlocks[level]->initPrsOut[node] != 0.0f)
        SortNodeCurves(level, node);
}

void DropNodeCurvesWithoutPoints()
{
    for (int level = 1; level <= std::min(g_LevelsAllocated, kMaxLevels); ++level)
        for (int node = 0; node < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++node) {
            const NodeCurves read = NodeCurvesOf(level, node);
            NodeCurves kept;
            for (int curve = 0; curve < read.count; ++curve) {
                if (read.points[curve] <= 0)
                    continue;
                kept.key[kept.count] = read.key[curve];
                kept.points[kept.count] = read.points[curve];
                std::copy(std::begin(read.rate[curve]), std::end(read.rate[curve]), kept.rate[kept.count]);
                std::copy(std::begin(read.inlet[curve]), std::end(read.inlet[curve]), kept.inlet[kept.count]);
                ++kept.count;
            }
            if (kept.count < read.count)
                PutNodeCurves(level, node, kept);
        }
}

// The readers below, but for the two a well shares and END, stand on the current node: their
// keyword rows name the node as owner.

void ReadNodeAsgnGrp(ReaderState& state)
{
    NodeBlock& b = CurrentNodeBlock();
    int target = 0;
    int slot = 0;
    if (ScanLine(AfterFirstWord(state.line), "%d", &target) == 1 && StoreZeroBased(target, slot)) {
        b.flowToLevel[g_CurrentNode] = g_CurrentLevel + 1;
        b.flowToNode[g_CurrentNode] = slot;
    }
}

void ReadNodeUseDnstrmPrs(ReaderState& state)
{
    if (HasNode(state, KeyUseDnstrmPrs))
        CurrentNodeBlock().useDnstrmPrs[g_CurrentNode] = 1;
}

void ReadNodeLinkTo(ReaderState& state)
{
    if (!HasNode(state, KeyLinkTo))
        return;
    char name[BufferLineChars] = {};
    char* entry = state.nodeLinkName(g_CurrentLevel, g_CurrentNode);
    std::memset(entry, 0, kNameLength);
    if (ScanLine(AfterFirstWord(state.line), "%511s", name) == 1)
        CopyName(entry, kNameLength, name);
    NoteLongNames(state);
}

void ReadNodePosition(ReaderState& state)
{
    NodeBlock& b = CurrentNodeBlock();
    ScanLine(AfterFirstWord(state.line), "%f %f", &b.x[g_CurrentNode], &b.y[g_CurrentNode]);
    ClampXYLocation(&b.x[g_CurrentNode], &b.y[g_CurrentNode]);
}

void ReadNetworkEnd(ReaderState&) { FinishNodeCurves(); }

// ---------------------------------------------------------------------------------------------

void WriteNode(std::string& out, int level, int node)
{
    NodeBlock& b = *g_NodeBlocks[level];
    AppendFormatted(out, "\r\nGRPNAME    \t%10Fs\r\n", b.name[node]);
    // The user's own maximum, not the one a contract's demand raised it to in this run.
    const float inUse = b.maximum[node];
    if (b.maximumRaised[node] != 0)
        b.maximum[node] = b.maximumOwn[node];
    switch (b.maximumUnit[node]) {
    case MaximumRate: WritePlainKeyword(out, KeyRteMaxGrp, level, node); break;
    case MaximumEnergy: WritePlainKeyword(out, KeyMmbtuMax, level, node); break;
    case MaximumGasPercent: WritePlainKeyword(out, KeyMaxGasPct, level, node); break;
    default: break;
    }
    b.maximum[node] = inUse;
    WritePlainKeyword(out, KeyPriorityGrp, level, node);
    AppendFormatted(out, "LINKTO     \t%s\r\n", NodeNameAt(b.flowToLevel[node], b.flowToNode[node]).c_str());
    WritePlainKeyword(out, KeyDowntime, level, node);
    // A node keeps off the diagram's edges by the least place written; a place nearer the edge
    // (1e-7, say) would be written as 0, which the next save would move to that least place.
    constexpr float kLeastNodePlace = 0.00001f;
    if (b.x[node] < kLeastNodePlace)
        b.x[node] = kLeastNodePlace;
    if (b.y[node] < kLeastNodePlace)
        b.y[node] = kLeastNodePlace;
    // A node's place on the diagram is its layout, no input of a forecast: six decimals place it.
    AppendFormatted(out, "NODEXYLOC \t%12f\t%12f\r\n", D(b.x[node]), D(b.y[node]));
    if (b.flareExcess[node])
        WritePlainKeyword(out, KeyFlareExcess, level, node);
    WriteEquipment(out, level, node);
    if (b.useDnstrmPrs[node] == 0)
        WritePlainKeyword(out, KeyInitPrsOut, level, node);
    else
        out += "USEDNSTRMPRS\r\n";
    if (b.shrinkage[node] != 0.0f)
        WritePlainKeyword(out, KeyShrinkage, level, node);
    if (b.gasUse[node] != 0.0f)
        WritePlainKeyword(out, KeyGasUse, level, node);
    if (b.varFuel[node] != 0.0f)
        WritePlainKeyword(out, KeyVarFuel, level, node);
    if (b.ignoreDp[node])
        WritePlainKeyword(out, KeyIgnoreDp, level, node);
    if (b.grphNode[node])
        WritePlainKeyword(out, KeyGrphNode, level, node);
    // A node that ignores its pressure drop keeps its curves all the same: the switch may be
    // turned off again, and a compressor written without them would take its generated table on
    // the next read in place of the curves it holds.
    NodeCurveMain& main = *g_NodeCurveMain[level];
    const NodeCurvePressures& inlet = *g_NodeCurvePressures[level];
    for (int curve = 0; curve < std::clamp(main.curveCount[node], 0, kMaxCurves); ++curve) {
        int& points = main.pointCount[node][curve];
        if (points <= 0)
            continue;
        points = std::min(points, kMaxCurvePoints);
        AppendFormatted(out, kCurveKeyLine, D(main.prsOut[node][curve]));
        out += "PERFORMANCETAB\r\nINLETPRS\t   RTEG\r\n";
        for (int point = 0; point < points; ++point)
            AppendFormatted(out, kCurvePointLine, D(inlet.inletPrs[node][curve][point]),
                            D(main.rate[node][curve][point]));
    }
}

void ReadBackNodeCurves(int level, int node)
{
    NodeCurves curves = NodeCurvesOf(level, node);
    NodeCurves back;
    for (int curve = 0; curve < curves.count; ++curve) {
        // The writer leaves out a curve without points.
        if (curves.points[curve] <= 0)
            continue;
        std::string text;
        AppendFormatted(text, kCurveKeyLine, D(curves.key[curve]));
        float key = 0.0f;
        ScanLine(AfterFirstWord(text.c_str() + text.find("PRSOUT")), "%f", &key);
        float* rate = back.rate[back.count];
        float* inlet = back.inlet[back.count];
        int rows = 0;
        for (int point = 0; point < curves.points[curve]; ++point) {
            text.clear();
            AppendFormatted(text, kCurvePointLine, D(curves.inlet[curve][point]), D(curves.rate[curve][point]));
            float p = 0.0f, q = 0.0f;
            ScanLine(text.c_str(), "%f %f", &p, &q);
            // A point read twice in a row is taken once.
            if (rows > 0 && p == inlet[rows - 1] && q == rate[rows - 1])
                continue;
            inlet[rows] = p;
            rate[rows] = q;
            ++rows;
        }
        back.key[back.count] = key;
        back.points[back.count] = FinishCurvePoints(key, rate, inlet, rows);
        ++back.count;
    }
    PutNodeCurves(level, node, back);
    if (back.count >= 1 && g_NodeBlocks[level]->initPrsOut[node] != 0.0f)
        SortNodeCurves(level, node);
}
