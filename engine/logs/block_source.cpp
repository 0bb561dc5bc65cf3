/*
 * Record copies the well, reservoir and node blocks, the counts, the time, the date and the
 * compositions flag into shared-chunk copies. Either Same overload then says whether a new block
 * would come from identical input. Same reads only what the last Record stored, and it returns
 * false until Record runs again after Forget.
 */
#include "engine/logs/block_source.h"

#include "engine/snapshots/model_snapshot.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <iterator>

namespace {

// A missing block clears any earlier copy. An empty `shareWith` is passed as null, so the copy
// shares no chunks.
template <typename Block>
void Copy(SharedChunks& copy, const Block* live, const SharedChunks& shareWith)
{
    if (live)
        copy.Take(live, sizeof(Block), shareWith.Empty() ? nullptr : &shareWith);
    else
        copy.Clear();
}

template <typename Block>
bool Equal(const SharedChunks& copy, const Block* live)
{
    // A missing block equals only an empty copy. If just one side is missing, they differ.
    if (copy.Empty() || !live)
        return copy.Empty() && !live;
    return copy.Same(live, sizeof(Block));
}

}  // namespace

BlockSource::Counts BlockSource::CountsNow()
{
    // The two arrays start zeroed and are then filled slot by slot from the globals.
    Counts counts{g_WellCount, g_ReservoirCount, g_LevelCount, {}, {}};
    std::copy(std::begin(g_NodeCounts), std::end(g_NodeCounts), counts.nodes);
    std::copy(std::begin(g_LevelActive), std::end(g_LevelActive), counts.levelActive);
    return counts;
}

void BlockSource::Record(double time, std::string_view date, bool compositions, const ModelSnapshot& shareWith)
{
    m_recorded = true;
    m_time = time;
    m_date.assign(date);
    m_compositions = compositions;
    m_counts = CountsNow();
    Copy(m_wells, g_WellBlock, shareWith.WellCopy());
    Copy(m_reservoirs, g_ReservoirBlock, shareWith.ReservoirCopy());
    // Slot 0 is never copied here, and neither Same overload compares it.
    for (int level = 1; level < kLevelSlots; ++level)
        Copy(m_nodes[level], g_NodeBlocks[level], shareWith.NodeCopy(level));
}

bool BlockSource::Same(double time, std::string_view date, bool compositions) const
{
    // The cheap scalar and count checks come first. The byte comparison of the blocks runs only
    // when all of them match.
    if (!m_recorded || time != m_time || date != m_date || compositions != m_compositions || !(CountsNow() == m_counts))
        return false;
    if (!Equal(m_wells, g_WellBlock) || !Equal(m_reservoirs, g_ReservoirBlock))
        return false;
    for (int level = 1; level < kLevelSlots; ++level)
        if (!Equal(m_nodes[level], g_NodeBlocks[level]))
            return false;
    return true;
}

bool BlockSource::Same(double time, std::string_view date, bool compositions, const ModelSnapshot& live) const
{
    // If the snapshot was never taken, this returns false and the block is written again.
    if (!m_recorded || !live.Taken() || time != m_time || date != m_date || compositions != m_compositions
        || !(CountsNow() == m_counts))
        return false;
    if (!m_wells.Same(live.WellCopy()) || !m_reservoirs.Same(live.ReservoirCopy()))
        return false;
    for (int level = 1; level < kLevelSlots; ++level)
        if (!m_nodes[level].Same(live.NodeCopy(level)))
            return false;
    return true;
}

void BlockSource::Forget()
{
    // The copies go too: the chunks they alone held are given back.
    m_recorded = false;
    m_wells.Clear();
    m_reservoirs.Clear();
    for (SharedChunks& level : m_nodes)
        level.Clear();
}
