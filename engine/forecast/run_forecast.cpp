#include "engine/forecast/run_forecast.h"

#include "engine/bridge/traverse_problems.h"
#include "engine/bridge/tubing_traverse_reuse.h"
#include "engine/depletion/cumulatives.h"
#include "engine/depletion/reservoir_pressures.h"
#include "engine/depletion/step_bookkeeping.h"
#include "engine/development/development.h"
#include "engine/forecast/network_pass.h"
#include "engine/forecast/opening_solve.h"
#include "engine/forecast/result_rows.h"
#include "engine/forecast/step_back.h"
#include "engine/forecast/step_progress.h"
#include "engine/forecast/unsolved_state.h"
#include "engine/forecast/well_rate_pass.h"
#include "engine/logs/run_logs.h"
#include "engine/network/compressor_node.h"
#include "engine/network/evaluation_settings.h"
#include "engine/network/network.h"
#include "engine/network/solve_control.h"
#include "engine/snapshots/model_snapshot.h"
#include "engine/tables/table_sorting.h"
#include "engine/wells/converged_well_rates.h"
#include "engine/wells/dying_wells.h"
#include "engine/wells/inflow_table_reuse.h"
#include "engine/wells/lift_table_range.h"
#include "engine/wells/rate_stream_shut_ins.h"
#include "engine/wells/well_solve_notes.h"
#include "model/files/project_keywords.h"
#include "model/history/field_records.h"
#include "model/history/history_records.h"
#include "model/history/shape_records.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "model/util/numeric.h"
#include "model/util/simple_exception.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

float g_LastStep = 0.0f;
float g_SubStepCount = 0.0f;
float g_ToolbarStep = 0.0f;

namespace {

// Where the records of the running call's own work begin (FirstHistoryRecordOfRun).
int g_firstHistoryRecordOfRun = 0;

// The nodes a build makes: every level with blocks, each up to its capacity. (The store's
// TotalNodeCount stops at the first empty level, which a build does not.)
int BuiltNodeCount()
{
    int total = 0;
    for (int level = 1; level < kLevelSlots; ++level)
        if (g_NodeBlocks[level])
            total += std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
    return total;
}

constexpr std::string_view kOverconstrainedReason = "the network is overconstrained (increase the maximum rates)";

// A solve refused as overconstrained names the node its last cut-back could not cut enough at:
// the notice its passes kept. A solve refused for another reason leaves it unsaid.
void SayOverconstrainedNoticeFor(std::string_view why)
{
    if (why == kOverconstrainedReason)
        SayOverconstrainedNotice();
}

// A call that ends before its step ran says so in the Status window, and why: the clock, the
// toolbar and the results stay where they were, which alone would tell the user nothing.
void SayNotRun(std::string_view why)
{
    SayOverconstrainedNoticeFor(why);
    const char* what = g_StepLength > 0.0f ? "The step did not run"
        : g_StepLength < 0.0f              ? "The step back did not run"
                                           : "The network was not solved";
    AddStatusMessage(std::string(what) + ": " + std::string(why));
}

// Rebuilds the network objects when the structure changed or the counts no longer match them.
// False when the build failed; the user has been told and the flag stays set for the next run.
bool EnsureNetworkBuilt()
{
    const int wells = static_cast<int>(g_Network.Wells().size());
    const int nodes = static_cast<int>(g_Network.Members().size()) - wells;
    if (g_Network.NeverBuilt() || wells != g_WellCount || nodes != BuiltNodeCount())
        g_NetworkChanged = 1;
    if (!g_NetworkChanged)
        return true;
    try {
        g_Network.Build();
    } catch (const CSimpleException& e) {
        ShowMessageBox(e.GetError(), "Korvane Error", BoxOk);
        SayNotRun(e.Detail().empty() ? std::string_view(e.GetError()) : std::string_view(e.Detail()));
        return false;
    }
    g_NetworkChanged = 0;
    return true;
}

// The state a solve refused at the present time leaves: the user's data as they stand, and
// nothing flowing anywhere, in the blocks or in the network's members, which built afresh from the
// blocks carry nothing, as the members of a project just read.
void LeaveNothingFlowing()
{
    ClearNetworkFlows();
    g_NetworkChanged = 1;
    EnsureNetworkBuilt();
}

// Every node's gas maximum, level by level: what balancing the percentages changes.
std::vector<float> NodeMaxima()
{
    std::vector<float> maxima;
    for (int level = 1; level < kLevelSlots; ++level)
        if (const NodeBlock* b = g_NodeBlocks[level])
            maxima.insert(maxima.end(), b->maximum, b->maximum + std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel));
    return maxima;
}

