// The invariants after a step, put together, and what they need of the step's start.
#include "engine/invariants/step_invariants.h"

#include "engine/forecast/run_forecast.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Words of a Status line that say the network could not be solved as it stands.
constexpr const char* kUnsolvedWords[] = {"overconstrained", "the step is not converged", "Loop detected"};

// The step's date; a project without a start date has none, and its steps are named by their day.
std::string DateNow()
{
    UpdateCurrentDate(g_CurrentTime);
    if (g_CurrentDateText[0] != '\0')
        return g_CurrentDateText;
    char day[32];
    std::snprintf(day, sizeof day, "day %.2f", static_cast<double>(g_CurrentTime));
    return day;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace

std::vector<std::string> StatusLines()
{
    std::vector<std::string> lines;
    if (g_StatusMessages == nullptr)
        return lines;
    const int count = std::clamp(g_StatusMessages->count, 0, StatusMessageLimit);
    for (int i = 0; i < count; ++i)
        lines.emplace_back(g_StatusMessages->line[i], strnlen(g_StatusMessages->line[i], StatusLineChars));
    return lines;
}

std::vector<std::string> NewStatusLines(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    // The ring only appends and drops its oldest lines: the new lines follow the longest tail of
    // `before` that starts `after`.
    for (std::size_t drop = 0; drop <= before.size(); ++drop) {
        const std::size_t kept = before.size() - drop;
        if (kept <= after.size()
            && std::equal(before.begin() + static_cast<std::ptrdiff_t>(drop), before.end(), after.begin()))
            return {after.begin() + static_cast<std::ptrdiff_t>(kept), after.end()};
    }
    return after;
}

StepStart TakeStepStart()
{
    StepStart start;
    start.time = g_CurrentTime;
    if (g_ReservoirBlock != nullptr) {
        for (int r = 0; r < g_ReservoirCount; ++r) {
            start.cumGas.push_back(g_ReservoirBlock->cumGas[r]);
            start.cumOil.push_back(g_ReservoirBlock->cumOil[r]);
            start.pressure.push_back(g_ReservoirBlock->currentPressure[r]);
            start.releasedGas.push_back(g_ReservoirBlock->hydrate[r].releasedGas);
        }
    }
    start.takingGas = ReservoirsTakingGas();
    start.statusLines = StatusLines();
    return start;
}

InvariantFailures CheckStepInvariants(const StepStart& start, const std::vector<std::string>& shown)
{
    InvariantFailures failures;
    const std::string date = DateNow();
    std::vector<std::string> said = NewStatusLines(start.statusLines, StatusLines());
    said.insert(said.end(), shown.begin(), shown.end());
    // A step the network could not solve must leave the clock where it was. A re-solve with wells
    // just drilled that could not be solved is not booked; the step solved before the drilling
    // is, and says so.
    const bool drillingNotKept = std::any_of(said.begin(), said.end(), [](const std::string& line) {
        return line.find(kDrilledWellsNotKept) != std::string::npos;
    });
    if (g_CurrentTime != start.time && !drillingNotKept) {
        for (const std::string& line : said) {
            if (std::any_of(std::begin(kUnsolvedWords), std::end(kUnsolvedWords),
                            [&](const char* word) { return line.find(word) != std::string::npos; })) {
                failures.push_back({date, "field", Invariant::kUnsolvedStepBooked, start.time, g_CurrentTime});
                break;
            }
        }
    }
    CheckFlowInvariants(date, failures);
    CheckLimitInvariants(date, Joined(StatusLines()) + Joined(shown), failures);
    CheckReservoirInvariants(date, start, failures);
    return failures;
}
