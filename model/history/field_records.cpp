#include "model/history/field_records.h"

#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/history/history_text.h"
#include "model/history/shape_records.h"
#include "model/store/curve_blocks.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/network_shape.h"
#include "model/store/node_type_data.h"
#include "model/store/project_tables.h"
#include "model/store/setting_values.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::byte>;

template <class T>
void Add(Bytes& bytes, const T& value)
{
    const auto* first = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

// A field a history record replays: the record the field gives as it stands (grid_edits.h), the
// bytes that tell whether it changed, and whether the record reproduces the field as it stands.
struct RecordedField {
    std::string record;
    Bytes bytes;
    bool reproduced = true;
    const char* what = "";  // named in NOTRECORDED when the record cannot reproduce it
    std::string note;       // the comment the record carries besides kTakenInByNextStep
};

// A field no record replays: what it is, as NOTRECORDED names it, and its bytes.
struct UnrecordedField {
    const char* what;
    Bytes bytes;
};

struct ItemFields {
    std::string name;
    std::vector<RecordedField> recorded;
    std::vector<UnrecordedField> unrecorded;
    Bytes formData;  // a reservoir's: what its RESDATA record replays
};

struct NotedFields {
    bool noted = false;
    int historyCount = 0;
    std::string lastRecord;  // the record at historyCount - 1
    std::vector<ItemFields> wells;
    std::vector<std::vector<ItemFields>> nodes;  // by level
    std::vector<ItemFields> reservoirs;
    ItemFields settings;  // the project's and the program's, named without an item
    Bytes development;    // what a DEVDATA record replays
};
NotedFields g_NotedFields;

int SeparatorPressureMode(float pressure) { return pressure == 0.0f ? 1 : pressure == 1.0f ? 2 : 0; }

ItemFields WellFields(int well)
{
    const WellBlock& w = *g_WellBlock;
    ItemFields item;
    item.name = std::string(FieldText(w.name[well]));
    const auto recorded = [&](int column, auto... fields) {
        RecordedField field{WellValueRecord(well, column), {}, true, "", ""};
        (Add(field.bytes, fields), ...);
        item.recorded.push_back(std::move(field));
    };
    RecordedField ftp{WellValueRecord(well, WellColumnFtp), {}, true, "the flowing tubing pressure", ""};
    Add(ftp.bytes, w.prsSepInit[well]);
    Add(ftp.bytes, w.useDnstrmPrs[well]);
    ftp.reproduced = w.useDnstrmPrs[well] == SeparatorPressureMode(w.prsSepInit[well]);
    item.recorded.push_back(std::move(ftp));
    recorded(WellColumnMaximum, w.rteMaxWell[well]);
    recorded(WellColumnDeliverability, w.dlvMaxWell[well]);
    recorded(WellColumnMultiplier, w.numWells[well]);
    recorded(WellColumnPriority, w.priorityWell[well]);
    recorded(WellColumnReservoir, w.firstReservoir[well], w.completion[well].zone);
    recorded(WellColumnCandN, w.cFactor[well], w.nFactor[well]);
    RecordedField minimum{
        FormatText("%s G %7.3f", item.name.c_str(), static_cast<double>(w.rteMinWell[well])), {}, true, "", ""};
    Add(minimum.bytes, w.rteMinWell[well]);
    item.recorded.push_back(std::move(minimum));

    const auto unrecorded = [&](const char* what, auto... fields) {
        UnrecordedField field{what, {}};
        (Add(field.bytes, fields), ...);
        item.unrecorded.push_back(std::move(field));
    };
    const WellCompletion& c = w.completion[well];
    unrecorded("the deliverability model", w.deliverabilityModel[well]);
    unrecorded("the deliverability curves", g_WellCurveHead->psep[well], g_WellCurveHead->curveCount[well],
               g_WellCurveHead->pointCount[well], g_WellCurvePressures->value[well], g_WellCurveRates->value[well]);
    unrecorded("the rate table", g_WellRateTime->well[well].rowCount, g_WellRateTime->well[well].time,
               g_WellRateTime->well[well].rate);
    unrecorded("A and B", w.aFactor[well], w.bFactor[well]);
    unrecorded("the tubing", c.tbg2pMethod, c.tbgId, c.tbgMd, c.tbgTvd, c.tbgRough, c.tbgWht);
    unrecorded("the inflow parameters", w.ipr[well]);
    unrecorded("the well depth", w.wellDepth[well]);
    unrecorded("the recompletion", w.recompleteTo[well], w.recompletionFlag[well]);
    unrecorded("the capital cost", w.wellCapital[well]);
    UnrecordedField liftTable{"the lift table", {}};
    const std::string& file = g_WellVfpFileNames[well];
    const auto* text = reinterpret_cast<const std::byte*>(file.data());
    liftTable.bytes.assign(text, text + file.size());
    item.unrecorded.push_back(std::move(liftTable));
    return item;
}

// The equipment record's words, without the machines or lines in parallel that ITEMS replays.
Bytes EquipmentBytes(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    Bytes bytes;
    Add(bytes, b.recordKind[node]);
    const NodeTypeData* record = b.record[node];
    const int words = record ? RecordWords(b.recordKind[node]) : 0;
    if (words <= 0)
        return bytes;
    NodeTypeData copy = *record;
    if (b.recordKind[node] == NodeCompressor)
        copy.compressor.numberInParallel = 0.0f;
    else if (b.recordKind[node] == NodePipeline)
        copy.pipeline.numberInParallel = 0.0f;
    const auto* first = reinterpret_cast<const std::byte*>(copy.word);
    bytes.insert(bytes.end(), first, first + sizeof(std::int32_t) * static_cast<std::size_t>(words));
    return bytes;
}

ItemFields NodeFields(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    ItemFields item;
    item.name = std::string(FieldText(b.name[node]));
    const bool split = b.nodeType[node] == NodeSplit;
    const int row = CurrentSplitRow(level, node);
    const auto recorded = [&](int column, auto... fields) {
        RecordedField field{NodeValueRecord(level, node, column), {}, true, "", ""};
        (Add(field.bytes, fields), ...);
        item.recorded.push_back(std::move(field));
    };
    recorded(NodeColumnPriority, b.priorityGrp[node]);
    recorded(NodeColumnDowntime, b.downtimePercent[node]);
    recorded(NodeColumnFuel, b.gasUse[node]);
    RecordedField outlet{NodeValueRecord(level, node, NodeColumnOutletPressure), {}, true, "the outlet pressure", ""};
    Add(outlet.bytes, b.initPrsOut[node]);
    Add(outlet.bytes, b.useDnstrmPrs[node]);
    outlet.reproduced = b.useDnstrmPrs[node] == (b.initPrsOut[node] == 0.0f ? 1 : 0);
    item.recorded.push_back(std::move(outlet));
    // A SPLIT node's maximum column is its current split row's volume.
    if (split) {
        recorded(NodeColumnMaximum, row, b.splitVolume[node][row]);
    } else {
        recorded(NodeColumnMaximum, b.maximum[node]);
        item.recorded.back().note = UserMaximumNote(level, node);
    }
    // ITEMS sets the machines or lines in parallel of a compressor or pipeline only.
    if (b.record[node] && b.nodeType[node] == NodeCompressor && b.recordKind[node] == NodeCompressor)
        recorded(NodeColumnItems, b.record[node]->compressor.numberInParallel);
    else if (b.record[node] && b.nodeType[node] == NodePipeline && b.recordKind[node] == NodePipeline)
        recorded(NodeColumnItems, b.record[node]->pipeline.numberInParallel);

    const auto unrecorded = [&](const char* what, auto... fields) {
        UnrecordedField field{what, {}};
        (Add(field.bytes, fields), ...);
        item.unrecorded.push_back(std::move(field));
    };
    unrecorded("the type", b.nodeType[node]);
    unrecorded("the shrinkage", b.shrinkage[node]);
    unrecorded("the variable fuel", b.varFuel[node]);
    unrecorded("the flare switch", b.flareExcess[node]);
    unrecorded("the maximum's unit", b.maximumUnit[node]);
    unrecorded("the no delta pressure switch", b.ignoreDp[node]);
    unrecorded("the second outlet", b.secondOutletLevel[node], b.secondOutletNode[node]);
    if (split)
        unrecorded("the maximum", b.maximum[node]);
    UnrecordedField table{"the split table", {}};
    Add(table.bytes, b.splitRows[node]);
    Add(table.bytes, b.splitTime[node]);
    for (int r = 0; r < kMaxSplitRows; ++r)
        if (!(split && r == row))
            Add(table.bytes, b.splitVolume[node][r]);
    item.unrecorded.push_back(std::move(table));
    if (g_NodeCurveMain[level] && g_NodeCurvePressures[level]) {
        const NodeCurveMain& main = *g_NodeCurveMain[level];
        unrecorded("the curves", main.prsOut[node], main.curveCount[node], main.pointCount[node], main.rate[node],
                   g_NodeCurvePressures[level]->inletPrs[node]);
    }
    item.unrecorded.push_back({"the equipment data", EquipmentBytes(level, node)});
    return item;
}

ItemFields ReservoirFields(int r)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    ItemFields item;
    item.name = std::string(FieldText(b.name[r]));
    const auto unrecorded = [&](const char* what, auto... fields) {
        UnrecordedField field{what, {}};
        (Add(field.bytes, fields), ...);
        item.unrecorded.push_back(std::move(field));
    };
    // The pressures, volumes, gas, model, pressure table and liquid yield the reservoir form stores
    // are replayed by one record; the data of the reservoir's other dialogs are not.
    item.formData = ReservoirFormData(r);
    unrecorded("the gas composition", b.composition[r]);
    unrecorded("the water yields", b.wgrRows[r], b.wgrRecovery[r], b.wgrRatio[r]);
    unrecorded("the inflow parameters", b.ipr[r], b.iprKind[r], b.vLang[r], b.pLang[r], b.spgCoal[r]);
    // The aquifer's and the hydrate layer's data, not the state the run keeps beside them.
    const WaterInfluxRecord& water = b.waterInflux[r];
    unrecorded("the water influx", water.volume, water.depth, water.rowCount, water.initialContact, water.standoff,
               water.trappedGas, water.gasSaturation, water.sweepEff, water.rockCmpr, water.wtrCmpr);
    unrecorded("the deliverability", b.deliverability[r]);
    const HydrateRecord& hydrate = b.hydrate[r];
    unrecorded("the hydrate data", hydrate.area, hydrate.depth, hydrate.rowCount, hydrate.hydrateContactEntered,
               hydrate.dip, hydrate.netThickness, hydrate.formationWidth, hydrate.porosity, hydrate.timeConstant,
               hydrate.dissociationConstant, b.hydrateValue[r]);
    return item;
}

