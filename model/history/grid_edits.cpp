/*
 * Applies edits from the Wells and Network Listing grids to the stored well and node fields, and
 * appends the history record that replays each edit. SetWellValueAndRecord and
 * SetNodeValueAndRecord choose the field by column and change it, mostly through the Apply helpers
 * that a replay shares. They then build the record from the field as it now stands, with
 * WellValueRecord or NodeValueRecord, so a rejected or clamped entry records the value actually
 * held. Two node columns write their own record instead: the maximum, which may carry the
 * user-maximum note, and items, which records the value entered.
 */
#include "model/history/grid_edits.h"

#include "model/history/field_records.h"
#include "model/history/history_records.h"
#include "model/history/history_text.h"
#include "model/history/shape_records.h"
#include "model/store/capital_log.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/util/dates.h"
#include "model/util/number_text.h"
#include "model/util/status_messages.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The level a well's link column picks from: the level it is linked to, level 1 when unlinked.
int WellLinkLevel(int well)
{
    // A stored link level outside the levels in use, or one whose level has no node block, falls
    // back to level 1, so the caller's g_NodeBlocks index is always valid.
    const int level = g_WellBlock->flowToLevel[well];
    return level >= 1 && level <= std::min(g_LevelCount, kMaxLevels) && g_NodeBlocks[level] ? level : 1;
}

// The name of the node (level, node), or "<none>" for a link to no node in use.
std::string LinkedNodeName(int level, int node)
{
    if (!IsNodeInUse(level, node))
        return "<none>";
    return std::string(FieldText(g_NodeBlocks[level]->name[node]));
}

// The machines or lines in parallel of a compressor or pipeline node, as ITEMS sets them; 0 for
// any other node.
float NodeItems(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const NodeTypeData* record = b.record[node];
    if (!record)
        return 0.0f;
    // Both the node's type and the record's kind tag must name the same type before that member is
    // read; a node whose record carries another kind reads 0.
    if (b.nodeType[node] == NodeCompressor && b.recordKind[node] == NodeCompressor)
        return record->compressor.numberInParallel;
    if (b.nodeType[node] == NodePipeline && b.recordKind[node] == NodePipeline)
        return record->pipeline.numberInParallel;
    return 0.0f;
}

// Space-separated names of the well's completed reservoirs: zone 0, or firstReservoir when zone 0
// is negative, then each further zone up to the first empty or out-of-range slot. Zones {2, 5, -1}
// give the names of reservoirs 2 and 5.
std::string WellReservoirList(int well)
{
    const WellCompletion& c = g_WellBlock->completion[well];
    auto name = [](int r) { return std::string(FieldText(g_ReservoirBlock->name[r])); };
    int first = c.zone[0] >= 0 ? c.zone[0] : g_WellBlock->firstReservoir[well];
    std::string list = IsReservoirSlot(first) && first < g_ReservoirCount ? name(first) : "<none>";
    for (int slot = 1; slot < kMaxWellZones; ++slot) {
        const int r = c.zone[slot];
        // Listing stops at the first gap, so a zone after an empty slot is never named.
        if (r < 0 || r >= std::min(g_ReservoirCount, kMaxReservoirs))
            break;
        list += ' ';
        list += name(r);
    }
    return list;
}

}  // namespace

int ClampPriority(double value)
{
    // The negated test also catches NaN, so NaN, 0 and negatives all give 0; otherwise the value
    // is truncated, e.g. 3.7 gives 3 and 12 gives 9.
    if (!(value > 0.0))
        return 0;
    return value >= 9.0 ? 9 : static_cast<int>(value);
}

void ApplyWellSeparatorPressure(int well, float value)
{
    g_WellBlock->prsSepInit[well] = value;
    // Pressure 0 gives 1, exactly 1.0 gives 2, and any other value such as 250 gives 0.
    g_WellBlock->useDnstrmPrs[well] = value == 0.0f ? 1 : value == 1.0f ? 2 : 0;
}

