// The network's links once a project file is read: the links given by name (LINKTO, BRANCHTO)
// resolved to nodes, and the links given by number (second outlets, the nodes equipment records
// name, wells' ASGNGRP) checked against the nodes in use; then the second outlets checked against
// the line loops' lines.
#include "model/files/reader_state.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/line_loop_paths.h"
#include "model/store/model_state.h"
#include "model/store/node_flow.h"
#include "model/store/node_type_data.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

struct NodeRef {
    int level;
    int node;
};

// Every node in use by name; the first of a name wins, as the look-up by name finds it.
std::unordered_map<std::string, NodeRef> NodesByName()
{
    std::unordered_map<std::string, NodeRef> nodes;
    for (int level = 1; level <= std::min(g_LevelCount, kMaxLevels); ++level) {
        if (!g_NodeBlocks[level])
            continue;
        for (int node = 0; node < g_NodeCounts[level]; ++node) {
            const char* name = g_NodeBlocks[level]->name[node];
            nodes.emplace(std::string(name, strnlen(name, kNameLength - 1)), NodeRef{level, node});
        }
    }
    return nodes;
}

const NodeRef* Find(const std::unordered_map<std::string, NodeRef>& nodes, const char* name)
{
    auto found = nodes.find(name);
    return found == nodes.end() ? nullptr : &found->second;
}

std::string NodeLabel(const NodeBlock& b, int node)
{
    return "(node " + std::string(b.name[node], strnlen(b.name[node], kNameLength - 1)) + ")";
}

bool HasSecondOutletLine(int type)
{
    return type == NodeSplit || type == NodeSplitPri || type == NodeJumper || type == NodeCo2Removal;
}

// No second outlet: level 0 names no node, and node -1 no well either (a split without a
// second-outlet level hands its diverted gas to the well it names; here there is none).
void ClearSecondOutlet(int level, int node)
{
    NodeBlock& b = *g_NodeBlocks[level];
    b.secondOutletLevel[node] = 0;
    b.secondOutletNode[node] = -1;
    NodeTypeData* record = b.record[node];
    if (record && b.recordKind[node] == NodeJumper) {
        record->jumper.farLevel = 0;
        record->jumper.farNode = -1;
    } else if (record && b.recordKind[node] == NodeCo2Removal) {
        record->co2Removal.receiverLevel = 0;
        record->co2Removal.receiverNode = -1;
    }
}

void CheckSecondOutlets(ReaderState& state)
{
    for (const auto& [cell, line] : state.secondOutletLines) {
        const int level = cell / kMaxNodesPerLevel;
        const int node = cell % kMaxNodesPerLevel;
        if (!IsNodeInUse(level, node) || !HasSecondOutletLine(g_NodeBlocks[level]->nodeType[node]))
            continue;  // a later type line made it a node without a second outlet
        const NodeBlock& b = *g_NodeBlocks[level];
        const int outletNode = b.secondOutletNode[node];
        std::string label = NodeLabel(b, node);
        if (b.secondOutletLevel[node] == 0) {
            // Level 0 is no node: no second outlet (-1, or 0 as a new record holds it), or the well a
            // split hands its diverted gas to.
            const int type = b.nodeType[node];
            if ((type != NodeSplit && type != NodeSplitPri)
                || (outletNode >= -1 && outletNode < std::max(g_WellCount, 1)))
                continue;
            label.insert(label.size() - 1, ", to well index " + std::to_string(outletNode) + ", which is no well");
        } else if (IsNodeInUse(b.secondOutletLevel[node], outletNode)) {
            continue;
        }
        state.refused.note(RefusedInput::Reference, line + " " + label);
        ClearSecondOutlet(level, node);
    }
}

