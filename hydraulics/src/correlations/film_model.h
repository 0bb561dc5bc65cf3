// An annular film-and-level flow model that no correlation number calls: for a film thickness it
// finds the gas velocity that holds the film (a combined film-core momentum balance) and reports
// the interfacial shear; a search over the film thickness gives the critical value. SI units.
#pragma once

#include <cstdint>

namespace tavik {

// The fluid of the film model (SI: m/s, kg/m3, Pa s, N/m, m; the inclination in degrees).
struct FilmModelFluid {
    double vsl = 0.0, vsg = 0.0;
    double rhoL = 0.0, rhoG = 0.0;
    double muL = 0.0, muG = 0.0;
    double sigma = 0.0;
    double d = 0.0;
    double inclination = 0.0;     // degrees
    double thresholdAngle = 0.0;  // degrees: case 1 at or below it, case 2 above
    int32_t option = 2;           // case 1: 1 or 2 take the fixed interfacial factor
    int32_t entrainmentFlag = 0;  // handed to the entrainment; takes no part in it
};

inline constexpr double kFilmGravity = 9.80665;
inline constexpr double kFilmPi = 3.1415926;

// The formulas of the model.
double FilmWallShear(double fanning, double density, double velocity);  // f rho v |v| / 2
double FilmInterfacialFactor(double x);                                 // (1 + 300 x) 0.05
double FilmFanningFactor(double reynolds);                              // 0.046 Re^-0.2, laminar 16/Re
double FilmFixedInterfacialFactor();                                    // 0.01422
// (0.4612 cos(angle) v / sqrt(g a b) r1/(r1 - r2) + 0.0052) a, angle in degrees.
double LevelLimit(double r1, double r2, double v, double a, double angleDegrees, double b);
// 1 - exp(-0.125 (1e4 vsg muG / sigma sqrt(rhoG/rhoL) - 1.5)), 0 outside [0, 1].
double FilmEntrainment(const FilmModelFluid& f);
double FilmRatio(double a, double b, double c, double d, double e);  // a b^2 / ((a - c) d e)
double FilmProductRatio(double a, double b, double c, double d);     // a b c / d
// a c d^2 (T2 + 460) / (b e^2 (T1 + 460)), temperatures in F.
double FilmDensityRatio(double a, double b, double c, double d, double e, double t1, double t2);

// The balance for a film thickness h (fraction of the diameter), with the fluid's vsg: mode 1
// its cube root, 2 and 3 the residual (N/m . m^3 ...), 4 the dimensionless interfacial shear
// tau_i / ((rhoL - rhoG) g D); 0 when the film is geometrically impossible or the mode unknown.
double FilmModelResidual(const FilmModelFluid& f, double h, double mode);

// For one h: the gas velocity that balances the film (bracketed from above, then bisected) and
// the dimensionless interfacial shear there; 0 for an impossible film.
double FilmModelGradient(const FilmModelFluid& f, double h);

// The model's entry: the least interfacial shear over the possible film thicknesses (a golden-
// section search up to h = 0.4), or its value at h = 0.065 for a downward inclination.
double FilmModelSearch(const FilmModelFluid& f);

}  // namespace tavik
