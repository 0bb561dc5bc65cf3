#include "engine/snapshots/shared_chunks.h"

#include <algorithm>
#include <cstring>

void SharedChunks::Take(const void* live, std::size_t bytes, const SharedChunks* previous)
{
    const auto* from = static_cast<const std::byte*>(live);
    const std::size_t count = (bytes + kChunkBytes - 1) / kChunkBytes;
    if (previous == this || (previous && previous->m_bytes != bytes))
        previous = nullptr;
    if (m_bytes != bytes)
        m_chunks.clear();
    m_chunks.resize(count);
    m_bytes = bytes;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t offset = i * kChunkBytes;
        const std::size_t length = std::min(kChunkBytes, bytes - offset);
        std::shared_ptr<Chunk>& chunk = m_chunks[i];
        if (previous) {
            const std::shared_ptr<Chunk>& earlier = previous->m_chunks[i];
            if (std::memcmp(earlier->bytes, from + offset, length) == 0) {
                chunk = earlier;
                continue;
            }
        }
        // A chunk of this copy's own, held by no other copy, takes the new bytes in place.
        if (!chunk || chunk.use_count() != 1)
            chunk = std::make_shared_for_overwrite<Chunk>();
        std::memcpy(chunk->bytes, from + offset, length);
    }
}

void SharedChunks::Restore(void* live) const
{
    auto* to = static_cast<std::byte*>(live);
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        const std::size_t offset = i * kChunkBytes;
        std::memcpy(to + offset, m_chunks[i]->bytes, std::min(kChunkBytes, m_bytes - offset));
    }
}

bool SharedChunks::Same(const void* live, std::size_t bytes) const
{
    if (bytes != m_bytes)
        return false;
    const auto* from = static_cast<const std::byte*>(live);
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        const std::size_t offset = i * kChunkBytes;
        if (std::memcmp(m_chunks[i]->bytes, from + offset, std::min(kChunkBytes, m_bytes - offset)) != 0)
            return false;
    }
    return true;
}

bool SharedChunks::Same(const SharedChunks& other) const
{
    if (other.m_bytes != m_bytes || other.m_chunks.size() != m_chunks.size())
        return false;
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        const Chunk* mine = m_chunks[i].get();
        const Chunk* theirs = other.m_chunks[i].get();
        if (mine == theirs)
            continue;
        const std::size_t offset = i * kChunkBytes;
        if (std::memcmp(mine->bytes, theirs->bytes, std::min(kChunkBytes, m_bytes - offset)) != 0)
            return false;
    }
    return true;
}

void SharedChunks::Clear()
{
    std::vector<std::shared_ptr<Chunk>>().swap(m_chunks);
    m_bytes = 0;
}
