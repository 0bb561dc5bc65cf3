// Jumper control. A jumper is adjusted by a search that moves its rate once the network has
// settled on the solve's own flows with nothing transferred, and on each pass after the network's
// pressures settled on its last rate (in between the rate is held): its rate climbs while the
// source end stands above the destination end (after the pressure lost across the jumper itself)
// and falls while it stands below, with a step that halves each time the rate turns back and
// doubles while it keeps going one way. Each solve starts the search from nothing transferred.
// The rate never exceeds the jumper's maximum, the room left at the destination or the gas the
// source has to send. The rate lives in the jumper's record and in the two ends' jumper fields:
// the jumper node's own entries (capacity, outlet, jumper fields) belong to the gas of its own
// sources, which flows on through its downstream link as any node's does.
#include "engine/forecast/jumper_control.h"

#include "engine/forecast/jumper_bracket.h"
#include "engine/forecast/jumper_ceiling.h"
#include "engine/forecast/network_pass.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/outlet_path.h"
#include "engine/network/solve_control.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr float kSmallestStep = 0.01f;  // MMscf/d: the step stops halving here
constexpr float kRateSettled = 0.01f;   // a rate at or below this counts as no flow
// Moves one way after which the step doubles. Doubled on the second move, the step grew back after
// every turn as fast as the turns halved it: a rate between two turns was circled, each move a
// network solve of several passes, until the step ran out of passes.
constexpr int kMovesBeforeDoubling = 3;

// Levels 1..19 up to the first level out of use.
template <typename Visit>
void ForEachJumper(Visit visit)
{
    for (int level = 1; level <= kMaxLevels && g_LevelActive[level] != 0; ++level) {
        if (g_NodeBlocks[level] == nullptr)
            break;
        const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int n = 0; n < count; ++n) {
            if (g_NodeBlocks[level]->nodeType[n] == NodeJumper && !visit(level, n))
                return;
        }
    }
}

bool IsNode(JumperEnd end) { return IsNetworkNode(end.level, end.node); }

NodeBlock& BlockOf(JumperEnd end) { return *g_NodeBlocks[end.level]; }
float InletPressure(JumperEnd end) { return NodePressure(BlockOf(end), end.node); }
float GasRate(JumperEnd end) { return BlockOf(end).inletRate[end.node]; }
float Capacity(JumperEnd end) { return NodeStepCapacity(BlockOf(end), end.node); }

bool SameEnd(JumperEnd a, JumperEnd b) { return a.level == b.level && a.node == b.node; }

// A value read from the blocks that is not a number is taken as 0 (no flow, no step).
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// The gas a node has for its jumpers to send: what its sources sent it (as its last evaluation left
// it) less what its own equipment burnt, shrank and flared, and what jumpers bring it in this pass.
// Sending more would leave its outlet below zero.
float GasToSend(NodeBlock& b, int n)
{
    const float kept =
        Finite(b.inletRate[n]) - Finite(NodeFuelBurnt(b, n)) - Finite(NodeShrunk(b, n)) - Finite(NodeFlared(b, n));
    return std::max(kept, 0.0f) + std::max(Finite(NodeJumperInflow(b, n)), 0.0f);
}

// The pressure difference within which a jumper's ends stand balanced, whatever the solve's
// tolerance. A finer balance asks the search for rates closer than it finds them (kSmallestStep),
// so that a tight tolerance kept the search going until the step ran out of passes. A coarser one
// for a loose solve (half a psi at a tolerance of 1) left the jumper's rate wherever the search
// first came within it: a node fed by the jumper's far end, whose pressure moves faster with the
// rate than the ends do, stood more than a psi from where a tight solve put it.
constexpr float kJumperSettlePsi = 0.25f;
float JumperSettleTolerance() { return kJumperSettlePsi; }

