#include "model/history/shape_records.h"

#include "model/history/field_records.h"
#include "model/history/history_records.h"
#include "model/history/history_text.h"
#include "model/store/data_store.h"
#include "model/store/entry_fields.h"
#include "model/store/model_state.h"
#include "model/store/network_shape.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/store/store_hooks.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Every field of one well but its name, the wells' curves and rate-time table: the well as the
// run holds it, results and cumulatives included, so that the replay goes on from the same state.
using WellEntry = EntryFields<
    &WellBlock::recompleteTo, &WellBlock::deliverableRate, &WellBlock::prsSepInit, &WellBlock::backPressure,
    &WellBlock::flowingBhp, &WellBlock::dlvMaxWell, &WellBlock::numWells, &WellBlock::rteMaxWell,
    &WellBlock::rteMinWell, &WellBlock::rateLimitWork, &WellBlock::gasRate, &WellBlock::cutRate, &WellBlock::oilRate,
    &WellBlock::waterRate, &WellBlock::cumGas, &WellBlock::cumOil, &WellBlock::workValue, &WellBlock::energyRate,
    &WellBlock::co2Rate, &WellBlock::co2Work, &WellBlock::cFactor, &WellBlock::nFactor, &WellBlock::aFactor,
    &WellBlock::bFactor, &WellBlock::valuePerM, &WellBlock::wellDepth, &WellBlock::wellCapital, &WellBlock::flowToLevel,
    &WellBlock::flowToNode, &WellBlock::useDnstrmPrs, &WellBlock::deliverabilityModel, &WellBlock::firstReservoir,
    &WellBlock::priorityWell, &WellBlock::priorityRaised, &WellBlock::status, &WellBlock::developmentFlag,
    &WellBlock::recompletionFlag, &WellBlock::grphData, &WellBlock::reservoirListInitialised, &WellBlock::completion,
    &WellBlock::declineSwitch, &WellBlock::decline, &WellBlock::connectionValue, &WellBlock::ipr, &WellBlock::x,
    &WellBlock::y, &WellBlock::composition>;
using WellCurveHeadEntry = EntryFields<&WellCurveHead::psep, &WellCurveHead::curveCount, &WellCurveHead::pointCount>;
using WellCurvePointEntry = EntryFields<&WellCurvePoints::value>;
using WellRateTimeEntry = EntryFields<&WellRateTimeBlock::well>;
constexpr std::size_t kWellBytes =
    WellEntry::bytes + WellCurveHeadEntry::bytes + 2 * WellCurvePointEntry::bytes + WellRateTimeEntry::bytes;

// Every field of one node but its name and its equipment record (whose words follow), and the
// node's curves.
using NodeEntry =
    EntryFields<&NodeBlock::nodeType, &NodeBlock::priorityGrp, &NodeBlock::flareExcess, &NodeBlock::maximumUnit,
                &NodeBlock::ignoreDp, &NodeBlock::splitRows, &NodeBlock::splitWork, &NodeBlock::secondOutletLevel,
                &NodeBlock::secondOutletNode, &NodeBlock::pressureWork, &NodeBlock::grphNode, &NodeBlock::flowToLevel,
                &NodeBlock::flowToNode, &NodeBlock::useDnstrmPrs, &NodeBlock::inletRate, &NodeBlock::outletRate,
                &NodeBlock::maximum, &NodeBlock::maximumRaised, &NodeBlock::maximumOwn, &NodeBlock::splitTime,
                &NodeBlock::splitVolume, &NodeBlock::evaluationWork, &NodeBlock::heatingValue,
                &NodeBlock::heatingValueRate, &NodeBlock::c3Yield, &NodeBlock::c4Yield, &NodeBlock::co2Rate,
                &NodeBlock::residueFactor, &NodeBlock::deliveredGas, &NodeBlock::inletPressure, &NodeBlock::shrinkage,
                &NodeBlock::gasUse, &NodeBlock::varFuel, &NodeBlock::losses, &NodeBlock::recycle,
                &NodeBlock::initPrsOut, &NodeBlock::outletPressure, &NodeBlock::capacity, &NodeBlock::waterRate,
                &NodeBlock::oilRate, &NodeBlock::lastLogValue, &NodeBlock::cumGas, &NodeBlock::cumHeatingValue,
                &NodeBlock::jumperRateSent, &NodeBlock::jumperRateReceived, &NodeBlock::horsepowerUsed,
                &NodeBlock::engineWork, &NodeBlock::cumOil, &NodeBlock::fourthCumulative, &NodeBlock::downtimePercent,
                &NodeBlock::x, &NodeBlock::y, &NodeBlock::diagramX, &NodeBlock::diagramY, &NodeBlock::composition>;
