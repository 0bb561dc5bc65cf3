// The network object: built from the blocks into a graph of node and well objects (downstream
// nodes made first), and refreshed once per network pass.
#include "engine/network/network.h"

#include "engine/network/compressor_node.h"
#include "engine/network/evaluation_settings.h"
#include "engine/network/jumper_node.h"
#include "engine/network/line_loop_node.h"
#include "engine/network/loop_exception.h"
#include "engine/network/node_kinds.h"
#include "engine/network/pipeline_node.h"
#include "engine/network/removal_nodes.h"
#include "engine/network/split_node.h"
#include "engine/network/well_member.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/status_messages.h"

#include <cstdio>
#include <set>

CNetwork g_Network;
int g_RefreshCount = 0;

namespace {

// A node balanced again after a node it feeds summed it (a split cut back through its primary
// outlet, whose second outlet keeps its gas but not its liquids) leaves that node's sums stale:
// the nodes downstream of it are evaluated again. Each round settles a node that feeds another by
// two outlets; the gas does not move in them, so a few rounds settle any network the generator
// or a user draws.
constexpr int kStaleStreamRounds = 4;

std::unique_ptr<CNode> CreateNode(int level, int node)
{
    switch (g_NodeBlocks[level]->nodeType[node]) {
    case NodeGather: return std::make_unique<CNodeGatheringPoint>(level, node);
    case NodeCompressor: return std::make_unique<CNodeCompressor>(level, node);
    case NodePipeline: return std::make_unique<CNodePipeline>(level, node);
    case NodeDelivery: return std::make_unique<CNodeDelivery>(level, node);
    case NodeNglPlant: return std::make_unique<CNodeNGLPlant>(level, node);
    case NodeSplit:
    case NodeSplitPri: return std::make_unique<CNodeSplit>(level, node);
    case NodeJumper: return std::make_unique<CNodeJumper>(level, node);
    case NodePlatform: return std::make_unique<CNodePlatform>(level, node);
    case NodeCo2Removal: return std::make_unique<CNodeCO2Removal>(level, node);
    case NodeLngPlant: return std::make_unique<CNodeLNGPlant>(level, node);
    case NodeLineLoop: return CreateLineLoopNode(level, node);
    case NodeRefrPlant: return std::make_unique<CNodeLiquidRemoval>(level, node);
    case NodeTransfer:
    case NodeDpControl:
    default: return std::make_unique<CNodeTransfer>(level, node);
    }
}

std::size_t GridCell(int level, int node)
{
    return static_cast<std::size_t>(level) * kMaxNodesPerLevel + static_cast<std::size_t>(node);
}

// A liquids plant sends its liquids where its record says: the second outlet follows the record
// before the links are made.
void SyncLiquidsReceiver(int level, int node)
{
    NodeBlock& b = *g_NodeBlocks[level];
    if (b.nodeType[node] == NodeRefrPlant && b.recordKind[node] == NodeRefrPlant && b.record[node] != nullptr) {
        b.secondOutletLevel[node] = b.record[node]->liquidsRemoval.receiverLevel;
        b.secondOutletNode[node] = b.record[node]->liquidsRemoval.receiverNode;
    }
}

// A variable fuel of 1 or more would take all the gas and divide by zero; the evaluation uses 0.
void ReportVariableFuel(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    if (b.varFuel[node] >= 1.0f) {
        char message[128];
        std::snprintf(message, sizeof message, "%.31s: VARFUEL %g must be below 1; taken as 0", b.name[node],
                      static_cast<double>(b.varFuel[node]));
        AddStatusMessage(message);
    }
}

}  // namespace

bool IsNetworkNode(int level, int node)
{
    if (level < 0 || level >= kLevelSlots || g_NodeBlocks[level] == nullptr)
        return false;
    return node >= 0 && node < g_NodeCounts[level] && node < kMaxNodesPerLevel;
}

CNetwork::~CNetwork() { Clear(); }

void CNetwork::Clear()
{
    m_flow.Forget();
    m_terminals.clear();
    m_wells.clear();
    // Nodes hold pointers to each other's parts: destroy upstream members (made last) first.
    while (!m_members.empty())
        m_members.pop_back();
    m_grid.assign(static_cast<std::size_t>(kLevelSlots) * kMaxNodesPerLevel, nullptr);
}

CNode* CNetwork::NodeAt(int level, int node) const
{
    if (level < 0 || level >= kLevelSlots || node < 0 || node >= kMaxNodesPerLevel || m_grid.empty())
        return nullptr;
    return m_grid[GridCell(level, node)];
}

CNode* CNetwork::GetOrCreate(int level, int node)
{
    CNode*& cell = m_grid[GridCell(level, node)];
    if (cell != nullptr)
        return cell;
    g_NetworkChanged = 1;
    SyncLiquidsReceiver(level, node);
    ReportVariableFuel(level, node);
    std::unique_ptr<CNode> made = CreateNode(level, node);
    CNode* raw = made.get();
    cell = raw;
    // Linking makes the downstream nodes first, so members list them before this node.
    if (!raw->LinkOutlets(*this))
        m_terminals.push_back(raw);
    m_members.push_back(std::move(made));
    return raw;
}

bool CNetwork::Link(int level, int node, ISource* source)
{
    if (!IsNetworkNode(level, node))
        return false;
    CNode* target = GetOrCreate(level, node);
    target->AddSource(source);
    source->SetOwner(target);
    return true;
}

