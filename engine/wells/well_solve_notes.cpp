#include "engine/wells/well_solve_notes.h"

#include "engine/bridge/tubing_traverse_notes.h"
#include "engine/wells/lift_table_range.h"
#include "model/util/status_messages.h"

#include <map>
#include <utility>

namespace {

// By well, in well order; a well whose latest solve said nothing has no entry.
std::map<int, std::vector<std::string>>& Notes()
{
    static std::map<int, std::vector<std::string>> notes;
    return notes;
}

}  // namespace

void SetWellSolveNotes(int well, std::vector<std::string> lines)
{
    if (lines.empty())
        Notes().erase(well);
    else
        Notes()[well] = std::move(lines);
}

void SayWellSolveNotes()
{
    for (const auto& [well, lines] : Notes())
        for (const std::string& line : lines)
            AddStatusMessage(line);
    Notes().clear();
    SayLiftTableRanges();
    SayTubingTraverseNotes();
}

void ForgetWellSolveNotes()
{
    Notes().clear();
    ForgetTubingTraverseNotes();
}
