#pragma once
// A reservoir's depletion tables: cumulative gas produced (MMscf) against reservoir pressure,
// p/z and z, built before a forecast from the reservoir's model, with the pore-compressibility
// correction of p/z, the water-influx pore volume and the recoverable volume.

// Rows of the straight-line (OGIPONLY, RGIP) and coal-bed tables.
inline constexpr int kLineTableRows = 8;

// Builds the tables of `reservoir` (ignored outside the store). Coal-bed form when PLANG > 0;
// else by model: OGIPONLY, RGIP (gas in place from the recoverable gas, then the OGIPONLY line),
// USEPCUMTAB, USEPZCUMTAB; RESDELIV gets the model-independent steps only. The rows end sorted by
// pressure, largest first, every column moving with its row. The user's selection is not moved.
void SetupReservoirTables(int reservoir);

// The effective compressibility of the pore volume, ce = (Sw cw + cf) / (1 - Sw), per psi, from the
// ini settings InitialWaterSaturation, RockCompressibility and WaterCompressibility (1e-6/psi).
double EffectiveCompressibility();

// The p/z correction for the compressibility of rock and connate water at pressure p, from the ini
// settings InitialWaterSaturation, RockCompressibility and WaterCompressibility (1e-6/psi):
// 1 + (p0 - p) (Sw cw + cf) / ((1 - Sw) 1e6).
double PoreCompressibilityFactor(double p0, double p);

// The gas that may be produced from the reservoir, MMscf (its third pressure work value).
float& ReservoirRecoverableVolume(int reservoir);

// The CO2 mole fraction of the reservoir's gas (word 12 of its composition record).
float ReservoirCO2Fraction(int reservoir);