// The node an equipment record names, and what it holds when it names none. Level 0 is no node
// for each of them: a new record holds it, and the network links nothing to it.
struct RecordLink {
    std::int32_t* level;
    std::int32_t* node;
    std::int32_t noneNode;  // kept beside level 0: -1 for a liquids plant's receiver, which becomes
                            // its second outlet and is written from 1 (a cleared second outlet, saved
                            // as 0 and read back as -1); 0, as a new record holds, for the others
};

RecordLink LinkOfRecord(NodeTypeData& record, int kind)
{
    switch (kind) {
    case NodeRefrPlant: return {&record.liquidsRemoval.receiverLevel, &record.liquidsRemoval.receiverNode, -1};
    case NodeDpControl: return {&record.dewPoint.productLevel, &record.dewPoint.productNode, 0};
    case NodeNglPlant: return {&record.nglPlant.fuelLevel, &record.nglPlant.fuelNode, 0};
    default: return {nullptr, nullptr, 0};
    }
}

// Drops the line loop's branches that name no node in use; true when one was dropped.
bool DropMissingBranches(LineLoopData& loop)
{
    const int count = std::clamp(loop.branchCount, 0, kLineLoopBranches);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsNodeInUse(loop.branchLevel[i], loop.branchNode[i]))
            continue;
        loop.branchLevel[kept] = loop.branchLevel[i];
        loop.branchNode[kept] = loop.branchNode[i];
        ++kept;
    }
    loop.branchCount = kept;
    return kept < count;
}

// A record's reference to a node not in use is cleared to "none"; true when it was.
bool ClearMissingRecordReference(NodeTypeData& record, int kind)
{
    if (kind == NodeLineLoop)
        return DropMissingBranches(record.lineLoop);
    const RecordLink link = LinkOfRecord(record, kind);
    if (!link.level || *link.level == 0 || IsNodeInUse(*link.level, *link.node))
        return false;
    *link.level = 0;
    *link.node = link.noneNode;
    return true;
}

void CheckRecordReferences(ReaderState& state)
{
    for (const auto& [cell, reference] : state.recordReferenceLines) {
        const int level = cell / kMaxNodesPerLevel;
        const int node = cell % kMaxNodesPerLevel;
        if (!IsNodeInUse(level, node))
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        NodeTypeData* record = b.record[node];
        if (!record || b.recordKind[node] != reference.kind)
            continue;  // a later line gave the node a record of another kind
        if (ClearMissingRecordReference(*record, reference.kind))
            state.refused.note(RefusedInput::Reference, reference.line + " " + NodeLabel(b, node));
    }
}

std::string NodeName(int level, int node)
{
    const char* name = g_NodeBlocks[level]->name[node];
    return std::string(name, strnlen(name, kNameLength - 1));
}

// A second outlet into the lines of a line loop before they meet stops every network build: it is
// refused (noted, and cleared) once the links by name, the loops' lines among them, are known.
void CheckLineLoopEntries(ReaderState& state)
{
    const LineLoopLines loops;
    for (const auto& [cell, line] : state.secondOutletLines) {
        const int level = cell / kMaxNodesPerLevel;
        const int node = cell % kMaxNodesPerLevel;
        if (!IsNodeInUse(level, node) || !HasSecondOutletLine(g_NodeBlocks[level]->nodeType[node]))
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        const NodePlace to{b.secondOutletLevel[node], b.secondOutletNode[node]};
        if (!IsNodeInUse(to.level, to.node))
            continue;  // no second outlet, or a split's well
        const std::optional<NodePlace> loop = loops.joinedBy({level, node}, to);
        if (!loop)
            continue;
        std::string label = NodeLabel(b, node);
        label.insert(label.size() - 1,
                     ", into " + NodeName(to.level, to.node) + " on the lines of line loop "
                         + NodeName(loop->level, loop->node));
        state.refused.note(RefusedInput::LineLoopEntry, line + " " + label);
        ClearSecondOutlet(level, node);
    }
}