// A check of the node limits balances the percentages feeding one downstream node per level; the
// forecast checks until none is left to balance, so the limits a solve uses are the same however
// many calls came before it (a month at a time or a year at once, a project opened or saved and
// reopened). 0 when the units are mixed.
int CheckNodeLimitsBalanced()
{
    for (int check = 0; check <= kMaxNodesPerLevel; ++check) {
        const std::vector<float> before = NodeMaxima();
        if (CheckNodeLimits() == 0)
            return 0;
        if (NodeMaxima() == before)
            break;
    }
    return 1;
}

bool DevelopmentQueueOpen()
{
    return g_AutoDevelop == 1 && g_ReadingHistoryRecord == 0 && g_DevelopQueue.nextEntry < g_DevelopQueue.entryCount;
}

void CloseDevelopmentQueue()
{
    g_DevelopQueue.nextEntry = g_DevelopQueue.entryCount;
    AppendDevelopmentQueueRecord();  // a replay closes it where the run did
}

// "Korvane needs to turn on >>>name, name<<< in this time step ..." for the next queue entry.
std::string ShortfallQuestion(double shortfall)
{
    const int entry = std::clamp(g_DevelopQueue.nextEntry, 0, kMaxDevelopEntries - 1);
    const int names = std::clamp(g_DevelopQueue.nameCount[entry], 0, kMaxDevelopNames);
    std::string text = "Korvane needs to turn on >>>";
    for (int i = 0; i < names; ++i) {
        text += i == 0 ? "" : ", ";
        text += FieldText(g_DevelopQueue.name[entry][i]);
    }
    char amount[64];
    std::snprintf(amount, sizeof amount, "to meet a shortfall of %.2lf MM/D\n", shortfall);
    text += "<<< in this time step\n";
    text += amount;
    text += "Press YES to Drill this and all remaining wells,\n"
            "NO to drill this well and keep asking, or \n"
            "Cancel to stop automatic development for \n"
            "the rest of the project life";
    return text;
}

// Drilled: a well was drilled and the driver re-solves at the same time. Resume: that re-solve is
// done and the rest of the step runs on as a step of its own.
enum class Development { None, Drilled, Resume };

Development ResumeAfterResolve(double endTime);

// Automatic development after a sub-step's solve.
Development DecideDevelopment(double endTime)
{
    if (DevelopmentQueueOpen()) {
        const double shortfall = CalcShortfall();
        if (shortfall > 0.0) {
            int answer = AnswerYes;
            if (g_DrillAll == 0)
                answer =
                    ShowMessageBox(ShortfallQuestion(shortfall), "Korvane Status", BoxYesNoCancel | BoxIconInformation);
            if (answer == AnswerYes) {
                g_DrillAll = 1;
                if (AddWellToMeetContract() == -1) {
                    CloseDevelopmentQueue();
                } else {
                    g_LastStep = std::max(g_LastStep, g_StepLength);
                    g_StepLength = 0.0f;
                    return Development::Drilled;
                }
            } else if (answer == AnswerNo) {
                // A name that cannot be found would be asked about for ever: the queue closes.
                if (AddWellToMeetContract() == -1)
                    CloseDevelopmentQueue();
                g_LastStep = std::max(g_LastStep, g_StepLength);
                g_StepLength = 0.0f;
                return Development::Drilled;
            } else {
                CloseDevelopmentQueue();
            }
        }
    }
    return ResumeAfterResolve(endTime);
}

// In the re-solve that follows a drilled well, the rest of the step runs on as a step of its
// own, whatever became of the queue, unless less than half a step unit remains: then the
// step ends with that re-solve, as the month after it would start from it. Either way the
// state goes on from the same re-solve, so a well drilled in the last month of a step or in
// the middle of a longer one leaves the same months behind.
Development ResumeAfterResolve(double endTime)
{
    if (g_LastStep > 0.0f && g_StepLength == 0.0f) {
        const float rest = static_cast<float>(endTime - g_CurrentTime);
        g_LastStep = 0.0f;
        if (rest < g_StepUnitDays / 2.0f)
            return Development::None;
        g_StepLength = rest;
        return Development::Resume;
    }
    return Development::None;
}

