#include "engine/snapshots/model_snapshot.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cstring>

namespace {

bool HasRecord(const NodeBlock& block, int node) { return block.record[node] && block.recordKind[node] != 0; }

}  // namespace

void ModelSnapshot::Take(const ModelSnapshot* previous)
{
    if (previous == this || (previous && !previous->m_taken))
        previous = nullptr;
    if (g_WellBlock)
        m_wells.Take(g_WellBlock, sizeof(WellBlock), previous ? &previous->m_wells : nullptr);
    else
        m_wells.Clear();
    if (g_ReservoirBlock)
        m_reservoirs.Take(g_ReservoirBlock, sizeof(ReservoirBlock), previous ? &previous->m_reservoirs : nullptr);
    else
        m_reservoirs.Clear();
    for (int level = 1; level < kLevelSlots; ++level) {
        if (!g_NodeBlocks[level]) {
            m_nodes[level].Clear();
            m_records[level].reset();
            continue;
        }
        m_nodes[level].Take(g_NodeBlocks[level], sizeof(NodeBlock), previous ? &previous->m_nodes[level] : nullptr);
        takeRecords(level, previous);
    }
    m_taken = true;
    m_time = g_CurrentTime;
    m_wellCount = g_WellCount;
    m_reservoirCount = g_ReservoirCount;
    m_levelCount = g_LevelCount;
    m_levelsAllocated = g_LevelsAllocated;
    std::copy(std::begin(g_NodeCounts), std::end(g_NodeCounts), m_nodeCounts);
    std::copy(std::begin(g_LevelActive), std::end(g_LevelActive), m_levelActive);
    m_developNextEntry = g_DevelopQueue.nextEntry;
}

void ModelSnapshot::takeRecords(int level, const ModelSnapshot* previous)
{
    const NodeBlock& live = *g_NodeBlocks[level];
    // A level's records mostly stand as the previous snapshot saw them (jumpers and line loops
    // keep solver state in theirs): then its saved list is shared.
    if (previous && previous->m_records[level]) {
        const LevelRecords& earlier = *previous->m_records[level];
        std::size_t at = 0;
        bool same = true;
        for (int n = 0; n < kMaxNodesPerLevel && same; ++n) {
            if (!HasRecord(live, n))
                continue;
            same = at < earlier.size() && earlier[at].node == n && earlier[at].kind == live.recordKind[n]
                && std::memcmp(&earlier[at].data, live.record[n], sizeof(NodeTypeData)) == 0;
            ++at;
        }
        if (same && at == earlier.size()) {
            m_records[level] = previous->m_records[level];
            return;
        }
    }
    std::size_t count = 0;
    for (int n = 0; n < kMaxNodesPerLevel; ++n)
        count += HasRecord(live, n) ? 1 : 0;
    auto records = std::make_shared<LevelRecords>();
    records->reserve(count);  // room for exactly the records there are, eight snapshots over
    for (int n = 0; n < kMaxNodesPerLevel; ++n)
        if (HasRecord(live, n))
            records->push_back({n, live.recordKind[n], *live.record[n]});
    m_records[level] = std::move(records);
}

// The live block keeps its own record pointers (the snapshot's may have been freed since) and
// kind tags while the rest of it is put back; then each record takes back the contents it had.
void ModelSnapshot::restoreLevel(int level) const
{
    NodeBlock* live = g_NodeBlocks[level];
    if (!live || m_nodes[level].Empty())
        return;
    NodeTypeData* liveRecords[kMaxNodesPerLevel];
    std::int32_t liveKinds[kMaxNodesPerLevel];
    std::copy(std::begin(live->record), std::end(live->record), liveRecords);
    std::copy(std::begin(live->recordKind), std::end(live->recordKind), liveKinds);
    m_nodes[level].Restore(live);
    std::copy(std::begin(liveRecords), std::end(liveRecords), live->record);
    std::copy(std::begin(liveKinds), std::end(liveKinds), live->recordKind);

    bool restored[kMaxNodesPerLevel] = {};
    if (m_records[level]) {
        for (const RecordCopy& saved : *m_records[level]) {
            if (live->record[saved.node] == nullptr || live->recordKind[saved.node] != saved.kind) {
                FreeNodeTypeData(level, saved.node);
                live->record[saved.node] = static_cast<NodeTypeData*>(StoreAllocate(sizeof(NodeTypeData)));
                live->recordKind[saved.node] = saved.kind;
            }
            *live->record[saved.node] = saved.data;
            restored[saved.node] = true;
        }
    }
    // A record made after the snapshot was taken goes: the node had none then.
    for (int n = 0; n < kMaxNodesPerLevel; ++n)
        if (!restored[n] && live->record[n])
            FreeNodeTypeData(level, n);
}

void ModelSnapshot::Restore() const
{
    if (!m_taken)
        return;
    if (g_WellBlock && !m_wells.Empty())
        m_wells.Restore(g_WellBlock);
    if (g_ReservoirBlock && !m_reservoirs.Empty())
        m_reservoirs.Restore(g_ReservoirBlock);
    // Levels allocated after the snapshot have no copy of their own: they stay as they are.
    for (int level = 1; level <= std::min(m_levelsAllocated, kLevelSlots - 1); ++level)
        restoreLevel(level);
    g_CurrentTime = m_time;
    g_WellCount = m_wellCount;
    g_ReservoirCount = m_reservoirCount;
    g_LevelCount = m_levelCount;
    std::copy(std::begin(m_nodeCounts), std::end(m_nodeCounts), g_NodeCounts);
    std::copy(std::begin(m_levelActive), std::end(m_levelActive), g_LevelActive);
    g_DevelopQueue.nextEntry = m_developNextEntry;
}

void ModelSnapshot::Clear()
{
    m_taken = false;
    m_wells.Clear();
    m_reservoirs.Clear();
    for (SharedChunks& level : m_nodes)
        level.Clear();
    for (auto& records : m_records)
        records.reset();
}
