#include "engine/equipment/equipment_entry.h"

#include "engine/equipment/compressor_table.h"
#include "engine/equipment/node_records.h"
#include "engine/pipelines/pipeline_equations.h"
#include "model/history/grid_edits.h"
#include "model/store/data_store.h"
#include "model/store/equipment_defaults.h"
#include "model/store/equipment_tables.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr float kPercent = 100.0f;
constexpr float kMonthsPerYear = 12.0f;
constexpr float kHighestRoughness = 0.1f;
constexpr float kLowestEfficiency = 0.1f;
constexpr float kGravityQuestionLimit = 1.2f;
constexpr const char* kLineCaption = " Korvane Warning";
constexpr const char* kCompressorCaption = "Compressor Description";
constexpr const char* kPipelineCaption = "Pipeline Description";
constexpr const char* kJumperCaption = "Jumper Description";

// What a project file keeps of a curve: keys and inlet pressures to 0.1 psi, rates to 0.001 MMscf/d.
// Two values written alike may differ by half the last digit, and a little more in single precision.
constexpr float kFilePressureTolerance = 0.05f * 1.001f;
constexpr float kFileRateTolerance = 0.0005f * 1.001f;
constexpr float kSinglePrecisionSlack = 1e-6f;

bool AlikeInFile(float a, float b, float tolerance)
{
    return std::fabs(a - b) <= tolerance + kSinglePrecisionSlack * std::max(std::fabs(a), std::fabs(b));
}

// The same curves as a project file holds them.
bool SameCurvesInFile(const NodeCurves& a, const NodeCurves& b)
{
    if (a.count != b.count)
        return false;
    for (int curve = 0; curve < a.count; ++curve) {
        if (a.points[curve] != b.points[curve] || !AlikeInFile(a.key[curve], b.key[curve], kFilePressureTolerance))
            return false;
        for (int point = 0; point < a.points[curve]; ++point)
            if (!AlikeInFile(a.rate[curve][point], b.rate[curve][point], kFileRateTolerance)
                || !AlikeInFile(a.inlet[curve][point], b.inlet[curve][point], kFilePressureTolerance))
                return false;
    }
    return true;
}

constexpr const char* kPipelineCorrelations[] = {"Dukler", "Beggs&Brill", "Dukler-Eaton", "Minami-Beggs/Brill"};
constexpr const char* kJumperCorrelations[] = {"OLGA ss", "Dukler", "Beggs&Brill", "Dukler-Eaton",
                                               "Minami-Beggs/Brill"};

bool UsesEfficiency(int equation) { return equation == PipelinePanhandleA || equation == PipelinePanhandleB; }

// Words 2 to 15 of a compressor record: the machine, its ranges and its limits.
void CopyMachineWords(const CompressorData& from, CompressorData& to)
{
    static_assert(offsetof(CompressorData, polytropicModel) == 2 * 4);
    static_assert(offsetof(CompressorData, maxCompressionRatio) == 15 * 4);
    constexpr std::size_t first = offsetof(CompressorData, polytropicModel);
    constexpr std::size_t end = offsetof(CompressorData, maxCompressionRatio) + sizeof(float);
    std::memcpy(reinterpret_cast<char*>(&to) + first, reinterpret_cast<const char*>(&from) + first, end - first);
}

void RecordItemsWhenChanged(int level, int node, float before, float after)
{
    if (before != after)
        SetNodeValueAndRecord(level, node, NodeColumnItems, node, after);
}

// True when the node has curves that are not the ones its `kind` record builds, to the digits a
// project file keeps them: curves the user entered, which a build would throw away.
bool CurvesEnteredByHand(int level, int node, int kind)
{
    if (!IsNodeSlot(level, node) || g_NodeBlocks[level]->recordKind[node] != kind)
        return NodeCurvesOf(level, node).count > 0;
    const NodeCurves held = NodeCurvesOf(level, node);
    if (held.count == 0 || !BuildEquipmentTable(level, node))
        return held.count > 0;
    const NodeCurves built = NodeCurvesOf(level, node);
    PutNodeCurves(level, node, held);
    return !SameCurvesInFile(held, built);
}

// Whether the node's table may be built from its `kind` record (`data` names what it is built from):
// at once when the node has no curves or only the ones the record built, else after asking (Yes).
bool ConfirmTableRebuild(int level, int node, int kind, const char* data, const char* caption)
{
    if (!CurvesEnteredByHand(level, node, kind))
        return true;
    const std::string what = data;
    const std::string text = "The performance curves of " + std::string(FieldText(g_NodeBlocks[level]->name[node]))
        + " were entered, not built from its " + what + " data.\nReplace them by the curves the " + what
        + " data give?\n(No keeps the curves and stores the data.)";
    return ShowMessageBox(text, caption, BoxYesNo | BoxIconQuestion) == AnswerYes;
}

