#pragma once
// The paths by which a user reaches one state must reach the same state: opening a project,
// reloading it and saving and reopening it; a run continued and the restart file it wrote opened
// and stepped; a run and the replay of its history; months grouped into steps any way; a step and
// the same step undone and taken again; a step and a zero step after it; a tight and a loose
// solve tolerance. Each check runs the project both ways in `session` and lists where they part
// (empty when they agree), each failure naming the path in its invariant.
#include "engine/invariants/invariant_failure.h"

#include <functional>
#include <string>
#include <vector>

class CheckSession;

namespace PathInvariant {
inline constexpr const char* kOpenReload = "Open = Re-Load";
inline constexpr const char* kSaveReopen = "Open = save and reopen";
inline constexpr const char* kRestart = "restart file continues the run";
inline constexpr const char* kHistoryReplay = "history replayed = live run";
inline constexpr const char* kMonthGrouping = "120 x 1 = 1 x 120 = 60 + 60 months";
inline constexpr const char* kStepBack = "step back then forward = the step";
inline constexpr const char* kZeroStep = "zero step moves nothing";
inline constexpr const char* kTolerance = "tolerance 1.0 and 0.01 agree within 1 psi";
}  // namespace PathInvariant

// `folder` (ending in '/') takes the files a path writes (the saved project, the restart file, the
// history); the run logs stay in the session's folder.

// Open and step `months`; Re-Load (Open again) and step; save, reopen the saved file and step:
// the run logs byte for byte.
InvariantFailures CheckOpenReloadSave(CheckSession& session, const std::string& path, const std::string& folder,
                                      int months);
// Open and step `months`; open, re-solve at the same time (a data form's OK without an edit) and
// step; open, re-solve, save, reopen and step: the run logs byte for byte.
InvariantFailures CheckResolveThenSave(CheckSession& session, const std::string& path, const std::string& folder,
                                       int months);
// Step `months`, write the restart file, step `months` more; open the restart file and step
// `months`: the reservoirs' pressures and cumulatives since discovery, and the wells' rates, agree
// within the solve's tolerance.
InvariantFailures CheckRestartContinues(CheckSession& session, const std::string& path, const std::string& folder,
                                        int months);
// Step `months` recording each step's date in the history; write it, read it and replay it: the
// run logs byte for byte.
InvariantFailures CheckHistoryReplay(CheckSession& session, const std::string& path, const std::string& folder,
                                     int months);
// A change a user makes between steps, through a data form or a list window's cell.
using BetweenStepsEdit = std::function<void()>;
// As CheckHistoryReplay, with `edit` made before step `editMonth` (counted from 0) and followed by
// the solve at the same time that the windows run when an edit ends (without `resolveAfterEdit`,
// the step takes the edit in). The changes the history says it does not reproduce (its
// NOTRECORDED records) go to `unrecorded`; where there are any, the replay may part from the run
// and the logs are not compared.
InvariantFailures CheckEditedHistoryReplay(CheckSession& session, const std::string& path, const std::string& folder,
                                           int months, int editMonth, const BetweenStepsEdit& edit,
                                           std::vector<std::string>* unrecorded = nullptr,
                                           bool resolveAfterEdit = true);
// `months` (even) as one-month steps, as one step and as two halves: the run logs byte for byte.
InvariantFailures CheckMonthGrouping(CheckSession& session, const std::string& path, int months);
// After each of `months` steps: one more step, undone, and taken again gives the state and the run
// logs of the first time.
InvariantFailures CheckStepBack(CheckSession& session, const std::string& path, int months);
// After each of `months` steps, a zero step moves no well's rate, reservoir or node pressure
// beyond the solve's tolerance.
InvariantFailures CheckZeroStep(CheckSession& session, const std::string& path, int months);
// `months` steps at a pressure tolerance of 1.0 and of 0.01: every node's and reservoir's
// pressure within 1 psi, month by month.
InvariantFailures CheckToleranceAgreement(CheckSession& session, const std::string& path, int months);