void CNetwork::Build()
{
    BeginOverconstrainedNotice();
    m_neverBuilt = false;
    ++m_build;
    g_RefreshCount = 0;
    Clear();
    for (int level = kMaxLevels; level >= 0; --level) {
        if (g_NodeBlocks[level] == nullptr)
            continue;
        for (int node = 0; node < g_NodeCounts[level] && node < kMaxNodesPerLevel; ++node)
            GetOrCreate(level, node);
    }
    for (int w = 0; w < g_WellCount && w < kMaxWells; ++w) {
        auto well = std::make_unique<CWell>();
        well->SetWellIndex(w);
        const int level = g_WellBlock->flowToLevel[w];
        const int node = g_WellBlock->flowToNode[w];
        // Level 0 node 0 is "<none>": the well is unlinked and left out of the network.
        if (level > 0)
            Link(level, node, well.get());
        m_wells.push_back(well.get());
        m_members.push_back(std::move(well));
    }
    for (auto& member : m_members)
        member->Initialise();
}

namespace {

// The node a walk over the graph stands for as a jumper's end: a line loop's system is its loop node.
CNode* AsJumperEnd(CNode* node)
{
    if (auto* system = dynamic_cast<CNodeLLSystem*>(node))
        return &system->Loop();
    return node;
}

// The jumper's destination lies upstream of its source: the gas it brings there flows back down
// to the source, and the source's stream holds some of what its jumper took. A jumper's second
// outlet ties its far end to it but carries no gas, so the walk does not follow it.
bool GasComesBackRound(const CNodeJumper::Ends& ends)
{
    std::vector<CNode*> open{ends.source};
    std::set<const CNode*> seen{ends.source};
    while (!open.empty()) {
        CNode* node = open.back();
        open.pop_back();
        for (ISource* source : node->Sources()) {
            CNode* upstream = source->UpstreamNode();
            if (upstream == nullptr)
                continue;
            if (auto* jumper = dynamic_cast<CNodeJumper*>(upstream); jumper != nullptr && source == &jumper->Extra())
                continue;
            if (AsJumperEnd(upstream) == ends.destination)
                return true;
            if (seen.insert(upstream).second)
                open.push_back(upstream);
        }
    }
    return false;
}

}  // namespace

void CNetwork::ShareJumperStreams()
{
    std::set<const CNodeSimple*> loopSources;
    if (m_solveRoundLoops) {
        for (auto& member : m_members) {
            CNodeJumper::Ends ends;
            if (auto* jumper = dynamic_cast<CNodeJumper*>(member.get());
                jumper != nullptr && jumper->StreamEnds(ends) && GasComesBackRound(ends))
                loopSources.insert(ends.source);
        }
    }
    for (auto& member : m_members) {
        if (auto* node = dynamic_cast<CNodeSimple*>(member.get()))
            node->BeginJumperStreams(loopSources.count(node) != 0);
    }
    for (auto& member : m_members) {
        if (auto* jumper = dynamic_cast<CNodeJumper*>(member.get()))
            jumper->ShareStream();
    }
}

bool CNetwork::JumperSharesSettled() const
{
    for (const auto& member : m_members) {
        if (const auto* node = dynamic_cast<const CNodeSimple*>(member.get());
            node != nullptr && !node->JumperSharesHeld())
            return false;
    }
    return true;
}

void CNetwork::EvaluateStaleStreams()
{
    for (int round = 0; round < kStaleStreamRounds; ++round) {
        bool stale = false;
        for (auto& member : m_members) {
            auto* node = dynamic_cast<CNode*>(member.get());
            if (node != nullptr && node->StreamsChangedSinceSum()) {
                node->MarkDownstreamDirty();
                stale = true;
            }
        }
        if (!stale)
            return;
        for (auto& member : m_members)
            member->EvaluateFlow();
    }
}

void CNetwork::Refresh()
{
    g_CutBackCount = 0;
    g_RefreshCount += 1;
    if (g_JumperCount > 0)
        ShareJumperStreams();
    try {
        m_flow.MarkFrom(m_terminals);
        m_flow.EvaluateFrom(m_terminals);
        for (auto& member : m_members)
            member->EvaluateFlow();
        EvaluateStaleStreams();
        for (CWell* well : m_wells)
            well->MarkOwnerDownstreamDirty();
        for (CWell* well : m_wells)
            well->EvaluateOwnerDownstream();
    } catch (CLoopException& loop) {
        // A cycle that no terminal reaches would otherwise keep its stale state and go unreported
        // from the next refresh on.
        for (CNode* node : loop.Nodes())
            node->SetState(CNode::Marked);
        throw;
    }
}

void CNetwork::ForgetLineLoopBalances()
{
    for (const auto& member : m_members)
        if (auto* loop = dynamic_cast<CNodeLineLoop*>(member.get()); loop != nullptr && loop->IsSetUp())
            loop->System().Solver().ForgetBalancedSplit();
}

NetworkFlows CNetwork::SaveFlows() const
{
    NetworkFlows kept;
    kept.build = m_build;
    for (const auto& member : m_members)
        member->SaveFlows(kept.flows);
    return kept;
}

bool CNetwork::RestoreFlows(NetworkFlows& kept)
{
    if (kept.build == 0 || kept.build != m_build)
        return false;
    kept.flows.Rewind();
    for (const auto& member : m_members)
        member->LoadFlows(kept.flows);
    return true;
}