// The reserve allocation the NGL reserve report splits the gas by, as its rows delimit it.
Bytes AllocationBytes()
{
    Bytes bytes;
    Add(bytes, g_AllocationFirstPeriod);
    if (!g_AllocationTable)
        return bytes;
    const AllocationTable& table = *g_AllocationTable;
    Add(bytes, table.enabled);
    const int rows = std::clamp(table.rowCount, 0, kMaxAllocationRows);
    Add(bytes, rows);
    for (int r = 0; r < rows; ++r) {
        Add(bytes, table.ngl[r]);
        Add(bytes, table.fuel[r]);
        Add(bytes, table.flare[r]);
        Add(bytes, table.sales[r]);
    }
    return bytes;
}

// The settings a run follows that no record replays: a replay runs with the calculation preferences
// as they stand when it is read, so a change of them between steps would part the replay from the
// run without a word.
ItemFields SettingsFields()
{
    ItemFields item;
    const auto unrecorded = [&](const char* what, auto... fields) {
        UnrecordedField field{what, {}};
        (Add(field.bytes, fields), ...);
        item.unrecorded.push_back(std::move(field));
    };
    unrecorded("the calculation preferences", g_InitialWaterSaturation, g_RockCompressibility, g_WaterCompressibility,
               g_MaximumIterations, g_WarnIterations, g_StopIterations, g_PercentChangeAllowed,
               g_PressureSolveTolerance, g_UseSecondOrderInterpolation, g_DontExtrapolate, g_ConvergeOnMaterialBalance,
               g_HoldRateStreamsFlat, g_CheckForLoading);
    // The step unit sets how a step is cut into sub-steps; the opening solve does not use it, so a
    // unit chosen before the first step is the unit the replay steps with too.
    if (g_CurrentTime > 0.0f)
        Add(item.unrecorded.back().bytes, g_StepUnitDays);
    // Read again from the project file by a replay, as the development's data are.
    item.unrecorded.push_back({"the reserve allocation", AllocationBytes()});
    return item;
}

