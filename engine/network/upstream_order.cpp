#include "engine/network/upstream_order.h"

#include "engine/network/node.h"
#include "engine/network/source.h"

#include <unordered_set>

void UpstreamMarks::find(const std::vector<CNode*>& terminals)
{
    // Every node the walk would reach from a state with nothing marked: through each source to the
    // node behind it, as ISource::MarkDirty goes.
    m_nodes.clear();
    std::unordered_set<const CNode*> seen;
    std::vector<CNode*> pending(terminals.rbegin(), terminals.rend());
    while (!pending.empty()) {
        CNode* node = pending.back();
        pending.pop_back();
        if (!seen.insert(node).second)
            continue;
        m_nodes.push_back(node);
        for (ISource* source : node->Sources())
            if (CNode* upstream = source->UpstreamNode())
                pending.push_back(upstream);
    }
    m_terminals = terminals;
    m_shape = CNode::ShapeVersion();
    m_known = true;
}

void UpstreamMarks::MarkFrom(const std::vector<CNode*>& terminals)
{
    if (!m_known || m_shape != CNode::ShapeVersion() || m_terminals != terminals)
        find(terminals);
    for (const CNode* node : m_nodes) {
        if (node->GetState() == CNode::Marked) {
            for (CNode* terminal : terminals)
                terminal->MarkDirty();
            return;
        }
    }
    for (CNode* node : m_nodes)
        node->SetState(CNode::Marked);
}

void UpstreamMarks::Forget()
{
    m_known = false;
    m_terminals.clear();
    m_nodes.clear();
}
