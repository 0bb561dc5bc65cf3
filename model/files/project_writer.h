#pragma once
// Writing the model as a project file (g_ProjectPath).
#include <string>

// The program title on a written file's first line: the product and its build date.
inline constexpr const char* kProgramTitle = "Korvane 9/14/2023";

// What a save after steps writes, said before it writes (by SaveData and by the program's Save and
// Save As): the project as it started, with the edits made.
inline constexpr const char* kSteppedSaveCaption = "Save a Stepped Project";
inline constexpr const char* kSteppedSaveText =
    "This project has been stepped forward in time.\n\nSaving writes the project as it started, with "
    "the edits you made: its start date, its starting pressures and the other starting conditions are "
    "kept, and the forecast's steps are not saved.\n\nPress OK to save, or Cancel to leave the file as "
    "it is.";

// Saves the model to g_ProjectPath. After the project was stepped forward in time, and unless
// `noTimeWarning` is 1, the user is asked first; Cancel writes nothing. The file is written beside
// the target and renamed over it, so a failed save keeps the old file, and says why it failed; a
// path that is a symbolic link saves the file it leads to. Returns 1 when the file was written
// (g_ProjectSaved is then 1), 0 when cancelled or failed (g_ProjectSaved unchanged).
int SaveData(int noTimeWarning);

// The whole project file text of the model, as SaveData writes it. Positions at or below 0 are
// moved to the writer's smallest positive value and stored back, as the file holds them.
std::string ComposeProjectText();
