#pragma once
// Marking the whole network for a refresh without walking it. A refresh begins by marking every
// node upstream of the terminal nodes (CNode::MarkDirty from each terminal), a walk through some
// thousands of node and source objects and their virtual calls, done twice a pass. The nodes that
// walk reaches are kept in a flat list, found once and found again whenever the graph's shape has
// changed since (CNode::ShapeVersion, and the terminals themselves), so a list left over from an
// earlier shape is never used.
//
// The walk stops at a node already marked, so from a state in which some node it reaches is marked
// it may reach fewer: then the walk itself runs. From any other state it marks exactly the nodes of
// the list, and marking them in a flat loop leaves every node as the walk would.
#include <cstdint>
#include <vector>

class CNode;

class UpstreamMarks {
public:
    // Marks `terminals` and everything upstream of them, as CNode::MarkDirty on each would.
    void MarkFrom(const std::vector<CNode*>& terminals);
    // Forgets the list (the nodes it names are about to go).
    void Forget();

private:
    void find(const std::vector<CNode*>& terminals);

    bool m_known = false;
    std::uint64_t m_shape = 0;
    std::vector<CNode*> m_terminals;
    std::vector<CNode*> m_nodes;  // the terminals and every node upstream of them, each once
};
