// Friction of a power-law (non-Newtonian) liquid and the rheology of a water-in-oil emulsion.
#pragma once

namespace tavik {

// Linear interpolation in a table of `count` increasing abscissae; the end ordinate outside it.
double TableInterpolateLinear(double x, int count, const double* xs, const double* ys);

// Flow index n and consistency K (lbm s^(n-2)/ft) of the emulsion at a water cut in percent:
// below 23 % a Newtonian liquid (n 1, K 0.015); from 23 % the measured table.
void EmulsionRheology(double waterCutPercent, double& flowIndex, double& consistency);

struct PowerLawFrictionResult {
    double fanning = 0.0;   // Fanning friction factor
    double reynolds = 0.0;  // Metzner-Reed generalised Reynolds number
};

// Friction factor of a power-law fluid (density lbm/ft3, velocity ft/s, diameter ft, relative
// roughness). The result is a Fanning factor: four times it is the Darcy factor.
PowerLawFrictionResult PowerLawFriction(double density, double velocity, double diameter, double relativeRoughness,
                                        double flowIndex, double consistency);

}  // namespace tavik