// A jumper that meets a limit (its maximum, the room left at its destination, its source's gas)
// settles there only when the limit holds it where it stood: the pressures it was judged on are
// then the ones its rate gives. A rate that moved onto the limit waits for the network's pressures
// to settle on it and is judged again. Its search is kept: should the ends turn against the held
// rate, the rate turns back by no more than the move that reached the limit, and the step halves
// from there. (Counted as a fresh search, the turn would take the whole step, which the climb had
// doubled past the limit: the rate fell to nothing, climbed to the limit again, and so on for
// every pass the step allowed.)
void HoldJumperAtLimit(JumperData& record, float from, float held, float stepBefore)
{
    const float moved = std::fabs(held - from);
    record.passesSinceSettle = 0;
    if (moved <= kSmallestStep) {
        record.switchState = 1;
        record.rateStep =
            std::min(std::max(Finite(record.rateStep), kSmallestStep), std::max(stepBefore, kSmallestStep));
    } else {
        record.switchState = 0;
        record.rateStep = moved;
    }
}

// A jumper judged on pressures its rate did not give is not settled: the solve waits for the
// network's pressures to settle on the rate and the search to judge it on them.
void KeepSearchingOnStalePressures(JumperData& record, bool freshSearch)
{
    if (freshSearch && record.switchState == 1)
        record.switchState = 0;
}

// A jumper whose record no longer describes it, or whose ends are not two other nodes, moves
// nothing; the solve does not wait for it to settle.
bool JumperUsable(int level, int node)
{
    const JumperData* record = JumperRecord(level, node);
    if (record == nullptr)
        return false;
    const NodeBlock& jb = *g_NodeBlocks[level];
    const JumperEnd nearEnd{jb.flowToLevel[node], jb.flowToNode[node]};
    const JumperEnd farEnd{record->farLevel, record->farNode};
    if (record->farLevel != jb.secondOutletLevel[node] || record->farNode != jb.secondOutletNode[node])
        return false;
    if (!IsNode(nearEnd) || !IsNode(farEnd))
        return false;
    const JumperEnd self{level, node};
    return !SameEnd(nearEnd, farEnd) && !SameEnd(nearEnd, self) && !SameEnd(farEnd, self);
}