int LevelNodes(int level)
{
    return level >= 1 && level <= kMaxLevels && g_NodeBlocks[level]
        ? std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel)
        : 0;
}

// The last record since the note that sets the field `record` sets (its item and keyword, the
// first two words); empty when there is none.
std::string LastRecordOfField(const std::string& record)
{
    const std::size_t first = record.find(' ');
    const std::size_t second = first == std::string::npos ? first : record.find_first_not_of(' ', first);
    const std::size_t end = second == std::string::npos ? second : record.find(' ', second);
    if (end == std::string::npos)
        return {};
    const std::string prefix = record.substr(0, end + 1);
    // A history cleared since the note (its last record then no longer where it was) holds only
    // records made since.
    const int noted = g_NotedFields.historyCount;
    const bool kept =
        noted <= g_HistoryCount && (noted == 0 || HistoryRecordText(noted - 1) == g_NotedFields.lastRecord);
    const int from = kept ? noted : 0;
    for (int i = g_HistoryCount - 1; i >= from; --i) {
        const std::string text = HistoryRecordText(i);
        if (text.compare(0, prefix.size(), prefix) == 0)
            return text;
    }
    return {};
}

// "NOTRECORDED <what> of <item>"; a setting, which belongs to no item, is named alone.
std::string NotRecorded(const char* what, const std::string& item)
{
    return "NOTRECORDED " + std::string(what) + (item.empty() ? "" : " of " + item);
}

