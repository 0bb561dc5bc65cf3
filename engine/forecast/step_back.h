#pragma once
// The step-back stack: eight snapshots of everything a forecast step can change, newest first, so
// that a step undone and run again gives the same blocks and the same run logs. Each holds a model
// snapshot (engine/snapshots/step_back_snapshots.h keeps them), sharing with the one pushed before
// it what the step between them left as it was, and, pushed with it, the network members' own
// values (CNetwork::SaveFlows), the run logs' lengths and the step number.
#include "engine/snapshots/step_back_snapshots.h"
#include "model/store/capacities.h"

// Snapshot d := snapshot d-1 for d = 7..1 (the oldest is dropped), lengths likewise; snapshot 0 :=
// the live state; lengths[0] := g_StepLength. The run logs' mark is pushed with it.
void PushStepBack(float lengths[kStepBackDepth]);

// The live state := snapshot 0 (g_StepLength := lengths[0]); the stack moves up by one and
// lengths[7] := 0. A snapshot slot never pushed restores nothing. The run logs are not touched:
// RewindRunLogs cuts them back to the mark pushed with the snapshot.
void PopStepBack(float lengths[kStepBackDepth]);

// Forgets every snapshot (a new run) and gives their memory back.
void ClearStepBack();
