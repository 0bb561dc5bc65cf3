#include "model/edit/diagram_copies.h"

#include "model/store/data_store.h"
#include "model/store/entry_fields.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/store/store_hooks.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// Names of this many characters or more lose their last character to "~" instead of gaining "cpy".
constexpr std::size_t kLongNameLength = 27;
constexpr const char* kCopySuffix = "cpy";

// What the well dialog edits, the well's curves, rate-time table, completion, decline table and
// connection records. Not its name (the copy gets its own), position, lift table or composition,
// nor the results of the run.
using WellFields = EntryFields<
    &WellBlock::recompleteTo, &WellBlock::prsSepInit, &WellBlock::dlvMaxWell, &WellBlock::numWells,
    &WellBlock::rteMaxWell, &WellBlock::rteMinWell, &WellBlock::gasRate, &WellBlock::oilRate, &WellBlock::cFactor,
    &WellBlock::nFactor, &WellBlock::aFactor, &WellBlock::bFactor, &WellBlock::valuePerM, &WellBlock::wellDepth,
    &WellBlock::wellCapital, &WellBlock::flowToLevel, &WellBlock::flowToNode, &WellBlock::useDnstrmPrs,
    &WellBlock::deliverabilityModel, &WellBlock::firstReservoir, &WellBlock::priorityWell, &WellBlock::priorityRaised,
    &WellBlock::recompletionFlag, &WellBlock::grphData, &WellBlock::reservoirListInitialised, &WellBlock::completion,
    &WellBlock::declineSwitch, &WellBlock::decline, &WellBlock::connectionValue, &WellBlock::ipr>;
using WellCurveHeadFields = EntryFields<&WellCurveHead::psep, &WellCurveHead::curveCount, &WellCurveHead::pointCount>;
using WellCurvePointFields = EntryFields<&WellCurvePoints::value>;
using WellRateTimeFields = EntryFields<&WellRateTimeBlock::well>;

// What the reservoir dialog edits, its tables and its records (the hydrate record is held by
// value, so the copy has one of its own), and its position. Not its name nor its run state.
using ReservoirFields = EntryFields<
    &ReservoirBlock::temRes, &ReservoirBlock::spgGas, &ReservoirBlock::prsRes, &ReservoirBlock::btuCont,
    &ReservoirBlock::prsAbandon, &ReservoirBlock::ogipMmcf, &ReservoirBlock::rgipMmcf, &ReservoirBlock::recFactPercent,
    &ReservoirBlock::cumGasToDate, &ReservoirBlock::cumOilToDate, &ReservoirBlock::tableCumGas,
    &ReservoirBlock::tablePz, &ReservoirBlock::tablePressure, &ReservoirBlock::tableZ, &ReservoirBlock::zFromTable,
    &ReservoirBlock::wgrRecovery, &ReservoirBlock::wgrRatio, &ReservoirBlock::wgrRows, &ReservoirBlock::yieldRows,
    &ReservoirBlock::tableRows, &ReservoirBlock::model, &ReservoirBlock::iprKind, &ReservoirBlock::yieldMode,
    &ReservoirBlock::grphRes, &ReservoirBlock::yieldPressure, &ReservoirBlock::yieldValue, &ReservoirBlock::c3Yld,
    &ReservoirBlock::c4Yld, &ReservoirBlock::compositionValue, &ReservoirBlock::resShrink, &ReservoirBlock::wiConPot,
    &ReservoirBlock::hydrateValue, &ReservoirBlock::vLang, &ReservoirBlock::pLang, &ReservoirBlock::spgCoal,
    &ReservoirBlock::ipr, &ReservoirBlock::composition, &ReservoirBlock::waterInflux, &ReservoirBlock::deliverability,
    &ReservoirBlock::hydrate, &ReservoirBlock::x, &ReservoirBlock::y>;

