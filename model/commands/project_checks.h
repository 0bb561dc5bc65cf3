#pragma once
// The checks the frame's commands make before they replace or leave a project: can the working
// folder take files, and may unsaved changes be dropped.
#include <functional>
#include <string>

// True when a new file can be created and deleted in the working folder. A unique name is used,
// so no file of the user's is touched.
bool ProbeTempFile();

// May the project in memory be replaced or left? True at once while it has no unsaved changes.
// Otherwise asks "Save project file <path> first?" (Yes/No/Cancel; a project without a name is
// "[untitled]", and its changes are asked about too, as they would be lost as well): Yes runs
// `saveProject` and gives what it gives (false when nothing was written: a Save As cancelled, a
// failed write), No gives true, Cancel false.
// Stepped, the question adds that a save keeps the data and the edits, not the forecast's steps.
inline constexpr const char* kUntitledProjectName = "[untitled]";
bool AskSaveProject(const std::string& path, const std::function<bool()>& saveProject);
// The line the save questions add once the project is stepped (empty at time 0).
std::string SaveKeepsText();

// Copies the non-blank lines (at most 199 characters each) of "camp110c.txt" in `folder` into
// "cmp110bc.txt" there, at most 10,000,000 lines, showing the count every 100 lines. Returns the
// lines copied, or -1 when a file could not be opened.
long DumpComparison(const std::string& folder);
