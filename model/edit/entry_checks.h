#pragma once
// What the data-entry dialogs share when they read what was typed: number boxes read as the
// dialogs read them, the tests of an empty cell, and the questions and refusals asked through the
// platform's message boxes.
#include "model/util/box_range.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of a two-column grid of a dialog, as typed.
struct EntryRow {
    std::string first;
    std::string second;
};

// A number box: its first 20 characters read as a number; an empty or bad box, or a number beyond
// what a float holds, reads as 0.
float BoxNumber(std::string_view text);

// What a typed box holds: its value, or why it is refused.
struct BoxEntry {
    std::optional<double> value;
    std::string problem;  // "is not a number", ...; empty when the value is taken
};

// Reads a number box as typed: the whole text, blanks around it aside, must be one finite number
// that a float holds, within `range` ("12abc", "nan", "inf" and "1e39" are refused).
BoxEntry ReadBoxEntry(std::string_view text, const BoxRange& range);

// How a refused box is named: "<field>: "<typed>" <problem>".
std::string BoxRefusal(std::string_view field, std::string_view typed, std::string_view problem);
// One box (caption "Data Input Error") naming the refused boxes, which are given back their values.
void RefuseBoxEntries(const std::vector<std::string>& refusals);
// A cell counts as empty when nothing but blanks is left of it.
bool IsBlankCell(std::string_view text);
// The rows some tables read count a cell as empty only when it is "" or a single blank.
bool IsEmptyOrSingleBlank(std::string_view text);

// The gravity question: above `limit` the user is asked "Hydrocarbon Gas gravity seems higher
// than normal..." (caption "Data Validation ", Yes/No). True when the user wants to correct it.
bool AskGravityCorrection(float gravity, float limit);

// The dialogs refuse "new" when a block is full: "No more <what> can be added (at most
// <capacity>)." (caption "Korvane Warning"). Returns false.
bool RefuseAtCapacity(std::string_view what, int capacity);
