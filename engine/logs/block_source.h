#pragma once
// The model a block of run-log rows was formatted from. Rows read nothing but the well, reservoir
// and node blocks, the counts, the time with its date, and whether compositions are logged: a block
// to be written again for the same time from a model byte for byte the one the last block came
// from would be the same rows, byte for byte, and need not be formatted and written again. (The
// block that ends a step is written at once, and written again as the next step starts from it.)
#include "engine/snapshots/shared_chunks.h"
#include "model/store/capacities.h"

#include <string>
#include <string_view>

class ModelSnapshot;

class BlockSource {
public:
    // Copies what the rows of a block at `time` are formatted from, as it stands now, sharing with
    // `shareWith` (the newest step-back snapshot) the parts of the blocks that are the same in both.
    void Record(double time, std::string_view date, bool compositions, const ModelSnapshot& shareWith);
    // True when a block at `time` would be formatted from exactly what was recorded.
    bool Same(double time, std::string_view date, bool compositions) const;
    // The same, where `live` is a snapshot of the blocks as they stand now (taken since the last
    // write to them): the blocks are compared copy to copy, so the parts the recorded copy shares
    // with the snapshot need no comparing, and only the chunks the last step changed are compared.
    bool Same(double time, std::string_view date, bool compositions, const ModelSnapshot& live) const;
    // Nothing recorded: the next block is written whatever it holds.
    void Forget();

private:
    struct Counts {
        int wells, reservoirs, levels;
        int nodes[kLevelSlots];
        int levelActive[kLevelSlots];
        bool operator==(const Counts&) const = default;
    };
    static Counts CountsNow();

    bool m_recorded = false;
    double m_time = 0.0;
    std::string m_date;
    bool m_compositions = false;
    Counts m_counts{};
    SharedChunks m_wells;
    SharedChunks m_reservoirs;
    SharedChunks m_nodes[kLevelSlots];  // empty where the level has no blocks
};