using NodeCurveMainEntry =
    EntryFields<&NodeCurveMain::prsOut, &NodeCurveMain::curveCount, &NodeCurveMain::pointCount, &NodeCurveMain::rate>;
using NodeCurvePressureEntry = EntryFields<&NodeCurvePressures::inletPrs>;
constexpr std::size_t kNodeBytes = NodeEntry::bytes + NodeCurveMainEntry::bytes + NodeCurvePressureEntry::bytes;

// What the reservoir form stores of one reservoir: its pressures, volumes and gas, its model with
// the pressure table, and its liquid yield. The tables the run builds from them are built again
// where the record is replayed, as the form builds them.
using ReservoirDataEntry =
    EntryFields<&ReservoirBlock::temRes, &ReservoirBlock::spgGas, &ReservoirBlock::prsRes, &ReservoirBlock::btuCont,
                &ReservoirBlock::prsAbandon, &ReservoirBlock::ogipMmcf, &ReservoirBlock::rgipMmcf,
                &ReservoirBlock::recFactPercent, &ReservoirBlock::cumGasToDate, &ReservoirBlock::cumOilToDate,
                &ReservoirBlock::tableCumGas, &ReservoirBlock::tablePz, &ReservoirBlock::tablePressure,
                &ReservoirBlock::tableZ, &ReservoirBlock::zFromTable, &ReservoirBlock::tableRows,
                &ReservoirBlock::model, &ReservoirBlock::yieldRows, &ReservoirBlock::yieldMode,
                &ReservoirBlock::yieldPressure, &ReservoirBlock::yieldValue, &ReservoirBlock::c3Yld,
                &ReservoirBlock::c4Yld, &ReservoirBlock::resShrink>;

constexpr std::string_view kItemData = "ITEMDATA";
constexpr std::string_view kReservoirData = "RESDATA";
constexpr std::string_view kDevelopmentData = "DEVDATA";
constexpr std::string_view kDevelopmentQueue = "DEVQUEUE";
constexpr std::string_view kAddWell = "ADDWELL";
constexpr std::string_view kAddNode = "ADDNODE";
constexpr std::string_view kRelink = "RELINK";
constexpr std::string_view kNotRecorded = "NOTRECORDED";
constexpr std::string_view kResolve = "RESOLVE";

// Characters of item data per record, within the record's 254.
constexpr std::size_t kDataPerRecord = 240;
// Zero bytes are most of an item's fields (empty curves and tables): a run of at least this many
// is written as "~<count in hex>.".
constexpr std::size_t kShortestZeroRun = 3;

using Link = ShapeLink;
using Shape = NetworkShape;

int LevelNodes(int level)
{
    return level >= 1 && level <= kMaxLevels && g_NodeBlocks[level]
        ? std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel)
        : 0;
}

Shape CurrentShape()
{
    Shape shape;
    shape.noted = true;
    const int wells = g_WellBlock ? std::clamp(g_WellCount, 0, kMaxWells) : 0;
    for (int w = 0; w < wells; ++w) {
        shape.wells.emplace_back(FieldText(g_WellBlock->name[w]));
        shape.wellLinks.push_back({g_WellBlock->flowToLevel[w], g_WellBlock->flowToNode[w]});
    }
    shape.nodes.resize(kMaxLevels + 1);
    shape.nodeLinks.resize(kMaxLevels + 1);
    for (int level = 1; level <= kMaxLevels; ++level)
        for (int n = 0; n < LevelNodes(level); ++n) {
            const NodeBlock& b = *g_NodeBlocks[level];
            shape.nodes[level].emplace_back(FieldText(b.name[n]));
            shape.nodeLinks[level].push_back({b.flowToLevel[n], b.flowToNode[n]});
        }
    const int reservoirs = g_ReservoirBlock ? std::clamp(g_ReservoirCount, 0, kMaxReservoirs) : 0;
    for (int r = 0; r < reservoirs; ++r)
        shape.reservoirs.emplace_back(FieldText(g_ReservoirBlock->name[r]));
    return shape;
}

// ---- item data as text ---------------------------------------------------------------------------

