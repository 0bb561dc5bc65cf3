#include "engine/network/upstream_order.h"

#include "engine/network/node.h"
#include "engine/network/source.h"

#include <limits>
#include <unordered_map>

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// Nodes ahead of the one evaluated whose objects (twice as far ahead) and lists of sources are
// fetched into the cache meanwhile.
constexpr std::size_t kFetchAhead = 4;
constexpr std::size_t kCacheLine = 64;

enum class Visit { OnPath, Finished };

struct Walk {
    std::unordered_map<const CNode*, Visit> seen;
    std::vector<CNode*> finished;
    std::vector<const CNode*> begunBy;

    // The evaluation's walk from `node`, reached first from `from` (null for a terminal): its
    // sources' nodes in order, then the node. False on a cycle.
    bool From(CNode* node, const CNode* from)
    {
        if (const auto met = seen.find(node); met != seen.end())
            return met->second == Visit::Finished;  // on its own path: a cycle
        seen.emplace(node, Visit::OnPath);
        for (ISource* source : node->Sources())
            if (CNode* upstream = source->UpstreamNode(); upstream && !From(upstream, node))
                return false;
        seen[node] = Visit::Finished;
        finished.push_back(node);
        begunBy.push_back(from);
        return true;
    }
};

}  // namespace

bool UpstreamOrder::current(const std::vector<CNode*>& terminals) const
{
    return m_known && m_shape == CNode::ShapeVersion() && m_terminals == terminals;
}

void UpstreamOrder::find(const std::vector<CNode*>& terminals)
{
    Walk walk;
    m_cyclic = false;
    for (CNode* terminal : terminals) {
        if (!walk.From(terminal, nullptr)) {
            m_cyclic = true;
            break;
        }
    }
    m_nodes = std::move(walk.finished);
    m_begunBy.assign(m_nodes.size(), kNone);
    if (!m_cyclic) {  // with a cycle the walks run, and a node may have been begun by one left unfinished
        std::unordered_map<const CNode*, std::size_t> at;
        for (std::size_t i = 0; i < m_nodes.size(); ++i)
            at.emplace(m_nodes[i], i);
        for (std::size_t i = 0; i < m_nodes.size(); ++i)
            if (walk.begunBy[i] != nullptr)
                m_begunBy[i] = at.at(walk.begunBy[i]);
    }
    m_terminals = terminals;
    m_shape = CNode::ShapeVersion();
    m_known = true;
}

void UpstreamOrder::MarkFrom(const std::vector<CNode*>& terminals)
{
    m_markedFlat = false;
    if (!current(terminals))
        find(terminals);
    bool anyMarked = m_cyclic;  // a cycle's list is partial: the walk marks
    for (const CNode* node : m_nodes)
        anyMarked = anyMarked || node->GetState() == CNode::Marked;
    if (anyMarked) {
        for (CNode* terminal : terminals)
            terminal->MarkDirty();
        return;
    }
    for (CNode* node : m_nodes)
        node->SetState(CNode::Marked);
    m_markedFlat = true;
}

void UpstreamOrder::EvaluateFrom(const std::vector<CNode*>& terminals)
{
    const bool flat = m_markedFlat && current(terminals);
    m_markedFlat = false;
    if (!flat) {
        for (CNode* terminal : terminals)
            terminal->EvaluateFlow();
        return;
    }
    const std::size_t count = m_nodes.size();
    std::size_t i = 0;
    try {
        for (; i < count; ++i) {
            if (i + 2 * kFetchAhead < count) {
                const char* object = reinterpret_cast<const char*>(m_nodes[i + 2 * kFetchAhead]);
                __builtin_prefetch(object);
                __builtin_prefetch(object + kCacheLine);  // a node object spans two lines
            }
            if (i + kFetchAhead < count)  // its object is in the cache by now: the list of its sources
                __builtin_prefetch(m_nodes[i + kFetchAhead]->Sources().data());
            m_nodes[i]->EvaluateFlow();
        }
    } catch (...) {
        leaveBegun(i);
        throw;
    }
}

void UpstreamOrder::leaveBegun(std::size_t thrower)
{
    for (std::size_t n = m_begunBy[thrower]; n != kNone; n = m_begunBy[n])
        m_nodes[n]->SetState(CNode::Busy);
}

void UpstreamOrder::Forget()
{
    m_known = false;
    m_markedFlat = false;
    m_terminals.clear();
    m_nodes.clear();
    m_begunBy.clear();
}
