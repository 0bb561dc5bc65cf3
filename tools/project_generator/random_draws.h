#pragma once
// The generator's draws: a small fixed generator (splitmix64) and draws made from it by plain
// arithmetic, so one seed gives the same project with every compiler and library.
#include <cstdint>
#include <vector>

namespace ProjectGenerator {

class RandomDraws {
public:
    explicit RandomDraws(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number in [low, high].
    int Between(int low, int high)
    {
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<int>(Next() % span);
    }

    // A number in [low, high), in steps fine enough for any value a project holds.
    double Uniform(double low, double high)
    {
        const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
        return low + (high - low) * unit;
    }

    // True with the given chance (0..1).
    bool Chance(double chance) { return Uniform(0.0, 1.0) < chance; }

    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Next() % items.size())];
    }

private:
    std::uint64_t state_;
};

}  // namespace ProjectGenerator
