// Digitised charts of the black-oil correlations, read with degree-2 Lagrange interpolation.
// Each lookup clears its status and sets it to 1 when the interpolation fails.
#pragma once

#include <cstdint>

namespace tavik {
struct PvtMemo;
}

// Lasater (1958): gas mole fraction from the bubble-point factor p * gg / T(R), and back.
double lasaterMoleFraction(double factor, int32_t* status);
double lasaterBubblePointFactor(double moleFraction, int32_t* status);

// Oil molecular weight from API gravity (the chart below 51.1 API).
double oilMolecularWeightChart(double api, int32_t* status);

// Gas solubility in water, scf/bbl, at pressure (psia) and temperature (F). With a memo the
// chart's reads along temperature are kept for the next point at the same temperature.
double gasSolubilityInWater(double p, double T, int32_t* status, tavik::PvtMemo* memo = nullptr);
