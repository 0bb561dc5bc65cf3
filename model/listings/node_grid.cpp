#include "model/listings/node_grid.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>

NodeGridScroll g_NodeGridScroll;
int g_LevelRowEnd[kLevelSlots] = {};

namespace {

int NodeCount(int level) { return std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); }

bool Unfolded(int level) { return g_RowsPerNode[level] != 0; }

int FirstListedLevel()
{
    for (int level = 1; level <= kMaxLevels; ++level)
        if (LevelListed(level))
            return level;
    return 1;
}

// The top (level, row) of an absolute position within 0 .. total rows - 1.
void TopOfPosition(int position)
{
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (LevelListed(level) && position < g_LevelRowEnd[level]) {
            g_NetworkTopLevel = level;
            g_NetworkTopRow = position - g_LevelRowEnd[level - 1];
            return;
        }
    }
    g_NetworkTopLevel = FirstListedLevel();
    g_NetworkTopRow = 0;
}

}  // namespace

bool LevelListed(int level)
{
    return level >= 1 && level <= std::min(g_LevelCount, kMaxLevels) && g_NodeBlocks[level] && g_LevelActive[level]
        && NodeCount(level) > 0;
}

int LevelRows(int level)
{
    if (!LevelListed(level))
        return 0;
    return NodeCount(level) * (Unfolded(level) ? 1 : 0) + 1;
}

void BuildNodeGridRows(int visibleRows)
{
    NodeGridScroll& s = g_NodeGridScroll;
    int total = 0;
    g_LevelRowEnd[0] = 0;
    for (int level = 1; level < kLevelSlots; ++level) {
        total += level <= kMaxLevels ? LevelRows(level) : 0;
        g_LevelRowEnd[level] = total;
    }
    s.totalRows = total;
    s.page = std::clamp(visibleRows, 0, total);
    s.scrollMax = total - s.page;

    if (!LevelListed(g_NetworkTopLevel)) {
        g_NetworkTopLevel = FirstListedLevel();
        g_NetworkTopRow = 0;
    }
    g_NetworkTopRow = std::clamp(g_NetworkTopRow, 0, std::max(0, LevelRows(g_NetworkTopLevel) - 1));
    int position = g_LevelRowEnd[g_NetworkTopLevel - 1] + g_NetworkTopRow;
    if (s.scrollMax == 0) {
        g_NetworkTopLevel = FirstListedLevel();
        g_NetworkTopRow = 0;
        position = 0;
    } else if (position > s.scrollMax) {
        position = s.scrollMax;
        TopOfPosition(position);
    }
    s.topLevel = g_NetworkTopLevel;
    s.topRow = g_NetworkTopRow;
    s.position = position;
    s.rowsBelow = std::max(0, total - position - s.page);
}

void SetNodeGridPosition(int position, int visibleRows)
{
    BuildNodeGridRows(visibleRows);
    position = std::clamp(position, 0, g_NodeGridScroll.scrollMax);
    TopOfPosition(position);
    BuildNodeGridRows(visibleRows);
}

std::vector<NodeGridLine> NodeGridLines(int count)
{
    std::vector<NodeGridLine> lines;
    const int top = g_NetworkTopLevel;
    if (count <= 0 || !LevelListed(top))
        return lines;
    auto full = [&] { return static_cast<int>(lines.size()) >= count; };
    lines.push_back({NodeGridLine::Heading, top, 0});
    if (Unfolded(top))
        for (int node = std::max(0, g_NetworkTopRow); node < NodeCount(top) && !full(); ++node)
            lines.push_back({NodeGridLine::Node, top, node});
    for (int level = top + 1; level <= kMaxLevels && !full(); ++level) {
        if (!LevelListed(level))
            continue;
        lines.push_back({NodeGridLine::Heading, level, 0});
        if (Unfolded(level))
            for (int node = 0; node < NodeCount(level) && !full(); ++node)
                lines.push_back({NodeGridLine::Node, level, node});
    }
    return lines;
}

NodeGridLine NodeGridLineAt(int row)
{
    if (row < -1)
        return {};
    const std::vector<NodeGridLine> lines = NodeGridLines(row + 2);
    return row + 1 < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row + 1)] : NodeGridLine{};
}

bool GridRowToLevelNode(int row)
{
    const NodeGridLine line = NodeGridLineAt(row);
    if (line.kind != NodeGridLine::Node)
        return false;
    g_CurrentLevel = line.level;
    g_CurrentNode = line.node;
    return true;
}

void ToggleLevelFold(int level, int visibleRows)
{
    if (level < 1 || level > kMaxLevels)
        return;
    g_RowsPerNode[level] = Unfolded(level) ? 0 : 1;
    if (level == g_NetworkTopLevel && !Unfolded(level))
        g_NetworkTopRow = 0;
    BuildNodeGridRows(visibleRows);
}
