#include "engine/equipment/equipment_entry.h"

#include "engine/equipment/compressor_table.h"
#include "engine/equipment/node_records.h"
#include "engine/pipelines/pipeline_equations.h"
#include "model/history/grid_edits.h"
#include "model/store/data_store.h"
#include "model/store/equipment_defaults.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace {

constexpr float kPercent = 100.0f;
constexpr float kMonthsPerYear = 12.0f;
constexpr float kHighestRoughness = 0.1f;
constexpr float kLowestEfficiency = 0.1f;
constexpr float kGravityQuestionLimit = 1.2f;
constexpr const char* kLineCaption = " Korvane Warning";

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

void StoreCompressorEntry(int level, int node, const CompressorEntry& entry)
{
    if (!IsNodeSlot(level, node))
        return;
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
    BuildCompressorTable(level, node);
    if (!entry.recycle.empty() && !entry.recycle.front().second.empty())
        StoreRecycleRows(c, entry.recycle);
    CopyMachineWords(c, g_CompressorDefaults);
    g_NetworkChanged = 1;
    RecordItemsWhenChanged(level, node, machinesBefore, c.numberInParallel);
}

bool CheckLineEntry(const LineData& line, bool askGravity)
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
    const bool ignoresElevation = UsesEfficiency(line.flowEquation) || line.flowEquation == PipelineAga;
    if (line.elevationChange > 0.0f && ignoresElevation
        && ShowMessageBox("Be aware that only the Cullendar and Smith and 2 phase correlations\n use the depth change "
                          "parameter, Hit CANCEL to change, OK to ignore",
                          kLineCaption, BoxOkCancel)
            != AnswerOk)
        return false;
    return true;
}

bool StorePipelineEntry(int level, int node, const LineData& line)
{
    if (!IsNodeSlot(level, node) || !CheckLineEntry(line, true))
        return false;
    NodeTypeData* record = EnsureNodeRecord(level, node, NodePipeline);
    if (record == nullptr)
        return false;
    g_NodeBlocks[level]->ignoreDp[node] = 0;
    const float linesBefore = record->pipeline.numberInParallel;
    StoreLineData(line, record->pipeline);
    BuildPipelinePerformance(level, node);
    StoreLineData(line, g_PipelineDefaults);
    g_NetworkChanged = 1;
    RecordItemsWhenChanged(level, node, linesBefore, line.numberInParallel);
    return true;
}

bool StoreJumperEntry(int level, int node, const LineData& line, int secondLevel, int secondNode)
{
    if (!IsNodeSlot(level, node) || !CheckLineEntry(line, false))
        return false;
    if (secondLevel <= 0) {
        ShowMessageBox("No valid second node was selected", kLineCaption, BoxOk);
        return false;
    }
    NodeTypeData* record = EnsureNodeRecord(level, node, NodeJumper);
    if (record == nullptr)
        return false;
    NodeBlock& b = *g_NodeBlocks[level];
    b.ignoreDp[node] = 0;
    JumperData& j = record->jumper;
    const float linesBefore = j.numberInParallel;
    j.direction = -1;
    StoreLineData(line, j);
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
