#include "engine/logs/block_source.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

template <typename Block>
void Copy(std::unique_ptr<Block>& copy, const Block* live)
{
    if (!live) {
        copy.reset();
        return;
    }
    if (!copy)
        copy = std::make_unique_for_overwrite<Block>();
    std::memcpy(copy.get(), live, sizeof(Block));
}

template <typename Block>
bool Equal(const std::unique_ptr<Block>& copy, const Block* live)
{
    if (!copy || !live)
        return !copy && !live;
    return std::memcmp(copy.get(), live, sizeof(Block)) == 0;
}

}  // namespace

BlockSource::BlockSource() = default;
BlockSource::~BlockSource() = default;

BlockSource::Counts BlockSource::CountsNow()
{
    Counts counts{g_WellCount, g_ReservoirCount, g_LevelCount, {}, {}};
    std::copy(std::begin(g_NodeCounts), std::end(g_NodeCounts), counts.nodes);
    std::copy(std::begin(g_LevelActive), std::end(g_LevelActive), counts.levelActive);
    return counts;
}

void BlockSource::Record(double time, std::string_view date, bool compositions)
{
    m_recorded = true;
    m_time = time;
    m_date.assign(date);
    m_compositions = compositions;
    m_counts = CountsNow();
    Copy(m_wells, g_WellBlock);
    Copy(m_reservoirs, g_ReservoirBlock);
    for (int level = 1; level < kLevelSlots; ++level)
        Copy(m_nodes[level], g_NodeBlocks[level]);
}

bool BlockSource::Same(double time, std::string_view date, bool compositions) const
{
    if (!m_recorded || time != m_time || date != m_date || compositions != m_compositions || !(CountsNow() == m_counts))
        return false;
    if (!Equal(m_wells, g_WellBlock) || !Equal(m_reservoirs, g_ReservoirBlock))
        return false;
    for (int level = 1; level < kLevelSlots; ++level)
        if (!Equal(m_nodes[level], g_NodeBlocks[level]))
            return false;
    return true;
}
