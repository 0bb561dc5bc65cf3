#include "engine/network/pipeline_node.h"

#include "engine/bridge/hydraulics_bridge.h"
#include "engine/network/node_fields.h"
#include "model/store/data_store.h"

#include <algorithm>

namespace {
constexpr int kThreePhaseEquation = 5;
}

double CNodePipeline::LinesInParallel() const
{
    const NodeTypeData* record = Record(NodePipeline);
    return record != nullptr ? record->pipeline.numberInParallel : 1.0;
}

double CNodePipeline::PerUnitRate(double rate)
{
    const float lines = static_cast<float>(LinesInParallel());
    if (lines + 1.0e6f == 1.0e6f)
        return rate;
    return rate / lines;
}

bool CNodePipeline::HasNoUnits()
{
    const float lines = static_cast<float>(LinesInParallel());
    return lines + 1.0e6f == 1.0e6f;
}

void CNodePipeline::ComputeInletPressure()
{
    const NodeTypeData* record = Record(NodePipeline);
    if (record == nullptr || record->pipeline.flowEquation != kThreePhaseEquation) {
        CNodeSimple::ComputeInletPressure();
        return;
    }
    NodeBlock& b = Block();
    const int n = m_index;
    double outletPressure = 0.0;
    if (b.useDnstrmPrs[n] != 1 && b.initPrsOut[n] > 0.0f)
        outletPressure = b.initPrsOut[n];
    else if (Owner() != nullptr)
        outletPressure = Owner()->GetPressure();
    // A line carries no gas backwards: an outlet below zero (a jumper at the node took a hair more
    // than the node kept, which the network pass then corrects) is a line at no flow. Traversed at
    // a negative rate the line answered anything from its no-flow pressure less 20 psi to its
    // failure value, and the wells and the search took that as the node's pressure.
    const float gas = std::max(b.outletRate[n], 0.0f);
    // The traverse takes the liquid as a liquid-gas ratio, bbl/MMscf.
    const float liquidRatio = gas > 0.0f ? (b.oilRate[n] + b.waterRate[n]) / gas : 0.0f;
    NodePressure(b, n) = PipelineNodePressureDrop(m_level, n, static_cast<float>(outletPressure), gas, liquidRatio);
}
