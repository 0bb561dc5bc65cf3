#pragma once
// The window-image text of the frame's "Copy Current Text Windows to File..." command: the
// Network Listing, the Wells and the Reservoirs listings, in that order, each ended by four line
// ends. Each listing is a table (export_table.h) of the windows' cells: a value, or "-", under
// every heading on every row, the chart mark a column of its own, so that a spreadsheet or a split
// on white space finds every value under its heading. Lines are whole (nothing is cut at a
// window's edge) and the text grows as needed.
#include <string>

std::string TextWindowsExport();

// Writes TextWindowsExport() to `path` in one write, replacing what the file held. When the file
// cannot be created: the message "Problem opening Specified Dataset\nPlease select another"
// ("Report Error"), nothing written, false.
bool WriteTextWindowsFile(const std::string& path);
