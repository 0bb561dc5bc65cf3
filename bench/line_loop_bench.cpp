// One line-loop solve, from an even split to the balanced one: the solver alone on three Weymouth
// lines, and the line-loop system of a built network (flow pass through its ten lines' nodes and
// pressure pass back up at every trial of the equation solver).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "engine/network/line_loop_node.h"
#include "engine/network/line_loop_solver.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/solve_control.h"
#include "engine/pipelines/pipeline_equations.h"
#include "model/settings/ini_settings.h"
#include "model/store/curve_blocks.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/util/simple_exception.h"

namespace {

// Lines of Weymouth pipe between one inlet and one reconvergence pressure.
class WeymouthLines : public ILineLoopPlant {
public:
    struct Line {
        double lengthMiles, diameterIn, fraction, inletPressure;
    };
    std::vector<Line> lines{{10.0, 12.0, 0.0, 0.0}, {6.0, 8.0, 0.0, 0.0}, {20.0, 16.0, 0.0, 0.0}};
    double collectorPressure = 0.0;
    double collected = 0.0;

    int LineCount() override { return static_cast<int>(lines.size()); }
    double GetLineFraction(int line) override { return lines[line].fraction; }
    void SetLineFraction(int line, double fraction) override { lines[line].fraction = fraction; }
    double GetLineInletPressure(int line) override { return lines[line].inletPressure; }
    void SetCollectorPressure(double pressure) override { collectorPressure = pressure; }
    double GetCollectedRate() override { return collected; }
    void EvaluateLoop(double inflow) override
    {
        collected = 0.0;
        for (Line& line : lines) {
            const double q = line.fraction * inflow;
            line.inletPressure = WeymouthUpstreamPressure(collectorPressure, q * 1.0e6, line.lengthMiles,
                                                          line.diameterIn, 520.0, 0.65, 0.9, 1.0);
            collected += q;
        }
    }
    void EvenSplit()
    {
        for (Line& line : lines)
            line.fraction = 1.0 / static_cast<double>(lines.size());
    }
};

void BM_LineLoopSolverWeymouth(benchmark::State& state)
{
    WeymouthLines plant;
    plant.EvenSplit();
    CLineLoopSolver solver(plant);
    solver.SetUp();
    for (auto _ : state) {
        plant.EvenSplit();
        solver.SetUp();
        benchmark::DoNotOptimize(solver.SolveForOutflow(120.0, 700.0));
    }
}
BENCHMARK(BM_LineLoopSolverWeymouth);

constexpr int kLines = 10;

// Loop L3N0 fed 100 MMscf/d, ten lines L2N0..L2N9 with straight curves of different slopes, all
// into L1N0.
void SetUpLoopNetwork()
{
    RestoreSettingDefaults();
    AllocateDataStore();
    NewProjectData();
    ResetRunState();
    // A new project holds a small default network (two nodes on level 1 into one on level 2);
    // left in place, its second node would join the first line inside the loop.
    std::fill(std::begin(g_NodeCounts), std::end(g_NodeCounts), 0);
    g_WellCount = 0;
    g_ReservoirCount = 1;
    g_ReservoirBlock->btuCont[0] = 1000.0f;
    for (int level = 1; level <= 3; ++level) {
        EnsureLevelAllocated(level);
        g_LevelActive[level] = 1;
    }
    auto node = [](int level, int index, int type, int toLevel, int toNode) {
        if (g_NodeCounts[level] < index + 1)
            g_NodeCounts[level] = index + 1;
        DefaultNode(level, index);
        NodeBlock& b = *g_NodeBlocks[level];
        b.nodeType[index] = type;
        b.flowToLevel[index] = toLevel;
        b.flowToNode[index] = toNode;
        b.maximum[index] = 1000.0f;
        NodeStepCapacity(b, index) = 1000.0f;
        NodeFirstInlet(b, index) = -1.0f;
    };
    node(1, 0, NodeGather, 0, 0);
    g_NodeBlocks[1]->initPrsOut[0] = 500.0f;
    for (int i = 0; i < kLines; ++i) {
        node(2, i, NodeGather, 1, 0);
        g_NodeBlocks[2]->ignoreDp[i] = 0;
        NodeCurveMain& main = *g_NodeCurveMain[2];
        main.curveCount[i] = 1;
        main.pointCount[i][0] = 2;
        main.rate[i][0][0] = 0.0f;
        main.rate[i][0][1] = 100.0f;
        g_NodeCurvePressures[2]->inletPrs[i][0][0] = 500.0f + 2.0f * static_cast<float>(i);
        g_NodeCurvePressures[2]->inletPrs[i][0][1] =
            500.0f + 2.0f * static_cast<float>(i) + 100.0f * (1.0f + 0.3f * static_cast<float>(i));
    }
    node(3, 0, NodeLineLoop, 0, 0);
    g_CurrentLevel = 3;
    g_CurrentNode = 0;
    LineLoopData& loop = AllocNodeTypeData(NodeLineLoop)->lineLoop;
    for (int i = 0; i < kLines; ++i) {
        loop.branchLevel[i] = 2;
        loop.branchNode[i] = i;
    }
    loop.branchCount = kLines;
    g_WellCount = 1;
    DefaultWell(0);
    g_WellBlock->flowToLevel[0] = 3;
    g_WellBlock->flowToNode[0] = 0;
    g_WellBlock->gasRate[0] = 100.0f;
    g_WellBlock->rteMaxWell[0] = 1000.0f;
    g_WellBlock->deliverabilityModel[0] = WellUseCnData;
    g_SolveControl.StartStep();
}

// Drops the network's objects (they point into the blocks) and the store.
void TearDownLoopNetwork()
{
    std::fill(std::begin(g_NodeCounts), std::end(g_NodeCounts), 0);
    g_WellCount = 0;
    g_Network.Build();
    ReleaseDataStore();
}

void BM_LineLoopSystemTenLines(benchmark::State& state)
{
    SetUpLoopNetwork();
    try {
        g_Network.Build();
        g_Network.Refresh();
    } catch (const CSimpleException& e) {
        state.SkipWithError(e.GetError());
        TearDownLoopNetwork();
        return;
    }
    auto* loop = dynamic_cast<CNodeLineLoop*>(g_Network.NodeAt(3, 0));
    if (loop == nullptr || !loop->IsSetUp()) {
        state.SkipWithError("the loop was not set up");
        TearDownLoopNetwork();
        return;
    }
    bool converged = true;
    for (auto _ : state) {
        for (const auto& line : loop->Lines())
            line->SetFraction(1.0 / kLines);
        loop->System().Balance();
        converged = converged && loop->System().Solver().Converged();
    }
    if (!converged)
        state.SkipWithError("a solve failed");
    TearDownLoopNetwork();
}
BENCHMARK(BM_LineLoopSystemTenLines);

}  // namespace
