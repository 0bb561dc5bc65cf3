// Geometry of a liquid layer at the bottom of a pipe (stratified flow), for the flow-model
// routines no correlation number calls.
#pragma once

namespace tavik {

struct LayerGeometry {
    double gasWallPerimeter = 0.0;  // m (or the unit of the diameter)
    double liquidWallPerimeter = 0.0;
    double interfaceChord = 0.0;
    double gasArea = 0.0;
    double liquidArea = 0.0;
};

// The layer of height h (a fraction of the diameter d): with x = 2h - 1, gas wall D acos(x),
// liquid wall D (pi - acos(x)), interface D sqrt(1 - x^2), gas area (acos(x) - x sqrt(1 - x^2)) d^2/4.
LayerGeometry LiquidLayerGeometry(double h, double d);

// The wetted-wall angle (radians) of a liquid holdup HL: from Grolman's correlation as the start
// value, Newton's method on the segment-area relation HL = (delta - sin delta) / (2 pi), at most
// 100 passes, until the relative change is below 0.001. x and y are the start value's quality
// and Froude terms.
double WettedWallAngle(double rhoL, double rhoG, double d, double x, double y, double holdup);

}  // namespace tavik
