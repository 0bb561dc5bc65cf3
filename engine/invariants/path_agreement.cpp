#include "engine/invariants/path_agreement.h"

#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/invariants/check_session.h"
#include "engine/logs/run_logs.h"
#include "engine/network/pressure_search.h"
#include "model/commands/restart_file.h"
#include "model/files/project_writer.h"
#include "model/history/history_file.h"
#include "model/history/history_player.h"
#include "model/history/history_records.h"
#include "model/history/shape_records.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/setting_values.h"
#include "model/util/dates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The two tolerances a user may set, and how far apart their answers may be.
constexpr float kLooseTolerance = 1.0f;
constexpr float kTightTolerance = 0.01f;
constexpr double kToleranceAgreementPsi = 1.0;
// Rates solved to the same pressures agree to this share (the blocks' floats and the solve's own
// stopping rule), and a restart file holds its cumulatives to three decimals.
constexpr double kRateShare = 1e-3;
constexpr double kRateFloor = 1e-3;

using RunLogSet = std::map<std::string, std::string>;

std::string DateNow()
{
    UpdateCurrentDate(g_CurrentTime);
    return g_CurrentDateText;
}

// Every run log in the session's folder as it stands on disk.
RunLogSet ReadLogs()
{
    RunLogSet logs;
    for (const auto& entry : std::filesystem::directory_iterator(g_WorkDir)) {
        if (entry.path().stem() != "korvane")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        logs[entry.path().filename().string()] = text.str();
    }
    return logs;
}

RunLogSet ClosedLogs()
{
    CloseRunLogs();
    return ReadLogs();
}

// The row where two texts first part, both versions.
std::string FirstDifferentRow(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t start = at == 0 || a.rfind('\n', at - 1) == std::string::npos ? 0 : a.rfind('\n', at - 1) + 1;
    auto row = [&](const std::string& s) { return s.substr(start, std::min(s.find('\n', start), s.size()) - start); };
    return "\"" + row(a) + "\" against \"" + row(b) + "\"";
}

void CompareLogs(const RunLogSet& expected, const RunLogSet& actual, const char* invariant, InvariantFailures& out)
{
    if (expected.size() != actual.size()) {
        out.push_back({DateNow(), "run logs", invariant, static_cast<double>(expected.size()),
                       static_cast<double>(actual.size())});
        return;
    }
    for (const auto& [name, text] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end() || it->second == text)
            continue;
        out.push_back({DateNow(), name + " " + FirstDifferentRow(text, it->second), invariant,
                       static_cast<double>(text.size()), static_cast<double>(it->second.size())});
    }
}

// What a forecast has reached, by name: well rates, reservoir pressures and cumulatives since
// discovery, node pressures.
struct Reached {
    std::string date;
    std::map<std::string, double> rates, pressures, cumulatives;
};

Reached ReachedNow()
{
    Reached r;
    r.date = DateNow();
    for (int w = 0; w < g_WellCount; ++w)
        r.rates[std::string("well ") + g_WellBlock->name[w]] = g_WellBlock->gasRate[w];
    for (int res = 0; res < g_ReservoirCount; ++res) {
        const std::string name = std::string("reservoir ") + g_ReservoirBlock->name[res];
        r.pressures[name] = g_ReservoirBlock->currentPressure[res];
        r.cumulatives[name] = static_cast<double>(g_ReservoirBlock->cumGasToDate[res]) + g_ReservoirBlock->cumGas[res];
    }
    for (int level = 1; level <= g_LevelCount && level < kLevelSlots; ++level) {
        if (g_NodeBlocks[level] == nullptr || g_LevelActive[level] == 0)
            continue;
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < std::min(g_NodeCounts[level], kMaxNodesPerLevel); ++n)
            r.pressures[std::string("node ") + b.name[n]] = b.inletPressure[n];
    }
    return r;
}

