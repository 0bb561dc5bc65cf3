// Mutated projects (keywords dropped, duplicated and shuffled, numbers and names made extreme) are
// opened, stepped forward and back: whatever the file held, the forecast neither crashes nor
// leaves a non-finite rate or pressure in the blocks.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_mutator.h"
#include "tools/make_largest_project.h"

#include <cmath>
#include <random>

namespace {

constexpr int kShards = 4;
constexpr int kProjectsPerShard = 40;

const std::vector<std::string>& BaseProjects()
{
    static const std::vector<std::string> bases = [] {
        std::vector<std::string> texts;
        for (const char* name : {"minimal.pro", "brackwater_field.pro"}) {
            std::ifstream in(ExampleProject(name), std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        LargestProjectSize small;
        small.wells = 12;
        small.reservoirs = 6;
        small.levels = 4;
        small.nodesPerLevel = 15;
        small.nodeCurves = 2;
        small.wellCurves = 2;
        small.lineLoops = false;
        texts.push_back(MakeLargestProject(small));
        return texts;
    }();
    return bases;
}

std::string NonFiniteState()
{
    auto bad = [](float v) { return !std::isfinite(v); };
    for (int w = 0; w < g_WellCount; ++w)
        if (bad(g_WellBlock->gasRate[w]) || bad(g_WellBlock->cumGas[w]))
            return "well " + std::to_string(w);
    for (int r = 0; r < g_ReservoirCount; ++r)
        if (bad(g_ReservoirBlock->gasRate[r]) || bad(g_ReservoirBlock->currentPressure[r])
            || bad(g_ReservoirBlock->cumGas[r]))
            return "reservoir " + std::to_string(r);
    for (int level = 1; level <= g_LevelCount; ++level)
        for (int n = 0; n < g_NodeCounts[level]; ++n) {
            const NodeBlock& b = *g_NodeBlocks[level];
            if (bad(b.inletRate[n]) || bad(b.outletRate[n]) || bad(b.inletPressure[n]))
                return "node " + std::to_string(level) + "/" + std::to_string(n);
        }
    return "";
}

class ForecastFuzz : public ForecastTest, public ::testing::WithParamInterface<int> {};

TEST_P(ForecastFuzz, MutatedProjectsStepWithoutHarm)
{
    std::mt19937 random(20261213u + static_cast<unsigned>(GetParam()));
    const auto& bases = BaseProjects();
    for (int i = 0; i < kProjectsPerShard; ++i) {
        const std::string& base = bases[random() % bases.size()];
        const std::string text = MutateProject(base, random, 1 + static_cast<int>(random() % 12));
        if (openText(text) != 0)
            continue;
        g_StepUnitDays = MonthStepDays;
        for (int s = 0; s < 3; ++s)
            step(g_StepUnitDays);
        step(-1.0f);
        ASSERT_EQ(NonFiniteState(), "") << "project " << i << " of shard " << GetParam() << ":\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ForecastFuzz, ::testing::Range(0, kShards));

}  // namespace
