#include "model/store/line_loop_paths.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"

#include <algorithm>

namespace {

bool IsLineLoop(int level, int node)
{
    return IsNodeInUse(level, node) && g_NodeBlocks[level]->nodeType[node] == NodeLineLoop
        && g_NodeBlocks[level]->recordKind[node] == NodeLineLoop && NodeRecord(level, node) != nullptr;
}

// The node a line's gas goes on to from `at`, as the network build links it: a jumper sends it
// through its far end alone, every other node through its downstream link. Nothing where the line
// ends (no node in use) or at another loop, whose own lines are its business.
std::optional<NodePlace> NextOnLine(NodePlace at)
{
    const NodeBlock& b = *g_NodeBlocks[at.level];
    if (b.nodeType[at.node] == NodeLineLoop)
        return std::nullopt;
    const NodePlace next = b.nodeType[at.node] == NodeJumper
        ? NodePlace{b.secondOutletLevel[at.node], b.secondOutletNode[at.node]}
        : NodePlace{b.flowToLevel[at.node], b.flowToNode[at.node]};
    if (!IsNodeInUse(next.level, next.node))
        return std::nullopt;
    return next;
}

// The nodes one line passes through from its first node, in order; a line that runs round in a
// circle is followed once round.
std::vector<NodePlace> LineFrom(NodePlace first)
{
    std::vector<NodePlace> line;
    std::set<NodePlace> seen;
    for (std::optional<NodePlace> at = first; at && seen.insert(*at).second; at = NextOnLine(*at))
        line.push_back(*at);
    return line;
}

std::set<NodePlace> LinesBeforeMeeting(const LineLoopData& loop)
{
    std::vector<std::vector<NodePlace>> lines;
    const int count = std::clamp(loop.branchCount, 0, kLineLoopBranches);
    for (int i = 0; i < count; ++i)
        if (IsNodeInUse(loop.branchLevel[i], loop.branchNode[i]))
            lines.push_back(LineFrom({loop.branchLevel[i], loop.branchNode[i]}));
    std::set<NodePlace> before;
    if (lines.empty())
        return before;
    auto onEveryLine = [&](NodePlace node) {
        return std::all_of(lines.begin(), lines.end(), [&](const std::vector<NodePlace>& line) {
            return std::find(line.begin(), line.end(), node) != line.end();
        });
    };
    const auto meeting = std::find_if(lines.front().begin(), lines.front().end(), onEveryLine);
    for (const std::vector<NodePlace>& line : lines) {
        if (meeting == lines.front().end()) {
            before.insert(line.front());
            continue;
        }
        for (const NodePlace& node : line) {
            if (node == *meeting)
                break;
            before.insert(node);
        }
    }
    return before;
}

}  // namespace

LineLoopLines::LineLoopLines()
{
    for (int level = 1; level <= std::min(g_LevelCount, kMaxLevels); ++level)
        for (int node = 0; IsNodeInUse(level, node); ++node)
            if (IsLineLoop(level, node))
                m_lines[{level, node}] = LinesBeforeMeeting(NodeRecord(level, node)->lineLoop);
}

std::optional<NodePlace> LineLoopLines::joinedBy(NodePlace from, NodePlace to) const
{
    for (const auto& [loop, lines] : m_lines)
        if (from != loop && lines.count(to) != 0 && lines.count(from) == 0)
            return loop;
    return std::nullopt;
}