std::string EncodeBytes(const std::vector<std::byte>& bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t run = 0;
        while (i + run < bytes.size() && bytes[i + run] == std::byte{0})
            ++run;
        if (run >= kShortestZeroRun) {
            text += FormatText("~%zX.", run);
            i += run;
            continue;
        }
        const auto value = static_cast<unsigned>(bytes[i]);
        text += kHex[value >> 4];
        text += kHex[value & 0xF];
        ++i;
    }
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes of `text`, or false when it is no item data of exactly `expected` bytes.
bool DecodeBytes(std::string_view text, std::size_t expected, std::vector<std::byte>& bytes)
{
    bytes.clear();
    bytes.reserve(expected);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '~') {
            const std::size_t end = text.find('.', i);
            if (end == std::string_view::npos || end == i + 1)
                return false;
            std::size_t run = 0;
            for (std::size_t k = i + 1; k < end; ++k) {
                const int digit = HexDigit(text[k]);
                if (digit < 0 || run > expected)
                    return false;
                run = run * 16 + static_cast<std::size_t>(digit);
            }
            if (bytes.size() + run > expected)
                return false;
            bytes.insert(bytes.end(), run, std::byte{0});
            i = end + 1;
            continue;
        }
        if (i + 1 >= text.size())
            return false;
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0 || bytes.size() >= expected)
            return false;
        bytes.push_back(static_cast<std::byte>(high * 16 + low));
        i += 2;
    }
    return bytes.size() == expected;
}

void AppendItemData(const std::vector<std::byte>& bytes)
{
    const std::string text = EncodeBytes(bytes);
    for (std::size_t at = 0; at < text.size(); at += kDataPerRecord)
        AppendHistoryRecord(std::string(kItemData) + " " + text.substr(at, kDataPerRecord));
}

std::vector<std::byte> WellBytes(int well)
{
    std::vector<std::byte> bytes(kWellBytes);
    std::byte* out = bytes.data();
    WellEntry::save(*g_WellBlock, well, out);
    WellCurveHeadEntry::save(*g_WellCurveHead, well, out);
    WellCurvePointEntry::save(*g_WellCurvePressures, well, out);
    WellCurvePointEntry::save(*g_WellCurveRates, well, out);
    WellRateTimeEntry::save(*g_WellRateTime, well, out);
    return bytes;
}

int RecordKindOf(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const int kind = b.record[node] ? b.recordKind[node] : 0;
    return RecordWords(kind) > 0 ? kind : 0;
}

std::vector<std::byte> NodeBytes(int level, int node)
{
    const int kind = RecordKindOf(level, node);
    const std::size_t recordBytes = sizeof(std::int32_t) * static_cast<std::size_t>(RecordWords(kind));
    std::vector<std::byte> bytes(kNodeBytes + recordBytes);
    std::byte* out = bytes.data();
    NodeEntry::save(*g_NodeBlocks[level], node, out);
    NodeCurveMainEntry::save(*g_NodeCurveMain[level], node, out);
    NodeCurvePressureEntry::save(*g_NodeCurvePressures[level], node, out);
    if (recordBytes > 0)
        std::memcpy(out, g_NodeBlocks[level]->record[node]->word, recordBytes);
    return bytes;
}

std::vector<std::byte> ReservoirData(int reservoir)
{
    std::vector<std::byte> bytes(ReservoirDataEntry::bytes);
    std::byte* out = bytes.data();
    ReservoirDataEntry::save(*g_ReservoirBlock, reservoir, out);
    return bytes;
}

// ---- recording -------------------------------------------------------------------------------------

bool Holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The leading entries of `now` that still stand where `before` had them; the rest of `before` is
// gone (deleted, moved or renamed), and the entries of `now` after them are added.
std::size_t KeptPrefix(const std::vector<std::string>& before, const std::vector<std::string>& now)
{
    std::size_t kept = 0;
    while (kept < before.size() && kept < now.size() && before[kept] == now[kept])
        ++kept;
    return kept;
}

void NotRecorded(const std::string& what) { AppendHistoryRecord(std::string(kNotRecorded) + " " + what); }

void RecordLinkChange(int level, int index, const Link& now)
{
    AppendHistoryRecord(FormatText("%s %d %d %d %d", std::string(kRelink).c_str(), level, index, now.level, now.node));
}