// The records from `first` on of a contract maximum raised to the demand ("<name> MAX <value>")
// get the comment that their change is taken in by the next step: no re-solve followed the raise
// here, so a replay that re-solved on it would book the raised maximum a step before the run did.
void MarkRaisesTakenInByNextStep(int first)
{
    const std::string comment = std::string(" ;") + kTakenInByNextStep;
    for (int i = std::max(first, 0); i < std::clamp(g_HistoryCount, 0, kMaxHistoryRecords); ++i) {
        const std::string record = HistoryRecordText(i);
        const std::size_t max = record.find(" MAX ");
        if (max == std::string::npos || record.find(';') != std::string::npos
            || record.size() + comment.size() >= static_cast<std::size_t>(kHistoryRecordLength))
            continue;
        std::snprintf(g_HistoryRecords->record[i], kHistoryRecordLength, "%s%s", record.c_str(), comment.c_str());
    }
}

// Automatic development after a sub-step's solve. A well drilled is solved for at once; anything
// else the development changed (the contract node's maximum raised) waits for the next step, or,
// while the opening is unsettled, for the opening's own re-solve.
Development DevelopAfterSolve(double endTime)
{
    const int firstRecord = g_HistoryCount;
    const Development development = DecideDevelopment(endTime);
    if (development != Development::Drilled && !OpeningUnsettled())
        MarkRaisesTakenInByNextStep(firstRecord);
    return development;
}

// After a solve of the sub-step: the streams and roll-ups the logs and views read.
void BookSubStep()
{
    SumLevelBalances();
    UpdateWellBackPressures();
    for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
        UpdateWellStreams(w);
    UpdateReservoirRates();
}

// The Status window's reasons for a sub-step that is not booked (kOverconstrainedReason above).
constexpr std::string_view kJumpersUnsettledReason = "the jumpers did not settle within the passes allowed";
constexpr std::string_view kLoopReason = "the network's links make a flow loop";
constexpr std::string_view kOpeningGaveUpReason = "the opening solve did not converge within the passes allowed";

// A solved state that automatic development may drill wells into, kept until the re-solve with
// the new wells is known to balance: a re-solve that is refused goes back to it, the wells not
// drilled, and the next step may drill them again.
struct BeforeDrilling {
    ModelSnapshot model;
    NetworkFlows flows;
    int historyCount = 0;  // the drilling's records go with it

    void Take()
    {
        model.Take(&NewestStepBackSnapshot());
        flows = g_Network.SaveFlows();
        historyCount = g_HistoryCount;
    }
    // False, with nothing changed, when nothing was kept or the network was built again since
    // (its members could not report the state kept).
    bool Restore()
    {
        if (!model.Taken() || !g_Network.RestoreFlows(flows))
            return false;
        model.Restore();
        g_HistoryCount = historyCount;
        model.Clear();
        return true;
    }
};

std::string DrillingNotKeptText(std::string_view why)
{
    return std::string(kDrilledWellsNotKept) + ": with them " + std::string(why);
}

