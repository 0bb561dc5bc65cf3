#pragma once
// The frame's commands that write or show outputs: the status copy (203), the result dumps (204),
// the restart project file (205), the IPR export (1192), the window-image file (127), the viewers
// of project, history and report files (196, 197, 126) and the comparison dump (303).
#include <string>

void CopyStatusWindowCommand();
void DumpResultsCommand();
void RestartFileCommand();
void SaveIprCurvesCommand();
void CopyTextWindowsCommand();
void ViewProjectFileCommand();
void ViewHistoryFileCommand();
void ViewSpreadsheetCommand();
void DumpComparisonCommand();

// Shows a text file with the text viewer of the settings; a viewer that does not start is said.
void ViewWithTextViewer(const std::string& path);

// The status copy's text: "time\tStatus_text\n", then "MM/YY\t<line>\n" per message, oldest first.
std::string StatusCopyText();

inline constexpr const char* IprFileName = "IPR.txt";