// One move of the search from `rate`, judged on the ends' pressures as the last pass left them;
// nothing when the ends stand at one pressure with nothing flowing (the direction is open again).
// `fresh`: the pressures are the ones the solve before left, which no rate of this solve gave, and
// the move notes nothing of them in the bracket.
std::optional<float> SearchedRate(JumperData& record, int level, int node, JumperEnd source, JumperEnd destination,
                                  float rate, bool fresh)
{
    const float tolerance = JumperSettleTolerance();
    const float endsApart = InletPressure(source) - InletPressure(destination);
    float difference = endsApart;
    record.pressureDifference = difference;
    if (difference == 0.0f && rate == 0.0f) {
        record.direction = -1;
        return std::nullopt;
    }

    float drop = 0.0f;
    NodeCurvePressure(level, node, rate, &drop);
    difference -= Finite(drop);
    record.pressureDifference = difference;

    const float differenceChange = record.previousPressureDifference - difference;
    record.slope = differenceChange != 0.0f ? (record.passRate - record.previousPassRate) / differenceChange : 0.0f;
    if (!std::isfinite(record.slope))
        record.slope = 0.0f;

    const bool withinTolerance = std::fabs(difference) < tolerance;
    if (withinTolerance) {
        SettleJumper(record);
        return rate;
    }
    record.switchState = 0;
    const bool asksMore = difference > 0.0f;
    if (fresh)
        ForgetJumperBracket(level, node);
    JumperBracket& bracket = JumperBracketOf(level, node, record.direction);
    if (!fresh)
        NoteJumperJudgement(bracket, rate, asksMore);

    float& step = record.rateStep;
    step = std::max(Finite(step), 0.0f);
    if (bracket.asksMore >= 0.0f && bracket.asksLess >= 0.0f) {
        // Both ways judged: the balance lies between, and the search halves the gap. A gap the
        // control resolves no further is its answer, the rate its ends still ask more of: where
        // the pressures jump across the gap (a node below that can take no more, say) no rate
        // balances the ends, and one that asks less would be pushed back past it for ever.
        const float gap = bracket.asksLess - bracket.asksMore;
        record.negativePasses = 0;
        record.positivePasses = 0;
        step = std::max(gap * 0.5f, kSmallestStep);
        if (gap <= kSmallestStep) {
            if (rate == bracket.asksMore) {
                SettleJumper(record);
                return rate;
            }
            return bracket.asksMore;
        }
        return bracket.asksMore + gap * 0.5f;
    }

    if (!asksMore && rate <= 0.0f && !fresh) {
        // At no flow and asked for less: the ends stand apart by less than the jumper's own drop
        // at no flow (the head of its rise, say). The other way the ends stand apart by as much
        // the other way round, and the jumper loses the same drop: only ends that stand the other
        // way by more than that drop ask for flow that way, and the direction is open again.
        // Otherwise both ways ask for less and no flow is the answer. (Opened on ends a hair
        // apart the other way, within the tolerance the direction is chosen to, the direction
        // was chosen this way again and judged the same, every search of the solve.)
        const float otherWay = -endsApart - Finite(drop);
        if (otherWay < tolerance) {
            SettleJumper(record);
            return 0.0f;
        }
        record.direction = -1;
        return 0.0f;
    }

    // Only one way judged yet: the rate goes on that way by the step, which doubles while the rate
    // keeps going one way, so that a search from nothing reaches any rate in a few passes.
    if (asksMore) {
        record.negativePasses = 0;
        record.positivePasses += 1;
        rate += step;
    } else {
        record.positivePasses = 0;
        record.negativePasses += 1;
        rate -= step;
    }
    if (std::max(record.positivePasses, record.negativePasses) >= kMovesBeforeDoubling)
        step *= 2.0f;
    if (rate < 0.0f) {
        // Judged at no flow on the next move: it stands there if its ends ask for less there too.
        rate = 0.0f;
        if (fresh)
            record.direction = -1;
    }
    return rate;
}

// A path down the network passes through each level at most once; a walk longer than this has met
// links that turn back on themselves and stops.
constexpr int kMaxPathNodes = kMaxLevels + 1;

// The room the jumper's gas finds at its destination and on down the path the destination's gas
// takes: the destination's capacity less what its own sources send it, and each node below it the
// same, less what it receives, but counting back the gas this jumper sent it in the last pass
// (`lastRate`, the jumper's gas being what this rate replaces). A node below the destination that
// is at its limit cuts its wells, never the jumper, so a jumper that filled the destination alone
// displaced the wells the node below cut, a little each pass, and searched for more room forever;
// where nothing is left to cut, the network was overconstrained. A node that flares its excess or
// is not held to its maximum cuts nothing, and the path ends at the source, whose gas the jumper
// takes out again.
float RoomOnDestinationPath(JumperEnd destination, JumperEnd source, float lastRate)
{
    float room = Finite(Capacity(destination)) - Finite(GasRate(destination));
    ForEachNodeBelow(destination.level, destination.node, kMaxPathNodes, [&](int level, int node) {
        const JumperEnd next{level, node};
        if (SameEnd(next, source) || SameEnd(next, destination))
            return false;
        const NodeBlock& nb = BlockOf(next);
        if (nb.maximum[next.node] >= 0.0f && nb.flareExcess[next.node] != 1)
            room = std::min(room, Finite(Capacity(next)) - Finite(GasRate(next)) + lastRate);
        return true;
    });
    return std::max(room, 0.0f);
}

// Above this part of a jumper's gas coming back to its source, the source's gas is taken to follow
// the jumper's rate wholly (float rounding of the sums).
constexpr float kMostReturned = 0.999f;

