// Projects drawn from seeds open through the Open command without an error, their network solve
// settles within the pass limit, and each saves to a text that opens again to the same project.
// The generator gives the same bytes for the same seed.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/network/solve_control.h"
#include "model/files/project_writer.h"
#include "tests/model/files/store_snapshot.h"
#include "tools/project_generator/project_generator.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ProjectGenerator::GeneratedProject;
using ProjectGenerator::MakeProject;
using ProjectGenerator::Size;

std::string WithoutDrilledQueue(const std::string& differences, bool drilled)
{
    if (!drilled)
        return differences;
    std::string kept;
    std::size_t start = 0;
    while (start < differences.size()) {
        const std::size_t end = differences.find('\n', start);
        const std::string line = differences.substr(start, end - start);
        if (!line.starts_with("DevelopQueue."))
            kept += line + "\n";
        start = end == std::string::npos ? differences.size() : end + 1;
    }
    return kept;
}

class ProjectGeneratorTest : public ForecastTest {
protected:
    // Writes the project and its side files into the test's folder and opens it.
    int openGenerated(const GeneratedProject& project)
    {
        const std::string path = folder.path() + "generated.pro";
        if (!ProjectGenerator::WriteProject(project, path))
            return 1;
        return open(path);
    }

    std::string errorBoxes() const
    {
        std::string text;
        for (const ShownBox& box : ui.boxes())
            if (box.caption == "Korvane Error")
                text += box.text + "\n";
        return text;
    }

    // The network solve of the open settled before the pass limit.
    static bool SolveSettled() { return g_SolveControl.iteration < g_SolveControl.StopIterations(); }

    void expectValid(std::uint64_t seed, Size size)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GeneratedProject project = MakeProject(seed, size);
        ASSERT_EQ(openGenerated(project), 0) << errorBoxes();
        EXPECT_EQ(errorBoxes(), "");
        EXPECT_TRUE(SolveSettled()) << g_SolveControl.iteration << " passes";

        const StoreSnapshot first = StoreSnapshot::Take();
        // Entries of the drilling queue drilled by the open's solve are not saved: their wells are.
        const bool drilledOnOpen = g_DevelopQueue.nextEntry > 0;
        const std::string saved = ComposeProjectText();
        folder.write("saved.pro", saved);
        ui.clearRecord();
        ASSERT_EQ(open(folder.path() + "saved.pro"), 0) << errorBoxes();
        EXPECT_EQ(errorBoxes(), "");
        EXPECT_EQ(WithoutDrilledQueue(SnapshotDifferences(first, StoreSnapshot::Take()), drilledOnOpen), "");
        EXPECT_EQ(ComposeProjectText(), saved);
    }
};

TEST_F(ProjectGeneratorTest, SmallProjectsOpenSettleAndSaveBack)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        expectValid(seed, Size::Small);
}

TEST_F(ProjectGeneratorTest, AMediumProjectOpensSettlesAndSavesBack) { expectValid(7, Size::Medium); }

TEST(ProjectGeneratorDraws, TheSameSeedGivesTheSameBytesAndAnotherSeedOthers)
{
    for (const Size size : {Size::Small, Size::Medium, Size::Large}) {
        const GeneratedProject a = MakeProject(5, size);
        const GeneratedProject b = MakeProject(5, size);
        EXPECT_EQ(a.text, b.text);
        ASSERT_EQ(a.sideFiles.size(), b.sideFiles.size());
        for (std::size_t i = 0; i < a.sideFiles.size(); ++i) {
            EXPECT_EQ(a.sideFiles[i].name, b.sideFiles[i].name);
            EXPECT_EQ(a.sideFiles[i].text, b.sideFiles[i].text);
        }
        EXPECT_NE(MakeProject(6, size).text, a.text);
    }
}

// A split's table volume is never cut back, so the node its second outlet leads to must carry it:
// a percentage limit there gave that node a capacity of no relation to the volume, and the opening
// solve of medium seed 46 ended overconstrained. Every such node has a rate limit.
TEST(ProjectGeneratorDraws, ANodeTakingASplitsGasHasARateLimit)
{
    int targets = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const std::string text = MakeProject(seed, Size::Medium).text;
        std::map<std::string, std::string> limitOf;  // node name -> its limit keyword
        std::vector<std::string> splitTargets;
        std::istringstream lines(text);
        std::string line, node;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string keyword;
            words >> keyword;
            if (keyword == "GRPNAME")
                words >> node;
            else if (keyword == "RTEMAXGRP" || keyword == "MAXGASPCT" || keyword == "MMBTUMAX")
                limitOf[node] = keyword;
            else if (keyword == "SPLIT" || keyword == "SPLITPRI") {
                int level = 0, index = 0;
                words >> level >> index;
                char name[32];
                std::snprintf(name, sizeof name, "L%02dN%03d", level, index + 1);
                splitTargets.push_back(name);
            }
        }
        for (const std::string& target : splitTargets) {
            ++targets;
            EXPECT_NE(limitOf[target], "MAXGASPCT") << "seed " << seed << " node " << target;
        }
    }
    EXPECT_GT(targets, 0);
}

}  // namespace