bool ApplyWellMultiplier(int well, float value)
{
    const float previous = g_WellBlock->numWells[well];
    // Returning before the capital check means entering the same multiplier again books nothing.
    if (previous == value)
        return false;
    g_WellBlock->numWells[well] = value;
    const float capital = g_WellBlock->wellCapital[well];
    // Only a rise of at least one whole well books capital, and only once per edit: 2 to 4 books
    // the cost once, 2 to 2.5 books nothing, and a decrease never books.
    if (value - previous >= 1.0f && capital > 0.0f) {
        const std::string name(FieldText(g_WellBlock->name[well]));
        // The capital log reads booking times in step units.
        const float unit = g_StepUnitDays > 0.0f ? g_StepUnitDays : MonthStepDays;
        // With a 30-day step unit, a current time of 60 days books the cost at step 2.
        BookCapitalCost(g_CurrentTime / unit, capital, name + "_capital");
        AddStatusMessage(name + " just incurred a capital cost of " + MoneyText(static_cast<double>(capital)));
    }
    return true;
}

bool ApplyWellFirstReservoir(int well, int reservoir)
{
    // The grid's 1-based number arrives here minus one, so an entry of 0 becomes -1 and is
    // rejected with nothing changed.
    if (reservoir < 0 || reservoir >= std::min(g_ReservoirCount, kMaxReservoirs))
        return false;
    g_WellBlock->firstReservoir[well] = reservoir;
    g_WellBlock->completion[well].zone[0] = reservoir;
    // firstReservoir, zone 0 and the first connection's IPR are set together, so WellReservoirList
    // and the inflow both name the new reservoir.
    g_WellBlock->ipr[well][0] = g_ReservoirBlock->ipr[reservoir];
    return true;
}

void ApplyNodeOutletPressure(int level, int node, float value)
{
    NodeBlock& b = *g_NodeBlocks[level];
    b.initPrsOut[node] = value;
    // Unlike a well's separator pressure, an outlet pressure of 1.0 has no mode of its own: only 0
    // selects 1.
    b.useDnstrmPrs[node] = value == 0.0f ? 1 : 0;
}

bool ApplyNodeItems(int level, int node, float value)
{
    NodeBlock& b = *g_NodeBlocks[level];
    // The network is marked changed even when no field is written, since the caller still records
    // the entry.
    g_NetworkChanged = 1;
    NodeTypeData* record = b.record[node];
    if (!record)
        return false;
    const int type = b.nodeType[node];
    if (type == NodeCompressor && b.recordKind[node] == NodeCompressor) {
        record->compressor.numberInParallel = value;
        return true;
    }
    if (type == NodePipeline && b.recordKind[node] == NodePipeline) {
        record->pipeline.numberInParallel = value;
        return true;
    }
    return false;  // a jumper keeps its lines; it is only recorded
}

int CurrentSplitRow(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    // The stored row count is clamped, so a bad count cannot index past the table; zero rows still
    // return row 0.
    const int rows = std::clamp(static_cast<int>(b.splitRows[node]), 0, kMaxSplitRows);
    const float years = g_CurrentTime / 365.25f;
    int row = 0;
    // Row 0 applies whatever its time; the loop keeps the last later row whose time has passed.
    // With times {0, 2, 5} years, day 730.5 gives row 1 and day 365 gives row 0.
    for (int i = 1; i < rows; ++i)
        if (b.splitTime[node][i] <= years)
            row = i;
    return row;
}

bool ApplySplitVolume(int level, int node, float value)
{
    NodeBlock& b = *g_NodeBlocks[level];
    if (b.nodeType[node] != NodeSplit)
        return false;
    if (b.splitRows[node] <= 0 || b.splitRows[node] > kMaxSplitRows) {
        // A table with no valid count is reset to one row from time 0, so the value lands in row
        // 0.
        b.splitRows[node] = 1;
        b.splitTime[node][0] = 0.0f;
    }
    // Only the row current now is overwritten; earlier and later rows keep their volumes.
    b.splitVolume[node][CurrentSplitRow(level, node)] = value;
    return true;
}

