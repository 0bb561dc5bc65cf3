#pragma once
// The restart project file: the project as the forecast has brought it, written as a project that
// starts on the forecast's date with the gas and oil produced so far as its cumulatives to date,
// so that opening it goes on from there. The run in memory is not changed by writing it.
#include <string>

// RestoreReservoirValues: prepares the blocks for a restart project file. The start date becomes
// the current date of the forecast, and each reservoir takes its gas and oil produced since
// discovery (its cumulatives to date and this run's; the gas below 0 where it has taken in more
// than it gave) as its cumulatives to date; a hydrate layer's state reached (released gas,
// contact, hydrate pressure, days of dissociation) becomes its state at the start date, each
// well's rate-time table starts at the new start date with the rate it had reached, the rows of
// the demand schedule, the splits' tables and the compressors' recycle tables move back by the
// time run (a split's and a recycle table's rows passed give way to one row at the new start
// date holding the value reached), and the priorities the run's cut-backs raised are the wells' own, as is the maximum
// a contract node's demand raised; automatic development whose queue the run has used up (or
// closed) is off, as it is in the run.
void RestoreReservoirValues();

// The text of the restart project file: the project file text (ComposeProjectText) of the blocks
// prepared by RestoreReservoirValues. The start date, the dates derived from it and the
// cumulatives to date are put back afterwards, so the run in memory goes on as it was.
std::string ComposeRestartProjectText();

// Writes ComposeRestartProjectText() to `path` through a temporary file beside it, the old file
// kept when anything fails; a well's lift table named relative to the project's folder is named
// so that it is found from the folder of `path`. True when written; otherwise the reason is shown ("SaveData Error")
// and false. The project's own name and saved state are not changed.
bool WriteRestartProjectFile(const std::string& path);
