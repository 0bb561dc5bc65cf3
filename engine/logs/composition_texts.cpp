#include "engine/logs/composition_texts.h"

#include "engine/logs/log_rows.h"

#include <cstring>

namespace {

// Many steps of the largest network's distinct compositions (about a hundred a step); past it the
// texts are dropped and kept afresh, so a run whose compositions all differ holds no more.
constexpr std::size_t kMostTextsKept = 2048;

}  // namespace

std::size_t CompositionTexts::KeyHash::operator()(const Key& key) const
{
    std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a over the ten words
    for (const std::uint32_t word : key) {
        hash ^= word;
        hash *= 0x100000001b3ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

std::string_view CompositionTexts::Of(const CompositionRecord& composition)
{
    Key key;
    static_assert(sizeof(key) == kCompositionLogValues * sizeof(composition.component[0]));
    std::memcpy(key.data(), composition.component, sizeof(key));
    if (const auto kept = m_texts.find(key); kept != m_texts.end())
        return kept->second;
    if (m_texts.size() >= kMostTextsKept)
        m_texts.clear();
    return m_texts.emplace(key, CompositionValuesText(composition)).first->second;
}

void CompositionTexts::Clear() { std::unordered_map<Key, std::string, KeyHash>().swap(m_texts); }
