#pragma once
// The frame's project commands: New, Open, the recent files, Save, Save As, Close, Re-load, the
// history commands and Exit. Every prompt to save runs only while the project time is 0: once the
// project has been stepped, what is in memory is a forecast state, not input to be saved.
#include <string>

void NewProjectMenuCommand();           // 111
void OpenProjectMenuCommand();          // 112
void OpenRecentFileCommand(int index);  // 3001 + index
// 114. After steps, both Save commands first say what the save writes (the project as it started,
// with the edits), and Cancel writes nothing.
void SaveProjectCommand();
void SaveProjectAsMenuCommand();  // 115
// Save As with no question: the dialog, starting from the name `initial`, then the write. True when
// the project was written.
bool SaveProjectAsCommand(const std::string& initial = "*.pro");
void CloseProjectCommand();                    // 13
void ReloadProjectMenuCommand();               // 194
void RunHistoryCommand(bool onActiveProject);  // 160, 164
void SaveHistoryAsCommand();                   // 161
void ResumeHistoryCommand();                   // 163

// Opens `path` as the project (the start-up's command line, Open and the recent files): the
// model is read, the windows shown and the project solved. False when it could not be read; the
// project path is then cleared, so that Save cannot write over the file that failed.
bool OpenProjectFile(const std::string& path);

// The exit path (121, 2, 61536, closing the frame): `askMaximised` first asks "Close entire
// Application?" while the active window is maximised. At time 0 the project may be saved first
// (Cancel keeps the program running). True when the program is shutting down.
bool ExitProgram(bool askMaximised);

// EnableProjectCommands: the project commands of every menu set, and the toolbar's step buttons.
void EnableProjectCommands(bool enable);
