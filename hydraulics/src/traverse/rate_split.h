// Rate split and lift-gas mixing: the primary rate of a calculation turned into oil, water
// and gas rates, ratios and mass rates, and the lift gas of an injection point mixed into the
// formation gas.
#pragma once

#include "traverse/record_options.h"

#include <cstdint>

namespace tavik {

inline constexpr double kCo2Gravity = 1.5189;         // 44.01 / 28.966
inline constexpr double kLiquidMassFactor = 0.00406;  // lbm/s per bbl/d per unit gravity
inline constexpr double kGasMassFactor = 8.84e-7;     // lbm/s per scf/d per unit gravity

enum FlowType : int32_t { kGasOnly = 1, kGasAndLiquid = 2, kLiquidOnly = 3 };

struct PhaseSplit {
    int32_t flowType = kLiquidOnly;
    double liquidRate = 0.0;  // bbl/d
    double glr = 0.0;         // scf/bbl
    double gor = 0.0;         // scf/stb
    double wor = 0.0;
    double oilRate = 0.0;    // bbl/d
    double waterRate = 0.0;  // bbl/d
    double gasRate = 0.0;    // scf/d
    double oilMass = 0.0;    // lbm/s
    double waterMass = 0.0;
    double gasMass = 0.0;
    double totalMass = 0.0;
    double totalMassPerHour = 0.0;
    double QoBPD = 0.0;  // the three rates written back into the record
    double QgMSCFPD = 0.0;
    double QwBPD = 0.0;
};

struct SplitInputs {
    double gasGravity = 0.0;
    double oilGravity = 0.0;
    double waterGravity = 1.0;
    double co2Fraction = 0.0;
    double liquid = 0.0;                           // record's `liquid`
    double waterCut = 0.0;                         // percent
    int32_t primaryPhase = TAVIK_LIQUID_PRODUCER;  // a TAVIK_ PrimaryPhase code
    int32_t gasLift = 0;                           // kGasLiftOn: gas lift on
    int32_t liftAsRates = 0;  // kLiftGasAsRates: lift gas given as rates (Mscf/d), otherwise as ratios (scf/bbl)
    double liftValue = 0.0;   // lift-gas value of the current injection point
};

// Splits the rates. `gas` is the record's `gas` (in and out: for liquid rate types it becomes
// the GOR); `gorCopy` is the caller's working copy of `gor` (cleared for liquid rate types).
PhaseSplit SplitPhaseRates(const SplitInputs& in, double& gas, double& gorCopy);

// What the mixing reads of a calculation's record.
struct LiftMixInputs {
    double spgg = 0.0;      // formation gas gravity
    double glgrav = 0.0;    // lift-gas gravity
    double gasCo2 = 0.0;    // CO2 fraction of the formation gas
    double liftCo2 = 0.0;   // CO2 fraction of the lift gas
    double waterCut = 0.0;  // percent
    double oilGravity = 0.0;
    double waterGravity = 1.0;
    int32_t primaryPhase = TAVIK_LIQUID_PRODUCER;
    int32_t liftAsRates = 0;  // kLiftGasAsRates or 0
};

// The mixture of formation and lift gas in the flow.
struct LiftMix {
    double gasGravity = 0.0;
    double co2Fraction = 0.0;
    double liftGas = 0.0;  // scf/d
    double convergence = 1.0;
    double gas = 0.0;     // the working `gas` (gas producers: the lifted gas rate, Mscf/d)
    double liquid = 0.0;  // the working `liquid` (gas producers: the matching ratio)
};

// Mixes the lift gas of one injection point (`liftValue`: Mscf/d for rates, scf/bbl for
// ratios) into a split of the formation flow, updating its gas rate, ratios and masses. The
// lift gas is never negative: a lift ratio below the formation GLR adds nothing.
LiftMix MixInjectedGas(const LiftMixInputs& in, double gas, double liquid, double gorCopy, double liftValue,
                       PhaseSplit& split);

// The gas-producer form: formation gas `gas` Mscf/d with `liquid` bbl/MMscf.
LiftMix MixInjectedGasForGasWell(const LiftMixInputs& in, double gas, double liquid, double gorCopy, double liftValue,
                                 PhaseSplit& split);

}  // namespace tavik
