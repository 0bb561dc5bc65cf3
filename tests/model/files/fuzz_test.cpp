// A deterministic fuzz run: a few thousand mutated projects are read, saved and read back under
// the sanitizers, and every read leaves the model within its invariants.
#include "tests/model/files/model_invariants.h"
#include "tests/model/files/project_file_fixture.h"
#include "tests/model/files/project_mutator.h"
#include "tools/make_largest_project.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

constexpr int kShards = 8;
constexpr int kProjectsPerShard = 250;

const std::vector<std::string>& BaseProjects()
{
    static const std::vector<std::string> bases = [] {
        std::vector<std::string> texts;
        for (const char* name : {"minimal.pro", "brackwater_field.pro"})
            texts.push_back(ReadFileText(ExamplePath(name)));
        for (const char* name : {"equipment_records.pro", "general_tables.pro", "incomplete_entities.pro",
                                 "keywords_before_owner.pro", "composition_without_impurities.pro"})
            texts.push_back(ReadFileText(TestDataPath("projects/" + std::string(name))));
        LargestProjectSize small;
        small.wells = 12;
        small.reservoirs = 6;
        small.levels = 4;
        small.nodesPerLevel = 15;
        small.nodeCurves = 2;
        small.wellCurves = 2;
        small.lineLoops = true;  // every node type
        texts.push_back(MakeLargestProject(small));
        return texts;
    }();
    return bases;
}

class ProjectFuzz : public ProjectFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(ProjectFuzz, MutatedProjectsKeepTheInvariants)
{
    std::mt19937 random(20261212u + static_cast<unsigned>(GetParam()));
    const auto& bases = BaseProjects();
    for (int i = 0; i < kProjectsPerShard; ++i) {
        const std::string& base = bases[random() % bases.size()];
        const std::string text = MutateProject(base, random, 1 + static_cast<int>(random() % 24));
        readText(text, static_cast<int>(random() % 2));
        const std::string violation = CheckModelInvariants();
        ASSERT_EQ(violation, "") << "project " << i << " of shard " << GetParam() << ":\n" << text;
        // What was read is written; every fourth save is read back within the invariants too.
        const std::string saved = ComposeProjectText();
        if (i % 4 != 0)
            continue;
        folder.write("saved.pro", saved);
        readPath(folder.path() + "saved.pro");
        ASSERT_EQ(CheckModelInvariants(), "") << "the save of project " << i << " of shard " << GetParam() << ":\n"
                                              << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ProjectFuzz, ::testing::Range(0, kShards));

// The inputs on which the libFuzzer harness (tests/fuzz) found a fault, read as it reads them
// (leniently when the size is odd): each read stays within the invariants and saves, with no
// sanitizer report.
using FuzzFindings = ProjectFileTest;

TEST_F(FuzzFindings, ReadWithinTheInvariants)
{
    std::vector<std::filesystem::path> findings;
    for (const auto& entry : std::filesystem::directory_iterator(TestDataPath("fuzz_findings")))
        findings.push_back(entry.path());
    std::sort(findings.begin(), findings.end());
    ASSERT_FALSE(findings.empty());
    for (const auto& path : findings) {
        const std::string text = ReadFileText(path.string());
        readText(text, static_cast<int>(text.size() % 2));
        EXPECT_EQ(CheckModelInvariants(), "") << path.filename();
        EXPECT_FALSE(ComposeProjectText().empty()) << path.filename();
    }
}

}  // namespace
