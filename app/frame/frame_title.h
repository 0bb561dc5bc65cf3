#pragma once
// The frame's title: the program's name alone while no project is open, else the project's file
// name before it, marked while there are unsaved changes (as desktop programs mark them).
#include <string>

// The program's name as its windows show it. The version stamp a project file carries on its
// SOURCE line is no title a user needs to read.
inline constexpr const char* kProgramName = "Korvane";

// The title text for a project at `projectPath` (empty: not yet saved). "[*]" is where Qt puts the
// unsaved-changes mark.
std::string FrameTitleText(bool projectLoaded, const std::string& projectPath);

// Sets the frame's title and its unsaved-changes mark from the model's state.
void RefreshFrameTitle();