// A well's ASGNGRP number is a node of level 1; a LINKTO name, when the well has one, wins.
void CheckWellAssignments(ReaderState& state)
{
    for (int well = 0; well < std::min(g_WellCount, kMaxWells); ++well) {
        const std::string& line = state.wellAsgnGrpLines[well];
        if (line.empty() || state.wellLinkNames[well][0] != '\0')
            continue;
        int& level = g_WellBlock->flowToLevel[well];
        int& node = g_WellBlock->flowToNode[well];
        if (IsNodeInUse(level, node))
            continue;
        const char* name = g_WellBlock->name[well];
        state.refused.note(RefusedInput::Reference,
                           line + " (well " + std::string(name, strnlen(name, kNameLength - 1)) + ")");
        level = node = 0;  // unlinked
    }
}

}  // namespace

void CheckNodeReferences(ReaderState& state)
{
    CheckSecondOutlets(state);
    CheckRecordReferences(state);
    CheckWellAssignments(state);
}

namespace {

// A node linked to a node that already flows into it would send its gas round a loop that no
// delivery node ends (a step would then lose it): such a link is not made, and is listed.
// `backwardOnly`: only the links that run back to the node's own level or below.
void RefuseClosedLinks(ReaderState& state, bool backwardOnly)
{
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!g_NodeBlocks[level])
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        for (int node = 0; node < g_NodeCounts[level]; ++node) {
            const int toLevel = b.flowToLevel[node];
            const int toNode = b.flowToNode[node];
            if ((backwardOnly && toLevel > level) || !IsNodeInUse(toLevel, toNode)
                || !NodeFlowsInto(toLevel, toNode, level, node))
                continue;
            state.refused.note(RefusedInput::ClosedLoop,
                               "LINKTO " + std::string(g_NodeBlocks[toLevel]->name[toNode]) + " (node "
                                   + std::string(b.name[node]) + " of level " + std::to_string(level) + ")");
            b.flowToLevel[node] = 0;
            b.flowToNode[node] = 0;
        }
    }
}

// A second outlet (a split's diverted gas, removed CO2) or a liquids plant's receiver that names
// the node itself, or a node whose gas already comes to it, would send what it carries round a
// loop that no delivery node ends (no step could then evaluate the network): it is not made, and is
// listed with the links that close a loop. `backwardOnly` as for the links. A jumper's far end is
// not such an outlet: the jumper moves gas between its two ends either way, and one whose far end
// is its own node moves none.
void RefuseClosedOutlets(ReaderState& state, bool backwardOnly)
{
    auto note = [&](const std::string& line, int level, int node, int toLevel, int toNode) {
        const NodeBlock& b = *g_NodeBlocks[level];
        std::string label = NodeLabel(b, node);
        label.insert(label.size() - 1,
                     toLevel == level && toNode == node
                         ? ", into itself"
                         : ", into " + NodeName(toLevel, toNode) + ", which flows into it");
        state.refused.note(RefusedInput::ClosedLoop, line + " " + label);
    };
    for (const auto& [cell, line] : state.secondOutletLines) {
        const int level = cell / kMaxNodesPerLevel;
        const int node = cell % kMaxNodesPerLevel;
        if (!IsNodeInUse(level, node) || !HasSecondOutletLine(g_NodeBlocks[level]->nodeType[node])
            || g_NodeBlocks[level]->nodeType[node] == NodeJumper)
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        const int toLevel = b.secondOutletLevel[node];
        const int toNode = b.secondOutletNode[node];
        if ((backwardOnly && toLevel > level) || !IsNodeInUse(toLevel, toNode)
            || !NodeFlowsInto(toLevel, toNode, level, node))
            continue;  // no second outlet, a split's well, or one that flows on
        note(line, level, node, toLevel, toNode);
        ClearSecondOutlet(level, node);
    }
    for (const auto& [cell, reference] : state.recordReferenceLines) {
        const int level = cell / kMaxNodesPerLevel;
        const int node = cell % kMaxNodesPerLevel;
        if (reference.kind != NodeRefrPlant || !IsNodeInUse(level, node))
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        if (b.nodeType[node] != NodeRefrPlant || b.recordKind[node] != NodeRefrPlant || !b.record[node])
            continue;  // a later line made it another kind of node
        LiquidsRemovalData& plant = b.record[node]->liquidsRemoval;
        if ((backwardOnly && plant.receiverLevel > level) || !IsNodeInUse(plant.receiverLevel, plant.receiverNode)
            || !NodeFlowsInto(plant.receiverLevel, plant.receiverNode, level, node))
            continue;
        note(reference.line, level, node, plant.receiverLevel, plant.receiverNode);
        const RecordLink link = LinkOfRecord(*b.record[node], NodeRefrPlant);
        *link.level = 0;
        *link.node = link.noneNode;
    }
}