// The wells on line, summed over the well entries: what drilling changes.
double WellsOnLine()
{
    double total = 0.0;
    for (int w = 0; g_WellBlock != nullptr && w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
        total += g_WellBlock->numWells[w];
    return total;
}

// The reason a solve's answer refuses its sub-step; empty for an answer that books it.
std::string_view RefusalReason(int solved)
{
    if (solved == kSolveOverconstrained)
        return kOverconstrainedReason;
    if (solved == kSolveJumpersUnsettled)
        return kJumpersUnsettledReason;
    if (solved == kSolveLoop)
        return kLoopReason;
    return {};
}

// Drops the snapshot and the run logs' mark a forward step pushed, once none of its sub-steps ran:
// the step leaves no entry to undo, and the live state becomes the one it started from.
void DropPushedStep()
{
    --g_StepBackDepth;
    PopStepBack(g_StepBackLengths);
    RewindRunLogs();
    Ui().enableStepBack(g_StepBackDepth > 0);
}

void StepBack()
{
    if (g_StepBackDepth <= 0) {
        Ui().enableStepBack(false);
        return;  // nothing to undo: the state stays as it is
    }
    --g_StepBackDepth;
    PopStepBack(g_StepBackLengths);
    g_ToolbarStep = g_StepLength;
    RewindRunLogs();
    if (g_StepBackDepth == 0)
        Ui().enableStepBack(false);
}

// Passes allowed, once a solve has run out of passes, for the network to settle on its jumpers'
// last rates.
constexpr int kJumperSettlingPasses = 10;

// A solve that runs out of passes with its jumpers still swinging books its last pass, whose
// jumpers took their sources' CO2, liquids and energy at the shares the refresh before left, and
// may have sent more gas than their sources kept: the step would book oil and CO2 moved with the
// wrong gas. Passes that hold the jumpers where they are let the shares catch up with the
// streams, so what the step books balances, node by node. A stream whose gas still swings between
// two states pass by pass, as its wells' rates follow the pressures, leaves each pass's jumper at
// the other state's shares: passes that hold the wells' rates too let the shares catch up.
void SettleOnHeldJumpers(CNetwork& net)
{
    if (g_JumperCount <= 0)
        return;
    const auto settled = [&net] {
        return net.JumperSharesSettled() && !JumpersOverdrawTheirSources() && !LastPassOverconstrained();
    };
    for (int pass = 0; pass < kJumperSettlingPasses; ++pass) {
        if (settled())
            return;
        CalcWellRates();
        if (NetworkPassHoldingJumpers(net) < 0)
            return;
    }
    // A pass held on its wells builds on every cut the pass before it left: after an overconstrained
    // refresh, which stopped part way through its cuts, the step is refused rather than booked on them.
    for (int pass = 0; pass < kJumperSettlingPasses && !LastPassOverconstrained(); ++pass) {
        if (settled())
            return;
        if (NetworkPassHoldingWellsAndJumpers(net) < 0)
            return;
    }
}

}  // namespace

int FirstHistoryRecordOfRun() { return g_firstHistoryRecordOfRun; }

int IterateStep(CNetwork& net)
{
    SolveControl& control = g_SolveControl;
    control.restartTotal = 0;
    // The caller's pass was pass 0 of the step: the search goes on from it.
    control.iteration = 1;
    const int stop = control.StopIterations();
    while (control.iteration < stop) {
        CalcWellRates();
        const int r = NetworkPass(net);
        ++control.iteration;
        if (r != 0)
            continue;
        if (JumpersResolved())
            return 0;
        control.restartTotal += control.iteration;
        if (control.restartTotal > kJumperRestartPasses)
            return kSolveJumpersUnsettled;
        control.iteration = 0;
    }
    if (stop != kFailingStopIterations)
        SettleOnHeldJumpers(net);
    return control.iteration;
}

int SolveStep(CNetwork& net)
{
    BeginOverconstrainedNotice();
    BeginRateStreamShutIns();
    BeginDyingWells();
    CalcWellRates();
    g_InitialSolveDone = 1;
    const int r = NetworkPass(net);
    if (r == -1)
        return kSolveLoop;
    if (r != 1)
        return r;
    const int passes = IterateStep(net);
    if (LastPassFoundLoop())
        return kSolveLoop;
    if (passes == kFailingStopIterations)
        return -1;
    if (LastPassOverconstrained())
        return kSolveOverconstrained;
    if (passes == kSolveJumpersUnsettled)
        return kSolveJumpersUnsettled;
    return passes == 0 ? 0 : 1;
}

namespace {

// The network's shape as a run leaves it: what the next run compares with.
struct ShapeNotedAtEnd {
    ShapeNotedAtEnd() = default;
    ~ShapeNotedAtEnd() { NoteNetworkShape(); }
    ShapeNotedAtEnd(const ShapeNotedAtEnd&) = delete;
    ShapeNotedAtEnd& operator=(const ShapeNotedAtEnd&) = delete;
};

// Traverses, inflow tables and converged well solves are reused within one step, and only there.
class StepReuse {
public:
    StepReuse()
    {
        TubingTraversesOfStep().Start();
        InflowTablesOfStep().Start();
        ConvergedWellRatesOfStep().Start();
    }
    ~StepReuse()
    {
        TubingTraversesOfStep().Stop();
        InflowTablesOfStep().Stop();
        ConvergedWellRatesOfStep().Stop();
    }
    StepReuse(const StepReuse&) = delete;
    StepReuse& operator=(const StepReuse&) = delete;
};

// Every solve starts from jumpers set the same way and from line loops that keep no split
// balanced before it, as a network built afresh from a file would.
void StartSolveAfresh()
{
    ResetJumpers();
    g_Network.ForgetLineLoopBalances();
}

}  // namespace

