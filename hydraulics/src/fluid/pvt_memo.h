// Answers a traverse's PVT points take from the points before them. While a traverse iterates a
// step's end pressure it evaluates the fluid two or three times at the step's mean temperature,
// every point of a record has the same oil and gas, and the z solved at a step's end point is
// solved again where the next step starts, at the same state from the same start. Each slot
// keeps the arguments of its last evaluation, compared bit for bit, and that evaluation's answer;
// arguments that repeat get the answer back instead of the work, and any other arguments do the
// work and take the slot. So a point computed with a memo is, to the last bit, the point computed
// without one. A memo belongs to one traverse; callers without one pass null and compute all.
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

// std::log10(x), the same way.
inline double repeatLog10(RepeatSlot<1>* slot, double x)
{
    if (!slot)
        return std::log10(x);
    const double args[1] = {x};
    if (!slot->holds(args))
        slot->keep(args, std::log10(x));
    return slot->value();
}

// std::exp(x), the same way.
inline double repeatExp(RepeatSlot<1>* slot, double x)
{
    if (!slot)
        return std::exp(x);
    const double args[1] = {x};
    if (!slot->holds(args))
        slot->keep(args, std::exp(x));
    return slot->value();
}

// The water-solubility chart read along temperature at its five pressures, each row once it
// has been asked for.
struct SolubilityRows {
    double atPressure[5] = {};
    bool read[5] = {};
};

struct PvtMemo {
    RepeatSlot<1> separatorPressureTerm;           // log10 of the separator pressure / 114.7
    RepeatSlot<2> vazquezBeggsTemperatureTerm;     // 10^(c3 API / T(R)): Rs and Pb both take it
    RepeatSlot<2> bubblePointPower;                // the power that gives Pb
    RepeatSlot<2> deadOilApiTerm;                  // Beggs-Robinson 10^(3.0324 - 0.02023 API)
    RepeatSlot<2> deadOilTemperatureTerm;          // T^1.163
    RepeatSlot<2> deadOilPower;                    // 10^x
    RepeatSlot<2> liveOilA;                        // (Rs + 100)^-0.515
    RepeatSlot<2> liveOilB;                        // (Rs + 150)^-0.338
    RepeatSlot<1> waterViscosity;                  // exp of the water fit in T
    RepeatSlot<2> gasViscosityTemperatureTerm;     // T(R)^1.5 of Lee-Gonzalez-Eakin
    RepeatSlot<1> zTemperatureTerm;                // exp(-1.2 (1 - t)^2) of Hall-Yarborough
    RepeatSlot<3> z;                               // the Hall-Yarborough z of (Tpr, Ppr, zNear)
    RepeatSlot<1, SolubilityRows> solubilityRows;  // by temperature
};

}  // namespace tavik
