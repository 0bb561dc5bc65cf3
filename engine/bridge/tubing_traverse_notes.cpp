#include "engine/bridge/tubing_traverse_notes.h"

#include "model/store/model_state.h"
#include "model/util/status_messages.h"

#include <map>
#include <vector>

namespace {

TubingTraverseNotes g_mode = TubingTraverseNotes::Said;

// By well, in well order: the lines of the latest booking.
std::map<int, std::vector<std::string>>& Kept()
{
    static std::map<int, std::vector<std::string>> kept;
    return kept;
}

// The forecast time at which each well's lines were last said.
std::map<int, float>& SaidAt()
{
    static std::map<int, float> said;
    return said;
}

}  // namespace

TubingTraverseNotesScope::TubingTraverseNotesScope(TubingTraverseNotes mode) : m_before(g_mode)
{
    g_mode = mode;
    if (mode == TubingTraverseNotes::Kept)
        Kept().clear();
}

TubingTraverseNotesScope::~TubingTraverseNotesScope() { g_mode = m_before; }

void NoteTubingTraverse(int well, const std::string& line)
{
    if (line.empty())
        return;
    switch (g_mode) {
    case TubingTraverseNotes::Said: AddStatusMessage(line); break;
    case TubingTraverseNotes::Dropped: break;
    case TubingTraverseNotes::Kept: {
        std::vector<std::string>& lines = Kept()[well];
        // The same line twice within a booking is told of once.
        for (const std::string& kept : lines)
            if (kept == line)
                return;
        lines.push_back(line);
        break;
    }
    }
}

void SayTubingTraverseNotes()
{
    for (const auto& [well, lines] : Kept()) {
        const auto said = SaidAt().find(well);
        if (said != SaidAt().end() && said->second == g_CurrentTime)
            continue;
        SaidAt()[well] = g_CurrentTime;
        // The opening solve and the first step's both stand under the start date, as an edit's
        // re-solve stands under the date it was made at: a line the Status window already shows
        // under the date is not said again.
        for (const std::string& line : lines)
            if (!StatusMessageShown(line))
                AddStatusMessage(line);
    }
    Kept().clear();
}

void ForgetTubingTraverseNotes()
{
    Kept().clear();
    SaidAt().clear();
}
