#include "model/diagram/diagram_geometry.h"

#include "model/store/model_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A chain of transfers longer than this is drawn as the plain link.
constexpr int kMaxTransferHops = 100;
// The description box's frame lies 2 pixels left of and above its position.
constexpr int kTitleEdgeGap = 2;

}  // namespace

PixelPoint NodePixel(int level, int node)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    return {WorldToScreenX(b.x[node]), WorldToScreenY(b.y[node])};
}

PixelPoint WellPixel(int well) { return {WorldToScreenX(g_WellBlock->x[well]), WorldToScreenY(g_WellBlock->y[well])}; }

PixelPoint ReservoirPixel(int reservoir)
{
    return {WorldToScreenX(g_ReservoirBlock->x[reservoir]), WorldToScreenY(g_ReservoirBlock->y[reservoir])};
}

PixelPoint TitlePixel()
{
    // The extents are those of the items; a box placed above or left of all of them would be drawn
    // off the window, out of reach of the mouse, so it is kept at its edge.
    return {std::max(WorldToScreenX(g_ProjectHeader->titleX), kTitleEdgeGap),
            std::max(WorldToScreenY(g_ProjectHeader->titleY), kTitleEdgeGap)};
}

int DrawnLevelCount() { return std::clamp(g_LevelCount, 0, kMaxLevels); }

int DrawnNodeCount(int level)
{
    return level >= 1 && level <= kMaxLevels && g_NodeBlocks[level]
        ? std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel)
        : 0;
}

bool IsLinkTarget(int level, int node)
{
    return level >= 1 && level <= std::min(g_LevelsAllocated, kMaxLevels) && IsNodeInUse(level, node);
}

bool FindDownstreamNode(int level, int index, int& toLevel, int& toNode)
{
    int nextLevel = 0;
    int nextNode = 0;
    if (level < 1) {
        nextLevel = g_WellBlock->flowToLevel[index];
        nextNode = g_WellBlock->flowToNode[index];
    } else {
        nextLevel = g_NodeBlocks[level]->flowToLevel[index];
        nextNode = g_NodeBlocks[level]->flowToNode[index];
    }
    std::vector<int> met;
    for (int hop = 0; hop <= kMaxTransferHops; ++hop) {
        if (!IsLinkTarget(nextLevel, nextNode))
            return false;
        const NodeBlock& b = *g_NodeBlocks[nextLevel];
        if (b.nodeType[nextNode] != NodeTransfer) {
            toLevel = nextLevel;
            toNode = nextNode;
            return true;
        }
        const int key = nextLevel * kMaxNodesPerLevel + nextNode;
        if (std::find(met.begin(), met.end(), key) != met.end())
            return false;
        met.push_back(key);
        const int l = b.flowToLevel[nextNode];
        nextNode = b.flowToNode[nextNode];
        nextLevel = l;
    }
    return false;
}

ArrowHead ComputeArrowHead(PixelPoint from, PixelPoint to, double scale)
{
    ArrowHead a;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return a;
    a.drawn = true;
    a.size = std::clamp(length / kArrowLengthDivisor, kArrowMinimumSize * scale, kArrowMaximumSize * scale);
    const double ux = dx / length;
    const double uy = dy / length;
    a.baseX = from.x + kArrowPosition * dx;
    a.baseY = from.y + kArrowPosition * dy;
    a.apexX = a.baseX + a.size * ux;
    a.apexY = a.baseY + a.size * uy;
    a.leftX = a.baseX - a.size * uy;
    a.leftY = a.baseY + a.size * ux;
    a.rightX = a.baseX + a.size * uy;
    a.rightY = a.baseY - a.size * ux;
    return a;
}

bool JumperLink(int level, int node, int& fromLevel, int& fromNode, int& toLevel, int& toNode)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const int secondLevel = b.secondOutletLevel[node];
    const int secondNode = b.secondOutletNode[node];
    const int downLevel = b.flowToLevel[node];
    const int downNode = b.flowToNode[node];
    if (secondLevel == 0 || downLevel == 0 || !IsLinkTarget(secondLevel, secondNode)
        || !IsLinkTarget(downLevel, downNode))
        return false;
    const NodeTypeData* record = b.record[node];
    const bool farToNear = !record || b.recordKind[node] != NodeJumper || record->jumper.direction == 0;
    fromLevel = farToNear ? secondLevel : downLevel;
    fromNode = farToNear ? secondNode : downNode;
    toLevel = farToNear ? downLevel : secondLevel;
    toNode = farToNear ? downNode : secondNode;
    return true;
}
