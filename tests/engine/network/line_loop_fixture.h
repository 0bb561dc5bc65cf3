#pragma once
// Small networks with a line loop, built in the blocks over a fresh store and turned into objects
// by the network build: nodes by (level, index) with type, link and maximum, a loop's branches,
// straight-line performance curves (one curve: the node's pressure follows its rate alone, so
// splits can be solved by hand) and wells. Every pass checks the invariants of a refresh.
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/network/line_loop_node.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/node_outlet.h"
#include "engine/network/solve_control.h"
#include "engine/network/well_member.h"
#include "model/store/curve_blocks.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "tests/engine/network/network_invariants.h"
#include "tests/model/store/store_fixture.h"

class LineLoopNetworkTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        g_WellCount = 0;
        g_ReservoirCount = 1;
        for (int level = 0; level < kLevelSlots; ++level)
            g_NodeCounts[level] = 0;
        g_ReservoirBlock->btuCont[0] = 1000.0f;
        g_SolveControl.StartStep();
        m_previousHooks = SetWellCutBackHooks({});
    }

    void TearDown() override
    {
        SetWellCutBackHooks(m_previousHooks);
        for (int level = 0; level < kLevelSlots; ++level)
            g_NodeCounts[level] = 0;
        g_WellCount = 0;
        network.Build();  // drops the objects that point into the blocks
        StoreTest::TearDown();
    }

public:
    NodeBlock& Level(int level) { return *g_NodeBlocks[level]; }

    void AddNode(int level, int index, int type, int toLevel, int toNode, float maximum = 1000.0f)
    {
        EnsureLevelAllocated(level);
        if (g_NodeCounts[level] < index + 1)
            g_NodeCounts[level] = index + 1;
        g_LevelActive[level] = 1;
        DefaultNode(level, index);
        NodeBlock& b = Level(level);
        b.nodeType[index] = type;
        b.flowToLevel[index] = toLevel;
        b.flowToNode[index] = toNode;
        b.maximum[index] = maximum;
        b.secondOutletLevel[index] = 0;
        b.secondOutletNode[index] = 0;
        g_NetworkChanged = 1;
    }

    // Every node in use named by its place, "L<level>N<index>", as the messages name them.
    void NameNodesByPlace()
    {
        for (int level = 1; level < kLevelSlots; ++level)
            for (int n = 0; n < g_NodeCounts[level] && g_NodeBlocks[level] != nullptr; ++n)
                std::snprintf(Level(level).name[n], kNameLength, "L%dN%d", level, n);
    }

    // A LINELOOP node whose branches name the first node of each line; `count` overrides the
    // record's branch count (as a file may hold any number).
    LineLoopData& AddLineLoop(int level, int index, std::initializer_list<std::pair<int, int>> branches,
                              std::optional<int> count = std::nullopt)
    {
        AddNode(level, index, NodeLineLoop, 0, 0);
        g_CurrentLevel = level;
        g_CurrentNode = index;
        NodeTypeData* record = AllocNodeTypeData(NodeLineLoop);
        LineLoopData& loop = record->lineLoop;
        int i = 0;
        for (const auto& [toLevel, toNode] : branches) {
            loop.branchLevel[i] = toLevel;
            loop.branchNode[i] = toNode;
            ++i;
        }
        loop.branchCount = count.value_or(i);
        return loop;
    }

    // One performance curve through (0, p0) and (100, p0 + 100 x slope): inlet pressure p0 +
    // slope x rate, whatever the outlet.
    void SetStraightCurve(int level, int index, float p0, float slope)
    {
        NodeCurveMain& main = *g_NodeCurveMain[level];
        NodeCurvePressures& inlet = *g_NodeCurvePressures[level];
        Level(level).ignoreDp[index] = 0;
        main.curveCount[index] = 1;
        main.prsOut[index][0] = 100.0f;
        main.pointCount[index][0] = 2;
        main.rate[index][0][0] = 0.0f;
        main.rate[index][0][1] = 100.0f;
        inlet.inletPrs[index][0][0] = p0;
        inlet.inletPrs[index][0][1] = p0 + 100.0f * slope;
    }

    int AddWell(int level, int node, float rate, float maxRate = 100.0f)
    {
        const int w = g_WellCount++;
        DefaultWell(w);
        WellBlock& b = *g_WellBlock;
        b.flowToLevel[w] = level;
        b.flowToNode[w] = node;
        b.gasRate[w] = rate;
        b.rteMaxWell[w] = maxRate;
        b.rteMinWell[w] = 0.0f;
        b.priorityWell[w] = 0;
        b.deliverabilityModel[w] = WellUseCnData;
        g_NetworkChanged = 1;
        return w;
    }

    // What the network pass does around one refresh: capacities from the maxima, first inlets
    // at -1, well cuts cleared.
    void SetCapacities()
    {
        for (int level = 1; level <= kMaxLevels; ++level) {
            if (g_NodeBlocks[level] == nullptr)
                continue;
            NodeBlock& b = Level(level);
            for (int n = 0; n < g_NodeCounts[level]; ++n) {
                NodeFirstInlet(b, n) = -1.0f;
                NodeStepCapacity(b, n) = (1.0f - b.downtimePercent[n] / 100.0f) * b.maximum[n];
            }
        }
        for (int w = 0; w < g_WellCount; ++w)
            g_WellBlock->cutRate[w] = 0.0f;
    }

    void Build()
    {
        network.Build();
        g_NetworkChanged = 0;
    }

    void Pass()
    {
        if (g_NetworkChanged != 0 || network.NeverBuilt())
            Build();
        SetCapacities();
        network.Refresh();
        g_SolveControl.iteration += 1;
        ExpectRefreshInvariants(network);
    }

    CNodeLineLoop& LoopAt(int level, int index)
    {
        auto* loop = dynamic_cast<CNodeLineLoop*>(network.NodeAt(level, index));
        EXPECT_NE(loop, nullptr);
        return *loop;
    }

    float Inlet(int level, int n) { return Level(level).inletRate[n]; }
    float Outlet(int level, int n) { return Level(level).outletRate[n]; }
    float Pressure(int level, int n) { return NodePressure(Level(level), n); }

    CNetwork network;

private:
    WellCutBackHooks m_previousHooks;
};