void CompareReached(const Reached& a, const Reached& b, double psi, const char* invariant, InvariantFailures& out)
{
    if (a.date != b.date)
        out.push_back({b.date, "the date reached (" + a.date + ")", invariant, 0.0, 1.0});
    for (const auto& [name, value] : a.pressures) {
        const auto it = b.pressures.find(name);
        if (it == b.pressures.end() || !(std::fabs(it->second - value) <= psi))
            out.push_back({b.date, name + " pressure", invariant, value, it == b.pressures.end() ? NAN : it->second});
    }
    auto compareRates = [&](const std::map<std::string, double>& x, const std::map<std::string, double>& y,
                            const char* what) {
        for (const auto& [name, value] : x) {
            const auto it = y.find(name);
            if (it == y.end() || !(std::fabs(it->second - value) <= kRateFloor + kRateShare * std::fabs(value)))
                out.push_back({b.date, name + " " + what, invariant, value, it == y.end() ? NAN : it->second});
        }
    };
    compareRates(a.rates, b.rates, "rate");
    compareRates(a.cumulatives, b.cumulatives, "cumulative since discovery");
}

void Months(CheckSession& session, int months)
{
    for (int month = 0; month < months; ++month)
        session.Step(g_StepUnitDays);
}

bool Opened(CheckSession& session, const std::string& path, const char* invariant, InvariantFailures& out)
{
    if (session.Open(path))
        return true;
    out.push_back({"", "project " + path + " does not open", invariant, 1.0, 0.0});
    return false;
}

// Saves the project as it stands under `name` in `folder`, opens the saved file and runs it on:
// its logs must be `expected`. A save or an open that fails is reported as such.
void SavedAndReopenedRunsAs(CheckSession& session, const std::string& folder, const char* name, int months,
                            const RunLogSet& expected, InvariantFailures& out)
{
    const std::string saved = folder + name;
    g_ProjectPath = saved;
    if (SaveData(1) != 1) {
        out.push_back({"", "project " + saved + " not saved", PathInvariant::kSaveReopen, 1.0, 0.0});
        return;
    }
    if (!Opened(session, saved, PathInvariant::kSaveReopen, out))
        return;
    Months(session, months);
    CompareLogs(expected, ClosedLogs(), PathInvariant::kSaveReopen, out);
}

// A step as the toolbar takes it: the DATE record of the time it reached follows the changes the
// step took in and comes before what the step recorded itself (a drilled well).
void ToolbarStep(CheckSession& session)
{
    const float before = g_CurrentTime;
    session.Step(g_StepUnitDays);
    g_StepLength = 0.0f;
    if (g_CurrentTime == before)
        return;
    UpdateCurrentDate(g_CurrentTime);
    char record[80];
    std::snprintf(record, sizeof record, "DATE %-10s @ %9.4f days", g_CurrentDateText,
                  static_cast<double>(g_CurrentTime));
    InsertHistoryRecord(FirstHistoryRecordOfRun(), record);
}

// The model's blocks as bytes (the node records by content, not address).
std::string BlockBytes()
{
    std::string bytes(reinterpret_cast<const char*>(g_WellBlock), sizeof(WellBlock));
    bytes.append(reinterpret_cast<const char*>(g_ReservoirBlock), sizeof(ReservoirBlock));
    for (int level = 1; level <= g_LevelCount && level < kLevelSlots; ++level) {
        const NodeBlock* b = g_NodeBlocks[level];
        if (b == nullptr)
            continue;
        for (int n = 0; n < std::min(g_NodeCounts[level], kMaxNodesPerLevel); ++n) {
            bytes.append(reinterpret_cast<const char*>(&b->inletRate[n]), sizeof(float));
            bytes.append(reinterpret_cast<const char*>(&b->outletRate[n]), sizeof(float));
            bytes.append(reinterpret_cast<const char*>(&b->inletPressure[n]), sizeof(float));
            bytes.append(reinterpret_cast<const char*>(&b->cumGas[n]), sizeof(float));
            if (b->record[n] != nullptr)
                bytes.append(reinterpret_cast<const char*>(b->record[n]), sizeof(NodeTypeData));
        }
    }
    return bytes;
}

}  // namespace

