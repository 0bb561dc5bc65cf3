#include "engine/bridge/tubing_traverse_reuse.h"

#include "engine/bridge/reuse_switch.h"

#include <algorithm>
#include <bit>

TubingTraverseReuse::Key TubingTraverseReuse::KeyOf(const TubingTraverseInputs& inputs)
{
    const double values[12] = {inputs.pressure,   inputs.gas,         inputs.liquid,           inputs.waterCut,
                               inputs.gasGravity, inputs.co2Fraction, inputs.measuredDepth,    inputs.verticalDepth,
                               inputs.id,         inputs.rough,       inputs.knownTemperature, inputs.otherTemperature};
    Key key{};
    for (int i = 0; i < 12; ++i)
        key.bits[i] = std::bit_cast<std::uint64_t>(values[i]);
    key.correlation = inputs.correlation;
    return key;
}

std::size_t TubingTraverseReuse::KeyHash::operator()(const Key& key) const
{
    // FNV-1a over the words, each word's bits folded in whole.
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t word) {
        hash ^= word;
        hash *= 1099511628211ull;
        hash ^= hash >> 29;
    };
    for (std::uint64_t word : key.bits)
        mix(word);
    mix(static_cast<std::uint32_t>(key.correlation));
    return static_cast<std::size_t>(hash);
}

void TubingTraverseReuse::Start()
{
    Forget();
    m_active = KeptAnswersUsed();
}

void TubingTraverseReuse::Stop()
{
    Forget();
    m_active = false;
}

std::optional<TubingTraverseReuse::Kept> TubingTraverseReuse::Find(const TubingTraverseInputs& inputs) const
{
    if (!m_active)
        return std::nullopt;
    const auto found = m_answers.find(KeyOf(inputs));
    if (found == m_answers.end())
        return std::nullopt;
    ++m_reused;
    return found->second;
}

void TubingTraverseReuse::Remember(const TubingTraverseInputs& inputs, double answer, bool reported)
{
    ++m_run;
    if (!m_active)
        return;
    m_answers.insert_or_assign(KeyOf(inputs), Kept{answer, reported});
}

void TubingTraverseReuse::NoteReported(const TubingTraverseInputs& inputs)
{
    m_reported.insert(KeyOf(inputs));
    m_noted.push_back(inputs);
}

std::size_t TubingTraverseReuse::TakeReported()
{
    const std::size_t count = m_reported.size();
    m_reported.clear();
    m_noted.clear();
    return count;
}

std::vector<TubingTraverseInputs> TubingTraverseReuse::NotedSince(std::size_t mark) const
{
    const auto from = m_noted.begin() + static_cast<std::ptrdiff_t>(std::min(mark, m_noted.size()));
    return {from, m_noted.end()};
}

void TubingTraverseReuse::Forget()
{
    // A fresh table: the old one's buckets go back to the heap at once.
    std::unordered_map<Key, Kept, KeyHash>().swap(m_answers);
}

TubingTraverseReuse& TubingTraversesOfStep()
{
    static TubingTraverseReuse traverses;
    return traverses;
}
