// The paths to one state agree on the examples, on fixtures with jumpers, tubing wells and drilling,
// and on generated projects: Open, Re-Load and save and reopen; a run continued and its restart
// file; a run and its replayed history; months grouped any way; a step and the same step undone
// and taken again; a zero step; a loose and a tight solve tolerance. Where a path parts because of
// a known fault (known_faults.h) it is forgiven; any other parting fails with its place and numbers.
#include "engine/invariants/check_session.h"
#include "engine/invariants/path_agreement.h"
#include "model/files/project_writer.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "tests/engine/invariants/known_faults.h"
#include "tests/platform/temp_folder.h"
#include "tools/project_generator/project_generator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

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

// A project by its path under tests/data, or a generated seed ("seed N").
const char* const kProjects[] = {"../../examples/minimal.pro",
                                 "../../examples/brackwater_field.pro",
                                 "projects/jumper_with_own_wells.pro",
                                 "projects/contract_drilling.pro",
                                 "projects/splits_and_removals.pro",
                                 "seed 3",
                                 "seed 7"};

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
    const std::string logs = folder.path() + "logs/";
    std::filesystem::create_directories(logs);
    CheckSession session(logs);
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

}  // namespace

namespace {

// A cut-back that holds a well below its minimum rate raises the well's priority for the rest of
// the run. Seed 1019's opening solves raise W007's from 0 to 4: a save writes the project's own
// priority, 0, so that the saved project opens and runs as the project does (saved as 4, it was
// raised further on the next open), and a restart file goes on with the raised one, as the run
// does.
TEST(SavedPriorities, ASaveWritesTheWellsOwnPrioritiesAndARestartTheRunsOnes)
{
    TempFolder folder;
    const std::string path = folder.path() + "generated.pro";
    ASSERT_TRUE(
        ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(1019, ProjectGenerator::Size::Small), path));
    const std::string logs = folder.path() + "logs/";
    std::filesystem::create_directories(logs);
    CheckSession session(logs);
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
