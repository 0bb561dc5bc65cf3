#pragma once
// The flow pass of a refresh without walking the network. A refresh marks every node upstream of
// the terminal nodes (CNode::MarkDirty from each terminal) and then evaluates their flows
// (CNode::EvaluateFlow from each terminal: a node's sources first, depth first, then the node).
// Both walks go through some thousands of node and source objects, each found through the one
// before it, so each waits on memory in turn. The nodes they reach are kept in a flat list, in the
// order the evaluation finishes them, found once and found again whenever the graph's shape has
// changed since (CNode::ShapeVersion, and the terminals themselves): a list left over from an
// earlier shape is never used.
//
// Marking: the walk stops at a node already marked, so from a state in which a node it reaches is
// marked it may reach fewer; then the walk itself runs. From any other state it marks exactly the
// nodes of the list, and a flat loop marks them.
//
// Evaluating, from the state the flat marking leaves (every node of the list marked): the walk
// finishes the nodes in the list's order, each after everything upstream of it. Evaluating each
// node in that order does the same work in the same order: when a node's turn comes its sources
// are evaluated already (their calls return at once), and whatever its cut-backs mark again lies
// upstream of it and is evaluated again within its own call, as in the walk. In the walk a node is
// begun from the node that first reaches it, so when an evaluation throws, those nodes, down to the
// terminal, are left as the walk leaves them: begun and unfinished. A cycle upstream of a terminal
// is left to the walk, which reports it.
#include <cstdint>
#include <vector>

class CNode;

class UpstreamOrder {
public:
    // Marks `terminals` and everything upstream of them, as CNode::MarkDirty on each would.
    void MarkFrom(const std::vector<CNode*>& terminals);
    // Evaluates the flows of `terminals` and everything upstream of them, as CNode::EvaluateFlow
    // on each would; right after MarkFrom.
    void EvaluateFrom(const std::vector<CNode*>& terminals);
    // Forgets the list (the nodes it names are about to go).
    void Forget();

private:
    bool current(const std::vector<CNode*>& terminals) const;
    void find(const std::vector<CNode*>& terminals);
    void leaveBegun(std::size_t thrower);

    bool m_known = false;
    bool m_cyclic = false;      // a cycle upstream of a terminal: the walks run
    bool m_markedFlat = false;  // the last MarkFrom marked every node of the list, none marked before
    std::uint64_t m_shape = 0;
    std::vector<CNode*> m_terminals;
    std::vector<CNode*> m_nodes;         // the terminals and every node upstream, as the evaluation finishes them
    std::vector<std::size_t> m_begunBy;  // for each, the node that first reaches it; kNone for a terminal
};