std::string WellValueRecord(int well, int column)
{
    if (!IsWellInUse(well))
        return {};
    const WellBlock& w = *g_WellBlock;
    const std::string name(FieldText(w.name[well]));
    switch (column) {
    case WellColumnLink:
        return FormatText("%s LINK %s", name.c_str(), LinkedNodeName(w.flowToLevel[well], w.flowToNode[well]).c_str());
    case WellColumnPriority: return FormatText("%s PRIORITY %3d", name.c_str(), static_cast<int>(w.priorityWell[well]));
    case WellColumnReservoir: return name + " RESVR " + WellReservoirList(well);
    // %7.0f rounds the pressure, so a stored 250.4 is recorded as 250.
    case WellColumnFtp: return FormatText("%s FTP %7.0f", name.c_str(), static_cast<double>(w.prsSepInit[well]));
    case WellColumnMaximum: return FormatText("%s MAX %7.3f", name.c_str(), static_cast<double>(w.rteMaxWell[well]));
    // The record carries the stored fraction, which the replay stores as it stands.
    case WellColumnDeliverability:
        return FormatText("%s DMX %7.4f", name.c_str(), static_cast<double>(w.dlvMaxWell[well]));
    case WellColumnMultiplier:
        return FormatText("%s WELLMULT# %7.4f", name.c_str(), static_cast<double>(w.numWells[well]));
    case WellColumnCandN:
        return FormatText("%s CandN %7g %7g", name.c_str(), static_cast<double>(w.cFactor[well]),
                          static_cast<double>(w.nFactor[well]));
    default: return {};
    }
}

// Writes the node's maximum field for any type, a SPLIT node's too, whose grid maximum column
// shows its split volume instead.
std::string NodeMaximumRecord(int level, int node)
{
    if (!IsNodeInUse(level, node))
        return {};
    const NodeBlock& b = *g_NodeBlocks[level];
    return FormatText("%s MAX %7.3f", std::string(FieldText(b.name[node])).c_str(),
                      static_cast<double>(b.maximum[node]));
}

std::string NodeValueRecord(int level, int node, int column)
{
    if (!IsNodeInUse(level, node))
        return {};
    const NodeBlock& b = *g_NodeBlocks[level];
    const std::string name(FieldText(b.name[node]));
    switch (column) {
    case NodeColumnLink:
        return FormatText("%s LINK %s", name.c_str(), LinkedNodeName(b.flowToLevel[node], b.flowToNode[node]).c_str());
    case NodeColumnPriority: return FormatText("%s PRIORITY %3d", name.c_str(), static_cast<int>(b.priorityGrp[node]));
    case NodeColumnOutletPressure:
        return FormatText("%s OUTP %5.0f", name.c_str(), static_cast<double>(b.initPrsOut[node]));
    case NodeColumnMaximum:
        // A SPLIT node's maximum column records the volume of its current split row under
        // SPLITVOL.
        if (b.nodeType[node] == NodeSplit)
            return FormatText("%s SPLITVOL %7.3f", name.c_str(),
                              static_cast<double>(b.splitVolume[node][CurrentSplitRow(level, node)]));
        return NodeMaximumRecord(level, node);
    case NodeColumnDowntime:
        return FormatText("%s DWNTME %7.3f", name.c_str(), static_cast<double>(b.downtimePercent[node]));
    case NodeColumnFuel: return FormatText("%s FUEL %7.3f", name.c_str(), static_cast<double>(b.gasUse[node]));
    case NodeColumnItems:
        return FormatText("%s ITEMS %7.3f", name.c_str(), static_cast<double>(NodeItems(level, node)));
    default: return {};
    }
}