// The record without a comment behind it, as the field's record is written before any comment.
std::string RecordWithoutComment(const std::string& record)
{
    const std::size_t semicolon = record.find(" ;");
    return semicolon == std::string::npos ? record : record.substr(0, semicolon);
}

// The comment of a field record: that the next step took its change in, and the field's own note.
std::string RecordCommentOf(bool solvedAfter, const std::string& note)
{
    if (solvedAfter)
        return note.empty() ? std::string() : " ;" + note;
    return " ;" + std::string(kTakenInByNextStep) + (note.empty() ? std::string() : "; " + note);
}

bool RecordItemChanges(const ItemFields& before, const ItemFields& now, const std::string& item, bool solvedAfter)
{
    bool any = false;
    for (std::size_t f = 0; f < now.recorded.size() && f < before.recorded.size(); ++f) {
        const RecordedField& field = now.recorded[f];
        if (field.record.empty())
            continue;
        const std::string last = LastRecordOfField(field.record);
        const bool changed =
            last.empty() ? field.bytes != before.recorded[f].bytes : RecordWithoutComment(last) != field.record;
        if (!changed)
            continue;
        if (!field.reproduced)
            AppendHistoryRecord(NotRecorded(field.what, item));
        else
            AppendHistoryRecord(field.record + RecordCommentOf(solvedAfter, field.note));
        any = true;
    }
    for (std::size_t f = 0; f < now.unrecorded.size() && f < before.unrecorded.size(); ++f)
        if (now.unrecorded[f].bytes != before.unrecorded[f].bytes) {
            AppendHistoryRecord(NotRecorded(now.unrecorded[f].what, item));
            any = true;
        }
    return any;
}

}  // namespace