// What the node dialog edits, the split table, the current outlet rate and pressures, and the
// composition; the equipment record is copied on its own. Not its name, position or results.
using NodeFields =
    EntryFields<&NodeBlock::nodeType, &NodeBlock::priorityGrp, &NodeBlock::flareExcess, &NodeBlock::maximumUnit,
                &NodeBlock::ignoreDp, &NodeBlock::splitRows, &NodeBlock::secondOutletLevel,
                &NodeBlock::secondOutletNode, &NodeBlock::grphNode, &NodeBlock::flowToLevel, &NodeBlock::flowToNode,
                &NodeBlock::useDnstrmPrs, &NodeBlock::outletRate, &NodeBlock::maximum, &NodeBlock::maximumRaised,
                &NodeBlock::maximumOwn, &NodeBlock::splitTime, &NodeBlock::splitVolume, &NodeBlock::heatingValue,
                &NodeBlock::c3Yield, &NodeBlock::c4Yield, &NodeBlock::inletPressure, &NodeBlock::shrinkage,
                &NodeBlock::gasUse, &NodeBlock::varFuel, &NodeBlock::initPrsOut, &NodeBlock::outletPressure,
                &NodeBlock::downtimePercent, &NodeBlock::composition>;
using NodeCurveMainFields =
    EntryFields<&NodeCurveMain::prsOut, &NodeCurveMain::curveCount, &NodeCurveMain::pointCount, &NodeCurveMain::rate>;
using NodeCurvePressureFields = EntryFields<&NodeCurvePressures::inletPrs>;

constexpr std::size_t kWellBytes =
    WellFields::bytes + WellCurveHeadFields::bytes + 2 * WellCurvePointFields::bytes + WellRateTimeFields::bytes;
constexpr std::size_t kNodeBytes = NodeFields::bytes + NodeCurveMainFields::bytes + NodeCurvePressureFields::bytes;
constexpr std::size_t kReservoirBytes = ReservoirFields::bytes;

bool NameTaken(std::string_view name, int kind)
{
    if (kind == ItemWell) {
        for (int w = 0; g_WellBlock && w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
            if (FieldText(g_WellBlock->name[w]) == name)
                return true;
    } else if (kind == ItemReservoir) {
        for (int r = 0; g_ReservoirBlock && r < std::clamp(g_ReservoirCount, 0, kMaxReservoirs); ++r)
            if (FieldText(g_ReservoirBlock->name[r]) == name)
                return true;
    } else {
        for (int level = 1; level <= std::clamp(g_LevelCount, 0, kMaxLevels); ++level)
            for (int n = 0; g_NodeBlocks[level] && n < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++n)
                if (FieldText(g_NodeBlocks[level]->name[n]) == name)
                    return true;
    }
    return false;
}

void SetName(char (&field)[kNameLength], const std::string& name) { CopyName(field, kNameLength, name); }

// The equipment record's references to its own node follow it to the new node: words 0 and 1, the
// line-loop lines that named the source, a jumper's far end that named it.
void PointRecordAtNode(NodeTypeData& record, int kind, int fromLevel, int fromNode, int toLevel, int toNode)
{
    if (kind == NodeLineLoop) {
        LineLoopData& loop = record.lineLoop;
        loop.branchCount = std::clamp<std::int32_t>(loop.branchCount, 0, kLineLoopBranches);
        for (int i = 0; i < kLineLoopBranches; ++i)
            if (loop.branchLevel[i] == fromLevel && loop.branchNode[i] == fromNode) {
                loop.branchLevel[i] = toLevel;
                loop.branchNode[i] = toNode;
            }
        return;
    }
    record.word[0] = toLevel;
    record.word[1] = toNode;
    if (kind == NodeJumper && record.jumper.farLevel == fromLevel && record.jumper.farNode == fromNode) {
        record.jumper.farLevel = toLevel;
        record.jumper.farNode = toNode;
    }
}

void AfterItemAdded()
{
    g_NetworkChanged = 1;
    MarkProjectEdited();
}

}  // namespace

std::string CopiedItemName(std::string_view source, int kind)
{
    std::string base(source.substr(0, kNameLength - 1));
    if (base.size() >= kLongNameLength)
        base.back() = '~';
    else
        base += kCopySuffix;
    return UniqueItemName(base, kind);
}

