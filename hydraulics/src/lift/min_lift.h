// Minimum gas rate to keep liquid moving up a gas well (the liquid-loading limit).
#pragma once

#include <cstdint>

#include "tavik.h"

namespace tavik {

struct MinLiftInputs {
    double pressure = 0.0;         // psia
    double temperature = 0.0;      // F
    double diameter = 0.0;         // in
    double liquidGravity = 0.0;    // water = 1
    double surfaceTension = 0.0;   // dyn/cm
    double gasDensity = 0.0;       // lbm/ft3
    double vsl = 0.0;              // ft/s
    double vsg = 0.0;              // ft/s
    double liquidViscosity = 0.0;  // cp
    double gasViscosity = 0.0;     // cp
    double angle = 0.0;            // degrees from vertical
    int32_t method = 0;            // 0 Turner, 1 Coleman, 2 Coleman with the angle factor,
                                   // 3 film model, 4 film reversal
    double zNear = 0.0;            // a z close to the answer, where the z solve starts; 0: none
};

struct MinLiftResult {
    double rate = 0.0;              // Mscf/d
    double criticalVelocity = 0.0;  // ft/s
};

MinLiftResult minLiftRate(const MinLiftInputs& in);

// The gas z-factor the minimum-lift methods use (gas gravity 0.7); `zNear` as hallYarboroughZ.
double minLiftZFactor(double temperatureF, double pressure, double zNear = 0.0);

}  // namespace tavik
