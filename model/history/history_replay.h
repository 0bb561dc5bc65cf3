#pragma once
// Replaying one history record: a step to a date or time, a re-solve, or a change of one well or
// node parameter followed by a re-solve at the same time. The forecast runs through the store's
// runForecast hook with g_StepLength set to the step in days.
#include <string_view>

// Replays `record` (a whole history line; a comment behind ';' is not part of its words). Bad
// records are reported to the status window or in a box and change nothing. A DTIME record whose
// comment holds more than two characters replays that comment as a further record. A record that
// names a well or node out of range is named in its box with `recordNumber`, its 1-based number
// among the history's records (0 when it has none). Returns 0.
int ExecuteHistoryRecord(std::string_view record, int recordNumber = 0);

// Takes in the records a run's opening solve made (those noted kTakenInByTheOpening, the first of
// the records read): their changes without a solve, for the opening solve of the replay to solve
// the project with them as the run's opening did. The player passes over them.
void TakeInOpeningRecords();

// Checks a record the way the replay reads it, for a history being saved: an unknown secondary
// keyword or a node number outside its level is shown in a box (caption "Korvane History").
// False when a box was shown.
bool CheckHistoryRecord(std::string_view record);

// True for a record that is a comment (";", "c***", "!", "////", "//" or "'" first).
bool IsHistoryComment(std::string_view record);

// The days since the start date that a DATE record's date stands for: an "MM/YY" date counts in
// months of 30.42 days, a full date by the calendar.
double HistoryDateDays(std::string_view date);