InvariantFailures CheckOpenReloadSave(CheckSession& session, const std::string& path, const std::string& folder,
                                      int months)
{
    InvariantFailures out;
    if (!Opened(session, path, PathInvariant::kOpenReload, out))
        return out;
    Months(session, months);
    const RunLogSet opened = ClosedLogs();

    if (!Opened(session, path, PathInvariant::kOpenReload, out))
        return out;
    // Re-Load: the Open command on the project's own file, after a run.
    Months(session, months);
    if (!Opened(session, path, PathInvariant::kOpenReload, out))
        return out;
    Months(session, months);
    CompareLogs(opened, ClosedLogs(), PathInvariant::kOpenReload, out);

    if (!Opened(session, path, PathInvariant::kSaveReopen, out))
        return out;
    SavedAndReopenedRunsAs(session, folder, "saved.pro", months, opened, out);
    return out;
}

InvariantFailures CheckResolveThenSave(CheckSession& session, const std::string& path, const std::string& folder,
                                       int months)
{
    InvariantFailures out;
    if (!Opened(session, path, PathInvariant::kSaveReopen, out))
        return out;
    Months(session, months);
    const RunLogSet opened = ClosedLogs();

    // A data form's OK without an edit re-solves at the same time: the run that goes on from it is
    // the run of the project as its file holds it, and so is the run of that project saved after
    // the re-solve and opened again.
    if (!Opened(session, path, PathInvariant::kSaveReopen, out))
        return out;
    session.Step(0.0f);
    Months(session, months);
    CompareLogs(opened, ClosedLogs(), PathInvariant::kSaveReopen, out);
    if (!Opened(session, path, PathInvariant::kSaveReopen, out))
        return out;
    session.Step(0.0f);
    SavedAndReopenedRunsAs(session, folder, "resolved.pro", months, opened, out);
    return out;
}

InvariantFailures CheckRestartContinues(CheckSession& session, const std::string& path, const std::string& folder,
                                        int months)
{
    InvariantFailures out;
    if (!Opened(session, path, PathInvariant::kRestart, out))
        return out;
    Months(session, months);
    const std::string restart = folder + "restart.pro";
    if (!WriteRestartProjectFile(restart)) {
        out.push_back({DateNow(), "restart file " + restart + " not written", PathInvariant::kRestart, 1.0, 0.0});
        return out;
    }
    // Tables stop extrapolating for the rest of a run once a node's pressure came out negative,
    // and a restart file opened begins a run that extrapolates again: the two read the tables
    // differently from the restart on, and the run continued is not what the file can give.
    if (ExtrapolationStoppedInRun())
        return out;
    Months(session, months);
    const Reached continued = ReachedNow();
    if (!Opened(session, restart, PathInvariant::kRestart, out))
        return out;
    Months(session, months);
    CompareReached(continued, ReachedNow(), g_PressureSolveTolerance, PathInvariant::kRestart, out);
    return out;
}

InvariantFailures CheckHistoryReplay(CheckSession& session, const std::string& path, const std::string& folder,
                                     int months)
{
    return CheckEditedHistoryReplay(session, path, folder, months, -1, {});
}

InvariantFailures CheckEditedHistoryReplay(CheckSession& session, const std::string& path, const std::string& folder,
                                           int months, int editMonth, const BetweenStepsEdit& edit,
                                           std::vector<std::string>* unrecorded, bool resolveAfterEdit)
{
    InvariantFailures out;
    if (!Opened(session, path, PathInvariant::kHistoryReplay, out))
        return out;
    for (int month = 0; month < months; ++month) {
        if (month == editMonth && edit) {
            edit();
            // The solve at the same time that the windows run when an edit ends.
            if (resolveAfterEdit) {
                session.Step(0.0f);
                g_StepLength = 0.0f;
            }
        }
        ToolbarStep(session);
    }
    const RunLogSet live = ReadLogs();
    const std::vector<std::string> notRecorded = UnreproducedChanges(g_HistoryCount);
    if (unrecorded)
        *unrecorded = notRecorded;
    g_HistoryPath = folder + "run.hst";
    if (WriteHistoryFile() != 0) {
        out.push_back(
            {DateNow(), "history " + g_HistoryPath + " not written", PathInvariant::kHistoryReplay, 1.0, 0.0});
        return out;
    }
    NewProjectData();
    ResetRunState();
    ClearStepBack();
    if (readhist(0.0f) != 0) {
        out.push_back({"", "history " + g_HistoryPath + " not read", PathInvariant::kHistoryReplay, 1.0, 0.0});
        return out;
    }
    HistoryPlayer::instance().continueToEnd();
    HistoryPlayer::instance().done();
    // A run without an edit has nothing the history could not reproduce; a history that says which
    // edits it does not reproduce may part from the run there.
    if (!edit)
        for (const std::string& change : notRecorded)
            out.push_back(
                {"", "history says it does not reproduce " + change, PathInvariant::kHistoryReplay, 0.0, 1.0});
    if (notRecorded.empty() || !edit)
        CompareLogs(live, ReadLogs(), PathInvariant::kHistoryReplay, out);
    return out;
}

