#include "engine/forecast/opening_solve.h"

#include "engine/depletion/step_bookkeeping.h"
#include "engine/development/development.h"
#include "engine/forecast/jumper_ceiling.h"
#include "engine/forecast/network_pass.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/forecast/well_rate_pass.h"
#include "engine/logs/run_logs.h"
#include "engine/network/evaluation_settings.h"
#include "engine/network/network.h"
#include "engine/network/pressure_search.h"
#include "engine/snapshots/model_snapshot.h"
#include "engine/wells/dying_wells.h"
#include "engine/wells/rate_stream_shut_ins.h"
#include "model/history/field_records.h"
#include "model/history/history_records.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/status_messages.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// What the development check changes in the model: the wells on line, the queue's position and
// the contract node's limit (with the user's own beside it once raised).
struct DevelopmentInputs {
    std::vector<float> numWells;
    std::vector<std::int32_t> developmentFlag;
    int nextEntry = 0;
    float contractMaximum = 0.0f;
    std::int32_t contractMaximumRaised = 0;
    float contractMaximumOwn = 0.0f;

    bool operator==(const DevelopmentInputs&) const = default;
};

DevelopmentInputs CurrentDevelopmentInputs()
{
    DevelopmentInputs inputs;
    const int wells = g_WellBlock ? std::clamp(g_WellCount, 0, kMaxWells) : 0;
    if (wells > 0) {
        inputs.numWells.assign(g_WellBlock->numWells, g_WellBlock->numWells + wells);
        inputs.developmentFlag.assign(g_WellBlock->developmentFlag, g_WellBlock->developmentFlag + wells);
    }
    inputs.nextEntry = g_DevelopQueue.nextEntry;
    if (IsNodeInUse(g_ContractLevel, g_ContractNode)) {
        const NodeBlock& b = *g_NodeBlocks[g_ContractLevel];
        inputs.contractMaximum = b.maximum[g_ContractNode];
        inputs.contractMaximumRaised = b.maximumRaised[g_ContractNode];
        inputs.contractMaximumOwn = b.maximumOwn[g_ContractNode];
    }
    return inputs;
}

void ApplyDevelopmentInputs(const DevelopmentInputs& inputs)
{
    const int wells = std::min(static_cast<int>(inputs.numWells.size()), g_WellBlock ? g_WellCount : 0);
    for (int w = 0; w < wells; ++w) {
        g_WellBlock->numWells[w] = inputs.numWells[w];
        g_WellBlock->developmentFlag[w] = inputs.developmentFlag[w];
    }
    g_DevelopQueue.nextEntry = inputs.nextEntry;
    if (IsNodeInUse(g_ContractLevel, g_ContractNode)) {
        NodeBlock& b = *g_NodeBlocks[g_ContractLevel];
        b.maximum[g_ContractNode] = inputs.contractMaximum;
        b.maximumRaised[g_ContractNode] = inputs.contractMaximumRaised;
        b.maximumOwn[g_ContractNode] = inputs.contractMaximumOwn;
    }
}

struct Opening {
    bool unsettled = false;
    bool developing = false;       // the development check may change the model
    ModelSnapshot opened;          // the state the initial solve started from
    NetworkFlows openedFlows;      // the network members' own values (a line loop's shares) then
    DevelopmentInputs solvedWith;  // the development inputs the last initial solve settled on
    int firstRecord = 0;           // the history's first record made since the opening began
};

Opening g_opening;

// The opened state again, with the development inputs as they stand now. The network's members
// go back too: a line loop's shares left by the solve before would start the next solve from that
// solve's answer, and a replay, which takes the drilled wells in before one opening solve, starts
// from the shares the project opened with.
void ReopenKeepingDevelopment(CNetwork& net)
{
    const DevelopmentInputs now = CurrentDevelopmentInputs();
    g_opening.opened.Restore();
    net.RestoreFlows(g_opening.openedFlows);
    ApplyDevelopmentInputs(now);
}

}  // namespace

bool RunInitialSolve(CNetwork& net)
{
    g_opening.unsettled = true;
    g_opening.developing = g_AutoDevelop == 1 && g_ReadingHistoryRecord == 0;
    if (g_opening.developing) {
        g_opening.opened.Take();
        g_opening.openedFlows = net.SaveFlows();
    } else {
        g_opening.opened.Clear();
        g_opening.openedFlows = {};
    }

    int r = 0;
    ForgetJumperCeilings();
    BeginOverconstrainedNotice();
    BeginRateStreamShutIns();
    BeginDyingWells();
    for (;;) {
        CalcWellRates();
        g_InitialSolveDone = 1;
        r = NetworkPass(net);
        if (!g_opening.developing)
            break;
        // A contract node whose limit lies below the demand has it raised to the demand; the
        // shortfall is then measured again with that limit before anything is drilled.
        const DevelopmentInputs before = CurrentDevelopmentInputs();
        const int shortfall = static_cast<int>(CalcShortfall());
        bool changed = !(CurrentDevelopmentInputs() == before);
        if (!changed && shortfall != 0)
            changed = AddWellToMeetContract() == 1;
        if (!changed)
            break;
        ReopenKeepingDevelopment(net);
    }
    g_opening.solvedWith = g_opening.developing ? CurrentDevelopmentInputs() : DevelopmentInputs{};
    if (r != 1)
        return true;
    const int passes = IterateStep(net);
    // The opening keeps the state its passes reached (there is no earlier state to keep), and says
    // that its jumpers are not settled.
    if (passes == kSolveJumpersUnsettled)
        AddStatusMessage("The jumpers did not settle: the opening solve is not converged");
    return passes != kFailingStopIterations;
}

void BeginOpening()
{
    g_opening.firstRecord = g_HistoryCount;
    // A negative node pressure stops the tables extrapolating for the run it came in; a project
    // read or made since begins a run of its own, and extrapolates as its settings say.
    ResetExtrapolationStop();
}

bool OpeningUnsettled() { return g_opening.unsettled && g_StepNumber == 0 && g_CurrentTime == 0.0f; }

bool ReopenWithDevelopment(CNetwork& net)
{
    if (!OpeningUnsettled() || !g_opening.developing || !g_opening.opened.Taken())
        return false;
    if (CurrentDevelopmentInputs() == g_opening.solvedWith)
        return false;
    ReopenKeepingDevelopment(net);
    g_InitialSolveDone = 0;
    return true;
}

void RecordSettledOpening()
{
    g_opening.unsettled = false;
    g_opening.opened.Clear();
    g_opening.openedFlows = {};
    // What the development changed while the opening was unsettled, the opening solved from the
    // opened state with the change: a replay takes those records in before its opening solve.
    AddNoteToRecords(g_opening.firstRecord, kTakenInByTheOpening);
    PushStepBack(g_StepBackLengths);
    UpdateReservoirRates();
    SumLevelBalances();
    WriteStepResults();
}