// The gas a jumper's source has to send, where that gas grows with the jumper's rate: its gas comes
// back round to the source, as the CO2 a removal takes out of the jumper's gas and sends on to the
// source does. Read from the refresh of the held rate alone, the source's gas stopped each move of
// the search at what that rate gave, a little more than the rate, and the search climbed by that
// little each move (each move a network solve) until the step ran out of passes. The source's gas
// moves along a line in the held rate, its slope the part of the jumper's gas that comes back,
// found from this move and the last one the source's gas stopped: the line's crossing with
// "gas = rate" is the most the source can send. A line that climbs as fast as the rate never
// crosses it, and the source limits nothing. A crossing past what the source gives shows once the
// shares round the loop have settled on the rate: the jumper overdraws its source, and the pass
// holding it trims it and bounds the search below it.
float SourceGasRoundTheLoop(JumperBracket& bracket, float held, float sourceHas)
{
    const float heldBefore = bracket.limitedRate;
    const float hadBefore = bracket.limitedGas;
    bracket.limitedRate = held;
    bracket.limitedGas = sourceHas;
    if (!(heldBefore >= 0.0f) || !(held - heldBefore > kSmallestStep) || !(sourceHas > held))
        return sourceHas;
    const float returned = (sourceHas - hadBefore) / (held - heldBefore);
    if (!(returned > 0.0f))
        return sourceHas;
    if (returned >= kMostReturned)
        return std::numeric_limits<float>::max();
    return held + (sourceHas - held) / (1.0f - returned);
}

// A node's jumpers may send what it has within this share of it (float rounding of the sums).
constexpr float kOverdrawTolerance = 1e-6f;

// One jumper's move in a searching pass, as the room its destination had to share.
struct RoomMove {
    int level = 0;
    int node = 0;
    JumperEnd source;
    JumperEnd destination;
    float from = 0.0f;     // MMscf/d, the rate before the move
    float rate = 0.0f;     // MMscf/d, the rate after the move and its limits
    bool lowered = false;  // its own search took the rate down
    // Held at the room its destination had, short of the rate its search asked for: the most it
    // may take of the room given up beside it.
    float moreWanted = 0.0f;  // MMscf/d
    // The source's jumper outflow once this jumper's rate was added: what jumpers after it in the
    // pass took from the same source is no longer this one's to send.
    float sourceOutflowAfter = 0.0f;  // MMscf/d
};

std::vector<RoomMove> g_roomMoves;

// Two jumpers into one destination that is full share its room: the room one gives up when its
// search lowers its rate is room the other, held at that room with its ends asking more, takes in
// the same pass. Taken one search later, the pressures the first is judged on next are those of a
// destination with the room left empty: its source stands above them, the search turns back, and
// both rates crept at the smallest step, the first down and the other up, until the step ran out
// of passes.
float TakeRoomGivenUp(RoomMove& move, float given)
{
    JumperData* record = JumperRecord(move.level, move.node);
    if (record == nullptr || !(move.moreWanted > 0.0f) || !(given > 0.0f))
        return 0.0f;
    float& outflow = NodeJumperOutflow(BlockOf(move.source), move.source.node);
    const float takenSince = std::max(Finite(outflow) - move.sourceOutflowAfter, 0.0f);
    const float taken = std::clamp(std::min(given, move.moreWanted - takenSince), 0.0f, given);
    if (!(taken > 0.0f))
        return 0.0f;
    move.moreWanted -= taken;
    move.sourceOutflowAfter = Finite(outflow) + taken;
    move.rate += taken;
    record->transferRate = move.rate;
    record->passRate = record->transferRate;
    outflow += taken;
    NodeJumperInflow(BlockOf(move.destination), move.destination.node) += taken;
    // Its ends will stand elsewhere at the new rate: the search judges it again.
    if (taken > kSmallestStep)
        record->switchState = 0;
    return taken;
}

}  // namespace

JumperData* JumperRecord(int level, int node)
{
    if (level < 1 || level > kMaxLevels || g_NodeBlocks[level] == nullptr || node < 0 || node >= kMaxNodesPerLevel)
        return nullptr;
    NodeBlock& b = *g_NodeBlocks[level];
    if (b.nodeType[node] != NodeJumper || b.recordKind[node] != NodeJumper || b.record[node] == nullptr)
        return nullptr;
    return &b.record[node]->jumper;
}