std::string UniqueItemName(const std::string& base, int kind)
{
    std::string name = base;
    for (int number = 2; NameTaken(name, kind); ++number) {
        const std::string suffix = "_" + std::to_string(number);
        name = base.substr(0, std::min(base.size(), kNameLength - 1 - suffix.size())) + suffix;
    }
    return name;
}

DiagramClipboard::DiagramClipboard() = default;

DiagramClipboard::~DiagramClipboard() { delete m_record; }

bool DiagramClipboard::copy(const DiagramItem& item)
{
    std::vector<std::byte> fields;
    int recordKind = 0;
    const NodeTypeData* record = nullptr;
    switch (item.kind) {
    case ItemWell: {
        if (!IsWellInUse(item.index))
            return false;
        fields.resize(kWellBytes);
        std::byte* out = fields.data();
        WellFields::save(*g_WellBlock, item.index, out);
        WellCurveHeadFields::save(*g_WellCurveHead, item.index, out);
        WellCurvePointFields::save(*g_WellCurvePressures, item.index, out);
        WellCurvePointFields::save(*g_WellCurveRates, item.index, out);
        WellRateTimeFields::save(*g_WellRateTime, item.index, out);
        break;
    }
    case ItemReservoir: {
        if (!IsReservoirInUse(item.index))
            return false;
        fields.resize(kReservoirBytes);
        std::byte* out = fields.data();
        ReservoirFields::save(*g_ReservoirBlock, item.index, out);
        break;
    }
    case ItemNode: {
        if (!IsNodeInUse(item.level, item.index))
            return false;
        fields.resize(kNodeBytes);
        std::byte* out = fields.data();
        NodeFields::save(*g_NodeBlocks[item.level], item.index, out);
        NodeCurveMainFields::save(*g_NodeCurveMain[item.level], item.index, out);
        NodeCurvePressureFields::save(*g_NodeCurvePressures[item.level], item.index, out);
        record = g_NodeBlocks[item.level]->record[item.index];
        recordKind = record ? g_NodeBlocks[item.level]->recordKind[item.index] : 0;
        if (RecordWords(recordKind) == 0)
            recordKind = 0;
        break;
    }
    default: return false;
    }
    m_item = item;
    m_name = CopiedItemName(DiagramItemName(item), item.kind);
    m_fields = std::move(fields);
    m_recordKind = recordKind;
    delete m_record;
    m_record = recordKind ? new NodeTypeData(*record) : nullptr;
    return true;
}