InvariantFailures CheckMonthGrouping(CheckSession& session, const std::string& path, int months)
{
    InvariantFailures out;
    auto logsAfter = [&](const std::vector<int>& steps) {
        if (!Opened(session, path, PathInvariant::kMonthGrouping, out))
            return RunLogSet{};
        for (int n : steps)
            session.Step(static_cast<float>(n) * g_StepUnitDays);
        return ClosedLogs();
    };
    const RunLogSet monthly = logsAfter(std::vector<int>(static_cast<std::size_t>(months), 1));
    if (monthly.empty())
        return out;
    CompareLogs(monthly, logsAfter({months}), PathInvariant::kMonthGrouping, out);
    CompareLogs(monthly, logsAfter({months / 2, months - months / 2}), PathInvariant::kMonthGrouping, out);
    return out;
}

InvariantFailures CheckStepBack(CheckSession& session, const std::string& path, int months)
{
    InvariantFailures out;
    if (!Opened(session, path, PathInvariant::kStepBack, out))
        return out;
    for (int month = 0; month < months; ++month) {
        session.Step(g_StepUnitDays);
        const std::string blocks = BlockBytes();
        const RunLogSet logs = ReadLogs();
        session.Step(-g_StepUnitDays);
        session.Step(g_StepUnitDays);
        if (BlockBytes() != blocks)
            out.push_back({DateNow(), "the model's blocks", PathInvariant::kStepBack, 0.0, 1.0});
        CompareLogs(logs, ReadLogs(), PathInvariant::kStepBack, out);
    }
    return out;
}

InvariantFailures CheckZeroStep(CheckSession& session, const std::string& path, int months)
{
    InvariantFailures out;
    if (!Opened(session, path, PathInvariant::kZeroStep, out))
        return out;
    for (int month = 0; month < months; ++month) {
        session.Step(g_StepUnitDays);
        const Reached stepped = ReachedNow();
        session.Step(0.0f);
        CompareReached(stepped, ReachedNow(), g_PressureSolveTolerance, PathInvariant::kZeroStep, out);
    }
    return out;
}

InvariantFailures CheckToleranceAgreement(CheckSession& session, const std::string& path, int months)
{
    InvariantFailures out;
    auto run = [&](float tolerance) {
        std::vector<Reached> reached;
        if (!Opened(session, path, PathInvariant::kTolerance, out))
            return reached;
        g_PressureSolveTolerance = tolerance;
        for (int month = 0; month < months; ++month) {
            session.Step(g_StepUnitDays);
            reached.push_back(ReachedNow());
        }
        return reached;
    };
    const float kept = g_PressureSolveTolerance;
    const std::vector<Reached> loose = run(kLooseTolerance);
    const std::vector<Reached> tight = run(kTightTolerance);
    g_PressureSolveTolerance = kept;
    for (std::size_t m = 0; m < std::min(loose.size(), tight.size()); ++m) {
        // A step one tolerance refused and the other booked leaves the two runs a step apart:
        // that is the disagreement, not the pressures of two different dates.
        if (loose[m].date != tight[m].date) {
            out.push_back({tight[m].date, "the date reached (" + loose[m].date + " at tolerance 1.0)",
                           PathInvariant::kTolerance, 0.0, 1.0});
            break;
        }
        for (const auto& [name, value] : loose[m].pressures) {
            const auto it = tight[m].pressures.find(name);
            if (it != tight[m].pressures.end() && !(std::fabs(it->second - value) <= kToleranceAgreementPsi))
                out.push_back({loose[m].date, name + " pressure", PathInvariant::kTolerance, it->second, value});
        }
    }
    return out;
}