void SettleJumper(JumperData& record)
{
    record.switchState = 1;
    record.negativePasses = 0;
    record.positivePasses = 0;
    record.passesSinceSettle = 0;
}

void ClearJumperFlows()
{
    g_roomMoves.clear();
    for (int level = 1; level <= kMaxLevels && g_LevelActive[level] != 0; ++level) {
        NodeBlock* b = g_NodeBlocks[level];
        if (b == nullptr)
            break;
        for (int n = 0; n < kMaxNodesPerLevel; ++n) {
            NodeJumperOutflow(*b, n) = 0.0f;
            NodeJumperInflow(*b, n) = 0.0f;
        }
    }
}

void DecideJumperDirection(JumperData& record, JumperEnd nearEnd, JumperEnd farEnd, JumperEnd& source,
                           JumperEnd& destination)
{
    const float tolerance = JumperSettleTolerance();
    float& rate = record.transferRate;
    rate = std::max(Finite(rate), 0.0f);

    // Gas kept flowing from the last step stops when the ends have turned against it.
    if (rate > kRateSettled && record.previousDirection != -1) {
        const bool wasNearToFar = record.previousDirection == 1;
        const JumperEnd lastSource = wasNearToFar ? nearEnd : farEnd;
        const JumperEnd lastDestination = wasNearToFar ? farEnd : nearEnd;
        if (InletPressure(lastDestination) > InletPressure(lastSource))
            rate = 0.0f;
    }

    if (rate == 0.0f) {
        const float difference = InletPressure(nearEnd) - InletPressure(farEnd);
        if (std::fabs(difference) >= tolerance) {
            const bool nearToFar = difference > 0.0f;
            record.direction = nearToFar ? 1 : 0;
            source = nearToFar ? nearEnd : farEnd;
            destination = nearToFar ? farEnd : nearEnd;
            const float available = Finite(GasRate(source));
            if (available > 0.0f)
                record.rateStep = nearToFar ? available / 8.0f : available / 4.0f;
        } else {
            // Ends at one pressure: nothing to move, the jumper is settled as it stands.
            record.direction = 1;
            record.switchState = 1;
            source = nearEnd;
            destination = farEnd;
            record.slope = 0.0f;
            if (g_SolveControl.iteration > 0)
                record.rateStep = kSmallestStep;
        }
        return;
    }

    // Still flowing: carry on the way it went, from a tenth of the rate.
    const bool nearToFar = record.previousDirection == 1;
    record.direction = nearToFar ? 1 : 0;
    source = nearToFar ? nearEnd : farEnd;
    destination = nearToFar ? farEnd : nearEnd;
    record.switchState = 0;
    record.rateStep = rate / 10.0f;
}

void ResetJumpers()
{
    // Every solve starts the search from nothing transferred, whatever the solve before it left:
    // the rate it finds is then a function of the model alone, so a project saved and opened again
    // (no file holds this state), a re-solve at the same time and the live run all find the same.
    ForgetJumperCeilings();
    ForgetJumperBrackets();
    HoldJumperSearchUntilNetworkSettles();
    ForEachJumper([](int level, int n) {
        if (JumperData* record = JumperRecord(level, n)) {
            record->switchState = -1;
            record->direction = -1;
            record->previousDirection = -1;
            record->negativePasses = 0;
            record->positivePasses = 0;
            record->passesSinceSettle = 0;
            record->transferRate = 0.0f;
            record->rateStep = 1.0f;
            record->pressureDifference = 0.0f;
            record->slope = 0.0f;
            record->previousPressureDifference = 0.0f;
            record->passRate = 0.0f;
            record->previousPassRate = 0.0f;
        }
        return true;
    });
}

