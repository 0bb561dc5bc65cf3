#pragma once
// What a well's solve has to say for the Status window (a loaded well shut in, a lift table queried
// far beyond its rates) is kept until the step ends: the network passes of a step solve each well
// again and again, at trial wellhead pressures, and only what the last solve settled on holds.
#include <string>
#include <vector>

// The lines of the well's latest solve, in place of what an earlier solve of it left.
void SetWellSolveNotes(int well, std::vector<std::string> lines);

// Says the lines the wells' latest solves left, well by well, then what the lift tables have to say
// at the rates the wells flow (SayLiftTableRanges) and what the tubing traverses found at the
// rates booked (SayTubingTraverseNotes), and forgets them.
void SayWellSolveNotes();

// Forgets every well's lines unsaid, the tubing traverses' with them (a run starts).
void ForgetWellSolveNotes();
