#include "engine/development/development.h"

#include "engine/tables/interpolation.h"
#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/history/shape_records.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/object_lookup.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int g_DemandAtDelivery = 0;

namespace {

// The maximum's record keeps three decimals.
constexpr double kRecordDigitsScale = 1000.0;

int WellsInUse() { return g_WellBlock ? std::clamp(g_WellCount, 0, kMaxWells) : 0; }

// One more well of the entry goes on line, its capital booked as a drilled well's is whichever
// way it is drilled (a replay books it through the same multiplier change).
void TurnOnWell(int w)
{
    g_WellBlock->developmentFlag[w] += 1;
    ApplyWellMultiplier(w, g_WellBlock->numWells[w] + 1.0f);
}

// The contract node's maximum raised to `demand`, and the record that replays the raise: a replay
// leaves development to the records, so without it the replay would run on with the maximum the
// file gave. The maximum takes the value its record keeps, for the replay to reach the same one.
// The record names the node's maximum whatever its kind: a SPLIT node's grid column records its
// split volume instead, but the maximum's record replays on it as on any node.
void RaiseContractMaximum(float demand)
{
    NodeBlock& b = *g_NodeBlocks[g_ContractLevel];
    const int n = g_ContractNode;
    // Rounded up to the kept digits, so that the node still passes the whole demand.
    const double up = std::ceil(static_cast<double>(demand) * kRecordDigitsScale) / kRecordDigitsScale;
    b.maximum[n] = std::strtof(FormatText("%.3f", up).c_str(), nullptr);
    AppendHistoryRecord(NodeMaximumRecord(g_ContractLevel, n));
}

}  // namespace

double CalcShortfall()
{
    const int rows = std::min(g_DemandCurve.rowCount, kDemandRows);
    if (rows <= 0 || !IsNodeInUse(g_ContractLevel, g_ContractNode))
        return 0.0;  // no schedule or no contract node: nothing is owed
    NodeBlock& b = *g_NodeBlocks[g_ContractLevel];
    const int n = g_ContractNode;

    const float years = static_cast<float>(g_CurrentTime / kDaysPerDemandYear);
    const float demand = Interpolate(g_DemandCurve.years, g_DemandCurve.rate, years, rows, 0, 0);
    if (!std::isfinite(demand))
        return 0.0;
    const float q = g_DemandAtDelivery ? b.deliveredGas[n] : b.outletRate[n];

    // Measured by its gas rate, the node may pass at least the demand. The user's own limit is kept
    // beside the raised one for the project file.
    if (b.maximum[n] < demand && !g_DemandAtDelivery) {
        if (b.maximumRaised[n] == 0)
            b.maximumOwn[n] = b.maximum[n];
        RaiseContractMaximum(demand);
        b.maximumRaised[n] = 1;
    }
    if (b.deliveredGas[n] > demand)
        return 0.0;

    const double shortfall = static_cast<double>(demand) - static_cast<double>(q);
    // The rates are floats: 5.0 - 4.9 comes out a hair below 0.1 and must still count, so the
    // threshold allows for the rounding of the two rates.
    const double rounding = 4.0 * FLT_EPSILON * std::max({1.0f, std::fabs(demand), std::fabs(q)});
    if (!std::isfinite(shortfall) || shortfall < 0.1 - rounding)
        return 0.0;
    return shortfall;
}

int TurnOnNodeWells(int level, int node)
{
    int turnedOn = 0;
    for (int w = 0; w < WellsInUse(); ++w) {
        if (g_WellBlock->flowToLevel[w] != level || g_WellBlock->flowToNode[w] != node)
            continue;
        TurnOnWell(w);
        AppendHistoryRecord(FormatText("WELL %2d WL# %7.4f", w + 1, static_cast<double>(g_WellBlock->numWells[w])));
        turnedOn = 1;
    }
    return turnedOn;
}

int AddWellToMeetContract()
{
    DevelopQueue& queue = g_DevelopQueue;
    const int entries = std::clamp(queue.entryCount, 0, kMaxDevelopEntries);
    if (queue.nextEntry < 0)
        queue.nextEntry = 0;
    if (queue.nextEntry >= entries)
        return 0;
    const int entry = queue.nextEntry;
    const int names = std::clamp(queue.nameCount[entry], 0, kMaxDevelopNames);

    // Every name is resolved first, so an unknown name leaves the whole entry unapplied.
    std::vector<ObjectRef> targets;
    for (int i = 0; i < names; ++i) {
        const ObjectRef found = FindObject(FieldText(queue.name[entry][i], kNameLength), ObjectNone);
        if (found.kind != ObjectWell && found.kind != ObjectNode) {
            ShowMessageBox("name not found in Addwell to meet contract", "Korvane Warning", BoxOk);
            return -1;
        }
        targets.push_back(found);
    }

    const std::string firstName(names > 0 ? FieldText(queue.name[entry][0], kNameLength) : std::string_view());
    for (const ObjectRef& target : targets) {
        if (target.kind == ObjectWell) {
            const int w = target.index;
            TurnOnWell(w);
            const std::string record = FormatText("WELL %2d  WL# %6.1lf ;%s", w + 1,
                                                  static_cast<double>(g_WellBlock->numWells[w]), firstName.c_str());
            AppendHistoryRecord(record);
            // The history keeps its record; the Status window says what happened in words.
            AddStatusMessage(FormatText("%s: one more well drilled to meet the contract (%g in all)",
                                        std::string(FieldText(g_WellBlock->name[w], kNameLength)).c_str(),
                                        static_cast<double>(g_WellBlock->numWells[w])));
            continue;
        }
        TurnOnNodeWells(target.level, target.index);
        // The nodes assigned directly to it come on line with it; those further up do not.
        const int levels = std::min(g_LevelsAllocated, kMaxLevels);
        for (int level = 1; level <= levels; ++level) {
            const NodeBlock* b = g_NodeBlocks[level];
            const int count = b ? std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel) : 0;
            for (int n = 0; n < count; ++n) {
                if (level == target.level && n == target.index)
                    continue;  // a node linked to itself is not turned on twice
                if (b->flowToLevel[n] == target.level && b->flowToNode[n] == target.index)
                    TurnOnNodeWells(level, n);
            }
        }
    }
    queue.nextEntry = entry + 1;
    // A replay leaves drilling to the records: it takes the order's position from this one.
    AppendDevelopmentQueueRecord();
    return 1;
}
