// The large generated project can be forecast. The older largest project's line loops send their
// lines down two columns that never meet again, so with them no network can be built and no step
// runs.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/util/status_messages.h"
#include "tools/make_largest_project.h"
#include "tools/project_generator/project_generator.h"

#include <cstdint>
#include <string>

namespace {

class GeneratedProjectStepsTest : public ForecastTest {
protected:
    int ErrorBoxes() const
    {
        int count = 0;
        for (const ShownBox& box : ui.boxes())
            count += box.caption == "Korvane Error" ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST_F(GeneratedProjectStepsTest, TheLargeGeneratedProjectSteps)
{
    const std::string path = folder.path() + "large.pro";
    ASSERT_TRUE(ProjectGenerator::WriteProject(
        ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), path));
    ASSERT_EQ(open(path), 0);
    EXPECT_EQ(ErrorBoxes(), 0);
    ClearStatusMessages();
    step(g_StepUnitDays);
    EXPECT_EQ(ErrorBoxes(), 0);
    EXPECT_GT(g_CurrentTime, 0.0f);
    for (int i = 0; i < g_StatusMessages->count; ++i)
        EXPECT_EQ(std::string(g_StatusMessages->line[i]).find("did not run"), std::string::npos)
            << g_StatusMessages->line[i];
}

TEST_F(GeneratedProjectStepsTest, ItsLineLoopsStopEveryStepAndSaySo)
{
    LargestProjectSize size;
    size.wells = 12;
    size.reservoirs = 6;
    size.levels = 4;
    size.nodesPerLevel = 15;
    size.nodeCurves = 1;
    size.wellCurves = 1;
    size.lineLoops = true;
    ASSERT_EQ(openText(MakeLargestProject(size)), 0);
    ui.clearRecord();
    ClearStatusMessages();
    step(g_StepUnitDays);
    EXPECT_EQ(ErrorBoxes(), 1);
    EXPECT_EQ(g_CurrentTime, 0.0f);
    ASSERT_EQ(g_StatusMessages->count, 1);
    EXPECT_NE(std::string(g_StatusMessages->line[0]).find("The step did not run: Line loop "), std::string::npos)
        << g_StatusMessages->line[0];
}

// Seeds whose generated limits left no room for gas that no cut-back can take, so that every step
// was refused as overconstrained: a binding limit on a line loop's node or line (fed through the
// loop's system, which their cuts never reach), and a percentage limit on a priority split (whose
// capacity reads its maximum as a rate less the table's volume).
TEST_F(GeneratedProjectStepsTest, LimitsLeaveRoomForGasNoCutCanTake)
{
    const struct {
        std::uint64_t seed;
        const char* node;
    } cases[] = {
        {4601, "a line loop's node below its well"},
        {3232, "a line loop's node below its well"},
        {1748, "a line loop's line"},
        {2919, "a line loop's line"},
        {3555, "a line loop's line"},
        {2327, "a priority split with a percentage"},
        {9211, "a priority split with a percentage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ": " + c.node);
        const std::string path = folder.path() + "seed.pro";
        ASSERT_TRUE(
            ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(c.seed, ProjectGenerator::Size::Small), path));
        ClearStatusMessages();
        ASSERT_EQ(open(path), 0);
        step(g_StepUnitDays);
        EXPECT_GT(g_CurrentTime, 0.0f);
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            const std::string line = g_StatusMessages->line[i];
            EXPECT_EQ(line.find("overconstrained"), std::string::npos) << line;
            EXPECT_EQ(line.find("did not run"), std::string::npos) << line;
        }
        CloseRunLogs();
    }
}
