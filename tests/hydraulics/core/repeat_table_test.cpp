// A table of repeat slots answers every argument list with what the function gives it: an
// argument list finds its own slot again, two lists that share a set both stay, a third one takes
// the slot used less lately, and lists that differ in one argument's last or leading bit never
// take each other's answers.
#include "repeat_slot.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using tavik::RepeatSlot;
using tavik::RepeatTable;

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// A pure function of two arguments that tells every argument bit apart.
double f(double x, double y) { return std::pow(std::fabs(x) + 1.5, 0.37) + 3.0 * y + x * y; }

// Through the table: the slot's answer when it holds the arguments, else f, kept.
double through(RepeatTable<2, double, 4>& table, double x, double y, int& computed)
{
    const double args[2] = {x, y};
    RepeatSlot<2>& slot = table.slotFor(args);
    if (!slot.holds(args)) {
        ++computed;
        slot.keep(args, f(x, y));
    }
    return slot.value();
}

TEST(RepeatTable, EveryArgumentListGetsItsOwnAnswer)
{
    RepeatTable<2, double, 4> table;  // two sets of two slots: collisions are sure
    const double x0 = 150.0;
    const double lists[][2] = {
        {x0, 35.0},
        {std::nextafter(x0, 200.0), 35.0},  // the last bit of one argument
        {x0, std::nextafter(35.0, 40.0)},   // the last bit of the other
        {-x0, 35.0},                        // the sign bit
        {x0 * 2.0, 35.0},                   // the exponent alone
        {35.0, x0},                         // the arguments swapped
        {0.0, 35.0},
        {-0.0, 35.0},
    };
    int computed = 0;
    for (int round = 0; round < 3; ++round)
        for (const auto& [x, y] : lists)
            EXPECT_EQ(bits(through(table, x, y, computed)), bits(f(x, y))) << x << " " << y;
    EXPECT_GE(computed, static_cast<int>(std::size(lists)));
}

// Where a fresh table puts an argument list: lists with the same place share a set.
std::ptrdiff_t placeInAFreshTable(double x, double y)
{
    RepeatTable<2, double, 4> fresh;
    const double args[2] = {x, y};
    return reinterpret_cast<const char*>(&fresh.slotFor(args)) - reinterpret_cast<const char*>(&fresh);
}

TEST(RepeatTable, ARepeatFindsItsSlotWhileItsSetHoldsIt)
{
    // Three argument lists that fall in one set.
    std::vector<std::array<double, 2>> sameSet{{100.0, 1.0}};
    for (double x = 100.25; sameSet.size() < 3; x += 0.25)
        if (placeInAFreshTable(x, 1.0) == placeInAFreshTable(100.0, 1.0))
            sameSet.push_back({x, 1.0});

    RepeatTable<2, double, 4> table;
    int computed = 0;
    // Two lists of one set both stay: alternating them computes each once.
    for (int i = 0; i < 4; ++i) {
        through(table, sameSet[0][0], sameSet[0][1], computed);
        through(table, sameSet[1][0], sameSet[1][1], computed);
    }
    EXPECT_EQ(computed, 2);
    // A third takes the slot of the one used less lately (the first); the second stays.
    through(table, sameSet[2][0], sameSet[2][1], computed);
    EXPECT_EQ(computed, 3);
    through(table, sameSet[1][0], sameSet[1][1], computed);
    EXPECT_EQ(computed, 3);
    EXPECT_EQ(bits(through(table, sameSet[0][0], sameSet[0][1], computed)), bits(f(sameSet[0][0], sameSet[0][1])));
    EXPECT_EQ(computed, 4);
}

// Round temperatures differ only in their leading bits; a table of 512 slots keeps a traverse's
// worth of them (80 steps) so that the second pass computes none.
TEST(RepeatTable, RoundTemperaturesSpreadOverTheSets)
{
    auto table = std::make_unique<RepeatTable<2, double, 512>>();
    int computed = 0;
    const auto pass = [&] {
        for (int step = 0; step < 80; ++step) {
            const double T = 80.0 + 0.5 * step;
            const double args[2] = {T, 1.5};
            RepeatSlot<2>& slot = table->slotFor(args);
            if (!slot.holds(args)) {
                ++computed;
                slot.keep(args, std::pow(T, 1.5));
            }
            EXPECT_EQ(bits(slot.value()), bits(std::pow(T, 1.5)));
        }
    };
    pass();
    const int firstPass = computed;
    pass();
    EXPECT_EQ(firstPass, 80);
    EXPECT_LE(computed - firstPass, 4);
}

}  // namespace
