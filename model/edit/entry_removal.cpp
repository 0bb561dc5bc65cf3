#include "model/edit/entry_removal.h"

#include "model/store/data_store.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

// Moves entries index+1 .. count-1 of one per-entry array down one place.
template <class Entry, std::size_t N>
void RemoveFrom(Entry (&array)[N], int index, int count)
{
    static_assert(std::is_trivially_copyable_v<Entry>);
    const int end = std::min(count, static_cast<int>(N));
    if (index < 0 || index + 1 >= end)
        return;
    std::memmove(&array[index], &array[index + 1], sizeof(Entry) * static_cast<std::size_t>(end - index - 1));
}

// Zero-fills entry `index` of one per-entry array.
template <class Entry, std::size_t N>
void ClearIn(Entry (&array)[N], int index)
{
    if (index >= 0 && index < static_cast<int>(N))
        std::memset(static_cast<void*>(&array[index]), 0, sizeof(Entry));
}

// The same for an array of strings, which move rather than copy their bytes.
template <std::size_t N>
void RemoveFrom(std::string (&array)[N], int index, int count)
{
    const int end = std::min(count, static_cast<int>(N));
    if (index < 0 || index + 1 >= end)
        return;
    std::move(&array[index + 1], &array[end], &array[index]);
}

template <std::size_t N>
void ClearIn(std::string (&array)[N], int index)
{
    if (index >= 0 && index < static_cast<int>(N))
        array[index].clear();
}

template <class T>
struct MemberOf;
template <class Block, class Member>
struct MemberOf<Member Block::*> {
    using Type = Member;
};

// The per-entry arrays of a block, as member pointers. `bytes` lets each block assert that its list
// names every field, so a field added later cannot be left behind when entries move.
template <auto... Members>
struct PerEntryFields {
    static constexpr std::size_t bytes = (sizeof(typename MemberOf<decltype(Members)>::Type) + ...);

    // Moves the later entries down and zero-fills the spare one at count - 1.
    template <class Block>
    static void Remove(Block& block, int index, int count)
    {
        (RemoveFrom(block.*Members, index, count), ...);
        (ClearIn(block.*Members, count - 1), ...);
    }
};

// A block whose fields add up to its size less any tail padding (no per-entry array is as small as
// its alignment, so no field can hide in the difference).
template <class Block, std::size_t Listed>
constexpr bool ListsEveryField = sizeof(Block) >= Listed && sizeof(Block) - Listed < alignof(Block);

using WellFields = PerEntryFields<
    &WellBlock::name, &WellBlock::recompleteTo, &WellBlock::deliverableRate, &WellBlock::prsSepInit,
    &WellBlock::backPressure, &WellBlock::flowingBhp, &WellBlock::dlvMaxWell, &WellBlock::numWells,
    &WellBlock::rteMaxWell, &WellBlock::rteMinWell, &WellBlock::rateLimitWork, &WellBlock::gasRate, &WellBlock::cutRate,
    &WellBlock::oilRate, &WellBlock::waterRate, &WellBlock::cumGas, &WellBlock::cumOil, &WellBlock::workValue,
    &WellBlock::energyRate, &WellBlock::co2Rate, &WellBlock::co2Work, &WellBlock::cFactor, &WellBlock::nFactor,
    &WellBlock::aFactor, &WellBlock::bFactor, &WellBlock::valuePerM, &WellBlock::wellDepth, &WellBlock::wellCapital,
    &WellBlock::flowToLevel, &WellBlock::flowToNode, &WellBlock::useDnstrmPrs, &WellBlock::deliverabilityModel,
    &WellBlock::firstReservoir, &WellBlock::priorityWell, &WellBlock::priorityRaised, &WellBlock::status,
    &WellBlock::developmentFlag, &WellBlock::recompletionFlag, &WellBlock::grphData,
    &WellBlock::reservoirListInitialised, &WellBlock::completion, &WellBlock::declineSwitch, &WellBlock::decline,
    &WellBlock::connectionValue, &WellBlock::ipr, &WellBlock::x, &WellBlock::y, &WellBlock::composition>;
