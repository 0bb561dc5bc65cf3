#pragma once
// The solve of a project as it opens: the initial solve at time 0, then the re-solve that settles
// it (Open runs both), after which the time-0 rows of the run logs are written from the settled
// state, the state the first step starts from.
//
// With automatic development the opening may bring wells on line to meet the contract. Each time
// it does, the state the project was opened with is put back with those wells on line and solved
// again, so the state the opening reaches depends only on the project and the wells it has on
// line. A project saved after opening (the drilled wells on line, only the entries not drilled in
// its drilling order) then opens to that same state and forecasts the same run.
class CNetwork;

// A call that runs the initial solve of a project just read or made begins its opening: the history
// records made from here until the opening settles are the opening's own (noted when it settles),
// and the run's tables extrapolate again.
void BeginOpening();

// The initial solve: well rates and a network pass with the development check, IterateStep when
// the pass did not converge. False when that gave up (kFailingStopIterations passes ran out).
bool RunInitialSolve(CNetwork& net);

// True from the initial solve until the time-0 rows are written.
bool OpeningUnsettled();

// After the development check of a re-solve while the opening is unsettled: when the check changed
// the model (a well drilled, the contract node's limit raised to the demand, the queue closed), puts
// back the opened state with that change (the members of `net` as they were too), clears
// g_InitialSolveDone and returns true: the initial solve runs again. False when nothing changed.
bool ReopenWithDevelopment(CNetwork& net);

// Pushes the bottom step-back snapshot and writes the time-0 rows; the opening is settled.
void RecordSettledOpening();
