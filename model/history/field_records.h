#pragma once
// The data a user changes between steps, whatever window changed it (a data dialog, an equipment
// dialog, a list window's cell), kept in the history: a field that a history record replays gets
// that record unless one already holds its value, and any other field changed is named in a
// "NOTRECORDED <what> of <item>" record, so that a replay says at its start which changes it will
// not reproduce rather than ending elsewhere without a word. The automatic development's data are
// kept whole in a DEVDATA record (shape_records.h) when they change. The calculation preferences
// and the reserve allocation, which no record replays, are named alone ("NOTRECORDED the
// calculation preferences").
//
// The fields are noted as a run leaves them, with the network's shape, and compared when the next
// run starts; items added, deleted or renamed in between are the shape records' (shape_records.h).

#include <string>
#include <string_view>

// Notes the data fields of every well, node and reservoir as they stand, and where the history
// ends.
void NoteDataFields();

// Appends the records of the data fields changed since they were noted (nothing when they were
// not): for each well, node and reservoir that stands where it was noted under the same name, the
// record of each changed field that has one (MAX, FTP, OUTP, ...) unless the last record of that
// field since the note holds its value (for a reservoir, the RESDATA record of what its form stores,
// shape_records.h), and a NOTRECORDED record for each other field changed. Returns true when
// records were appended. Without `solvedAfter` the changes are taken in by a step that starts
// from the state solved before them: each field record then carries the comment
// kTakenInByNextStep, and its replay sets the field without the re-solve a record otherwise runs.
bool RecordDataFieldChanges(bool solvedAfter);

// The comment of a field record whose change no re-solve followed (the step after it took it in).
// A comment, so that the record's words stay those every reader of a history knows.
inline constexpr const char* kTakenInByNextStep = "taken in by the next step";

// The comment of a record the opening solve made and took in (a well the development drilled to
// meet the contract at time 0, the contract node's maximum it raised): the opening put the opened
// state back with the change and solved it again, so a replay takes the record in before its own
// opening solve, and solves nothing on it where it stands.
inline constexpr const char* kTakenInByTheOpening = "taken in by the opening solve";

// Adds `note` to the comment of each record from `first` on; a record that would grow past a slot's
// length keeps its text.
void AddNoteToRecords(int first, std::string_view note);

// The comment of a maximum the user set on the contract node while the automatic development is
// on. The development records the maximum it raises to the demand in the same words; a replay
// takes a record with this comment as the user's own maximum (the one a save writes), and one
// without it, as histories written before held, as before.
inline constexpr const char* kSetByTheUser = "set by the user";

// Whether the comment of `record` (after its first ';') holds `note` as one of its notes, which
// are separated by ';'.
bool RecordHasNote(std::string_view record, std::string_view note);

// The comment a record of the contract node's maximum the user set carries ("" for any other
// node, or while no development runs).
std::string UserMaximumNote(int level, int node);