bool RecordWells(const Shape& now)
{
    bool any = false;
    const std::size_t kept = KeptPrefix(g_NotedShape.wells, now.wells);
    for (std::size_t w = kept; w < g_NotedShape.wells.size(); ++w)
        if (!Holds(now.wells, g_NotedShape.wells[w])) {
            NotRecorded("well " + g_NotedShape.wells[w] + " deleted or renamed");
            any = true;
        }
    for (std::size_t w = 0; w < kept; ++w)
        if (!(now.wellLinks[w] == g_NotedShape.wellLinks[w])) {
            RecordLinkChange(0, static_cast<int>(w), now.wellLinks[w]);
            any = true;
        }
    // Wells past a deleted one stand at other indexes in the replay: they cannot be added there.
    if (kept < g_NotedShape.wells.size()) {
        for (std::size_t w = kept; w < now.wells.size(); ++w)
            if (!Holds(g_NotedShape.wells, now.wells[w]))
                NotRecorded("well " + now.wells[w] + " added after a deletion");
        return true;
    }
    for (std::size_t w = kept; w < now.wells.size(); ++w) {
        const int well = static_cast<int>(w);
        if (!g_WellVfpFileNames[w].empty())
            NotRecorded("the lift table of well " + now.wells[w]);
        AppendItemData(WellBytes(well));
        AppendHistoryRecord(
            FormatText("%s %d %zu %s", std::string(kAddWell).c_str(), well, kWellBytes, now.wells[w].c_str()));
        any = true;
    }
    return any;
}

bool RecordNodes(const Shape& now)
{
    bool any = false;
    std::vector<std::size_t> kept(kMaxLevels + 1, 0);
    for (int level = 1; level <= kMaxLevels; ++level) {
        const std::vector<std::string>& before = g_NotedShape.nodes[level];
        const std::vector<std::string>& after = now.nodes[level];
        kept[level] = KeptPrefix(before, after);
        for (std::size_t n = kept[level]; n < before.size(); ++n)
            if (!Holds(after, before[n])) {
                NotRecorded(FormatText("node %s of level %d deleted, moved or renamed", before[n].c_str(), level));
                any = true;
            }
        if (kept[level] < before.size()) {
            for (std::size_t n = kept[level]; n < after.size(); ++n)
                if (!Holds(before, after[n]))
                    NotRecorded(FormatText("node %s of level %d added after a deletion", after[n].c_str(), level));
            continue;
        }
        for (std::size_t n = kept[level]; n < after.size(); ++n) {
            const int node = static_cast<int>(n);
            const std::vector<std::byte> bytes = NodeBytes(level, node);
            AppendItemData(bytes);
            AppendHistoryRecord(FormatText("%s %d %d %zu %d %s", std::string(kAddNode).c_str(), level, node,
                                           bytes.size(), RecordKindOf(level, node), after[n].c_str()));
            any = true;
        }
    }
    // The links after every addition, so that a link to a node added on any level finds it.
    for (int level = 1; level <= kMaxLevels; ++level)
        for (std::size_t n = 0; n < kept[level]; ++n)
            if (!(now.nodeLinks[level][n] == g_NotedShape.nodeLinks[level][n])) {
                RecordLinkChange(level, static_cast<int>(n), now.nodeLinks[level][n]);
                any = true;
            }
    return any;
}

bool RecordReservoirs(const Shape& now)
{
    bool any = false;
    const std::size_t kept = KeptPrefix(g_NotedShape.reservoirs, now.reservoirs);
    for (std::size_t r = kept; r < g_NotedShape.reservoirs.size(); ++r) {
        NotRecorded("reservoir " + g_NotedShape.reservoirs[r] + " deleted or renamed");
        any = true;
    }
    for (std::size_t r = kept; r < now.reservoirs.size(); ++r) {
        NotRecorded("reservoir " + now.reservoirs[r] + " added");
        any = true;
    }
    return any;
}

// ---- the automatic development's data ----------------------------------------------------------------

