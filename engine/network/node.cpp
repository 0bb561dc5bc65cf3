#include "engine/network/node.h"

#include "engine/network/loop_exception.h"
#include "engine/network/member_flows.h"

#include <functional>
#include <tuple>

bool NodeOrder::operator()(const CNode* a, const CNode* b) const
{
    const int la = a->Level() > 0 ? a->Level() : 1000;
    const int lb = b->Level() > 0 ? b->Level() : 1000;
    const auto ka = std::make_tuple(la, a->Index());
    const auto kb = std::make_tuple(lb, b->Index());
    if (ka != kb)
        return ka < kb;
    return std::less<const CNode*>()(a, b);
}

namespace {

// Runs one neighbour's evaluation for `node`; a cycle found inside it is passed on with `node`
// added, so that the exception names every node of the cycle by the time it leaves the pass.
template <typename Evaluate>
void EvaluateNeighbour(CNode* node, Evaluate evaluate)
{
    try {
        evaluate();
    } catch (CLoopException& loop) {
        loop.AddNode(node);
        throw;
    }
}

}  // namespace

CNode::~CNode() { ++s_shapeVersion; }

bool CNode::BeginEvaluation()
{
    if (m_state == Busy) {
        m_state = Evaluated;
        throw CLoopException(this);
    }
    if (m_state == Evaluated)
        return false;
    m_state = Busy;
    return true;
}

void CNode::EvaluateFlow()
{
    if (!BeginEvaluation())
        return;
    bool again = true;
    while (again) {
        for (ISource* source : m_sources)
            EvaluateNeighbour(this, [source] { source->EvaluateFlow(); });
        // A cut below the coarse tolerance asks for no further round, yet it has moved the
        // sources: sum them again, so that the node's inlet is what they send.
        again = Balance() || SourcesChangedSinceSum();
    }
    AfterEvaluation();
    m_state = Evaluated;
}

bool CNode::SourcesChangedSinceSum() const
{
    if (m_summedRates.size() != m_sources.size())
        return false;  // never summed
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        if (m_sources[i]->GetRate() != m_summedRates[i])
            return true;
    }
    return false;
}

bool CNode::StreamsChangedSinceSum() const
{
    if (m_summedStreams.size() != m_sources.size() || m_summedRates.size() != m_sources.size())
        return false;  // never summed
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        ISource& source = *m_sources[i];
        const SummedStream& summed = m_summedStreams[i];
        if (source.GetRate() != m_summedRates[i] || source.GetCO2Rate() != summed.co2
            || source.GetOilRate() != summed.oil || source.GetWaterRate() != summed.water
            || source.GetHeatingValue() != summed.heatingValue)
            return true;
    }
    return false;
}

void CNode::MarkDirty()
{
    if (m_state == Marked)
        return;
    m_state = Marked;
    for (ISource* source : m_sources)
        source->MarkDirty();
}

void CNode::MarkDownstreamDirty()
{
    if (m_state == Marked)
        return;
    m_state = Marked;
    std::vector<CNode*> downstream;
    DownstreamNodes(downstream);
    TiedNodes(downstream);
    for (CNode* node : downstream)
        node->MarkDownstreamDirty();
}

void CNode::EvaluateDownstream()
{
    if (!BeginEvaluation())
        return;
    std::vector<CNode*> downstream;
    DownstreamNodes(downstream);
    for (CNode* node : downstream)
        EvaluateNeighbour(this, [node] { node->EvaluateDownstream(); });
    SolvePressure();
    m_state = Evaluated;
    std::vector<CNode*> tied;
    TiedNodes(tied);
    for (CNode* node : tied)
        EvaluateNeighbour(this, [node] { node->EvaluateDownstream(); });
}

bool CNode::AddDownstreamTo(NodeSet& set)
{
    std::vector<CNode*> downstream;
    DownstreamNodes(downstream);
    TiedNodes(downstream);
    set.insert(downstream.begin(), downstream.end());
    return !downstream.empty();
}

void CNode::DownstreamNodes(std::vector<CNode*>&) const {}

void CNode::ReplaceSources(ISourceReplace& replace, ISource* newSource)
{
    for (std::size_t i = 0; i < m_sources.size();) {
        if (replace.Replace(m_sources[i]))
            m_sources.erase(m_sources.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (newSource != nullptr)
        m_sources.push_back(newSource);
    ++s_shapeVersion;
}

void CNode::SaveFlows(MemberFlows& flows) const
{
    flows.Put(m_state);
    flows.PutRates(m_summedRates);
}

void CNode::LoadFlows(MemberFlows& flows)
{
    flows.Get(m_state);
    flows.GetRates(m_summedRates);
}
