#pragma once
// The project's start date, the lines of its title box and its background map, as the start-date
// dialog shows and stores them. The dialog offers four title boxes; a project read from a file may
// hold more lines, and those past the fourth are kept as they are.
#include <array>
#include <optional>
#include <string>

inline constexpr int kTitleBoxes = 4;
inline constexpr int kStartDateChars = 20;

struct StartDateForm {
    std::string startDate;                        // "MM/DD/YYYY"
    std::array<std::string, kTitleBoxes> titles;  // an empty box: no line
    std::string backgroundMap;                    // a picture's path; empty: none
};

// What the dialog shows: the start date, the first four title lines and the background map's path.
StartDateForm CurrentStartDateForm();

// Why a form was refused: the message box's text and caption, and the box to correct.
enum class StartDateField { StartDate, BackgroundMap };
struct FormRefusal {
    std::string text;
    std::string caption;
    StartDateField field = StartDateField::StartDate;
};

// Checks the whole form first and stores nothing when any part is refused: a start date that is
// no date, a map path too long for the project's field, or a map that cannot be loaded. Otherwise
// the start date is set (the current date follows it at once), the filled title boxes become the
// first title lines in their order with no gap left by an empty box, the map is stored and its
// size taken (an empty box removes it), the title box is measured again and the project is marked
// unsaved.
std::optional<FormRefusal> StoreStartDateForm(const StartDateForm& form);
