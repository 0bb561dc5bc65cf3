/*
 * Deletes one curve of a well or of a node by moving the later curves of each per-curve array down
 * one place, clearing the freed last slot and lowering the curve count. The forms without
 * arguments act on the current well or node and its selected curve. Each form checks that the item
 * is in use, that its tables are loaded and that the curve lies below the stored count before
 * changing anything. It then adjusts the current selection and marks the project edited.
 */
#include "model/edit/deletion.h"

#include "model/edit/deletion_common.h"
#include "model/store/data_store.h"
#include "model/store/equipment_tables.h"
#include "model/store/model_state.h"
#include "model/store/node_curves.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Moves curves curve+1 .. count-1 of one per-curve array down one place.
template <class Entry>
void RemoveCurveFrom(Entry (&curves)[kMaxCurves], int curve, int count)
{
    // memmove, because source and destination overlap; with count 5 and curve 1, entries 2..4 move
    // to 1..3, and deleting the last curve moves zero bytes.
    std::memmove(&curves[curve], &curves[curve + 1], sizeof(Entry) * static_cast<std::size_t>(count - curve - 1));
}

}  // namespace

bool DeleteWellCurve() { return DeleteWellCurveAt(g_CurrentWell, g_CurrentWellCurve); }

bool DeleteWellCurveAt(int well, int curve)
{
    if (!IsWellInUse(well) || !g_WellCurveHead || !g_WellCurvePressures || !g_WellCurveRates)
        return false;
    WellCurveHead& head = *g_WellCurveHead;
    // The stored count is clamped to 0..kMaxCurves so that a count out of range cannot index past
    // the arrays.
    const int count = std::clamp(head.curveCount[well], 0, kMaxCurves);
    if (curve < 0 || curve >= count)
        return false;

    RemoveCurveFrom(head.psep[well], curve, count);
    RemoveCurveFrom(head.pointCount[well], curve, count);
    RemoveCurveFrom(g_WellCurvePressures->value[well], curve, count);
    RemoveCurveFrom(g_WellCurveRates->value[well], curve, count);
    // After the shift, slot count-1 still holds a copy of the old last curve, so it is cleared.
    const int freed = count - 1;
    head.psep[well][freed] = 0.0f;
    head.pointCount[well][freed] = 0;
    std::fill(std::begin(g_WellCurvePressures->value[well][freed]), std::end(g_WellCurvePressures->value[well][freed]),
              0.0f);
    std::fill(std::begin(g_WellCurveRates->value[well][freed]), std::end(g_WellCurveRates->value[well][freed]), 0.0f);
    head.curveCount[well] = freed;

    // The max with 0 keeps the selection from going below zero when the only curve is removed.
    if (well == g_CurrentWell)
        g_CurrentWellCurve = std::max(SelectionAfterRemoval(g_CurrentWellCurve, curve, freed), 0);
    MarkProjectEdited();
    return true;
}

bool DeleteNodeCurve() { return DeleteNodeCurveAt(g_CurrentLevel, g_CurrentNode, g_CurrentNodeCurve); }

bool DeleteNodeCurveAt(int level, int node, int curve)
{
    if (!IsNodeInUse(level, node) || !g_NodeCurveMain[level] || !g_NodeCurvePressures[level])
        return false;
    NodeCurveMain& main = *g_NodeCurveMain[level];
    const int count = std::clamp(main.curveCount[node], 0, kMaxCurves);
    if (curve < 0 || curve >= count)
        return false;

    RemoveCurveFrom(main.prsOut[node], curve, count);
    RemoveCurveFrom(main.pointCount[node], curve, count);
    RemoveCurveFrom(main.rate[node], curve, count);
    RemoveCurveFrom(g_NodeCurvePressures[level]->inletPrs[node], curve, count);
    // The slot left over by the shift is reset, as with a well's freed slot.
    ResetNodeCurve(level, node, count - 1);
    main.curveCount[node] = count - 1;
    // A compressor or line left without curves takes the table of its equipment record at once,
    // as opening the project would give it, rather than holding its outlet pressure until then.
    if (count == 1)
        BuildEquipmentTable(level, node);

    if (level == g_CurrentLevel && node == g_CurrentNode)
        g_CurrentNodeCurve = std::max(SelectionAfterRemoval(g_CurrentNodeCurve, curve, count - 1), 0);
    g_NetworkChanged = 1;
    MarkProjectEdited();
    return true;
}
