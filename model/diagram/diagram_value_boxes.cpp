/*
 * Builds the value boxes for a clicked node by walking the network upstream from it. InflowTotal
 * sums the positive rates feeding a node. Walk::from goes depth-first over the drawn nodes that
 * flow into the current node, adding each one's box before it recurses into that node, and then
 * adds boxes for the wells that feed it. A visited table shared by the whole walk gives each node
 * at most one box, and in the percent mode each node's share of the root's inflow is carried down
 * the recursion as a running product.
 */
#include "model/diagram/diagram_value_boxes.h"

#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_scene.h"
#include "model/diagram/diagram_state.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRateBoxCharacters = 6;
constexpr int kOtherBoxCharacters = 5;

// A negative or not-a-number rate counts as 0, so it can neither lower a total nor give a negative
// share.
double Positive(float value) { return value > 0.0f ? value : 0.0; }

// Everything that flows straight into node (level, node): the rates of the nodes linked to it and
// of the wells assigned to it.
double InflowTotal(int level, int node)
{
    double total = 0.0;
    for (int l = 1; l <= DrawnLevelCount(); ++l) {
        const int count = DrawnNodeCount(l);
        for (int n = 0; n < count; ++n) {
            const NodeBlock& b = *g_NodeBlocks[l];
            // A node linked to itself is left out, so its own outflow is not counted as its
            // inflow.
            if (b.flowToLevel[n] == level && b.flowToNode[n] == node && !(l == level && n == node))
                total += Positive(b.outletRate[n]);
        }
    }
    // The clamp keeps the loop within 0..kMaxWells whatever g_WellCount holds.
    for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
        if (g_WellBlock->flowToLevel[w] == level && g_WellBlock->flowToNode[w] == node)
            total += Positive(g_WellBlock->gasRate[w]);
    return total;
}

struct Walk {
    int mode;
    int rootLevel;
    int rootNode;
    // One flag per slot at level * kMaxNodesPerLevel + node; DiagramValueBoxes sizes it for every
    // level slot.
    std::vector<char> visited;  // per level and node
    std::vector<ValueBox> boxes;

    // True only on the first visit of a node, which it then marks.
    bool visit(int level, int node)
    {
        char& seen = visited[static_cast<std::size_t>(level * kMaxNodesPerLevel + node)];
        if (seen)
            return false;
        seen = 1;
        return true;
    }

    ValueBox nodeBox(int level, int node, double share, double fraction) const
    {
        const NodeBlock& b = *g_NodeBlocks[level];
        const PixelPoint at = NodePixel(level, node);
        // Five characters by default; the rate mode widens the box to six.
        ValueBox box{{at.x + kValueBoxDx, at.y + kValueBoxDy}, {}, kOtherBoxCharacters};
        if (mode == ModeGasRates) {
            box.text = RightNumberText(b.outletRate[node]);
            box.characters = kRateBoxCharacters;
        } else if (mode == ModePressures) {
            const int toLevel = b.flowToLevel[node];
            const int toNode = b.flowToNode[node];
            // Shows the downstream node's inlet pressure, to one decimal, when this node uses
            // downstream pressure and its target is a link target; otherwise its own initial
            // outlet pressure, rounded to a whole number.
            if (b.useDnstrmPrs[node] && IsLinkTarget(toLevel, toNode))
                box.text = FormatText("%-5.1f", static_cast<double>(g_NodeBlocks[toLevel]->inletPressure[toNode]));
            else
                box.text = FormatText("%-5.0f", static_cast<double>(b.initPrsOut[node]));
        } else {
            box.text = FormatText("%-5.1f%%", 100.0 * share * fraction);
        }
        return box;
    }

    ValueBox wellBox(int well, int currentLevel, int currentNode, double share, double fraction) const
    {
        const WellBlock& w = *g_WellBlock;
        const PixelPoint at = WellPixel(well);
        ValueBox box{{at.x + kValueBoxDx, at.y + kValueBoxDy}, {}, kOtherBoxCharacters};
        if (mode == ModeGasRates) {
            box.text = RightNumberText(w.gasRate[well]);
            box.characters = kRateBoxCharacters;
        } else if (mode == ModePressures) {
            // Only a flag of exactly 1 takes the inlet pressure of the node the well feeds.
            const float pressure = w.useDnstrmPrs[well] == 1 ? g_NodeBlocks[currentLevel]->inletPressure[currentNode]
                                                             : w.backPressure[well];
            box.text = FormatText("%-5.0f", static_cast<double>(pressure));
        } else {
            box.text = FormatText("%-5.1f%%", 100.0 * share * fraction);
        }
        return box;
    }

    // `share` is the current node's fraction of the root's inflow. For example, root inflows of 30
    // from B and 10 from C give B 0.75; if B is fed 20 and 20, each of its sources shows 37.5%.
    void from(int currentLevel, int currentNode, double share)
    {
        const double total = InflowTotal(currentLevel, currentNode);
        auto fraction = [total](float rate) { return total > 0.0 ? Positive(rate) / total : 0.0; };
        for (int level = 1; level <= DrawnLevelCount(); ++level) {
            const int count = DrawnNodeCount(level);
            for (int n = 0; n < count; ++n) {
                const NodeBlock& b = *g_NodeBlocks[level];
                if (b.flowToLevel[n] != currentLevel || b.flowToNode[n] != currentNode)
                    continue;
                // The root is skipped and every other node is marked here, so a loop back to a
                // node adds nothing.
                if ((level == rootLevel && n == rootNode) || !visit(level, n))
                    continue;
                const double part = fraction(b.outletRate[n]);
                boxes.push_back(nodeBox(level, n, share, part));
                // The recursion comes before the next sibling, so each node's upstream boxes
                // follow its own box.
                from(level, n, share * part);
            }
        }
        for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
            if (g_WellBlock->flowToLevel[w] == currentLevel && g_WellBlock->flowToNode[w] == currentNode)
                boxes.push_back(wellBox(w, currentLevel, currentNode, share, fraction(g_WellBlock->gasRate[w])));
    }
};

}  // namespace

double NodeSourceFraction(int level, int node, int fromLevel, int fromNode)
{
    const double total = InflowTotal(level, node);
    // Gives 0 when the node has no positive inflow.
    return total > 0.0 ? Positive(g_NodeBlocks[fromLevel]->outletRate[fromNode]) / total : 0.0;
}

double WellSourceFraction(int level, int node, int well)
{
    const double total = InflowTotal(level, node);
    return total > 0.0 ? Positive(g_WellBlock->gasRate[well]) / total : 0.0;
}

std::vector<ValueBox> DiagramValueBoxes(int mode, int level, int node)
{
    if (level < 1 || !IsLinkTarget(level, node)
        || (mode != ModeGasRates && mode != ModePressures && mode != ModeGasSources))
        return {};
    Walk walk{mode, level, node, std::vector<char>(static_cast<std::size_t>(kLevelSlots * kMaxNodesPerLevel), 0), {}};
    // The root is marked first, so links that loop back to it never give it a box.
    walk.visit(level, node);
    walk.from(level, node, 1.0);
    return walk.boxes;
}
