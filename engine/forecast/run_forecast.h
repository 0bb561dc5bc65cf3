#pragma once
// The forecast step driver: the one entry through which anything moves the forecast. The caller
// sets g_StepLength (days) and calls RunForecast:
//   0    re-solves the network at the current time (the first call after a project is read runs
//        the initial solve; the call after it settles that solve and writes the time-0 rows of
//        the run logs from the settled state, see opening_solve.h);
//   > 0  steps forward, in sub-steps of the step unit, writing the run-log rows of the state at the
//        start of each sub-step before the clock moves;
//   < 0  undoes the last step from the step-back stack, the run logs cut back with it.
// Each snapshot carries the run logs' lengths and the step number, pushed and popped here with it,
// so callers neither push the step-number stack nor rewind the logs themselves.
#include <string_view>

class CNetwork;

extern float g_LastStep;      // days of the sub-step that automatic development interrupted, else 0
extern float g_SubStepCount;  // sub-steps of the current step
extern float g_ToolbarStep;   // the toolbar's step length; a step back sets it to the length undone

void RunForecast();

// The history slot where the records of the last run's own work begin: after the records of the
// changes made before it, which the run writes as it starts (the step takes those changes in), and
// before the records it writes itself (the wells its development drills). A forward step's DATE
// record goes here, so that a replay makes the changes, steps, then drills, as the run did, and a
// step back, which cuts the history from that DATE record on, keeps the changes the state
// returned to holds.
int FirstHistoryRecordOfRun();

// The Status line's start when the re-solve with wells automatic development just drilled could
// not be solved: the state solved before the drilling is booked, without those wells.
inline constexpr std::string_view kDrilledWellsNotKept = "The wells drilled to meet the contract were not kept";

// Well rates and one network pass, repeated by IterateStep when the pass did not converge: 0
// converged, 1 not converged, -1 kFailingStopIterations passes ran out, kSolveLoop a flow loop,
// kSolveOverconstrained the last pass could not balance the network within its limits,
// kSolveJumpersUnsettled the jumpers never settled.
int SolveStep(CNetwork& net);

// SolveStep's answer for a solve whose last pass stopped in an overconstrained cut-back: the flows
// it left balance nowhere, so the step that asked for it is not booked.
inline constexpr int kSolveOverconstrained = -2;
// SolveStep's (and IterateStep's) answer when the jumpers never settled: the passes that
// converged each left a jumper rate its ends' pressures do not hold, so no step is booked from them.
inline constexpr int kSolveJumpersUnsettled = -3;
// SolveStep's answer when the last pass found a flow loop: the nodes in the loop were never
// balanced, so no step is booked from it.
inline constexpr int kSolveLoop = -4;
// The passes of the restarts a step's jumpers may take to settle.
inline constexpr int kJumperRestartPasses = 100;

// Goes on from the caller's pass 0 with well rates and network passes until a pass converges
// with the jumpers settled: 0; a restart total above kJumperRestartPasses (jumpers never
// settling): kSolveJumpersUnsettled; StopIterations passes in all (the caller's first pass counted) without converging:
// StopIterations.
int IterateStep(CNetwork& net);

// The StopIterations setting at which running out of passes fails the step: IterateStep's answer
// then ends the solve (SolveStep -1, the initial solve false). Any other setting keeps the last pass.
inline constexpr int kFailingStopIterations = 999;

// Registers the engine's work that the store and the project reader start: the run logs, the
// point sort the reader uses, the reservoir pressures, the keyword tables, and RunForecast, so
// that opening a project solves it. Called once at start-up with InstallEngineStoreHooks.
void InstallForecastHooks();
