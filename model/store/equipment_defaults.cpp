#include "model/store/equipment_defaults.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <set>
#include <utility>

CompressorData g_CompressorDefaults = {};
PipelineData g_PipelineDefaults = {};

namespace {

std::set<std::pair<int, int>>& DepthWarnedLines()
{
    static std::set<std::pair<int, int>> warned;
    return warned;
}

}  // namespace

bool DepthWarningShown(int level, int node) { return DepthWarnedLines().count({level, node}) > 0; }

void NoteDepthWarningShown(int level, int node) { DepthWarnedLines().insert({level, node}); }

void RestoreEquipmentDefaults()
{
    DepthWarnedLines().clear();
    CompressorData& c = g_CompressorDefaults;
    c = {};
    c.polytropicModel = 1;
    c.numberInParallel = 1.0f;
    c.rateMin = 0.1f;
    c.rateStep = 5.0f;
    c.rateMax = 25.0f;
    c.outletPressureMin = 100.0f;
    c.outletPressureStep = 150.0f;
    c.outletPressureMax = 1500.0f;
    c.maxHorsepower = 1000.0f;
    c.inletTemperature = 60.0f;
    c.inletGravity = 0.6f;
    c.polytropicEfficiency = 0.72f;
    c.adiabaticEfficiency = 0.72f;
    c.maxCompressionRatio = 5.0f;

    PipelineData& p = g_PipelineDefaults;
    p = {};
    p.flowEquation = 4;
    p.numberInParallel = 1.0f;
    p.rateMin = 0.1f;
    p.rateStep = 5.0f;
    p.rateMax = 25.0f;
    p.outletPressureMin = 100.0f;
    p.outletPressureStep = 150.0f;
    p.outletPressureMax = 1500.0f;
    p.insideDiameter = 10.0f;
    p.length = 52800.0f;
    p.elevationChange = 0.0f;
    p.roughness = 0.0018f;
    p.averageTemperature = 80.0f;
    p.gasGravity = 0.565f;
}

namespace {

// The units in parallel and the rate and outlet-pressure ranges of the performance grid (the rate
// step is a record's own: a jumper keeps it apart from its control step).
template <typename Record, typename Defaults>
void CopyGridRanges(Record& r, const Defaults& d)
{
    r.numberInParallel = d.numberInParallel;
    r.rateMin = d.rateMin;
    r.rateMax = d.rateMax;
    r.outletPressureMin = d.outletPressureMin;
    r.outletPressureStep = d.outletPressureStep;
    r.outletPressureMax = d.outletPressureMax;
}

// The pipe of a pipeline or a jumper: its size, length and profile, and the gas it carries.
template <typename Record>
void CopyPipe(Record& r, const PipelineData& d)
{
    r.insideDiameter = d.insideDiameter;
    r.length = d.length;
    r.elevationChange = d.elevationChange;
    r.roughness = d.roughness;
    r.averageTemperature = d.averageTemperature;
    r.gasGravity = d.gasGravity;
}

}  // namespace

void ApplyCompressorDefaults(CompressorData& r)
{
    const CompressorData& d = g_CompressorDefaults;
    r.polytropicModel = d.polytropicModel;
    CopyGridRanges(r, d);
    r.rateStep = d.rateStep;
    r.maxHorsepower = d.maxHorsepower;
    r.inletTemperature = d.inletTemperature;
    r.inletGravity = d.inletGravity;
    r.polytropicEfficiency = d.polytropicEfficiency;
    r.adiabaticEfficiency = d.adiabaticEfficiency;
    r.maxCompressionRatio = d.maxCompressionRatio;
    r.recycleFlag = 0;
}

void ApplyPipelineDefaults(PipelineData& r)
{
    const PipelineData& d = g_PipelineDefaults;
    r.flowEquation = d.flowEquation;
    r.twoPhaseCorrelation = d.twoPhaseCorrelation;
    CopyGridRanges(r, d);
    r.rateStep = d.rateStep;
    CopyPipe(r, d);
}

void ApplyJumperDefaults(JumperData& r)
{
    const PipelineData& d = g_PipelineDefaults;
    r.flowEquation = d.flowEquation;
    r.twoPhaseCorrelation = d.twoPhaseCorrelation;
    // The control state starts undecided: no switch, no direction, nothing transferred.
    r.switchState = -1;
    r.direction = -1;
    r.previousDirection = 0;
    r.negativePasses = 0;
    r.positivePasses = 0;
    r.passesSinceSettle = 0;
    r.transferRate = 0.0f;
    r.rateStep = 1.0f;
    r.pressureDifference = 0.0f;
    r.slope = 0.0f;
    r.previousPressureDifference = 0.0f;
    r.reserved17 = 0;
    r.passRate = 0.0f;
    r.previousPassRate = 0.0f;
    CopyGridRanges(r, d);
    r.rateStep2 = d.rateStep;
    CopyPipe(r, d);
}

namespace {

NodeTypeData* CurrentRecordOfKind(int kind)
{
    if (!IsNodeSlot(g_CurrentLevel, g_CurrentNode))
        return nullptr;
    NodeBlock& block = *g_NodeBlocks[g_CurrentLevel];
    return block.recordKind[g_CurrentNode] == kind ? block.record[g_CurrentNode] : nullptr;
}

}  // namespace

void DefaultCompressorData()
{
    if (NodeTypeData* r = CurrentRecordOfKind(NodeCompressor))
        ApplyCompressorDefaults(r->compressor);
}

void DefaultPipelineData()
{
    if (NodeTypeData* r = CurrentRecordOfKind(NodePipeline))
        ApplyPipelineDefaults(r->pipeline);
}

void DefaultJumperData()
{
    if (NodeTypeData* r = CurrentRecordOfKind(NodeJumper))
        ApplyJumperDefaults(r->jumper);
}
