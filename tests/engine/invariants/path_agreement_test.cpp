// The paths to one state agree on the examples, on fixtures with jumpers, tubing wells and drilling,
// and on generated projects: Open, Re-Load and save and reopen; a run continued and its restart
// file; a run and its replayed history; months grouped any way; a step and the same step undone
// and taken again; a zero step; a loose and a tight solve tolerance. Where a path parts because of
// a known fault (known_faults.h) it is forgiven; any other parting fails with its place and numbers.
#include "engine/forecast/jumper_control.h"
#include "engine/invariants/check_session.h"
#include "engine/invariants/path_agreement.h"
#include "model/commands/restart_file.h"
#include "model/files/project_writer.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "tests/engine/invariants/known_faults.h"
#include "tests/platform/temp_folder.h"
#include "tools/project_generator/project_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

struct PathCheck {
    const char* name;
    std::function<InvariantFailures(CheckSession&, const std::string& path, const std::string& folder)> run;
};

const PathCheck kPathChecks[] = {
    {"OpenReloadSave",
     [](CheckSession& s, const std::string& p, const std::string& f) { return CheckOpenReloadSave(s, p, f, 12); }},
    {"Restart",
     [](CheckSession& s, const std::string& p, const std::string& f) { return CheckRestartContinues(s, p, f, 12); }},
    {"HistoryReplay",
     [](CheckSession& s, const std::string& p, const std::string& f) { return CheckHistoryReplay(s, p, f, 12); }},
    {"MonthGrouping",
     [](CheckSession& s, const std::string& p, const std::string&) { return CheckMonthGrouping(s, p, 24); }},
    {"StepBack", [](CheckSession& s, const std::string& p, const std::string&) { return CheckStepBack(s, p, 12); }},
    {"ZeroStep", [](CheckSession& s, const std::string& p, const std::string&) { return CheckZeroStep(s, p, 12); }},
    {"Tolerance",
     [](CheckSession& s, const std::string& p, const std::string&) { return CheckToleranceAgreement(s, p, 12); }},
};

const PathCheck kResolveThenSave = {"ResolveThenSave", [](CheckSession& s, const std::string& p, const std::string& f) {
                                        return CheckResolveThenSave(s, p, f, 12);
                                    }};

// A project by its path under tests/data, or a generated seed ("seed N").
const char* const kProjects[] = {"../../examples/minimal.pro",
                                 "../../examples/brackwater_field.pro",
                                 "projects/jumper_with_own_wells.pro",
                                 "projects/contract_drilling.pro",
                                 "projects/splits_and_removals.pro",
                                 "seed 3",
                                 "seed 7"};

// The folder a check session keeps its run logs in, made under `folder`.
std::string LogsFolder(const TempFolder& folder)
{
    const std::string logs = folder.path() + "logs/";
    std::filesystem::create_directories(logs);
    return logs;
}

// Generated project `seed` of `size` written into `folder`: its path, or empty where it could not be written.
std::string WriteGeneratedProject(const TempFolder& folder, std::uint64_t seed, ProjectGenerator::Size size)
{
    const std::string path = folder.path() + "generated.pro";
    return ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(seed, size), path) ? path : std::string();
}

class PathAgreementTest : public ::testing::TestWithParam<std::tuple<PathCheck, const char*>> {};

TEST_P(PathAgreementTest, PathsToOneStateAgree)
{
    const auto& [check, project] = GetParam();
    TempFolder folder;
    std::string path = std::string(KORVANE_TEST_DATA) + "/" + project;
    const std::string name = project;
    if (name.rfind("seed ", 0) == 0) {
        path = folder.path() + "generated.pro";
        ASSERT_TRUE(ProjectGenerator::WriteProject(
            ProjectGenerator::MakeProject(std::stoull(name.substr(5)), ProjectGenerator::Size::Small), path));
    }
    CheckSession session(LogsFolder(folder));
    std::map<std::string, int> forgiven;
    for (const InvariantFailure& failure : check.run(session, path, folder.path())) {
        if (KnownFaultOf(failure.invariant) != nullptr) {
            forgiven[failure.invariant] += 1;
            if (std::getenv("SHOW_FORGIVEN"))
                std::printf("  forgiven: %s\n", failure.Text().c_str());
        } else
            ADD_FAILURE() << project << ": " << failure.Text();
    }
    for (const auto& [invariant, count] : forgiven)
        std::printf("%s: %d partings of \"%s\" forgiven as a known fault\n", project, count, invariant.c_str());
}

