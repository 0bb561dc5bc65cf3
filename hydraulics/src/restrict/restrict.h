// The stand-alone restriction pressure drop: a two-phase orifice model solved by iteration, with
// a Gilbert-type critical-flow formula where the flow is critical or the orifice model is out of
// its range. It keeps no state and is separate from the chokes of the traverse.
#pragma once
#include "tavik.h"

#include <cstdint>

namespace tavik {

struct RestrictResult {
    double answer = 1.0;   // 1.0, or 0.0 when the orifice model did not settle or input is bad
    double drop = 0.0;     // psi; 99999.0 with an answer of 0.0
    int32_t critical = 0;  // 1 when the critical-flow formula gave the drop
};

// qg free gas scf/d; d bore and D pipe diameter (in); T flowing temperature R; z gas z-factor;
// gg gas gravity; method constant set 0-3 (others as 0); direction -1 when p (psia) is the
// upstream pressure, otherwise p is the downstream pressure. The liquid rate comes from the
// record: `liquid` bbl/d with PrimaryPhase 0 or 2, otherwise a yield in bbl/MMscf.
RestrictResult restrictionDrop(const HydraulicsStructure& hs, double qg, double d, double D, double T, double z,
                               double gg, int32_t method, int32_t direction, double p);

}  // namespace tavik
