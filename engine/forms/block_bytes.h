#pragma once
// A block's bytes kept before a form stores into it, so the form can tell whether the store wrote
// any of them (a store that writes what was there already is no change).
#include <cstring>
#include <memory>

template <typename Block>
class BlockBytes {
public:
    explicit BlockBytes(const Block* block)
    {
        if (!block)
            return;
        m_copy = std::make_unique<unsigned char[]>(sizeof(Block));
        std::memcpy(m_copy.get(), static_cast<const void*>(block), sizeof(Block));
    }

    // Whether `block` holds the bytes kept; a block missing then or now counts as the same.
    bool same(const Block* block) const
    {
        return !block || !m_copy || std::memcmp(m_copy.get(), static_cast<const void*>(block), sizeof(Block)) == 0;
    }

private:
    std::unique_ptr<unsigned char[]> m_copy;
};