bool SameLine(const LineData& a, const LineData& b)
{
    return a.flowEquation == b.flowEquation && a.twoPhaseCorrelation == b.twoPhaseCorrelation
        && a.numberInParallel == b.numberInParallel && a.rateMin == b.rateMin && a.rateStep == b.rateStep
        && a.rateMax == b.rateMax && a.outletPressureMin == b.outletPressureMin
        && a.outletPressureStep == b.outletPressureStep && a.outletPressureMax == b.outletPressureMax
        && a.insideDiameter == b.insideDiameter && a.length == b.length && a.elevationChange == b.elevationChange
        && a.roughness == b.roughness && a.averageTemperature == b.averageTemperature && a.gasGravity == b.gasGravity;
}

}  // namespace

void StoreRecycleRows(CompressorData& record, const std::vector<EntryRow>& rows)
{
    int taken = 0;
    const int n = std::min(static_cast<int>(rows.size()), kRecycleGridRows);
    for (int row = 0; row < n; ++row) {
        if (IsEmptyOrSingleBlank(rows[row].first))
            continue;
        record.recycleTime[taken] = BoxNumber(rows[row].first) * kMonthsPerYear;
        record.recycleVolume[taken] = BoxNumber(rows[row].second);
        ++taken;
    }
    record.recycleRows = taken;
}

bool CompressorCurvesEnteredByHand(int level, int node) { return CurvesEnteredByHand(level, node, NodeCompressor); }

bool ConfirmCompressorTableRebuild(int level, int node)
{
    return ConfirmTableRebuild(level, node, NodeCompressor, "compressor", kCompressorCaption);
}

void StoreCompressorEntry(int level, int node, const CompressorEntry& entry, bool buildTable)
{
    if (!IsNodeSlot(level, node))
        return;
    if (buildTable)
        ResetNodeCurves(level, node);
    g_NodeBlocks[level]->ignoreDp[node] = 0;
    NodeTypeData* record = EnsureNodeRecord(level, node, NodeCompressor);
    if (record == nullptr)
        return;
    CompressorData& c = record->compressor;
    const float machinesBefore = c.numberInParallel;
    c.numberInParallel = entry.numberInParallel;
    c.maxHorsepower = entry.maxHorsepower;
    c.inletTemperature = entry.inletTemperature;
    c.inletGravity = entry.gasGravity;
    c.polytropicEfficiency = entry.polytropicPercent / kPercent;
    c.adiabaticEfficiency = entry.adiabaticPercent / kPercent;
    c.maxCompressionRatio = entry.maxCompressionRatio;
    c.outletPressureMin = entry.outletPressureMin;
    c.outletPressureStep = entry.outletPressureStep;
    c.outletPressureMax = entry.outletPressureMax;
    c.rateMin = entry.rateMin;
    c.rateStep = entry.rateStep;
    c.rateMax = entry.rateMax;
    if (buildTable)
        BuildCompressorTable(level, node);
    if (!entry.recycle.empty() && !entry.recycle.front().second.empty())
        StoreRecycleRows(c, entry.recycle);
    CopyMachineWords(c, g_CompressorDefaults);
    g_NetworkChanged = 1;
    RecordItemsWhenChanged(level, node, machinesBefore, c.numberInParallel);
}

bool ElevationIgnored(const LineData& line)
{
    const bool ignoresElevation = UsesEfficiency(line.flowEquation) || line.flowEquation == PipelineAga;
    return line.elevationChange > 0.0f && ignoresElevation;
}

bool DepthWarningDue(int level, int node, const LineData* stored, const LineData& line)
{
    if (!ElevationIgnored(line))
        return false;
    // The user's entry makes the combination: a new line, another equation or another elevation.
    if (stored == nullptr || stored->flowEquation != line.flowEquation
        || stored->elevationChange != line.elevationChange)
        return true;
    return !DepthWarningShown(level, node);
}

bool CheckLineEntry(const LineData& line, bool askGravity, bool warnDepth)
{
    if (UsesEfficiency(line.flowEquation)) {
        if (line.roughness < kLowestEfficiency) {
            ShowMessageBox("your entry for efficiency looks too low\n please increase it to at least .1 and try again",
                           kLineCaption, BoxOk);
            return false;
        }
    } else if (line.roughness > kHighestRoughness) {
        ShowMessageBox("your entry for roughness looks too high\n please decrease it to less than 0.1 and try again",
                       kLineCaption, BoxOk);
        return false;
    }
    if (askGravity && AskGravityCorrection(line.gasGravity, kGravityQuestionLimit))
        return false;
    if (warnDepth && ElevationIgnored(line)
        && ShowMessageBox("Be aware that only the Cullendar and Smith and 2 phase correlations\n use the depth change "
                          "parameter, Hit CANCEL to change, OK to ignore",
                          kLineCaption, BoxOkCancel)
            != AnswerOk)
        return false;
    return true;
}

