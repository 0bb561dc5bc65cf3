#pragma once
// The history file (*.hst): text with CR LF line ends.
//   KORVANE HISTORY FILE
//   DATAFILE <project path>
//   Recorded MM/DD/YY : HH:MM:SS
//   <record> ;<comment>            one line per record
//   DATE MM/DD/YYYY @ <days> days  where the forecast stood when the file was saved
// Reading stores every line from the third on as a record; the player (history_player.h) then
// replays them. The player starts a replay through readhist, which reads the file here.

// The largest history file read, in bytes (a file this long or longer is refused).
inline constexpr long kMaxHistoryFileBytes = 640000;

// Set by ReadHistoryFile when a history is read to resume at a time other than 0: the player then starts
// at the first DATE record beyond the current time.
extern bool g_HistoryResume;

// Writes the records held (g_HistoryCount) to g_HistoryPath, through a temporary file renamed
// over the old one. Returns 0, or 1 after "Unable to open history file for save."
int WriteHistoryFile();

// Reads g_HistoryPath into the history records with the project time set to `time` (days). At
// time 0 the project the file names is read too (the caller has reset the model) and solved at
// time 0. Returns 0, or -1 when the file or its project could not be read.
int ReadHistoryFile(float time);
