// The heat balance of a traverse with temperatures from depth profiles (temploc 2): the flowing
// fluid gives up heat to its surroundings through the tubing wall, step by step from the bottom
// point up, and each pass of the traverse is marched again at the temperatures of the last.
#pragma once
#include "tavik.h"

namespace tavik {

// One step between two points, seen from the upstream one (i, the lower one in a producer) whose
// temperature is known.
struct HeatBalanceStep {
    double lowerTemperature = 0.0;  // T_i, F
    double surrounding = 0.0;       // Ts at the downstream point, F
    double heatCapacityRate = 0.0;  // C: sum of c x mass rate over the phases, Btu/(h F)
    double wallConductance = 0.0;   // U x Aw, Btu/(h F)
    double pressureTerm = 0.0;      // k x (p_i - p_(i-1)), Btu/h
};

// The downstream point's temperature: the root of (T_i - T) C - U Aw (T - Ts) - k dp, bracketed between
// Ts and T_i (within 0.01 F, at most 100 rounds). When the pressure term moves the root outside
// that bracket, the residual (linear in T) is solved directly; without flow or heat transfer the
// temperature is T_i.
double HeatBalanceTemperature(const HeatBalanceStep& step);

// Profile columns 24 to 28 of point `i`: heat capacities of oil, water and gas at its TVD, the
// surrounding temperature and the heat-transfer coefficient at its MD.
void fillProfileColumns(MPOStructure& out, int i, const ProfileTableBlock& profile);

// New temperatures of points 0 .. count-1 along the flow: from the point where the fluid enters
// the string (the deepest for a producer, the shallowest for an injector; it takes the surrounding
// temperature at its depth) point by point downstream. Returns the mean absolute change from the
// temperatures the points hold (0 for fewer than two points).
double heatBalanceTemperatures(const MPOStructure& out, int count, const ProfileTableBlock& profile, bool producer,
                               double* temperatures);

}  // namespace tavik
