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

// std::pow(x, y), from `slot` when x and y are its last ones; a null slot computes.
inline double repeatPow(RepeatSlot<2>* slot, double x, double y)
{
    if (!slot)
        return std::pow(x, y);
    const double args[2] = {x, y};
    if (!slot->holds(args))
        slot->keep(args, std::pow(x, y));
    return slot->value();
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
