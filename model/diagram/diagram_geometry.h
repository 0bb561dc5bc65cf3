#pragma once
// Where the diagram's items and links lie in pixels, for the present extents, drawing area and zoom
// window (model/diagram/diagram_transforms.h). Plain C++ over the model blocks.
#include "model/diagram/diagram_transforms.h"

// The pixel of a node, well or reservoir, and of the project description box (which is kept within
// the window when its position lies beyond the items' extents).
PixelPoint NodePixel(int level, int node);
PixelPoint WellPixel(int well);
PixelPoint ReservoirPixel(int reservoir);
PixelPoint TitlePixel();

// The levels drawn (1..g_LevelCount) and the nodes of one of them (0 for a level without blocks).
int DrawnLevelCount();
int DrawnNodeCount(int level);

// True when (level, node) names a node a link can be drawn to: a level of 1..g_LevelCount whose
// blocks exist and an index below its node count.
bool IsLinkTarget(int level, int node);

// Follows the downstream link of a node (level above 0) or the assigned node of a well (level 0)
// through TRANSFER nodes to the first node that is not a TRANSFER. False on a link to no node, on a
// node met twice, or after 100 hops.
bool FindDownstreamNode(int level, int index, int& toLevel, int& toNode);

// The arrowhead of a link drawn from `from` toward `to`: its size is a twentieth of the link's
// length, kept within 5..10 pixels (times `scale`); its base centre lies a fifth of the way along,
// its apex `size` pixels further on, its base `size` pixels either side. None for a link of length 0.
struct ArrowHead {
    bool drawn = false;
    double size = 0.0;
    double baseX = 0.0, baseY = 0.0;  // the base's centre
    double apexX = 0.0, apexY = 0.0;
    double leftX = 0.0, leftY = 0.0;  // the base's corners
    double rightX = 0.0, rightY = 0.0;
};
inline constexpr double kArrowLengthDivisor = 20.0;
inline constexpr double kArrowMinimumSize = 5.0;
inline constexpr double kArrowMaximumSize = 10.0;
inline constexpr double kArrowPosition = 0.2;
ArrowHead ComputeArrowHead(PixelPoint from, PixelPoint to, double scale = 1.0);

// The links a node's equipment draws beside its downstream link: a split's, NGL plant's or CO2
// removal's second outlet, the dew-point products' node, the liquids receiver of a refrigeration
// plant, and each line of a line loop (branch i). Calls visit(toLevel, toNode, branch) for each
// that names a node a link can be drawn to. A jumper's link is not among them (JumperLink).
template <class Visit>
void ForEachEquipmentLink(int level, int node, Visit visit);

// A jumper's link between its two ends: from the second-outlet node to the downstream node while
// the jumper's direction word is 0, the other way otherwise. False when either end is no node.
bool JumperLink(int level, int node, int& fromLevel, int& fromNode, int& toLevel, int& toNode);

// ---- implementation ---------------------------------------------------------------------------
#include "model/store/data_store.h"
#include "model/store/node_type_data.h"

template <class Visit>
void ForEachEquipmentLink(int level, int node, Visit visit)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const int type = b.nodeType[node];
    const NodeTypeData* record = b.record[node];
    const int kind = b.recordKind[node];
    auto to = [&](int toLevel, int toNode, int branch) {
        if (IsLinkTarget(toLevel, toNode))
            visit(toLevel, toNode, branch);
    };
    switch (type) {
    case NodeNglPlant:
    case NodeSplit:
    case NodeSplitPri:
    case NodeCo2Removal:
        // Level 0 in a split's second outlet names a well, which is drawn without a link.
        to(b.secondOutletLevel[node], b.secondOutletNode[node], 0);
        break;
    case NodeDpControl:
        if (record && kind == NodeDpControl)
            to(record->dewPoint.productLevel, record->dewPoint.productNode, 0);
        break;
    case NodeRefrPlant:
        if (record && kind == NodeRefrPlant)
            to(record->liquidsRemoval.receiverLevel, record->liquidsRemoval.receiverNode, 0);
        break;
    case NodeLineLoop:
        if (record && kind == NodeLineLoop) {
            const int lines = record->lineLoop.branchCount;
            for (int i = 0; i < lines && i < kLineLoopBranches; ++i)
                to(record->lineLoop.branchLevel[i], record->lineLoop.branchNode[i], i);
        }
        break;
    default: break;
    }
}
