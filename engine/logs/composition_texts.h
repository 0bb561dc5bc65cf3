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

class CompositionTexts {
public:
    // The text of `composition` (CompositionValuesText), formatted on first use.
    std::string_view Of(const CompositionRecord& composition);
    // Forgets every text and gives their memory back.
    void Clear();

private:
    using Key = std::array<std::uint32_t, kCompositionLogValues>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, std::string, KeyHash> m_texts;
};
