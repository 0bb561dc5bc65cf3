/*
 * Lays out the Network Listing's rows from the global level and node counts and a window-owned
 * NodeGridView. BuildNodeGridRows turns the folds into cumulative row ends per level, then
 * reconciles the top (level, row) with an absolute scroll position. The other functions read those
 * ends, so callers rebuild after counts, folds or the window height change. GridRowToLevelNode is
 * the only function here that writes the global selection.
 */
#include "model/listings/node_grid.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>

namespace {

// Clamping keeps a bad count from giving a level negative rows or more rows than it can hold.
int NodeCount(int level) { return std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel); }

bool Unfolded(const NodeGridView& view, int level) { return view.rowsPerNode[static_cast<std::size_t>(level)] != 0; }

// Falls back to 1 when nothing is listed, so a top level always stays within 1..kMaxLevels.
int FirstListedLevel()
{
    for (int level = 1; level <= kMaxLevels; ++level)
        if (LevelListed(level))
            return level;
    return 1;
}

// The top (level, row) of an absolute position within 0 .. total rows - 1.
void TopOfPosition(NodeGridView& view, int position)
{
    // The top goes to the first listed level whose cumulative end passes the position. For
    // example, with ends {0, 4, 4, 9} and position 6, the top is level 3 with top row 6 - 4 = 2.
    for (int level = 1; level <= kMaxLevels; ++level) {
        if (LevelListed(level) && position < view.levelRowEnd[static_cast<std::size_t>(level)]) {
            view.topLevel = level;
            view.topRow = position - view.levelRowEnd[static_cast<std::size_t>(level - 1)];
            return;
        }
    }
    // A position past every listed level falls back to the first listed level's first row.
    view.topLevel = FirstListedLevel();
    view.topRow = 0;
}

}  // namespace

bool LevelListed(int level)
{
    // The kMaxLevels bound keeps a g_LevelCount above the capacity from listing extra levels.
    return level >= 1 && level <= std::min(g_LevelCount, kMaxLevels) && g_NodeBlocks[level] && g_LevelActive[level]
        && NodeCount(level) > 0;
}

int LevelRows(const NodeGridView& view, int level)
{
    if (!LevelListed(level))
        return 0;
    // A folded level gives 1 (its heading); an unfolded level with 5 nodes gives 6.
    return NodeCount(level) * (Unfolded(view, level) ? 1 : 0) + 1;
}

void BuildNodeGridRows(NodeGridView& view, int visibleRows)
{
    NodeGridScroll& s = view.scroll;
    int total = 0;
    view.levelRowEnd[0] = 0;
    // Every slot is filled, and slots past kMaxLevels repeat the total, so the ends never decrease
    // and entry level - 1 can be read for any level.
    for (int level = 1; level < kLevelSlots; ++level) {
        total += level <= kMaxLevels ? LevelRows(view, level) : 0;
        view.levelRowEnd[static_cast<std::size_t>(level)] = total;
    }
    s.totalRows = total;
    // The page is clamped to the total so that scrollMax is never negative.
    s.page = std::clamp(visibleRows, 0, total);
    s.scrollMax = total - s.page;

    // A top level that is no longer listed must be replaced before it is used to index
    // levelRowEnd.
    if (!LevelListed(view.topLevel)) {
        view.topLevel = FirstListedLevel();
        view.topRow = 0;
    }
    view.topRow = std::clamp(view.topRow, 0, std::max(0, LevelRows(view, view.topLevel) - 1));
    int position = view.levelRowEnd[static_cast<std::size_t>(view.topLevel - 1)] + view.topRow;
    // When everything fits there is nothing to scroll, so the window shows from the very first
    // row.
    if (s.scrollMax == 0) {
        view.topLevel = FirstListedLevel();
        view.topRow = 0;
        position = 0;
    } else if (position > s.scrollMax) {
        position = s.scrollMax;
        TopOfPosition(view, position);
    }
    s.topLevel = view.topLevel;
    s.topRow = view.topRow;
    s.position = position;
    s.rowsBelow = std::max(0, total - position - s.page);
}

void SetNodeGridPosition(NodeGridView& view, int position, int visibleRows)
{
    // The first build brings levelRowEnd and scrollMax up to date before the clamp and
    // TopOfPosition use them. The second build records the new top in the scroll record.
    BuildNodeGridRows(view, visibleRows);
    position = std::clamp(position, 0, view.scroll.scrollMax);
    TopOfPosition(view, position);
    BuildNodeGridRows(view, visibleRows);
}

std::vector<NodeGridLine> NodeGridLines(const NodeGridView& view, int count)
{
    std::vector<NodeGridLine> lines;
    const int top = view.topLevel;
    if (count <= 0 || !LevelListed(top))
        return lines;
    // The count includes the heading line, so a count of 1 yields only the top level's heading.
    auto full = [&] { return static_cast<int>(lines.size()) >= count; };
    lines.push_back({NodeGridLine::Heading, top, 0});
    // Only the top level starts at topRow; each later level lists its nodes from node 0.
    if (Unfolded(view, top))
        for (int node = std::max(0, view.topRow); node < NodeCount(top) && !full(); ++node)
            lines.push_back({NodeGridLine::Node, top, node});
    for (int level = top + 1; level <= kMaxLevels && !full(); ++level) {
        if (!LevelListed(level))
            continue;
        lines.push_back({NodeGridLine::Heading, level, 0});
        if (Unfolded(view, level))
            for (int node = 0; node < NodeCount(level) && !full(); ++node)
                lines.push_back({NodeGridLine::Node, level, node});
    }
    return lines;
}

NodeGridLine NodeGridLineAt(const NodeGridView& view, int row)
{
    if (row < -1)
        return {};
    const std::vector<NodeGridLine> lines = NodeGridLines(view, row + 2);
    return row + 1 < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row + 1)] : NodeGridLine{};
}

bool GridRowToLevelNode(const NodeGridView& view, int row)
{
    const NodeGridLine line = NodeGridLineAt(view, row);
    if (line.kind != NodeGridLine::Node)
        return false;
    // The global selection changes only on a node row, so clicks on headings leave it as it was.
    g_CurrentLevel = line.level;
    g_CurrentNode = line.node;
    return true;
}

void ToggleLevelFold(NodeGridView& view, int level, int visibleRows)
{
    if (level < 1 || level > kMaxLevels)
        return;
    // The value flips between 1 and 0; any other value counts as unfolded and becomes 0.
    view.rowsPerNode[static_cast<std::size_t>(level)] = Unfolded(view, level) ? 0 : 1;
    // A folded top level has no node rows, so a top row below its heading would point at nothing.
    if (level == view.topLevel && !Unfolded(view, level))
        view.topRow = 0;
    BuildNodeGridRows(view, visibleRows);
}
