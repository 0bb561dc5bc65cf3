// Flow path of a segment: tubing, annulus or both.
#pragma once

#include "tavik.h"

namespace tavik {

struct FlowGeometry {
    double diameter = 0.01;  // ft (hydraulic diameter of an annulus)
    double area = 0.0;       // ft2
    double relativeRoughness = 0.0;
    double erosionalArea = 0.1;  // in2 of diameter squared, for the erosional rate
};

// Geometry of segment `seg` by its flow_opt: 0 or 3 tubing, 1 annulus, 2 tubing and annulus.
FlowGeometry segmentGeometry(const HydraulicsStructure& hs, int seg);

}  // namespace tavik