// A word (std::int32_t) or a number (float), as DevelopmentReader takes them back.
template <class T>
void AddValue(std::vector<std::byte>& bytes, T value)
{
    static_assert(sizeof(T) == 4 && std::is_trivially_copyable_v<T>);
    const auto* first = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

// Reads the development's data back in the order DevelopmentFormData writes them; every read
// fails once one has run past the end.
class DevelopmentReader {
public:
    explicit DevelopmentReader(const std::vector<std::byte>& bytes) : m_bytes(bytes) {}
    std::int32_t word() { return take<std::int32_t>(); }
    float number() { return take<float>(); }
    // A name up to its NUL, which must come within a name's length.
    std::string name()
    {
        std::string text;
        while (m_ok && m_at < m_bytes.size() && m_bytes[m_at] != std::byte{0}) {
            text.push_back(static_cast<char>(m_bytes[m_at]));
            ++m_at;
        }
        m_ok = m_ok && m_at < m_bytes.size() && text.size() < static_cast<std::size_t>(kNameLength);
        ++m_at;
        return text;
    }
    // Everything read, nothing left over.
    bool whole() const { return m_ok && m_at == m_bytes.size(); }
    bool ok() const { return m_ok; }

private:
    template <class T>
    T take()
    {
        T value{};
        if (!m_ok || m_bytes.size() - m_at < sizeof value) {
            m_ok = false;
            return value;
        }
        std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }

    const std::vector<std::byte>& m_bytes;
    std::size_t m_at = 0;
    bool m_ok = true;
};

// ---- replay ------------------------------------------------------------------------------------------

bool Integer(const std::vector<std::string_view>& words, std::size_t at, int& value)
{
    return at < words.size() && ParseHistoryInteger(words[at], value);
}

std::string JoinedFrom(const std::vector<std::string_view>& words, std::size_t from)
{
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (!text.empty())
            text += ' ';
        text += words[i];
    }
    return text;
}

void CannotReplay(const std::vector<std::string_view>& words, const char* why)
{
    AddStatusMessage("History record not reproduced (" + std::string(why) + "): " + JoinedFrom(words, 0));
}

// The pending item data as `expected` bytes; the data is used up either way.
bool TakePendingData(std::size_t expected, std::vector<std::byte>& bytes)
{
    const bool read = DecodeBytes(g_PendingItemData, expected, bytes);
    g_PendingItemData.clear();
    return read;
}

void ReplayAddWell(const std::vector<std::string_view>& words)
{
    int well = 0;
    int size = 0;
    std::vector<std::byte> bytes;
    if (!Integer(words, 1, well) || !Integer(words, 2, size) || words.size() < 4) {
        g_PendingItemData.clear();
        CannotReplay(words, "incomplete");
        return;
    }
    if (!TakePendingData(kWellBytes, bytes) || static_cast<std::size_t>(size) != kWellBytes) {
        CannotReplay(words, "its data does not fit this program's wells");
        return;
    }
    if (!g_WellBlock || well != g_WellCount || well >= kMaxWells) {
        CannotReplay(words, "the wells differ from the run recorded");
        return;
    }
    g_WellCount = well + 1;
    DefaultWell(well);
    const std::byte* in = bytes.data();
    WellEntry::load(*g_WellBlock, well, in);
    WellCurveHeadEntry::load(*g_WellCurveHead, well, in);
    WellCurvePointEntry::load(*g_WellCurvePressures, well, in);
    WellCurvePointEntry::load(*g_WellCurveRates, well, in);
    WellRateTimeEntry::load(*g_WellRateTime, well, in);
    CopyName(g_WellBlock->name[well], kNameLength, JoinedFrom(words, 3));
    g_NetworkChanged = 1;
}

void ReplayAddNode(const std::vector<std::string_view>& words)
{
    int level = 0;
    int node = 0;
    int size = 0;
    int kind = 0;
    if (!Integer(words, 1, level) || !Integer(words, 2, node) || !Integer(words, 3, size) || !Integer(words, 4, kind)
        || words.size() < 6 || size < 0) {
        g_PendingItemData.clear();
        CannotReplay(words, "incomplete");
        return;
    }
    const std::size_t recordBytes = sizeof(std::int32_t) * static_cast<std::size_t>(RecordWords(kind));
    std::vector<std::byte> bytes;
    if (!TakePendingData(kNodeBytes + recordBytes, bytes) || static_cast<std::size_t>(size) != bytes.size()) {
        CannotReplay(words, "its data does not fit this program's nodes");
        return;
    }
    if (level < 1 || level > kMaxLevels || node >= kMaxNodesPerLevel || level > g_LevelCount + 1
        || node != LevelNodes(level)) {
        CannotReplay(words, "the nodes differ from the run recorded");
        return;
    }
    if (level > g_LevelCount || !g_NodeBlocks[level])
        EnsureLevelAllocated(level);
    g_LevelActive[level] = 1;
    g_NodeCounts[level] = node + 1;
    DefaultNode(level, node);
    NodeBlock& b = *g_NodeBlocks[level];
    const std::byte* in = bytes.data();
    NodeEntry::load(b, node, in);
    NodeCurveMainEntry::load(*g_NodeCurveMain[level], node, in);
    NodeCurvePressureEntry::load(*g_NodeCurvePressures[level], node, in);
    // The record of the node's own kind, allocated for it as the current node, then its words.
    const int currentLevel = g_CurrentLevel;
    const int currentNode = g_CurrentNode;
    g_CurrentLevel = level;
    g_CurrentNode = node;
    NodeTypeData* record = recordBytes > 0 ? AllocNodeTypeData(kind) : nullptr;
    g_CurrentLevel = currentLevel;
    g_CurrentNode = currentNode;
    if (recordBytes > 0 && record)
        std::memcpy(record->word, in, recordBytes);
    else
        FreeNodeTypeData(level, node);
    CopyName(b.name[node], kNameLength, JoinedFrom(words, 5));
    if (b.nodeType[node] == NodeJumper)
        ++g_JumperCount;
    g_NetworkChanged = 1;
}