// Gas flows to higher levels: of a loop's links and outlets, the one that runs back to its own
// level or below is the one that closes it, and goes first; any loop left is then cut where it is
// met.
void RefuseClosedLoops(ReaderState& state)
{
    for (const bool backwardOnly : {true, false}) {
        RefuseClosedLinks(state, backwardOnly);
        RefuseClosedOutlets(state, backwardOnly);
    }
}

}  // namespace

void ResolveNetworkLinks(ReaderState& state)
{
    const auto nodes = NodesByName();
    std::string unknown;
    auto noteUnknown = [&](const char* owner, const char* name) {
        if (unknown.size() < 600)
            unknown += std::string(owner) + " -> " + name + "\n";
    };
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (!g_NodeBlocks[level])
            continue;
        NodeBlock& b = *g_NodeBlocks[level];
        for (int node = 0; node < g_NodeCounts[level]; ++node) {
            const char* name = state.foundNodeLinkName(level, node);
            const NodeRef* found = name[0] ? Find(nodes, name) : nullptr;
            if (name[0] && !found && std::strcmp(name, "<none>") != 0)
                noteUnknown(b.name[node], name);
            b.flowToLevel[node] = found ? found->level : 0;
            b.flowToNode[node] = found ? found->node : 0;
        }
    }
    RefuseClosedLoops(state);
    for (int well = 0; well < g_WellCount; ++well) {
        const char* name = state.wellLinkNames[well].data();
        int& level = g_WellBlock->flowToLevel[well];
        int& node = g_WellBlock->flowToNode[well];
        if (name[0]) {
            const NodeRef* found = Find(nodes, name);
            if (!found && std::strcmp(name, "<none>") != 0)
                noteUnknown(g_WellBlock->name[well], name);
            level = found ? found->level : 0;
            node = found ? found->node : 0;
        } else if (!IsNodeInUse(level, node)) {
            level = node = 0;  // a number (ASGNGRP, or the new-project link) naming no node
        }
    }
    // Branches given by number on the LINELOOP line were checked with the other references.
    for (const BranchLink& link : state.pendingBranchLinks) {
        NodeTypeData* record = NodeRecord(link.ownerLevel, link.ownerNode);
        if (!record || g_NodeBlocks[link.ownerLevel]->recordKind[link.ownerNode] != NodeLineLoop)
            continue;
        const NodeRef* found = Find(nodes, link.target);
        if (!found) {
            noteUnknown(g_NodeBlocks[link.ownerLevel]->name[link.ownerNode], link.target);
            continue;
        }
        LineLoopData& loop = record->lineLoop;
        if (loop.branchCount < 0 || loop.branchCount >= kLineLoopBranches)
            continue;
        loop.branchLevel[loop.branchCount] = found->level;
        loop.branchNode[loop.branchCount] = found->node;
        ++loop.branchCount;
    }
    if (!unknown.empty())
        ReaderMessage("These links name no node of the network and are left unlinked:\n" + unknown,
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
    CheckLineLoopEntries(state);
    // Positions are kept as the file gives them (the diagram scales its view to the extents).
    ComputeNetworkExtents(0, static_cast<int>(strnlen(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength)));
}