DiagramItem DiagramClipboard::paste(float x, float y) const
{
    const std::byte* in = m_fields.data();
    switch (m_item.kind) {
    case ItemWell: {
        if (!CanAddWell())
            return {};
        const std::string name = UniqueItemName(m_name, ItemWell);
        const int well = g_WellCount++;
        g_CurrentWell = well;
        g_CurrentWellCurve = 0;
        DefaultWell(well);
        WellFields::load(*g_WellBlock, well, in);
        WellCurveHeadFields::load(*g_WellCurveHead, well, in);
        WellCurvePointFields::load(*g_WellCurvePressures, well, in);
        WellCurvePointFields::load(*g_WellCurveRates, well, in);
        WellRateTimeFields::load(*g_WellRateTime, well, in);
        SetName(g_WellBlock->name[well], name);
        g_WellBlock->x[well] = x;
        g_WellBlock->y[well] = y;
        AfterItemAdded();
        return {ItemWell, 0, well};
    }
    case ItemReservoir: {
        if (!CanAddReservoir())
            return {};
        const std::string name = UniqueItemName(m_name, ItemReservoir);
        const int reservoir = g_ReservoirCount++;
        g_CurrentReservoir = reservoir;
        DefaultReservoir(reservoir);
        ReservoirBlock& r = *g_ReservoirBlock;
        ReservoirFields::load(r, reservoir, in);
        SetName(r.name[reservoir], name);
        // A new reservoir starts at its initial state, whatever its source has produced meanwhile.
        r.currentPressure[reservoir] = r.prsRes[reservoir];
        r.remainingGas[reservoir] = r.ogipMmcf[reservoir];
        r.x[reservoir] = x;
        r.y[reservoir] = y;
        if (auto setup = CurrentStoreHooks().setupReservoirTables)
            setup(reservoir);
        if (auto gasTables = CurrentStoreHooks().buildReservoirGasTables)
            gasTables(reservoir);
        AfterItemAdded();
        return {ItemReservoir, 0, reservoir};
    }
    case ItemNode: {
        if (!CanAddNode())
            return {};
        const std::string name = UniqueItemName(m_name, ItemNode);
        if (g_LevelCount < 1)
            EnsureLevelAllocated(1);
        const int node = g_NodeCounts[1]++;
        g_CurrentLevel = 1;
        g_CurrentNode = node;
        g_CurrentNodeCurve = 0;
        DefaultNode(1, node);
        NodeBlock& b = *g_NodeBlocks[1];
        NodeFields::load(b, node, in);
        NodeCurveMainFields::load(*g_NodeCurveMain[1], node, in);
        NodeCurvePressureFields::load(*g_NodeCurvePressures[1], node, in);
        SetName(b.name[node], name);
        b.x[node] = x;
        b.y[node] = y;
        if (m_recordKind == NodeLineLoop) {
            // A line loop's lines are its own: a copy claiming them too would feed them from two
            // loops, and no step could run. The copy gets a fresh loop with no lines, and no
            // downstream node (a loop sends its gas into its first line), until the user gives them.
            AllocNodeTypeData(m_recordKind);
            b.flowToLevel[node] = 0;
            b.flowToNode[node] = 0;
        } else if (m_recordKind != 0) {
            // A record of the node's own, made current so the allocation goes to the new node.
            if (NodeTypeData* record = AllocNodeTypeData(m_recordKind)) {
                std::memcpy(record->word, m_record->word, sizeof(std::int32_t) * RecordWords(m_recordKind));
                PointRecordAtNode(*record, m_recordKind, m_item.level, m_item.index, 1, node);
            }
        } else {
            FreeNodeTypeData(1, node);
        }
        if (b.nodeType[node] == NodeJumper)
            ++g_JumperCount;
        AfterItemAdded();
        return {ItemNode, 1, node};
    }
    default: return {};
    }
}

DiagramItem DuplicateItem(const DiagramItem& item, float x, float y)
{
    DiagramClipboard once;
    return once.copy(item) ? once.paste(x, y) : DiagramItem{};
}

bool CanAddWell() { return g_WellBlock && g_WellCount >= 0 && g_WellCount < kMaxWells; }

bool CanAddNode() { return g_NodeBlocks[1] && g_NodeCounts[1] >= 0 && g_NodeCounts[1] < kMaxNodesPerLevel; }

bool CanAddReservoir() { return g_ReservoirBlock && g_ReservoirCount >= 0 && g_ReservoirCount < kMaxReservoirs; }

DiagramItem AddDefaultWell(float x, float y)
{
    if (!CanAddWell())
        return {};
    const int well = g_WellCount++;
    g_CurrentWell = well;
    g_CurrentWellCurve = 0;
    DefaultWell(well);
    g_WellBlock->x[well] = x;
    g_WellBlock->y[well] = y;
    AfterItemAdded();
    return {ItemWell, 0, well};
}

DiagramItem AddDefaultNode(float x, float y)
{
    if (!CanAddNode())
        return {};
    if (g_LevelCount < 1)
        EnsureLevelAllocated(1);
    const int node = g_NodeCounts[1]++;
    g_CurrentLevel = 1;
    g_CurrentNode = node;
    g_CurrentNodeCurve = 0;
    DefaultNode(1, node);
    g_NodeBlocks[1]->x[node] = x;
    g_NodeBlocks[1]->y[node] = y;
    AfterItemAdded();
    return {ItemNode, 1, node};
}
