// The option codes of HydraulicsStructure as the traverse reads them, and what the PrimaryPhase
// codes say about the record's rates.
#pragma once
#include "tavik.h"

#include <cstdint>

namespace tavik {

// flow_opt: the path of a segment's flow (3 is a second code for the tubing).
enum FlowPath : int32_t { kTubingFlow = 0, kAnnulusFlow = 1, kTubingAndAnnulusFlow = 2, kTubingFlowToo = 3 };

inline constexpr int32_t kGasLiftOn = 1;                // gaslft_opt
inline constexpr int32_t kLiftGasAsRates = 1;           // glVolOpt: glrate, otherwise ratios (glglr)
inline constexpr int32_t kHeatBalanceTemperatures = 2;  // temploc
inline constexpr int32_t kInjectionMapOn = 1;           // rescrltn[TAVIK_INJECTION_MAP_SWITCH]

// Entries of OtherFlags.
inline constexpr int kWaterViscosityBlendFlag = 2;    // handed to the PVT point as it stands
inline constexpr int kInjectionPressureStepFlag = 5;  // psi added at the first injection point met

// The PVT point's overRideWarnings: its warnings go to the error report without a question, as
// the library shows no message boxes.
inline constexpr int32_t kPvtWarningsOverridden = 1;

// `liquid` holds a liquid rate and `gas` a GLR (otherwise a liquid-gas ratio and a gas rate).
inline bool hasLiquidRate(int32_t primaryPhase)
{
    return primaryPhase == TAVIK_LIQUID_PRODUCER || primaryPhase == TAVIK_LIQUID_INJECTOR;
}

inline bool isProducer(int32_t primaryPhase)
{
    return primaryPhase == TAVIK_LIQUID_PRODUCER || primaryPhase == TAVIK_GAS_PRODUCER;
}

}  // namespace tavik
