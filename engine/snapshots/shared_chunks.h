#pragma once
// A copy of a run of bytes (a model block) kept in fixed-size chunks, each shared with an earlier
// copy of the same bytes wherever the two are equal. A forecast step changes the state fields of a
// block (rates, pressures, cumulatives) and leaves its inputs alone, so successive step-back copies
// share the chunks of the inputs and hold their own only of what the step changed. Chunks are
// compared byte for byte, never assumed equal: a copy restores exactly what it was taken from,
// whatever wrote to the block in between (a step, an edit, a drilled well).
#include <cstddef>
#include <memory>
#include <vector>

class SharedChunks {
public:
    // Copies `bytes` bytes from `live`. Where `previous` holds a copy of as many bytes, each chunk
    // whose bytes equal the live ones is shared with it rather than copied.
    void Take(const void* live, std::size_t bytes, const SharedChunks* previous);
    // Writes the copy back over `live`, which must hold Bytes() bytes.
    void Restore(void* live) const;
    // True when `bytes` bytes at `live` are those of the copy.
    bool Same(const void* live, std::size_t bytes) const;
    // True when `other` holds the same bytes. A chunk the two copies share is the same by
    // construction (a shared chunk is never written); only chunks each holds of its own are compared.
    bool Same(const SharedChunks& other) const;
    std::size_t Bytes() const { return m_bytes; }
    bool Empty() const { return m_chunks.empty(); }
    // Forgets the copy; chunks shared with no other copy are freed.
    void Clear();

private:
    static constexpr std::size_t kChunkBytes = 1024;
    struct Chunk {
        std::byte bytes[kChunkBytes];
    };
    std::vector<std::shared_ptr<Chunk>> m_chunks;  // a chunk is never written once it is shared
    std::size_t m_bytes = 0;
};
