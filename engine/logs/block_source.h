#pragma once
// The model a block of run-log rows was formatted from. Rows read nothing but the well, reservoir
// and node blocks, the counts, the time with its date, and whether compositions are logged: a block
// to be written again for the same time from a model byte for byte the one the last block came
// from would be the same rows, byte for byte, and need not be formatted and written again. (The
// block that ends a step is written at once, and written again as the next step starts from it.)
#include "model/store/capacities.h"

#include <memory>
#include <string>
#include <string_view>

struct WellBlock;
struct ReservoirBlock;
struct NodeBlock;

class BlockSource {
public:
    BlockSource();
    ~BlockSource();
    BlockSource(const BlockSource&) = delete;
    BlockSource& operator=(const BlockSource&) = delete;

    // Copies what the rows of a block at `time` are formatted from, as it stands now.
    void Record(double time, std::string_view date, bool compositions);
    // True when a block at `time` would be formatted from exactly what was recorded.
    bool Same(double time, std::string_view date, bool compositions) const;
    // Nothing recorded: the next block is written whatever it holds.
    void Forget() { m_recorded = false; }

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
    std::unique_ptr<WellBlock> m_wells;
    std::unique_ptr<ReservoirBlock> m_reservoirs;
    std::unique_ptr<NodeBlock> m_nodes[kLevelSlots];  // nullptr where the level has no blocks
};