INSTANTIATE_TEST_SUITE_P(Paths, PathAgreementTest,
                         ::testing::Combine(::testing::ValuesIn(kPathChecks), ::testing::ValuesIn(kProjects)),
                         [](const auto& info) {
                             std::string project = std::get<1>(info.param);
                             project = project.substr(project.rfind('/') + 1);
                             project = project.substr(0, project.find('.'));
                             std::replace(project.begin(), project.end(), ' ', '_');
                             return std::string(std::get<0>(info.param).name) + "_" + project;
                         });

// Projects whose jumpers and line loop settle in a search each solve: a re-solve at the same time
// (a data form's OK) and a save and reopen after it leave the run of the project as read.
const char* const kSearchedProjects[] = {"seed 606", "projects/line_loop_network.pro", "projects/deletion_network.pro"};

INSTANTIATE_TEST_SUITE_P(Searched, PathAgreementTest,
                         ::testing::Combine(::testing::Values(kPathChecks[0], kResolveThenSave),
                                            ::testing::ValuesIn(kSearchedProjects)),
                         [](const auto& info) {
                             std::string project = std::get<1>(info.param);
                             project = project.substr(project.rfind('/') + 1);
                             project = project.substr(0, project.find('.'));
                             std::replace(project.begin(), project.end(), ' ', '_');
                             return std::string(std::get<0>(info.param).name) + "_" + project;
                         });

}  // namespace