static_assert(ListsEveryField<WellBlock, WellFields::bytes>);

using ReservoirFields = PerEntryFields<
    &ReservoirBlock::name, &ReservoirBlock::temRes, &ReservoirBlock::spgGas, &ReservoirBlock::prsRes,
    &ReservoirBlock::btuCont, &ReservoirBlock::prsAbandon, &ReservoirBlock::ogipMmcf, &ReservoirBlock::rgipMmcf,
    &ReservoirBlock::recFactPercent, &ReservoirBlock::cumGasToDate, &ReservoirBlock::cumOilToDate,
    &ReservoirBlock::tableCumGas, &ReservoirBlock::tablePz, &ReservoirBlock::tablePressure, &ReservoirBlock::tableZ,
    &ReservoirBlock::zFromTable, &ReservoirBlock::deliverabilityWork, &ReservoirBlock::wgrRecovery,
    &ReservoirBlock::wgrRatio, &ReservoirBlock::wgrRows, &ReservoirBlock::gasRate, &ReservoirBlock::oilRate,
    &ReservoirBlock::waterRate, &ReservoirBlock::rateWork, &ReservoirBlock::cumGas, &ReservoirBlock::cumOil,
    &ReservoirBlock::cumWater, &ReservoirBlock::balanceWork, &ReservoirBlock::currentPressure,
    &ReservoirBlock::pressureWork, &ReservoirBlock::percentRecovered, &ReservoirBlock::remainingGas,
    &ReservoirBlock::yieldRows, &ReservoirBlock::tableRows, &ReservoirBlock::model, &ReservoirBlock::iprKind,
    &ReservoirBlock::yieldMode, &ReservoirBlock::grphRes, &ReservoirBlock::yieldPressure, &ReservoirBlock::yieldValue,
    &ReservoirBlock::c3Yld, &ReservoirBlock::c4Yld, &ReservoirBlock::compositionValue, &ReservoirBlock::resShrink,
    &ReservoirBlock::wiConPot, &ReservoirBlock::hydrateValue, &ReservoirBlock::vLang, &ReservoirBlock::pLang,
    &ReservoirBlock::spgCoal, &ReservoirBlock::dialogValue, &ReservoirBlock::ipr, &ReservoirBlock::composition,
    &ReservoirBlock::waterInflux, &ReservoirBlock::deliverability, &ReservoirBlock::hydrate, &ReservoirBlock::x,
    &ReservoirBlock::y>;
static_assert(ListsEveryField<ReservoirBlock, ReservoirFields::bytes>);

using NodeFields = PerEntryFields<
    &NodeBlock::name, &NodeBlock::nodeType, &NodeBlock::priorityGrp, &NodeBlock::flareExcess, &NodeBlock::maximumUnit,
    &NodeBlock::ignoreDp, &NodeBlock::splitRows, &NodeBlock::splitWork, &NodeBlock::secondOutletLevel,
    &NodeBlock::secondOutletNode, &NodeBlock::pressureWork, &NodeBlock::grphNode, &NodeBlock::flowToLevel,
    &NodeBlock::flowToNode, &NodeBlock::useDnstrmPrs, &NodeBlock::recordKind, &NodeBlock::record, &NodeBlock::inletRate,
    &NodeBlock::outletRate, &NodeBlock::maximum, &NodeBlock::maximumRaised, &NodeBlock::maximumOwn,
    &NodeBlock::splitTime, &NodeBlock::splitVolume, &NodeBlock::evaluationWork, &NodeBlock::heatingValue,
    &NodeBlock::heatingValueRate, &NodeBlock::c3Yield, &NodeBlock::c4Yield, &NodeBlock::co2Rate,
    &NodeBlock::residueFactor, &NodeBlock::deliveredGas, &NodeBlock::inletPressure, &NodeBlock::shrinkage,
    &NodeBlock::gasUse, &NodeBlock::varFuel, &NodeBlock::losses, &NodeBlock::recycle, &NodeBlock::initPrsOut,
    &NodeBlock::outletPressure, &NodeBlock::capacity, &NodeBlock::waterRate, &NodeBlock::oilRate,
    &NodeBlock::lastLogValue, &NodeBlock::cumGas, &NodeBlock::cumHeatingValue, &NodeBlock::jumperRateSent,
    &NodeBlock::jumperRateReceived, &NodeBlock::horsepowerUsed, &NodeBlock::engineWork, &NodeBlock::cumOil,
    &NodeBlock::fourthCumulative, &NodeBlock::downtimePercent, &NodeBlock::x, &NodeBlock::y, &NodeBlock::diagramX,
    &NodeBlock::diagramY, &NodeBlock::composition>;
