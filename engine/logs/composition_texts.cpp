#include "engine/logs/composition_texts.h"

#include "engine/logs/log_rows.h"

#include <algorithm>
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

CompositionTexts::Key CompositionTexts::KeyOf(const CompositionRecord& composition)
{
    Key key;
    static_assert(sizeof(key) == kCompositionLogValues * sizeof(composition.component[0]));
    std::memcpy(key.data(), composition.component, sizeof(key));
    return key;
}

const CompositionTexts::Texts::value_type& CompositionTexts::find(const Key& key, const CompositionRecord& composition)
{
    if (const auto kept = m_texts.find(key); kept != m_texts.end())
        return *kept;
    if (m_texts.size() >= kMostTextsKept) {
        m_texts.clear();
        std::fill(m_lastOfSlot.begin(), m_lastOfSlot.end(), nullptr);  // they named the entries dropped
    }
    return *m_texts.emplace(key, CompositionValuesText(composition)).first;
}

std::string_view CompositionTexts::Of(const CompositionRecord& composition)
{
    return find(KeyOf(composition), composition).second;
}

std::string_view CompositionTexts::Of(const CompositionRecord& composition, std::size_t slot)
{
    const Key key = KeyOf(composition);
    if (slot >= m_lastOfSlot.size())
        m_lastOfSlot.resize(slot + 1, nullptr);
    if (const Texts::value_type* last = m_lastOfSlot[slot]; last && last->first == key)
        return last->second;
    const Texts::value_type& entry = find(key, composition);
    m_lastOfSlot[slot] = &entry;
    return entry.second;
}

void CompositionTexts::Clear()
{
    Texts().swap(m_texts);
    std::vector<const Texts::value_type*>().swap(m_lastOfSlot);
}
