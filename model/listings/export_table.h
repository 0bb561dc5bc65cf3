#pragma once
// A block of the window-image copy as a table: a heading per column, every row's cells in their
// columns, each column as wide as its widest cell (its heading included), numbers right-aligned
// under right-aligned headings, one blank between columns. A spreadsheet or a split on white space
// then finds one value under each heading on every row.
#include <string>
#include <string_view>
#include <vector>

// The text written where a row holds no value: the window shows blanks there.
inline constexpr const char* kNoValueCell = "-";

struct ExportTable {
    std::vector<bool> rightAligned;               // one per column
    std::vector<std::vector<std::string>> lines;  // headings and rows alike, in order
};

// The table's lines, each ended by `lineEnd`. Cells lose their outer blanks; an empty cell, or one
// a short line lacks, is written as kNoValueCell; a line ends with its last cell, not with blanks.
std::string ExportTableText(const ExportTable& table, const char* lineEnd);

// A window heading as one word, its blanks dropped ("Link To" becomes "LinkTo"), so that a heading
// takes one place in a split on white space as its values do.
std::string OneWord(std::string_view heading);