bool SetWellValueAndRecord(int column, float value)
{
    // Edits always act on g_CurrentWell; there is no well argument.
    const int well = g_CurrentWell;
    if (!IsWellInUse(well) || !std::isfinite(value))
        return false;
    WellBlock& w = *g_WellBlock;
    // An entry equal to kKeepGridValue is never applied, so -1 cannot be stored through this grid.
    const bool apply = value != kKeepGridValue;
    switch (column) {
    case WellColumnLink: {
        const int level = WellLinkLevel(well);
        // A 1-based number within the well's link level: entering 3 links to node 2 of that level.
        // A node not in use keeps the old link, but the record is still written.
        const int node = static_cast<int>(value) - 1;
        if (apply && IsNodeInUse(level, node)) {
            w.flowToLevel[well] = level;
            w.flowToNode[well] = node;
        }
        g_NetworkChanged = 1;
        NoteRecordedLink(0, well);
        break;
    }
    case WellColumnPriority:
        if (apply) {
            w.priorityWell[well] = ClampPriority(value);
            // An entered priority clears priorityRaised, as an entered node maximum clears
            // maximumRaised below.
            w.priorityRaised[well] = 0;
        }
        break;
    case WellColumnReservoir:
        if (apply)
            ApplyWellFirstReservoir(well, static_cast<int>(value) - 1);
        break;
    case WellColumnFtp:
        if (apply)
            ApplyWellSeparatorPressure(well, value);
        break;
    case WellColumnMaximum:
        if (apply)
            w.rteMaxWell[well] = value;
        break;
    case WellColumnDeliverability:
        // The grid gives percent and the field holds a fraction: 85 is stored as 0.85 and recorded
        // as DMX 0.8500.
        if (apply)
            w.dlvMaxWell[well] = value / 100.0f;
        break;
    case WellColumnMultiplier:
        if (apply)
            ApplyWellMultiplier(well, value);
        break;
    // Nothing is applied for C and n; only their record is appended.
    case WellColumnCandN: break;
    default: return false;
    }
    // Built after the change, so a rejected entry, such as a reservoir out of range, records the
    // value still held.
    AppendHistoryRecord(WellValueRecord(well, column));
    return true;
}

bool SetNodeValueAndRecord(int level, int node, int column, int diagramNode, float value)
{
    if (Ui().focusedWindow() == PlacedWindow::Network)
        node = diagramNode;
    if (!IsNodeInUse(level, node) || !std::isfinite(value))
        return false;
    NodeBlock& b = *g_NodeBlocks[level];
    switch (column) {
    case NodeColumnLink: {
        const int downstream = level + 1;
        // A node links only to the next level down: on level 2, entering 4 picks node 3 of level
        // 3.
        const int target = static_cast<int>(value) - 1;
        if (IsNodeInUse(downstream, target)) {
            b.flowToLevel[node] = downstream;
            b.flowToNode[node] = target;
        }
        g_NetworkChanged = 1;
        NoteRecordedLink(level, node);
        break;
    }
    case NodeColumnPriority: b.priorityGrp[node] = ClampPriority(value); break;
    case NodeColumnOutletPressure: ApplyNodeOutletPressure(level, node, value); break;
    case NodeColumnMaximum: {
        // A SPLIT node takes the value as its split volume and leaves the switch, so the generic
        // record below writes SPLITVOL.
        if (ApplySplitVolume(level, node, value))
            break;
        b.maximum[node] = value;
        b.maximumRaised[node] = 0;
        const std::string note = UserMaximumNote(level, node);
        // The note follows " ;", making it the record's comment, where RecordHasNote looks for it.
        AppendHistoryRecord(NodeValueRecord(level, node, column) + (note.empty() ? "" : " ;" + note));
        return true;
    }
    case NodeColumnDowntime: b.downtimePercent[node] = value; break;
    case NodeColumnFuel: b.gasUse[node] = value; break;
    case NodeColumnItems: {
        // The result is ignored, so the entered value is recorded even when no field took it.
        ApplyNodeItems(level, node, value);
        // The record carries the value entered, which a jumper does not take.
        const std::string name(FieldText(b.name[node]));
        AppendHistoryRecord(FormatText("%s ITEMS %7.3f", name.c_str(), static_cast<double>(value)));
        return true;
    }
    default: return false;
    }
    AppendHistoryRecord(NodeValueRecord(level, node, column));
    return true;
}