// The development's data as the run held them from this record on: the switch, the contract
// node, the demand schedule and the drilling order (not how far the runs drilled down it). The
// replay leaves the drilling itself to the records of the wells drilled; the data serve the run
// that goes on after the replay, as they served the run recorded.
void ReplayDevelopmentData(const std::vector<std::string_view>& words)
{
    int size = 0;
    std::vector<std::byte> bytes;
    if (!Integer(words, 1, size) || size < 0 || !TakePendingData(static_cast<std::size_t>(size), bytes)) {
        g_PendingItemData.clear();
        CannotReplay(words, "incomplete");
        return;
    }
    DevelopmentReader in(bytes);
    const std::int32_t autoDevelop = in.word();
    const std::int32_t demandMode = in.word();
    const std::int32_t contractLevel = in.word();
    const std::int32_t contractNode = in.word();
    DemandSchedule demand{};
    demand.maxWells = in.word();
    demand.rowCount = in.word();
    if (demand.rowCount < 0 || demand.rowCount > kDemandRows)
        return CannotReplay(words, "its demand schedule does not fit this program's");
    for (int r = 0; r < demand.rowCount; ++r) {
        demand.years[r] = in.number();
        demand.rate[r] = in.number();
    }
    DevelopQueue queue{};
    queue.entryCount = in.word();
    if (queue.entryCount < 0 || queue.entryCount > kMaxDevelopEntries)
        return CannotReplay(words, "its drilling order does not fit this program's");
    for (int e = 0; e < queue.entryCount && in.ok(); ++e) {
        queue.nameCount[e] = in.word();
        if (queue.nameCount[e] < 0 || queue.nameCount[e] > kMaxDevelopNames)
            return CannotReplay(words, "its drilling order does not fit this program's");
        for (int n = 0; n < queue.nameCount[e]; ++n) {
            const std::string name = in.name();
            std::memcpy(queue.name[e][n], name.data(), std::min(name.size(), std::size_t{kNameLength - 1}));
        }
    }
    if (!in.whole())
        return CannotReplay(words, "its data does not fit this program's development");
    g_AutoDevelop = autoDevelop;
    g_DemandMode = demandMode;
    g_ContractLevel = contractLevel;
    g_ContractNode = contractNode;
    g_DemandCurve = demand;
    queue.nextEntry = g_DevelopQueue.nextEntry;
    g_DevelopQueue = queue;
}

// How far the development has drilled down its order, and whether the user answered to drill all
// of it: the replay leaves drilling to the records, so without these the run stepped on after a
// replay would drill the order's first entries again, and ask again where it was told not to.
void ReplayDevelopmentQueue(const std::vector<std::string_view>& words)
{
    int next = 0;
    int drillAll = 0;
    if (!Integer(words, 1, next) || !Integer(words, 2, drillAll) || next < 0 || (drillAll != 0 && drillAll != 1))
        return CannotReplay(words, "incomplete");
    g_DevelopQueue.nextEntry = std::min(next, std::clamp(g_DevelopQueue.entryCount, 0, kMaxDevelopEntries));
    g_DrillAll = drillAll;
}

