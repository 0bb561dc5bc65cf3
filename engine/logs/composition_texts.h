#pragma once
// The values text of each composition a block of the composition log shows, kept by the bits of
// its ten logged components: a step's thousands of well and node rows hold a few hundred distinct
// compositions, so each is formatted once rather than once a row. The same bits always give the
// same text, so a kept text is exactly the one formatting would give.
#include "model/store/records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CompositionTexts {
public:
    // The text of `composition` (CompositionValuesText), formatted on first use.
    std::string_view Of(const CompositionRecord& composition);
    // The same, for the row at `slot` of a block (a well's or a node's; any number): a row's
    // composition mostly stays from one step to the next, and the text that row had last is
    // taken again when its bits are the same, with no look-up.
    std::string_view Of(const CompositionRecord& composition, std::size_t slot);
    // Forgets every text and gives their memory back.
    void Clear();

private:
    using Key = std::array<std::uint32_t, kCompositionLogValues>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Texts = std::unordered_map<Key, std::string, KeyHash>;
    static Key KeyOf(const CompositionRecord& composition);
    const Texts::value_type& find(const Key& key, const CompositionRecord& composition);

    Texts m_texts;
    // The kept text each slot had last (its key beside it); null when none. Entries of an
    // unordered_map stay where they are until erased, and the slots are forgotten with them.
    std::vector<const Texts::value_type*> m_lastOfSlot;
};
