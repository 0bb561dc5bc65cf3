// The gathering network: levels of nodes of every type, each linking to a node of the next level,
// delivery nodes (and LNG plants) on the last. Flows are summed from the wells above each node and
// pressures laid from the delivery pressure upward, so lines, compressors and plants are sized for
// what they carry and the network solves.
#include "tools/project_generator/project_text.h"

#include <algorithm>
#include <cmath>

namespace ProjectGenerator {

namespace {

constexpr double kMinimumInletPressure = 150.0;  // psia a compressor's suction is kept above

int LevelCount(RandomDraws& draw, Size size)
{
    switch (size) {
    case Size::Small: return draw.Between(2, 4);
    case Size::Medium: return draw.Between(4, 7);
    case Size::Large: break;
    }
    return 19;
}

int FirstLevelNodes(RandomDraws& draw, Size size)
{
    switch (size) {
    case Size::Small: return draw.Between(1, 4);
    case Size::Medium: return draw.Between(6, 15);
    case Size::Large: break;
    }
    return 300;
}

// A kind for a node above the last level, drawn with weights so that small projects still mix many.
NodeKind DrawKind(RandomDraws& draw)
{
    struct Weighted {
        NodeKind kind;
        int weight;
    };
    static const Weighted kinds[] = {
        {NodeKind::Gather, 20},         {NodeKind::Compressor, 9}, {NodeKind::Pipeline, 12},
        {NodeKind::Transfer, 4},        {NodeKind::NglPlant, 5},   {NodeKind::Split, 5},
        {NodeKind::DewPoint, 4},        {NodeKind::Platform, 4},   {NodeKind::Co2Removal, 6},
        {NodeKind::SplitByPriority, 4}, {NodeKind::LineLoop, 4},   {NodeKind::Refrigeration, 4},
        {NodeKind::Jumper, 4},
    };
    int total = 0;
    for (const Weighted& k : kinds)
        total += k.weight;
    int pick = draw.Between(0, total - 1);
    for (const Weighted& k : kinds) {
        if (pick < k.weight)
            return k.kind;
        pick -= k.weight;
    }
    return NodeKind::Gather;
}

bool HasSecondOutlet(NodeKind kind)
{
    return kind == NodeKind::Split || kind == NodeKind::SplitByPriority || kind == NodeKind::Co2Removal
        || kind == NodeKind::Refrigeration || kind == NodeKind::DewPoint;
}

// A node of the next level other than the downstream one when there is one.
int OtherNode(RandomDraws& draw, int count, int avoid)
{
    if (count <= 1)
        return 0;
    const int pick = draw.Between(0, count - 2);
    return pick >= avoid ? pick + 1 : pick;
}

// The pressure a node's inlet runs at: below its outlet by what it drops, or a compressor's suction.
double InletPressure(const NodePlan& node)
{
    switch (node.kind) {
    case NodeKind::Compressor: return std::max(kMinimumInletPressure, node.outletPressure / 2.0);
    case NodeKind::Pipeline:
    case NodeKind::Jumper: return node.outletPressure + 40.0;
    default: return node.outletPressure + 10.0;
    }
}

}  // namespace

void DrawNetworkShape(RandomDraws& draw, ProjectPlan& plan)
{
    const int levels = LevelCount(draw, plan.size);
    int count = FirstLevelNodes(draw, plan.size);
    for (int level = 1; level <= levels; ++level) {
        std::vector<NodePlan> nodes(static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "L%02dN%03d", level, n + 1);
            nodes[n].name = name;
        }
        plan.levels.push_back(nodes);
        if (plan.size != Size::Large)
            count = std::max(1, count - draw.Between(0, std::max(1, count / 3)));
    }
    for (std::size_t level = 0; level + 1 < plan.levels.size(); ++level) {
        const std::size_t here = plan.levels[level].size(), next = plan.levels[level + 1].size();
        for (std::size_t n = 0; n < here; ++n)
            plan.levels[level][n].downstream = static_cast<int>(n * next / here);
    }
    plan.deliveryPressure = draw.Uniform(400.0, 1000.0);
}

void DrawNodeKinds(RandomDraws& draw, ProjectPlan& plan)
{
    const int levels = static_cast<int>(plan.levels.size());
    // Kinds from the top; a line loop claims two lines of the next level that meet again below.
    std::vector<bool> forcedLine;
    for (int level = 0; level < levels; ++level) {
        std::vector<NodePlan>& nodes = plan.levels[level];
        const int count = static_cast<int>(nodes.size());
        std::vector<bool> nextForced(level + 1 < levels ? plan.levels[level + 1].size() : 0, false);
        for (int n = 0; n < count; ++n) {
            NodePlan& node = nodes[n];
            if (level == levels - 1) {
                node.kind = n > 0 && draw.Chance(0.1) ? NodeKind::LngPlant : NodeKind::Delivery;
                continue;
            }
            if (!forcedLine.empty() && forcedLine[n]) {
                node.kind = NodeKind::Pipeline;
                continue;
            }
            node.kind = DrawKind(draw);
            const int nextCount = static_cast<int>(plan.levels[level + 1].size());
            if (node.kind == NodeKind::Jumper && count < 2)
                node.kind = NodeKind::Gather;
            if (node.kind == NodeKind::Jumper) {
                node.secondLevel = level + 1;
                node.secondNode = OtherNode(draw, count, n);
            }
            if (node.kind == NodeKind::LineLoop) {
                node.kind = NodeKind::Gather;
                if (level + 2 < levels) {
                    // Two lines of the next level, both free, that link to one node below.
                    const int a = node.downstream;
                    for (int b = 0; b < nextCount; ++b)
                        if (b != a && !nextForced[a] && !nextForced[b]
                            && plan.levels[level + 1][b].downstream == plan.levels[level + 1][a].downstream) {
                            node.kind = NodeKind::LineLoop;
                            node.branchB = b;
                            nextForced[a] = nextForced[b] = true;
                            break;
                        }
                }
            }
            if (HasSecondOutlet(node.kind)) {
                node.secondLevel = level + 2;
                node.secondNode = OtherNode(draw, nextCount, node.downstream);
                if (node.kind == NodeKind::Co2Removal && draw.Chance(0.3))
                    node.secondLevel = 0;  // the removed CO2 goes nowhere in the network
            }
        }
        forcedLine = nextForced;
    }
    // Flows: what the wells above each node may send.
    for (const WellPlan& w : plan.wells)
        plan.levels.front()[w.node].maximumFlow += w.rate * w.wells;
    for (int level = 0; level + 1 < levels; ++level)
        for (const NodePlan& node : plan.levels[level]) {
            plan.levels[level + 1][node.downstream].maximumFlow += node.maximumFlow;
            if (node.secondLevel > 0 && node.kind != NodeKind::Jumper)
                plan.levels[node.secondLevel - 1][node.secondNode].maximumFlow += node.maximumFlow;
        }
    // Pressures from the deliveries up: a node runs at what its downstream node takes in.
    for (int level = levels - 1; level >= 0; --level)
        for (NodePlan& node : plan.levels[level])
            node.outletPressure =
                level == levels - 1 ? plan.deliveryPressure : InletPressure(plan.levels[level + 1][node.downstream]);
}

}  // namespace ProjectGenerator
