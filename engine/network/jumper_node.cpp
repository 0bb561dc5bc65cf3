#include "engine/network/jumper_node.h"

#include "engine/network/line_loop_node.h"
#include "engine/network/network.h"
#include "model/store/data_store.h"
#include "model/store/node_type_data.h"

bool CNodeJumper::LinkOutlets(CNetwork& network)
{
    const NodeBlock& b = Block();
    const bool linked = network.Link(b.flowToLevel[m_index], b.flowToNode[m_index], this);
    // A jumper whose far end is its own node moves no gas; linked to itself, it would close a loop
    // through its own node and stop the whole network from being built.
    const bool farEndIsItself = b.secondOutletLevel[m_index] == Level() && b.secondOutletNode[m_index] == Index();
    if (!farEndIsItself)
        network.Link(b.secondOutletLevel[m_index], b.secondOutletNode[m_index], &m_extra);
    return linked;
}

void CNodeJumper::DownstreamNodes(std::vector<CNode*>& out) const
{
    if (Owner() != nullptr)
        out.push_back(Owner());
}

void CNodeJumper::TiedNodes(std::vector<CNode*>& out) const
{
    if (m_extra.Owner() != nullptr)
        out.push_back(m_extra.Owner());
}

namespace {

// The node at one end of a jumper, from the node its link feeds. A line loop's set-up hands every
// source of the loop node to the loop's system, the jumper's link among them; the end is still the
// loop node, whose slot the jumper control moves the gas from or to, and whose balance sends or
// receives the jumper's share of the stream.
CNodeSimple* JumperEnd(CNode* linkOwner)
{
    if (auto* system = dynamic_cast<CNodeLLSystem*>(linkOwner))
        return &system->Loop();
    return dynamic_cast<CNodeSimple*>(linkOwner);
}

}  // namespace

bool CNodeJumper::StreamEnds(Ends& ends) const
{
    const NodeTypeData* record = Record(NodeJumper);
    if (record == nullptr || NodeTypeCode() != NodeJumper)
        return false;
    const JumperData& jumper = record->jumper;
    const NodeBlock& b = Block();
    if (jumper.farLevel != b.secondOutletLevel[m_index] || jumper.farNode != b.secondOutletNode[m_index])
        return false;
    const double rate = jumper.transferRate;
    if (!(rate > 0.0) || (jumper.direction != 0 && jumper.direction != 1))
        return false;
    CNodeSimple* nearEnd = JumperEnd(Owner());
    CNodeSimple* farEnd = JumperEnd(m_extra.Owner());
    if (nearEnd == nullptr || farEnd == nullptr || nearEnd == farEnd)
        return false;
    const bool nearToFar = jumper.direction == 1;
    ends.source = nearToFar ? nearEnd : farEnd;
    ends.destination = nearToFar ? farEnd : nearEnd;
    ends.rate = rate;
    return true;
}

void CNodeJumper::ShareStream()
{
    Ends ends;
    if (StreamEnds(ends))
        ends.destination->ReceiveJumperStream(*ends.source, ends.rate);
}
