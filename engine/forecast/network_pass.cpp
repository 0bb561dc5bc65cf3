// The network pass: the step capacity of every node at the current time, the jumpers' rates, one
// refresh of the network objects, and the convergence test over the node pressure changes.
#include "engine/forecast/network_pass.h"

#include "engine/forecast/jumper_ceiling.h"
#include "engine/forecast/jumper_control.h"
#include "engine/network/evaluation_settings.h"
#include "engine/network/loop_exception.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/pressure_search.h"
#include "engine/network/solve_control.h"
#include "engine/tables/interpolation.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "model/util/simple_exception.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kDaysPerYear = 365.25f;
// A staircase curve is read just past the time asked for, so a step that starts on a table time
// takes the value that begins there.
constexpr float kStepLookupOffset = 0.001f;

// The share of the time a node is up: its capacity is cut by its downtime.
float UpFraction(const NodeBlock& b, int n) { return 1.0f - b.downtimePercent[n] / 100.0f; }

// The value of a split's time curve (SPLITTAB) at the current time, read as steps when rate
// streams are held flat and interpolated otherwise. A time past the last row takes the last
// value, as the split itself does, so the capacity never runs off along an extrapolated line.
float SplitCurveNow(NodeBlock& b, int n)
{
    const int rows = std::clamp(static_cast<int>(b.splitRows[n]), 0, kMaxSplitRows);
    if (rows == 0)
        return 0.0f;
    const float t = g_CurrentTime / kDaysPerYear;
    if (b.splitTime[n][rows - 1] < t)
        return b.splitVolume[n][rows - 1];
    if (g_HoldRateStreamsFlat != 0) {
        int row = 0;
        const float value = StepLookup(b.splitTime[n], b.splitVolume[n], t + kStepLookupOffset, rows, &row);
        NodeSplitRowUsed(b, n) = static_cast<float>(row);
        return value;
    }
    return Interpolate(b.splitTime[n], b.splitVolume[n], t, rows, TableNoExtrapolate(), 0);
}

// The capacity of a node that is not a priority split: its maximum as a gas rate, or converted from an
// energy rate by its heating value, cut by its downtime. A node without a usable heating value
// takes its maximum as a rate.
float MaximumCapacity(const NodeBlock& b, int n)
{
    const float up = UpFraction(b, n);
    const float hv = b.heatingValue[n];
    if (b.maximumUnit[n] == MaximumRate || !(hv > 0.0f))
        return up * b.maximum[n];
    return up * (1000.0f * b.maximum[n] / hv);
}

void SetLevelCapacities(int level)
{
    NodeBlock& b = *g_NodeBlocks[level];
    for (int n = 0; n < kMaxNodesPerLevel; ++n) {
        NodeFirstInlet(b, n) = -1.0f;
        NodeLastExcess(b, n) = 0.0f;
    }
    const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
    for (int n = 0; n < count; ++n) {
        float& capacity = NodeStepCapacity(b, n);
        // A split (SPLIT) passes at most its maximum, as any node: its table says how much of that
        // leaves by the second outlet, not how much the node may carry. A priority split keeps the
        // table's volume out of its maximum.
        if (b.nodeType[n] == NodeSplitPri)
            capacity = b.maximum[n] - SplitCurveNow(b, n);
        else
            capacity = MaximumCapacity(b, n);
    }
}

bool LevelInPass(int level) { return g_LevelActive[level] != 0 && g_NodeBlocks[level] != nullptr; }

// 0 when every node's last pressure change is within the tolerance, else 1. The levels are read
// from level 1 up to the first level without nodes. The first pass of a step never settles a
// network that has nodes: its nodes were tried at the pressures of the step before, and the pass
// after it is the first to try the pressures this step's flows give.
int PressureConvergence(int pass, double tolerance)
{
    float largest = 0.0f;
    for (int level = 1; level <= kMaxLevels; ++level) {
        const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        if (count == 0 || g_NodeBlocks[level] == nullptr)
            return 0;
        if (pass == 0)
            return 1;
        for (int n = 0; n < count; ++n) {
            const float change = NodeLastPressureChange(level, n);
            // A change that is not a number has not settled.
            if (std::isnan(change))
                return 1;
            largest = std::max(largest, change);
            if (largest > tolerance)
                return 1;
        }
    }
    return 0;
}

bool g_lastPassOverconstrained = false;
bool g_lastPassFoundLoop = false;
bool g_lastPassConverged = false;  // the pressures of the last pass settled
// The jumpers were reset and the network has not yet settled in this solve: the pressures and the
// sources' gas in the blocks are the solve before's, found at another time or with other jumper
// rates. A search begun on them took its first step from the gas a source had then, and a jumper
// held only by the room below its destination stays wherever its search stopped: each solve's
// rates followed the one before, and a re-solve at the same time moved them.
bool g_searchAwaitsSettledNetwork = false;

}  // namespace

bool LastPassOverconstrained() { return g_lastPassOverconstrained; }

bool LastPassFoundLoop() { return g_lastPassFoundLoop; }

