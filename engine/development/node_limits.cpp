// The limits of the nodes that feed one downstream node: all in percent of it or all as rates,
// and percentages that add up to 100.
#include "engine/development/development.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>

namespace {

int NodesInUse(int level) { return g_NodeBlocks[level] ? std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel) : 0; }

bool IsPercent(const NodeBlock& b, int n) { return b.maximumUnit[n] == MaximumGasPercent; }

bool FeedsInto(const NodeBlock& b, int n, int level, int node)
{
    return b.flowToLevel[n] == level && b.flowToNode[n] == node;
}

// The node of the next level that node n of `level` feeds, or -1.
int DownstreamNode(int level, int n)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const int u = b.flowToNode[n];
    return b.flowToLevel[n] == level + 1 && u >= 0 && u < NodesInUse(level + 1) ? u : -1;
}

// What the nodes of a level feeding each node of the next level add up to; one walk of the level
// serves every downstream node.
struct Feeders {
    int firstUnit[kMaxNodesPerLevel];  // -1 none seen, else 1 percent, 0 rate
    bool mixed[kMaxNodesPerLevel];
    bool allPercent[kMaxNodesPerLevel];
    double sum[kMaxNodesPerLevel];
    int largest[kMaxNodesPerLevel];  // the feeder with the largest maximum, the first on ties
};

void GatherFeeders(int level, Feeders& f)
{
    std::fill(std::begin(f.firstUnit), std::end(f.firstUnit), -1);
    std::fill(std::begin(f.mixed), std::end(f.mixed), false);
    std::fill(std::begin(f.allPercent), std::end(f.allPercent), true);
    std::fill(std::begin(f.sum), std::end(f.sum), 0.0);
    std::fill(std::begin(f.largest), std::end(f.largest), -1);
    const NodeBlock& b = *g_NodeBlocks[level];
    for (int n = 0; n < NodesInUse(level); ++n) {
        const int u = DownstreamNode(level, n);
        if (u < 0)
            continue;
        const int unit = IsPercent(b, n) ? 1 : 0;
        if (f.firstUnit[u] < 0)
            f.firstUnit[u] = unit;
        else if (unit != f.firstUnit[u])
            f.mixed[u] = true;
        if (!f.allPercent[u])
            continue;
        if (unit == 0) {
            f.allPercent[u] = false;
            continue;
        }
        f.sum[u] += b.maximum[n];
        if (f.largest[u] < 0 || b.maximum[n] > b.maximum[f.largest[u]])
            f.largest[u] = n;
    }
}

// The units of the nodes of `level` feeding each node of the next level agree.
bool UnitsConsistent(const Feeders& f, int nextNodes)
{
    for (int u = 0; u < nextNodes; ++u)
        if (f.mixed[u])
            return false;
    return true;
}

// Brings the percentages feeding the first node of the next level whose feeders do not add up to
// 100 to 100; the other nodes of the level wait for the next call.
void BalancePercentages(int level, const Feeders& f)
{
    NodeBlock& b = *g_NodeBlocks[level];
    for (int u = 0; u < NodesInUse(level + 1); ++u) {
        const double sum = f.sum[u];
        const int largest = f.largest[u];
        // Rate limits, or nothing feeding u: nothing to balance.
        if (!f.allPercent[u] || largest < 0 || !std::isfinite(sum) || sum == 100.0)
            continue;
        if (sum < 100.0) {
            b.maximum[largest] += static_cast<float>(100.0 - sum);
        } else if (b.maximum[largest] > sum - 100.0) {
            b.maximum[largest] -= static_cast<float>(sum - 100.0);
        } else {
            ShowMessageBox("total is more than the biggest node\nscaling back all nodes", "Warning", BoxOk);
            for (int n = 0; n < NodesInUse(level); ++n)
                if (FeedsInto(b, n, level + 1, u) && IsPercent(b, n))
                    b.maximum[n] = static_cast<float>(b.maximum[n] * 100.0 / sum);
        }
        return;
    }
}

}  // namespace

int CheckNodeLimits()
{
    const int levels = std::min(g_LevelCount, kMaxLevels);
    for (int level = 1; level < levels; ++level) {
        if (g_NodeBlocks[level] == nullptr || g_NodeBlocks[level + 1] == nullptr)
            continue;
        static Feeders feeders;
        GatherFeeders(level, feeders);
        if (!UnitsConsistent(feeders, NodesInUse(level + 1))) {
            ShowMessageBox("All Nodes connecting to the same upstream node must have consistent\nGmax Units.  "
                           "Please reset to all either % or Max Rate",
                           "Warning", BoxOk);
            return 0;
        }
        BalancePercentages(level, feeders);
    }
    return 1;
}