double CalcLoopLink(int level, int node, bool sourcesRefreshed, bool searching, bool sharesSettled)
{
    JumperData* found = JumperRecord(level, node);
    if (found == nullptr)
        return -1.0;
    JumperData& record = *found;
    NodeBlock& jb = *g_NodeBlocks[level];
    const JumperEnd nearEnd{jb.flowToLevel[node], jb.flowToNode[node]};
    const JumperEnd farEnd{record.farLevel, record.farNode};
    // The record must still describe the node's own link, and both ends must be nodes.
    if (!JumperUsable(level, node))
        return -1.0;

    // A search fresh from the reset reads the pressures the network settled on with nothing
    // transferred: nothing it finds there is settled.
    const bool freshSearch = searching && record.switchState == -1;
    JumperEnd source;
    JumperEnd destination;
    if (record.direction == 1 || record.direction == 0) {
        source = record.direction == 1 ? nearEnd : farEnd;
        destination = record.direction == 1 ? farEnd : nearEnd;
    } else if (!searching) {
        // Undecided and held: nothing moves until the search decides.
        record.transferRate = 0.0f;
        return 0.0;
    } else {
        DecideJumperDirection(record, nearEnd, farEnd, source, destination);
        record.passesSinceSettle = 0;
    }

    float rate = std::max(Finite(record.transferRate), 0.0f);
    const float from = rate;
    const float stepBefore = std::max(Finite(record.rateStep), 0.0f);
    if (searching) {
        const std::optional<float> searched = SearchedRate(record, level, node, source, destination, rate, freshSearch);
        if (!searched) {
            KeepSearchingOnStalePressures(record, freshSearch);
            return 0.0;
        }
        rate = *searched;
    }
    const float searchedRate = rate;
    bool heldAtRoom = false;
    // A limit met while searching settles the jumper there; one met while the rate is held only
    // trims the rate, and the search after the pressures settle judges it.
    const auto atLimit = [&](float held) {
        if (searching)
            HoldJumperAtLimit(record, from, held, stepBefore);
    };

    // Room left at the destination and below it. A jumper held at that room has settled, as one
    // held at its own maximum or at the gas its source has: the pressures cannot move it further,
    // and the step's passes wait for a settled jumper.
    const float room = RoomOnDestinationPath(destination, source, from);
    if (rate > room) {
        rate = room;
        atLimit(rate);
        heldAtRoom = true;
    }

    // What the nodes below the destination were found to have room for in this solve.
    const float ceiling = JumperCeiling(level, node, destination);
    if (ceiling >= 0.0f && rate > ceiling) {
        rate = ceiling;
        atLimit(rate);
        heldAtRoom = false;
    }

    // The jumper's own maximum.
    const float maximum = std::max(Finite(jb.maximum[node]), 0.0f);
    if (rate >= maximum) {
        rate = maximum;
        atLimit(rate);
        heldAtRoom = false;
    } else if (searching) {
        record.passesSinceSettle += 1;
    }

    if (searching) {
        record.previousPassRate = record.passRate;
        record.passRate = rate;
        record.previousPressureDifference = record.pressureDifference;
    }

    // No more than the source has to send (with what the jumpers before this one bring it), less
    // what the jumpers before this one take from it in this pass. Once a refresh has evaluated the network a source
    // with nothing limits the jumper to nothing; before that its block holds no inflow of this network, and only a rate
    // it does hold limits.
    const float sourceHas = std::max(GasToSend(BlockOf(source), source.node)
                                         - std::max(Finite(NodeJumperOutflow(BlockOf(source), source.node)), 0.0f),
                                     0.0f);
    float sourceLimit = sourceHas;
    if (searching && sourceHas < rate)
        sourceLimit = SourceGasRoundTheLoop(JumperBracketOf(level, node, record.direction), from, sourceHas);
    // The refresh after a move takes the source's stream at the shares of the rate before: the gas
    // that comes back round with the jumper's is not all there yet, and the source looks short.
    if (!searching && !sharesSettled)
        sourceLimit = rate;
    if ((sourcesRefreshed || sourceHas > 0.0f) && sourceLimit < rate) {
        rate = sourceLimit;
        atLimit(rate);
        heldAtRoom = false;
    }

    // A held rate that a limit trimmed (the room below the destination or the source's gas moved
    // as the network settled on it, or another jumper took the same room) is more than the network
    // takes: the search bisects below it rather than climb back to it, round and round.
    if (!searching && (record.direction == 0 || record.direction == 1) && rate < from - kSmallestStep)
        NoteJumperJudgement(JumperBracketOf(level, node, record.direction), from, false);

    KeepSearchingOnStalePressures(record, freshSearch);
    std::optional<RoomMove> move;
    if (searching) {
        move = RoomMove{level, node, source, destination, from, rate, searchedRate < from, 0.0f};
        if (heldAtRoom && searchedRate > rate) {
            // Up to its own maximum and its source's gas, and never to a rate its search found
            // asks less. Its search's own move is no bound: held at the room, it moves by what the
            // room gave it the pass before, and would take each move's room a move late.
            float most = std::min(maximum, sourceLimit);
            if (ceiling >= 0.0f)
                most = std::min(most, ceiling);
            const float asksLess = JumperBracketOf(level, node, record.direction).asksLess;
            if (asksLess >= 0.0f)
                most = std::min(most, asksLess);
            move->moreWanted = std::max(most - rate, 0.0f);
        }
    }
    record.transferRate = rate;
    NodeJumperOutflow(BlockOf(source), source.node) += rate;
    NodeJumperInflow(BlockOf(destination), destination.node) += rate;
    if (move) {
        move->sourceOutflowAfter = Finite(NodeJumperOutflow(BlockOf(source), source.node));
        g_roomMoves.push_back(*move);
    }
    record.previousDirection = record.direction;
    // A jumper node that carries gas of its own stands at the pressure its own search finds, and
    // that search takes the pressure the node shows as its first trial at every move of the jumper.
    // Set to the source end's, the trial sat far from the node's balance (1,700 psi below it), the
    // search crept back a fifth at a time and ran out of passes: a solve's answer hung on the
    // pressures it started from. A node without gas of its own shows the source end's pressure.
    if (!(Finite(jb.inletRate[node]) > 0.0f))
        NodePressure(jb, node) = InletPressure(source);
    jb.outletPressure[node] = InletPressure(destination);
    return rate;
}