void RunForecast()
{
    const StepReuse reuse;
    // A fault met in every pass of the solve, or in every sub-step, is told once for the call.
    const ScopedBoxesShownOnce boxesOnce;
    // Wells and nodes added and links changed since the last run go into the history before this
    // run takes them in, so that a replay takes them at the same point; not while a record is
    // replayed (the record made the change), in the opening solve of a project just read, nor in
    // a step back, which puts the shape back as it was.
    if (g_ReadingHistoryRecord == 0 && g_StepLength >= 0.0f
        && !(g_CurrentTime == 0.0f && g_StepLength == 0.0f && g_InitialSolveDone == 0))
        RecordNetworkShapeChanges(g_StepLength == 0.0f);
    g_firstHistoryRecordOfRun = g_HistoryCount;
    const ShapeNotedAtEnd noteShape;
    ForgetRateBeyondLiftTableNotes();
    ForgetWellSolveNotes();
    // Traverses reported outside a step (a dialog's curve, say) are no step's to tell of.
    TakeReportedTraverseCount();
    g_SolveControl.iteration = 0;
    // A step that moves the clock resets them at each of its sub-steps instead (below).
    if (RoundHalfUp(g_StepLength / g_StepUnitDays) <= 0)
        StartSolveAfresh();
    if (!EnsureNetworkBuilt())
        return;

    g_LastStep = 0.0f;
    const double endTime = static_cast<double>(g_CurrentTime) + static_cast<double>(g_StepLength);
    float passLength = g_StepLength;
    bool pushed = false;  // one snapshot for the whole call, however often development restarts
    // The snapshot just pushed, while it still is the blocks as they stand: from the push to the
    // first sub-step's rows nothing writes to the blocks (the step-back button is enabled, the
    // jumpers' records are reset, the step is aligned), so those rows are checked against it.
    const ModelSnapshot* blocksAsPushed = nullptr;
    bool steppedBack = false;
    // The call that runs the initial solve ends with it; the time-0 rows wait for the state the
    // next call settles on.
    const bool initialCall = g_CurrentTime == 0.0f && g_StepLength == 0.0f && g_InitialSolveDone == 0;
    if (initialCall)
        BeginOpening();
    // A long step shows its progress and may be stopped at the end of a unit: what it leaves is
    // then what a step of the units done leaves.
    StepProgress progress(g_StepLength, g_StepUnitDays, g_TimeStepsSizeIndex, g_ReplayingHistoryStep);
    bool stopped = false;
    // A sub-step whose network cannot be balanced is not booked: the state goes back to the one it
    // started from, kept here (the first sub-step of a forward step has it in the step-back stack).
    ModelSnapshot beforeSubStep;
    // The network's members keep values of their own from the last solve (a split's second outlet,
    // a removal's gas): they go back with the blocks, or they would report the refused passes'.
    NetworkFlows flowsBeforeSubStep;
    BeforeDrilling beforeDrilling;
    // The wells drilled in this call could not be solved with: the rest of the step drills none,
    // and the next step may try again.
    bool drillingNotKept = false;
    bool refused = false;
    bool resolveRefused = false;  // a solve at the present time was refused: its rows show no flow
    bool openingRefused = false;  // the opening solve could not balance the network
    bool rowStored = false;       // a row of the live chart was stored or replaced

    for (bool restart = true; restart;) {
        restart = false;
        passLength = g_StepLength;
        if (CheckNodeLimitsBalanced() == 0) {
            SayNotRun("the nodes feeding one node mix Gmax units (% and rate)");
            return;
        }

        if (g_CurrentTime == 0.0f && g_StepLength == 0.0f && g_InitialSolveDone == 0) {
            // An opening solve that ends in an overconstrained cut-back leaves flows that balance
            // nowhere: the model goes back to the state it was read in, as a step not booked does.
            ModelSnapshot beforeOpening;
            beforeOpening.Take();
            const int historyBeforeOpening = g_HistoryCount;
            const double wellsBeforeOpening = WellsOnLine();
            // An opening that gave up, found a flow loop or could not cut back enough leaves flows
            // that balance nowhere: none of them is kept.
            const bool gaveUp = !RunInitialSolve(g_Network);
            const std::string_view why = gaveUp ? kOpeningGaveUpReason
                : LastPassFoundLoop()           ? kLoopReason
                : LastPassOverconstrained()     ? kOverconstrainedReason
                                                : std::string_view();
            if (!why.empty() && !initialCall && beforeDrilling.Restore()) {
                // The opening solved again with what its re-solve drilled is refused: the state
                // that re-solve reached before the drilling stands and settles the opening, as a
                // step's refused re-solve after drilling books the state before it.
                SayOverconstrainedNoticeFor(why);
                if (WellsOnLine() != wellsBeforeOpening)
                    AddStatusMessage(DrillingNotKeptText(why));
                drillingNotKept = true;
                BookSubStep();
                rowStored = StoreResultRow() || rowStored;
                UpdateWellBackPressures();
                break;
            }
            if (!why.empty()) {
                // Wells the opening drilled go with it, their records too.
                const bool drilled = WellsOnLine() != wellsBeforeOpening;
                beforeOpening.Restore();
                g_HistoryCount = historyBeforeOpening;
                LeaveNothingFlowing();
                SayNotRun(why);
                if (drilled)
                    AddStatusMessage(DrillingNotKeptText(why));
                openingRefused = true;
                break;
            }
            if (initialCall)
                break;
            // Run again in the re-solve that settles the opening: the zero step below settles it.
        }

        if (g_StepLength > 0.0f) {
            if (OpeningUnsettled())
                RecordSettledOpening();  // the state this step starts from
            if (!pushed) {
                PushStepBack(g_StepBackLengths);
                pushed = true;
                blocksAsPushed = &NewestStepBackSnapshot();
                Ui().enableStepBack(true);
                g_StepBackDepth = std::min(kStepBackDepth, g_StepBackDepth + 1);
            }
        } else if (g_StepLength < 0.0f) {
            StepBack();
            steppedBack = true;
            break;
        }

        int n = RoundHalfUp(g_StepLength / g_StepUnitDays);
        float subStep = 0.0f;
        if (n == 1)
            subStep = g_StepLength;
        else if (n > 1)
            subStep = passLength / static_cast<float>(n);
        else
            n = 1;
        g_SubStepCount = static_cast<float>(n);

        for (int i = 0; i < n && !restart; ++i) {
            const bool startIsPushed = subStep > 0.0f && i == 0 && blocksAsPushed != nullptr;
            if (!startIsPushed)
                beforeSubStep.Take(&NewestStepBackSnapshot());
            flowsBeforeSubStep = g_Network.SaveFlows();
            g_SolveControl.iteration = 0;
            g_StepLength = subStep;
            // Every solve starts from jumpers set the same way, and from line loops that keep no
            // split balanced before it, whether it is the first sub-step of a step or the twelfth,
            // or the re-solve of a step's end after a drilling, which a re-solve called on its own
            // (a replayed well record) would start from reset jumpers.
            StartSolveAfresh();
            if (subStep > 0.0f) {
                AlignStepToMonth(g_CurrentTime, g_StepLength);
                WriteStepResults(blocksAsPushed);  // the state the sub-step starts from, in place of its time's rows
                Ui().paintToolBarStatus();
            }
            blocksAsPushed = nullptr;  // the step writes to the blocks from here on
            g_CurrentTime += g_StepLength;

            int r = 0;
            bool storeRow = false;
            if (subStep > 0.0f) {
                const bool wellsCut = CheckReservoirRecoveryLimits(g_StepLength) != 0;
                AccumulateNodeCumulatives(g_StepLength, wellsCut);
                AccumulateWellCumulatives(g_StepLength);
                UpdateReservoirPressures();
            }
            const int solved = SolveStep(g_Network);
            if (subStep <= 0.0f)
                r = solved;
            const std::string_view why = RefusalReason(solved);
            // While the opening is unsettled a solve at the present time follows a drilling only
            // after the opening was solved again with the wells (a reopen).
            const bool afterDrilling = g_LastStep > 0.0f || OpeningUnsettled();
            if (!why.empty() && subStep <= 0.0f && afterDrilling && beforeDrilling.Restore()) {
                // The re-solve with the wells just drilled is refused: the state solved before the
                // drilling stands, booked as the sub-step would have been without it.
                SayOverconstrainedNoticeFor(why);
                AddStatusMessage(DrillingNotKeptText(why));
                drillingNotKept = true;
                const Development resumed = ResumeAfterResolve(endTime);
                BookSubStep();
                rowStored = StoreResultRow() || rowStored;
                if (resumed == Development::Resume) {
                    UpdateWellBackPressures();
                    restart = true;
                }
                break;
            }
            if (!why.empty()) {
                refused = true;
                if (startIsPushed) {
                    DropPushedStep();
                    pushed = false;
                } else {
                    beforeSubStep.Restore();
                }
                // Members built again within the sub-step cannot take back the values of the
                // ones before them: then nothing flows, as after a refused present-time solve.
                if (!g_Network.RestoreFlows(flowsBeforeSubStep))
                    LeaveNothingFlowing();
                if (subStep <= 0.0f) {
                    // The present time's solve was asked for and refused: the flows of an
                    // earlier solve no longer belong to the data, so nothing flows until a solve
                    // succeeds, as after an opening that was refused; the rows of this time and
                    // the chart's show that state.
                    LeaveNothingFlowing();
                    resolveRefused = true;
                    rowStored = StoreResultRow() || rowStored;
                }
                if (i == 0)
                    SayNotRun(why);
                else
                    AddStatusMessage(StepRefusedText(i, n, g_TimeStepsSizeIndex, why));
                break;
            }
            if (r != -1) {
                if (DevelopmentQueueOpen() && !drillingNotKept)
                    beforeDrilling.Take();
                const Development development = drillingNotKept ? Development::None : DevelopAfterSolve(endTime);
                if (ReopenWithDevelopment(g_Network)) {
                    g_StepLength = 0.0f;
                    g_LastStep = 0.0f;
                    restart = true;
                    break;
                }
                if (development == Development::Drilled) {
                    restart = true;
                    break;
                }
                if (development == Development::Resume) {
                    // The re-solve is booked as a step that ends there would book it, its chart
                    // row with it.
                    BookSubStep();
                    rowStored = StoreResultRow() || rowStored;
                    UpdateWellBackPressures();
                    restart = true;
                    break;
                }
                storeRow = true;
            }
            BookSubStep();
            // The chart's row takes the sub-step as booked (the reservoirs' rates are summed from
            // their wells there), the state the logs hold for it; a re-solve at the same time
            // (an edit, a drilled well) replaces the row of that time.
            if (storeRow)
                rowStored = StoreResultRow() || rowStored;
            if (subStep > 0.0f) {
                SayReportedTraverses("in this step");
                SayWellSolveNotes();
                SayCompressorsOverHorsepower();
            }
            if (subStep > 0.0f && progress.unitDone(subStep)) {
                stopped = true;
                break;
            }
        }
        if (refused)
            break;
        if (!restart)
            UpdateWellBackPressures();
    }

    // The rows of the time the call ends at, as solved now: the end of the last step is in the logs
    // at once, and a re-solve at the same time (an edit) brings its rows up to date.
    // A refused opening leaves the state the project was read in: no rows of it to write.
    if (!openingRefused && !initialCall && OpeningUnsettled())
        RecordSettledOpening();
    else if (!openingRefused && !initialCall && !steppedBack && (!refused || resolveRefused))
        WriteStepResults();
    SayReportedTraverses(g_StepLength > 0.0f ? "in this step" : "in this solve");
    // A solve that moved no clock (an edit's, the opening one) says what its wells' solves left,
    // and names its stations whose curves ask for more horsepower than they have, as a step does.
    SayWellSolveNotes();
    if (g_StepLength <= 0.0f && !steppedBack && !refused && !openingRefused)
        SayCompressorsOverHorsepower();
    if (g_StepLength > 0.0f || rowStored)
        Ui().updateRateChart(0);
    g_StepLength = passLength;
    if (refused && pushed) {
        // The step undone later is the part that ran.
        g_StepLength = progress.doneLength();
        g_StepBackLengths[0] = g_StepLength;
    }
    if (stopped) {
        // The step undone later is the one that ran.
        g_StepLength = progress.doneLength();
        if (pushed)
            g_StepBackLengths[0] = g_StepLength;
        AddStatusMessage(StepStoppedText(progress.done(), progress.asked(), g_TimeStepsSizeIndex));
    }
}

void InstallForecastHooks()
{
    StoreHooks hooks = CurrentStoreHooks();
    hooks.openRunLogs = [] { OpenRunLogs(); };
    hooks.closeRunLogs = CloseRunLogs;
    hooks.sortPointsDescending = SortPointsDescending;
    hooks.updateReservoirPressures = [] { UpdateReservoirPressures(); };
    hooks.runForecast = RunForecast;
    hooks.initKeywordTables = [] {
        InitProjectKeywords();
        InitHistoryKeywords();
    };
    SetStoreHooks(hooks);
}
