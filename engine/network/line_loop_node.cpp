#include "engine/network/line_loop_node.h"

#include "engine/network/member_flows.h"
#include "engine/network/network.h"
#include "model/store/data_store.h"
#include "model/store/node_type_data.h"

std::unique_ptr<CNode> CreateLineLoopNode(int level, int index)
{
    return std::make_unique<CNodeLineLoop>(level, index);
}

// ---- CLineLoopExtra: the loop node's outlet values times the line's fraction

void CLineLoopExtra::EvaluateFlow() { m_loop.EvaluateFlow(); }
CNode* CLineLoopExtra::UpstreamNode() { return &m_loop; }
double CLineLoopExtra::GetRate() { return m_loop.Block().outletRate[m_loop.Index()] * m_fraction; }
double CLineLoopExtra::GetOilRate() { return m_loop.Block().oilRate[m_loop.Index()] * m_fraction; }
double CLineLoopExtra::GetWaterRate() { return m_loop.Block().waterRate[m_loop.Index()] * m_fraction; }
double CLineLoopExtra::GetHeatingValue() { return m_loop.Block().heatingValue[m_loop.Index()]; }
double CLineLoopExtra::GetCO2Rate() { return m_loop.Block().co2Rate[m_loop.Index()] * m_fraction; }
double CLineLoopExtra::GetC3Yield() { return m_loop.Block().c3Yield[m_loop.Index()]; }
double CLineLoopExtra::GetC4Yield() { return m_loop.Block().c4Yield[m_loop.Index()]; }
double CLineLoopExtra::GetResidueFraction() { return m_loop.Block().residueFactor[m_loop.Index()]; }
double CLineLoopExtra::GetOutletPressure() { return m_loop.Block().initPrsOut[m_loop.Index()]; }
bool CLineLoopExtra::IsSameSource(const CNode* node) { return node == &m_loop; }
double CLineLoopExtra::Component(int k) { return m_loop.Block().composition[m_loop.Index()].component[k]; }

// ---- CNodeLineLoop

CNodeLineLoop::CNodeLineLoop(int level, int index) : CNodeSimple(level, index), m_system(*this) {}

CNodeLineLoop::~CNodeLineLoop() = default;

bool CNodeLineLoop::LinkOutlets(CNetwork& network)
{
    const NodeTypeData* record = Record(NodeLineLoop);
    if (record == nullptr)
        return false;
    const LineLoopData& loop = record->lineLoop;
    // The count comes from the file: more than the ten slots would read past the branches.
    const int count =
        loop.branchCount < 0 ? 0 : (loop.branchCount > kLineLoopBranches ? kLineLoopBranches : loop.branchCount);
    bool linked = false;
    for (int i = 0; i < count; ++i) {
        if (!IsNetworkNode(loop.branchLevel[i], loop.branchNode[i]))
            continue;
        auto line = std::make_unique<CLineLoopExtra>(*this, static_cast<int>(m_lines.size()));
        CLineLoopExtra* raw = line.get();
        m_lines.push_back(std::move(line));
        network.Link(loop.branchLevel[i], loop.branchNode[i], raw);
        linked = true;
    }
    return linked;
}

void CNodeLineLoop::DownstreamNodes(std::vector<CNode*>& out) const
{
    for (const auto& line : m_lines)
        if (line->Owner() != nullptr)
            out.push_back(line->Owner());
}

void CNodeLineLoop::SaveFlows(MemberFlows& flows) const
{
    CNodeSimple::SaveFlows(flows);
    for (const auto& line : m_lines)
        flows.Put(line->Fraction());
    m_system.SaveFlows(flows);
}

void CNodeLineLoop::LoadFlows(MemberFlows& flows)
{
    CNodeSimple::LoadFlows(flows);
    for (const auto& line : m_lines) {
        double fraction = line->Fraction();
        flows.Get(fraction);
        line->SetFraction(fraction);
    }
    m_system.LoadFlows(flows);
}
