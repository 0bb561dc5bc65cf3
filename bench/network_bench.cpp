// One refresh of the largest network the blocks hold: 300 wells on the 300 gathering points of
// level 1, 300 nodes on each of levels 1..18 (every node linked to one on the next level, the
// links shuffled from level to level; compressors and pipelines from level 9 on) and one delivery
// node on level 19 that all 300 paths reach. The delivery's capacity is below what arrives, so
// every refresh cuts back: the cut falls on the paths of priority class 0 and runs down each of
// them to its well.
#include "engine/network/evaluation_settings.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/solve_control.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/util/simple_exception.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWells = 300;
constexpr int kNodesPerLevel = 300;  // levels 1..18
constexpr int kPathLevels = kMaxLevels - 1;
constexpr float kWellRate = 1.0f;
constexpr float kDeliveryCapacity = 280.0f;  // about 284 arrives
constexpr int kClassZeroEvery = 30;          // 10 of the 300 paths are cut first

int NodesOnLevel(int level) { return level <= kPathLevels ? kNodesPerLevel : 1; }

void SetUpNetwork()
{
    RestoreSettingDefaults();
    AllocateDataStore();
    NewProjectData();
    ResetRunState();
    EnsureLevelAllocated(kMaxLevels);
    g_ReservoirCount = 1;
    g_ReservoirBlock->btuCont[0] = 1000.0f;
    for (int level = 0; level < kLevelSlots; ++level)
        g_NodeCounts[level] = 0;
    for (int level = 1; level <= kMaxLevels; ++level) {
        const int count = NodesOnLevel(level);
        g_NodeCounts[level] = count;
        g_LevelActive[level] = 1;
        NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < count; ++n) {
            DefaultNode(level, n);
            if (level == kMaxLevels)
                b.nodeType[n] = NodeDelivery;
            else if (level > 8)
                b.nodeType[n] = level % 2 == 0 ? NodeCompressor : NodePipeline;
            else
                b.nodeType[n] = NodeGather;
            b.flowToLevel[n] = level < kMaxLevels ? level + 1 : 0;
            // 7 and 300 are coprime: each node of the next level has exactly one source.
            b.flowToNode[n] = level < kPathLevels ? (7 * n + level) % kNodesPerLevel : 0;
            if (level == kPathLevels)
                b.priorityGrp[n] = n % kClassZeroEvery == 0 ? 0 : 1 + n % 9;
            else
                b.priorityGrp[n] = n % 2;
            b.maximum[n] = level == kMaxLevels ? kDeliveryCapacity : 1000.0f;
            b.gasUse[n] = b.nodeType[n] == NodeCompressor ? 0.01f : 0.0f;
            b.shrinkage[n] = level == 1 ? 0.002f : 0.0f;
        }
    }
    g_WellCount = kWells;
    for (int w = 0; w < kWells; ++w) {
        DefaultWell(w);
        g_WellBlock->flowToLevel[w] = 1;
        g_WellBlock->flowToNode[w] = w;
        g_WellBlock->rteMaxWell[w] = 5.0f;
        g_WellBlock->priorityWell[w] = w % 3;
        g_WellBlock->deliverabilityModel[w] = WellUseCnData;
    }
}

// The network pass's part before the refresh, and the well rates of the well-rate pass.
void StartPass()
{
    for (int w = 0; w < kWells; ++w) {
        g_WellBlock->gasRate[w] = kWellRate;
        g_WellBlock->cutRate[w] = 0.0f;
    }
    for (int level = 1; level <= kMaxLevels; ++level) {
        NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < NodesOnLevel(level); ++n) {
            NodeStepCapacity(b, n) = b.maximum[n];
            NodeFirstInlet(b, n) = -1.0f;
        }
    }
}

void BM_NetworkRefreshWithCutBack(benchmark::State& state)
{
    SetUpNetwork();
    CNetwork network;
    network.Build();
    int cutBacks = 0;
    for (auto _ : state) {
        StartPass();
        try {
            network.Refresh();
        } catch (const CSimpleException& e) {
            state.SkipWithError(e.GetError());
            break;
        }
        cutBacks = g_CutBackCount;
        g_SolveControl.iteration = (g_SolveControl.iteration + 1) % 50;
    }
    state.counters["nodes"] = static_cast<double>(network.Members().size() - network.Wells().size());
    state.counters["wells"] = static_cast<double>(network.Wells().size());
    state.counters["cut_backs"] = cutBacks;
    state.counters["delivered"] = g_NodeBlocks[kMaxLevels]->outletRate[0];
    network.Build();
    ReleaseDataStore();
}
BENCHMARK(BM_NetworkRefreshWithCutBack)->Unit(benchmark::kMicrosecond);

void BM_NetworkBuild(benchmark::State& state)
{
    SetUpNetwork();
    CNetwork network;
    for (auto _ : state)
        network.Build();
    state.counters["members"] = static_cast<double>(network.Members().size());
    ReleaseDataStore();
}
BENCHMARK(BM_NetworkBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