void AddNoteToRecords(int first, std::string_view note)
{
    if (!g_HistoryRecords)
        return;
    for (int i = std::max(first, 0); i < std::clamp(g_HistoryCount, 0, kMaxHistoryRecords); ++i) {
        const std::string record = HistoryRecordText(i);
        if (RecordHasNote(record, note))
            continue;
        // A comment already there keeps its place as the first note.
        const std::string noted = record + (record.find(';') == std::string::npos ? " ;" : "; ") + std::string(note);
        if (noted.size() >= static_cast<std::size_t>(kHistoryRecordLength))
            continue;
        std::memcpy(g_HistoryRecords->record[i], noted.c_str(), noted.size() + 1);
    }
}

bool RecordHasNote(std::string_view record, std::string_view note)
{
    const std::size_t semicolon = record.find(';');
    if (semicolon == std::string_view::npos)
        return false;
    std::string_view comment = record.substr(semicolon + 1);
    while (true) {
        const std::size_t end = comment.find(';');
        if (TrimHistoryText(comment.substr(0, end)) == note)
            return true;
        if (end == std::string_view::npos)
            return false;
        comment = comment.substr(end + 1);
    }
}

std::string UserMaximumNote(int level, int node)
{
    const bool contract = g_AutoDevelop == 1 && level == g_ContractLevel && node == g_ContractNode;
    return contract ? kSetByTheUser : std::string();
}

void NoteDataFields()
{
    g_NotedFields = NotedFields{};
    if (!g_WellBlock || !g_ReservoirBlock)
        return;
    g_NotedFields.noted = true;
    g_NotedFields.historyCount = g_HistoryCount;
    g_NotedFields.lastRecord = g_HistoryCount > 0 ? HistoryRecordText(g_HistoryCount - 1) : std::string();
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w)
        g_NotedFields.wells.push_back(WellFields(w));
    g_NotedFields.nodes.resize(kMaxLevels + 1);
    for (int level = 1; level <= kMaxLevels; ++level)
        for (int n = 0; n < LevelNodes(level); ++n)
            g_NotedFields.nodes[level].push_back(NodeFields(level, n));
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r)
        g_NotedFields.reservoirs.push_back(ReservoirFields(r));
    g_NotedFields.settings = SettingsFields();
    g_NotedFields.development = DevelopmentFormData();
}

bool RecordDataFieldChanges(bool solvedAfter)
{
    if (!g_NotedFields.noted || !g_WellBlock || !g_ReservoirBlock)
        return false;
    bool any = RecordItemChanges(g_NotedFields.settings, SettingsFields(), "", solvedAfter);
    if (DevelopmentFormData() != g_NotedFields.development) {
        AppendDevelopmentDataRecord();
        any = true;
    }
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs && r < static_cast<int>(g_NotedFields.reservoirs.size()); ++r) {
        const ItemFields now = ReservoirFields(r);
        if (now.name != g_NotedFields.reservoirs[r].name)
            continue;
        if (now.formData != g_NotedFields.reservoirs[r].formData) {
            AppendReservoirDataRecord(r);
            any = true;
        }
        any = RecordItemChanges(g_NotedFields.reservoirs[r], now, "reservoir " + now.name, solvedAfter) || any;
    }
    for (int level = 1; level <= kMaxLevels; ++level) {
        const std::vector<ItemFields>& noted = g_NotedFields.nodes[level];
        for (int n = 0; n < LevelNodes(level) && n < static_cast<int>(noted.size()); ++n) {
            const ItemFields now = NodeFields(level, n);
            if (now.name == noted[n].name)
                any = RecordItemChanges(noted[n], now, "node " + now.name, solvedAfter) || any;
        }
    }
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells && w < static_cast<int>(g_NotedFields.wells.size()); ++w) {
        const ItemFields now = WellFields(w);
        if (now.name == g_NotedFields.wells[w].name)
            any = RecordItemChanges(g_NotedFields.wells[w], now, "well " + now.name, solvedAfter) || any;
    }
    return any;
}
