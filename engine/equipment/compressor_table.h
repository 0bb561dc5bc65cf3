#pragma once
// A compressor node's performance curves from its compressor record: for each outlet pressure of a
// range, the lowest inlet pressure at which the machine, held to its horsepower and its maximum
// compression ratio, still delivers that outlet pressure at each rate of a range.
#include "model/store/node_type_data.h"

// The machine constants of a compressor record (ideal-gas head with an average compressibility of
// 0.9, GPSA Engineering Data Book section 13): molar mass MW = 28.96 g, k = 1.5 - 0.345 g,
// e = (k - 1) / k; polytropic (word 2 not 0): efficiency factor 1 and exponent x = eta_p / e;
// adiabatic: factor eta_ad and x = 1 / e. C = 550 factor HP MW e / ((T + 460) 1545), so that at
// a mass rate m (lb/s) the machine reaches the compression ratio (C / (0.9 m) + 1)^x.
struct CompressorConstants {
    float molarMass;
    float exponent;  // x
    float power;     // C
};
CompressorConstants MakeCompressorConstants(const CompressorData& record);

// Mass rate, lb/s, of q MMscf/d of a gas of molar mass MW (379 scf per lb-mole).
float CompressorMassRate(float q, float molarMass);

// The compression ratio the machine reaches at q MMscf/d through one machine.
float CompressorRatioAtRate(const CompressorConstants& machine, float q);

// Builds the curves of node (level, node), whose record must be a compressor record (kind tag 1),
// for one machine: the station reads them at its rate per machine, so its number in parallel
// counts once, there. Widens the record's rate minimum, rate step and pressure step as the build
// needs (words 4, 5 and 8), overwrites the node's curves and curve count, and leaves the curves
// ordered by outlet pressure, lowest first, each curve's points by rate, highest first. At most 15
// curves of 15 points; nothing when the node has no compressor record.
void BuildCompressorTable(int level, int node);
// The same for the current node (g_CurrentLevel, g_CurrentNode).
void BuildCompressorTable();
