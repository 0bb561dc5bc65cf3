// The network solve of a step, on projects with a plant and a compressor, jumpers, a line loop,
// splits and removal nodes: passes repeat until the node pressures settle, so the answer depends
// on the tolerance by less than the tolerance, a node on its downstream node's pressure shows
// that pressure, a zero step after a step finds the state the step left, and the iteration
// settings bound the passes they name.
#include "engine/forecast/jumper_control.h"
#include "engine/network/solve_control.h"
#include "tests/engine/forecast/forecast_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kMonths = 24;

const char* const kProjects[] = {
    "../../examples/brackwater_field.pro",  // an NGL plant, a compressor, twenty wells
    "../../examples/minimal.pro",
    "projects/jumper_with_own_wells.pro",        // jumpers with wells at both ends and on the jumper
    "projects/jumper_between_plant_inlets.pro",  // a jumper whose two ends feed one plant
    "projects/line_loop_network.pro",            // a line loop
    "projects/splits_and_removals.pro",          // splits, CO2 and liquid removal
    "projects/losses_at_every_level.pro",        // fuel and shrinkage at every level
    "projects/tubing_wells.pro",                 // wells on the tubing model
};

// Two wells on a gathering node that takes the pressure of the pipeline below it, whose inlet
// pressure follows the gas it carries to a sales node held at 600 psi; the wells' back pressure
// is their node's pressure. The pressures and the rates therefore settle together over passes.
const char* const kPipelineProject = R"(SOURCE Korvane 1/1/2024
DATESTART 01/01/2024

WELLNAME W1
ASGNRES R1
LINKTO G
USEDNSTRMPRS
PSEP 200.0
DELIVERTAB
PRSWELLDLV RTEG
 3500.0 40.0
 2500.0 30.0
 1500.0 15.0
 200.0 0.0
PSEP 800.0
DELIVERTAB
PRSWELLDLV RTEG
 3500.0 25.0
 2500.0 16.0
 1500.0 6.0
 800.0 0.0
USEDELIVDATA

WELLNAME W2
ASGNRES R1
LINKTO G
USEDNSTRMPRS
PSEP 200.0
DELIVERTAB
PRSWELLDLV RTEG
 3500.0 30.0
 2500.0 22.0
 1500.0 11.0
 200.0 0.0
PSEP 800.0
DELIVERTAB
PRSWELLDLV RTEG
 3500.0 18.0
 2500.0 12.0
 1500.0 5.0
 800.0 0.0
USEDELIVDATA

RESNAME R1
PRSRES 3000
OGIPMMCF 60000
TEMRES 200
SPGGAS 0.65
YIELD 10
OGIPONLY

GRPLEVEL1

GRPNAME G
RTEMAXGRP 200
LINKTO P
GATHER
USEDNSTRMPRS

GRPLEVEL2

GRPNAME P
RTEMAXGRP 200
LINKTO SALES
PIPELINE
PIPEDATA  3   6.065    52800      150 0.00060     80 0.650   500.0    50.0   900.0    0.000    5.000   80.000    1.0    0
USEDNSTRMPRS

GRPLEVEL3

GRPNAME SALES
RTEMAXGRP 200
LINKTO
DELIVERY
INITPRSOUT 300

END
)";

std::string ProjectPath(const char* path) { return std::string(KORVANE_TEST_DATA) + "/" + path; }

// Every node's pressure, level by level.
std::vector<float> NodePressures()
{
    std::vector<float> pressures;
    for (int level = 1; level <= g_LevelCount && level <= kMaxLevels; ++level) {
        if (g_NodeBlocks[level] == nullptr)
            continue;
        for (int n = 0; n < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); ++n)
            pressures.push_back(g_NodeBlocks[level]->inletPressure[n]);
    }
    return pressures;
}

// Every jumper's transfer rate.
std::vector<float> JumperRates()
{
    std::vector<float> rates;
    for (int level = 1; level <= g_LevelCount && level <= kMaxLevels; ++level) {
        for (int n = 0; g_NodeBlocks[level] != nullptr && n < std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
             ++n)
            if (const JumperData* record = JumperRecord(level, n))
                rates.push_back(record->transferRate);
    }
    return rates;
}

class NetworkSolveTest : public ForecastTest {
protected:
    // The kept projects and the pipeline fixture, as paths.
    std::vector<std::string> Projects()
    {
        std::vector<std::string> paths;
        for (const char* project : kProjects)
            paths.push_back(ProjectPath(project));
        folder.write("pipeline.pro", kPipelineProject);
        paths.push_back(folder.path() + "pipeline.pro");
        return paths;
    }

