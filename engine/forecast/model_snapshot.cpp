#include "engine/forecast/model_snapshot.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cstring>

namespace {

// Restores one level's node block. The live block keeps its own record pointers (the snapshot's
// may have been freed since), and each record takes back the contents it had; a node whose record
// kind changed since gets a record of the saved kind.
void RestoreLevel(int level, const NodeBlock* copy, const SnapshotExtras& extras)
{
    NodeBlock* live = g_NodeBlocks[level];
    if (!live || !copy)
        return;
    NodeTypeData* liveRecords[kMaxNodesPerLevel];
    std::int32_t liveKinds[kMaxNodesPerLevel];
    std::copy(std::begin(live->record), std::end(live->record), liveRecords);
    std::copy(std::begin(live->recordKind), std::end(live->recordKind), liveKinds);
    std::memcpy(live, copy, sizeof(NodeBlock));
    std::copy(std::begin(liveRecords), std::end(liveRecords), live->record);
    std::copy(std::begin(liveKinds), std::end(liveKinds), live->recordKind);

    std::vector<bool> restored(kMaxNodesPerLevel, false);
    for (const SnapshotExtras::RecordCopy& saved : extras.records) {
        if (saved.level != level)
            continue;
        if (live->record[saved.node] == nullptr || live->recordKind[saved.node] != saved.kind) {
            FreeNodeTypeData(level, saved.node);
            live->record[saved.node] = static_cast<NodeTypeData*>(StoreAllocate(sizeof(NodeTypeData)));
            live->recordKind[saved.node] = saved.kind;
        }
        *live->record[saved.node] = saved.data;
        restored[saved.node] = true;
    }
    // A record made after the snapshot was taken goes: the node had none then.
    for (int n = 0; n < kMaxNodesPerLevel; ++n)
        if (!restored[n] && live->record[n])
            FreeNodeTypeData(level, n);
}

}  // namespace

void TakeModelSnapshot(const SnapshotBlocks& into, SnapshotExtras& extras)
{
    if (into.wells && g_WellBlock)
        std::memcpy(into.wells, g_WellBlock, sizeof(WellBlock));
    if (into.reservoirs && g_ReservoirBlock)
        std::memcpy(into.reservoirs, g_ReservoirBlock, sizeof(ReservoirBlock));
    // Eight snapshots hold these copies: room for exactly the records there are, not the spare
    // half a growing vector would keep.
    std::size_t records = 0;
    for (int level = 1; level < kLevelSlots; ++level) {
        const NodeBlock* live = g_NodeBlocks[level];
        if (live && into.nodes[level])
            for (int n = 0; n < kMaxNodesPerLevel; ++n)
                records += live->record[n] && live->recordKind[n] != 0 ? 1 : 0;
    }
    extras.records.clear();
    if (extras.records.capacity() < records || extras.records.capacity() > 2 * records) {
        std::vector<SnapshotExtras::RecordCopy>().swap(extras.records);
        extras.records.reserve(records);
    }
    for (int level = 1; level < kLevelSlots; ++level) {
        const NodeBlock* live = g_NodeBlocks[level];
        NodeBlock* copy = into.nodes[level];
        if (!live || !copy)
            continue;
        std::memcpy(copy, live, sizeof(NodeBlock));
        for (int n = 0; n < kMaxNodesPerLevel; ++n)
            if (live->record[n] && live->recordKind[n] != 0)
                extras.records.push_back({level, n, live->recordKind[n], *live->record[n]});
    }
    extras.taken = true;
    extras.time = g_CurrentTime;
    extras.wellCount = g_WellCount;
    extras.reservoirCount = g_ReservoirCount;
    extras.levelCount = g_LevelCount;
    extras.levelsAllocated = g_LevelsAllocated;
    std::copy(std::begin(g_NodeCounts), std::end(g_NodeCounts), extras.nodeCounts);
    std::copy(std::begin(g_LevelActive), std::end(g_LevelActive), extras.levelActive);
    extras.developNextEntry = g_DevelopQueue.nextEntry;
}

void RestoreModelSnapshot(const SnapshotBlocks& from, const SnapshotExtras& extras)
{
    if (from.wells && g_WellBlock)
        std::memcpy(g_WellBlock, from.wells, sizeof(WellBlock));
    if (from.reservoirs && g_ReservoirBlock)
        std::memcpy(g_ReservoirBlock, from.reservoirs, sizeof(ReservoirBlock));
    // Levels allocated after the snapshot have no copy of their own: they stay as they are.
    for (int level = 1; level <= std::min(extras.levelsAllocated, kLevelSlots - 1); ++level)
        RestoreLevel(level, from.nodes[level], extras);
    g_CurrentTime = extras.time;
    g_WellCount = extras.wellCount;
    g_ReservoirCount = extras.reservoirCount;
    g_LevelCount = extras.levelCount;
    std::copy(std::begin(extras.nodeCounts), std::end(extras.nodeCounts), g_NodeCounts);
    std::copy(std::begin(extras.levelActive), std::end(extras.levelActive), g_LevelActive);
    g_DevelopQueue.nextEntry = extras.developNextEntry;
}

void ModelSnapshot::Take()
{
    // The blocks are trivially copyable and filled by the copy, so they are not zeroed first.
    if (!m_wells)
        m_wells = std::make_unique_for_overwrite<WellBlock>();
    if (!m_reservoirs)
        m_reservoirs = std::make_unique_for_overwrite<ReservoirBlock>();
    SnapshotBlocks blocks;
    blocks.wells = m_wells.get();
    blocks.reservoirs = m_reservoirs.get();
    for (int level = 1; level < kLevelSlots; ++level) {
        if (!g_NodeBlocks[level])
            m_nodes[level].reset();  // no copy, so a restore leaves the level alone
        else if (!m_nodes[level])
            m_nodes[level] = std::make_unique_for_overwrite<NodeBlock>();
        blocks.nodes[level] = m_nodes[level].get();
    }
    TakeModelSnapshot(blocks, m_extras);
}

void ModelSnapshot::Restore() const
{
    if (!m_extras.taken)
        return;
    SnapshotBlocks blocks;
    blocks.wells = m_wells.get();
    blocks.reservoirs = m_reservoirs.get();
    for (int level = 1; level < kLevelSlots; ++level)
        blocks.nodes[level] = m_nodes[level].get();
    RestoreModelSnapshot(blocks, m_extras);
}

void ModelSnapshot::Clear()
{
    m_wells.reset();
    m_reservoirs.reset();
    for (auto& level : m_nodes)
        level.reset();
    m_extras = SnapshotExtras{};
}