void ShareRoomGivenUp()
{
    for (const RoomMove& giver : g_roomMoves) {
        if (!giver.lowered || !(giver.from > giver.rate))
            continue;
        float given = giver.from - giver.rate;
        for (RoomMove& taker : g_roomMoves) {
            if (&taker == &giver || !SameEnd(taker.destination, giver.destination)
                || SameEnd(taker.source, giver.source))
                continue;
            given -= TakeRoomGivenUp(taker, given);
        }
    }
}

bool JumpersOverdrawTheirSources()
{
    for (int level = 1; level <= kMaxLevels && g_LevelActive[level] != 0; ++level) {
        NodeBlock* b = g_NodeBlocks[level];
        if (b == nullptr)
            break;
        const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int n = 0; n < count; ++n) {
            const float sent = Finite(NodeJumperOutflow(*b, n));
            const float has = GasToSend(*b, n);
            if (sent > has + kOverdrawTolerance * std::max(has, 1.0f))
                return true;
        }
    }
    return false;
}

int JumpersResolved()
{
    if (g_JumperCount == 0)
        return 1;
    // The step's passes are done only when every jumper that moves gas has settled: one settled
    // jumper says nothing of the others, whose rates may still be on their way.
    bool allSettled = true;
    int counted = 0;
    ForEachJumper([&](int level, int n) {
        if (JumperUsable(level, n) && JumperRecord(level, n)->switchState != 1) {
            allSettled = false;
            return false;
        }
        ++counted;
        return counted < g_JumperCount;
    });
    return allSettled ? 1 : 0;
}
