#pragma once
// Committing a value typed or picked in the Wells and Network Listing grids: the DATE record
// that opens the edits of a new time, then the setter that stores the value and records it
// (grid_edits.h). The caller re-solves the present time afterwards (ResolvePresentTime).

// 1 at start-up and after every commit of the toolbar's step cell: the next grid commit first
// appends a "DATE" record for the current time.
extern int g_DateRecordDue;

// Appends "DATE <MM/DD/YYYY> @ <days> days" when a date record is due and clears the flag. False
// when none was due or the history is full.
bool AppendDueDateRecord();

// The value of a grid cell's typed text, or why it is refused (to be shown, the cell keeping its
// old value): the text must be one finite number ("-", "--5" and "1.2.3" are none) within the range
// its field's dialog box takes (model/store/field_ranges.h): "Max: "-2.5" is outside 0 to 1e+06".
// `columnName` names the cell in the message.
#include <optional>
#include <string>
struct GridCellValue {
    std::optional<float> value;
    std::string refusal;
};
GridCellValue ReadGridCell(const std::string& text, bool nodeGrid, int column, const std::string& columnName);
inline constexpr const char* kGridRefusalCaption = "Data Input Error";

// A Wells grid cell: well `well` becomes the current well and `column`'s value is stored and
// recorded. A well not in use or a value that is not a number: nothing, false.
bool CommitWellCell(int well, int column, float value);

// A Network Listing cell of node (level, node).
bool CommitNodeCell(int level, int node, int column, float value);

// A downstream node picked in a grid's combo box (level 0, node 0: "<none>", unlinked). The link
// is stored as picked, whatever level it is on, and recorded by the target's name. False, with
// nothing stored or recorded, when the picker's store refuses it.
bool CommitWellLink(int well, int toLevel, int toNode);
bool CommitNodeLink(int level, int node, int toLevel, int toNode);

// Re-solves the present time: a forecast step of length 0.
void ResolvePresentTime();
