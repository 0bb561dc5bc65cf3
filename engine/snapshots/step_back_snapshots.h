#pragma once
// The model snapshots of the step-back stack, newest first. The stack itself (its step lengths
// and the run logs' marks pushed with each snapshot) is engine/forecast/step_back.h; the snapshots
// are kept here, below the run logs, because a block of run-log rows shares its copy of the
// blocks with the newest of them.
class ModelSnapshot;

// Snapshot d := snapshot d-1 for d = 7..1 (the oldest is dropped); snapshot 0 := the live model,
// sharing with snapshot 1 whatever is the same in both.
void PushStepBackSnapshot();

// The live model := snapshot 0, which is then forgotten; the other snapshots move up by one. A
// snapshot slot never pushed restores nothing.
void PopStepBackSnapshot();

// The snapshot the last push took (nothing taken when the stack is empty): other copies of the
// blocks share with it what they hold in common.
const ModelSnapshot& NewestStepBackSnapshot();

// Forgets every snapshot and gives their memory back.
void ClearStepBackSnapshots();