// The level's balance totals belong to the level, not to a node: they stay.
static_assert(ListsEveryField<NodeBlock, NodeFields::bytes + sizeof(NodeBlock::levelBalance)>);

using WellCurveHeadFields =
    PerEntryFields<&WellCurveHead::psep, &WellCurveHead::curveCount, &WellCurveHead::pointCount>;
static_assert(ListsEveryField<WellCurveHead, WellCurveHeadFields::bytes>);
using WellCurvePointFields = PerEntryFields<&WellCurvePoints::value>;
static_assert(ListsEveryField<WellCurvePoints, WellCurvePointFields::bytes>);
using WellRateTimeFields = PerEntryFields<&WellRateTimeBlock::well>;
static_assert(ListsEveryField<WellRateTimeBlock, WellRateTimeFields::bytes>);
using ReservoirGasFields = PerEntryFields<&ReservoirGasTable::record>;
static_assert(ListsEveryField<ReservoirGasTable, ReservoirGasFields::bytes>);
using NodeCurveMainFields = PerEntryFields<&NodeCurveMain::prsOut, &NodeCurveMain::curveCount,
                                           &NodeCurveMain::pointCount, &NodeCurveMain::rate>;
static_assert(ListsEveryField<NodeCurveMain, NodeCurveMainFields::bytes>);
using NodeCurvePressureFields = PerEntryFields<&NodeCurvePressures::inletPrs>;
static_assert(ListsEveryField<NodeCurvePressures, NodeCurvePressureFields::bytes>);

template <class Fields, class Block>
void RemoveIfAllocated(Block* block, int index, int count)
{
    if (block)
        Fields::Remove(*block, index, count);
}

}  // namespace

void RemoveWellEntry(int well, int count)
{
    RemoveIfAllocated<WellFields>(g_WellBlock, well, count);
    RemoveIfAllocated<WellCurveHeadFields>(g_WellCurveHead, well, count);
    RemoveIfAllocated<WellCurvePointFields>(g_WellCurvePressures, well, count);
    RemoveIfAllocated<WellCurvePointFields>(g_WellCurveRates, well, count);
    RemoveIfAllocated<WellRateTimeFields>(g_WellRateTime, well, count);
    RemoveFrom(g_WellVfpTables, well, count);
    ClearIn(g_WellVfpTables, count - 1);
    RemoveFrom(g_WellVfpFileNames, well, count);
    ClearIn(g_WellVfpFileNames, count - 1);
}

void RemoveReservoirEntry(int reservoir, int count)
{
    RemoveIfAllocated<ReservoirFields>(g_ReservoirBlock, reservoir, count);
    RemoveIfAllocated<ReservoirGasFields>(g_ReservoirGasTable, reservoir, count);
}

void RemoveNodeEntry(int level, int node, int count)
{
    if (level < 1 || level >= kLevelSlots)
        return;
    RemoveIfAllocated<NodeFields>(g_NodeBlocks[level], node, count);
    RemoveIfAllocated<NodeCurveMainFields>(g_NodeCurveMain[level], node, count);
    RemoveIfAllocated<NodeCurvePressureFields>(g_NodeCurvePressures[level], node, count);
}
