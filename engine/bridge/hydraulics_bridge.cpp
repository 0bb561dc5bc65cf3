#include "engine/bridge/hydraulics_bridge.h"

#include "engine/bridge/traverse_problems.h"
#include "engine/bridge/tubing_traverse_reuse.h"
#include "engine/reservoirs/model_reservoir.h"
#include "engine/reservoirs/reservoir_tables.h"
#include "model/store/data_store.h"
#include "model/store/node_type_data.h"
#include "model/store/setting_values.h"

#include <cmath>
#include <cstring>

HydraulicsStructure g_HydraulicsInput{};
MPOStructure g_HydraulicsResults{};
PvtTableBlock g_PvtTableBlock{};
ProfileTableBlock g_ProfileTableBlock{};

static_assert(sizeof(HydraulicsStructure) == 12888);
static_assert(sizeof(MPOStructure) == 70416);

namespace {

float AnswerAsFloat(double answer)
{
    return std::isfinite(answer) ? static_cast<float>(answer) : static_cast<float>(TAVIK_FAILED_ANSWER);
}

}  // namespace

WellTubing WellTubingOf(int well)
{
    WellTubing tubing;
    if (!IsWellSlot(well) || g_WellBlock == nullptr)
        return tubing;
    const WellCompletion& completion = g_WellBlock->completion[well];
    tubing.tvd = completion.tbgTvd;
    tubing.md = completion.tbgMd;
    tubing.id = completion.tbgId;
    tubing.rough = completion.tbgRough;
    tubing.wellheadTemperature = completion.tbgWht;
    tubing.correlation = completion.tbg2pMethod;
    const int reservoir = ModelReservoir(well);
    if (g_ReservoirBlock != nullptr) {
        tubing.reservoirTemperature = g_ReservoirBlock->temRes[reservoir];
        tubing.gasGravity = g_ReservoirBlock->spgGas[reservoir];
        tubing.co2Fraction = ReservoirCO2Fraction(reservoir);
    }
    return tubing;
}

void SetHydraulicsDefaults()
{
    HydraulicsStructure& hs = g_HydraulicsInput;
    hs.api = 30.0;
    hs.spgw = 1.04;
    hs.surtemp = 60.0;
    hs.tbh = 60.0;
    hs.tmpbeg[0] = 60.0;
    hs.deltafactor = 1.0;
    hs.erosCfactor = 100.0;
    hs.SolveTolPsi = 1.0;
    hs.PrimaryPhase = TAVIK_GAS_PRODUCER;  // `liquid` is a liquid-gas ratio, `gas` a rate
    hs.OverRideWarnings = 1;
    hs.nsegs = 1;
    hs.nRestrictions = 0;
    hs.temploc = 1;
    hs.presloc = 0;
    hs.flow_opt[0] = 0;
    hs.length_opt[0] = 0;
    hs.gorcorl = 0;
    hs.fvfcorl = 2;
    hs.ovcorl = 1;
    hs.gaslft_opt = 0;
}

double CallHydraulics(double knownPressure, bool* reported)
{
    double answer = knownPressure;
    // The library's error report goes with the run logs, whatever folder the program started in
    // (an unset work folder leaves it in the system's temporary folder).
    SetErrorReportFolder(g_WorkDir.c_str());
    // A traverse that writes to the report is counted, for the step to say so.
    const std::string report = HydraulicsErrorReportPath();
    const std::uintmax_t reportSize = report.empty() ? 0 : HydraulicsErrorReportSize(report);
    // The engine reads the far-end pressure alone: the points' rows are not worked out.
    zidodizAnswer(&g_HydraulicsInput, &answer, &g_HydraulicsResults, &g_PvtTableBlock, &g_ProfileTableBlock);
    const bool wrote = !report.empty() && HydraulicsErrorReportSize(report) > reportSize;
    if (reported != nullptr)
        *reported = wrote;
    else if (wrote)
        CountReportedTraverse();
    return answer;
}