// The reservoir's data as the form stored it, then its tables built and every reservoir's pressure
// following them at the present time, as the form's OK does.
void ReplayReservoirData(const std::vector<std::string_view>& words)
{
    int index = 0;
    int size = 0;
    if (!Integer(words, 1, index) || !Integer(words, 2, size) || words.size() < 4) {
        g_PendingItemData.clear();
        CannotReplay(words, "incomplete");
        return;
    }
    std::vector<std::byte> bytes;
    if (!TakePendingData(ReservoirDataEntry::bytes, bytes) || static_cast<std::size_t>(size) != bytes.size()) {
        CannotReplay(words, "its data does not fit this program's reservoirs");
        return;
    }
    if (!g_ReservoirBlock || !IsReservoirInUse(index)
        || FieldText(g_ReservoirBlock->name[index]) != JoinedFrom(words, 3)) {
        CannotReplay(words, "the reservoirs differ from the run recorded");
        return;
    }
    const std::byte* in = bytes.data();
    ReservoirDataEntry::load(*g_ReservoirBlock, index, in);
    const StoreHooks& hooks = CurrentStoreHooks();
    if (hooks.setupReservoirTables)
        hooks.setupReservoirTables(index);
    const float stepLength = g_StepLength;
    g_StepLength = 0.0f;
    if (hooks.updateReservoirPressures)
        hooks.updateReservoirPressures();
    g_StepLength = stepLength;
    g_NetworkChanged = 1;
}

void ReplayRelink(const std::vector<std::string_view>& words)
{
    int level = 0;
    int index = 0;
    int toLevel = 0;
    int toNode = 0;
    if (!Integer(words, 1, level) || !Integer(words, 2, index) || !Integer(words, 3, toLevel)
        || !Integer(words, 4, toNode)) {
        CannotReplay(words, "incomplete");
        return;
    }
    const bool target = (toLevel == 0 && toNode == 0) || IsNodeInUse(toLevel, toNode);
    if (level == 0 && IsWellInUse(index) && target) {
        g_WellBlock->flowToLevel[index] = toLevel;
        g_WellBlock->flowToNode[index] = toNode;
    } else if (level > 0 && IsNodeInUse(level, index) && target) {
        g_NodeBlocks[level]->flowToLevel[index] = toLevel;
        g_NodeBlocks[level]->flowToNode[index] = toNode;
    } else {
        CannotReplay(words, "no such well or node");
        return;
    }
    g_NetworkChanged = 1;
}

}  // namespace

std::vector<std::byte> ReservoirFormData(int reservoir)
{
    return g_ReservoirBlock && IsReservoirInUse(reservoir) ? ReservoirData(reservoir) : std::vector<std::byte>();
}

void AppendReservoirDataRecord(int reservoir)
{
    if (!g_ReservoirBlock || !IsReservoirInUse(reservoir))
        return;
    const std::vector<std::byte> bytes = ReservoirData(reservoir);
    AppendItemData(bytes);
    AppendHistoryRecord(FormatText("%.*s %d %zu ", static_cast<int>(kReservoirData.size()), kReservoirData.data(),
                                   reservoir, bytes.size())
                        + std::string(FieldText(g_ReservoirBlock->name[reservoir])));
}

std::vector<std::byte> DevelopmentFormData()
{
    std::vector<std::byte> bytes;
    AddValue<std::int32_t>(bytes, g_AutoDevelop);
    AddValue<std::int32_t>(bytes, g_DemandMode);
    AddValue<std::int32_t>(bytes, g_ContractLevel);
    AddValue<std::int32_t>(bytes, g_ContractNode);
    AddValue<std::int32_t>(bytes, g_DemandCurve.maxWells);
    const int rows = std::clamp(g_DemandCurve.rowCount, 0, kDemandRows);
    AddValue<std::int32_t>(bytes, rows);
    for (int r = 0; r < rows; ++r) {
        AddValue<float>(bytes, g_DemandCurve.years[r]);
        AddValue<float>(bytes, g_DemandCurve.rate[r]);
    }
    const int entries = std::clamp(g_DevelopQueue.entryCount, 0, kMaxDevelopEntries);
    AddValue<std::int32_t>(bytes, entries);
    for (int e = 0; e < entries; ++e) {
        const int names = std::clamp(g_DevelopQueue.nameCount[e], 0, kMaxDevelopNames);
        AddValue<std::int32_t>(bytes, names);
        for (int n = 0; n < names; ++n) {
            const std::string_view name = FieldText(g_DevelopQueue.name[e][n], kNameLength);
            const auto* text = reinterpret_cast<const std::byte*>(name.data());
            bytes.insert(bytes.end(), text, text + name.size());
            bytes.push_back(std::byte{0});
        }
    }
    return bytes;
}

