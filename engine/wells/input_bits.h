#pragma once
// The inputs of a computation as the exact bits of their numbers, in the order they are added: two
// lists are equal only when every input is, so an answer kept under one list is the answer the
// computation gives for the other.
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

class InputBits {
public:
    void add(float v) { m_words.push_back(std::bit_cast<std::uint32_t>(v)); }
    void add(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        m_words.push_back(static_cast<std::uint32_t>(bits));
        m_words.push_back(static_cast<std::uint32_t>(bits >> 32));
    }
    void add(int v) { m_words.push_back(static_cast<std::uint32_t>(v)); }
    void add(const void* p) { add(static_cast<double>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(const float* values, int count)
    {
        for (int i = 0; i < count; ++i)
            add(values[i]);
    }
    // A record of whole 32-bit words, every word as it lies.
    template <typename Record>
    void addWords(const Record& record)
    {
        static_assert(sizeof(Record) % sizeof(std::uint32_t) == 0);
        const std::size_t at = m_words.size();
        m_words.resize(at + sizeof(Record) / sizeof(std::uint32_t));
        std::memcpy(m_words.data() + at, &record, sizeof(Record));
    }
    std::vector<std::uint32_t> take() { return std::move(m_words); }

private:
    std::vector<std::uint32_t> m_words;
};
