#pragma once
// Changes of the network's shape made between steps (a well or a node added, a link given where no
// grid recorded it) kept as history records, so that a replay reproduces them; and the changes a
// history cannot hold (a well or node deleted, moved to another level or renamed, a reservoir
// added), kept as records that name them, so that a replay says at its start which changes it
// will not reproduce.
//
// Records written here (none of them runs the forecast when replayed; a RESOLVE record follows
// those written before a re-solve, as the run re-solved there):
//   "ITEMDATA <text>"                            a piece of the fields of the item added next
//   "ADDWELL <well> <bytes> <name>"              a well added, from the ITEMDATA records before it
//   "ADDNODE <level> <node> <bytes> <kind> <name>"  a node added, with its equipment record's kind
//   "RELINK <level> <index> <to level> <to node>"   a link changed (level 0: a well)
//   "RESDATA <reservoir> <bytes> <name>"          what the reservoir form stores of a reservoir, from
//                                                the ITEMDATA records before it; replayed, the
//                                                reservoir's tables are built and the pressures
//                                                follow them, as the form's OK does
//   "DEVDATA <bytes>"                            the automatic development's data (its switch,
//                                                contract node, demand schedule and drilling
//                                                order), from the ITEMDATA records before it
//   "DEVQUEUE <next entry> <drill all>"          how far the development has drilled down its
//                                                order (0-based) and whether it drills the rest
//                                                without asking (1) or asks (0)
//   "NOTRECORDED <text>"                         a change the history does not reproduce
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Remembers the network's shape as it stands (the wells and the nodes of every level by name,
// their links, the reservoirs by name) and the items' data fields. The forecast driver calls it at
// the end of every run.
void NoteNetworkShape();

// A record that names the link of well `index` (level 0) or of node (level, index) as it stands
// has been written: the link is no change left to record.
void NoteRecordedLink(int level, int index);

// Appends the records of what changed since the shape was noted: the items added, with all their
// fields, the links changed that no record has named, the changes that cannot be recorded, and
// the data fields changed in the items that stand where they stood (field_records.h). With `resolveAfter` (the run that
// follows re-solves at the same time) a RESOLVE record ends them. Returns true when records were appended.
bool RecordNetworkShapeChanges(bool resolveAfter);

// The fields the reservoir form stores of `reservoir` as bytes (none for a reservoir not in use),
// and the records that replay them (ITEMDATA and RESDATA).
std::vector<std::byte> ReservoirFormData(int reservoir);
void AppendReservoirDataRecord(int reservoir);

// The automatic development's data as bytes (the switch, the contract node, the demand schedule
// and the drilling order as their counts delimit them, not how far the runs drilled down it), and
// the records that replay them (ITEMDATA and DEVDATA).
std::vector<std::byte> DevelopmentFormData();
void AppendDevelopmentDataRecord();
// The record of the drilling order's position and the "drill all" answer as they stand (DEVQUEUE),
// appended each time the development moves on down the order or closes it.
void AppendDevelopmentQueueRecord();

// True when the record's first word is one of the records above.
bool IsShapeRecord(std::string_view firstWord);

// Replays a shape record (its words, the keyword first). Changes the model without a solve; a
// record that cannot be applied is reported in the Status window.
void ExecuteShapeRecord(const std::vector<std::string_view>& words);

// The changes the records held (g_HistoryRecords up to `count`) say they will not reproduce, in
// order.
std::vector<std::string> UnreproducedChanges(int count);
