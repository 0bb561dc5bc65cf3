#pragma once
// The one network object: the graph of nodes and wells built from the model blocks, and the
// refresh that evaluates it once per network pass. The step driver rebuilds it whenever
// g_NetworkChanged is set or the counts no longer match.
#include "engine/network/member_flows.h"
#include "engine/network/network_member.h"
#include "engine/network/upstream_order.h"

#include <cstdint>
#include <memory>
#include <vector>

class CNode;
class CWell;
class ISource;

// The members' own values as a refresh left them, for the build that made those members.
struct NetworkFlows {
    std::uint64_t build = 0;  // 0: nothing kept
    MemberFlows flows;
};

class CNetwork {
public:
    CNetwork() = default;
    virtual ~CNetwork();
    CNetwork(const CNetwork&) = delete;
    CNetwork& operator=(const CNetwork&) = delete;

    // Rebuilds the whole graph from the blocks. A line loop's set-up may throw CSimpleException
    // (1001); the members made so far stay and g_NetworkChanged stays set.
    void Build();
    // One evaluation: flows from the terminal nodes upstream with cut-back, then pressures from
    // each well's node downstream. Throws CLoopException on a cycle (its nodes are then marked to
    // be evaluated again, so every refresh reports it) and CSimpleException(1000) when the network
    // is overconstrained.
    void Refresh();

    bool NeverBuilt() const { return m_neverBuilt; }
    const std::vector<std::unique_ptr<CNetworkMember>>& Members() const { return m_members; }
    const std::vector<CNode*>& TerminalNodes() const { return m_terminals; }
    const std::vector<CWell*>& Wells() const { return m_wells; }
    // The node object of (level, node) made by the last build; nullptr when none.
    CNode* NodeAt(int level, int node) const;

    // Building: makes sure the node at (level, node) exists and adds `source` to it as its last
    // source, owned by it. False (nothing linked) when (level, node) names no node of the blocks.
    bool Link(int level, int node, ISource* source);
    // Every node's jumpers took, in the last refresh, the shares of the stream that refresh left
    // the node: the shares fixed at its start still hold at its end.
    bool JumperSharesSettled() const;
    // While the jumpers' rates are held from one refresh to the next, a jumper whose gas comes back
    // round to its source takes the shares at which the source's stream holds what it took, found
    // from the last two refreshes (CNodeSimple::BeginJumperStreams); otherwise the shares the
    // refresh before left.
    void SolveSharesRoundLoops(bool held) { m_solveRoundLoops = held; }

    // Every line loop's last balanced split back to the even split of a loop just built. A solve
    // whose loop cannot be balanced then falls back to a split it balanced itself, or to the even
    // one, never to a split balanced steps before: no file holds that split, so a run opened
    // from a restart file, or from a project saved part way, could not find it again.
    void ForgetLineLoopBalances();

    // The members' own values now (SaveFlows of each), and back: false, with nothing changed,
    // when the network was built again since they were kept (its members are others).
    NetworkFlows SaveFlows() const;
    bool RestoreFlows(NetworkFlows& kept);

private:
    CNode* GetOrCreate(int level, int node);
    void Clear();
    // Before a refresh's flow pass: each jumper's gas of the refresh brings its source end's CO2,
    // oil, water and energy (CNodeSimple::BeginJumperStreams, CNodeJumper::ShareStream).
    void ShareJumperStreams();
    // After the flow pass: evaluates again every node whose sources' streams moved after it
    // summed them, and the nodes downstream of it.
    void EvaluateStaleStreams();

    std::vector<std::unique_ptr<CNetworkMember>> m_members;  // downstream nodes first, then wells
    std::vector<CNode*> m_terminals;
    std::vector<CWell*> m_wells;
    std::vector<CNode*> m_grid;  // 20 levels x 300 nodes of the last build
    UpstreamOrder m_flow;        // the nodes the flow pass marks and evaluates
    bool m_neverBuilt = true;
    std::uint64_t m_build = 0;  // counts the builds
    bool m_solveRoundLoops = false;
};

extern CNetwork g_Network;

// True when (level, node) names a node of the blocks: level 0..19 and node 0 .. its count - 1.
bool IsNetworkNode(int level, int node);
