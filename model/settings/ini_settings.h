#pragma once
// The program's settings kept in "korvane.ini": the solve and display settings, the working and
// data folders, the window placements and the recent project files. ReadIniSettings runs once at
// start-up (a first run writes the complete default file first); WriteIniSettings saves them back.
// The settings themselves are declared in model/store/setting_values.h (included here), where the
// store, the readers and the engine read them without this file.
#include "model/store/setting_values.h"

#include <string>

constexpr const char* IniFileName = "korvane.ini";
constexpr const char* IniReadFailureText = "An unrecoverable error occurred, reading the initialization file";

// The folder the settings file lives in: $KORVANE_CONFIG_DIR, else $XDG_CONFIG_HOME/korvane/, else
// ~/.config/korvane/; ends in '/'.
std::string SettingsFolder();

// Sets every setting to the value that a missing key reads as.
void RestoreSettingDefaults();

// Reads `folder` + "korvane.ini" (writing the first-run file when it has no "Colors" section) into
// the settings. Returns 0; -1 when the file exists but cannot be read or is corrupt, in which case
// the file is left untouched and the program ends with IniReadFailureText.
int ReadIniSettings(const std::string& folder);

// Whether the file the last ReadIniSettings read kept the windows' places: false for a missing
// file, and for one the program never set up (no "Colors" section) without the frame's place.
bool IniKeptWindowPlaces();

// The message for a ReadIniSettings failure: IniReadFailureText, the file's path, and whether it
// could not be read or is damaged.
std::string IniReadFailureMessage(const std::string& folder);

// Saves every setting to `folder` + "korvane.ini", keeping whatever else the file holds. False when
// the file could not be written (the old file is then unchanged); the first failure for a file
// tells the user which file, where and why, once.
bool WriteIniSettings(const std::string& folder);
