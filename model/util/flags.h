#pragma once
// Bit flags of the blocks' int fields.
#include <cstdint>

constexpr bool TestFlag(std::int32_t word, std::int32_t mask) { return (word & mask) != 0; }

constexpr void SetFlag(std::int32_t& word, std::int32_t mask, bool on) { word = on ? (word | mask) : (word & ~mask); }

constexpr void ToggleFlag(std::int32_t& word, std::int32_t mask) { word ^= mask; }

constexpr void SetAllFlags(std::int32_t& word, bool on) { word = on ? 0xFFFF : 0; }
