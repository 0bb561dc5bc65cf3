#pragma once
// The five run logs of a forecast, tab-separated text in the working folder g_WorkDir:
//   "korvane.owl"            wells, 124-byte header, 207-byte rows, one per well
//   "korvane.o01".."o20"     nodes of each level, 147-byte header, 218-byte rows, one per node
//   "korvane.orv"            reservoirs, 77-byte header, 146-byte rows, one per reservoir
//   "korvane.mba"            level balances, 87-byte header, 126-byte rows, one per active level
//   "korvane.cmp"            compositions, no header, rows at their text length
// The logs hold one block of rows for the start (time 0) and one for the end of every sub-step, each
// dated by the time it stands for: a row dated D holds the state at D (the cumulatives produced
// up to D, the pressures at D and the rates solved at D, which the forecast then produces at until
// its next date). The reports find block j of a fixed-length log at header + j x row length x count.
// The well, node and reservoir logs round their cumulatives to their columns; beside each the run
// keeps a binary companion of the model's cumulatives, one record per row in the same order
// (cumulative_companions.h), written, cut back and rewritten with its log:
//   "korvane.owc"            beside the well log
//   "korvane.c01".."c20"     beside the node log of the same level
//   "korvane.orc"            beside the reservoir log
#include "model/store/capacities.h"
#include "model/store/model_state.h"  // g_StepNumber: sub-steps written since the logs were opened

#include <cstdint>
#include <string>

inline constexpr int kWellLogHeaderBytes = 124;
inline constexpr int kWellLogRowBytes = 207;
inline constexpr int kNodeLogHeaderBytes = 147;
inline constexpr int kNodeLogRowBytes = 218;
inline constexpr int kReservoirLogHeaderBytes = 77;
inline constexpr int kReservoirLogRowBytes = 146;
inline constexpr int kBalanceLogHeaderBytes = 87;
inline constexpr int kBalanceLogRowBytes = 126;
inline constexpr int kNodeLogFiles = 20;  // "korvane.o01".."korvane.o20"

// The byte length of every log at one moment.
struct RunLogLengths {
    std::int64_t well = 0;
    std::int64_t reservoir = 0;
    std::int64_t balance = 0;
    std::int64_t composition = 0;
    std::int64_t node[kNodeLogFiles + 1] = {};  // by level 1..20
};

// The logs' lengths and the sub-steps written at one moment, with the last block written then
// (its time and where it starts): what a step back returns the logs to.
struct RunLogOffsets {
    bool valid = false;
    std::int32_t stepNumber = 0;
    RunLogLengths end;
    bool blockKnown = false;  // the last block's time and start are known
    float blockTime = 0.0f;   // g_CurrentTime of the last block
    RunLogLengths blockStart;
};

// The value of g_StepNumber before each forward step, newest first; with it, the byte length of
// every log at that moment (kept beside the stack, entry by entry).
extern int g_StepNumberStack[kStepBackDepth];
extern RunLogOffsets g_RunLogMarks[kStepBackDepth];

// Closes any open log and deletes its file, then creates every log afresh in g_WorkDir with its
// header line; the step-number stack is emptied. Returns 0. A log that cannot be created stays
// closed and is skipped by the writers.
int OpenRunLogs();
// Closes every open log (the files stay).
void CloseRunLogs();

// Writes the rows of the state of the blocks now, one block for g_CurrentTime: g_StepNumber + 1,
// the date brought up to g_CurrentTime, then the well rows, composition rows, node rows of each
// active level, reservoir rows and level balance rows. Each time holds one block: when the last
// block written is of this same time (written when the step that reached it ended, and the state
// at that time solved again since: an edit, a drilled well, the next step starting from it), it is
// replaced, so the logs hold every time stepped to once, as it stood when the forecast left it.
// `blocksNow`, when given, is a snapshot taken of the blocks with nothing written to them since:
// the blocks are then compared with the last block's model through it, copy to copy.
class ModelSnapshot;
void WriteStepResults(const ModelSnapshot* blocksNow = nullptr);

// The logs' lengths now, and g_StepNumber.
RunLogOffsets CurrentRunLogOffsets();
// Cuts every log back to `offsets` (truncating the files) and sets g_StepNumber; later rows are
// appended from there. Offsets beyond a file's length leave that file as it is.
void RestoreRunLogOffsets(const RunLogOffsets& offsets);

// Pushes g_StepNumber and the logs' lengths on the step-number stack (the oldest entry drops off);
// called before each forward step.
void PushRunLogMark();

// After a step back: history records of the undone steps are dropped, the live-chart rows are cut
// back to the current time, and the logs are cut back to the newest mark of the stack, which is
// then popped. Returns 0.
int RewindRunLogs();

// The file name of a log ("korvane.owl", ...); level 1..20 for a node log ("korvane.o01").
enum class RunLog { Well, Reservoir, Balance, Composition, Node };
std::string RunLogFileName(RunLog log, int level = 0);
