// Griffith & Wallis (1961), "Two-Phase Slug Flow", J. Heat Transfer 83(3):307, as Hagedorn-Brown
// and Orkiszewski use it (Brill & Mukherjee, "Multiphase Flow in Wells", SPE Monograph 17, 1999):
// bubble flow while the gas fraction stays below LB = 1.071 - 0.2218 vm^2/d (at least 0.13), with
// the holdup of a bubble slip velocity of 0.8 ft/s.
#pragma once

namespace tavik {

// LB, the largest gas fraction vsg/vm of bubble flow at a mixture velocity (ft/s) in a diameter
// (ft); the floor 0.13 without a diameter.
double griffithBubbleLimit(double mixtureVelocity, double diameter);

// The bubble-flow holdup 1 - (a - sqrt(a^2 - 4 vsg/vs)) / 2, a = 1 + vm/vs, before any floor at
// the no-slip holdup.
double griffithBubbleHoldup(double mixtureVelocity, double superficialGasVelocity);

}  // namespace tavik