float TubingPressureDrop(const WellTubing& tubing, double wellheadPressure, double gasRate, double oilRate,
                         double waterRate)
{
    const double gas = gasRate < 1.0 ? 10.0 : gasRate;
    const double liquidRate = oilRate + waterRate;
    // A gas producer's `liquid` is a ratio, bbl/MMscf.
    double liquid = liquidRate / (gas / 1000.0);
    if (!(liquid >= 0.01))
        liquid = 0.01;
    // The traverse starts at the known pressure: the wellhead, or the bottom when it runs up.
    const bool upward = tubing.tvd < 0.0;
    TubingTraverseInputs in;
    in.pressure = wellheadPressure;
    in.gas = gas;
    in.liquid = liquid;
    in.waterCut = waterRate > 0.0 && liquidRate > 0.0 ? 100.0 * waterRate / liquidRate : 0.0;
    in.gasGravity = tubing.gasGravity;
    in.co2Fraction = tubing.co2Fraction;
    in.measuredDepth = tubing.md > tubing.tvd ? tubing.md : tubing.tvd;
    in.verticalDepth = tubing.tvd;
    in.id = tubing.id;
    in.rough = tubing.rough;
    in.knownTemperature = upward ? tubing.reservoirTemperature : tubing.wellheadTemperature;
    in.otherTemperature = upward ? tubing.wellheadTemperature : tubing.reservoirTemperature;
    in.correlation = tubing.correlation;

    // Every traverse starts from a cleared record, so that its answer depends on these inputs
    // alone (nothing left over from the call before) and a repeat in the step can be reused.
    std::memset(&g_HydraulicsInput, 0, sizeof g_HydraulicsInput);
    SetHydraulicsDefaults();
    HydraulicsStructure& hs = g_HydraulicsInput;
    hs.liquid = in.liquid;
    hs.gas = in.gas;
    hs.wcut = in.waterCut;
    hs.spgg = in.gasGravity;
    hs.GasComp[0] = in.co2Fraction;
    hs.pressure = in.pressure;
    hs.meadep[0] = in.measuredDepth;
    hs.tvd[0] = in.verticalDepth;
    hs.tubeid[0] = in.id;
    hs.rough[0] = in.rough;
    hs.correlation[0] = in.correlation;
    hs.surtemp = in.knownTemperature;
    hs.tbh = in.otherTemperature;
    hs.tmpbeg[0] = hs.tbh;

    TubingTraverseReuse& traverses = TubingTraversesOfStep();
    // A traverse that wrote to the error report is told of by the solve that takes it, whether
    // it runs here or was run by an earlier pass of the step.
    if (const std::optional<TubingTraverseReuse::Kept> kept = traverses.Find(in)) {
        if (kept->reported)
            traverses.NoteReported(in);
        return AnswerAsFloat(kept->answer);
    }
    bool reported = false;
    const double answer = CallHydraulics(wellheadPressure, &reported);
    traverses.Remember(in, answer, reported);
    if (reported)
        traverses.NoteReported(in);
    return AnswerAsFloat(answer);
}

float PipelinePressureDrop(float pressure, float gasRate, float liquid, float length, float elevation, float id,
                           float rough, float gasGravity, int correlation)
{
    SetHydraulicsDefaults();
    HydraulicsStructure& hs = g_HydraulicsInput;
    hs.liquid = liquid + 1.0;
    hs.gas = gasRate;
    hs.spgg = gasGravity;
    hs.pressure = pressure;
    hs.meadep[0] = length;
    hs.tvd[0] = elevation;
    hs.tubeid[0] = id;
    hs.rough[0] = rough;
    hs.correlation[0] = correlation;
    hs.surtemp = 60.0;
    hs.tbh = 60.0;
    hs.tmpbeg[0] = 60.0;
    return AnswerAsFloat(CallHydraulics(pressure));
}

float PipelineNodePressureDrop(int level, int node, float pressure, float rate, float liquid)
{
    if (!IsNodeSlot(level, node))
        return pressure;
    const NodeBlock& block = *g_NodeBlocks[level];
    const NodeTypeData* record = block.record[node];
    if (record == nullptr || block.recordKind[node] != NodePipeline)
        return pressure;
    std::memset(&g_HydraulicsInput, 0, sizeof g_HydraulicsInput);
    std::memset(&g_HydraulicsResults, 0, sizeof g_HydraulicsResults);
    const PipelineData& pipe = record->pipeline;
    return PipelinePressureDrop(pressure, rate * 1000.0f, liquid, pipe.length, pipe.elevationChange,
                                pipe.insideDiameter, pipe.roughness, pipe.gasGravity, pipe.twoPhaseCorrelation);
}