namespace {

// For the refresh of one pass only: a refresh run from elsewhere takes the shares the refresh
// before left.
class LoopSharesSolved {
public:
    LoopSharesSolved(CNetwork& net, bool held) : m_net(net) { m_net.SolveSharesRoundLoops(held); }
    ~LoopSharesSolved() { m_net.SolveSharesRoundLoops(false); }
    LoopSharesSolved(const LoopSharesSolved&) = delete;
    LoopSharesSolved& operator=(const LoopSharesSolved&) = delete;

private:
    CNetwork& m_net;
};

int RunNetworkPass(CNetwork& net, bool holdJumpers)
{
    if (g_WellBlock != nullptr) {
        const int wells = std::clamp(g_WellCount, 0, kMaxWells);
        for (int w = 0; w < wells; ++w)
            g_WellBlock->cutRate[w] = 0.0f;
    }

    for (int level = 1; level <= kMaxLevels && LevelInPass(level); ++level)
        SetLevelCapacities(level);

    // The jumpers come after every capacity, so a jumper reads its destination's capacity of this
    // pass whatever the order of the levels.
    const bool sourcesRefreshed = g_RefreshCount > 0;
    // The jumpers search on the first pass after the network settled with nothing transferred, and
    // from then on on a solve's first pass and on a pass after the pressures settled.
    const bool searching =
        !holdJumpers && !g_searchAwaitsSettledNetwork && (g_SolveControl.iteration == 0 || g_lastPassConverged);
    g_lastPassConverged = false;
    // The step's settling passes trim their held jumpers to their sources' gas whatever the shares.
    const bool sharesSettled = holdJumpers || g_JumperCount <= 0 || net.JumperSharesSettled();
    ClearJumperFlows();
    for (int level = 1; level <= kMaxLevels && LevelInPass(level); ++level) {
        const NodeBlock& b = *g_NodeBlocks[level];
        const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int n = 0; n < count; ++n) {
            if (b.nodeType[n] == NodeJumper)
                CalcLoopLink(level, n, sourcesRefreshed, searching, sharesSettled);
        }
    }
    ShareRoomGivenUp();

    g_lastPassOverconstrained = false;
    g_lastPassFoundLoop = false;
    // A pass whose jumpers do not search moves the same gas as the pass before (held by the step's
    // settling passes, or between two moves of the search): the shares round a loop are solved from
    // the two refreshes. Taken from the refresh before alone, they close on what the loop holds by
    // the share of its gas that comes back in each pass: a step could run out of passes before
    // its jumper's first move had settled, and its search never moved on.
    const LoopSharesSolved solved(net, !searching);
    try {
        net.Refresh();
    } catch (const CLoopException& loop) {
        ShowMessageBox(loop.Text(), "Korvane Error", BoxOk);
        g_lastPassFoundLoop = true;
        return -1;
    } catch (const CSimpleException&) {
        // The overconstrained cut-back has shown its own message. The pass is unconverged, and the
        // step's solve may yet find a pass that balances (jumpers and cuts move between passes);
        // a solve that ends on this pass is refused by the step. A cut that jumper gas kept from
        // being had lowers those jumpers for the passes after.
        const OverconstrainedCut cut = LastOverconstrainedCut();
        LowerJumpersAbove(cut.level, cut.node, cut.shortfall);
        g_lastPassOverconstrained = true;
        return 1;
    }

    // A jumper set from its source's gas of the last pass may send more than this refresh left
    // the source (its wells declined since, or were cut back): the source's outlet and what it
    // delivers went below zero. Another pass reads the limit from this refresh; the step converges
    // only on a pass whose jumpers send no more than their sources have.
    if (JumpersOverdrawTheirSources())
        return 1;
    // A jumper takes the shares of its source's CO2, liquids and energy fixed at the start of the
    // refresh; a source whose stream changed within it (a well came in, a cut moved) has them
    // stale, and another pass takes the shares the refresh left.
    if (g_JumperCount > 0 && !net.JumperSharesSettled())
        return 1;
    const int converged = PressureConvergence(g_SolveControl.iteration, g_SolveControl.PressureSolveTolerance());
    g_lastPassConverged = converged == 0;
    if (g_lastPassConverged)
        g_searchAwaitsSettledNetwork = false;
    return converged;
}

}  // namespace

int NetworkPass(CNetwork& net) { return RunNetworkPass(net, false); }

void HoldJumperSearchUntilNetworkSettles() { g_searchAwaitsSettledNetwork = true; }

int NetworkPassHoldingJumpers(CNetwork& net) { return RunNetworkPass(net, true); }

namespace {

// A node's first inlet of a pass: the gas its sources offered it before that pass cut them.
struct OfferedGas {
    int level;
    int node;
    float offered;
};

std::vector<OfferedGas> GasOfferedToNodes()
{
    std::vector<OfferedGas> offered;
    for (int level = 1; level <= kMaxLevels && LevelInPass(level); ++level) {
        NodeBlock& b = *g_NodeBlocks[level];
        const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int n = 0; n < count; ++n) {
            if (NodeFirstInlet(b, n) != -1.0f)
                offered.push_back({level, n, NodeFirstInlet(b, n)});
        }
    }
    return offered;
}

}  // namespace

int NetworkPassHoldingWellsAndJumpers(CNetwork& net)
{
    // The wells' rates already carry the cuts of the pass before, which the pass clears; the
    // nodes' first inlets (their delivered gas) would read those cut rates as what was offered.
    // The wells offer what they offered in the pass that rated them.
    std::vector<float> cuts;
    if (g_WellBlock != nullptr) {
        const int wells = std::clamp(g_WellCount, 0, kMaxWells);
        cuts.assign(g_WellBlock->cutRate, g_WellBlock->cutRate + wells);
    }
    const std::vector<OfferedGas> offered = GasOfferedToNodes();
    const int result = RunNetworkPass(net, true);
    for (std::size_t w = 0; w < cuts.size(); ++w)
        g_WellBlock->cutRate[w] += cuts[w];
    for (const OfferedGas& o : offered)
        NodeFirstInlet(*g_NodeBlocks[o.level], o.node) = o.offered;
    return result;
}
