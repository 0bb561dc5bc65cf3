#include "engine/network/node_simple.h"

#include "engine/network/member_flows.h"
#include "engine/network/node_fields.h"
#include "model/store/data_store.h"

CNodeSimple::CNodeSimple(int level, int index) : m_level(level), m_index(index) {}

NodeBlock& CNodeSimple::Block() const { return *g_NodeBlocks[m_level]; }

double CNodeSimple::GetPressure() { return NodePressure(Block(), m_index); }

std::string CNodeSimple::GetName() const
{
    const char* name = Block().name[m_index];
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kNameLength) && name[length] != '\0')
        ++length;
    return std::string(name, length);
}

NodeTypeData* CNodeSimple::Record(int kind) const
{
    const NodeBlock& b = Block();
    if (b.recordKind[m_index] != kind)
        return nullptr;
    return b.record[m_index];
}

int CNodeSimple::NodeTypeCode() const { return Block().nodeType[m_index]; }

double CNodeSimple::VarFuel() const
{
    const float v = Block().varFuel[m_index];
    return v >= 1.0f ? 0.0 : v;
}

void CNodeSimple::SaveFlows(MemberFlows& flows) const
{
    CNode::SaveFlows(flows);
    flows.Put(m_oilLost);
    flows.Put(m_waterLost);
    flows.Put(m_streamShares);
    flows.Put(m_jumperShares);
    flows.Put(m_jumperReceived);
    flows.Put(m_jumperSent);
    flows.Put(m_jumperBroughtLast);
    flows.Put(m_streamKnown);
    flows.Put(m_triedShares);
    flows.Put(m_triedStream);
    flows.Put(m_sharesTried);
    flows.Put(m_mostReturned);
}

void CNodeSimple::LoadFlows(MemberFlows& flows)
{
    CNode::LoadFlows(flows);
    flows.Get(m_oilLost);
    flows.Get(m_waterLost);
    flows.Get(m_streamShares);
    flows.Get(m_jumperShares);
    flows.Get(m_jumperReceived);
    flows.Get(m_jumperSent);
    flows.Get(m_jumperBroughtLast);
    flows.Get(m_streamKnown);
    flows.Get(m_triedShares);
    flows.Get(m_triedStream);
    flows.Get(m_sharesTried);
    flows.Get(m_mostReturned);
}