namespace {

// A commingled well can put gas into a reservoir, which has then produced less than nothing since
// discovery (generated seed 106's R002, a coal bed: -126 MMscf after four months). The restart file
// left such a reservoir at its discovery state, and the restarted run parted from the continued one
// at once (R002's pressure 3,053 against 3,065 psia a month on); it now carries the negative gas to
// date, which the reader takes. The rows of a compressor's recycle table (and a split's table) stood
// where the old start date put them: L01N001 recycled the volume of months before, and its pressure
// parted (243.1 against 238.3 psia six months on); they now move back by the time run.
TEST(RestartOfAReservoirTakingGasIn, ContinuesTheRun)
{
    TempFolder folder;
    const std::string path = WriteGeneratedProject(folder, 106, ProjectGenerator::Size::Small);
    ASSERT_FALSE(path.empty());
    CheckSession session(LogsFolder(folder));
    for (const InvariantFailure& failure : CheckRestartContinues(session, path, folder.path(), 6))
        ADD_FAILURE() << failure.Text();
    std::ifstream in(folder.path() + "restart.pro", std::ios::binary);
    const std::string restart{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bool negative = false;
    for (std::size_t at = restart.find("CUMGASTODATE"); at != std::string::npos;
         at = restart.find("CUMGASTODATE", at + 1))
        negative = negative || restart[restart.find_first_not_of(" \t", at + 12)] == '-';
    EXPECT_TRUE(negative) << "R002's gas to date below 0";
}

// The rows of a table keyword under the node `node` of a project text, each "time value".
std::vector<std::string> NodeTableRows(const std::string& text, const std::string& node, const std::string& keyword)
{
    std::vector<std::string> rows;
    std::size_t at = text.find("GRPNAME");
    while (at != std::string::npos
           && text.compare(text.find_first_not_of(" \t", at + 7), node.size() + 2, node + "\r\n") != 0)
        at = text.find("GRPNAME", at + 1);
    at = at == std::string::npos ? at : text.find(keyword + "\r\n", at);
    if (at == std::string::npos)
        return rows;
    at = text.find("\r\n", text.find("\r\n", at) + 2) + 2;  // past the keyword and its heading
    for (std::size_t end = text.find("\r\n", at); end != std::string::npos && end > at;
         at = end + 2, end = text.find("\r\n", at)) {
        double time = 0.0, value = 0.0;
        if (std::sscanf(text.substr(at, end - at).c_str(), "%lf %lf", &time, &value) != 2)
            break;
        char row[64];
        std::snprintf(row, sizeof row, "%.3f %.3f", time, value);
        rows.emplace_back(row);
    }
    return rows;
}

// A split's table (by years) and a compressor's recycle table (by months) are read at the time
// since the start date: a restart file moves their rows back by the time run. The rows passed
// would stand at negative times, which the tables' time fields refuse (the restarted run then
// lost them and diverted or recycled other gas than the run went on to); they give way to one row
// at 0 holding the value reached, on the straight line between the rows around it.
TEST(RestartOfANodeTimeTable, StartsAtTheRestartDateWithTheValueReached)
{
    struct Case {
        const char* project;
        int months;
        const char* node;
        const char* keyword;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // 0 -> 4, 3 years -> 6, read as steps (the project holds rate streams flat): 730 days on,
        // the row reached, 4, and the next row 3 - 730/365.25 years on.
        {"projects/splits_and_removals.pro", 24, "S6", "SPLITTAB", {"0.000 4.000", "1.001 6.000"}},
        // Rows not yet reached stay where they are.
        {"projects/splits_and_removals.pro", 0, "S6", "SPLITTAB", {"0.000 4.000", "3.000 6.000"}},
        // Rows every 2 steps from 1.0, 0.1 apart, read on a straight line: 150 days on (4.931 steps of
        // 30.42 days), 1.2 + 0.1 x 0.931 / 2, and the rows after it 4.931 steps earlier.
        {"projects/tubing_wells.pro", 5, "L02N003", "RECYCLETAB", {"0.000 1.247", "1.069 1.300", "3.069 1.400"}},
        {"projects/tubing_wells.pro", 9, "L02N003", "RECYCLETAB", {"0.000 1.447", "1.059 1.500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + ", " + std::to_string(c.months) + " months");
        TempFolder folder;
        CheckSession session(LogsFolder(folder));
        ASSERT_TRUE(session.Open(std::string(KORVANE_TEST_DATA) + "/" + c.project));
        for (int month = 0; month < c.months; ++month)
            session.Step(g_StepUnitDays);
        const std::string restart = folder.path() + "restart.pro";
        ASSERT_TRUE(WriteRestartProjectFile(restart));
        std::ifstream in(restart, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> rows = NodeTableRows(text, c.node, c.keyword);
        rows.resize(std::min(rows.size(), c.rows.size()));
        EXPECT_EQ(rows, c.rows);
        session.Ui().clearRecord();
        ASSERT_TRUE(session.Open(restart));
        for (const ShownBox& box : session.Ui().boxes())
            ADD_FAILURE() << "a box on opening the restart file: " << box.text;
    }
    // The restarted run diverts what the run goes on to divert.
    TempFolder folder;
    CheckSession session(LogsFolder(folder));
    for (const InvariantFailure& failure : CheckRestartContinues(
             session, std::string(KORVANE_TEST_DATA) + "/projects/splits_and_removals.pro", folder.path(), 24))
        ADD_FAILURE() << failure.Text();
}

// A compressor's recycle read past its last row goes on along the line of its last two rows, and
// so it must from a restart file written past that row. Generated seed 193's L01N001 recycles
// 0.118 at step 3 and 3.537 at step 6, 1.140 more a step; a year on the restart file held 3.537
// from then on, and the compressor's inlet stood at 314.6 psia where the run had 372.8, 381.4 and
// on. It now holds the line: the value reached at 0 and 1.140 more a step later.
TEST(RestartOfARecyclePastItsTable, GoesOnAlongItsLastRows)
{
    TempFolder folder;
    const std::string path = WriteGeneratedProject(folder, 193, ProjectGenerator::Size::Small);
    ASSERT_FALSE(path.empty());
    CheckSession session(LogsFolder(folder));
    for (const InvariantFailure& failure : CheckRestartContinues(session, path, folder.path(), 12))
        ADD_FAILURE() << failure.Text();
    std::ifstream in(folder.path() + "restart.pro", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<std::string> rows = NodeTableRows(text, "L01N001", "RECYCLETAB");
    ASSERT_EQ(rows.size(), 2u);
    double t0 = 0.0, v0 = 0.0, t1 = 0.0, v1 = 0.0;
    ASSERT_EQ(std::sscanf(rows[0].c_str(), "%lf %lf", &t0, &v0), 2);
    ASSERT_EQ(std::sscanf(rows[1].c_str(), "%lf %lf", &t1, &v1), 2);
    EXPECT_EQ(t0, 0.0);
    EXPECT_GT(v0, 3.537 + 1.1397 * 5.5);  // a year on: past step 11.5
    EXPECT_NEAR((v1 - v0) / (t1 - t0), (3.537 - 0.118) / 3.0, 1e-3);
}

// A recycle read past its last row on a falling line recycles no gas once the line falls below 0,
// and a restart file written past that point holds the line as read: no row below 0, which the
// reader refuses as a rate (the restarted run then lost the table and recycled nothing where the
// run had recycled 0.082 MMscf/d less than nothing). Small seed 308's L02N003 (0.094 at 0, 0.050
// at 3 steps) stood at 433.0 psia from the restart on where the run fell from 419 to 388.9; medium
// seed 74's L02N002 (2.939 and 1.062) parted at L02N002, 174.5 against 157.4 psia.
TEST(RestartOfARecycleFallingBelowNone, ContinuesTheRun)
{
    struct Case {
        std::uint64_t seed;
        ProjectGenerator::Size size;
        const char* node;
    };
    const Case cases[] = {{308, ProjectGenerator::Size::Small, "L02N003"},
                          {74, ProjectGenerator::Size::Medium, "L02N002"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        TempFolder folder;
        const std::string path = WriteGeneratedProject(folder, c.seed, c.size);
        ASSERT_FALSE(path.empty());
        CheckSession session(LogsFolder(folder));
        for (const InvariantFailure& failure : CheckRestartContinues(session, path, folder.path(), 12))
            ADD_FAILURE() << failure.Text();
        std::ifstream in(folder.path() + "restart.pro", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::vector<std::string> rows = NodeTableRows(text, c.node, "RECYCLETAB");
        ASSERT_GE(rows.size(), 2u);
        for (const std::string& row : rows) {
            double time = 0.0, volume = 0.0;
            ASSERT_EQ(std::sscanf(row.c_str(), "%lf %lf", &time, &volume), 2);
            EXPECT_GE(volume, 0.0) << row;
        }
    }
}

// A solve starts from what the network's members hold (a jumper's shares, a split's second
// outlet), and with jumpers the network can balance more than one way, so where a solve starts
// decides where it lands. A step undone put the blocks back but left the members as the later
// step had left them: on its first step medium seed 50's L04N001 came out at 325.4 psia where the
// step had reached 216.5 (its gas 454.74 against 117.56), and small seed 254's L02N001 parted in
// the last digit at its twelfth (5606.99 against 5607.00). The members' values now go back with the blocks.
TEST(StepBackThenForward, LandsWhereTheStepLanded)
{
    struct Case {
        std::uint64_t seed;
        ProjectGenerator::Size size;
        int months;
    };
    const Case cases[] = {{50, ProjectGenerator::Size::Medium, 1}, {254, ProjectGenerator::Size::Small, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        TempFolder folder;
        const std::string path = WriteGeneratedProject(folder, c.seed, c.size);
        ASSERT_FALSE(path.empty());
        CheckSession session(LogsFolder(folder));
        for (const InvariantFailure& failure : CheckStepBack(session, path, c.months))
            ADD_FAILURE() << failure.Text();
    }
}

// A jumper whose gas comes back round to its source (medium seed 50's L04N002 sends from L05N001
// into L04N001, which flows to L05N001) needs its source's shares solved round the loop before a
// pass converges. Solved only in the step's settling passes, they closed on the loop's stream a
// share a pass, no pass of the step converged, and the search never moved past its first rate: the
// step booked 56.8 MMscf/d on the jumper and L04N001 at 216.5 psia, and a zero step after it,
// whose first move settled, 394.0 and 325.4. Every pass whose jumpers hold their rate now solves
// the loop's shares, and the step, the zero step and both tolerances land on the one balance.
TEST(JumperRoundALoop, ZeroStepAndToleranceLandWhereTheStepLanded)
{
    TempFolder folder;
    const std::string path = WriteGeneratedProject(folder, 50, ProjectGenerator::Size::Medium);
    ASSERT_FALSE(path.empty());
    CheckSession session(LogsFolder(folder));
    for (const InvariantFailure& failure : CheckZeroStep(session, path, 3))
        ADD_FAILURE() << failure.Text();
    for (const InvariantFailure& failure : CheckToleranceAgreement(session, path, 3))
        ADD_FAILURE() << failure.Text();
}

// Medium seed 5182's jumper L02N004 sends from L03N003 into L02N003, a CO2 removal whose removed
// CO2 goes on to L03N003: of each MMscf/d the jumper takes, what comes back to its source grows
// from 0.73 towards all of it as the loop's gas turns to CO2, and the source always has more than
// the jumper sends. Stopped at its source's gas of the refresh before, each move of the search
// climbed by what the source had over the rate (50.4, 58.0, 63.5, 68.2 ... MMscf/d), the restarts
// ran past their passes at 117.1 MMscf/d and no step ran. Read along the line of the
// source's gas in the rate, the search reaches the jumper's maximum in a few moves, where the step
// settles with L03N003 still holding more than the jumper takes.
TEST(JumperWhoseSourceGrowsWithItsRate, SettlesAtItsMaximumAndThePathsAgree)
{
    constexpr int kJumperLevel = 2;
    constexpr int kJumperNode = 3;              // L02N004
    constexpr float kJumperMaximum = 308.977f;  // MMscf/d, its RTEMAXGRP
    constexpr float kRateTolerance = 0.01f;     // MMscf/d, the search's smallest step
    TempFolder folder;
    const std::string path = WriteGeneratedProject(folder, 5182, ProjectGenerator::Size::Medium);
    ASSERT_FALSE(path.empty());
    CheckSession session(LogsFolder(folder));
    for (const InvariantFailure& failure : session.ForecastAndCheck(path, 1))
        ADD_FAILURE() << failure.Text();
    EXPECT_GT(g_CurrentTime, 0.0f) << "no step ran";
    const JumperData* jumper = JumperRecord(kJumperLevel, kJumperNode);
    ASSERT_NE(jumper, nullptr);
    EXPECT_NEAR(jumper->transferRate, kJumperMaximum, kRateTolerance);
    for (const InvariantFailure& failure : CheckZeroStep(session, path, 3))
        ADD_FAILURE() << failure.Text();
    for (const InvariantFailure& failure : CheckToleranceAgreement(session, path, 3))
        ADD_FAILURE() << failure.Text();
}

// A jumper that takes all its source's gas leaves the source's own line at no flow, and a pass
// whose wells declined since the jumper's rate was set leaves that line a hair below it. Small
// seed 55's L01N001 sends its 40.29 MMscf/d by its jumper into an LNG plant; its three-phase line
// to the delivery, traversed at those negative rates, answered 99999 or 814.7 to 824.2 psia where
// no flow gives 832.5, and the tolerance decided the landing: at 1.0 the failure value shut wells
// in, the jumper was trimmed to 27.19 and the step booked L01N001 at 807.9 psia, at 0.01 it booked
// 824.2 (every month 16 psi apart), and a zero step in the seventh month moved 832.5 to 808.3. The
// line now answers its no-flow pressure below no flow, and every path lands on the one balance.
TEST(JumperTakingAllItsSource, ZeroStepAndToleranceLandWhereTheStepLanded)
{
    constexpr int kMonthsToTheZeroStepFault = 7;
    TempFolder folder;
    const std::string path = WriteGeneratedProject(folder, 55, ProjectGenerator::Size::Small);
    ASSERT_FALSE(path.empty());
    CheckSession session(LogsFolder(folder));
    for (const InvariantFailure& failure : CheckToleranceAgreement(session, path, 2))
        ADD_FAILURE() << failure.Text();
    for (const InvariantFailure& failure : CheckZeroStep(session, path, kMonthsToTheZeroStepFault))
        ADD_FAILURE() << failure.Text();
}

// The jumper L01N001 takes the gas of the pipeline node L01N002, whose 19 in line rises 193 ft
// (Orkiszewski) to a node held at 747.9 psia. In the second month its search's second move, to 9.0
// of the 17.7 MMscf/d the node has, left 8.7 on the line, where the gas fraction crosses Griffith's
// bubble-flow limit part way up: the line's traverse answered inlets 2.5 psi apart either side of a
// jump, and the node's search swung across it at a tolerance of 0.01. A jumper moves only on
// settled pressures: the step ran out of passes with the jumper half way and the node at 812.8
// psia, where at a tolerance of 1.0 a swing passed as settled, the search went on and the jumper
// took all the gas (830.2 psia; medium seed 262's L01N009 the same, 808.1 against 830.2). Both
// tolerances now land on one balance.
TEST(JumperThroughTheBubbleFlowLimit, ToleranceAndZeroStepLandWhereTheStepLanded)
{
    constexpr int kMonths = 2;
    TempFolder folder;
    const std::string path = std::string(KORVANE_TEST_DATA) + "/projects/jumper_through_bubble_flow_limit.pro";
    CheckSession session(LogsFolder(folder));
    for (const InvariantFailure& failure : CheckToleranceAgreement(session, path, kMonths))
        ADD_FAILURE() << failure.Text();
    for (const InvariantFailure& failure : CheckZeroStep(session, path, kMonths))
        ADD_FAILURE() << failure.Text();
}

// Medium seed 5's jumpers L02N001 and L02N005 send into L02N006, whose wells (W007, W009, W023 at
// L01N009) the compressor below cuts: held only by that room, the jumpers stay wherever their
// search stops, and with any split of it the network balances. The search took its first step
// from the gas its source had in the solve before, at another time or with other jumper rates:
// the month to 06/30/2026 booked W023 at 4.824 MMscf/d where a zero step after it found 4.941, the
// next month 4.940 and its zero step 5.065, each solve a step on from the one before, and the
// restart file, solved afresh, parted from the run (R008 3283.27 against 3286.69 MMscf). The search
// now begins once the network has settled on the solve's own flows.
TEST(JumpersHeldByTheRoomBelowTheirDestination, ZeroStepAndRestartLandWhereTheStepLanded)
{
    TempFolder folder;
    const std::string path = WriteGeneratedProject(folder, 5, ProjectGenerator::Size::Medium);
    ASSERT_FALSE(path.empty());
    CheckSession session(LogsFolder(folder));
    for (const InvariantFailure& failure : CheckZeroStep(session, path, 2))
        ADD_FAILURE() << failure.Text();
    for (const InvariantFailure& failure : CheckRestartContinues(session, path, folder.path(), 2))
        ADD_FAILURE() << failure.Text();
}

// A replay solves where the run solved, and nowhere else. A solve at the same time started from a
// solved state does not land on it to the last bit (small seed 219's W010 went from 13.080214 to
// 13.080222 MMscf/d on a third solve at time 0), and the replay took one solve more than the run:
// the header's "Recorded" stamp ran as a re-solve after the read's opening solves. The month's gas
// booked from that rate parted in the cumulative logs (R001 646.7169 against 646.7170 MMscf after
// the first month, L01N001 1294.6171 against 1294.6173); small seed 302's W008 and medium seed 46's
// wells 17 and 30 the same way.
// The wells the development drilled as the project opened, and the contract maximum it raised, the
// opening solved from the state read: replayed as records after the replay's opening, each re-solved
// a state the run never solved (small seed 271's W003 at 291.7 psig at time 0 where the run had
// 291.4, medium seed 81 likewise). A drilling within a step re-solved the step's end from the
// jumpers the step's solve left, where a re-solve of its own starts from reset ones: small seed
// 30076's L03N001 kept sending 30.73 MMscf/d across its jumper after the drilling where the
// replayed re-solve sent 40.15, and L04N001 logged 84.04 against 74.61 MMscf/d on 07/31/2025.
TEST(HistoryReplayOfAGeneratedProject, BooksWhatTheRunBooked)
{
    struct Case {
        std::uint64_t seed;
        ProjectGenerator::Size size;
    };
    const Case cases[] = {{219, ProjectGenerator::Size::Small}, {302, ProjectGenerator::Size::Small},
                          {46, ProjectGenerator::Size::Medium}, {271, ProjectGenerator::Size::Small},
                          {81, ProjectGenerator::Size::Medium}, {30076, ProjectGenerator::Size::Small}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        TempFolder folder;
        const std::string path = WriteGeneratedProject(folder, c.seed, c.size);
        ASSERT_FALSE(path.empty());
        CheckSession session(LogsFolder(folder));
        for (const InvariantFailure& failure : CheckHistoryReplay(session, path, folder.path(), 12))
            ADD_FAILURE() << failure.Text();
    }
}

// The RTEMAXGRP line of node `node` in a project text.
std::string NodeMaximumLine(const std::string& text, const std::string& node)
{
    std::size_t at = text.find("GRPNAME");
    while (at != std::string::npos
           && text.compare(text.find_first_not_of(" \t", at + 7), node.size() + 2, node + "\r\n") != 0)
        at = text.find("GRPNAME", at + 1);
    at = at == std::string::npos ? at : text.find("RTEMAXGRP", at);
    return at == std::string::npos ? std::string() : text.substr(at, text.find("\r\n", at) - at);
}

// A contract node whose maximum lies below the demand runs with the demand as its maximum, from
// the opening on, and the run records the raise so that a replay, which leaves development to the
// records, reaches it too. Replayed, that record cleared what the opening had kept of the user's
// own maximum, and a save after the replay wrote the raised one: the file must keep the user's.
TEST(ContractMaximumAfterAReplay, IsSavedAsTheUsersOwn)
{
    TempFolder folder;
    std::ifstream in(std::string(KORVANE_TEST_DATA) + "/projects/contract_drilling.pro", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string own = "GRPNAME N2\nRTEMAXGRP 100\n";
    ASSERT_NE(text.find(own), std::string::npos);
    text.replace(text.find(own), own.size(), "GRPNAME N2\nRTEMAXGRP 2.5\n");
    const std::string path = folder.path() + "contract.pro";
    std::ofstream(path, std::ios::binary) << text;
    CheckSession session(LogsFolder(folder));
    ASSERT_TRUE(session.Open(path));
    const std::string live = NodeMaximumLine(ComposeProjectText(), "N2");
    ASSERT_NE(live.find("2.5"), std::string::npos) << live;
    for (const InvariantFailure& failure : CheckHistoryReplay(session, path, folder.path(), 6))
        ADD_FAILURE() << failure.Text();
    EXPECT_EQ(NodeMaximumLine(ComposeProjectText(), "N2"), live);
}

// A cut-back that holds a well below its minimum rate raises the well's priority for the rest of
// the run. The opening solves of this project (small seed 1019 as generated before its
// percentage limit gave way to a rate limit with room for a removal's gas) raise W007's from 0 to
// 4: a save writes the project's own priority, 0, so that the saved project opens and runs as the
// project does (saved as 4, it was raised further on the next open), and a restart file goes on
// with the raised one, as the run does.
TEST(SavedPriorities, ASaveWritesTheWellsOwnPrioritiesAndARestartTheRunsOnes)
{
    TempFolder folder;
    const std::string path = std::string(KORVANE_TEST_DATA) + "/projects/raised_priority/raised_priority.pro";
    CheckSession session(LogsFolder(folder));
    ASSERT_TRUE(session.Open(path));
    int well = 0;
    while (well < g_WellCount && std::string(g_WellBlock->name[well]) != "W007")
        ++well;
    ASSERT_LT(well, g_WellCount);
    EXPECT_EQ(g_WellBlock->priorityWell[well] - g_WellBlock->priorityRaised[well], 0);  // the file gives none
    EXPECT_GT(g_WellBlock->priorityRaised[well], 0);                                    // the opening solves raised it
    const std::string saved = ComposeProjectText();
    const std::size_t at = saved.find("PRIORITYWELL", saved.find("WELLNAME\t     W007"));
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(std::stoi(saved.substr(saved.find_first_of("0123456789", at))), 0);

    for (const InvariantFailure& failure : CheckOpenReloadSave(session, path, folder.path(), 12))
        ADD_FAILURE() << failure.Text();
    for (const InvariantFailure& failure : CheckRestartContinues(session, path, folder.path(), 12))
        ADD_FAILURE() << failure.Text();
}

}  // namespace
