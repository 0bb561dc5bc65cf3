#pragma once
// What the dry-gas traverse of a well's tubing has to say for the Status window: a rate it cannot
// flow, a traverse that did not converge. The network passes of a step solve each well at a score
// of trial rates and wellhead pressures, and the step reads each well's back pressure off its
// tubing at the rate booked, more than once: the trials say nothing, the back pressures' lines are
// kept and said once for the well at the forecast's current time, and a traverse run for anything
// else (a dialog's calculation) says its line at once.
#include <string>

enum class TubingTraverseNotes { Said, Dropped, Kept };

// The notes' handling while the scope stands; the one before it comes back when it ends. A Kept
// scope starts a fresh set of kept lines: the back pressures of the latest booking replace those
// of an earlier one.
class TubingTraverseNotesScope {
public:
    explicit TubingTraverseNotesScope(TubingTraverseNotes mode);
    ~TubingTraverseNotesScope();
    TubingTraverseNotesScope(const TubingTraverseNotesScope&) = delete;
    TubingTraverseNotesScope& operator=(const TubingTraverseNotesScope&) = delete;

private:
    TubingTraverseNotes m_before;
};

// The line of a traverse of `well`'s tubing (an empty line says nothing).
void NoteTubingTraverse(int well, const std::string& line);

// Says the kept lines, well by well, each well at most once at the forecast's current time and
// each line at most once under the current date, and forgets them.
void SayTubingTraverseNotes();

// Forgets the kept lines and when each well was last told of (a run starts).
void ForgetTubingTraverseNotes();
