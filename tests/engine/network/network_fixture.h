#pragma once
// Small networks built in code over a fresh store: nodes by (level, index) with their type, link
// and maximum, wells with their rate and priority; Pass() sets the step capacities the way the
// network pass does and refreshes the network, then checks the refresh invariants.
#include "engine/network/evaluation_settings.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/pressure_search.h"
#include "engine/network/solve_control.h"
#include "engine/network/split_node.h"
#include "engine/network/well_member.h"
#include "tests/engine/network/network_invariants.h"
#include "tests/model/store/store_fixture.h"

#include "model/store/model_state.h"
#include "model/store/project_defaults.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

class NetworkTest : public StoreTest {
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
        ResetExtrapolationStop();
        m_previousHooks = SetWellCutBackHooks({});
    }

    void TearDown() override
    {
        SetWellCutBackHooks(m_previousHooks);
        network.Build();  // drops objects that point into the blocks
        StoreTest::TearDown();
    }

    NodeBlock& Level(int level) { return *g_NodeBlocks[level]; }

    // A node of `type` at (level, index) flowing to (toLevel, toNode); maximum < 0 is give mode.
    void AddNode(int level, int index, int type, int toLevel, int toNode, float maximum = 1000.0f, int priority = 0)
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
        b.priorityGrp[index] = priority;
        b.secondOutletLevel[index] = 0;
        b.secondOutletNode[index] = 0;
        b.splitRows[index] = 0;
        g_NetworkChanged = 1;
    }

    // A well of `rate` MMscf/d flowing to (level, node), maximum rate `maxRate`.
    int AddWell(int level, int node, float rate, int priority = 0, float maxRate = 100.0f)
    {
        const int w = g_WellCount++;
        DefaultWell(w);
        WellBlock& b = *g_WellBlock;
        b.flowToLevel[w] = level;
        b.flowToNode[w] = node;
        b.gasRate[w] = rate;
        b.rteMaxWell[w] = maxRate;
        b.rteMinWell[w] = 0.0f;
        b.priorityWell[w] = priority;
        b.deliverabilityModel[w] = WellUseCnData;  // no cut-back shares to recompute
        g_NetworkChanged = 1;
        return w;
    }

    // The network pass's set-up of one refresh: capacities from the maxima (a split's from its
    // table), first inlets at -1, well cuts cleared.
    void SetCapacities()
    {
        for (int level = 1; level <= kMaxLevels; ++level) {
            if (g_NodeBlocks[level] == nullptr)
                continue;
            NodeBlock& b = Level(level);
            for (int n = 0; n < g_NodeCounts[level]; ++n) {
                NodeFirstInlet(b, n) = -1.0f;
                const float up = 1.0f - b.downtimePercent[n] / 100.0f;
                if (b.nodeType[n] == NodeSplitPri)
                    NodeStepCapacity(b, n) = b.maximum[n] - SplitCapacity(level, n);
                else
                    NodeStepCapacity(b, n) = up * b.maximum[n];
            }
        }
        for (int w = 0; w < g_WellCount; ++w)
            g_WellBlock->cutRate[w] = 0.0f;
    }

    float SplitCapacity(int level, int n)
    {
        auto* split = dynamic_cast<CNodeSplit*>(network.NodeAt(level, n));
        return split != nullptr ? static_cast<float>(split->DivertedRate()) : 0.0f;
    }

    void BuildIfChanged()
    {
        if (g_NetworkChanged != 0 || network.NeverBuilt()) {
            network.Build();
            g_NetworkChanged = 0;
        }
    }

    // One network pass without the jumper control: capacities, refresh, invariants.
    void Pass()
    {
        BuildIfChanged();
        SetCapacities();
        network.Refresh();
        g_SolveControl.iteration += 1;
        ExpectRefreshInvariants(network);
    }

    // Runs one pass twice from the same inputs (blocks, pressure-search records, pass counter) and
    // expects identical blocks after each.
    void ExpectIdempotentPass()
    {
        BuildIfChanged();
        const std::vector<unsigned char> before = Snapshot();
        const int iteration = g_SolveControl.iteration;
        Pass();
        const std::vector<unsigned char> first = Snapshot();
        Restore(before);
        g_SolveControl.iteration = iteration;
        Pass();
        const std::vector<unsigned char> second = Snapshot();
        ASSERT_EQ(first.size(), second.size());
        EXPECT_TRUE(first == second) << "two refreshes from the same inputs differ";
    }

    std::vector<unsigned char> Snapshot()
    {
        std::vector<unsigned char> bytes;
        auto add = [&](const void* p, std::size_t n) {
            const auto* c = static_cast<const unsigned char*>(p);
            bytes.insert(bytes.end(), c, c + n);
        };
        add(g_WellBlock, sizeof(WellBlock));
        for (int level = 1; level <= kMaxLevels; ++level) {
            if (g_NodeBlocks[level] != nullptr)
                add(g_NodeBlocks[level], sizeof(NodeBlock));
        }
        add(g_NodeIterationTable, sizeof g_NodeIterationTable);
        return bytes;
    }

    void Restore(const std::vector<unsigned char>& bytes)
    {
        std::size_t at = 0;
        auto take = [&](void* p, std::size_t n) {
            std::memcpy(p, bytes.data() + at, n);
            at += n;
        };
        take(g_WellBlock, sizeof(WellBlock));
        for (int level = 1; level <= kMaxLevels; ++level) {
            if (g_NodeBlocks[level] != nullptr)
                take(g_NodeBlocks[level], sizeof(NodeBlock));
        }
        take(g_NodeIterationTable, sizeof g_NodeIterationTable);
    }

    // The node's equipment record of `kind` with the kind's defaults.
    NodeTypeData& GiveRecord(int level, int node, int kind)
    {
        g_CurrentLevel = level;
        g_CurrentNode = node;
        NodeTypeData* record = AllocNodeTypeData(kind);
        EXPECT_NE(record, nullptr);
        return *record;
    }

    // Performance curve `c` of node (level, node): inlet pressures at rates, for outlet pressure key.
    void SetCurve(int level, int node, int c, float key, std::initializer_list<float> rates,
                  std::initializer_list<float> inletPressures)
    {
        NodeCurveMain& main = *g_NodeCurveMain[level];
        main.curveCount[node] = std::max(main.curveCount[node], c + 1);
        main.prsOut[node][c] = key;
        main.pointCount[node][c] = static_cast<int>(rates.size());
        int i = 0;
        for (float r : rates)
            main.rate[node][c][i++] = r;
        i = 0;
        for (float p : inletPressures)
            g_NodeCurvePressures[level]->inletPrs[node][c][i++] = p;
        Level(level).ignoreDp[node] = 0;
    }

    CNodeSimple& Node(int level, int n) { return *dynamic_cast<CNodeSimple*>(network.NodeAt(level, n)); }

    float Inlet(int level, int n) { return Level(level).inletRate[n]; }
    float Outlet(int level, int n) { return Level(level).outletRate[n]; }
    float Pressure(int level, int n) { return NodePressure(Level(level), n); }
    float WellRate(int w) { return g_WellBlock->gasRate[w]; }

    CNetwork network;

private:
    WellCutBackHooks m_previousHooks;
};