bool StorePipelineEntry(int level, int node, const LineData& line)
{
    if (!IsNodeSlot(level, node))
        return false;
    const NodeTypeData* held = NodeRecord(level, node);
    const bool isPipeline = held && g_NodeBlocks[level]->recordKind[node] == NodePipeline;
    const LineData stored = isPipeline ? LineDataOf(held->pipeline) : line;
    const bool warnDepth = DepthWarningDue(level, node, isPipeline ? &stored : nullptr, line);
    if (!CheckLineEntry(line, true, warnDepth))
        return false;
    if (warnDepth)
        NoteDepthWarningShown(level, node);
    // An OK without an edit changes nothing: the line keeps its record and its curves as they are.
    if (isPipeline && SameLine(stored, line) && NodeCurvesOf(level, node).count > 0)
        return true;
    // Curves the user entered are replaced only when the user agrees.
    const bool buildTable = ConfirmTableRebuild(level, node, NodePipeline, "pipeline", kPipelineCaption);
    NodeTypeData* record = EnsureNodeRecord(level, node, NodePipeline);
    if (record == nullptr)
        return false;
    g_NodeBlocks[level]->ignoreDp[node] = 0;
    const float linesBefore = record->pipeline.numberInParallel;
    StoreLineData(line, record->pipeline);
    if (buildTable)
        BuildPipelinePerformance(level, node);
    StoreLineData(line, g_PipelineDefaults);
    g_NetworkChanged = 1;
    RecordItemsWhenChanged(level, node, linesBefore, line.numberInParallel);
    return true;
}

bool StoreJumperEntry(int level, int node, const LineData& line, int secondLevel, int secondNode)
{
    if (!IsNodeSlot(level, node))
        return false;
    const NodeTypeData* held = NodeRecord(level, node);
    const bool isJumper = held && g_NodeBlocks[level]->recordKind[node] == NodeJumper;
    const LineData stored = isJumper ? LineDataOf(held->jumper) : line;
    const bool warnDepth = DepthWarningDue(level, node, isJumper ? &stored : nullptr, line);
    if (!CheckLineEntry(line, false, warnDepth))
        return false;
    if (warnDepth)
        NoteDepthWarningShown(level, node);
    if (secondLevel <= 0) {
        ShowMessageBox("No valid second node was selected", kLineCaption, BoxOk);
        return false;
    }
    const bool lineEdited = !isJumper || !SameLine(stored, line);
    const bool hasCurves = NodeCurvesOf(level, node).count > 0;
    // An OK without an edit changes nothing: the jumper keeps its record, its switching state and
    // its curves as they are.
    if (!lineEdited && hasCurves && held->jumper.farLevel == secondLevel && held->jumper.farNode == secondNode)
        return true;
    // Curves the user entered are replaced only when the user agrees; another far end alone builds
    // none, as the curves do not depend on it.
    const bool buildTable =
        (lineEdited || !hasCurves) && ConfirmTableRebuild(level, node, NodeJumper, "jumper", kJumperCaption);
    NodeTypeData* record = EnsureNodeRecord(level, node, NodeJumper);
    if (record == nullptr)
        return false;
    NodeBlock& b = *g_NodeBlocks[level];
    b.ignoreDp[node] = 0;
    JumperData& j = record->jumper;
    const float linesBefore = j.numberInParallel;
    j.direction = -1;
    StoreLineData(line, j);
    if (buildTable)
        BuildPipelinePerformance(level, node);
    StoreLineData(line, g_PipelineDefaults);
    g_NetworkChanged = 1;
    RecordItemsWhenChanged(level, node, linesBefore, line.numberInParallel);
    j.farLevel = secondLevel;
    j.farNode = secondNode;
    b.secondOutletLevel[node] = secondLevel;
    b.secondOutletNode[node] = secondNode;
    return true;
}

int DialogFlowEquation(int code)
{
    return code >= PipelinePanhandleA && code <= PipelineThreePhase ? code : PipelinePanhandleB;
}

int CorrelationListSize(bool jumper)
{
    return jumper ? static_cast<int>(std::size(kJumperCorrelations))
                  : static_cast<int>(std::size(kPipelineCorrelations));
}

std::string_view CorrelationName(bool jumper, int position)
{
    if (position < 0 || position >= CorrelationListSize(jumper))
        return "";
    return jumper ? kJumperCorrelations[position] : kPipelineCorrelations[position];
}

int CorrelationListPosition(bool jumper, int code)
{
    const int position = code - kFirstCorrelationCode;
    return position >= 0 && position < CorrelationListSize(jumper) ? position : 0;
}
