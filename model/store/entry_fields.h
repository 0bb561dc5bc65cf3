#pragma once
// The fields of one entry of a structure-of-arrays block (one well of the WellBlock, one node of a
// NodeBlock), named by member pointers: saved into a byte buffer and loaded from it entry by entry.
// A copy of an item and the history's record of an item added both go through these.
#include <cstddef>
#include <cstring>
#include <type_traits>

template <class T>
struct MemberOf;
template <class Block, class Member>
struct MemberOf<Member Block::*> {
    using Type = Member;
};
// One entry of a per-entry array member.
template <auto Member>
using EntryOf = std::remove_extent_t<typename MemberOf<decltype(Member)>::Type>;

template <auto... Members>
struct EntryFields {
    static constexpr std::size_t bytes = (sizeof(EntryOf<Members>) + ...);

    template <class Block>
    static void save(const Block& block, int index, std::byte*& out)
    {
        ((std::memcpy(out, &(block.*Members)[index], sizeof(EntryOf<Members>)), out += sizeof(EntryOf<Members>)), ...);
    }

    template <class Block>
    static void load(Block& block, int index, const std::byte*& in)
    {
        ((std::memcpy(static_cast<void*>(&(block.*Members)[index]), in, sizeof(EntryOf<Members>)),
          in += sizeof(EntryOf<Members>)),
         ...);
    }
};