void AppendDevelopmentDataRecord()
{
    const std::vector<std::byte> bytes = DevelopmentFormData();
    AppendItemData(bytes);
    AppendHistoryRecord(
        FormatText("%.*s %zu", static_cast<int>(kDevelopmentData.size()), kDevelopmentData.data(), bytes.size()));
}

void AppendDevelopmentQueueRecord()
{
    AppendHistoryRecord(FormatText("%.*s %d %d", static_cast<int>(kDevelopmentQueue.size()), kDevelopmentQueue.data(),
                                   g_DevelopQueue.nextEntry, g_DrillAll));
}

void NoteNetworkShape()
{
    g_NotedShape = CurrentShape();
    NoteDataFields();
}

void NoteRecordedLink(int level, int index)
{
    if (!g_NotedShape.noted)
        return;
    if (level == 0 && IsWellInUse(index) && static_cast<std::size_t>(index) < g_NotedShape.wells.size()
        && g_NotedShape.wells[static_cast<std::size_t>(index)] == FieldText(g_WellBlock->name[index])) {
        g_NotedShape.wellLinks[static_cast<std::size_t>(index)] = {g_WellBlock->flowToLevel[index],
                                                                   g_WellBlock->flowToNode[index]};
    } else if (level >= 1 && level <= kMaxLevels && IsNodeInUse(level, index)
               && static_cast<std::size_t>(index) < g_NotedShape.nodes[level].size()
               && g_NotedShape.nodes[level][static_cast<std::size_t>(index)]
                   == FieldText(g_NodeBlocks[level]->name[index])) {
        g_NotedShape.nodeLinks[level][static_cast<std::size_t>(index)] = {g_NodeBlocks[level]->flowToLevel[index],
                                                                          g_NodeBlocks[level]->flowToNode[index]};
    }
}

bool RecordNetworkShapeChanges(bool resolveAfter)
{
    if (!g_NotedShape.noted || !g_WellBlock)
        return false;
    const Shape now = CurrentShape();
    // Reservoirs first: a well added on a reservoir added is named after it.
    bool any = RecordReservoirs(now);
    // Nodes before wells: a well added may flow to a node added.
    any = RecordNodes(now) || any;
    any = RecordWells(now) || any;
    // Then what changed in the items that stand where they stood.
    any = RecordDataFieldChanges(resolveAfter) || any;
    if (any && resolveAfter)
        AppendHistoryRecord(kResolve);
    return any;
}

bool IsShapeRecord(std::string_view firstWord)
{
    return firstWord == kItemData || firstWord == kAddWell || firstWord == kAddNode || firstWord == kRelink
        || firstWord == kReservoirData || firstWord == kDevelopmentData || firstWord == kDevelopmentQueue
        || firstWord == kNotRecorded;
}

void ExecuteShapeRecord(const std::vector<std::string_view>& words)
{
    if (words.empty())
        return;
    if (words[0] == kItemData) {
        for (std::size_t i = 1; i < words.size(); ++i)
            g_PendingItemData += words[i];
    } else if (words[0] == kAddWell) {
        ReplayAddWell(words);
    } else if (words[0] == kAddNode) {
        ReplayAddNode(words);
    } else if (words[0] == kRelink) {
        ReplayRelink(words);
    } else if (words[0] == kReservoirData) {
        ReplayReservoirData(words);
    } else if (words[0] == kDevelopmentData) {
        ReplayDevelopmentData(words);
    } else if (words[0] == kDevelopmentQueue) {
        ReplayDevelopmentQueue(words);
    } else if (words[0] == kNotRecorded) {
        AddStatusMessage("Not reproduced by this history: " + JoinedFrom(words, 1));
    }
}

std::vector<std::string> UnreproducedChanges(int count)
{
    std::vector<std::string> changes;
    for (int i = 0; i < std::clamp(count, 0, kMaxHistoryRecords); ++i) {
        const std::string record = HistoryRecordText(i);
        // A record read from a file ends with its comment mark.
        const std::vector<std::string_view> words =
            SplitHistoryWords(std::string_view(record).substr(0, record.find(';')));
        if (!words.empty() && words[0] == kNotRecorded)
            changes.push_back(JoinedFrom(words, 1));
    }
    return changes;
}
