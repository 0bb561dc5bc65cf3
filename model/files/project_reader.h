#pragma once
// Reading a project file (g_ProjectPath) into the model blocks, and the frame's Open command that
// wraps it. The reader is headless: questions and warnings go through the message-box seam, the
// progress text through the UI services, and the engine's table builders through the store hooks.
#include <string_view>

// The decimal-year date on the first line of the last file read; 1990.0 when it carries none.
extern double g_FileDate;

// Reads g_ProjectPath into the model, which the caller has reset to a new project. `lenient` 1 (the
// user's Retry) looks for DATESTART, WELLNAME or NOTE in the first 21 lines when the first line is
// not "SOURCE Korvane". A foreign file is imported instead (foreign_import.h): a well file whose
// first word is "$SYSTEM", a network file whose first line has "SIMSCI" as its second word. The
// import is then a project without a name, so that saving it asks where and never writes over the
// foreign file. Returns 0 when the project was read or imported, -1 when the file could not be
// opened or read or is no project file, kProjectReadAborted when the user pressed the progress
// dialog's Abort (the model then holds what was read before it, which is no project). A read of
// the file also removes the temporary file a save of it that was killed left behind.
int ReadProjectFile(int lenient);
inline constexpr int kProjectReadAborted = -2;

// The keyword handlers by index, for importers that compose project-file lines of their own: the
// handler of keyword `index` reads `lines` (its keyword line, then the rows of its table when it
// has one) as it would read them in a project file, so that a record an importer makes is the
// record a project file makes. A handler that reads on past `lines` finds the end of the text,
// never the importer's file. Works on the read in progress; outside a read it does nothing.
// Returns 0.
int ParseKeywordLines(int index, std::string_view lines);

// Copies reservoir `reservoir`'s IPR record to every well connection that produces from it.
void MoveReservoirIprToWells(int reservoir);
