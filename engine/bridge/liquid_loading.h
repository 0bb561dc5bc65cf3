#pragma once
// The gas rate below which a well cannot carry its liquid to surface (droplet model).

// Critical gas velocity, ft/s, at gas density rho_g = 0.0031 p (lb/ft3): water when the liquid is
// at least as dense as water, else condensate; `adjusted` takes the 20%-raised coefficients.
double CriticalVelocity(double pressure, double liquidGravity, bool adjusted);

// Minimum unloading rate, Mscf/d, at pressure p (psia; below 1 counts as 1) and temperature T (deg F)
// in tubing of `id` inches, with the deviation correction for angles strictly between 0 and 90
// degrees. 0 above 15000 psi, for a zero diameter or liquid gravity, or without a positive
// absolute temperature.
double CriticalUnloadingRate(double pressure, double temperature, double id, double liquidGravity, double gasGravity,
                             double angle, bool adjusted);

// The z-factor of the unloading rate: Hall-Yarborough from the gas gravity's pseudo-critical
// point, 1.0 when the solve fails.
double UnloadingZFactor(double temperature, double pressure, double gasGravity);
