// One pure function's last evaluation at one place in the code: its arguments, compared bit for
// bit, and its answer. Arguments that repeat get the answer back instead of the work; any others
// do the work and take the slot. So what a slot answers is, to the last bit, what the evaluation
// gives: the memos of the traverse (fluid/pvt_memo.h, correlations/gradient_memo.h) are made of
// them.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace tavik {

// The last evaluation of one pure function of N doubles.
template <int N, class Value = double>
class RepeatSlot {
public:
    bool holds(const double (&args)[N]) const
    {
        if (!held_)
            return false;
        for (int i = 0; i < N; ++i)
            if (std::bit_cast<std::uint64_t>(args[i]) != key_[i])
                return false;
        return true;
    }

    const Value& value() const { return value_; }
    Value& value() { return value_; }  // a value filled in as it is asked for

    void keep(const double (&args)[N], const Value& value)
    {
        for (int i = 0; i < N; ++i)
            key_[i] = std::bit_cast<std::uint64_t>(args[i]);
        value_ = value;
        held_ = true;
    }

private:
    std::uint64_t key_[N] = {};
    Value value_{};
    bool held_ = false;
};

// The last evaluations of one pure function of N doubles at many arguments: each argument list
// belongs to a set of two slots, picked by a hash of its bits, and takes the one used less lately
// when neither holds it. An evaluation that comes back after others (a temperature a traverse
// meets at every step and the next traverse of the same string meets again) finds its answer
// unless two later ones took its set. The slot still compares the whole key, so what it answers
// is what the evaluation gives.
template <int N, class Value = double, int Slots = 512>
class RepeatTable {
    static constexpr int kSets = Slots / 2;
    static_assert(kSets >= 2 && (kSets & (kSets - 1)) == 0, "a power of two sets: the set is the hash's top bits");
    static constexpr int kSetBits = std::countr_zero(static_cast<unsigned>(kSets));

public:
    // The slot holding `args`, or the one to keep their evaluation in.
    RepeatSlot<N, Value>& slotFor(const double (&args)[N])
    {
        // Multiplicative hashing: the product's top bits depend on every bit of the argument, so
        // arguments that differ only in their leading bits (round temperatures) spread too.
        constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ull;
        std::uint64_t hash = 0;
        for (int i = 0; i < N; ++i) {
            hash = (hash ^ std::bit_cast<std::uint64_t>(args[i])) * kGolden;
            hash ^= hash >> 32;
        }
        Set& set = sets_[(hash * kGolden) >> (64 - kSetBits)];
        int way = 0;
        if (set.ways[0].holds(args))
            way = 0;
        else if (set.ways[1].holds(args))
            way = 1;
        else
            way = set.lastUsed ^ 1;
        set.lastUsed = way;
        return set.ways[way];
    }

private:
    struct Set {
        RepeatSlot<N, Value> ways[2];
        int lastUsed = 1;
    };
    Set sets_[kSets];
};

// The slot of `table` for x, or null (compute) without a table.
template <class Value, int Slots>
inline RepeatSlot<1, Value>* slotOf(RepeatTable<1, Value, Slots>* table, double x)
{
    if (!table)
        return nullptr;
    const double args[1] = {x};
    return &table->slotFor(args);
}

template <class Value, int Slots>
inline RepeatSlot<2, Value>* slotOf(RepeatTable<2, Value, Slots>* table, double x, double y)
{
    if (!table)
        return nullptr;
    const double args[2] = {x, y};
    return &table->slotFor(args);
}

// f(x, y) for a pure f, from `slot` when x and y are its last arguments; a null slot computes.
template <class F>
inline double repeatOf(RepeatSlot<2>* slot, double x, double y, F f)
{
    if (!slot)
        return f(x, y);
    const double args[2] = {x, y};
    if (!slot->holds(args))
        slot->keep(args, f(x, y));
    return slot->value();
}

// std::pow(x, y), from `slot` when x and y are its last ones; a null slot computes.
inline double repeatPow(RepeatSlot<2>* slot, double x, double y)
{
    return repeatOf(slot, x, y, [](double a, double b) { return std::pow(a, b); });
}

// f(x) for a pure f, from `slot` when x is its last argument; a null slot computes.
template <class F>
inline double repeatOf(RepeatSlot<1>* slot, double x, F f)
{
    if (!slot)
        return f(x);
    const double args[1] = {x};
    if (!slot->holds(args))
        slot->keep(args, f(x));
    return slot->value();
}

inline double repeatExp(RepeatSlot<1>* slot, double x)
{
    return repeatOf(slot, x, [](double v) { return std::exp(v); });
}

inline double repeatLog(RepeatSlot<1>* slot, double x)
{
    return repeatOf(slot, x, [](double v) { return std::log(v); });
}

inline double repeatLog10(RepeatSlot<1>* slot, double x)
{
    return repeatOf(slot, x, [](double v) { return std::log10(v); });
}

inline double repeatSin(RepeatSlot<1>* slot, double x)
{
    return repeatOf(slot, x, [](double v) { return std::sin(v); });
}

inline double repeatCos(RepeatSlot<1>* slot, double x)
{
    return repeatOf(slot, x, [](double v) { return std::cos(v); });
}

}  // namespace tavik