    // The node pressures after each of the months, at a tolerance.
    std::vector<std::vector<float>> Run(const std::string& project, float tolerance)
    {
        g_PressureSolveTolerance = tolerance;
        EXPECT_EQ(open(project), 0);
        g_StepUnitDays = MonthStepDays;
        std::vector<std::vector<float>> months;
        for (int month = 0; month < kMonths; ++month) {
            step(g_StepUnitDays);
            months.push_back(NodePressures());
        }
        CloseRunLogs();
        return months;
    }
};

TEST_F(NetworkSolveTest, ATighterToleranceMovesNoNodeByAsMuchAsThePsiOfTheLooserOne)
{
    for (const std::string& project : Projects()) {
        SCOPED_TRACE(project);
        const auto loose = Run(project, 1.0f);
        const auto tight = Run(project, 0.01f);
        ASSERT_EQ(loose.size(), tight.size());
        for (std::size_t month = 0; month < loose.size(); ++month) {
            ASSERT_EQ(loose[month].size(), tight[month].size());
            for (std::size_t n = 0; n < loose[month].size(); ++n)
                EXPECT_NEAR(loose[month][n], tight[month][n], 1.0f) << "month " << month + 1 << ", node " << n;
        }
    }
}

// A gathering node without curves whose pressure is its downstream node's takes that pressure
// and shows it: no offset below it, and none that adds up level by level.
TEST_F(NetworkSolveTest, ANodeOnItsDownstreamPressureShowsThatPressure)
{
    int checked = 0;
    for (const std::string& project : Projects()) {
        SCOPED_TRACE(project);
        ASSERT_EQ(open(project), 0);
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < kMonths; ++month) {
            step(g_StepUnitDays);
            for (int level = 1; level <= g_LevelCount && level <= kMaxLevels; ++level) {
                const NodeBlock& b = *g_NodeBlocks[level];
                for (int n = 0; n < g_NodeCounts[level]; ++n) {
                    const int downLevel = b.flowToLevel[n];
                    const int downNode = b.flowToNode[n];
                    const bool curves = g_NodeCurveMain[level] != nullptr && g_NodeCurveMain[level]->curveCount[n] > 0;
                    if (b.nodeType[n] != NodeGather || curves || b.useDnstrmPrs[n] != 1 || downLevel < 1
                        || downLevel > g_LevelCount || downNode < 0 || downNode >= g_NodeCounts[downLevel]
                        || !(b.inletRate[n] > 0.0f))
                        continue;
                    EXPECT_NEAR(b.inletPressure[n], g_NodeBlocks[downLevel]->inletPressure[downNode],
                                g_PressureSolveTolerance)
                        << "month " << month + 1 << ", level " << level << " node " << n;
                    ++checked;
                }
            }
        }
        CloseRunLogs();
    }
    EXPECT_GT(checked, 0);
}

// A zero step right after a step solves the network again at the same time: the step's own solve
// has already carried the jumpers and the pressures where that re-solve goes.
TEST_F(NetworkSolveTest, AZeroStepAfterAStepMovesNoJumperNorPressure)
{
    ASSERT_EQ(open(ProjectPath("projects/jumper_with_own_wells.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    const float tolerance = g_PressureSolveTolerance;
    for (int month = 1; month <= kMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        step(g_StepUnitDays);
        const std::vector<float> pressures = NodePressures();
        const std::vector<float> rates = JumperRates();
        ASSERT_FALSE(rates.empty());
        step(0.0f);
        const std::vector<float> pressuresAfter = NodePressures();
        const std::vector<float> ratesAfter = JumperRates();
        for (std::size_t n = 0; n < pressures.size(); ++n)
            EXPECT_NEAR(pressuresAfter[n], pressures[n], tolerance) << "node " << n;
        for (std::size_t j = 0; j < rates.size(); ++j)
            EXPECT_NEAR(ratesAfter[j], rates[j], 0.01f * std::max(rates[j], 1.0f)) << "jumper " << j;
    }
}

// StopIterations bounds the passes of a step (the toolbar then shows "MAX"); with room enough the
// step settles in fewer, and never in its first pass.
TEST_F(NetworkSolveTest, StopIterationsBoundsThePassesOfAStep)
{
    for (int stop : {2, 3, 30}) {
        SCOPED_TRACE("StopIterations " + std::to_string(stop));
        g_StopIterations = stop;
        ASSERT_EQ(openText(kPipelineProject), 0);
        g_StepUnitDays = MonthStepDays;
        int most = 0;
        int fewest = 1000;
        for (int month = 0; month < 6; ++month) {
            step(g_StepUnitDays);
            most = std::max(most, g_SolveControl.iteration);
            fewest = std::min(fewest, g_SolveControl.iteration);
            EXPECT_EQ(g_SolveControl.restartTotal, 0);
        }
        EXPECT_GE(fewest, 2) << "no step settles on its first pass";
        if (stop < 30)
            EXPECT_EQ(most, stop);
        else
            EXPECT_LT(most, stop);
        CloseRunLogs();
    }
}

}  // namespace
