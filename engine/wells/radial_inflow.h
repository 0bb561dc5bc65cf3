#pragma once
// Radial gas inflow from one reservoir connection: the rates at a list of bottom-hole pressures,
// by the pressure-squared equation or by the pseudo-pressure equation with non-Darcy flow.
#include "model/store/records.h"

// The gas state of one connection's reservoir.
struct InflowReservoir {
    float pressure = 0.0f;     // effective reservoir pressure, psi
    float temperature = 0.0f;  // deg F
    float gasGravity = 0.0f;
    float initialViscosity = 0.0f;  // cp
    int reservoir = -1;             // whose pseudo-pressure table is read
};

// Pseudo-steady radial flow on pressure squared: q = C / (z mu) (pr^2 - pw^2), z and mu at the mean
// of pw and pr; C = 0.000703 k h mult / ((ln(0.472 re/rw) + skin) T_R). Every rate is set, to 0 when
// the connection has no flow capacity or a geometry without a positive flow resistance. A
// pressure above the reservoir's gives a negative rate (injection).
void RadialInflowSquared(const ReservoirIprRecord& ipr, const InflowReservoir& reservoir, float mult, float* rates,
                         const float* pressures, int n);

// Pseudo-pressure radial flow with non-Darcy flow: from the connection's DFACT when above 0, else
// from beta = 2.6e10 / k^1.2. With `useGiven` the one rate at pressures[0] is computed (negative
// above the reservoir pressure); otherwise the 25 pressures are filled from the reservoir pressure
// down to 0 and the rates at them. Every rate is 0 when the connection has no flow capacity.
void RadialInflowPseudoPressure(const ReservoirIprRecord& ipr, const InflowReservoir& reservoir, float mult,
                                float* rates, float* pressures, int n, bool useGiven);

// The gas state of connection `k` of `well`: its reservoir's current pressure times the
// connection's NETTOGROSS / 100, temperature, gravity and initial viscosity.
InflowReservoir ConnectionInflowReservoir(int well, int k);

// The rate of every connection of `well` at bottom-hole pressure p (pseudo-pressure equation) goes
// to the connection's share word (Mscf/d).
void ConnectionRatesAtPressure(int well, float pressure);

// The bottom-hole pressure at which the connections of `well` together give `rate` Mscf/d (each
// by the pseudo-pressure equation), within 0.001 psi; 1 psia when they cannot give that much,
// the highest zone's pressure when the rate is 0 or less. Leaves each connection's rate at that
// pressure in its share word.
float ZonesPressureForRate(int well, float rate);
