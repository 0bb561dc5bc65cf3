#pragma once
// A copy of everything a solve or a forecast step can change: the well, reservoir and node blocks
// (every record of a well or reservoir lives inside its block) and, beside them, what a copy of
// the blocks misses: the contents of each node's equipment record (jumper state lives there), the
// counts, the clock and the position in the development queue.
//
// A snapshot taken after another shares with it every part that is still the same (see
// shared_chunks.h): the step-back stack's eight snapshots thus hold the inputs of the model once
// and a copy each only of what their steps changed, and each still restores the whole model
// exactly as it stood, edits made between steps included.
#include "engine/snapshots/shared_chunks.h"
#include "model/store/capacities.h"
#include "model/store/node_type_data.h"

#include <memory>
#include <vector>

class ModelSnapshot {
public:
    // Copies the live model, sharing with `previous` (a snapshot of the same store, or nullptr)
    // whatever is the same in both.
    void Take(const ModelSnapshot* previous = nullptr);
    // Puts the live model back as it was taken; nothing when nothing was taken. The live blocks
    // keep their own record pointers: each record takes back the contents it had, a record made
    // since goes, and a node whose record kind changed gets a record of the saved kind.
    void Restore() const;
    bool Taken() const { return m_taken; }
    // Forgets the copy and gives back the memory it held alone.
    void Clear();

    // The copies of the blocks, for other copies of them to share chunks with.
    const SharedChunks& WellCopy() const { return m_wells; }
    const SharedChunks& ReservoirCopy() const { return m_reservoirs; }
    const SharedChunks& NodeCopy(int level) const { return m_nodes[level]; }

private:
    // One node's equipment record as it stood when the snapshot was taken.
    struct RecordCopy {
        int node;
        int kind;
        NodeTypeData data;
    };
    using LevelRecords = std::vector<RecordCopy>;

    void takeRecords(int level, const ModelSnapshot* previous);
    void restoreLevel(int level) const;

    bool m_taken = false;
    SharedChunks m_wells;
    SharedChunks m_reservoirs;
    SharedChunks m_nodes[kLevelSlots];  // empty: the level had no blocks, and a restore leaves it alone
    std::shared_ptr<const LevelRecords> m_records[kLevelSlots];
    float m_time = 0.0f;
    int m_wellCount = 0;
    int m_reservoirCount = 0;
    int m_levelCount = 0;
    int m_levelsAllocated = 0;
    int m_nodeCounts[kLevelSlots] = {};
    int m_levelActive[kLevelSlots] = {};
    int m_developNextEntry = 0;
};
